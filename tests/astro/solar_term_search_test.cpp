// The Newton search of SolarTermInstant against the correction with 58 sin(difference) it
// replaces: the same instants to 1e-9 days (a sample here; every term of the years 2 to 9999
// was compared once: 239952 terms, largest difference 5.8e-10 days).
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/positions.h"
#include "astro/solar_terms.h"
#include "rtl/datetime.h"

namespace almanix {
namespace {

Extended SunLongitude(TDateTime t) {
    TSkyPosition p;
    SunPosition(t, p);
    return p.Longitude;
}

Extended SignedDifference(Extended A, Extended L) {
    const Extended r = NormalizeAngle(A - L);
    return r > 180 ? r - 360 : r;
}

// The search as first written: the start guess, then t += 58 sin(A - L) days until the
// longitude is within 3e-10 degrees.
TDateTime SineCorrectedTerm(int year, int k) {
    const Extended A = 15 * k;
    const auto g = static_cast<TDateTime>(k * (365.24219L / 24) + 31 + 28 + 21);
    TDateTime t = EncodeDate(static_cast<std::uint16_t>(g > 365.0 ? year - 1 : year), 1, 1) + g;
    Extended L = SunLongitude(t);
    for (int step = 0; std::fabs(SignedDifference(A, L)) > 3e-10L && step < 100; ++step) {
        t = static_cast<TDateTime>(t + 58.0L * SinDeg(A - L));
        L = SunLongitude(t);
    }
    return t;
}

TEST(SolarTermInstant, AgreesWithTheSineCorrection) {
    for (const int year : {2, 600, 1582, 1583, 1900, 2000, 2024, 2100, 4321, 7000, 9999}) {
        for (int k = 0; k < 24; ++k) {
            const TDateTime t = SolarTermInstant(year, static_cast<std::uint8_t>(k));
            EXPECT_NEAR(t, SineCorrectedTerm(year, k), 1e-9) << year << " term " << k;
            EXPECT_LE(std::fabs(SignedDifference(15 * k, SunLongitude(t))), 3e-10L);
        }
    }
}

// The estimate from the largest terms stays within its bound of the full series, and the
// bound is narrow enough to decide almost every comparison with a multiple of 30 degrees.
TEST(EstimateSunLongitude, StaysWithinItsBound) {
    Extended largestBound = 0.0L;
    for (TDateTime t = -693000.0; t < 2958000.0; t += 1234.567) {
        const TSunLongitudeEstimate e = EstimateSunLongitude(t);
        Extended gap = std::fabs(e.Longitude - SunLongitude(t));
        gap = std::fmin(gap, 360 - gap);  // across 0 / 360
        EXPECT_LE(gap, e.MaxError) << t;
        EXPECT_GE(e.Longitude, 0.0L);
        EXPECT_LT(e.Longitude, 360.0L);
        largestBound = std::fmax(largestBound, e.MaxError);
    }
    EXPECT_LT(largestBound, 0.05L);
}

}  // namespace
}  // namespace almanix
