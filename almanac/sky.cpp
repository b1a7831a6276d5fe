#include "almanac/sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/delta_t.h"
#include "astro/moon_state.h"
#include "astro/rise_set.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

constexpr Extended SecondsPerDay = 86400;

TSkyEvent First(const std::vector<TDateTime>& Instants, const std::string& Otherwise) {
    if (Instants.empty()) return {false, 0, Otherwise};
    return {true, Instants.front(), std::string()};
}

// Upward and downward passes of one altitude, with the reasons for the missing ones.
void Pair(const TCrossings& C, const std::string& AlwaysAbove, const std::string& AlwaysBelow,
          const std::string& NoRise, const std::string& NoSet, TSkyEvent& Rise, TSkyEvent& Set) {
    const std::string both = C.AlwaysAbove ? AlwaysAbove : AlwaysBelow;
    const bool none = C.AlwaysAbove || C.AlwaysBelow;
    Rise = First(C.Rises, none ? both : NoRise);
    Set = First(C.Sets, none ? both : NoSet);
}

void Twilight(const TSkyTrack& Sun, Extended Altitude, const char* Name, TSkyEvent& Dawn,
              TSkyEvent& Dusk) {
    const std::string degrees = std::to_string(static_cast<int>(Altitude));
    Pair(Sun.Crossings(Altitude), "The Sun stays above " + degrees + "° all day",
         "The Sun stays below " + degrees + "° all day",
         std::string("No ") + Name + " dawn on this day",
         std::string("No ") + Name + " dusk on this day", Dawn, Dusk);
}

// Seconds of [Start, End) between rises and sets: above at the start when the first pass is a
// set (or there is none and the body stays above).
Extended TimeAbove(const TCrossings& C, TDateTime Start, TDateTime End) {
    std::vector<std::pair<TDateTime, bool>> passes;
    for (const TDateTime t : C.Rises) passes.emplace_back(t, true);
    for (const TDateTime t : C.Sets) passes.emplace_back(t, false);
    std::sort(passes.begin(), passes.end());
    bool above = passes.empty() ? C.AlwaysAbove : !passes.front().second;
    Extended since = Start, total = 0;
    for (const auto& [t, rise] : passes) {
        if (above && !rise) total += t - since;
        if (rise) since = t;
        above = rise;
    }
    if (above) total += End - since;
    return total * SecondsPerDay;
}

TSkyDay Scan(const TObserver& Observer, const TCivilDay& Day, int Samples,
             TSkyAltitudes* Altitudes) {
    const Extended length = static_cast<Extended>(Day.End) - Day.Start;
    if (!(length >= 1.0L / 24 && length <= 2.0L))
        throw E_OutOfAlgorithmRange("A civil day lasts 1 to 48 hours");
    TSkyDay sky;

    const TSkyTrack sun(TSkyBody::Sun, Observer, Day.Start, Day.End);
    const TCrossings sunRiseSet = sun.RiseSet();
    Pair(sunRiseSet, "The Sun is up all day", "The Sun is down all day", "No sunrise on this day",
         "No sunset on this day", sky.Sunrise, sky.Sunset);
    sky.Sun = sunRiseSet.AlwaysAbove   ? TSunState::UpAllDay
              : sunRiseSet.AlwaysBelow ? TSunState::DownAllDay
                                       : TSunState::RisesAndSets;
    sky.DayLength = TimeAbove(sunRiseSet, Day.Start, Day.End);
    sky.SolarNoon = First(sun.Transits(), "No solar noon on this day");
    Twilight(sun, CivilTwilightAltitude, "civil", sky.CivilDawn, sky.CivilDusk);
    Twilight(sun, NauticalTwilightAltitude, "nautical", sky.NauticalDawn, sky.NauticalDusk);
    Twilight(sun, AstronomicalTwilightAltitude, "astronomical", sky.AstronomicalDawn,
             sky.AstronomicalDusk);

    const TSkyTrack moon(TSkyBody::Moon, Observer, Day.Start, Day.End);
    Pair(moon.RiseSet(), "The Moon is up all day", "The Moon is down all day",
         "No moonrise on this day", "No moonset on this day", sky.Moonrise, sky.Moonset);
    sky.MoonTransit = First(moon.Transits(), "No moon transit on this day");
    sky.IlluminationInstant = sky.MoonTransit.Happens ? sky.MoonTransit.Instant : Day.Noon;
    sky.MoonIllumination = MoonIllumination(DynamicalFromUniversal(sky.IlluminationInstant));

    if (Altitudes != nullptr) {
        *Altitudes = {};
        for (int i = 0; i <= Samples; ++i) {
            const TDateTime t =
                i == Samples ? Day.End : static_cast<TDateTime>(Day.Start + length * i / Samples);
            Altitudes->Instants.push_back(t);
            Altitudes->Sun.push_back(sun.Altitude(t));
            Altitudes->Moon.push_back(moon.Altitude(t));
        }
    }
    return sky;
}

}  // namespace

TSkyDay SkyOfDay(const TObserver& Observer, const TCivilDay& Day) {
    return Scan(Observer, Day, 0, nullptr);
}

TSkyDay SkyOfDay(const TObserver& Observer, const TCivilDay& Day, int Samples,
                 TSkyAltitudes& Altitudes) {
    if (Samples < 1 || Samples > 10000)
        throw E_OutOfAlgorithmRange("A day's altitudes are sampled 1 to 10000 times");
    return Scan(Observer, Day, Samples, &Altitudes);
}

}  // namespace almanix
