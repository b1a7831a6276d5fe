// The days of the Jewish year beyond the major holidays, and what is announced or counted on
// them: the molad of each month, the count of the Omer and the daily page of the Talmud.
//
// The records themselves (rosh_chodesh, the special Sabbaths, the minor days, Israel's
// national days, omer, shabbat_mevarchim, daf_yomi) are listed by HolidaysOfYear
// (almanac/holidays.h) with the JewishDays it is given; this header holds the rules and
// the numbers they carry.
//
// Reference: Maimonides, Mishneh Torah, Hilkhot Kiddush HaChodesh 6 (the mean conjunction:
// 29 days 12 hours 793 parts, the epoch BaHaRaD); Reingold & Dershowitz, Calendrical
// Calculations, ch. "The Hebrew Calendar" (molad, Omer, the national days and their moves).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "almanac/jewish_day.h"
#include "almanac/native_dates.h"  // HebrewMonthName, HebrewNumeral
#include "calendar/jewish.h"
#include "rtl/types.h"

namespace almanix {

// English month names as JewishMonthNames, with "Adar 1" for Adar of a leap year.
std::string EnglishMonthName(std::uint16_t Month, bool Leap);

// ---- The molad -------------------------------------------------------------------------

inline constexpr int ChalakimPerHour = 1080;
inline constexpr int ChalakimPerMinute = 18;

// The mean conjunction that begins a month, as it is announced: Jerusalem mean time, the
// civil weekday and a 24-hour clock (the Hebrew day that begins at 18:00 is not used).
struct TMolad {
    std::uint16_t Year = 0, Month = 0;  // the month it begins (calendar/jewish.h numbering)
    TWeekDay WeekDay = wdSunday;
    int Hour = 0;      // 0..23
    int Minute = 0;    // 0..59
    int Chalakim = 0;  // parts of the minute, 0..17 (1,080 parts an hour, 18 a minute)
    // Parts from 18:00 on the Saturday evening that begins day 1 (Sunday) of the week of the
    // molad BaHaRaD.
    std::int64_t Parts = 0;
    // "Wednesday, 8:54pm and 7 chalakim" ("and 1 chelek"; no parts: "Wednesday, 8:54pm")
    std::string Text() const;
};

// Given:    Year    Jewish year (anno mundi), 1..
//           Month   1..13 (13 in leap years only; no year check beyond the leap rule)
// Returned: the molad of that month: the molad BaHaRaD of Tishri of year 1 (day 2, Monday,
//           5 hours and 204 parts, the hours counted from 18:00 of the evening before) plus the
//           months elapsed times 29 days 12 hours 793 parts
// Notes:    Raises EConvertError "Invalid month" outside 1..13 or for 13 in a common year.
TMolad MoladOf(std::uint16_t Year, std::uint16_t Month);

// Given:    an hour of the molad reckoning split as announced
// Returned: Minute and Chalakim of the parts of an hour (0..1079)
inline void SplitHourParts(int PartsOfHour, int& Minute, int& Chalakim) {
    Minute = PartsOfHour / ChalakimPerMinute;
    Chalakim = PartsOfHour % ChalakimPerMinute;
}

// The month Day blesses when it is Shabbat Mevarchim (the Sabbath on the 23rd to the 29th of
// a month but Elul: the next month, Nisan after the last Adar), or 0.
std::uint16_t MonthBlessedOn(const TJewishDay& Day);

// ---- The Omer --------------------------------------------------------------------------

// Day n of the Omer (1..49) is counted on the evening that begins the civil day 15 Nisan + n;
// the calendars print it on that day.
struct TOmer {
    int Day = 0;        // 1..49
    int Week = 0;       // complete weeks, 0..7
    int DayOfWeek = 0;  // days past them, 0..6
};
TOmer OmerOf(int Day);  // raises EConvertError "Invalid day" outside 1..49
// The day of the Omer Day is (16 Nisan is day 1, 5 Sivan day 49), or none.
std::optional<TOmer> OmerOn(const TJewishDay& Day);
// The count as it is said: "היום שלשה ושלשים יום שהם ארבעה שבועות וחמשה ימים לעומר".
std::string HebrewOmerCount(int Day);

// ---- Daf Yomi --------------------------------------------------------------------------

// The daily page of the Babylonian Talmud. The first cycle began on 11 September 1923;
// Shekalim had 13 pages and a cycle 2,702 days up to the seventh, 22 pages and 2,711 days
// from the eighth, which began on 24 June 1975 (the fourteenth began on 5 January 2020).
struct TDafYomi {
    int Cycle = 0;       // 1..
    int Tractate = 0;    // index in the order of the cycle, 0 (Berachot) .. 39 (Niddah)
    int Page = 0;        // the folio, 2.. (Kinnim, Tamid and Middot continue Meilah's folios)
    std::string Name;    // "Berachot 2"
    std::string Native;  // "ברכות דף ב׳"
    const char* TractateName = "";    // "Berachot"
    const char* TractateNative = "";  // "ברכות"
};

// Given:    Day   a whole TDateTime (time of day ignored)
// Returned: the page learnt that day
// Notes:    Raises EConvertError "Daf Yomi began on 1923-09-11" before the first cycle.
TDafYomi DafYomiOn(TDateTime Day);
inline constexpr TDateTime DafYomiStart = 8655;  // 1923-09-11

}  // namespace almanix
