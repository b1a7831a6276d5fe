// Speed of the sky of a place: the rise, set, twilight and transit scans of sky over a year.
//
// BM_SkyYear is also run by bench/peers.sh against astronomy-engine doing the same searches
// (bench/peers/sky.js): keep the place and the days in step.
#include <benchmark/benchmark.h>

#include "almanac/sky.h"
#include "astro/rise_set.h"
#include "rtl/datetime.h"

namespace almanix {
namespace {

// Berlin (zone1970.tab's 52.5 N, 13.3667 E), the civil days of 2024 in UTC+1.
const TObserver Berlin{52.5, 13.366666666666667, 0};

TCivilDay DayOf2024(int Index) {
    const TDateTime start = EncodeDate(2024, 1, 1) + Index - 1.0 / 24;
    return {start, start + 1, start + 0.5};
}

// Sunrise, sunset, noon, three dawns and dusks, moonrise, moonset, transit and the Moon's
// illumination: every day of 2024 (366).
void BM_SkyYear(benchmark::State& state) {
    for (auto _ : state)
        for (int d = 0; d < 366; ++d) benchmark::DoNotOptimize(SkyOfDay(Berlin, DayOf2024(d)));
}
BENCHMARK(BM_SkyYear)->Unit(benchmark::kMillisecond);

// One depression of the Sun over one day, the call the Jewish times make for each angle.
void BM_SunCrossingsDay(benchmark::State& state) {
    int d = 0;
    for (auto _ : state) {
        const TCivilDay day = DayOf2024(d++ % 366);
        benchmark::DoNotOptimize(SunCrossings(Berlin, day.Start, day.End, -16.1L));
    }
}
BENCHMARK(BM_SunCrossingsDay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace almanix
