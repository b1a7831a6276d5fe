// The days of the Jewish year beside the major holidays, the molad, the Omer and Daf Yomi:
// dates chosen for their rules, checked against @hebcal/core and @hebcal/learning.
#include "almanac/jewish_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "almanac/holidays.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;

std::string Text(TDateTime t) {
    std::uint16_t y, m, d;
    DecodeDate(t, y, m, d);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// The days of Year with Key, as "YYYY-MM-DD" in date order.
std::vector<std::string> DaysOf(int Year, bool Israel, const std::string& Key,
                                unsigned JewishDays = jdYearDays) {
    std::vector<std::string> days;
    for (const THoliday& h :
         HolidaysOfYear(Year, hcJewish, Israel, nullptr, crDynamical, JewishDays))
        if (h.Key == Key) days.push_back(Text(h.Date));
    return days;
}

TEST(JewishYearDays, DatesOfTheirRules) {
    struct Case {
        int year;
        const char* key;
        std::vector<std::string> days;  // every day of the key in the year
        const char* why;
    };
    const Case cases[] = {
        // 5781: Rosh Chodesh Adar on the Sabbath, which is Shekalim; Purim on a Friday.
        {2021, "shabbat_shekalim", {"2021-02-13"}, "on Rosh Chodesh Adar"},
        {2021, "shabbat_zachor", {"2021-02-20"}, "8 Adar"},
        {2021, "shabbat_parah", {"2021-03-06"}, "22 Adar"},
        {2021, "shabbat_hachodesh", {"2021-03-13"}, "29 Adar, Rosh Chodesh on Sunday"},
        {2021, "shabbat_hagadol", {"2021-03-27"}, "14 Nisan"},
        {2024, "shabbat_shekalim", {"2024-03-09"}, "leap year: before Adar 2"},
        {2024, "shabbat_shira", {"2024-01-27"}, ""},
        {2024, "shabbat_chazon", {"2024-08-10"}, ""},
        {2024, "shabbat_nachamu", {"2024-08-17"}, ""},
        {2024, "shabbat_shuva", {"2024-10-05"}, ""},
        {2024, "purim_katan", {"2024-02-23"}, "14 Adar 1"},
        {2025, "purim_katan", {}, "a common year has none"},
        {2024, "pesach_sheni", {"2024-05-22"}, ""},
        {2024, "tu_bav", {"2024-08-19"}, ""},
        {2021,
         "rosh_chodesh",
         {"2021-01-14", "2021-02-12", "2021-02-13", "2021-03-14", "2021-04-12", "2021-04-13",
          "2021-05-12", "2021-06-10", "2021-06-11", "2021-07-10", "2021-08-08", "2021-08-09",
          "2021-10-06", "2021-10-07", "2021-11-05", "2021-12-04", "2021-12-05"},
         "one or two days, none at Rosh Hashana"},
        {2024, "leil_selichot", {"2024-09-28"}, "Rosh Hashana on a Thursday"},
        {2025, "leil_selichot", {"2025-09-13"}, "Rosh Hashana on a Monday: a week earlier"},
        {2022, "yom_hazikaron", {"2022-05-04"}, "5 Iyar on a Friday: back to Wednesday"},
        {2022, "yom_haatzmaut", {"2022-05-05"}, ""},
        {2025, "yom_hazikaron", {"2025-04-30"}, "5 Iyar on a Sabbath: back to Wednesday"},
        {2025, "yom_haatzmaut", {"2025-05-01"}, ""},
        {2024, "yom_hazikaron", {"2024-05-13"}, "5 Iyar on a Monday: forward"},
        {2024, "yom_haatzmaut", {"2024-05-14"}, ""},
        {1960, "yom_haatzmaut", {"1960-05-02"}, "a Monday before 5764 stays"},
        {1947, "yom_haatzmaut", {}, "before the state"},
        {2024, "yom_hashoah", {"2024-05-06"}, "27 Nisan on a Sunday: the Monday"},
        {2022, "yom_hashoah", {"2022-04-28"}, "27 Nisan on a Thursday"},
        {1967, "yom_yerushalayim", {}, "instituted in 5728"},
        {1968, "yom_yerushalayim", {"1968-05-26"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ' ' + std::to_string(c.year) + ' ' + c.why);
        for (const bool israel : {false, true}) EXPECT_EQ(DaysOf(c.year, israel, c.key), c.days);
    }
}

TEST(JewishYearDays, RecordsCarryNamesAndTheirDay) {
    const auto list = HolidaysOfYear(2021, hcJewish, false, nullptr, crDynamical, jdYearDays);
    const auto it = std::find_if(list.begin(), list.end(), [](const THoliday& h) {
        return h.Key == "rosh_chodesh" && Text(h.Date) == "2021-02-12";
    });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->Name, "Rosh Chodesh Adar");
    EXPECT_EQ(it->Native, "ראש חודש אדר");
    EXPECT_EQ(it->JewishMonth, jmShevat);
    EXPECT_EQ(it->JewishDay, 30);
    // The major holidays come first on a shared day, and none is lost by the new ones.
    const auto plain = HolidaysOfYear(2021, hcJewish, false);
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const THoliday& h) { return h.Key == "chanukah"; }),
              8);
    EXPECT_GT(list.size(), plain.size());
}

TEST(Molad, AnnouncedTimes) {
    struct Case {
        std::uint16_t year, month;
        TWeekDay weekDay;
        int hour, minute, chalakim;
        const char* text;
    };
    const Case cases[] = {
        {5710, jmShevat, wdWednesday, 20, 54, 7, "Wednesday, 8:54pm and 7 chalakim"},
        {5765, jmHeshvan, wdThursday, 2, 0, 0, "Thursday, 2:00am"},  // 0 parts of the hour
        {5776, jmIyar, wdFriday, 22, 59, 17, "Friday, 10:59pm and 17 chalakim"},  // 1,079
        {5784, jmNisan, wdMonday, 22, 57, 7, "Monday, 10:57pm and 7 chalakim"},
        {5784, jmAdar2, wdSunday, 10, 13, 6, "Sunday, 10:13am and 6 chalakim"},
    };
    for (const Case& c : cases) {
        const TMolad m = MoladOf(c.year, c.month);
        EXPECT_EQ(m.WeekDay, c.weekDay) << c.text;
        EXPECT_EQ(m.Hour, c.hour) << c.text;
        EXPECT_EQ(m.Minute, c.minute) << c.text;
        EXPECT_EQ(m.Chalakim, c.chalakim) << c.text;
        EXPECT_EQ(m.Text(), c.text);
    }
    ExpectRaises<EConvertError>([] { MoladOf(5785, jmAdar2); }, "Invalid month");
}

TEST(Molad, ShabbatMevarchimAnnouncesTheNextMonth) {
    const auto list = HolidaysOfYear(1950, hcJewish, false, nullptr, crDynamical, jdMolad);
    std::vector<std::string> seen;
    for (const THoliday& h : list) {
        ASSERT_EQ(h.Molad.has_value(), h.Key == "shabbat_mevarchim") << h.Key;
        if (!h.Molad) continue;
        seen.push_back(Text(h.Date) + ' ' + h.Molad->Text());
    }
    // 1950: eleven announcements in the civil year; none in Elul before Tishri (27 Elul 5710 is
    // the Sabbath 1950-09-09).
    ASSERT_EQ(seen.size(), 11u);
    EXPECT_EQ(seen.front(), "1950-01-14 Wednesday, 8:54pm and 7 chalakim");
    EXPECT_EQ(
        std::find_if(list.begin(), list.end(), [](const THoliday& h) { return h.Molad; })->Name,
        "Shabbat Mevarchim Shevat");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& s) { return s.rfind("1950-09-09", 0) == 0; }),
              0);
}

TEST(Omer, CountOfItsDays) {
    struct Case {
        int day, week, dayOfWeek;
        const char* count;
    };
    const Case cases[] = {
        {1, 0, 1, "היום יום אחד לעומר"},
        {7, 1, 0, "היום שבעה ימים שהם שבוע אחד לעומר"},
        {12, 1, 5, "היום שנים עשר יום שהם שבוע אחד וחמשה ימים לעומר"},
        {33, 4, 5, "היום שלשה ושלשים יום שהם ארבעה שבועות וחמשה ימים לעומר"},
        {49, 7, 0, "היום תשעה וארבעים יום שהם שבעה שבועות לעומר"},
    };
    for (const Case& c : cases) {
        const TOmer o = OmerOf(c.day);
        EXPECT_EQ(o.Week, c.week) << c.day;
        EXPECT_EQ(o.DayOfWeek, c.dayOfWeek) << c.day;
        EXPECT_EQ(HebrewOmerCount(c.day), c.count);
    }
    ExpectRaises<EConvertError>([] { OmerOf(50); }, "Invalid day");
    // Day 33 is Lag BaOmer, 18 Iyar: 26 May 2024.
    const auto list = HolidaysOfYear(2024, hcJewish, false, nullptr, crDynamical, jdOmer);
    const auto it = std::find_if(list.begin(), list.end(),
                                 [](const THoliday& h) { return h.Omer && h.Omer->Day == 33; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(Text(it->Date), "2024-05-26");
    EXPECT_EQ(it->JewishMonth, jmIyar);
    EXPECT_EQ(it->JewishDay, 18);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const THoliday& h) { return h.Omer; }),
              49);
}

TEST(DafYomi, PagesOfTheCycle) {
    struct Case {
        std::uint16_t y, m, d;
        int cycle;
        const char* name;
        const char* native;
        const char* why;
    };
    const Case cases[] = {
        {1923, 9, 11, 1, "Berachot 2", "ברכות דף ב׳", "the first cycle"},
        {1969, 4, 28, 7, "Shekalim 13", "שקלים דף י״ג", "the last page of 13"},
        {1969, 4, 29, 7, "Yoma 2", "יומא דף ב׳", ""},
        {1975, 6, 23, 7, "Niddah 73", "נדה דף ע״ג", "the seventh cycle's last day"},
        {1975, 6, 24, 8, "Berachot 2", "ברכות דף ב׳", "the eighth: 2,711 days"},
        {2020, 1, 5, 14, "Berachot 2", "ברכות דף ב׳", "the fourteenth"},
        {2021, 4, 12, 14, "Shekalim 22", "שקלים דף כ״ב", "22 pages"},
        {2021, 4, 13, 14, "Yoma 2", "יומא דף ב׳", ""},
        {2024, 5, 26, 14, "Baba Metzia 88", "בבא מציעא דף פ״ח", ""},
        {2027, 3, 24, 14, "Midot 34", "מידות דף ל״ד", "after Tamid 33, in Meilah's folios"},
        {2022, 6, 30, 14, "Yevamot 115", "יבמות דף קט״ו", "15 as 9 + 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TDafYomi d = DafYomiOn(EncodeDate(c.y, c.m, c.d));
        EXPECT_EQ(d.Cycle, c.cycle);
        EXPECT_EQ(d.Name, c.name);
        EXPECT_EQ(d.Native, c.native);
    }
    ExpectRaises<EConvertError>([] { DafYomiOn(EncodeDate(1923, 9, 10)); },
                                "Daf Yomi began on 1923-09-11");
}

}  // namespace
}  // namespace almanix
