// The holidays of a year in three calendars, computed from the converter's own calendar
// routines: the Jewish holidays (diaspora or Israel schedule) from calendar/jewish.h, the
// Chinese festivals and the 24 solar terms from calendar/chinese.h and astro/solar_terms.h,
// and the Christian feasts from calendar/easter.h.
//
// Days are whole TDateTime values (00:00), the same day counts the converter uses; a caller
// prints them in the proleptic Gregorian calendar, and a holiday belongs to the Gregorian
// year of that printed date. Before the reform of October 1582 the Christian feasts are
// those of the Julian calendar (Julian Easter, Christmas on 25 December Julian), so their
// printed Gregorian dates lie some days later.
//
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Hebrew Calendar"
// (holidays and fasts, with their postponements) and ch. "Ecclesiastical Calendars".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "almanac/jewish_year.h"
#include "calendar/chinese.h"
#include "rtl/types.h"

namespace almanix {

// The three calendars; the values are bits, so a set of calendars is their bitwise or.
enum THolidayCalendar : std::uint8_t { hcJewish = 1, hcChinese = 2, hcChristian = 4 };
inline constexpr unsigned hcAll = hcJewish | hcChinese | hcChristian;

// "jewish", "chinese", "christian".
std::string_view HolidayCalendarName(THolidayCalendar Calendar);

// One holiday on one day. A holiday of several days (Rosh Hashana, Chanukah, the first and
// last days of Pesach ...) gives one record per day, all with the same Key.
struct THoliday {
    TDateTime Date = 0;  // 00:00 of the day (China-time day for the Chinese calendar)
    THolidayCalendar Calendar = hcChristian;
    std::string Key;     // stable ASCII key: "yom_kippur", "mid_autumn", "lichun", "advent_1"
    std::string Name;    // English (pinyin for the solar terms): "Pesach VII", "Lichun"
    std::string Native;  // Hebrew or Chinese (UTF-8); empty for the Christian feasts
    // The day in the holiday's own calendar: for hcJewish the Jewish date (months as in
    // calendar/jewish.h, 13 = Adar 2), for hcChinese the record DateToChinese gives for the
    // day in the reckoning asked for. Left zero for the other calendars.
    std::uint16_t JewishYear = 0, JewishMonth = 0, JewishDay = 0;
    TChineseDate Chinese{};
    // What the days of TJewishDays carry: the count on an "omer" day, the molad announced on
    // "shabbat_mevarchim", the page of "daf_yomi".
    std::optional<TOmer> Omer;
    std::optional<TMolad> Molad;
    std::optional<TDafYomi> DafYomi;
};

// The days of the Jewish year listed beside the major holidays, bits of HolidaysOfYear's
// JewishDays (all of them with the Jewish calendar only):
//  - jdYearDays: "rosh_chodesh" (one or two days), the special Sabbaths ("shabbat_shekalim",
//    "shabbat_zachor", "shabbat_parah", "shabbat_hachodesh", "shabbat_hagadol",
//    "shabbat_shuva", "shabbat_shira", "shabbat_chazon", "shabbat_nachamu"), the minor days
//    ("pesach_sheni" 14 Iyar, "tu_bav" 15 Av, in a leap year "purim_katan" and
//    "shushan_purim_katan" 14 and 15 Adar 1, "leil_selichot" the Saturday night before Rosh
//    Hashana, the one before that when Rosh Hashana falls on a Monday or Tuesday) and Israel's
//    national days: "yom_hashoah" (27 Nisan, from 5711 (1951); a Friday to the Thursday, a
//    Sunday to the Monday), "yom_hazikaron" and "yom_haatzmaut" (4 and 5 Iyar, from 5708
//    (1948); from a Friday or Sabbath back to Wednesday and Thursday, from 5764 (2004) a
//    Monday Yom HaAtzma'ut forward to the Tuesday), "yom_yerushalayim" (28 Iyar, from 5728
//    (1968)); the same in both schedules
//  - jdOmer: "omer" on each of the 49 days from 16 Nisan, with Omer
//  - jdMolad: "shabbat_mevarchim" on the Sabbath before each new month but Tishri (the one on
//    the 23rd to 29th), with the Molad of that month
//  - jdDafYomi: "daf_yomi" on every day from 1923-09-11, with DafYomi
enum TJewishDays : unsigned { jdYearDays = 1, jdOmer = 2, jdMolad = 4, jdDafYomi = 8 };

// A calendar (or part of one) left out of a year because a routine raised for it.
struct THolidayWarning {
    int Year = 0;  // the Gregorian year asked for
    THolidayCalendar Calendar = hcChristian;
    std::string Text;  // one line: "2400: Christian feasts that depend on Easter left out
                       // (Out of range of the algorithm)"
};

// The holidays of one year.
//
// Given:
//   Year       the proleptic Gregorian year whose days are listed (1 to 9999)
//   Calendars  the calendars to list, a bitwise or of hcJewish, hcChinese, hcChristian
//   Israel     the Jewish holidays by Israel's schedule instead of the diaspora's
//   Warnings   where to append a warning for each part left out (may be null)
//   Reckoning  how China's days are reckoned for the Chinese holidays (calendar/chinese.h;
//              crDynamical, the default, as the converter's windows reckon them)
// Returned:
//   the holidays whose day falls in Year, in date order; on one day the calendars come in
//   the order Jewish, Chinese, Christian, each in its own order
// Notes:
//  - Jewish: Rosh Hashana (2 days), Tzom Gedaliah, Yom Kippur, Sukkot (2 days; 1 in Israel),
//    Hoshana Raba, Shemini Atzeret, Simchat Torah (the day after; in Israel the same day),
//    Chanukah (8 days from 25 Kislev), Asara B'Tevet, Tu BiShvat, Ta'anit Esther, Purim,
//    Shushan Purim, the first and last days of Pesach (2 + 2; 1 + 1 in Israel), Lag BaOmer,
//    Shavuot (2 days; 1 in Israel), Tzom Tammuz, Tisha B'Av. A fast falling on a Sabbath
//    moves to the Sunday after it, Ta'anit Esther back to the Thursday before; Purim and its
//    fast are kept in Adar 2 of a leap year. The Jewish date is that of the day kept.
//  - Chinese: New Year's Eve (the last day of month 12), the festivals of months 1, 2, 5,
//    7, 8, 9 and 12 (never in a leap month), and the 24 solar terms on their China-time
//    days (China time as calendar/chinese.h reckons it: local mean time before 1929, and
//    dynamical or civil time by Reckoning).
//  - Christian: Epiphany, the feasts that depend on Easter (Ash Wednesday to Corpus
//    Christi), All Saints', the four Sundays of Advent, Christmas.
//  - Where a routine raises (Easter from 2400, the Jewish calendar before 359, the Chinese
//    calendar in years 1 and 9999, every calendar outside 1 to 9999), the holidays that
//    depend on it are left out, with a warning, and the others stay: the two Jewish years
//    that meet in Year count separately, and so do the Christian feasts with fixed dates
//    and those that depend on Easter. Only errors of the Exception family are caught.
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Hebrew Calendar"
// and ch. "Ecclesiastical Calendars".
//
// JewishDays (a bitwise or of TJewishDays) adds the days of the Jewish year listed there to
// the Jewish holidays; on one day they follow the major holidays.
std::vector<THoliday> HolidaysOfYear(int Year, unsigned Calendars, bool Israel,
                                     std::vector<THolidayWarning>* Warnings = nullptr,
                                     TChineseReckoning Reckoning = crDynamical,
                                     unsigned JewishDays = 0);

// The names of solar term Index (0 to 23, as SolarTermInstant numbers them: 0 is the March
// equinox Chunfen, 3 Lixia, 18 the December solstice Dongzhi, 21 Lichun).
struct TSolarTermName {
    std::string_view Key;      // "chunfen"
    std::string_view Name;     // pinyin: "Chunfen"
    std::string_view Native;   // simplified Chinese: "春分"
    std::string_view Meaning;  // English: "Spring Equinox"
};
const TSolarTermName& SolarTermName(unsigned Index);

}  // namespace almanix
