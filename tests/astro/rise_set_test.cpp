// The observer's sky and the rise, set and transit scan (Meeus, Astronomical Algorithms, ch.
// 12, 13, 15, 40).
#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/horizon.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/sky_reference.h"

namespace almanix {
namespace {

using testing_support::ReferenceSky;

TDateTime Ut(int Year, int Month, int Day, int Hour = 0, int Minute = 0, double Second = 0) {
    return EncodeDate(static_cast<std::uint16_t>(Year), static_cast<std::uint16_t>(Month),
                      static_cast<std::uint16_t>(Day)) +
           (Hour * 3600 + Minute * 60 + Second) / 86400.0;
}

TEST(SiderealTime, MeeusExamples12aAnd12b) {
    // 12.a: 1987 April 10, 0h UT: mean 13h10m46.3668s, apparent 13h10m46.1351s.
    EXPECT_NEAR(MeanSiderealTime(Ut(1987, 4, 10)), (13 + 10 / 60.0 + 46.3668 / 3600) * 15, 1e-6);
    EXPECT_NEAR(ApparentSiderealTime(Ut(1987, 4, 10)), (13 + 10 / 60.0 + 46.1351 / 3600) * 15,
                2e-6);
    // 12.b: 1987 April 10, 19h21m00s UT: 128.7378734 degrees.
    EXPECT_NEAR(MeanSiderealTime(Ut(1987, 4, 10, 19, 21)), 128.7378734, 1e-6);
}

TEST(Horizon, RefractionAndDip) {
    EXPECT_NEAR(Refraction(90), 0, 1e-5);
    EXPECT_NEAR(Refraction(0) * 60, 29.0, 0.5);  // about 29' for the true horizon
    EXPECT_EQ(Refraction(-30), Refraction(-1));
    EXPECT_NEAR(HorizonDip(100), 0.353, 1e-9);
    EXPECT_EQ(HorizonDip(-5), 0);
}

// U.S. Naval Observatory, Astronomical Applications Department, "Rise and Set for the Sun
// [Moon] for 2019", W081 00, N29 00, Universal Time (one-year tables), as reproduced in
// cosinekitty/astronomy, generate/riseset/sun_2019_W081_N29.html and
// moon_2019_W081_N29.html. Times are rounded to the minute there.
TEST(RiseSet, MatchesTheNavalObservatoryTables) {
    struct Case {
        TSkyBody Body;
        int Month, Day;
        bool Rise;
        int Hour, Minute;
    };
    const Case cases[] = {
        {TSkyBody::Sun, 1, 1, true, 12, 18},    {TSkyBody::Sun, 1, 1, false, 22, 38},
        {TSkyBody::Sun, 6, 21, true, 10, 26},   {TSkyBody::Sun, 6, 21, false, 0, 26},
        {TSkyBody::Sun, 12, 31, false, 22, 37}, {TSkyBody::Moon, 1, 1, true, 8, 12},
        {TSkyBody::Moon, 1, 1, false, 19, 34},  {TSkyBody::Moon, 7, 15, true, 23, 39},
        {TSkyBody::Moon, 10, 31, true, 15, 10}, {TSkyBody::Moon, 12, 28, false, 0, 4},
    };
    const TObserver place{29, -81, 0};
    for (const Case& c : cases) {
        const TDateTime day = Ut(2019, c.Month, c.Day);
        const TCrossings found = TSkyTrack(c.Body, place, day, day + 1).RiseSet();
        const std::vector<TDateTime>& list = c.Rise ? found.Rises : found.Sets;
        ASSERT_EQ(list.size(), 1u) << c.Month << "-" << c.Day;
        EXPECT_NEAR((list[0] - Ut(2019, c.Month, c.Day, c.Hour, c.Minute)) * 1440, 0, 1.0)
            << c.Month << "-" << c.Day << (c.Rise ? " rise" : " set");
    }
    // The table's 20 August has two sunsets, 00:00 and 23:59: both in one scan of two days.
    const TDateTime noon = Ut(2019, 8, 19, 12);
    const TCrossings two = TSkyTrack(TSkyBody::Sun, place, noon, noon + 2).RiseSet();
    ASSERT_EQ(two.Sets.size(), 2u);
    EXPECT_NEAR((two.Sets[0] - Ut(2019, 8, 20, 0, 0)) * 1440, 0, 1.0);
    EXPECT_NEAR((two.Sets[1] - Ut(2019, 8, 20, 23, 59)) * 1440, 0, 1.0);
}

// At every instant found, the body is where the search says, by the full (not interpolated)
// positions and the vector form of the topocentric place: the altitude within 0.001 degree of the
// target, the hour angle within 0.001.
TEST(RiseSet, EveryEventFoundIsAtItsTargetAltitude) {
    const TObserver places[] = {{-0.22, -78.51, 2850}, {40.71, -74.01, 0}, {-33.87, 151.21, 0},
                                {52.52, 13.40, 34},    {69.65, 18.96, 0},  {-77.85, 166.67, 0},
                                {78.22, 15.65, 0},     {89.5, 0, 0},       {-64.0, -60.0, 0},
                                {1.87, -157.4, 0}};
    int events = 0;
    for (const TObserver& place : places)
        for (int k = 0; k < 24; ++k) {
            const TDateTime from = Ut(2024, 1, 3) + k * 15.3 + place.Longitude / 360;
            const TSkyTrack sun(TSkyBody::Sun, place, from, from + 1);
            for (const Extended target :
                 {SunriseAltitude - HorizonDip(place.Elevation), CivilTwilightAltitude,
                  NauticalTwilightAltitude, AstronomicalTwilightAltitude, Extended(-16.1)}) {
                const TCrossings c = sun.Crossings(target);
                for (const auto* list : {&c.Rises, &c.Sets})
                    for (const TDateTime t : *list) {
                        ASSERT_NEAR(ReferenceSky(TSkyBody::Sun, place, t).Altitude, target, 1e-3);
                        EXPECT_TRUE(t >= from && t < from + 1);
                        ++events;
                    }
            }
            for (const TDateTime t : sun.Transits())
                ASSERT_NEAR(ReferenceSky(TSkyBody::Sun, place, t).HourAngle, 0, 1e-3);
            const TSkyTrack moon(TSkyBody::Moon, place, from, from + 1);
            const TCrossings c = moon.RiseSet();
            const Extended target = -HorizonRefraction - HorizonDip(place.Elevation);
            for (const auto* list : {&c.Rises, &c.Sets})
                for (const TDateTime t : *list) {
                    ASSERT_NEAR(ReferenceSky(TSkyBody::Moon, place, t).Altitude, target, 1e-3);
                    ++events;
                }
            for (const TDateTime t : moon.Transits())
                ASSERT_NEAR(ReferenceSky(TSkyBody::Moon, place, t).HourAngle, 0, 1e-3);
        }
    EXPECT_GT(events, 1000);
}

TEST(RiseSet, PolarDayAndNightHaveNoPasses) {
    const TObserver tromso{69.65, 18.96, 0};
    const TDateTime midsummer = Ut(2024, 6, 21), midwinter = Ut(2024, 12, 21);
    const TCrossings day = TSkyTrack(TSkyBody::Sun, tromso, midsummer, midsummer + 1).RiseSet();
    EXPECT_TRUE(day.AlwaysAbove && day.Rises.empty() && day.Sets.empty());
    const TSkyTrack winter(TSkyBody::Sun, tromso, midwinter, midwinter + 1);
    EXPECT_TRUE(winter.RiseSet().AlwaysBelow);
    // Civil twilight still comes and goes around noon.
    const TCrossings civil = winter.Crossings(CivilTwilightAltitude);
    EXPECT_EQ(civil.Rises.size(), 1u);
    EXPECT_EQ(civil.Sets.size(), 1u);
    EXPECT_EQ(SunCrossings(tromso, midwinter, midwinter + 1, -6).Rises, civil.Rises);
}

TEST(RiseSet, RejectsAnIntervalItCannotScan) {
    const TObserver place{0, 0, 0};
    const TDateTime day = Ut(2024, 1, 1);
    for (const auto& [from, to] : {std::pair{day, day},
                                   {day + 1, day},
                                   {day, day + 401},
                                   {day, static_cast<TDateTime>(NAN)}})
        EXPECT_THROW(TSkyTrack(TSkyBody::Sun, place, from, to), E_OutOfAlgorithmRange);
}

}  // namespace
}  // namespace almanix
