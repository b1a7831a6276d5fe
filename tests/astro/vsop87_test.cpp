// VSOP87D Earth tables and evaluator (Meeus, Astronomical Algorithms, ch. 25 and 32).
#include "astro/vsop87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "astro/fast_trig.h"
#include "astro/vsop87_tables.h"
#include "rtl/exceptions.h"

namespace almanix {
namespace {

using vsop87::TSeriesTable;
using vsop87::TVSOPTerm;

struct Coordinate {
    const char* name;
    const TSeriesTable* tables;
    const trig::TCosineSeries* blocks;
    int counts[6];
    std::int64_t thousandthSums[6];  // published check sums of the A column, in 0.001
};

const Coordinate coordinates[] = {
    {"L",
     vsop87::EarthLongitude,
     vsop87::EarthLongitudeBlocks,
     {559, 341, 142, 22, 11, 5},
     {178753487065, 628332178711849, 62098339, 347304, 123135, 1133}},
    {"B",
     vsop87::EarthLatitude,
     vsop87::EarthLatitudeBlocks,
     {184, 99, 49, 11, 5, 0},
     {843538, 41721, 4108, 85, 20, 0}},
    {"R",
     vsop87::EarthRadius,
     vsop87::EarthRadiusBlocks,
     {526, 292, 139, 27, 10, 3},
     {101710594586, 105708337, 4530660, 152613, 4271, 99}},
};

TEST(VSOPEarthTables, TermCountsAndAmplitudeCheckSums) {
    for (const auto& c : coordinates) {
        for (int power = 0; power < 6; ++power) {
            const TSeriesTable& table = c.tables[power];
            std::int64_t sum = 0;
            for (int i = 0; i < table.Count; ++i)
                sum += std::llround(table.Terms[i].A * 1000.0L);  // at most three decimals
            EXPECT_EQ(table.Count, c.counts[power]) << c.name << power;
            EXPECT_EQ(sum, c.thousandthSums[power]) << c.name << power;
        }
    }
}

TEST(VSOPEarthTables, IdentifyingRows) {
    struct Row {
        const TSeriesTable* tables;
        int power, index;
        Extended A, B, C;
    };
    const Row rows[] = {
        {vsop87::EarthLongitude, 0, 0, 175347045.673L, 0.0L, 0.0L},
        {vsop87::EarthLongitude, 0, 1, 3341656.456L, 4.66925680417L, 6283.0758499914L},
        {vsop87::EarthLongitude, 0, 558, 0.049L, 2.44790934886L, 13613.804277336L},
        {vsop87::EarthLongitude, 1, 0, 628331966747.491L, 0.0L, 0.0L},
        {vsop87::EarthLatitude, 0, 0, 279.62L, 3.19870156017L, 84334.66158130829L},
        {vsop87::EarthRadius, 0, 0, 100013988.799L, 0.0L, 0.0L},
        {vsop87::EarthRadius, 5, 2, 0.001L, 0.38068797142L, 18849.2275499742L},
    };
    for (const auto& r : rows) {
        const TVSOPTerm& term = r.tables[r.power].Terms[r.index];
        EXPECT_EQ(term.A, r.A) << r.power << "/" << r.index;
        EXPECT_EQ(term.B, r.B) << r.power << "/" << r.index;
        EXPECT_EQ(term.C, r.C) << r.power << "/" << r.index;
    }
}

// The blocks and the separate arrays hold every row, in order, split exactly into Hi and Lo;
// the padding after the last row is zero.
TEST(VSOPEarthTables, BlocksAndArraysHoldTheRows) {
    const auto check = [](const double* hi, const double* lo, const double* soa, int i,
                          Extended expected) {
        EXPECT_EQ(static_cast<Extended>(hi[i % 4]) + static_cast<Extended>(lo[i % 4]), expected);
        EXPECT_EQ(soa[i], hi[i % 4]);
    };
    for (const auto& c : coordinates) {
        for (int power = 0; power < 6; ++power) {
            SCOPED_TRACE(testing::Message() << c.name << power);
            const TSeriesTable& table = c.tables[power];
            const trig::TCosineSeries& series = c.blocks[power];
            ASSERT_EQ(series.Count, (table.Count + 3) / 4);
            if (series.Count == 0) continue;
            ASSERT_TRUE(series.A && series.B && series.C);
            for (int i = 0; i < 4 * series.Count; ++i) {
                const trig::TCosineBlock& b = series.Blocks[i / 4];
                const TVSOPTerm term = i < table.Count ? table.Terms[i] : TVSOPTerm{0, 0, 0};
                check(b.AHi, b.ALo, series.A, i, term.A);
                check(b.BHi, b.BLo, series.B, i, term.B);
                check(b.CHi, b.CLo, series.C, i, term.C);
            }
        }
    }
}

// One coordinate of the Earth before the FK5 correction, radians or AU.
Extended Unreduced(const TVSOPCoordinate& c, Extended tau) {
    return trig::SumCosinePowers(c.Powers, c.PowerCount, tau, trig::FastestPath()) * 1e-8L;
}

TEST(VSOPEvaluator, MeeusExample25b) {
    // 13 October 1992, 00:00 TD: the unreduced series before the FK5 correction.
    const Extended tau = VSOPMillennia(33890.0);
    EXPECT_NEAR(tau, -0.0072183436L, 1e-10L);
    EXPECT_NEAR(Unreduced(VSOPEarth.Longitude, tau), -43.6348493L, 1e-7L);
    EXPECT_NEAR(Unreduced(VSOPEarth.Latitude, tau), -3.60665e-6L, 1e-11L);
    EXPECT_NEAR(Unreduced(VSOPEarth.Radius, tau), 0.99760852L, 1e-8L);
}

TEST(EarthHeliocentric, ReferenceInstants) {
    struct Case {
        TDateTime instant;
        Extended L, B, R;
    };
    const Case cases[] = {
        {33890.0, 19.907272L, -0.00020015L, 0.99760852L},   // Meeus 25.b, after FK5
        {36526.5, 100.377819L, -0.00023987L, 0.98332768L},  // J2000.0
    };
    for (const auto& c : cases) {
        Extended L, B, R;
        EarthHeliocentric(c.instant, L, B, R);
        EXPECT_NEAR(L, c.L, 1e-6L) << c.instant;
        EXPECT_NEAR(B, c.B, 1e-8L) << c.instant;
        EXPECT_NEAR(R, c.R, 1e-8L) << c.instant;
    }
}

TEST(EarthHeliocentric, AgreesWithTheLibraryCosineSum) {
    // The batched double-precision cosines change only the last bits of the sums.
    for (const TDateTime instant : {-100000.0, 33890.0, 36526.5, 80000.25}) {
        const Extended tau = VSOPMillennia(instant);
        Extended s[6] = {};
        for (int p = 0; p < 6; ++p)
            for (int i = 0; i < vsop87::EarthLongitude[p].Count; ++i) {
                const TVSOPTerm& t = vsop87::EarthLongitude[p].Terms[i];
                s[p] += t.A * std::cos(t.B + t.C * tau);
            }
        const Extended reference =
            (((((s[5] * tau + s[4]) * tau + s[3]) * tau + s[2]) * tau + s[1]) * tau + s[0]) * 1e-8L;
        EXPECT_NEAR(Unreduced(VSOPEarth.Longitude, tau), reference, 1e-15L) << instant;
    }
}

TEST(PlanetHeliocentric, NonFiniteInstantRaises) {
    Extended L, B, R;
    EXPECT_THROW(EarthHeliocentric(std::nan(""), L, B, R), EInvalidOp);
    EXPECT_THROW(EarthHeliocentric(INFINITY, L, B, R), EInvalidOp);
}

}  // namespace
}  // namespace almanix
