// The Chinese lunisolar calendar, computed from astronomical new moons and major solar terms
// in China time (no tables): months begin on the civil day of a new moon, the month that holds
// the winter solstice is month 11, and in a solstice year of thirteen months the first month
// without a major term is the leap month. Years run in sixty-year cycles.
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Chinese Calendar";
// H. Aslaksen, The Mathematics of the Chinese Calendar.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rtl/types.h"

namespace almanix {

// How the calendar reckons China's civil day from the instants of the astronomy routines,
// which are dynamical time (TT):
//  - crDynamical: the instants are taken as universal time, China time = TT + the China
//    offset. The converter's windows reckon so, and it is every routine's default.
//  - crCivil: China's civil clock applied to universal time, China time = TT - delta T + the
//    China offset (UT = TT - delta T by astro/delta_t.h): the days a clock in China shows.
// The two differ by delta T (about 69 s today, about 3 h in the year 1), so a new moon or a
// major term within that much after midnight China time falls on different days: the December
// solstice of 2021 at 2021-12-22 00:00:27 China time on TT but 2021-12-21 23:59:17 on UT.
enum TChineseReckoning : std::uint8_t { crDynamical, crCivil };

// A date of the Chinese calendar. DateToChinese fills every field; ChineseToDate reads only
// Cycle, YearOfCycle, Month, LeapMonth and Day.
struct TChineseDate {
    std::int32_t Cycle = 0;        // sixty-year cycle, from 1 (year 1 of cycle 1 began in 2637 BC)
    std::int32_t YearOfCycle = 0;  // 1..60; year 1 of every cycle is a Jia-Rat year
    std::int32_t YearCount = 0;    // civil year in which the Chinese year begins, plus 2637
    std::int32_t Month = 0;        // 1..12
    bool LeapMonth = false;        // the month is a leap month (repeats the number before it)
    // The solstice year holding the date (from the month after one winter-solstice month up to
    // the next winter-solstice month) has thirteen months. It changes at the first month after
    // the solstice month, not at the new year: ChineseYearHasLeapMonth tells whether the
    // Chinese year itself, new year to new year, has a leap month.
    bool LeapYear = false;
    std::int32_t Day = 0;         // 1..30
    std::uint8_t YearZodiac = 0;  // earthly branch 0..11, an index into ChineseZodiacNames
    std::uint8_t YearStem = 0;    // heavenly stem 0..9, an index into ChineseStemNames
};

// Names of the earthly branches (zodiac animals) and heavenly stems, in field order.
inline constexpr std::array<std::string_view, 12> ChineseZodiacNames = {
    "Rat",   "Ox",   "Tiger",  "Rabbit",  "Dragon", "Snake",
    "Horse", "Goat", "Monkey", "Chicken", "Dog",    "Pig"};
inline constexpr std::array<std::string_view, 10> ChineseStemNames = {
    "Jia", "Yi", "Bing", "Ding", "Wu", "Ji", "Geng", "Xin", "Ren", "Gui"};

// Given:    Date       TDateTime of the reformed calendar, read as a day in China (China
//                      time); the civil day floor(Date) is converted
//           Reckoning  how China's days are reckoned (crDynamical: as the windows do)
// Returned: its Chinese date, every field of TChineseDate filled
// Notes:    Needs the winter solstices of the civil years G - 1 to G + 1 (G = the year of
//           Date): raises EConvertError "Invalid year" outside 2..9998 (also from 1 January
//           10000 on, where the decoded year would wrap), and passes on the errors of the
//           new-moon searches and of the solar position.
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Chinese Calendar".
TChineseDate DateToChinese(TDateTime Date, TChineseReckoning Reckoning = crDynamical);

// Converts days as DateToChinese does, cheaply for consecutive days: the numbering of the
// month of the last day converted is kept, and the other days of that month in the same
// solstice year follow from it. Every result, and every error, is DateToChinese's for the
// same day, whatever the order of the calls. A range of days takes one walker:
//     TChineseDayWalker walker;
//     for (TDateTime day = first; day <= last; day += 1) Use(walker.DateOf(day));
class TChineseDayWalker {
public:
    // Reckoning: that of every day converted, as DateToChinese takes it.
    explicit TChineseDayWalker(TChineseReckoning Reckoning = crDynamical) : reckoning_(Reckoning) {}

    // Given:    Date   a TDateTime of the reformed calendar, read as a day in China
    // Returned: DateToChinese(Date, Reckoning), with its errors
    // Notes:    About 0.5 us a day over a range, against 10 us for DateToChinese alone.
    TChineseDate DateOf(TDateTime Date);

private:
    TChineseReckoning reckoning_;
    TChineseDate month_{};        // the kept month's fields; Day and the year fields vary
    TDateTime monthStart_ = 0.0;  // its days [monthStart_, monthEnd_), or none
    TDateTime monthEnd_ = 0.0;
    int solsticeYear_ = 0;  // the civil year whose December solstice ends its year
};

// Given:    C          a Chinese date; only Cycle, YearOfCycle (1..60), Month (1..12),
//                      LeapMonth and Day (1..30) are read
//           Reckoning  how China's days are reckoned (crDynamical: as the windows do)
// Returned: the civil day (a whole TDateTime, China time) of that date
// Notes:    Raises EConvertError "Invalid chinese date" when no day has that cycle, year of
//           cycle, month, leap flag and day, including month or day out of range, a leap flag
//           on an ordinary month, or a year that begins outside the civil years 2..9999. A
//           date that falls in the civil year 9999 raises EConvertError "Invalid year" instead
//           (DateToChinese needs the following civil year). The result is checked by
//           converting it back with DateToChinese.
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Chinese Calendar".
TDateTime ChineseToDate(const TChineseDate& C, TChineseReckoning Reckoning = crDynamical);

// Given:    Year       civil year of the reformed calendar, 2..9999
//           Reckoning  how China's days are reckoned (crDynamical: as the windows do)
// Returned: the day (a whole TDateTime, China time) of month 1, day 1 of the Chinese year
//           that begins in Year: the second month start after the solstice month of Year - 1,
//           or the third when the solstice year has thirteen months and one of the first two
//           lacks a major term (a leap month 11 or 12)
// Notes:    Raises EConvertError "Invalid year" outside 2..9999.
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Chinese Calendar".
TDateTime ChineseNewYear(std::uint16_t Year, TChineseReckoning Reckoning = crDynamical);

// Given:    C          a Chinese date as DateToChinese gives it (YearCount is read)
//           Reckoning  how China's days are reckoned, as for C
// Returned: true if the Chinese year of C, from its new year to the next, has thirteen months
//           (one of them a leap month)
// Notes:    Raises EConvertError when that year begins outside the civil years 2..9998 (its
//           new year, or the next one, cannot be reckoned): the days early in the civil year 2
//           that still belong to the Chinese year begun in the year 1, whose dates
//           ChineseToDate cannot convert back either.
bool ChineseYearHasLeapMonth(const TChineseDate& C, TChineseReckoning Reckoning = crDynamical);

// The building blocks of the conversions. Instants are TDateTime values on the time scale of
// the astronomy routines (taken as universal time in crDynamical, moved to it in crCivil);
// "China time" values are the same instants
// shifted to the civil time of Beijing, and a "day" is a whole China-time TDateTime (00:00).
// Each call here works alone; the conversions above share month starts and solar longitudes
// within one call, and decide on which side of a month start a major term or the solstice
// falls from the Sun's longitude there, which gives the same days as the term searches below.
namespace chinese {

// Given:    t   instant on the astronomy routines' scale / x   the same in China time
//           Reckoning   crDynamical: t is taken as UT; crCivil: t is TT, moved to UT first
// Returned: the instant shifted to China time / back from it
// Notes:    UT+8 (1/3 day) from 1929 on; before 1929 the local mean time of 116 deg 25' east
//           (UT+7:45:40, 1397/4320 day). The offset is chosen by the reformed-calendar year
//           of the value being shifted (1 January 1929 = TDateTime 10594): the UT instant, or
//           the China-time value shifted back. Never raises.
TDateTime ToChinaTime(TDateTime t, TChineseReckoning Reckoning = crDynamical);
TDateTime FromChinaTime(TDateTime x, TChineseReckoning Reckoning = crDynamical);

// Given:    x   a day (whole TDateTime, China time)
// Returned: the day of the last new moon at or before 00:00 China time of day x / of the
//           first at or after it
// Notes:    Passes on the errors of the phase routines (E_OutOfAlgorithmRange).
TDateTime NewMoonDayOnOrBefore(TDateTime x, TChineseReckoning Reckoning = crDynamical);
TDateTime NewMoonDayOnOrAfter(TDateTime x, TChineseReckoning Reckoning = crDynamical);

// Given:    x   a day (whole TDateTime, China time)
// Returned: the day of the last major solar term (solar longitude a multiple of 30 deg)
//           strictly before 00:00 China time of day x
// Notes:    Passes on the errors of PreviousMajorTerm.
TDateTime MajorTermDayBefore(TDateTime x, TChineseReckoning Reckoning = crDynamical);

// Given:    Y   civil year of the reformed calendar, 1..9999
// Returned: the day (China time) of the December solstice (solar longitude 270 deg) of the
//           year Y itself, also in the Julian-calendar years in which it falls before
//           15 December
// Notes:    Raises EConvertError "Invalid year" outside 1..9999.
TDateTime WinterTermDay(int Y, TChineseReckoning Reckoning = crDynamical);

// Given:    m   the first day of a month (whole TDateTime, China time)
// Returned: true if no major term falls from 00:00 of day m up to 00:00 of the next month
//           start, i.e. MajorTermDayBefore gives the same day for both
bool MonthLacksMajorTerm(TDateTime m, TChineseReckoning Reckoning = crDynamical);

// Given:    p, q   month starts (whole TDateTime, China time)
// Returned: true if some month from the first month start not after p up to the month
//           starting on q lacks a major term
// Notes:    Raises E_OutOfAlgorithmRange "Out of range of the algorithm" if that span exceeds
//           two years.
bool AnyMonthLacksMajorTerm(TDateTime p, TDateTime q, TChineseReckoning Reckoning = crDynamical);

}  // namespace chinese

}  // namespace almanix
