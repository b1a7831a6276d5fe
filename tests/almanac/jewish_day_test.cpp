// One Jewish day: its holy days, fasts with their moves, Rosh Chodesh, eves and special
// Sabbaths on dates chosen for their rules (checked against @hebcal/core), and the day-to-day
// walk that the Jewish times use instead of a second conversion.
#include "almanac/jewish_day.h"

#include <gtest/gtest.h>

#include <string>

#include "almanac/parsha.h"
#include "rtl/datetime.h"

namespace almanix {
namespace {

TEST(JewishDay, RulesOfDatesChosenForThem) {
    using F = TFastKind;
    using S = TSpecialSabbath;
    struct Case {
        std::uint16_t y, m, d;  // civil date
        bool israel;
        bool yomTov, holy, festival, roshChodesh, eve;
        F fast;
        S special;
        const char* why;
    };
    const Case cases[] = {
        {2024, 10, 2, false, false, false, false, false, true, F::None, S::None, "29 Elul"},
        {2024, 10, 3, false, true, true, true, false, false, F::None, S::None, "1 Tishri"},
        {2024, 10, 5, false, false, true, false, false, false, F::None, S::Shuva,
         "3 Tishri on a Sabbath: no fast"},
        {2024, 10, 6, false, false, false, false, false, false, F::Minor, S::None,
         "Tzom Gedaliah moved to the Sunday"},
        {2024, 10, 12, false, true, true, true, false, false, F::YomKippur, S::None,
         "Yom Kippur on a Sabbath"},
        {2024, 10, 23, false, false, false, true, false, true, F::None, S::None,
         "Hoshana Raba: an intermediate day, eve of Shemini Atzeret"},
        {2024, 10, 25, false, true, true, true, false, false, F::None, S::None,
         "23 Tishri, the diaspora's Simchat Torah"},
        {2024, 10, 25, true, false, false, false, false, false, F::None, S::None,
         "23 Tishri in Israel"},
        {2024, 3, 21, false, false, false, false, false, false, F::Minor, S::None,
         "Ta'anit Esther back to the Thursday, 11 Adar 2"},
        {2024, 4, 22, false, false, false, false, false, true, F::Minor, S::None,
         "Ta'anit Bechorot, eve of Pesach"},
        {2024, 4, 30, false, true, true, true, false, false, F::None, S::None,
         "22 Nisan in the diaspora"},
        {2024, 4, 30, true, false, false, false, false, false, F::None, S::None,
         "22 Nisan in Israel"},
        {2021, 2, 12, false, false, false, false, true, false, F::None, S::None,
         "30 Shevat, Rosh Chodesh Adar"},
        {2021, 2, 13, false, false, true, false, true, false, F::None, S::Shekalim,
         "Rosh Chodesh Adar on the Sabbath"},
        {2021, 3, 13, false, false, true, false, false, false, F::None, S::HaChodesh, "29 Adar"},
        {2015, 7, 25, false, false, true, false, false, false, F::None, S::Chazon,
         "9 Av on a Sabbath"},
        {2015, 7, 26, false, false, false, false, false, false, F::TishaBAv, S::None,
         "Tisha B'Av moved to the Sunday"},
        {2025, 1, 10, false, false, false, false, false, false, F::Minor, S::None,
         "Asara B'Tevet on a Friday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TJewishDay d = JewishDayOf(EncodeDate(c.y, c.m, c.d), c.israel);
        EXPECT_EQ(d.YomTov, c.yomTov);
        EXPECT_EQ(d.Holy, c.holy);
        EXPECT_EQ(d.Festival, c.festival);
        EXPECT_EQ(d.RoshChodesh, c.roshChodesh);
        EXPECT_EQ(d.FestivalEve, c.eve);
        EXPECT_EQ(d.Fast, c.fast);
        EXPECT_EQ(d.Special, c.special);
    }
}

// Shabbat Shira is told from the calendar alone; the weekly portion finds Beshalach by
// reading the whole cycle. They agree on every Sabbath of two centuries, in both schedules.
TEST(JewishDay, ShiraIsTheSabbathOfBeshalach) {
    constexpr int beshalach = 15;
    for (const bool israel : {false, true}) {
        const TDateTime first = EncodeDate(1900, 1, 6);  // a Sabbath
        for (TDateTime day = first; day < EncodeDate(2100, 1, 1); day += 7) {
            const TJewishDay d = JewishDayOf(day, israel);
            ASSERT_EQ(d.WeekDay, wdSaturday);
            const auto parsha = ParshaOn(d, israel);
            const bool readsBeshalach = parsha && parsha->First == beshalach;
            ASSERT_EQ(d.Special == TSpecialSabbath::Shira, readsBeshalach)
                << day << (israel ? " Israel" : " diaspora");
        }
    }
}

// The next day found by walking equals the next day converted, across every year end and
// every leap year of two centuries.
TEST(JewishDay, WalkMatchesConversion) {
    TJewishDay walked = JewishDayOf(EncodeDate(1900, 1, 1), false);
    for (TDateTime day = EncodeDate(1900, 1, 2); day < EncodeDate(2100, 1, 1); day += 1) {
        walked = NextJewishDay(walked, false);
        std::uint16_t y = 0, m = 0, d = 0;
        DateToJewish(day, y, m, d);
        ASSERT_EQ(walked.Date, day);
        ASSERT_EQ(walked.Year.Year, y);
        ASSERT_EQ(walked.Month, m);
        ASSERT_EQ(walked.Day, d) << day;
        ASSERT_EQ(walked.WeekDay, WeekDayOf(day));
    }
}

}  // namespace
}  // namespace almanix
