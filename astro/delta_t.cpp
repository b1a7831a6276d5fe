/*
 * Computes Delta T by year as a chain of pieces: a shifted long-term parabola before the spline,
 * the spline stretches up to 1600, cubic Hermite bridges to and through the yearly observed
 * series, a Hermite cubic to the prediction parabola, then that parabola. Hermite knots are built
 * from the observed table with central-difference slopes, so neighbouring pieces match in value
 * and slope. DecimalYear turns a TDateTime into the year these pieces take, and the two scale
 * conversions add or subtract Delta T in days.
 */
#include "astro/delta_t.h"

#include <cmath>

#include "astro/delta_t_tables.h"

namespace almanix {

namespace {

constexpr Extended SecondsPerDay = 86400.0L;
constexpr TDateTime FirstOf2000 = 36526.0;  // 2000-01-01 00:00
constexpr Extended DaysPerYear = 365.2425L;

using delta_t::FirstObservedYear;
using delta_t::Observed;
using delta_t::ObservedCount;
using delta_t::Spline;
using delta_t::SplineCount;

// Ties the generated table's length to the header's last year: 1620 + 407 - 1 = 2026. Regenerating
// the table with another count stops the build until DeltaTLastObservedYear follows.
static_assert(FirstObservedYear + ObservedCount - 1 == DeltaTLastObservedYear);

// The long-term parabola of Morrison and Stephenson (2004) and its slope (seconds a year).
Extended LongTerm(Extended y) {
    const Extended u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}
Extended LongTermSlope(Extended y) {
    // The derivative of LongTerm: 64 u times du/dy = 1/100. At 2100 it gives 0.64 * 280 / 100 =
    // 1.792 s a year.
    return 0.64L * (y - 1820) / 100;
}

// The long-term parabola of Stephenson, Morrison and Hohenkerk (2016), eq. 4.1.
Extended ParabolaSMH(Extended y) {
    const Extended u = (y - 1825) / 100;
    return -320 + 32.5L * u * u;
}

// A year with its value and slope (seconds, seconds a year).
struct TKnot {
    Extended Year, Value, Slope;
};

// The cubic through two knots with their values and slopes.
Extended Hermite(const TKnot& a, const TKnot& b, Extended y) {
    const Extended h = b.Year - a.Year;
    // The Hermite basis gives a.Value at t = 0 and b.Value at t = 1. The slopes are per year, so
    // they are scaled by h because t runs over the whole interval.
    const Extended t = (y - a.Year) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * h * a.Slope +
           (3 * t2 - 2 * t3) * b.Value + (t3 - t2) * h * b.Slope;
}

Extended SplineValue(const delta_t::TSplineStretch& s, Extended y) {
    // t is normalised to [0, 1], so A1 is the slope per whole stretch, not per year.
    const Extended t = (y - s.From) / (s.To - s.From);
    return s.A0 + t * (s.A1 + t * (s.A2 + t * s.A3));
}

// The observed value of year FirstObservedYear + i with its slope: the central difference,
// one-sided at the two ends of the series.
TKnot ObservedKnot(int i) {
    const int last = ObservedCount - 1;
    // Knots are one year apart, so these differences are already seconds a year.
    const Extended slope = i == 0      ? Observed[1] - Observed[0]
                           : i == last ? Observed[last] - Observed[last - 1]
                                       : (Observed[i + 1] - Observed[i - 1]) / 2;
    return {static_cast<Extended>(FirstObservedYear + i), Observed[i], slope};
}

// Where the spline hands over to the bridge: its last stretch starts at 1600.
constexpr Extended SplineEnd = 1600;

}  // namespace

Extended DeltaT(Extended y) {
    const Extended splineStart = Spline[0].From;  // -720
    if (!(y >= splineStart)) {
        // NaN lands here too and stays NaN.
        return ParabolaSMH(y) + (Spline[0].A0 - ParabolaSMH(splineStart));
    }
    if (y < SplineEnd) {
        int i = 0;
        while (i + 1 < SplineCount - 1 && y >= Spline[i + 1].From) ++i;
        return SplineValue(Spline[i], y);
    }
    if (y < FirstObservedYear) {
        const delta_t::TSplineStretch& s = Spline[SplineCount - 1];  // from 1600
        // Only the start of the last stretch is used: value A0 and per-year slope A1 / (To - From)
        // at 1600, bridged to the first observation at 1620.
        return Hermite({s.From, s.A0, s.A1 / (s.To - s.From)}, ObservedKnot(0), y);
    }
    if (y < DeltaTLastObservedYear) {
        // y in [1620, 2026) gives i from 0 to 405, so i + 1 stays at or below the last index, 406.
        const int i = static_cast<int>(std::floor(y)) - FirstObservedYear;  // [0, count - 2]
        return Hermite(ObservedKnot(i), ObservedKnot(i + 1), y);
    }
    if (y < DeltaTParabolaYear) {
        const Extended join = DeltaTParabolaYear;
        return Hermite(ObservedKnot(ObservedCount - 1), {join, LongTerm(join), LongTermSlope(join)},
                       y);
    }
    return LongTerm(y);
}

Extended DeltaTEspenakMeeus2006(Extended y) {
    if (y < -500 || y >= 2150) return LongTerm(y);
    if (y < 500) {
        const Extended u = y / 100;
        return 10583.6L +
               u * (-1014.41L +
                    u * (33.78311L +
                         u * (-5.952053L +
                              u * (-0.1798452L + u * (0.022174192L + u * 0.0090316521L)))));
    }
    if (y < 1600) {
        const Extended u = (y - 1000) / 100;
        return 1574.2L +
               u * (-556.01L + u * (71.23472L +
                                    u * (0.319781L + u * (-0.8503463L + u * (-0.005050998L +
                                                                             u * 0.0083572073L)))));
    }
    if (y < 1700) {
        const Extended t = y - 1600;
        return 120 + t * (-0.9808L + t * (-0.01532L + t / 7129));
    }
    if (y < 1800) {
        const Extended t = y - 1700;
        return 8.83L + t * (0.1603L + t * (-0.0059285L + t * (0.00013336L - t / 1174000)));
    }
    if (y < 1860) {
        const Extended t = y - 1800;
        return 13.72L +
               t * (-0.332447L +
                    t * (0.0068612L +
                         t * (0.0041116L + t * (-0.00037436L +
                                                t * (0.0000121272L + t * (-0.0000001699L +
                                                                          t * 0.000000000875L))))));
    }
    if (y < 1900) {
        const Extended t = y - 1860;
        return 7.62L + t * (0.5737L + t * (-0.251754L +
                                           t * (0.01680668L + t * (-0.0004473624L + t / 233174))));
    }
    if (y < 1920) {
        const Extended t = y - 1900;
        return -2.79L + t * (1.494119L + t * (-0.0598939L + t * (0.0061966L - t * 0.000197L)));
    }
    if (y < 1941) {
        const Extended t = y - 1920;
        return 21.20L + t * (0.84493L + t * (-0.076100L + t * 0.0020936L));
    }
    if (y < 1961) {
        const Extended t = y - 1950;
        return 29.07L + t * (0.407L + t * (-1 / 233.0L + t / 2547));
    }
    if (y < 1986) {
        const Extended t = y - 1975;
        return 45.45L + t * (1.067L + t * (-1 / 260.0L - t / 718));
    }
    if (y < 2005) {
        const Extended t = y - 2000;
        return 63.86L +
               t * (0.3345L +
                    t * (-0.060374L + t * (0.0017275L + t * (0.000651814L + t * 0.00002373599L))));
    }
    if (y < 2050) {
        const Extended t = y - 2000;
        return 62.92L + t * (0.32217L + t * 0.005589L);
    }
    // The correction vanishes at 2150, where the first test hands over to the plain parabola; at
    // 2050 it is 56.28 s.
    return LongTerm(y) - 0.5628L * (2150 - y);
}

Extended DecimalYear(TDateTime Instant) {
    // A Gregorian mean year of days. For example, 36526 + 365.2425 gives 2001.0.
    return 2000 + (static_cast<Extended>(Instant) - FirstOf2000) / DaysPerYear;
}

TDateTime DynamicalFromUniversal(TDateTime Instant) {
    // Delta T is taken at the UT instant's own year.
    return static_cast<TDateTime>(Instant + DeltaT(DecimalYear(Instant)) / SecondsPerDay);
}

TDateTime UniversalFromDynamical(TDateTime Instant) {
    const Extended tt = Instant;
    // The first estimate takes Delta T at the TT year. The second evaluates it at that estimated
    // UT, matching the year DynamicalFromUniversal uses, so the two conversions invert each other.
    const Extended first = tt - DeltaT(DecimalYear(Instant)) / SecondsPerDay;
    return static_cast<TDateTime>(tt - DeltaT(DecimalYear(static_cast<TDateTime>(first))) /
                                           SecondsPerDay);
}

}  // namespace almanix
