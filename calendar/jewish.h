// The Jewish (Hebrew) calendar, anchored on the civil date of Pesach (15 Nisan) from Gauss's
// Pesach formula; 1 Tishri is always 163 days after the preceding 15 Nisan. Civil dates are
// those of the reformed calendar (time/reformed.h).
//
// Years are anno mundi: Jewish year Y begins on 1 Tishri in the autumn of civil year Y - 3761.
// Months are numbered from Nisan (1) to Adar 2 (13); a year runs 7, 8, ..., 13, 1, ..., 6,
// and month 13 exists only in leap years (then month 12 is the first Adar).
#pragma once

#include <array>
#include <cstdint>

#include "rtl/types.h"

namespace almanix {

// Jewish year Y begins on 1 Tishri in the autumn of the civil year Y - JewishEraOffset and
// holds the Pesach of the civil year Y - JewishEraOffset + 1.
inline constexpr std::int32_t JewishEraOffset = 3761;

// Days of the six year types 0 to 5; types 0 to 2 are common years, 3 to 5 leap years.
inline constexpr std::array<std::uint16_t, 6> JewishYearLengths = {353, 354, 355, 383, 384, 385};

// Month names: entry Month - 1 for Month 1 (Nisan) to 13 (Adar 2).
inline constexpr std::array<const char*, 13> JewishMonthNames = {
    "Nisan",   "Iyar",   "Sivan", "Tammuz", "Av",   "Elul",  "Tishri",
    "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "Adar 2"};

// Month lengths: entry [Month - 1][type]. Adar 2 has 0 days in common years.
inline constexpr std::array<std::array<std::uint16_t, 6>, 13> JewishMonthLengths = {{
    {30, 30, 30, 30, 30, 30},  // Nisan
    {29, 29, 29, 29, 29, 29},  // Iyar
    {30, 30, 30, 30, 30, 30},  // Sivan
    {29, 29, 29, 29, 29, 29},  // Tammuz
    {30, 30, 30, 30, 30, 30},  // Av
    {29, 29, 29, 29, 29, 29},  // Elul
    {30, 30, 30, 30, 30, 30},  // Tishri
    {29, 29, 30, 29, 29, 30},  // Heshvan
    {29, 30, 30, 29, 30, 30},  // Kislev
    {29, 29, 29, 29, 29, 29},  // Tevet
    {30, 30, 30, 30, 30, 30},  // Shevat
    {29, 29, 29, 30, 30, 30},  // Adar (first Adar in leap years)
    {0, 0, 0, 29, 29, 29},     // Adar 2
}};

// Given:    Year   a civil year of the reformed calendar, 359..9999
// Returned: 00:00 of 15 Nisan of Jewish year Year + 3760 (the Pesach that falls in Year), a
//           whole-day TDateTime
// Notes:    Raises E_OutOfAlgorithmRange "Out of range of the algorithm" below 359 and
//           EConvertError "Invalid year" above 9999. The Gregorian correction S enters from
//           1583 on. Gauss's Q is evaluated exactly, in integers scaled by 1e12 (his constants
//           have twelve decimals at most); over 359..9999 this gives the dates of the formula
//           evaluated in extended precision, day for day.
// Reference: C. F. Gauss, Berechnung des juedischen Osterfestes, 1802.
TDateTime PesachDate(std::int32_t Year);

// Given:    Year   Jewish year (anno mundi), 4120..13759
// Returned: the year type 0 to 5: the index in JewishYearLengths of the days from its
//           1 Tishri to the next, PesachDate(Year - 3760) - PesachDate(Year - 3761) rounded
// Notes:    Raises the errors of PesachDate for Year below 4120 or above 13759, and
//           E_OutOfAlgorithmRange "Out of range of the algorithm" should the count be none of
//           the six (Gauss's formula gives none such in the years it serves).
// Reference: C. F. Gauss, Berechnung des juedischen Osterfestes, 1802.
int JewishYearType(std::uint16_t Year);

// Given:    Year    Jewish year (anno mundi), 4120..13759
//           Month   1 (Nisan) to 13 (Adar 2, leap years only)
//           Day     1 to the month's length in JewishMonthLengths
// Returned: 00:00 of Day.Month.Year, a whole-day TDateTime of the reformed calendar
// Notes:    The year is checked first (the errors of JewishYearType), then EConvertError
//           "Invalid month" (outside 1 to 13, or 13 in a common year), then EConvertError
//           "Invalid day".
// Reference: C. F. Gauss, Berechnung des juedischen Osterfestes, 1802 (the Pesach dates).
TDateTime JewishToDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day);

// Given:    Date               TDateTime of the reformed calendar, any time of day
// Returned: Year, Month, Day   the Jewish date of the civil day that contains Date (a time
//                              of day never changes the result)
// Notes:    Raises E_OutOfAlgorithmRange "Out of range of the algorithm" before 1 Tishri 4120
//           (9 September 359), EConvertError "Invalid year" after the civil year 9999 (as
//           PesachDate does from 10000 on, also where the 16-bit civil year would wrap), and
//           the errors of DecodeReformedDate.
// Reference: C. F. Gauss, Berechnung des juedischen Osterfestes, 1802 (the Pesach dates).
void DateToJewish(TDateTime Date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);

// The months by name, numbered as above (Nisan 1 .. Adar 2 13; Adar is the first Adar of a
// leap year).
enum TJewishMonth : std::uint16_t {
    jmNisan = 1,
    jmIyar,
    jmSivan,
    jmTammuz,
    jmAv,
    jmElul,
    jmTishri,
    jmHeshvan,
    jmKislev,
    jmTevet,
    jmShevat,
    jmAdar,
    jmAdar2
};

// One Jewish year: its type and first day, from which its days convert without another
// Pesach computation.
struct TJewishYear {
    std::uint16_t Year = 0;  // anno mundi
    int Type = 0;            // index in JewishYearLengths
    TDateTime Start = 0;     // 00:00 of 1 Tishri
    bool Leap() const { return Type >= 3; }
    int Length() const { return JewishYearLengths[static_cast<std::size_t>(Type)]; }
    // The Adar of Purim: Adar 2 in a leap year, Adar otherwise.
    std::uint16_t LastAdar() const { return Leap() ? jmAdar2 : jmAdar; }
    std::uint16_t MonthLength(std::uint16_t Month) const {
        return Month >= 1 && Month <= 13
                   ? JewishMonthLengths[Month - 1u][static_cast<std::size_t>(Type)]
                   : 0;
    }
};

// Given:    Year   Jewish year (anno mundi), 4120..13759
// Returned: its type and the day of its 1 Tishri
// Notes:    Raises the errors of JewishYearType.
TJewishYear JewishYearOf(std::uint16_t Year);

// Given:    Year          a year from JewishYearOf or DateToJewishYear
//           Month, Day    a date of that year
// Returned: the days from 1 Tishri of Year to Day.Month, 0..Year.Length() - 1
// Notes:    Raises EConvertError "Invalid month" / "Invalid day" as JewishToDate does.
int JewishDayOfYear(const TJewishYear& Year, std::uint16_t Month, std::uint16_t Day);

// Given:    Year        a year from JewishYearOf or DateToJewishYear
//           DayOfYear   days from its 1 Tishri, 0..Year.Length() - 1
// Returned: Month, Day of that day
// Notes:    Raises E_OutOfAlgorithmRange "Out of range of the algorithm" outside the year.
void JewishDateOfDayOfYear(const TJewishYear& Year, int DayOfYear, std::uint16_t& Month,
                           std::uint16_t& Day);

// As DateToJewish, also returning the year that holds Date (one Pesach computation pair).
TJewishYear DateToJewishYear(TDateTime Date, std::uint16_t& Month, std::uint16_t& Day);

namespace detail {

// The year type of a year of Days days (an entry of JewishYearLengths); raises
// E_OutOfAlgorithmRange "Out of range of the algorithm" for any other count.
int YearTypeOfLength(std::int64_t Days);

}  // namespace detail

}  // namespace almanix
