// Delta T from the expressions of Espenak and Meeus (2006) against the values published with
// them (NASA, "Polynomial expressions for Delta T", table of historical values), and the TT/UT
// conversions built on it.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/delta_t.h"

namespace almanix {
namespace {

TEST(DeltaT, PublishedValues) {
    struct Case {
        double Year, Seconds, Tolerance;
    };
    // Year, published Delta T, and how far the fitted expression may lie from it.
    const Case cases[] = {
        {-500, 17190, 20}, {0, 10580, 10},    {500, 5710, 5},    {1000, 1570, 5},
        {1500, 200, 5},    {1600, 120, 1},    {1700, 9, 1},      {1750, 13, 1},
        {1800, 14, 1},     {1850, 7, 1},      {1900, -3, 1},     {1950, 29, 1},
        {1970, 40.2, 0.5}, {1990, 56.9, 0.5}, {2000, 63.8, 0.2}, {2005, 64.7, 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(DeltaT(c.Year)), c.Seconds, c.Tolerance) << c.Year;
    // The long-term parabola beyond the pieces: -20 + 32 ((3000 - 1820) / 100)^2.
    EXPECT_NEAR(static_cast<double>(DeltaT(3000)), 4435.68, 1e-9);
}

// The pieces meet: no jump of more than a few seconds at a bound.
TEST(DeltaT, PiecesMeet) {
    for (const double bound : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0,
                               1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        const double before = static_cast<double>(DeltaT(bound - 1e-9));
        const double after = static_cast<double>(DeltaT(bound));
        EXPECT_NEAR(before, after, std::fabs(after) * 2e-3 + 1.0) << bound;
    }
}

TEST(DeltaT, ConversionsAreInverse) {
    for (const TDateTime tt : {-693593.0, -100000.5, 0.25, 36526.0, 45295.14696, 2958465.9}) {
        const TDateTime ut = UniversalFromDynamical(tt);
        EXPECT_NEAR((tt - ut) * 86400, static_cast<double>(DeltaT(DecimalYear(tt))), 1.0) << tt;
        EXPECT_NEAR(DynamicalFromUniversal(ut), tt, 1e-3 / 86400) << tt;
    }
    EXPECT_DOUBLE_EQ(static_cast<double>(DecimalYear(36526.0)), 2000.0);
}

}  // namespace
}  // namespace almanix
