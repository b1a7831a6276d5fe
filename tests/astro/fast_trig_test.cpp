// The trigonometric kernels on each of their paths against extended-precision evaluations
// with the C library's long double sine and cosine.
#include "astro/fast_trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/angles.h"
#include "astro/vsop87_tables.h"

namespace almanix {
namespace {

using trig::TTrigPath;

// |a - b| in extended precision (EXPECT_NEAR compares doubles).
Extended Gap(Extended a, Extended b) {
    return std::fabs(a - b);
}

const TTrigPath AllPaths[] = {TTrigPath::Avx512, TTrigPath::Avx2, TTrigPath::X87,
                              TTrigPath::Library};

const char* Name(TTrigPath path) {
    switch (path) {
        case TTrigPath::Avx512:
            return "Avx512";
        case TTrigPath::Avx2:
            return "Avx2";
        case TTrigPath::X87:
            return "X87";
        case TTrigPath::Library:
            return "Library";
    }
    return "?";
}

TEST(FastTrig, CoefficientsAreInverseFactorials) {
    EXPECT_EQ(trig::InverseFactorial[0], 1.0L);
    EXPECT_EQ(trig::InverseFactorial[3], 1.0L / 6.0L);
    EXPECT_EQ(trig::InverseFactorial[20], 1.0L / 2432902008176640000.0L);
    EXPECT_EQ(trig::SinCoefficient(1), -1.0L / 6.0L);
    EXPECT_EQ(trig::CosCoefficient(2), 1.0L / 24.0L);
    EXPECT_EQ(static_cast<double>(trig::SinCoefficient(8)), 2.81145725434552076319894558301E-15);
}

// One coordinate as the evaluator forms it: sum over p of tau^p S(p), times 1e-8; by power
// through SumCosineBlocks, or at once through SumCosinePowers.
Extended Coordinate(const vsop87::TSeriesBlocks* blocks, Extended tau, TTrigPath path,
                    bool byPower) {
    if (!byPower) return trig::SumCosinePowers(blocks, vsop87::PowerCount, tau, path) * 1e-8L;
    Extended r = 0.0L;
    for (int p = vsop87::PowerCount - 1; p >= 0; --p)
        r = r * tau + trig::SumCosineBlocks(blocks[p].Blocks, blocks[p].Count, tau, path);
    return r * 1e-8L;
}

// The same from the rows, with the C library's long double cosine of the extended phase.
Extended ReferenceCoordinate(const vsop87::TSeriesTable* tables, Extended tau) {
    Extended r = 0.0L;
    for (int p = vsop87::PowerCount - 1; p >= 0; --p) {
        Extended s = 0.0L;
        for (int i = 0; i < tables[p].Count; ++i) {
            const vsop87::TVSOPTerm& t = tables[p].Terms[i];
            s += t.A * std::cos(t.B + t.C * tau);
        }
        r = r * tau + s;
    }
    return r * 1e-8L;
}

// Every path of the VSOP87 sum stays within 1e-10 degrees (longitude, latitude) and 1e-12 AU
// of the extended evaluation over years 1 to 9999 (L and B in radians here).
TEST(FastTrig, SeriesOnEveryPathAgreeWithExtendedPrecision) {
    struct Series {
        const char* name;
        const vsop87::TSeriesBlocks* blocks;
        const vsop87::TSeriesTable* tables;
        Extended tolerance;  // radians or AU
    };
    constexpr Extended degree = 3.14159265358979323846L / 180.0L;
    const Series series[] = {
        {"L", vsop87::EarthLongitudeBlocks, vsop87::EarthLongitude, 1e-10L * degree},
        {"B", vsop87::EarthLatitudeBlocks, vsop87::EarthLatitude, 1e-10L * degree},
        {"R", vsop87::EarthRadiusBlocks, vsop87::EarthRadius, 1e-12L},
    };
    for (const TTrigPath path : AllPaths) {
        if (!trig::PathAvailable(path)) continue;
        for (const Series& s : series) {
            Extended largest = 0.0L;
            for (int year = 1; year <= 9999; year += 97) {
                const Extended tau = (year - 2000.0L) / 1000.0L;
                const Extended reference = ReferenceCoordinate(s.tables, tau);
                for (const bool byPower : {false, true}) {
                    const Extended d = Coordinate(s.blocks, tau, path, byPower) - reference;
                    largest = std::fmax(largest, std::fabs(d));
                }
            }
            EXPECT_LT(largest, s.tolerance) << Name(path) << " " << s.name;
            std::printf("%-7s %s: largest difference %.3Lg\n", Name(path), s.name, largest);
        }
    }
}

// The AVX-512 kernel's polynomials for cos(pi f) stay within their tiers' stated errors, and
// those errors keep the Earth's series within a sixth of the tolerance above: the sum over
// the terms of |A| |tau|^p times the error of the tier of the term's own amplitude (the kernel
// gives eight terms the tier of the largest of them, never a worse one), |tau| <= 8.
TEST(FastTrig, HalfTurnCosineTiersKeepTheirBounds) {
    const struct {
        const double* c;
        int size;
    } polynomials[] = {{trig::HalfTurnCosine7.data(), 8},
                       {trig::HalfTurnCosine6.data(), 7},
                       {trig::HalfTurnCosine5.data(), 6}};
    for (int tier = 0; tier < 3; ++tier) {
        Extended largest = 0.0L;
        for (int i = -5000; i <= 5000; ++i) {
            const Extended f = i / 10000.0L, f2 = f * f;
            Extended p = 0.0L;
            for (int j = polynomials[tier].size - 1; j >= 0; --j)
                p = p * f2 + polynomials[tier].c[j];
            largest = std::fmax(largest, std::fabs(p - std::cos(3.14159265358979323846L * f)));
        }
        EXPECT_LT(largest, trig::HalfTurnCosineTiers[tier].MaxError) << "tier " << tier;
        if (tier > 0) {
            EXPECT_LT(trig::HalfTurnCosineTiers[tier].MinAmplitude,
                      trig::HalfTurnCosineTiers[tier - 1].MinAmplitude);
        }
    }
    constexpr Extended degree = 3.14159265358979323846L / 180.0L;
    const struct {
        const char* name;
        const vsop87::TSeriesTable* tables;
        Extended tolerance;  // 1e-8 radian or AU, as the amplitudes
    } coordinates[] = {{"L", vsop87::EarthLongitude, 1e-2L * degree},
                       {"B", vsop87::EarthLatitude, 1e-2L * degree},
                       {"R", vsop87::EarthRadius, 1e-4L}};
    for (const auto& c : coordinates) {
        Extended bound = 0.0L, weight = 1.0L;
        for (int p = 0; p < vsop87::PowerCount; ++p, weight *= 8.0L) {
            // A first block holding an amplitude of DoubleDoubleAmplitude goes through the
            // double-double kernel.
            int first = 0;
            for (int i = 0; i < 4 && i < c.tables[p].Count; ++i)
                if (std::fabs(c.tables[p].Terms[i].A) >= trig::DoubleDoubleAmplitude) first = 4;
            for (int i = first; i < c.tables[p].Count; ++i) {
                const Extended a = std::fabs(c.tables[p].Terms[i].A);
                int tier = 0;
                while (a < trig::HalfTurnCosineTiers[tier].MinAmplitude) ++tier;
                bound += a * weight * trig::HalfTurnCosineTiers[tier].MaxError;
            }
        }
        EXPECT_LT(bound, c.tolerance / 6.0L) << c.name;
    }
}

// A series given as blocks alone (as the truncated series of the solar terms are) sums to the
// same value, bit for bit, as with its separate arrays.
TEST(FastTrig, BlocksAloneSumAsTheSeparateArrays) {
    for (const TTrigPath path : AllPaths) {
        if (!trig::PathAvailable(path)) continue;
        for (const auto* blocks : {vsop87::EarthLongitudeBlocks, vsop87::EarthLatitudeBlocks,
                                   vsop87::EarthRadiusBlocks}) {
            vsop87::TSeriesBlocks alone[vsop87::PowerCount];
            for (int p = 0; p < vsop87::PowerCount; ++p)
                alone[p] = {blocks[p].Blocks, blocks[p].Count};
            for (int year = 1; year <= 9999; year += 499) {
                const Extended tau = (year - 2000.0L) / 1000.0L;
                ASSERT_EQ(trig::SumCosinePowers(alone, vsop87::PowerCount, tau, path),
                          trig::SumCosinePowers(blocks, vsop87::PowerCount, tau, path))
                    << Name(path) << " " << year;
            }
        }
    }
}

TEST(FastTrig, TheFastestPathIsAvailable) {
    EXPECT_TRUE(trig::PathAvailable(trig::FastestPath()));
    EXPECT_TRUE(trig::PathAvailable(TTrigPath::Library));
}

#if ALMANIX_X87_KERNELS

// The x87 batch: arguments reduced by 2 pi in extended precision, cosines in doubles.
TEST(FastTrig, X87BatchCosines) {
    std::vector<Extended> x;
    for (int i = -2000; i <= 2000; ++i) x.push_back(i * 1.2345678901234L + i * i * 0.37L);
    x.push_back(3.14159265358979323846L);  // the ends of the reduced range
    x.push_back(-3.14159265358979323846L);
    std::vector<double> reduced(x.size()), cosines(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) reduced[i] = trig::ReduceTwoPi(x[i]);
    trig::CosineOfReduced(reduced.data(), cosines.data(), static_cast<int>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i)
        EXPECT_LT(Gap(cosines[i], std::cos(x[i])), 4e-16L) << x[i];
}

// The x87 scalar kernel of SinDeg and CosDeg: one unit in the last place or so.
TEST(FastTrig, X87ReducedSineAndCosine) {
    constexpr Extended twoPi = 6.28318530717958647692L;
    for (int i = 0; i <= 4096; ++i) {
        const Extended x = twoPi * i / 4096.0L;
        Extended s, c;
        trig::SinCosReduced(x, s, c);
        EXPECT_LT(Gap(s, std::sin(x)), 3e-19L) << x;
        EXPECT_LT(Gap(c, std::cos(x)), 3e-19L) << x;
    }
}

// Degree sines and cosines, on the vectorised path (arguments below 2^40 degrees) and one at a
// time (a batch holding a larger argument), against the extended reduction and the library.
TEST(FastTrig, DegreeBatchesOnBothPaths) {
    for (const bool withHuge : {false, true}) {
        std::vector<Extended> x;
        for (int i = -500; i <= 500; ++i) x.push_back(i * 137.035999084L + 0.5L * i * i);
        x.push_back(0.0L);
        x.push_back(-1e-30L);
        if (withHuge) x.push_back(0x1p50L + 45.0L);
        const int n = static_cast<int>(x.size());
        std::vector<double> sh(x.size()), sl(x.size()), ch(x.size()), cl(x.size());
        trig::SinCosDegrees(x.data(), n, sh.data(), sl.data(), ch.data(), cl.data());
        for (int i = 0; i < n; ++i) {
            const Extended r = ToRadians(NormalizeAngle(x[i]));
            EXPECT_LT(Gap(static_cast<Extended>(sh[i]) + sl[i], std::sin(r)), 1e-18L) << x[i];
            EXPECT_LT(Gap(static_cast<Extended>(ch[i]) + cl[i], std::cos(r)), 1e-18L) << x[i];
        }
    }
}

#endif

}  // namespace
}  // namespace almanix
