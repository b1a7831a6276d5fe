// Speed of the VSOP87 Earth series and of the Sun and Moon positions.
#include <benchmark/benchmark.h>

#include "astro/fast_trig.h"
#include "astro/positions.h"
#include "astro/vsop87.h"
#include "astro/vsop87_tables.h"

namespace almanix {
namespace {

// Instants spread over a few centuries, so that no argument repeats between iterations.
TDateTime Instant(std::int64_t i) {
    return 33890.0 + static_cast<double>(i % 40000) * 3.7;
}

void BM_EarthHeliocentric(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state) {
        Extended L, B, R;
        EarthHeliocentric(Instant(i++), L, B, R);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_EarthHeliocentric)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The 2425 terms of the three coordinates on one path of the trigonometric kernels
// (0 Avx512, 1 Avx2, 2 X87, 3 Library), without the evaluator around them.
void BM_EarthSeriesPath(benchmark::State& state) {
    const auto path = static_cast<trig::TTrigPath>(state.range(0));
    if (!trig::PathAvailable(path)) {
        state.SkipWithError("path not available on this processor");
        return;
    }
    std::int64_t i = 0;
    for (auto _ : state) {
        const Extended tau = (Instant(i++) - 36526.5) / 365250.0;
        Extended sum = 0.0L;
        for (const auto* series :
             {vsop87::EarthLongitudeBlocks, vsop87::EarthLatitudeBlocks, vsop87::EarthRadiusBlocks})
            sum += trig::SumCosinePowers(series, vsop87::PowerCount, tau, path);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EarthSeriesPath)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SunPosition(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state) {
        TSkyPosition p;
        SunPosition(Instant(i++), p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SunPosition)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MoonPosition(benchmark::State& state) {
    std::int64_t i = 0;
    for (auto _ : state) {
        TSkyPosition p;
        MoonPosition(Instant(i++), p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_MoonPosition)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace almanix
