// Trigonometric kernels of the astronomy routines, all in one place. They replace the C
// library's long double sine and cosine (about 160 ns a call) on the hot paths. Three paths:
//
// - AVX2 / AVX-512 blocks (x86-64 processors with AVX2 and FMA, or AVX-512F, chosen at run
//   time): the VSOP87 series summed four or eight terms at a time in double precision, the
//   terms of the largest amplitudes in double-double arithmetic (SumCosinePowers), and the
//   degree sines and cosines of the nutation and Moon series four at a time to about 1e-20
//   (SinCosDegrees).
// - x87 batch (long double is the x87 format): every argument reduced by 2 pi in extended
//   precision and its cosine taken four at a time in double precision, error below 2e-16
//   (ReduceTwoPi, CosineOfReduced); the degree functions by a table of sin(k pi/32) and short
//   Taylor series to about one unit in the last place of the x87 format (SinCosReduced).
// - C library: std::sin and std::cos of long double, where neither of the above applies
//   (a build where long double is plain double, or a processor without AVX2 for the blocks).
//
// Every Taylor coefficient is 1/n! from one table computed at compile time (InverseFactorial).
#pragma once

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "rtl/types.h"

#if defined(__FAST_MATH__)
#error "Almanix needs IEEE arithmetic: do not build it with -ffast-math"
#endif

#if LDBL_MANT_DIG == 64
#define ALMANIX_X87_KERNELS 1
#else
#define ALMANIX_X87_KERNELS 0
#endif

namespace almanix::trig {

// ---- Coefficients ----

inline constexpr int FactorialCount = 21;  // 20! still fits the 64-bit mantissa exactly

// 1/n! for n = 0..20 in extended precision, each from an exact n! and one division, so
// correctly rounded; their doubles are the correctly rounded doubles of 1/n!.
inline constexpr std::array<Extended, FactorialCount> InverseFactorial = [] {
    std::array<Extended, FactorialCount> table{};
    Extended factorial = 1.0L;
    for (int n = 0; n < FactorialCount; ++n) {
        if (n > 1) factorial *= static_cast<Extended>(n);
        table[static_cast<std::size_t>(n)] = 1.0L / factorial;
    }
    return table;
}();

// The Taylor coefficients of sin t = sum SinCoefficient(k) t^(2k+1) and of
// cos t = sum CosCoefficient(k) t^(2k): (-1)^k / (2k+1)! and (-1)^k / (2k)!.
constexpr Extended SinCoefficient(int k) {
    const Extended c = InverseFactorial[static_cast<std::size_t>(2 * k + 1)];
    return k % 2 ? -c : c;
}
constexpr Extended CosCoefficient(int k) {
    const Extended c = InverseFactorial[static_cast<std::size_t>(2 * k)];
    return k % 2 ? -c : c;
}

// ---- Paths ----

enum class TTrigPath : std::uint8_t {
    Avx512,   // AVX-512F: plain-double blocks eight terms at a time
    Avx2,     // AVX2 and FMA: plain-double blocks four terms at a time
    X87,      // x87 extended reduction, double-precision cosines in batches
    Library,  // the C library's long double sine and cosine
};

// True where the processor has AVX2 and FMA / also AVX-512F (checked once).
bool HasAvx2Fma();
bool HasAvx512();

// Whether Path can run on this build and processor (Library always can).
bool PathAvailable(TTrigPath Path);

// The fastest available path: Avx512, else Avx2, else X87, else Library.
TTrigPath FastestPath();

// ---- VSOP87-style sums ----

// Four terms A cos(B + C tau) side by side, each extended value split into two doubles whose
// sum is that value exactly (Hi = the double nearest, Lo = the remainder). Zero terms pad.
struct alignas(32) TCosineBlock {
    double AHi[4], ALo[4], BHi[4], BLo[4], CHi[4], CLo[4];
};

constexpr double Hi(Extended x) {
    return static_cast<double>(x);
}
constexpr double Lo(Extended x) {
    return static_cast<double>(x - static_cast<double>(x));
}

// The blocks of one series. A, B and C, where given, hold the same terms' Hi parts once more
// as three separate arrays of 4 Count doubles each, 64-byte aligned (a structure of arrays):
// the plain-double paths then stream only what they use, and the 2425 Earth terms take 58 KB
// instead of the blocks' 116 KB. BOverPi holds B x InvPi, rounded as the AVX-512 kernel would
// round that product, which takes the phase in half turns. Where they are nullptr those paths
// read the blocks; the results are the same bit for bit.
struct TCosineSeries {
    const TCosineBlock* Blocks;  // nullptr when Count is 0
    std::int32_t Count;          // number of blocks
    const double* A = nullptr;
    const double* B = nullptr;
    const double* C = nullptr;
    const double* BOverPi = nullptr;
};

// 1 / pi rounded to double.
inline constexpr double InvPi = 0x1.45f306dc9c883p-2;

inline constexpr int MaxPowers = 8;

// A series' first block goes through the double-double kernel of the vector paths where it holds
// an amplitude of this or more (1e-8 radian or AU).
inline constexpr double DoubleDoubleAmplitude = 1e6;

// cos(pi f) for |f| <= 1/2 as a polynomial in f^2 (coefficient of f^(2j) at j), for the
// AVX-512 kernel of SumCosinePowers: the minimax polynomials of degree 7, 6 and 5 in f^2
// (Remez exchange in 50-digit arithmetic on f^2 in [0, 1/4]), coefficients rounded to double.
// Their largest absolute errors, with the rounded coefficients, are 2.1e-15, 7.5e-13 and
// 2.2e-10 (Taylor's series of the same degrees: 7e-11, 6e-9 and 5e-7).
inline constexpr std::array<double, 8> HalfTurnCosine7 = {
    0x1.fffffffffffefp-1, -0x1.3bd3cc9be4183p+2, 0x1.03c1f0819ec82p+2,  -0x1.55d3c7d856602p+0,
    0x1.e1f500e647354p-3, -0x1.a6d0710dd58c7p-6, 0x1.f9613b176894dp-10, -0x1.a52e7c14df8d6p-14};
inline constexpr std::array<double, 7> HalfTurnCosine6 = {
    0x1.fffffffffe5adp-1, -0x1.3bd3cc9b93a17p+2, 0x1.03c1f06d7e720p+2, -0x1.55d3c04b7029bp+0,
    0x1.e1f24e5b81329p-3, -0x1.a651cf20b3149p-6, 0x1.e259c6d6767e7p-10};
inline constexpr std::array<double, 6> HalfTurnCosine5 = {
    0x1.fffffffe1da62p-1,  -0x1.3bd3cc57e8196p+2, 0x1.03c1e41534911p+2,
    -0x1.55d075148d65cp+0, 0x1.e126f160a575ep-3,  -0x1.8fb73ee9fc6dep-6};

// The tiers of the AVX-512 kernel, in the order of the polynomials above: eight terms whose
// largest |A| is at least MinAmplitude (and not in a double-double first block) take the
// tier's polynomial, whose absolute error is below MaxError. A term's error is then at most |A|
// MaxError of the tier of its own amplitude, and a coordinate's at most the sum of |A| MaxError
// |tau|^p over its terms: for the Earth and |tau| <= 8 (years 1 to 9999), 2.2e-13 radian in
// L, 2.3e-15 radian in B and 7.3e-14 AU in R, under a sixth of the tolerance the tests hold every
// path to (1e-10 degree = 1.7e-12 radian, 1e-12 AU); the tests recompute these bounds from the
// tables.
struct THalfTurnCosineTier {
    double MinAmplitude;  // 1e-8 radian or AU
    double MaxError;      // absolute, on |f| <= 1/2
};
inline constexpr THalfTurnCosineTier HalfTurnCosineTiers[3] = {
    {1000.0, 2.5e-15},  // HalfTurnCosine7
    {10.0, 1e-12},      // HalfTurnCosine6
    {0.0, 2.5e-10},     // HalfTurnCosine5
};

// Sum over p < Count (at most MaxPowers) of Tau^p S(p), S(p) the sum of A cos(B + C Tau) over
// the terms of Powers[p], on Path (which must be available):
// - Avx512, Avx2: the terms in double precision (Avx2: phase by one fused multiply-add,
//   reduced by pi, cosine by a Taylor polynomial; Avx512: phase in half turns, reduced
//   exactly, cosine by the minimax polynomial of the amplitudes' tier, HalfTurnCosineTiers),
//   accumulated per power in double lanes; a first block with an
//   amplitude of DoubleDoubleAmplitude or more in double-double arithmetic (phase exact to about
//   1e-30, reduction by a three-part pi/2, cosine to about 1e-19), summed in extended precision.
// - X87, Library: term by term in extended precision, as ReduceTwoPi and CosineOfReduced (or
//   std::cos of the extended phase) give it, and Horner's rule in extended precision.
Extended SumCosinePowers(const TCosineSeries* Powers, int Count, Extended Tau, TTrigPath Path);

// SumCosinePowers of one series: the sum of A cos(B + C Tau) over the terms of Count blocks.
Extended SumCosineBlocks(const TCosineBlock* Blocks, std::int32_t Count, Extended Tau,
                         TTrigPath Path);

// ---- Batches of cosines of radian arguments ----

// cos(r[i]) for i < count and |r[i]| <= pi (+ a little), in double precision (error below
// 2e-16). Vectorised; AVX2 where the processor has it. Without the x87 format, std::cos.
void CosineOfReduced(const double* r, double* out, int count);

// ---- Degree sines and cosines ----

// Sine and cosine of x[i] degrees for i < count, as in SinCosDeg (any argument NormalizeAngle
// accepts; its errors are raised the same way), each result as the unevaluated sum of two
// doubles: sin x[i] = sinHi[i] + sinLo[i]. The reduction is exact and the error about 1e-20,
// below the last place of the extended value. On the Avx2 path for arguments below 2^40
// degrees, otherwise one at a time through SinCosDeg.
void SinCosDegrees(const Extended* x, int count, double* sinHi, double* sinLo, double* cosHi,
                   double* cosLo);

#if ALMANIX_X87_KERNELS

// Adding and subtracting 1.5 * 2^63 rounds an x87 value below 2^62 in magnitude to an integer
// (to nearest, ties to even) in two additions, without the slow frndint.
inline constexpr Extended RoundMagic = 0x1.8p63L;

namespace detail {

// pi/32 split for Cody-Waite reduction: Hi has 57 significant bits, so Hi * k is exact for
// k <= 64; Lo holds the next 64 bits.
inline constexpr Extended PiOver32Hi = 0x1921fb54442d184p-60L;
inline constexpr Extended PiOver32Lo = 0xd313198a2e037073p-125L;
inline constexpr Extended ThirtyTwoOverPi = 0xa2f9836e4e44152ap-60L;

// sin(j pi / 32) for j = 0..80 (cos(j pi / 32) is entry j + 16), built at compile time from
// Taylor series of arguments up to pi/4 and the symmetries of the sine; each entry is within
// about one unit in the last place.
struct SineTable {
    Extended v[81];
};

// The table's own series: each term from the one before (t^n / n! by the ratio of
// consecutive terms), summed at compile time.
constexpr Extended TaylorSin(Extended a) {
    Extended term = a, sum = a;
    for (int n = 1; n < 20; ++n) {
        term = -term * a * a / static_cast<Extended>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr Extended TaylorCos(Extended a) {
    Extended term = 1.0L, sum = 0.0L;
    for (int n = 1; n < 20; ++n) {
        term = -term * a * a / static_cast<Extended>((2 * n - 1) * (2 * n));
        sum += term;
    }
    return 1.0L + sum;
}

constexpr Extended SinOfMultiple(int j) {  // sin(j pi / 32), j >= 0
    j %= 64;
    if (j >= 32) return -SinOfMultiple(j - 32);
    if (j > 16) j = 32 - j;
    const auto angle = [](int i) {
        return static_cast<Extended>(i) * PiOver32Hi + static_cast<Extended>(i) * PiOver32Lo;
    };
    return j > 8 ? TaylorCos(angle(16 - j)) : TaylorSin(angle(j));
}

constexpr SineTable MakeSineTable() {
    SineTable table{};
    for (int j = 0; j <= 80; ++j) table.v[j] = SinOfMultiple(j);
    return table;
}

inline constexpr SineTable Sines = MakeSineTable();

// For |t| <= pi/64: sin t - t and 1 - cos t by their Taylor series in extended precision
// (the first omitted terms are below 1e-24 relative). Past the leading coefficient of each,
// double coefficients change the result by less than 1e-22 relative and load faster.
inline Extended SinMinusArg(Extended t, Extended t2) {
    constexpr double s5 = static_cast<double>(SinCoefficient(2));
    constexpr double s7 = static_cast<double>(SinCoefficient(3));
    constexpr double s9 = static_cast<double>(SinCoefficient(4));
    return t * t2 * (SinCoefficient(1) + t2 * (s5 + t2 * (s7 + t2 * s9)));
}

inline Extended OneMinusCos(Extended t2) {
    constexpr double c4 = static_cast<double>(-CosCoefficient(2));
    constexpr double c6 = static_cast<double>(-CosCoefficient(3));
    constexpr double c8 = static_cast<double>(-CosCoefficient(4));
    constexpr double c10 = static_cast<double>(-CosCoefficient(5));
    return t2 * (-CosCoefficient(1) + t2 * (c4 + t2 * (c6 + t2 * (c8 + t2 * c10))));
}

}  // namespace detail

// Sine and cosine of x radians, 0 <= x <= 2 pi (a reduced angle), to about one unit in the
// last place of the x87 format.
inline void SinCosReduced(Extended x, Extended& s, Extended& c) {
    // x = k pi/32 + t: sin x = S + (C sin t - S (1 - cos t)), cos x = C - (S sin t + C (1 - cos t))
    // with S = sin(k pi/32), C = cos(k pi/32) from the table.
    const Extended kf = (x * detail::ThirtyTwoOverPi + RoundMagic) - RoundMagic;  // 0..64
    const Extended t = (x - kf * detail::PiOver32Hi) - kf * detail::PiOver32Lo;   // |t| <= pi/64
    // 0..64 (64 only for x near 2 pi, where S and C of index 0 serve as well); the mask keeps
    // the index inside the table even where the unit runs with a shorter mantissa.
    const int k = static_cast<int>(static_cast<double>(kf)) & 63;  // via double: no fldcw
    const Extended t2 = t * t;
    const Extended sinT = t + detail::SinMinusArg(t, t2);
    const Extended u = detail::OneMinusCos(t2);
    const Extended S = detail::Sines.v[k];
    const Extended C = detail::Sines.v[k + 16];
    s = S + (C * sinT - S * u);
    c = C - (S * sinT + C * u);
}

// x - 2 pi k, k = round(x / 2 pi), computed in extended precision and rounded to double: the
// argument for CosineOfReduced. Exact reduction for |x| < 1e8: 2 pi is split into 40 bits
// (whose product with k is exact) and the next 64 bits.
inline double ReduceTwoPi(Extended x) {
    constexpr Extended twoPiHi = 0xc90fdaa221p-37L;
    constexpr Extended twoPiLo = 0xd18469898cc51702p-102L;
    constexpr Extended oneOverTwoPi = 0xa2f9836e4e44152ap-66L;
    const Extended k = (x * oneOverTwoPi + RoundMagic) - RoundMagic;
    return static_cast<double>((x - k * twoPiHi) - k * twoPiLo);
}

#else

inline void SinCosReduced(Extended x, Extended& s, Extended& c) {
    s = std::sin(x);
    c = std::cos(x);
}

// Without the x87 format CosineOfReduced is the C library's cosine, which reduces by itself.
inline double ReduceTwoPi(Extended x) {
    return static_cast<double>(x);
}

#endif

}  // namespace almanix::trig
