// Birthdays and yahrzeits: the Hebrew rules on the dates they are about (the Jewish days kept
// agree with @hebcal/hdate's getYahrzeit and getBirthdayOrAnniversary, which follow Reingold
// and Dershowitz), the Adar customs, lunar birthdays around a leap month and a short month,
// the Gregorian window in date order, and the file of dates with its errors.
#include "almanac/anniversary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;
using K = TAnniversaryKind;
using A = TAdarCustom;

std::string Text(TDateTime t) {
    std::uint16_t y, m, d;
    DecodeDate(t, y, m, d);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

std::string JewishText(TDateTime t) {
    std::uint16_t y, m, d;
    DateToJewish(t, y, m, d);
    return std::to_string(d) + '/' + std::to_string(m) + '/' + std::to_string(y);
}

// Year types used below: 5784 leap, Heshvan and Kislev of 29 days; 5785 common, both 30;
// 5786 common, Heshvan 29, Kislev 30; 5787 leap, both 30; 5788 common, both 30; 5789 common,
// Heshvan 29; 5790 leap, both 29.
TEST(Anniversary, HebrewRules) {
    struct Case {
        K kind;
        TJewishYmd event;
        std::uint16_t year;
        A adar;
        std::vector<std::string> kept;  // day/month/year of each day kept
        const char* why;
    };
    const Case cases[] = {
        {K::Yahrzeit,
         {5785, 8, 30},
         5786,
         A::First,
         {"29/8/5786"},
         "30 Heshvan, first year without it: the day before 1 Kislev"},
        {K::Yahrzeit,
         {5785, 8, 30},
         5787,
         A::First,
         {"30/8/5787"},
         "... which is 30 Heshvan in a year that has it"},
        {K::Yahrzeit,
         {5787, 8, 30},
         5789,
         A::First,
         {"1/9/5789"},
         "30 Heshvan, first year with it: 1 Kislev in a year without"},
        {K::Birthday, {5785, 8, 30}, 5786, A::First, {"1/9/5786"}, "birthday: 1 Kislev"},
        {K::Yahrzeit,
         {5789, 9, 30},
         5790,
         A::First,
         {"29/9/5790"},
         "30 Kislev, first year without it"},
        {K::Yahrzeit,
         {5784, 12, 30},
         5785,
         A::First,
         {"30/11/5785"},
         "30 Adar 1 in a common year: 30 Shevat"},
        {K::Yahrzeit, {5784, 12, 30}, 5787, A::First, {"30/12/5787"}, "... Adar 1 in a leap year"},
        {K::Birthday, {5784, 12, 30}, 5785, A::First, {"1/1/5785"}, "birthday: 1 Nisan"},
        {K::Yahrzeit, {5784, 13, 10}, 5785, A::First, {"10/12/5785"}, "Adar 2: the last Adar"},
        {K::Yahrzeit, {5784, 13, 10}, 5787, A::Both, {"10/13/5787"}, "Adar 2 in a leap year"},
        {K::Yahrzeit,
         {5784, 12, 10},
         5787,
         A::Second,
         {"10/12/5787"},
         "Adar 1 stays Adar 1 whatever the custom"},
        {K::Yahrzeit,
         {5785, 12, 10},
         5787,
         A::First,
         {"10/12/5787"},
         "Adar of a common year: Adar 1 (Reingold & Dershowitz)"},
        {K::Yahrzeit, {5785, 12, 10}, 5787, A::Second, {"10/13/5787"}, "custom of Adar 2"},
        {K::Yahrzeit,
         {5785, 12, 10},
         5787,
         A::Both,
         {"10/12/5787", "10/13/5787"},
         "custom of both"},
        {K::Yahrzeit, {5785, 12, 10}, 5786, A::Both, {"10/12/5786"}, "a common year: one"},
        {K::Birthday,
         {5785, 12, 10},
         5787,
         A::First,
         {"10/13/5787"},
         "birthday in Adar of a common year: Adar 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> kept;
        for (const TDateTime d : JewishAnniversaryDays(c.event, c.kind, c.year, c.adar))
            kept.push_back(JewishText(d));
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(Anniversary, ChineseBirthdays) {
    struct Case {
        TChineseDate birth;  // Cycle, YearOfCycle, Month, LeapMonth, Day
        std::int32_t yearCount;
        const char* kept;
        const char* why;
    };
    const auto date = [](int Year, int Month, bool Leap, int Day) {
        TChineseDate c{};
        c.Cycle = 78;
        c.YearOfCycle = Year;
        c.Month = Month;
        c.LeapMonth = Leap;
        c.Day = Day;
        return c;
    };
    const Case cases[] = {
        {date(37, 4, true, 15), 77 * 60 + 38, "2021-05-26",
         "leap 4th month of 2020: the ordinary 4th month of 2021"},
        {date(40, 4, false, 30), 77 * 60 + 41, "2024-06-05", "day 30 in a month of 29: day 29"},
        {date(40, 4, false, 30), 77 * 60 + 44, "2027-06-04", "day 30 where the month has it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(ChineseAnniversaryDay(c.birth, c.yearCount, crCivil)), c.kept) << c.why;

    const auto list =
        AnniversariesOf({ChineseEvent(date(37, 4, true, 15), K::Birthday, "Mei", crCivil)}, 2020,
                        2022, A::First, crCivil);
    ASSERT_EQ(list.size(), 2u);  // none in the year of birth
    EXPECT_EQ(Text(list[0].Original), "2020-06-06");
    EXPECT_EQ(list[0].Years, 1);
    EXPECT_EQ(list[0].Chinese.Month, 4);
    EXPECT_FALSE(list[0].Chinese.LeapMonth);
}

// 10 Tevet falls twice in 2023 (3 January and 22 December), the birthday of 5 Kislev once:
// every day of the window is listed, in date order, the events interleaved.
TEST(Anniversary, WindowInDateOrder) {
    const std::vector<TAnniversaryEvent> events = {
        JewishEvent(5700, 10, 10, K::Birthday, "Tevet"),
        JewishEvent(5700, 9, 5, K::Birthday),
    };
    const auto list = AnniversariesOf(events, 2023, 2023);
    std::vector<std::string> seen;
    for (const TAnniversary& a : list)
        seen.push_back(Text(a.Date) + ' ' + a.Name.value_or("-") + ' ' + std::to_string(a.Years));
    EXPECT_EQ(seen, (std::vector<std::string>{"2023-01-03 Tevet 83", "2023-11-18 - 84",
                                              "2023-12-22 Tevet 84"}));
    ExpectRaises<EConvertError>([&] { AnniversariesOf(events, 2024, 2023); }, "Invalid year");
}

TEST(Anniversary, GregorianDayAfterSunset) {
    const TDateTime day = EncodeDate(2024, 3, 21);  // 11 Adar 2 5784
    EXPECT_EQ(GregorianEvent(day, false, K::Yahrzeit).Jewish.Day, 11);
    const TAnniversaryEvent e = GregorianEvent(day, true, K::Yahrzeit);
    EXPECT_EQ(e.Jewish.Month, 13);
    EXPECT_EQ(e.Jewish.Day, 12);
    EXPECT_EQ(e.Original, day);
}

TEST(DatesFile, ReadsEveryCalendar) {
    std::istringstream in(
        "name,calendar,date,kind,after_sunset\r\n"
        "\"Cohen, Sarah\",jewish,5784/13/10,yahrzeit,\r\n"
        "\n"
        ",gregorian,2024-03-21,birthday,yes\n"
        "Mei,chinese,78/37/L4/15,birthday,\n");
    const auto events = ParseDatesFile(in, "dates.csv");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Name, "Cohen, Sarah");
    EXPECT_EQ(events[0].Kind, K::Yahrzeit);
    EXPECT_EQ(events[0].Jewish.Month, 13);
    EXPECT_FALSE(events[1].Name.has_value());
    EXPECT_EQ(events[1].Jewish.Day, 12);  // after sunset: the next Jewish date
    EXPECT_EQ(events[2].Calendar, TAnniversaryCalendar::Chinese);
    EXPECT_TRUE(events[2].Chinese.LeapMonth);
}

TEST(DatesFile, BadLineNamesFileAndLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"a,hebrew,5784/1/1,birthday,",
         "dates.csv:3: calendar 'hebrew' is none of jewish, "
         "chinese, gregorian"},
        {"a,jewish,5784/13/10,birthday", "dates.csv:3: 4 fields where there must be 5"},
        {"a,jewish,5785/13/1,birthday,", "dates.csv:3: Invalid month"},
        {"a,jewish,5784-1-1,birthday,",
         "dates.csv:3: jewish date '5784-1-1' is not YEAR/MONTH/DAY"},
        {"a,jewish,5784/1/1,wedding,",
         "dates.csv:3: kind 'wedding' is neither birthday nor yahrzeit"},
        {"a,jewish,5784/1/1,birthday,yes",
         "dates.csv:3: after_sunset applies to gregorian dates only"},
        {"a,gregorian,2023-02-29,birthday,",
         "dates.csv:3: gregorian date '2023-02-29' is not a day "
         "YYYY-MM-DD"},
        {"a,chinese,78/41/L4/1,birthday,", "dates.csv:3: Invalid chinese date"},
        {"\"a,jewish,5784/1/1,birthday,", "dates.csv:3: a quoted field is not closed"},
    };
    for (const Case& c : cases) {
        std::istringstream in(std::string("name,calendar,date,kind,after_sunset\n"
                                          "b,jewish,5784/1/1,birthday,\n") +
                              c.line + "\nc,jewish,5784/1/2,birthday,\n");
        ExpectRaises<EConvertError>([&] { ParseDatesFile(in, "dates.csv"); }, c.message);
    }
    std::istringstream header("name,calendar,date,kind\n");
    ExpectRaises<EConvertError>([&] { ParseDatesFile(header, "d.csv"); },
                                "d.csv:1: the header must be name,calendar,date,kind,after_sunset");
    ExpectRaises<EConvertError>([] { ReadDatesFile("/nonexistent/dates.csv"); },
                                "/nonexistent/dates.csv: cannot be read");
}

}  // namespace
}  // namespace almanix
