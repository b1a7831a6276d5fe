// The Chinese almanac of every day of a year, as `huangli` over a year computes it: one
// THuangliCalendar (the solar terms of the year and its neighbours computed once, the lunar
// dates walked), each day's fields and texts. Target: 50 ms of CPU for a year.
#include <benchmark/benchmark.h>

#include <string>

#include "almanac/huangli.h"
#include "rtl/datetime.h"

namespace almanix {
namespace {

void BM_HuangliYear(benchmark::State& state) {
    const TDateTime first = EncodeDate(2024, 1, 1), last = EncodeDate(2024, 12, 31);
    for (auto _ : state) {
        THuangliCalendar calendar;
        std::size_t bytes = 0;
        for (TDateTime day = first; day <= last; day += 1) {
            const THuangliDay h = calendar.DayOf(day);
            // The texts a record shows, so that the count includes writing them.
            bytes += PillarText(h.DayPillar).size() + PengZuText(h.DayPillar).size() +
                     h.LunarNative.size() + NayinText(h.DayPillar).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_HuangliYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace almanix
