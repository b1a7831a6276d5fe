// The Chinese almanac of a day: the pillars at their boundaries (立春 and a sectional term
// within a day, the double hour 子 in both schools), the counts that cross a year or depend
// on 立秋 (数九, 三伏), the published anchors of the day and mansion counts, and the holiday
// table (a make-up working day, a year past the table, the table's own consistency).
// Term instants, China time: 立春 2024-02-04 16:26:53, 惊蛰 2024-03-05 10:22:35.
#include "almanac/huangli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;

TDateTime Day(std::uint16_t Y, std::uint16_t M, std::uint16_t D) {
    return EncodeDate(Y, M, D);
}

TDateTime At(int Hour, int Minute) {
    return (Hour * 60 + Minute) / 1440.0;
}

TEST(Huangli, Pillars) {
    struct Case {
        TDateTime day, time;
        THuangliSchool school;
        const char *year, *month, *dayPillar, *hour;
        const char* why;
    };
    const Case cases[] = {
        {Day(2000, 1, 7), At(12, 0), hsMidnight, "己卯", "丁丑", "甲子", "庚午", "anchor"},
        {Day(1949, 10, 1), At(12, 0), hsMidnight, "己丑", "癸酉", "甲子", "庚午", "anchor"},
        {Day(2024, 2, 10), At(12, 0), hsMidnight, "甲辰", "丙寅", "甲辰", "庚午", "new year"},
        {Day(2024, 2, 4), At(16, 20), hsMidnight, "癸卯", "乙丑", "戊戌", "庚申", "before 立春"},
        {Day(2024, 2, 4), At(16, 30), hsMidnight, "甲辰", "丙寅", "戊戌", "庚申", "after 立春"},
        {Day(2024, 3, 5), At(10, 0), hsMidnight, "甲辰", "丙寅", "戊辰", "丁巳", "before 惊蛰"},
        {Day(2024, 3, 5), At(10, 30), hsMidnight, "甲辰", "丁卯", "戊辰", "丁巳", "after 惊蛰"},
        // 23:30 is the 子 hour of the next day (乙巳: 丙子) in both schools; the day pillar
        // turns at 23:00 only in the early-rat school.
        {Day(2024, 2, 10), At(23, 30), hsMidnight, "甲辰", "丙寅", "甲辰", "丙子", "late rat"},
        {Day(2024, 2, 10), At(23, 30), hsEarlyRat, "甲辰", "丙寅", "乙巳", "丙子", "early rat"},
        {Day(2024, 2, 10), At(0, 30), hsEarlyRat, "甲辰", "丙寅", "甲辰", "甲子", "after midnight"},
    };
    for (const Case& c : cases) {
        THuangliCalendar calendar(ChinaCivilClock(), c.school);
        const THuangliDay h = calendar.DayOf(c.day, c.time);
        EXPECT_EQ(PillarText(h.YearPillar), c.year) << c.why;
        EXPECT_EQ(PillarText(h.MonthPillar), c.month) << c.why;
        EXPECT_EQ(PillarText(h.DayPillar), c.dayPillar) << c.why;
        EXPECT_EQ(PillarText(h.HourPillar), c.hour) << c.why;
    }
    THuangliCalendar calendar;
    const THuangliDay h = calendar.DayOf(Day(2024, 2, 10));
    EXPECT_EQ(ZodiacAnimal(h.Zodiac), "龙");
    EXPECT_EQ(PillarText(h.HourPillars[0].Pillar), "甲子");  // 甲 day: 五鼠遁 from 甲子
    EXPECT_EQ(PillarText(h.HourPillars[11].Pillar), "乙亥");
    EXPECT_STREQ(h.HourPillars[0].From, "23:00");
    EXPECT_EQ(h.LunarNative, "甲辰年正月初一");
    ExpectRaises<EConvertError>([&] { calendar.DayOf(Day(2024, 2, 10), 1.0); }, "Invalid time");
    ExpectRaises<EConvertError>([&] { calendar.DayOf(Day(9999, 1, 1)); }, "Invalid year");
}

// The fields of the day itself, at a published example (1998-03-15, a 房 day) and at the
// day of a sectional term, whose officer repeats that of the day before.
TEST(Huangli, DayFields) {
    THuangliCalendar calendar;
    const THuangliDay h = calendar.DayOf(Day(1998, 3, 15));
    EXPECT_EQ(PillarText(h.DayPillar), "辛酉");
    EXPECT_EQ(MansionText(h.Mansion), "房");
    EXPECT_EQ(NayinText(h.DayPillar), "石榴木");
    EXPECT_EQ(OfficerText(h.Officer), "破");  // 酉 day in a 卯 month
    EXPECT_EQ(PengZuText(h.DayPillar), "辛不合酱主人不尝 酉不会客醉坐颠狂");
    EXPECT_EQ(BranchChar(h.ClashBranch), "卯");
    EXPECT_EQ(ZodiacAnimal(h.ClashBranch), "兔");
    EXPECT_EQ(ShaDirection(h.DayPillar % 12), "东");

    const THuangliDay before = calendar.DayOf(Day(2024, 3, 4));
    const THuangliDay term = calendar.DayOf(Day(2024, 3, 5), At(1, 0));  // before 惊蛰's instant
    EXPECT_EQ(OfficerText(term.Officer), OfficerText(before.Officer));
    EXPECT_EQ(OfficerText(term.Officer), "除");
    ASSERT_TRUE(term.SolarTerm.has_value());
    EXPECT_EQ(*term.SolarTerm, 23);  // 惊蛰, 345 degrees
    EXPECT_FALSE(before.SolarTerm.has_value());
}

// At 23:30 every field read from the day pillar is that of the day whose pillar is shown (the
// next day's in the early-rat school), while the lunar date, the solar term and the holiday
// stay with the civil day. The rows: 春节 (lunar 初一 against 初二), 惊蛰's day (the officer
// repeats there, and advances the day after), and 12-31 (the pillar's day opens 2027, which
// no holiday announcement covers).
TEST(Huangli, FieldsFollowTheShownDay) {
    struct Case {
        TDateTime day;
        THuangliSchool school;
        TDateTime pillarDay;
    };
    const Case cases[] = {
        {Day(2024, 2, 10), hsMidnight, Day(2024, 2, 10)},
        {Day(2024, 2, 10), hsEarlyRat, Day(2024, 2, 11)},
        {Day(2024, 3, 5), hsEarlyRat, Day(2024, 3, 6)},
        {Day(2026, 12, 31), hsMidnight, Day(2026, 12, 31)},
        {Day(2026, 12, 31), hsEarlyRat, Day(2027, 1, 1)},
    };
    THuangliCalendar midnight;
    for (const Case& c : cases) {
        THuangliCalendar calendar(ChinaCivilClock(), c.school);
        const THuangliDay h = calendar.DayOf(c.day, At(23, 30));
        const THuangliDay shown = midnight.DayOf(c.pillarDay);
        const THuangliDay civil = midnight.DayOf(c.day);
        const std::string why = std::to_string(c.day) + (c.school == hsEarlyRat ? " early" : "");
        EXPECT_EQ(PillarText(h.DayPillar), PillarText(shown.DayPillar)) << why;
        EXPECT_EQ(NayinText(h.DayPillar), NayinText(shown.DayPillar)) << why;
        EXPECT_EQ(PengZuText(h.DayPillar), PengZuText(shown.DayPillar)) << why;
        EXPECT_EQ(ShaDirection(h.DayPillar % 12), ShaDirection(shown.DayPillar % 12)) << why;
        EXPECT_EQ(BranchChar(h.ClashBranch), BranchChar(shown.ClashBranch)) << why;
        EXPECT_EQ(OfficerText(h.Officer), OfficerText(shown.Officer)) << why;
        EXPECT_EQ(MansionText(h.Mansion), MansionText(shown.Mansion)) << why;
        EXPECT_EQ(h.LunarNative, civil.LunarNative) << why;
        EXPECT_EQ(h.SolarTerm, civil.SolarTerm) << why;
        EXPECT_EQ(h.Holiday.Known, civil.Holiday.Known) << why;
        EXPECT_EQ(h.Holiday.Day.has_value(), civil.Holiday.Day.has_value()) << why;
    }
}

TEST(Huangli, NineNinesAndDogDays) {
    struct Case {
        TDateTime day;
        const char* nines;
        const char* dog;
    };
    const Case cases[] = {
        {Day(2024, 12, 20), "", ""},
        {Day(2024, 12, 21), "一九第1天", ""},  // the December solstice
        {Day(2025, 1, 1), "二九第3天", ""},    // across the new year
        {Day(2025, 3, 11), "九九第9天", ""},
        {Day(2025, 3, 12), "", ""},
        // 2024: 立秋 on 8-7, the first 庚 day after it 8-14: 中伏 lasts twenty days.
        {Day(2024, 7, 14), "", ""},
        {Day(2024, 7, 15), "", "初伏第1天"},
        {Day(2024, 7, 25), "", "中伏第1天"},
        {Day(2024, 8, 13), "", "中伏第20天"},
        {Day(2024, 8, 14), "", "末伏第1天"},
        {Day(2024, 8, 23), "", "末伏第10天"},
        {Day(2024, 8, 24), "", ""},
        // 2025: the 庚 day after 中伏's ten days already follows 立秋 (8-7): ten days.
        {Day(2025, 8, 8), "", "中伏第10天"},
        {Day(2025, 8, 9), "", "末伏第1天"},
    };
    THuangliCalendar calendar;
    for (const Case& c : cases) {
        const THuangliDay h = calendar.DayOf(c.day);
        EXPECT_EQ(h.NineNines, c.nines) << c.day;
        EXPECT_EQ(h.DogDays, c.dog) << c.day;
    }
}

TEST(Huangli, PublicHolidays) {
    struct Case {
        TDateTime day;
        bool known;
        const char* name;  // "" for an ordinary day
        bool off;
    };
    const Case cases[] = {
        {Day(2024, 2, 4), true, "春节", false},  // a Sunday worked before the Spring Festival
        {Day(2024, 2, 10), true, "春节", true},
        {Day(2025, 1, 28), true, "春节", true},   // New Year's Eve, off from 2025
        {Day(2023, 12, 30), true, "元旦", true},  // in 2024's announcement
        {Day(2020, 2, 1), true, "春节", true},    // the 2020 extension took back a working Saturday
        {Day(2015, 9, 3), true, "中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日", true},
        {Day(2024, 7, 15), true, "", false},
        {Day(2027, 5, 1), false, "", false},  // no announcement known
        {Day(2005, 10, 1), false, "", false},
    };
    for (const Case& c : cases) {
        const TPublicHolidayState s = PublicHolidayOf(c.day);
        EXPECT_EQ(s.Known, c.known) << c.day;
        EXPECT_EQ(s.Day.has_value(), *c.name != '\0') << c.day;
        if (s.Day) {
            EXPECT_EQ(s.Day->Name, c.name) << c.day;
            EXPECT_EQ(s.Day->Off, c.off) << c.day;
        }
    }
    // The table itself: a source for every year it covers, make-up days on weekends only.
    const auto [first, last] = PublicHolidayYears();
    EXPECT_EQ(first, 2006);
    EXPECT_GE(last, 2026);
    for (int year = first; year <= last; ++year) {
        EXPECT_FALSE(PublicHolidaySource(year).empty()) << year;
        for (TDateTime d = Day(year, 1, 1); d < Day(year + 1, 1, 1); d += 1) {
            const TPublicHolidayState s = PublicHolidayOf(d);
            // TDateTime 0, 1899-12-30, was a Saturday.
            const auto weekday = static_cast<long long>(d) % 7;
            if (s.Day && !s.Day->Off) {
                EXPECT_TRUE(weekday == 0 || weekday == 1) << d;
            }
        }
    }
}

}  // namespace
}  // namespace almanix
