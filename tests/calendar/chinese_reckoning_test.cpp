// The two reckonings of China's days (on TT as the windows reckon them, on China's civil clock
// applied to UT) where they part, against lunar-javascript's calendar (which reckons on
// UT+8), and the edge of the calendar in the civil year 2, where every date it gives must
// convert back or be refused.
#include <gtest/gtest.h>

#include "calendar/chinese.h"
#include "rtl/exceptions.h"
#include "tests/support/civil_date.h"

namespace almanix {
namespace {

using testing_support::Decode;
using testing_support::Ymd;

// The December solstice of 2021 falls at 2021-12-21 15:59:17 UT (16:00:27 TT): 23:59:17 on
// China's clock, 00:00:27 the next day on TT + 8 h. The new moon of 2097-08-07 at 15:58:28 UT
// (16:02:14 TT, with the predicted delta T of 226 s) lies as close to midnight: month 7 of 2097
// begins on 7 August in civil time (lunar-javascript agrees) and on 8 August on TT.
TEST(ChineseReckoning, DaysWhereTheReckoningsPart) {
    EXPECT_EQ(Decode(chinese::WinterTermDay(2021)), (Ymd{2021, 12, 22}));
    EXPECT_EQ(Decode(chinese::WinterTermDay(2021, crCivil)), (Ymd{2021, 12, 21}));

    struct Case {
        TChineseReckoning Reckoning;
        Ymd Day;
        std::int32_t Month, Day_;
    };
    const Case cases[] = {
        {crDynamical, {2097, 8, 7}, 6, 30},    {crCivil, {2097, 8, 7}, 7, 1},
        {crDynamical, {2097, 8, 8}, 7, 1},     {crCivil, {2097, 8, 8}, 7, 2},
        {crDynamical, {2021, 12, 21}, 11, 18}, {crCivil, {2021, 12, 21}, 11, 18},
    };
    for (const Case& c : cases) {
        const TChineseDate d = DateToChinese(c.Day.Date(), c.Reckoning);
        EXPECT_EQ(d.Month, c.Month) << c.Day << " reckoning " << int(c.Reckoning);
        EXPECT_EQ(d.Day, c.Day_) << c.Day << " reckoning " << int(c.Reckoning);
    }
    // Far from any midnight the two agree: the new year of 2024.
    EXPECT_EQ(ChineseNewYear(2024, crCivil), ChineseNewYear(2024));
}

// The walker and ChineseToDate follow the reckoning they are given: every day of 2097 in
// civil reckoning, where the months differ from the TT ones.
TEST(ChineseReckoning, WalkerAndRoundTripInCivilReckoning) {
    TChineseDayWalker walker(crCivil);
    for (TDateTime day = Ymd{2097, 1, 1}.Date(); day <= Ymd{2097, 12, 31}.Date(); day += 1) {
        const TChineseDate c = DateToChinese(day, crCivil);
        const TChineseDate w = walker.DateOf(day);
        ASSERT_EQ(w.Month, c.Month) << Decode(day);
        ASSERT_EQ(w.LeapMonth, c.LeapMonth) << Decode(day);
        ASSERT_EQ(w.Day, c.Day) << Decode(day);
        ASSERT_EQ(w.YearCount, c.YearCount) << Decode(day);
        ASSERT_EQ(ChineseToDate(c, crCivil), day) << Decode(day);
    }
}

TEST(ChineseYearHasLeapMonth, NewYearToNewYear) {
    struct Case {
        Ymd Day;
        bool LeapYear, HasLeapMonth;
    };
    // 2001 has the leap month 4 and 2023 the leap month 2. LeapYear follows the solstice year:
    // in January 2001 (the solstice year 2000/01) it is already true, while the Chinese year
    // then still running (begun in 2000) has no leap month.
    const Case cases[] = {
        {{2001, 1, 10}, true, false}, {{2001, 6, 1}, true, true}, {{2001, 12, 30}, false, true},
        {{2002, 3, 1}, false, false}, {{2023, 3, 1}, true, true},
    };
    for (const Case& c : cases) {
        const TChineseDate d = DateToChinese(c.Day.Date());
        EXPECT_EQ(d.LeapYear, c.LeapYear) << c.Day;
        EXPECT_EQ(ChineseYearHasLeapMonth(d), c.HasLeapMonth) << c.Day;
    }
}

// In the civil year 2 the days before the Chinese new year of 2 belong to the year begun in
// the year 1, whose dates ChineseToDate cannot reach (its new year needs the solstice of the
// year 0): ChineseYearHasLeapMonth refuses exactly those, and every other day converts back.
TEST(ChineseYearHasLeapMonth, EveryOtherDayOfTheYear2ConvertsBack) {
    for (const TChineseReckoning reckoning : {crDynamical, crCivil}) {
        const TDateTime newYear = ChineseNewYear(2, reckoning);
        TChineseDayWalker walker(reckoning);
        for (TDateTime day = Ymd{2, 1, 1}.Date(); day <= Ymd{2, 12, 31}.Date(); day += 1) {
            const TChineseDate c = walker.DateOf(day);
            if (day < newYear) {
                EXPECT_THROW(ChineseYearHasLeapMonth(c, reckoning), EConvertError) << Decode(day);
                continue;
            }
            EXPECT_NO_THROW(ChineseYearHasLeapMonth(c, reckoning)) << Decode(day);
            EXPECT_EQ(ChineseToDate(c, reckoning), day) << Decode(day);
        }
    }
}

}  // namespace
}  // namespace almanix
