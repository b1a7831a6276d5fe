// Trigonometric kernels of the astronomy routines. See fast_trig.h.
#include "astro/fast_trig.h"

#include "astro/angles.h"

#include <cmath>
#include <tuple>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ALMANIX_AVX2_KERNELS 1
#else
#define ALMANIX_AVX2_KERNELS 0
#endif

// The degree kernel splits extended arguments into double pairs, which needs the x87 format.
#define ALMANIX_AVX2_DEGREES (ALMANIX_AVX2_KERNELS && ALMANIX_X87_KERNELS)

namespace almanix::trig {

namespace {

// Coefficient(k) rounded to double for k = First..Last, entry k - First.
template <Extended (*Coefficient)(int), int First, int Last>
constexpr std::array<double, Last - First + 1> DoubleCoefficients = [] {
    std::array<double, Last - First + 1> c{};
    for (int k = First; k <= Last; ++k) c[k - First] = static_cast<double>(Coefficient(k));
    return c;
}();

}  // namespace

#if ALMANIX_X87_KERNELS

namespace {

// Adding and subtracting 1.5 * 2^52 rounds a double below 2^51 to an integer.
constexpr double RoundMagicDouble = 0x1.8p52;

// pi/2 in two doubles: Hi has 33 bits (Hi * j exact for |j| <= 2).
constexpr double PiHalfHiDouble = 0x1921fb544p-32;
constexpr double PiHalfLoDouble = 0x10b4611a626331p-86;
constexpr double TwoOverPiDouble = 0x145f306dc9c883p-53;

// Four doubles: one AVX register, two SSE2 registers, or four scalars, as the target allows.
typedef double Double4 __attribute__((vector_size(32)));

// sum over k = First..Last of Coefficient(k) x^(k - First) by Horner's rule, the coefficients
// rounded to double: c(First) + x (c(First + 1) + x (... + x c(Last))).
// (References rather than values: a 32-byte vector passed by value would change the ABI
// between the AVX2 and default clones.)
template <Extended (*Coefficient)(int), int First, int Last>
__attribute__((always_inline)) inline void Series(const Double4& x, Double4& p) {
    constexpr auto c = DoubleCoefficients<Coefficient, First, Last>;
    p = c[Last - 1 - First] + x * c[Last - First];
    for (int k = Last - First - 2; k >= 0; --k) p = c[k] + x * p;
}

// cos(r) lane by lane for |r| <= pi + a little, in double precision: r = j pi/2 + t with
// |t| <= pi/4, then cos r = cos t, -sin t, -cos t, sin t for j = 0, 1, 2 (or -2), -1.
#if defined(__x86_64__) && defined(__linux__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void CosineOfReducedImpl(const double* r, double* out, int count) {
    const auto cosine4 = [](const double* in, double* result) {
        Double4 x;
        __builtin_memcpy(&x, in, sizeof x);
        const Double4 jf = (x * TwoOverPiDouble + RoundMagicDouble) - RoundMagicDouble;
        const Double4 t = (x - jf * PiHalfHiDouble) - jf * PiHalfLoDouble;
        const Double4 t2 = t * t;
        Double4 sinSeries, cosSeries;
        Series<SinCoefficient, 1, 8>(t2, sinSeries);
        Series<CosCoefficient, 2, 9>(t2, cosSeries);
        const Double4 sinT = t + t * (t2 * sinSeries);
        const Double4 cosT = (1.0 - 0.5 * t2) + t2 * t2 * cosSeries;
        const Double4 j2 = jf * jf;
        const Double4 v = j2 == 1.0 ? sinT : cosT;            // odd j takes the sine
        const Double4 y = (jf == 1.0 || j2 == 4.0) ? -v : v;  // j = 1, 2, -2 negate
        __builtin_memcpy(result, &y, sizeof y);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) cosine4(r + i, out + i);
    if (i < count) {
        double in[4] = {0.0, 0.0, 0.0, 0.0};
        double result[4];
        for (int j = 0; i + j < count; ++j) in[j] = r[i + j];
        cosine4(in, result);
        for (int j = 0; i + j < count; ++j) out[i + j] = result[j];
    }
}

}  // namespace

void CosineOfReduced(const double* r, double* out, int count) {
    CosineOfReducedImpl(r, out, count);
}

#else  // long double is not the x87 format: the C library throughout

void CosineOfReduced(const double* r, double* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = std::cos(r[i]);
}

#endif

namespace {

#if ALMANIX_AVX2_KERNELS

// a + b = s + e exactly (two-sum), lane by lane.
__attribute__((target("avx2,fma"), always_inline)) inline __m256d TwoSum(__m256d a, __m256d b,
                                                                         __m256d& e) {
    const __m256d s = _mm256_add_pd(a, b);
    const __m256d bv = _mm256_sub_pd(s, a);
    e = _mm256_add_pd(_mm256_sub_pd(a, _mm256_sub_pd(s, bv)), _mm256_sub_pd(b, bv));
    return s;
}

// sum over k = First..Last of Coefficient(k) x^(k - First) by Horner's rule with fused
// multiply-adds, the coefficients rounded to double.
template <Extended (*Coefficient)(int), int First, int Last>
__attribute__((target("avx2,fma"), always_inline)) inline __m256d SeriesAvx2(__m256d x) {
    constexpr auto c = DoubleCoefficients<Coefficient, First, Last>;
    __m256d p = _mm256_set1_pd(c[Last - First]);
    for (int k = Last - First - 1; k >= 0; --k) p = _mm256_fmadd_pd(p, x, _mm256_set1_pd(c[k]));
    return p;
}

// SumCosineBlocks on the Avx2 path, to well beyond extended precision apart from the cosines,
// which are good to about 1e-19:
// - The phase B + C tau is formed as a double-double: C tau exactly from the split C and tau,
//   B in its two parts.
// - It is reduced by pi/2 (three-part pi/2, exact first step) to t_hi + t_lo, |t| <= pi/4,
//   with the quadrant k mod 4 selecting +-cos t or +-sin t.
// - A times the cosine is formed exactly for A's high part; the products are summed in four
//   double-double lanes, added up in extended precision at the end.
// tau = tauHi + tauLo exactly.
__attribute__((target("avx2,fma"))) Extended SumBlocksAvx2(const TCosineBlock* blocks,
                                                           std::int32_t count, double tauHi,
                                                           double tauLo) {
    // pi/2 in two doubles (the third part times k stays below 1e-27), 2/pi rounded.
    const __m256d piHalfHi = _mm256_set1_pd(0x1.921fb54442d18p+0);
    const __m256d piHalfMid = _mm256_set1_pd(0x1.1a62633145c07p-54);
    const __m256d twoOverPi = _mm256_set1_pd(0x1.45f306dc9c883p-1);
    const __m256d th = _mm256_set1_pd(tauHi);
    const __m256d tl = _mm256_set1_pd(tauLo);
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d two = _mm256_set1_pd(2.0);
    const __m256d three = _mm256_set1_pd(3.0);
    const __m256d quarter = _mm256_set1_pd(0.25);
    const __m256d four = _mm256_set1_pd(4.0);
    const __m256d signBit = _mm256_set1_pd(-0.0);
    __m256d sumHi = _mm256_setzero_pd();
    __m256d sumLo = _mm256_setzero_pd();
    for (std::int32_t i = 0; i < count; ++i) {
        const TCosineBlock& b = blocks[i];
        const __m256d cHi = _mm256_load_pd(b.CHi);
        const __m256d cLo = _mm256_load_pd(b.CLo);
        const __m256d bHi = _mm256_load_pd(b.BHi);
        const __m256d bLo = _mm256_load_pd(b.BLo);
        // C tau = p + pe exactly, plus the cross terms (C_lo tau_lo is below 1e-28 relative).
        const __m256d p = _mm256_mul_pd(cHi, th);
        const __m256d pe = _mm256_fmsub_pd(cHi, th, p);
        const __m256d cross = _mm256_fmadd_pd(cHi, tl, _mm256_mul_pd(cLo, th));
        __m256d se;
        const __m256d s = TwoSum(p, bHi, se);  // p + B_hi
        // k = round(s / (pi/2)); s - k pi/2_hi is exact, the rest joins the small tail.
        const __m256d k = _mm256_round_pd(_mm256_mul_pd(s, twoOverPi),
                                          _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m256d r = _mm256_fnmadd_pd(k, piHalfHi, s);
        const __m256d m = _mm256_mul_pd(k, piHalfMid);
        const __m256d me = _mm256_fmsub_pd(k, piHalfMid, m);
        const __m256d tail = _mm256_sub_pd(
            _mm256_sub_pd(_mm256_add_pd(_mm256_add_pd(_mm256_add_pd(pe, se), cross), bLo), m), me);
        const __m256d t = _mm256_add_pd(r, tail);
        const __m256d tLo = _mm256_sub_pd(tail, _mm256_sub_pd(t, r));
        // sin(t_hi + t_lo) and cos(t_hi + t_lo) by Taylor series to t^17 and t^18 (truncation
        // below 1e-19 for |t| <= pi/4), with the first-order t_lo corrections.
        const __m256d t2 = _mm256_mul_pd(t, t);
        const __m256d sp = SeriesAvx2<SinCoefficient, 1, 8>(t2);
        const __m256d sinT = _mm256_add_pd(t, _mm256_fmadd_pd(_mm256_mul_pd(t, t2), sp, tLo));
        const __m256d cp = SeriesAvx2<CosCoefficient, 2, 9>(t2);
        const __m256d cosT =
            _mm256_add_pd(_mm256_fnmadd_pd(_mm256_set1_pd(0.5), t2, one),
                          _mm256_fnmadd_pd(t, tLo, _mm256_mul_pd(_mm256_mul_pd(t2, t2), cp)));
        // cos(k pi/2 + t) = cos t, -sin t, -cos t, sin t for k mod 4 = 0, 1, 2, 3.
        const __m256d q = _mm256_fnmadd_pd(four, _mm256_floor_pd(_mm256_mul_pd(k, quarter)), k);
        const __m256d odd =
            _mm256_or_pd(_mm256_cmp_pd(q, one, _CMP_EQ_OQ), _mm256_cmp_pd(q, three, _CMP_EQ_OQ));
        const __m256d negative =
            _mm256_or_pd(_mm256_cmp_pd(q, one, _CMP_EQ_OQ), _mm256_cmp_pd(q, two, _CMP_EQ_OQ));
        const __m256d cosine =
            _mm256_xor_pd(_mm256_blendv_pd(cosT, sinT, odd), _mm256_and_pd(negative, signBit));
        // A cos = v + ve (A_hi cos exactly, A_lo cos rounded), added to the lane sums.
        const __m256d aHi = _mm256_load_pd(b.AHi);
        const __m256d v = _mm256_mul_pd(aHi, cosine);
        const __m256d ve =
            _mm256_fmadd_pd(_mm256_load_pd(b.ALo), cosine, _mm256_fmsub_pd(aHi, cosine, v));
        __m256d sumError;
        const __m256d sum = TwoSum(sumHi, v, sumError);
        sumLo = _mm256_add_pd(sumLo, _mm256_add_pd(sumError, ve));
        sumHi = sum;
    }
    alignas(32) double hi[4], lo[4];
    _mm256_store_pd(hi, sumHi);
    _mm256_store_pd(lo, sumLo);
    Extended total = 0.0L;
    for (int lane = 0; lane < 4; ++lane) total += static_cast<Extended>(hi[lane]);
    for (int lane = 0; lane < 4; ++lane) total += static_cast<Extended>(lo[lane]);
    return total;
}

// The plain-double paths: phase B + C tau by one fused multiply-add on the doubles nearest to
// B, C and tau; reduced by pi to |t| <= pi/2 (the part of pi beyond its double, 1.2e-16 k,
// stays below the phase's own rounding); cos(phase) = (-1)^k cos t with cos t by its Taylor
// series to t^14; A cos summed in double lanes, one accumulator per power, combined by
// Horner's rule in the lanes. A first block holding an amplitude of DoubleDoubleAmplitude or
// more (the constant terms of L0, L1 and R0 and their neighbours; published order puts the
// largest amplitudes first) goes through the double-double kernel instead, so that no double
// lane holds an amplitude above about 1e6 (1e-8 radian or AU). The largest difference from
// the extended sums over years 1 to 9999 stays below 1e-13 radian.
constexpr int DoubleKernelDegree = 7;  // cos t to t^14: below 7e-11 relative
constexpr double PiHi = 0x1.921fb54442d18p+1;
constexpr double RoundMagicDouble52 = 0x1.8p52;  // 1.5 * 2^52: its ulp is 1

alignas(64) constexpr TCosineBlock ZeroBlock{};

// Whether the first block of a series goes through the double-double kernel.
bool NeedsDoubleDouble(const TCosineSeries& series) {
    if (series.Count == 0) return false;
    for (int lane = 0; lane < 4; ++lane)
        if (std::fabs(series.Blocks[0].AHi[lane]) >= DoubleDoubleAmplitude) return true;
    return false;
}

// Four terms, C, B and A from the doubles at c, b and a: A (-1)^k cos t added to sum.
__attribute__((target("avx2,fma"), always_inline)) inline __m256d AddTermsAvx2(
    const double* c, const double* b, const double* a, __m256d th, __m256d sum) {
    const __m256d magic = _mm256_set1_pd(RoundMagicDouble52);
    const __m256d phase = _mm256_fmadd_pd(_mm256_load_pd(c), th, _mm256_load_pd(b));
    const __m256d kk = _mm256_fmadd_pd(phase, _mm256_set1_pd(InvPi), magic);  // k in the low bits
    const __m256d k = _mm256_sub_pd(kk, magic);
    const __m256d t = _mm256_fnmadd_pd(k, _mm256_set1_pd(PiHi), phase);
    const __m256d cosT = SeriesAvx2<CosCoefficient, 0, DoubleKernelDegree>(_mm256_mul_pd(t, t));
    // (-1)^k: the lowest bit of k moved to the sign.
    const __m256d sign = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_castpd_si256(kk), 63));
    return _mm256_fmadd_pd(_mm256_load_pd(a), _mm256_xor_pd(cosT, sign), sum);
}

__attribute__((target("avx2,fma"))) Extended SumPowersDoubleAvx2(const TCosineSeries* powers,
                                                                 int count, double tau,
                                                                 const bool* skipFirst) {
    const __m256d th = _mm256_set1_pd(tau);
    __m256d total = _mm256_setzero_pd();
    for (int p = count - 1; p >= 0; --p) {
        const TCosineSeries& series = powers[p];
        __m256d sum = _mm256_setzero_pd();
        if (series.A && series.B && series.C) {
            for (std::int32_t i = skipFirst[p] ? 1 : 0; i < series.Count; ++i)
                sum = AddTermsAvx2(series.C + 4 * i, series.B + 4 * i, series.A + 4 * i, th, sum);
        } else {
            for (std::int32_t i = skipFirst[p] ? 1 : 0; i < series.Count; ++i) {
                const TCosineBlock& b = series.Blocks[i];
                sum = AddTermsAvx2(b.CHi, b.BHi, b.AHi, th, sum);
            }
        }
        total = _mm256_fmadd_pd(total, th, sum);
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, total);
    return (static_cast<Extended>(lanes[0]) + lanes[1]) +
           (static_cast<Extended>(lanes[2]) + lanes[3]);
}

// GCC 12's AVX-512 headers leave the unused upper half of a widened register undefined on
// purpose, which its own uninitialised-use analysis then reports.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Two blocks side by side in one AVX-512 register.
__attribute__((target("avx512f"), always_inline)) inline __m512d Load2(const double* first,
                                                                       const double* second) {
    return _mm512_insertf64x4(_mm512_broadcast_f64x4(_mm256_load_pd(first)), _mm256_load_pd(second),
                              1);
}

// The AVX-512 kernel: eight terms (two blocks) at a time, the phase in half turns. With
// tauOverPi = tau / pi and B / pi rounded (B' = B InvPi), x = C tauOverPi + B' by one fused
// multiply-add is the phase over pi; x = k + f with k = round(x) and |f| <= 1/2 exactly (no
// part of pi to carry); cos(phase) = (-1)^k cos(pi f) with cos(pi f) a polynomial in f^2 of
// the degree the amplitudes of the eight terms need (HalfTurnCosineTiers). Nine operations on
// the multiply units for eight terms of the lowest tier (280 of the Earth's 311 groups of
// eight) against the radian kernel's twelve; the additions run beside them.
__attribute__((target("avx512f"))) Extended SumPowersDoubleAvx512(const TCosineSeries* powers,
                                                                  int count, double tau,
                                                                  double tauOverPi,
                                                                  const bool* skipFirst) {
    const __m512d th = _mm512_set1_pd(tau);
    const __m512d thPi = _mm512_set1_pd(tauOverPi);
    const __m512d magic = _mm512_set1_pd(RoundMagicDouble52);
    const __m512d invPi = _mm512_set1_pd(InvPi);
    const __m512i one = _mm512_set1_epi64(1);
    const __m512d tier0 = _mm512_set1_pd(HalfTurnCosineTiers[0].MinAmplitude);
    const __m512d tier1 = _mm512_set1_pd(HalfTurnCosineTiers[1].MinAmplitude);
    // Eight terms: A (-1)^k cos(pi f) added to sum, cos(pi f) to the given polynomial; bp is
    // B InvPi.
    const auto terms = [&](const auto& poly, __m512d cv, __m512d bp, __m512d a, __m512d sum)
        __attribute__((target("avx512f"), always_inline)) {
        const __m512d x = _mm512_fmadd_pd(cv, thPi, bp);
        const __m512d kk = _mm512_add_pd(x, magic);
        const __m512d f = _mm512_sub_pd(x, _mm512_sub_pd(kk, magic));  // exact
        const __m512d f2 = _mm512_mul_pd(f, f);
        constexpr int degree =
            static_cast<int>(std::tuple_size_v<std::decay_t<decltype(poly)>>) - 1;
        __m512d cosF = _mm512_set1_pd(poly[degree]);
        for (int j = degree - 1; j >= 0; --j)
            cosF = _mm512_fmadd_pd(cosF, f2, _mm512_set1_pd(poly[j]));
        // (-1)^k: A negated where the lowest bit of k is set.
        const __mmask8 odd = _mm512_test_epi64_mask(_mm512_castpd_si512(kk), one);
        return _mm512_fmadd_pd(_mm512_mask_sub_pd(a, odd, _mm512_setzero_pd(), a), cosF, sum);
    };
    const auto addTerms = [&](__m512d cv, __m512d bp, __m512d a, __m512d sum)
        __attribute__((target("avx512f"), always_inline)) {
        const __m512d size = _mm512_abs_pd(a);
        if (_mm512_cmp_pd_mask(size, tier0, _CMP_GE_OQ))
            return terms(HalfTurnCosine7, cv, bp, a, sum);
        if (_mm512_cmp_pd_mask(size, tier1, _CMP_GE_OQ))
            return terms(HalfTurnCosine6, cv, bp, a, sum);
        return terms(HalfTurnCosine5, cv, bp, a, sum);
    };
    const auto add = [&](const TCosineBlock& b0, const TCosineBlock& b1, __m512d sum)
        __attribute__((target("avx512f"), always_inline)) {
        return addTerms(Load2(b0.CHi, b1.CHi), _mm512_mul_pd(Load2(b0.BHi, b1.BHi), invPi),
                        Load2(b0.AHi, b1.AHi), sum);
    };
    __m512d total = _mm512_setzero_pd();
    for (int p = count - 1; p >= 0; --p) {
        const TCosineSeries& series = powers[p];
        std::int32_t i = skipFirst[p] ? 1 : 0;
        __m512d sum = _mm512_setzero_pd();
        if (series.A && series.B && series.C) {
            // The same terms in the same lanes from the separate arrays: terms 4i to 4i + 7 are
            // blocks i and i + 1; a last lone block is loaded with its upper lanes zero, as
            // beside ZeroBlock.
            const std::int32_t terms = 4 * series.Count;
            std::int32_t k = 4 * i;
            // B InvPi from the table where it holds it (the same rounding: one saved product).
            const auto phaseOverPi = [&](__mmask8 lanes, std::int32_t at)
                __attribute__((target("avx512f"), always_inline)) {
                return series.BOverPi
                           ? _mm512_maskz_loadu_pd(lanes, series.BOverPi + at)
                           : _mm512_mul_pd(_mm512_maskz_loadu_pd(lanes, series.B + at), invPi);
            };
            for (; k + 8 <= terms; k += 8)
                sum = addTerms(_mm512_loadu_pd(series.C + k), phaseOverPi(0xFF, k),
                               _mm512_loadu_pd(series.A + k), sum);
            if (k < terms) {
                const __mmask8 low = 0x0F;
                sum = addTerms(_mm512_maskz_loadu_pd(low, series.C + k), phaseOverPi(low, k),
                               _mm512_maskz_loadu_pd(low, series.A + k), sum);
            }
        } else {
            const TCosineBlock* blocks = series.Blocks;
            for (; i + 2 <= series.Count; i += 2) sum = add(blocks[i], blocks[i + 1], sum);
            if (i < series.Count) sum = add(blocks[i], ZeroBlock, sum);
        }
        total = _mm512_fmadd_pd(total, th, sum);
    }
    alignas(64) double lanes[8];
    _mm512_store_pd(lanes, total);
    Extended sum = 0.0L;
    for (const double lane : lanes) sum += lane;
    return sum;
}

#pragma GCC diagnostic pop

#endif

// SinCosDegrees one angle at a time through SinCosDeg.
void SinCosDegreesScalar(const Extended* x, int count, double* sinHi, double* sinLo, double* cosHi,
                         double* cosLo) {
    for (int i = 0; i < count; ++i) {
        Extended s, c;
        SinCosDeg(x[i], s, c);
        sinHi[i] = static_cast<double>(s);
        sinLo[i] = static_cast<double>(s - static_cast<Extended>(sinHi[i]));
        cosHi[i] = static_cast<double>(c);
        cosLo[i] = static_cast<double>(c - static_cast<Extended>(cosHi[i]));
    }
}

#if ALMANIX_AVX2_DEGREES

// Arguments up to this size in degrees go through the vectorised kernel: the multiple k of
// 5.625 degrees and k mod 64 stay exact in doubles, far below the limits of NormalizeAngle.
constexpr Extended VectorDegreeLimit = 0x1p40L;

// sin(j * 5.625 degrees), j = 0..63, as double pairs (the extended table split exactly).
struct SineTableDD {
    double hi[64], lo[64];
};

constexpr SineTableDD MakeSineTableDD() {
    SineTableDD t{};
    for (int j = 0; j < 64; ++j) {
        t.hi[j] = static_cast<double>(detail::Sines.v[j]);
        t.lo[j] = static_cast<double>(detail::Sines.v[j] - static_cast<Extended>(t.hi[j]));
    }
    return t;
}

alignas(32) constexpr SineTableDD SinesDD = MakeSineTableDD();

// Four angles: x = xHi + xLo degrees exactly. x = k 5.625 + t (exact, |t| <= 2.8125 + a
// little); t in radians as a double pair; sin t and 1 - cos t by their Taylor series (the
// leading terms in double pairs, the rest in doubles, below 1e-21 relative); then
// sin x = S (1 - u) + C sin t and cos x = C (1 - u) - S sin t with S, C = sin, cos(k 5.625).
__attribute__((target("avx2,fma"))) void SinCosDegrees4(const double* xHiIn, const double* xLoIn,
                                                        double* sinHi, double* sinLo, double* cosHi,
                                                        double* cosLo) {
    const __m256d xHi = _mm256_loadu_pd(xHiIn);
    const __m256d xLo = _mm256_loadu_pd(xLoIn);
    const __m256d k = _mm256_round_pd(_mm256_mul_pd(xHi, _mm256_set1_pd(1.0 / 5.625)),
                                      _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    __m256d tdLo;
    const __m256d tdHi = TwoSum(_mm256_fnmadd_pd(k, _mm256_set1_pd(5.625), xHi), xLo, tdLo);
    // t radians = (tdHi + tdLo) (pi/180), pi/180 as a double pair.
    const __m256d radHi = _mm256_set1_pd(0x1.1df46a2529d39p-6);
    const __m256d radLo = _mm256_set1_pd(0x1.5c1d8becdd291p-62);
    const __m256d t = _mm256_mul_pd(tdHi, radHi);
    const __m256d tLo =
        _mm256_fmadd_pd(tdLo, radHi, _mm256_fmadd_pd(tdHi, radLo, _mm256_fmsub_pd(tdHi, radHi, t)));
    const __m256d t2 = _mm256_mul_pd(t, t);
    // sin t = t + sLo; 1 - cos t = uHi + uLo.
    const __m256d sp = SeriesAvx2<SinCoefficient, 1, 5>(t2);
    const __m256d sLo = _mm256_fmadd_pd(_mm256_mul_pd(t, t2), sp, tLo);
    const __m256d cp = SeriesAvx2<CosCoefficient, 2, 6>(t2);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d uHi = _mm256_mul_pd(half, t2);  // exact
    const __m256d t2Err = _mm256_fmadd_pd(_mm256_add_pd(t, t), tLo, _mm256_fmsub_pd(t, t, t2));
    const __m256d uLo = _mm256_fmsub_pd(half, t2Err, _mm256_mul_pd(_mm256_mul_pd(t2, t2), cp));
    // S and C of the multiple k mod 64.
    const __m256d Mod = _mm256_fnmadd_pd(
        _mm256_set1_pd(64.0), _mm256_floor_pd(_mm256_mul_pd(k, _mm256_set1_pd(1.0 / 64.0))), k);
    const __m128i j = _mm256_cvtpd_epi32(Mod);
    const __m128i jc = _mm_and_si128(_mm_add_epi32(j, _mm_set1_epi32(16)), _mm_set1_epi32(63));
    const __m256d zero = _mm256_setzero_pd();
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    const __m256d SHi = _mm256_mask_i32gather_pd(zero, SinesDD.hi, j, all, 8);
    const __m256d SLo = _mm256_mask_i32gather_pd(zero, SinesDD.lo, j, all, 8);
    const __m256d CHi = _mm256_mask_i32gather_pd(zero, SinesDD.hi, jc, all, 8);
    const __m256d CLo = _mm256_mask_i32gather_pd(zero, SinesDD.lo, jc, all, 8);
    // a (1 - u) + b sin t with a, b = S, C for the sine and C, -S for the cosine.
    const auto combine = [&](__m256d aHi, __m256d aLo, __m256d bHi, __m256d bLo, double* outHi,
                             double* outLo) __attribute__((target("avx2,fma"))) {
        const __m256d au = _mm256_mul_pd(aHi, uHi);  // a u, exact with its error term
        const __m256d auErr = _mm256_fmsub_pd(aHi, uHi, au);
        const __m256d bt = _mm256_mul_pd(bHi, t);  // b t, exact with its error term
        const __m256d btErr = _mm256_fmsub_pd(bHi, t, bt);
        __m256d e1, e2;
        const __m256d s1 = TwoSum(aHi, bt, e1);
        const __m256d s2 = TwoSum(s1, _mm256_sub_pd(_mm256_setzero_pd(), au), e2);
        // Small terms: a_lo (1 - u), b_lo sin t, b_hi sLo, a_hi uLo, and the errors.
        __m256d small = _mm256_add_pd(e1, e2);
        small = _mm256_add_pd(small, _mm256_sub_pd(btErr, auErr));
        small = _mm256_add_pd(small, _mm256_fnmadd_pd(aLo, uHi, aLo));
        small = _mm256_fmadd_pd(bLo, t, small);
        small = _mm256_fmadd_pd(bHi, sLo, small);
        small = _mm256_fnmadd_pd(aHi, uLo, small);
        const __m256d hi = _mm256_add_pd(s2, small);
        _mm256_storeu_pd(outHi, hi);
        _mm256_storeu_pd(outLo, _mm256_sub_pd(small, _mm256_sub_pd(hi, s2)));
    };
    combine(SHi, SLo, CHi, CLo, sinHi, sinLo);
    const __m256d minus = _mm256_set1_pd(-0.0);
    combine(CHi, CLo, _mm256_xor_pd(SHi, minus), _mm256_xor_pd(SLo, minus), cosHi, cosLo);
}

#endif

}  // namespace

bool HasAvx2Fma() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool supported = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return supported;
#else
    return false;
#endif
}

void SinCosDegrees(const Extended* x, int count, double* sinHi, double* sinLo, double* cosHi,
                   double* cosLo) {
#if ALMANIX_AVX2_DEGREES
    bool inRange = HasAvx2Fma();
    for (int i = 0; i < count && inRange; ++i)
        inRange = x[i] < VectorDegreeLimit && x[i] > -VectorDegreeLimit;  // false for NaN
    if (inRange) {
        for (int i = 0; i < count; i += 4) {
            const int n = count - i < 4 ? count - i : 4;
            double xHi[4] = {0.0, 0.0, 0.0, 0.0}, xLo[4] = {0.0, 0.0, 0.0, 0.0};
            for (int j = 0; j < n; ++j) {
                xHi[j] = static_cast<double>(x[i + j]);
                xLo[j] = static_cast<double>(x[i + j] - static_cast<Extended>(xHi[j]));
            }
            double sh[4], sl[4], ch[4], cl[4];
            SinCosDegrees4(xHi, xLo, sh, sl, ch, cl);
            for (int j = 0; j < n; ++j) {
                sinHi[i + j] = sh[j];
                sinLo[i + j] = sl[j];
                cosHi[i + j] = ch[j];
                cosLo[i + j] = cl[j];
            }
        }
        return;
    }
#endif
    SinCosDegreesScalar(x, count, sinHi, sinLo, cosHi, cosLo);
}

namespace {

// The terms of a block as extended values: Hi + Lo is exact.
Extended Join(const double* hi, const double* lo, int lane) {
    return static_cast<Extended>(hi[lane]) + static_cast<Extended>(lo[lane]);
}

// SumCosineBlocks term by term: the cosines of each block's reduced arguments as one batch
// of CosineOfReduced (X87), or std::cos of the extended argument (Library).
Extended SumBlocksScalar(const TCosineBlock* blocks, std::int32_t count, Extended tau,
                         bool library) {
    Extended sum = 0.0L;
    if (library) {
        for (std::int32_t i = 0; i < count; ++i)
            for (int lane = 0; lane < 4; ++lane)
                sum += Join(blocks[i].AHi, blocks[i].ALo, lane) *
                       std::cos(Join(blocks[i].BHi, blocks[i].BLo, lane) +
                                Join(blocks[i].CHi, blocks[i].CLo, lane) * tau);
        return sum;
    }
    // Up to BatchBlocks blocks: their reduced arguments, then their cosines as one batch.
    constexpr std::int32_t BatchBlocks = 16;
    double reduced[4 * BatchBlocks], cosines[4 * BatchBlocks];
    for (std::int32_t first = 0; first < count; first += BatchBlocks) {
        const std::int32_t n = count - first < BatchBlocks ? count - first : BatchBlocks;
        for (std::int32_t i = 0; i < n; ++i) {
            const TCosineBlock& b = blocks[first + i];
            for (int lane = 0; lane < 4; ++lane)
                reduced[4 * i + lane] =
                    ReduceTwoPi(Join(b.BHi, b.BLo, lane) + Join(b.CHi, b.CLo, lane) * tau);
        }
        CosineOfReduced(reduced, cosines, 4 * n);
        for (std::int32_t i = 0; i < n; ++i)
            for (int lane = 0; lane < 4; ++lane)
                sum += Join(blocks[first + i].AHi, blocks[first + i].ALo, lane) *
                       static_cast<Extended>(cosines[4 * i + lane]);
    }
    return sum;
}

}  // namespace

bool HasAvx512() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool supported = __builtin_cpu_supports("avx512f") && HasAvx2Fma();
    return supported;
#else
    return false;
#endif
}

bool PathAvailable(TTrigPath Path) {
    switch (Path) {
        case TTrigPath::Avx512:
            return ALMANIX_AVX2_KERNELS && HasAvx512();
        case TTrigPath::Avx2:
            return ALMANIX_AVX2_KERNELS && HasAvx2Fma();
        case TTrigPath::X87:
            return ALMANIX_X87_KERNELS;
        case TTrigPath::Library:
            return true;
    }
    return false;
}

TTrigPath FastestPath() {
    static const TTrigPath path = PathAvailable(TTrigPath::Avx512) ? TTrigPath::Avx512
                                  : PathAvailable(TTrigPath::Avx2) ? TTrigPath::Avx2
                                  : PathAvailable(TTrigPath::X87)  ? TTrigPath::X87
                                                                   : TTrigPath::Library;
    return path;
}

Extended SumCosinePowers(const TCosineSeries* Powers, int Count, Extended Tau, TTrigPath Path) {
#if ALMANIX_AVX2_KERNELS
    const bool avx512 = Path == TTrigPath::Avx512 && HasAvx512();
    if ((Path == TTrigPath::Avx2 || avx512) && HasAvx2Fma()) {
        const double tauHi = static_cast<double>(Tau);
        const double tauLo = static_cast<double>(Tau - static_cast<Extended>(tauHi));
        bool skipFirst[MaxPowers];
        Extended first = 0.0L;  // the double-double first blocks, by Horner's rule
        for (int p = Count - 1; p >= 0; --p) {
            skipFirst[p] = NeedsDoubleDouble(Powers[p]);
            first = first * Tau +
                    (skipFirst[p] ? SumBlocksAvx2(Powers[p].Blocks, 1, tauHi, tauLo) : 0.0L);
        }
        if (avx512) {
            const double tauOverPi = static_cast<double>(Tau / Pi);
            return first + SumPowersDoubleAvx512(Powers, Count, tauHi, tauOverPi, skipFirst);
        }
        return first + SumPowersDoubleAvx2(Powers, Count, tauHi, skipFirst);
    }
#endif
    Extended r = 0.0L;
    for (int p = Count - 1; p >= 0; --p)
        r = r * Tau +
            SumBlocksScalar(Powers[p].Blocks, Powers[p].Count, Tau, Path == TTrigPath::Library);
    return r;
}

Extended SumCosineBlocks(const TCosineBlock* Blocks, std::int32_t Count, Extended Tau,
                         TTrigPath Path) {
    const TCosineSeries series{Blocks, Count};
    return SumCosinePowers(&series, 1, Tau, Path);
}

}  // namespace almanix::trig
