// Eclipses of the syzygies. Reference instants: the published eclipses of 1973 to 2023 on
// the dynamical-time scale of the lunar theory, to the nearest minute.
#include "astro/eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/phases.h"
#include "tests/support/civil_date.h"
#include "time/reformed.h"

namespace almanix {
namespace {

using testing_support::At;
using testing_support::OneMinute;

struct EclipseCase {
    bool Solar;
    TDateTime From;
    TDateTime Expected;
    TEclipseKind Kind;
};

TEST(NextSyzygyEclipse, KindsOfKnownEclipses) {
    const EclipseCase cases[] = {
        {false, At(2000, 1, 20), At(2000, 1, 21, 4, 45), ekTotal},
        {false, At(2000, 1, 1), At(2000, 1, 21, 4, 45), ekTotal},
        {false, At(2008, 8, 10), At(2008, 8, 16, 21, 12), ekTotal},  // partial umbral
        {false, At(2023, 5, 1), At(2023, 5, 5, 17, 24), ekHalfShadow},
        {false, At(1973, 6, 1), At(1973, 6, 15, 20, 51), ekHalfShadow},
        {true, At(1999, 8, 1), At(1999, 8, 11, 11, 4), ekTotal},
        {true, At(2005, 10, 1), At(2005, 10, 3, 10, 33), ekCircular},
        {true, At(2013, 11, 1), At(2013, 11, 3, 12, 48), ekCircularTotal},
        {true, At(1993, 5, 1), At(1993, 5, 21, 14, 21), ekPartial},
        {true, At(2014, 4, 20), At(2014, 4, 29, 6, 5), ekNonCentral},
    };
    for (const EclipseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Solar ? "solar" : "lunar") << " from " << c.From);
        TDateTime instant = c.From;
        EXPECT_EQ(NextSyzygyEclipse(instant, c.Solar), c.Kind);
        EXPECT_NEAR(instant, c.Expected, OneMinute);
    }
}

// The full moon of 19 February 2000 is far from a node: no correction is applied, the
// instant is the mean phase.
TEST(SyzygyEclipse, FarFromANodeGivesTheMeanPhase) {
    Extended JDE, K, M, MPrime, F, Omega, E;
    MeanPhase(mpFullMoon, At(2000, 2, 10), JDE, K, M, MPrime, F, Omega, E);
    TDateTime instant = At(2000, 2, 10);
    EXPECT_EQ(SyzygyEclipse(instant, false), ekNone);
    EXPECT_EQ(instant, JulianDayToDate(JDE));
    EXPECT_NE(instant, PhaseInstant(mpFullMoon, At(2000, 2, 10)));
}

TEST(NextSyzygyEclipse, AnInstantOnTheSyzygyCounts) {
    TDateTime syzygy = At(2000, 1, 20);
    NextSyzygyEclipse(syzygy, false);
    TDateTime again = syzygy;
    NextSyzygyEclipse(again, false);
    EXPECT_EQ(again, syzygy);
    TDateTime after = syzygy + OneMinute;
    NextSyzygyEclipse(after, false);
    EXPECT_NEAR(after - syzygy, 29.5, 1.0);
}

// Over the whole range of the series, at every 307th lunation: the scan from a syzygy returns
// it, and from just past it the next lunation's. Before -176 centuries the first probe found
// the full moon a lunation too late (the mean phase drifts from the probes' grid there).
TEST(NextSyzygyEclipse, EveryLunationOfTheRangeIsFound) {
    constexpr std::int32_t LastLunation = 247300;  // 199.9 centuries
    for (bool solar : {false, true}) {
        for (std::int32_t K = -LastLunation; K <= LastLunation; K += 307) {
            TDateTime syzygy = LunationProbe(K), next = LunationProbe(K + 1);
            SyzygyEclipse(syzygy, solar);
            SyzygyEclipse(next, solar);
            SCOPED_TRACE(testing::Message() << (solar ? "new moon" : "full moon") << " of " << K);
            TDateTime found = syzygy;
            NextSyzygyEclipse(found, solar);
            ASSERT_EQ(found, syzygy);
            found = std::nextafter(syzygy, INFINITY);
            NextSyzygyEclipse(found, solar);
            ASSERT_EQ(found, next);
        }
    }
}

TEST(EclipseKindText, DisplayTexts) {
    const char* const expected[] = {" (None)",       " (Partial)",        " (Non Central)",
                                    " (Circular)",   " (Circular Total)", " (Total)",
                                    " (Half Shadow)"};
    for (int k = ekNone; k <= ekHalfShadow; ++k)
        EXPECT_STREQ(EclipseKindText(static_cast<TEclipseKind>(k)), expected[k]);
}

}  // namespace
}  // namespace almanix
