// Solar terms and seasons: the instant at which the Sun's apparent longitude (VSOP87D,
// Meeus, Astronomical Algorithms, 2nd ed., ch. 25) reaches a multiple of 15 degrees.
//
// The search starts from the same guess as the correction with the sine of the remaining
// difference (Meeus ch. 27), but steps by Newton's rule: first on the lower-accuracy longitude
// of Meeus ch. 25, then on the Sun's longitude from the largest terms of the series (131 of L,
// 71 of R), whose secants also give the Sun's rate, then on the full series with that rate. The
// final test is the full series' apparent longitude within 3e-10 degrees of the target, as for the
// sine steps; the full series is usually evaluated twice instead of about seven times.
#include "astro/solar_terms.h"

#include <algorithm>

#include <cmath>
#include <limits>
#include <string>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/fast_trig.h"
#include "astro/positions.h"
#include "astro/positions_tables.h"
#include "astro/vsop87_tables.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "time/reformed.h"

namespace almanix {

namespace {

constexpr Extended DaysPerTerm = 365.24219L / 24;  // spacing of the start guesses
constexpr TDateTime YearLimit = 365.0;             // a guess beyond it counts from year - 1
constexpr Extended Tolerance = 3e-10L;             // degrees
constexpr int MaxRefinements = 100;                // the full series needs two or three
constexpr int MaxMonths = 24;                      // the major-term searches need two

// The truncated series: blocks of four terms kept of each power of L and R (131 + 71 terms
// with the smaller powers whole), good to about 1e-5 degrees.
constexpr std::int32_t TruncatedLongitudeBlocks[vsop87::PowerCount] = {33, 10, 5, 6, 3, 2};
constexpr std::int32_t TruncatedRadiusBlocks[vsop87::PowerCount] = {18, 5, 5, 7, 3, 1};
constexpr Extended MeanSunRate = 360.0L / 365.24219L;  // degrees per day, the first step's
constexpr int LowAccuracySteps = 2;                    // from a few days to 0.01 degrees
constexpr Extended TruncatedTolerance = 1e-5L;         // degrees: about the truncation error
constexpr int MaxTruncatedSteps = 8;                   // they need one or two
constexpr TDateTime MinSecantDays = 1e-6;              // shorter secants are left out

// TDateTime of 1 January of Year, 00:00, in the proleptic Gregorian calendar. A year that
// does not fit 16 bits is passed as 0, so that EncodeDate rejects it instead of a wrapped
// year passing.
TDateTime ProlepticNewYear(int Year) {
    const bool fits = Year >= 0 && Year <= 0xFFFF;
    return EncodeDate(static_cast<std::uint16_t>(fits ? Year : 0), 1, 1);
}

// A - L reduced to (-180, 180]; exactly 180 stays +180.
Extended SignedDifference(Extended A, Extended L) {
    const Extended r = NormalizeAngle(A - L);
    return r > 180 ? r - 360 : r;
}

Extended SunLongitude(TDateTime t) {
    return SunApparentLongitude(t);
}

// The Sun's apparent longitude to about 0.01 degrees and its rate in degrees per day, from the
// mean longitude, the equation of the centre and the main nutation and aberration terms
// (Meeus ch. 25, the lower accuracy).
Extended LowAccuracySunLongitude(TDateTime t, Extended& rate) {
    const Extended T = JulianCenturies(t);
    const Extended L0 = 280.46646L + 36000.76983L * T + 0.0003032L * T * T;
    const Extended M = 357.52911L + 35999.05029L * T - 0.0001537L * T * T;
    Extended sinM, cosM, sin2M, cos2M, sin3M, cos3M;
    SinCosDeg(M, sinM, cosM);
    SinCosDeg(2 * M, sin2M, cos2M);
    SinCosDeg(3 * M, sin3M, cos3M);
    const Extended c1 = 1.914602L - 0.004817L * T - 0.000014L * T * T;
    const Extended c2 = 0.019993L - 0.000101L * T;
    const Extended c3 = 0.000289L;
    const Extended omega = 125.04L - 1934.136L * T;
    // d(centre)/dM in degrees per degree.
    const Extended dC = ToRadians(c1 * cosM + 2 * c2 * cos2M + 3 * c3 * cos3M);
    rate = (36000.76983L + 35999.05029L * dC) / DaysPerJulianCentury;
    return L0 + c1 * sinM + c2 * sin2M + c3 * sin3M - 0.00569L - 0.00478L * SinDeg(omega);
}

// One coordinate from the first Limit[p] blocks of each power (radians or AU). The copies keep
// the series' separate term arrays, which the vector paths read in place of the blocks.
Extended TruncatedSum(const vsop87::TSeriesBlocks* blocks, const std::int32_t* limit, Extended tau,
                      trig::TTrigPath path) {
    vsop87::TSeriesBlocks truncated[vsop87::PowerCount];
    for (int p = 0; p < vsop87::PowerCount; ++p) {
        truncated[p] = blocks[p];
        truncated[p].Count = std::min(blocks[p].Count, limit[p]);
    }
    return trig::SumCosinePowers(truncated, vsop87::PowerCount, tau, path) * 1e-8L;
}

// The amplitudes the truncated series leave out: per power, the sum of |A| (1e-8 radian or AU).
struct TOmittedAmplitudes {
    Extended L[vsop87::PowerCount], R[vsop87::PowerCount];
};

TOmittedAmplitudes SumOmittedAmplitudes() {
    TOmittedAmplitudes o{};
    const auto sum = [](const vsop87::TSeriesTable& table, std::int32_t keptBlocks) {
        Extended s = 0.0L;
        for (std::int32_t i = 4 * keptBlocks; i < table.Count; ++i)
            s += std::fabs(table.Terms[i].A);
        return s;
    };
    for (int p = 0; p < vsop87::PowerCount; ++p) {
        o.L[p] = sum(vsop87::EarthLongitude[p], TruncatedLongitudeBlocks[p]);
        o.R[p] = sum(vsop87::EarthRadius[p], TruncatedRadiusBlocks[p]);
    }
    return o;
}

// The largest nutation in longitude at T Julian centuries: sum of |A| + |B| |T| / 10 over the
// 31 rows, in degrees.
Extended NutationBound(Extended T) {
    Extended s = 0.0L;
    for (const auto& row : positions::NutationTable)
        s += std::abs(row.A) + std::abs(row.B) * std::fabs(T) * 0.1L;
    return s * 0.0001L / 3600.0L;
}

// The Sun's apparent longitude in degrees (not reduced) from the truncated series: as
// SunPosition forms it, without the latitude's share of the FK5 correction (below 1e-9
// degrees).
Extended TruncatedSunLongitude(TDateTime t) {
    const trig::TTrigPath path = trig::FastestPath();
    const Extended tau = (static_cast<Extended>(t) - J2000Date) / DaysPerJulianMillennium;
    const Extended L =
        TruncatedSum(vsop87::EarthLongitudeBlocks, TruncatedLongitudeBlocks, tau, path);
    const Extended R = TruncatedSum(vsop87::EarthRadiusBlocks, TruncatedRadiusBlocks, tau, path);
    Extended deltaPsi, epsilon;
    NutationAndObliquity(t, deltaPsi, epsilon);
    return ToDegrees(L) - Fk5LongitudeShift + 180.0L - SunAberration / R + deltaPsi;
}

}  // namespace

TSunLongitudeEstimate EstimateSunLongitude(TDateTime Instant) {
    // Constant sums over the constant tables (the same on every call).
    static const TOmittedAmplitudes omitted = SumOmittedAmplitudes();
    const trig::TTrigPath path = trig::FastestPath();
    const Extended tau = (static_cast<Extended>(Instant) - J2000Date) / DaysPerJulianMillennium;
    if (!std::isfinite(tau)) throw EInvalidOp();
    const Extended L =
        TruncatedSum(vsop87::EarthLongitudeBlocks, TruncatedLongitudeBlocks, tau, path);
    const Extended R = TruncatedSum(vsop87::EarthRadiusBlocks, TruncatedRadiusBlocks, tau, path);
    Extended errorL = 0.0L, errorR = 0.0L;
    for (int p = vsop87::PowerCount - 1; p >= 0; --p) {
        errorL = errorL * std::fabs(tau) + omitted.L[p];
        errorR = errorR * std::fabs(tau) + omitted.R[p];
    }
    errorL *= 1e-8L;
    errorR *= 1e-8L;
    // The aberration SunAberration / R moves by at most that over (R - errorR)^2; the
    // latitude's share of the FK5 correction stays below 1e-10 degrees (|B| < 1e-5 radian).
    const Extended error = ToDegrees(errorL) +
                           SunAberration * errorR / ((R - errorR) * (R - errorR)) +
                           NutationBound(10.0L * tau) + 1e-10L + 1e-9L;
    return {NormalizeAngle(ToDegrees(L) - Fk5LongitudeShift + 180.0L - SunAberration / R), error};
}

std::uint8_t SeasonTermIndex(TSeason Season) {
    constexpr std::uint8_t termIndex[4] = {18, 0, 6, 12};
    return termIndex[Season & 3];
}

TDateTime SolarTermInstant(int Year, std::uint8_t TermIndex) {
    const Extended A = 15 * TermIndex;
    // Start guess: 21 March (31 + 28 + 21 days after 1 January) plus TermIndex terms.
    const auto g = static_cast<TDateTime>(TermIndex * DaysPerTerm + 31 + 28 + 21);
    // Terms after the year's limit fall in January to March: searched from the year before
    // (the lowest int has none; it is refused as a year of its own).
    const bool fromYearBefore = g > YearLimit && Year > std::numeric_limits<int>::min();
    TDateTime t = ProlepticNewYear(fromYearBefore ? Year - 1 : Year) + g;
    const auto fail = [&] {
        throw E_OutOfAlgorithmRange("SolarTermInstant: no convergence for term " +
                                    std::to_string(TermIndex) + " of year " + std::to_string(Year));
    };

    // Two Newton steps on the lower-accuracy longitude, with its rate.
    Extended rate = MeanSunRate;
    for (int step = 0; step < LowAccuracySteps; ++step) {
        const Extended lambda = LowAccuracySunLongitude(t, rate);
        t = static_cast<TDateTime>(t + SignedDifference(A, lambda) / rate);
    }
    if (!std::isfinite(t)) fail();

    // Newton steps on the truncated series until it is within TruncatedTolerance (at least
    // one, for a secant); the secants of the steps give the rate.
    Extended d = SignedDifference(A, TruncatedSunLongitude(t));
    for (int step = 0; step < MaxTruncatedSteps && (step == 0 || std::fabs(d) > TruncatedTolerance);
         ++step) {
        const auto next = static_cast<TDateTime>(t + d / rate);
        if (!std::isfinite(next)) fail();
        const Extended dNext = SignedDifference(A, TruncatedSunLongitude(next));
        if (std::fabs(next - t) > MinSecantDays) rate = (d - dNext) / (next - t);
        t = next;
        d = dNext;
    }

    // The full series: the same steps until its longitude meets the target.
    Extended L = SunLongitude(t);
    for (int step = 0; std::fabs(SignedDifference(A, L)) > Tolerance; ++step) {
        if (step == MaxRefinements || !std::isfinite(t)) fail();
        t = static_cast<TDateTime>(t + SignedDifference(A, L) / rate);
        L = SunLongitude(t);
    }
    return t;
}

TDateTime SeasonStart(int Year, TSeason Season) {
    return SolarTermInstant(Year, SeasonTermIndex(Season));
}

std::uint8_t MajorTermOfMonth(std::uint16_t Month) {
    return static_cast<std::uint8_t>((2 * Month + 18) % 24);
}

TDateTime NextMajorTerm(TDateTime x) {
    std::uint16_t Y, M, D;
    DecodeReformedDate(x, Y, M, D);
    for (int month = 0; month < MaxMonths; ++month) {
        const TDateTime t = SolarTermInstant(Y, MajorTermOfMonth(M));
        if (++M > 12) {
            ++Y;
            M = 1;
        }
        if (t >= x) return t;
    }
    throw E_OutOfAlgorithmRange("NextMajorTerm: no major term found after the instant");
}

TDateTime PreviousMajorTerm(TDateTime x) {
    std::uint16_t Y, M, D;
    DecodeReformedDate(x, Y, M, D);
    for (int month = 0; month < MaxMonths; ++month) {
        const TDateTime t = SolarTermInstant(Y, MajorTermOfMonth(M));
        if (--M < 1) {
            --Y;
            M = 12;
        }
        if (t < x) return t;
    }
    throw E_OutOfAlgorithmRange("PreviousMajorTerm: no major term found before the instant");
}

}  // namespace almanix
