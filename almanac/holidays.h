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
    // day. Left zero for the other calendars.
    std::uint16_t JewishYear = 0, JewishMonth = 0, JewishDay = 0;
    TChineseDate Chinese{};
};

// A calendar (or part of one) left out of a year because a routine raised for it.
struct THolidayWarning {
    int Year = 0;  // the Gregorian year asked for
    THolidayCalendar Calendar = hcChristian;
    std::string Text;  // one line: "2400: Christian feasts that depend on Easter left out
                       // (Out of range of the algorithm)"
};

// The holidays whose day falls in the proleptic Gregorian year Year, of the calendars in
// the set Calendars (hc... bits), in date order; on one day the calendars come in the order
// Jewish, Chinese, Christian, each in its own order.
//
//  - Jewish: diaspora schedule, or Israel's when Israel is true (one day of Sukkot, Shavuot
//    and each end of Pesach; Simchat Torah on Shemini Atzeret). Fasts falling on a Sabbath
//    move to Sunday; Ta'anit Esther moves back to Thursday; Purim is kept in Adar 2 of a
//    leap year.
//  - Chinese: New Year's Eve (the last day of month 12), the festivals of months 1, 2, 5, 7,
//    8, 9 and 12 (never in a leap month), and the 24 solar terms on their China-time days.
//  - Christian: Epiphany, the feasts that depend on Easter (Ash Wednesday to Corpus
//    Christi), All Saints', the four Sundays of Advent, Christmas.
//
// Where a routine raises for the year (Easter from 2400, the Jewish calendar before 360, the
// Chinese calendar near the ends of 1..9999, any calendar outside years 1..9999), the
// holidays that depend on it are left out and a warning is appended to Warnings (when not
// null); the other holidays stay. Only errors of the Exception family are caught.
std::vector<THoliday> HolidaysOfYear(int Year, unsigned Calendars, bool Israel,
                                     std::vector<THolidayWarning>* Warnings = nullptr);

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
