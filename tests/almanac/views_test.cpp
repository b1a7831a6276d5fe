// The views of a day and of the Moon: each field is what the routine of one instant gives, bit
// for bit (the positions are shared, not changed), and a field that cannot be computed keeps
// its own error while the others are there.
#include <gtest/gtest.h>

#include "almanac/day_view.h"
#include "almanac/moon_view.h"
#include "astro/moon_state.h"
#include "astro/phases.h"
#include "astro/solar_terms.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"
#include "time/reformed.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;

// Instants with the Moon waxing, near full and waning, one before 1900.
const TDateTime Instants[] = {
    EncodeDate(2000, 1, 10) + EncodeTime(7, 5, 0, 0),
    EncodeDate(2000, 1, 21) + EncodeTime(4, 0, 0, 0),
    EncodeDate(1992, 4, 12),
    EncodeDate(1582, 10, 20) + EncodeTime(18, 30, 0, 0),
};

TEST(MoonView, EveryFieldIsTheRoutineOfTheInstant) {
    for (const TDateTime x : Instants) {
        SCOPED_TRACE(x);
        const int year = 2000;
        const TMoonView view = MoonViewAt(x, year);
        EXPECT_EQ(view.PhaseAngle.Get(), MoonPhaseAngle(x));
        EXPECT_EQ(view.Illumination.Get(), MoonIllumination(x));
        EXPECT_EQ(view.Age.Get(), MoonAge(x));
        EXPECT_EQ(view.Diameter.Get(), MoonDiameter(x));
        EXPECT_EQ(view.Distance.Get(), MoonDistance(x));
        EXPECT_EQ(view.Lunation.Get(), LunationNumber(x));
        TDateTime fullMoon = x;
        const TEclipseKind kind = NextSyzygyEclipse(fullMoon, false);
        EXPECT_EQ(view.NextEclipse.Get().Instant, fullMoon);
        EXPECT_EQ(view.NextEclipse.Get().Kind, kind);
        EXPECT_EQ(view.NextFullMoon.Get().Instant, NextPhaseAfter(mpFullMoon, x));
        EXPECT_EQ(view.NextBlueMoon.Get(), NextBlueMoon(x));
        for (const TSeason s : {seWinter, seSpring, seSummer, seAutumn})
            EXPECT_EQ(view.Seasons[s].Get(), SeasonStart(year, s));
    }
}

// The seasons of a year the solar terms cannot have fail alone, with SeasonStart's own error.
TEST(MoonView, SeasonsOfAnImpossibleYearFailAlone) {
    const TMoonView view = MoonViewAt(Instants[0], 0);
    EXPECT_TRUE(view.Illumination.Ok());
    EXPECT_TRUE(view.NextBlueMoon.Ok());
    for (const TSeason s : {seWinter, seSpring, seSummer, seAutumn}) {
        ASSERT_FALSE(view.Seasons[s].Ok());
        try {
            SeasonStart(0, s);
            FAIL() << "SeasonStart(0) no longer raises";
        } catch (const std::exception& expected) {
            try {
                view.Seasons[s].Get();
            } catch (const std::exception& kept) {
                EXPECT_STREQ(kept.what(), expected.what());
                EXPECT_EQ(typeid(kept), typeid(expected));
            }
        }
    }
}

TEST(DayView, EveryReckoningIsItsRoutine) {
    for (const TDateTime d : Instants) {
        SCOPED_TRACE(d);
        const TDayView view = DayViewOf(d);
        std::uint16_t y, m, day;
        DecodeDate(d, y, m, day);
        EXPECT_EQ(view.Gregorian.Get().Year, y);
        EXPECT_EQ(view.Gregorian.Get().Day, day);
        DecodeReformedDate(d, y, m, day);
        EXPECT_EQ(view.Reformed.Get().Month, m);
        EXPECT_EQ(view.Reformed.Get().Day, day);
        DateToJewish(d, y, m, day);
        EXPECT_EQ(view.Jewish.Get().Year, y);
        EXPECT_EQ(view.Jewish.Get().Month, m);
        EXPECT_EQ(view.JulianDay.Get(), DateToJulianDay(d));
        const TChineseDate c = DateToChinese(d);
        EXPECT_EQ(view.Chinese.Get().Cycle, c.Cycle);
        EXPECT_EQ(view.Chinese.Get().Month, c.Month);
        EXPECT_EQ(view.Chinese.Get().Day, c.Day);
    }
}

// A day of the year 1 has no Chinese date: that reckoning keeps DateToChinese's error, the
// others are there.
TEST(DayView, AReckoningThatFailsKeepsItsError) {
    const TDayView view = DayViewOf(EncodeDate(1, 3, 1));
    EXPECT_TRUE(view.Gregorian.Ok());
    EXPECT_TRUE(view.JulianDay.Ok());
    EXPECT_TRUE(ExpectRaises<EConvertError>([&] { view.Chinese.Get(); }, "Invalid year"));
}

}  // namespace
}  // namespace almanix
