// The Chinese almanac of a civil day (黄历): the four pillars (干支 of year, month, day and
// double hour), the year's animal, the day's nayin, lunar mansion, day officer, Peng Zu's
// taboos, clash and sha direction, the nine-nines and dog-days counts, the lunar date in
// characters, the solar term of the day and China's public holidays with their make-up
// working days. Everything but the holidays is arithmetic on the calendar and the solar
// terms; the holidays come from a dated table of the State Council's announcements
// (almanac/data/cn_public_holidays.csv, compiled in). Texts are UTF-8, Simplified characters.
//
// Days are civil days of a clock (THuangliClock): China's civil time by default. Instants of
// the solar terms are moved to that clock before they are compared with a time of day.
// References: the sexagenary day count, 五虎遁 and 五鼠遁 as in any Chinese almanac; the
// solar terms from astro/solar_terms.h (Meeus, Astronomical Algorithms, ch. 25 and 27).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/chinese.h"
#include "rtl/types.h"

namespace almanix {

// The clock the almanac reckons civil days and times in.
struct THuangliClock {
    // An instant of the astronomy routines (TDateTime, dynamical time) on the civil clock.
    std::function<TDateTime(TDateTime)> FromDynamical;
    // How the lunar date is reckoned (calendar/chinese.h): crCivil for a civil clock.
    TChineseReckoning Reckoning = crCivil;
    // The clock's name as the output says it ("China time (UT+8)").
    std::string Name;
};

// China's civil clock: chinese::ToChinaTime(t, crCivil) (UT+8 from 1929, UT = TT - delta T),
// the lunar date reckoned crCivil; the clock almanix-cli uses for its Chinese output.
THuangliClock ChinaCivilClock();

// Whether the day pillar changes at midnight (the default) or at 23:00, the start of the
// double hour 子 (早子时 school). The hour pillar of 23:00-23:59 is the 子 hour of the next
// day in both schools (its stem by 五鼠遁 from the next day's stem); they differ in the 干支
// day of that hour: its pillar and all that is read from it (nayin, Peng Zu, clash, sha,
// officer, mansion). The lunar date, the solar term, the nine-nines and dog-days counts, the
// public holiday and the twelve double hours stay with the civil day in both schools.
enum THuangliSchool : std::uint8_t { hsMidnight, hsEarlyRat };

// One double hour of a day: 子 is 23:00 of the day before to 00:59, 丑 01:00-02:59, ...
struct THourPillar {
    int Branch = 0;         // 0 = 子 .. 11 = 亥
    int Pillar = 0;         // sexagenary index 0 (甲子) .. 59 (癸亥)
    const char* From = "";  // "23:00"
    const char* To = "";    // "00:59"
};

// A public holiday or make-up working day of China.
struct TPublicHoliday {
    std::string Name;  // "春节", as the announcement names the holiday
    bool Off = true;   // a day off; false: a make-up working day (调休上班, 补班)
};

// The state of a day in the holiday table.
struct TPublicHolidayState {
    bool Known = false;                 // an announcement covers the day's year
    std::optional<TPublicHoliday> Day;  // the day's entry; none on an ordinary day
};

// The almanac of one civil day. Sexagenary indices count 0 = 甲子 .. 59 = 癸亥 (stem =
// index % 10, branch = index % 12); texts come from the functions below.
struct THuangliDay {
    TDateTime Day = 0;   // the civil day (whole TDateTime, proleptic Gregorian)
    TDateTime Time = 0;  // the time of day the pillars are taken at, a fraction of a day
    THuangliSchool School = hsMidnight;
    TChineseDate Lunar;       // DateToChinese of the day in the clock's reckoning
    std::string LunarNative;  // "甲辰年正月初一" (almanac/native_dates.h)
    int YearPillar = 0;       // by the instant of 立春
    int MonthPillar = 0;      // by the instants of the twelve sectional terms (节), 五虎遁
    int DayPillar = 0;        // the day's (at Time: the next day's from 23:00 in hsEarlyRat)
    int HourPillar = 0;       // the double hour of Time, 五鼠遁
    std::array<THourPillar, 12> HourPillars{};  // the twelve double hours of the day
    int Zodiac = 0;                             // the year pillar's branch: 0 = 鼠 .. 11 = 猪
    // Mansion, Officer and ClashBranch are those of the day whose pillar DayPillar is.
    int Mansion = 0;        // 0 = 角 .. 27 = 轸 (a 28-day cycle)
    int Officer = 0;        // 0 = 建 .. 11 = 闭: the day's branch against the month's
    int ClashBranch = 0;    // the day's branch + 6
    std::string NineNines;  // "一九第1天" .. "九九第9天", or empty
    std::string DogDays;    // "初伏第1天", "中伏第11天", "末伏第10天", or empty
    std::optional<std::uint8_t> SolarTerm;  // index (SolarTermInstant) of the term on the day
    TPublicHolidayState Holiday;
    // 宜忌 (activities to do and to avoid) belong here once a school's tables are chosen:
    // they are looked up by the month's branch and the day pillar (and, in some schools, the
    // officer and the mansion), all of which the fields above already give.
};

// Texts of the fields. Each takes an index as THuangliDay holds it (any integer: reduced
// modulo the cycle).
std::string PillarText(int Sexagenary);      // "甲子"
std::string_view ZodiacAnimal(int Branch);   // "鼠" .. "猪"
std::string_view BranchChar(int Branch);     // "子" .. "亥"
std::string_view NayinText(int Sexagenary);  // "海中金" (the pair of the index)
std::string_view MansionText(int Mansion);   // "角" .. "轸"
std::string_view OfficerText(int Officer);   // "建" .. "闭"
std::string PengZuText(int Sexagenary);      // "甲不开仓财物耗散 子不问卜自惹祸殃"
std::string_view ShaDirection(int DayBranch);        // "南", "东", "北", "西"
std::string_view SchoolText(THuangliSchool School);  // "子初换日" / "子正换日"

// Given:    Day   a whole TDateTime (any calendar's civil day as a day count)
// Returned: the sexagenary index of the day: 2000-01-07 and 1949-10-01 are 甲子 (0)
int DayPillarOf(TDateTime Day);

// Given:    Year   civil year
// Returned: the sexagenary index of the solar year beginning at 立春 of Year (1984 = 甲子)
int YearPillarOf(int Year);

// Given:    Day   a whole TDateTime
// Returned: China's public-holiday state of the day (almanac/data/cn_public_holidays.csv)
// Notes:    Known is false for a year no announcement in the table covers. Never raises.
TPublicHolidayState PublicHolidayOf(TDateTime Day);

// Given:    Year   civil year
// Returned: the days of the holiday table in Year, in date order (days off and make-up
//           working days), for `holidays --calendar china`: key "public_holiday" for a day
//           off, "makeup_workday" for a make-up working day
// Notes:    Empty for a year no announcement covers (PublicHolidayOf(...).Known tells).
struct TPublicHolidayDay {
    TDateTime Day;
    TPublicHoliday Entry;
};
std::vector<TPublicHolidayDay> PublicHolidaysOfYear(int Year);

// The years the holiday table covers (first, last) and each year's source announcement.
std::pair<int, int> PublicHolidayYears();
std::string PublicHolidaySource(int Year);  // empty for a year the table lacks

// The almanac of consecutive days, cheaply: the solar terms of each civil year are computed
// once and kept, and the lunar dates come from one TChineseDayWalker.
class THuangliCalendar {
public:
    explicit THuangliCalendar(THuangliClock Clock = ChinaCivilClock(),
                              THuangliSchool School = hsMidnight);

    // Given:    Day    a civil day (whole TDateTime) of the clock, years 3..9998
    //           Time   the time of day for the pillars, [0, 1) (default 12:00)
    // Returned: the almanac of the day
    // Notes:    Raises EConvertError "Invalid year" outside the years 3..9998 (the terms of
    //           the year before and after are needed), the errors of DateToChinese and of
    //           the solar-term searches, and EConvertError "Invalid time" outside [0, 1).
    THuangliDay DayOf(TDateTime Day, TDateTime Time = 0.5);

    const THuangliClock& Clock() const { return clock_; }
    THuangliSchool School() const { return school_; }

private:
    // The 24 term instants of a civil year on the clock, indexed as SolarTermInstant's.
    const std::array<TDateTime, 24>& TermsOf(int Year);
    // The month branch (0 = 子) in force at civil instant T: that of the last sectional term
    // at or before T, or (ByDay) of the last one whose civil day is at or before floor(T).
    int MonthBranchAt(TDateTime T, int Year, bool ByDay);

    THuangliClock clock_;
    THuangliSchool school_;
    TChineseDayWalker walker_;
    std::map<int, std::array<TDateTime, 24>> terms_;  // a few years, dropped when far
};

// The message of a day whose year no announcement covers: "no announcement of China's public
// holidays is known for 2027 (the table holds 2006 to 2026)".
std::string NoHolidayAnnouncement(int Year);

}  // namespace almanix
