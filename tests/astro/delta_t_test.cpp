// Delta T against published values: the observed series (The Astronomical Almanac; IERS and
// the U.S. Naval Observatory's deltat.data), the spline of Stephenson, Morrison and Hohenkerk
// (2016), the joins between the pieces, and the TT/UT conversions built on it. The expressions
// of Espenak and Meeus (2006) are checked against the values published with them (NASA,
// "Polynomial expressions for Delta T", table of historical values).
#include <gtest/gtest.h>

#include <cmath>

#include "astro/delta_t.h"

namespace almanix {
namespace {

TEST(DeltaT, ObservedValues) {
    struct Case {
        double Year, Seconds, Tolerance;
    };
    // TT - UT1 at 1 January (Astronomical Almanac, USNO deltat.data) and at 1 July of a few
    // years (IERS EOP C04, USNO deltat.data), where the curve runs between the yearly values.
    const Case cases[] = {
        {1620.0, 124.0, 0.01},  {1700.0, 9.0, 0.01},     {1800.0, 13.7, 0.01},
        {1900.0, -2.72, 0.01},  {1955.0, 31.07, 0.01},   {1960.0, 33.15, 0.01},
        {1980.0, 50.54, 0.01},  {2000.0, 63.83, 0.01},   {2010.0, 66.07, 0.01},
        {2020.0, 69.36, 0.01},  {2024.0, 69.1752, 0.01}, {2025.0, 69.1377, 0.01},
        {2016.5, 68.3965, 0.1}, {2019.5, 69.3582, 0.1},  {2021.5, 69.3514, 0.1},
        {2024.5, 69.1879, 0.1}, {2025.5, 69.1406, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(DeltaT(c.Year)), c.Seconds, c.Tolerance) << c.Year;
}

TEST(DeltaT, ModelBeforeTheObservations) {
    // Knots of Table S15 of Stephenson, Morrison and Hohenkerk (2016).
    struct Case {
        double Year, Seconds;
    };
    const Case cases[] = {{-720, 20371.848}, {-100, 11557.668}, {400, 6535.116},
                          {1000, 1650.393},  {1500, 292.343},   {1599.999999, 109.127}};
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(DeltaT(c.Year)), c.Seconds, 0.01) << c.Year;
}

TEST(DeltaT, PredictionJoinsTheLongTermParabola) {
    // From 2100 on the parabola of Morrison and Stephenson (2004): -20 + 32 ((y - 1820) / 100)^2.
    EXPECT_NEAR(static_cast<double>(DeltaT(3000)), 4435.68, 1e-9);
    EXPECT_NEAR(static_cast<double>(DeltaT(DeltaTParabolaYear)), 230.88, 1e-9);
    // Between the last observation and 2100 the prediction stays between the two.
    for (double y = DeltaTLastObservedYear; y <= DeltaTParabolaYear; y += 0.5) {
        EXPECT_GT(static_cast<double>(DeltaT(y)), 60.0) << y;
        EXPECT_LT(static_cast<double>(DeltaT(y)), 231.0) << y;
    }
}

// Every join between two pieces, and every knot of the observed series, is continuous.
TEST(DeltaT, JoinsAreContinuous) {
    std::vector<double> joins = {-720,
                                 -100,
                                 400,
                                 1000,
                                 1150,
                                 1300,
                                 1500,
                                 1600,
                                 1620,
                                 DeltaTLastObservedYear,
                                 DeltaTParabolaYear};
    for (int year = 1621; year < DeltaTLastObservedYear; ++year) joins.push_back(year);
    for (const double join : joins) {
        const double before = static_cast<double>(DeltaT(join - 1e-9));
        const double after = static_cast<double>(DeltaT(join));
        EXPECT_NEAR(before, after, 0.1) << join;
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

TEST(DeltaTEspenakMeeus2006, PublishedValues) {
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
        EXPECT_NEAR(static_cast<double>(DeltaTEspenakMeeus2006(c.Year)), c.Seconds, c.Tolerance)
            << c.Year;
    // The long-term parabola beyond the pieces: -20 + 32 ((3000 - 1820) / 100)^2.
    EXPECT_NEAR(static_cast<double>(DeltaTEspenakMeeus2006(3000)), 4435.68, 1e-9);
}

// The pieces meet: no jump of more than a few seconds at a bound.
TEST(DeltaTEspenakMeeus2006, PiecesMeet) {
    for (const double bound : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0,
                               1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        const double before = static_cast<double>(DeltaTEspenakMeeus2006(bound - 1e-9));
        const double after = static_cast<double>(DeltaTEspenakMeeus2006(bound));
        EXPECT_NEAR(before, after, std::fabs(after) * 2e-3 + 1.0) << bound;
    }
}

}  // namespace
}  // namespace almanix
