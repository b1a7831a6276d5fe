#include "almanac/moon_view.h"

#include "astro/moon_state.h"
#include "astro/phases.h"
#include "astro/positions.h"
#include "astro/solar_terms.h"

namespace almanix {

TMoonView MoonViewAt(TDateTime Instant, int SeasonYear) {
    TMoonView view;
    view.Instant = Instant;
    view.SeasonYear = SeasonYear;

    // The positions of the instant, once: the Sun first, as every routine of the instant asks.
    const auto sun = TOutcome<TSkyPosition>::Of([Instant] {
        TSkyPosition p;
        SunPosition(Instant, p);
        return p;
    });
    const auto moon = TOutcome<TSkyPosition>::Of([Instant] {
        TSkyPosition p;
        MoonPosition(Instant, p);
        return p;
    });

    view.PhaseAngle = TOutcome<Extended>::Of([&] { return MoonPhaseAngle(sun.Get(), moon.Get()); });
    view.Illumination =
        TOutcome<Extended>::Of([&] { return IlluminationOfPhaseAngle(view.PhaseAngle.Get()); });
    view.Age = TOutcome<Extended>::Of([&] { return MoonAge(sun.Get(), moon.Get()); });
    view.Lunation = TOutcome<std::int32_t>::Of([Instant] { return LunationNumber(Instant); });
    view.Diameter = TOutcome<Extended>::Of([&] { return MoonDiameter(moon.Get()); });
    view.Distance = TOutcome<Extended>::Of([&] { return MoonDistance(moon.Get()); });
    view.NextEclipse = TOutcome<TSyzygy>::Of([Instant] {
        TSyzygy s;
        s.Instant = Instant;
        s.Kind = NextSyzygyEclipse(s.Instant, false);
        return s;
    });
    view.NextFullMoon = TOutcome<TFullMoon>::Of([Instant] {
        TFullMoon f;
        f.Instant = NextPhaseAfter(mpFullMoon, Instant);
        f.Eclipse = LunarEclipseOf(f.Instant);
        return f;
    });
    view.NextBlueMoon = TOutcome<TDateTime>::Of([Instant] { return NextBlueMoon(Instant); });
    for (const TSeason season : {seWinter, seSpring, seSummer, seAutumn})
        view.Seasons[season] =
            TOutcome<TDateTime>::Of([=] { return SeasonStart(SeasonYear, season); });
    return view;
}

}  // namespace almanix
