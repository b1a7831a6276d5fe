// The holidays of a year: dates chosen for their rules, checked against published tables
// (the Jewish dates as @hebcal/core gives them, the Chinese as lunar-javascript gives them,
// Easter from the published Gregorian Easter tables), the years the routines refuse, and
// the order of the list.
#include "almanac/holidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

struct Ymd {
    std::uint16_t y, m, d;
};

// A day as the command line prints it: the proleptic Gregorian calendar.
TDateTime Day(Ymd v) {
    return EncodeDate(v.y, v.m, v.d);
}

std::string Text(TDateTime t) {
    std::uint16_t y, m, d;
    DecodeDate(t, y, m, d);
    return std::to_string(y) + '-' + std::to_string(m) + '-' + std::to_string(d);
}

int WeekDay(TDateTime t) {  // 0 = Sunday
    return static_cast<int>(((static_cast<std::int64_t>(std::floor(t)) - 1) % 7 + 7) % 7);
}

// The record of Year named Name (the name tells the days of a festival apart), or null.
const THoliday* Find(const std::vector<THoliday>& list, const std::string& Name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const THoliday& h) { return h.Name == Name; });
    return it == list.end() ? nullptr : &*it;
}

TEST(Holidays, JewishDatesAndPostponements) {
    struct Case {
        int year;
        bool israel;
        const char* name;
        Ymd date;
        Ymd jewish;  // the day kept, months numbered from Nisan, 13 = Adar 2
        const char* why;
    };
    const Case cases[] = {
        {2015, false, "Tisha B'Av", {2015, 7, 26}, {5775, 5, 10}, "9 Av on a Sabbath"},
        {2024, false, "Tzom Gedaliah", {2024, 10, 6}, {5785, 7, 4}, "3 Tishri on a Sabbath"},
        {2024, false, "Tzom Tammuz", {2024, 7, 23}, {5784, 4, 17}, "not moved"},
        {2024, false, "Ta'anit Esther", {2024, 3, 21}, {5784, 13, 11}, "Thursday before"},
        {2024, false, "Purim", {2024, 3, 24}, {5784, 13, 14}, "leap year: Adar 2"},
        {2024, false, "Shushan Purim", {2024, 3, 25}, {5784, 13, 15}, "leap year: Adar 2"},
        {2025, false, "Ta'anit Esther", {2025, 3, 13}, {5785, 12, 13}, "common year"},
        {2025, false, "Purim", {2025, 3, 14}, {5785, 12, 14}, "common year: Adar"},
        {2025, false, "Asara B'Tevet", {2025, 1, 10}, {5785, 10, 10}, "Friday, not moved"},
        {2024, false, "Rosh Hashana II", {2024, 10, 4}, {5785, 7, 2}, ""},
        {2024, false, "Chanukah I", {2024, 12, 26}, {5785, 9, 25}, ""},
        {2025, false, "Chanukah VIII", {2025, 1, 2}, {5785, 10, 2}, "Kislev of 30 days"},
        {2025, false, "Tu BiShvat", {2025, 2, 13}, {5785, 11, 15}, ""},
        {2024, false, "Lag BaOmer", {2024, 5, 26}, {5784, 2, 18}, ""},
        {2024, false, "Hoshana Raba", {2024, 10, 23}, {5785, 7, 21}, ""},
        {2024, false, "Pesach VIII", {2024, 4, 30}, {5784, 1, 22}, "diaspora"},
        {2024, true, "Pesach VII", {2024, 4, 29}, {5784, 1, 21}, "Israel"},
        {2024, false, "Simchat Torah", {2024, 10, 25}, {5785, 7, 23}, "diaspora"},
        {2024, true, "Simchat Torah", {2024, 10, 24}, {5785, 7, 22}, "Israel"},
        {2024, false, "Shavuot II", {2024, 6, 13}, {5784, 3, 7}, "diaspora"},
        {2024, true, "Shavuot", {2024, 6, 12}, {5784, 3, 6}, "Israel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ' ' + std::to_string(c.year) + ' ' + c.why);
        const auto list = HolidaysOfYear(c.year, hcJewish, c.israel);
        const THoliday* h = Find(list, c.name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(Text(h->Date), Text(Day(c.date)));
        EXPECT_EQ(h->Calendar, hcJewish);
        EXPECT_EQ(h->JewishYear, c.jewish.y);
        EXPECT_EQ(h->JewishMonth, c.jewish.m);
        EXPECT_EQ(h->JewishDay, c.jewish.d);
    }
}

TEST(Holidays, IsraelKeepsOneDayOfEachFestival) {
    struct Case {
        const char* key;
        int diaspora, israel;  // days in 2024
    };
    const Case cases[] = {
        {"rosh_hashana", 2, 2},  {"sukkot", 2, 1}, {"shemini_atzeret", 1, 1},
        {"simchat_torah", 1, 1}, {"pesach", 4, 2}, {"shavuot", 2, 1},
        {"yom_kippur", 1, 1},
    };
    std::map<std::string, int> diaspora, israel;
    for (const THoliday& h : HolidaysOfYear(2024, hcJewish, false)) ++diaspora[h.Key];
    for (const THoliday& h : HolidaysOfYear(2024, hcJewish, true)) ++israel[h.Key];
    for (const Case& c : cases) {
        EXPECT_EQ(diaspora[c.key], c.diaspora) << c.key;
        EXPECT_EQ(israel[c.key], c.israel) << c.key;
    }
}

// Over two centuries: a fast never falls on the Sabbath, Ta'anit Esther only on Monday,
// Wednesday or Thursday, Purim never on the Sabbath.
TEST(Holidays, JewishRulesHoldEveryYear) {
    for (int year = 1900; year <= 2100; ++year) {
        for (const THoliday& h : HolidaysOfYear(year, hcJewish, false)) {
            SCOPED_TRACE(h.Name + ' ' + Text(h.Date));
            const int wd = WeekDay(h.Date);
            if (h.Key == "tzom_gedaliah" || h.Key == "tzom_tammuz" || h.Key == "tisha_bav" ||
                h.Key == "asara_btevet" || h.Key == "purim") {
                EXPECT_NE(wd, 6);
            }
            if (h.Key == "taanit_esther") {
                EXPECT_TRUE(wd == 1 || wd == 3 || wd == 4);
            }
        }
    }
}

TEST(Holidays, ChineseFestivalsAroundALeapMonth) {
    struct Case {
        const char* key;
        Ymd date;
        int chineseYear;  // civil year in which the Chinese year begins
        int month, day;
        bool leap;
    };
    // 2025 has a leap sixth month (25 July to 22 August); Qixi and the later festivals
    // follow it. The terms fall on their China-time days.
    const Case cases[] = {
        {"laba", {2025, 1, 7}, 2024, 12, 8, false},
        {"new_years_eve", {2025, 1, 28}, 2024, 12, 29, false},
        {"spring_festival", {2025, 1, 29}, 2025, 1, 1, false},
        {"lantern_festival", {2025, 2, 12}, 2025, 1, 15, false},
        {"longtaitou", {2025, 3, 1}, 2025, 2, 2, false},
        {"dragon_boat", {2025, 5, 31}, 2025, 5, 5, false},
        {"qixi", {2025, 8, 29}, 2025, 7, 7, false},
        {"ghost_festival", {2025, 9, 6}, 2025, 7, 15, false},
        {"mid_autumn", {2025, 10, 6}, 2025, 8, 15, false},
        {"double_ninth", {2025, 10, 29}, 2025, 9, 9, false},
        {"lichun", {2025, 2, 3}, 2025, 1, 6, false},
        {"qingming", {2025, 4, 4}, 2025, 3, 7, false},
        {"liqiu", {2025, 8, 7}, 2025, 6, 14, true},
        {"dongzhi", {2025, 12, 21}, 2025, 11, 2, false},
        {"xiaohan", {2025, 1, 5}, 2024, 12, 6, false},
    };
    const auto list = HolidaysOfYear(2025, hcChinese, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto n = std::count_if(list.begin(), list.end(),
                                     [&](const THoliday& h) { return h.Key == c.key; });
        ASSERT_EQ(n, 1);
        const THoliday& h = *std::find_if(list.begin(), list.end(),
                                          [&](const THoliday& x) { return x.Key == c.key; });
        EXPECT_EQ(Text(h.Date), Text(Day(c.date)));
        EXPECT_EQ(h.Chinese.YearCount - 2637, c.chineseYear);
        EXPECT_EQ(h.Chinese.Month, c.month);
        EXPECT_EQ(h.Chinese.Day, c.day);
        EXPECT_EQ(h.Chinese.LeapMonth, c.leap);
    }
    // Nine festivals, the eve and the 24 terms.
    EXPECT_EQ(list.size(), 34u);

    // A leap month repeats the number of its month, never the festivals: 2006 has a leap
    // seventh month from 24 August, 2023 a leap second month from 22 March.
    struct Once {
        int year;
        const char* key;
        Ymd date;
    };
    const Once once[] = {
        {2006, "qixi", {2006, 7, 31}},
        {2006, "ghost_festival", {2006, 8, 8}},
        {2023, "longtaitou", {2023, 2, 21}},
    };
    for (const Once& c : once) {
        SCOPED_TRACE(c.key);
        const auto year = HolidaysOfYear(c.year, hcChinese, false);
        std::vector<std::string> days;
        for (const THoliday& h : year)
            if (h.Key == c.key) days.push_back(Text(h.Date));
        EXPECT_EQ(days, std::vector<std::string>{Text(Day(c.date))});
    }
    EXPECT_EQ(SolarTermName(21).Native, "立春");
    EXPECT_EQ(SolarTermName(20).Name, "Dahan");
    testing_support::ExpectRaises<EConvertError>([] { SolarTermName(24); },
                                                 "Invalid solar term index");
}

// Dongzhi 2021: the solstice at 23:59:17 on China's civil clock, 00:00:27 on TT + 8 h. The
// civil reckoning puts it on the day lunar-javascript and China's almanacs give, with the
// Chinese date of that day.
TEST(Holidays, ChineseDaysInBothReckonings) {
    struct Case {
        TChineseReckoning Reckoning;
        Ymd Dongzhi;
        int Day;  // of month 11
    };
    const Case cases[] = {{crDynamical, {2021, 12, 22}, 19}, {crCivil, {2021, 12, 21}, 18}};
    for (const Case& c : cases) {
        const auto list = HolidaysOfYear(2021, hcChinese, false, nullptr, c.Reckoning);
        const THoliday* dongzhi = Find(list, "Dongzhi");
        ASSERT_NE(dongzhi, nullptr);
        EXPECT_EQ(Text(dongzhi->Date), Text(Day(c.Dongzhi))) << int(c.Reckoning);
        EXPECT_EQ(dongzhi->Chinese.Month, 11);
        EXPECT_EQ(dongzhi->Chinese.Day, c.Day) << int(c.Reckoning);
    }
}

TEST(Holidays, ChristianFeastsFromEaster) {
    struct Case {
        int year;
        const char* key;
        Ymd date;
    };
    const Case cases[] = {
        {2024, "easter", {2024, 3, 31}},  // in March
        {2024, "ash_wednesday", {2024, 2, 14}},
        {2024, "good_friday", {2024, 3, 29}},
        {2024, "ascension", {2024, 5, 9}},
        {2024, "pentecost", {2024, 5, 19}},
        {2024, "corpus_christi", {2024, 5, 30}},
        {2025, "easter", {2025, 4, 20}},
        {2038, "easter", {2038, 4, 25}},  // the latest date
        {2038, "trinity_sunday", {2038, 6, 20}},
        {2024, "advent_1", {2024, 12, 1}},
        {2022, "advent_4", {2022, 12, 18}},  // Christmas on a Sunday
        {2022, "advent_1", {2022, 11, 27}},
        // Before the reform the Julian feasts, printed in the Gregorian calendar: Easter
        // 19 April 1500 (Julian) and the Christmas of 1499 on 3 January 1500.
        {1500, "easter", {1500, 4, 29}},
        {1500, "christmas", {1500, 1, 3}},
        {1500, "epiphany", {1500, 1, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ' ' + std::to_string(c.year));
        const auto list = HolidaysOfYear(c.year, hcChristian, false);
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const THoliday& h) { return h.Key == c.key; });
        ASSERT_NE(it, list.end());
        EXPECT_EQ(Text(it->Date), Text(Day(c.date)));
        EXPECT_TRUE(it->Native.empty());
    }
    // The Julian Christmas of 1500 falls on 4 January 1501: 1500 has none of its own.
    const auto y1500 = HolidaysOfYear(1500, hcChristian, false);
    EXPECT_EQ(std::count_if(y1500.begin(), y1500.end(),
                            [](const THoliday& h) { return h.Key == "christmas"; }),
              1);
}

TEST(Holidays, YearsARoutineRefusesLeaveOutOnlyWhatDependsOnIt) {
    struct Case {
        int year;
        std::vector<std::string> warnings;
        std::vector<std::string> present, absent;  // keys
    };
    const Case cases[] = {
        {2400,
         {"2400: Christian feasts that depend on Easter left out (Out of range of the "
          "algorithm)"},
         {"christmas", "advent_1", "epiphany", "pesach", "mid_autumn", "lichun"},
         {"easter", "ash_wednesday", "corpus_christi"}},
        {359,  // the Jewish calendar begins with 1 Tishri 4120, 9 September 359 (Julian)
         {"359: Jewish holidays of the year 4119 left out (Out of range of the algorithm)"},
         {"rosh_hashana", "chanukah", "easter"},
         {"pesach", "purim"}},
        {1,
         {"1: Jewish holidays of the year 3761 left out (Out of range of the algorithm)",
          "1: Jewish holidays of the year 3762 left out (Out of range of the algorithm)",
          "1: Chinese festivals and solar terms left out (Invalid year)"},
         {"easter", "christmas"},
         {"lichun", "rosh_hashana"}},
        {10000,
         {"10000: jewish holidays left out (Invalid year)",
          "10000: chinese holidays left out (Invalid year)",
          "10000: christian holidays left out (Invalid year)"},
         {},
         {"christmas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        std::vector<THolidayWarning> warnings;
        const auto list = HolidaysOfYear(c.year, hcAll, false, &warnings);
        std::vector<std::string> texts;
        for (const THolidayWarning& w : warnings) {
            texts.push_back(w.Text);
            EXPECT_EQ(w.Year, c.year);
        }
        EXPECT_EQ(texts, c.warnings);
        const auto has = [&](const std::string& key) {
            return std::any_of(list.begin(), list.end(),
                               [&](const THoliday& h) { return h.Key == key; });
        };
        for (const std::string& key : c.present) EXPECT_TRUE(has(key)) << key;
        for (const std::string& key : c.absent) EXPECT_FALSE(has(key)) << key;
    }
}

TEST(Holidays, OneYearInDateOrderCalendarsInTheirOrder) {
    const auto rank = [](THolidayCalendar c) { return c == hcJewish ? 0 : c == hcChinese ? 1 : 2; };
    for (const bool israel : {false, true}) {
        const auto list = HolidaysOfYear(2025, hcAll, israel);
        const TDateTime from = Day({2025, 1, 1}), to = Day({2026, 1, 1});
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(list[i].Name + ' ' + Text(list[i].Date));
            EXPECT_GE(list[i].Date, from);
            EXPECT_LT(list[i].Date, to);
            EXPECT_EQ(list[i].Date, std::floor(list[i].Date));
            EXPECT_FALSE(list[i].Key.empty());
            if (list[i].Calendar != hcChristian) {
                EXPECT_FALSE(list[i].Native.empty());
            }
            if (i == 0) continue;
            EXPECT_LE(list[i - 1].Date, list[i].Date);
            if (list[i - 1].Date == list[i].Date) {
                EXPECT_LE(rank(list[i - 1].Calendar), rank(list[i].Calendar));
            }
        }
    }
    // 21 December 2025: Dongzhi, the fourth Sunday of Advent and the seventh day of Chanukah.
    const auto list = HolidaysOfYear(2025, hcAll, false);
    std::vector<std::string> keys;
    for (const THoliday& h : list)
        if (h.Date == Day({2025, 12, 21})) keys.push_back(h.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"chanukah", "dongzhi", "advent_4"}));
    // Only the calendars asked for.
    for (const THoliday& h : HolidaysOfYear(2025, hcChinese | hcChristian, false))
        EXPECT_NE(h.Calendar, hcJewish);
}

}  // namespace
}  // namespace almanix
