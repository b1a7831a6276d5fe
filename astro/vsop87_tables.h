// The VSOP87D Earth tables, generated at build time from astro/data/vsop87d_earth.csv by
// tools/gen_series_tables.cpp, in three layouts: rows of TVSOPTerm in extended precision (the
// published values, the reference of the tests), blocks of four terms for the vectorised sum,
// and the blocks' Hi parts as separate arrays for the plain-double paths. Private to the
// evaluator and its tests.
#pragma once

#include <cstdint>

#include "astro/fast_trig.h"
#include "astro/vsop87.h"

namespace almanix::vsop87 {

// One periodic term: A * cos(B + C * tau), tau in Julian millennia from J2000.0.
struct TVSOPTerm {
    Extended A;  // amplitude, 1e-8 radian (L, B) or 1e-8 AU (R)
    Extended B;  // phase, radians
    Extended C;  // frequency, radians per Julian millennium
};

// One table: the terms of one coordinate and one power of tau, in the published order.
struct TSeriesTable {
    const TVSOPTerm* Terms;  // nullptr when the coordinate has no table for this power
    std::int32_t Count;
};

inline constexpr int PowerCount = 6;  // powers 0..5 of tau

extern const TSeriesTable EarthLongitude[PowerCount];
extern const TSeriesTable EarthLatitude[PowerCount];
extern const TSeriesTable EarthRadius[PowerCount];

// The same terms laid out for the vectorised evaluator: four terms side by side, each extended
// value split into two doubles whose sum is that value exactly (Hi, then Lo = the remainder).
using TTermBlock = trig::TCosineBlock;
using trig::Hi;
using trig::Lo;

// The blocks of one coordinate and power (Blocks nullptr when the coordinate has no table for
// this power, Count the number of blocks); the last block is padded with zero terms. A, B and
// C are set: the same Hi parts as separate arrays.
using TSeriesBlocks = trig::TCosineSeries;

extern const TSeriesBlocks EarthLongitudeBlocks[PowerCount];
extern const TSeriesBlocks EarthLatitudeBlocks[PowerCount];
extern const TSeriesBlocks EarthRadiusBlocks[PowerCount];

}  // namespace almanix::vsop87
