// One update of the Moon and seasons window without the window: the Moon view of the instant
// (the Sun and Moon positions once), the seven Moon fields, the 64-pixel colour picture of the
// phase and the four season starts, as the window formats them.
#include <benchmark/benchmark.h>

#include "almanac/lunar_fields.h"
#include "almanac/moon_view.h"
#include "astro/angles.h"
#include "mooncomp/moon_drawing.h"
#include "rtl/datetime.h"

namespace {

using namespace almanix;

void BM_LunarUpdate(benchmark::State& state) {
    const TFormatSettings settings;
    TDateTime x = 0;
    if (!TryLunarInstant(LunarDateTimeText(1, 10, 2000, "21:30"), x, settings)) {
        state.SkipWithError("the fixed instant does not parse");
        return;
    }
    for (auto _ : state) {
        const TMoonView view = MoonViewAt(x, 2000);
        benchmark::DoNotOptimize(PhaseText(view, settings));
        benchmark::DoNotOptimize(AgeText(view, settings));
        benchmark::DoNotOptimize(LunationText(view));
        benchmark::DoNotOptimize(DiameterText(view, settings));
        benchmark::DoNotOptimize(DistanceText(view, settings));
        benchmark::DoNotOptimize(
            DrawMoon(ms64, msColor, rot_none, NormalizeAngle(view.PhaseAngle.Get()), false));
        benchmark::DoNotOptimize(EclipseText(view, settings));
        benchmark::DoNotOptimize(BlueMoonText(view, settings));
        for (TSeason season : {seWinter, seSpring, seSummer, seAutumn})
            benchmark::DoNotOptimize(SeasonText(view, season, settings));
    }
}
BENCHMARK(BM_LunarUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
