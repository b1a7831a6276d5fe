// Fuzz target for the rising, setting, twilight and transit search (TSkyTrack, SkyOfDay) at any
// place -90..90, -180..180, -10000..10000 m, over any interval of one civil day (1 to 48 hours,
// in UT) in the years 1 to 9999.
//
// Contract: the search ends (libFuzzer's timeout and the replay's alarm bound it) and raises
// nothing but EConvertError or EInvalidOp, and those only where the interval with its hour of
// margin reaches outside the years 1..9999 in dynamical time. Every crossing lies in
// [From, To), in time order, rises and sets alternating, and there the body's exact altitude
// (not the track's interpolation) is the target's within 0.001 degree; a transit has an
// hour angle within 0.001 degree of 0; an interval called above (below) the altitude throughout
// has no crossing and its exact altitude is above (below) at every sampled instant, within
// 0.01 degree (a pair of passes less than a second apart, an altitude only touched, is
// documented to go unreported). SkyOfDay's day length is finite and within the day, its events
// within the day, and up or down all day agrees with sunrise and sunset.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "almanac/sky.h"
#include "astro/delta_t.h"
#include "astro/horizon.h"
#include "astro/rise_set.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/sky_input.h"
#include "tests/support/sky_reference.h"

using namespace almanix;
using namespace almanix::fuzz;

namespace {

constexpr Extended EventTolerance = 0.001;
constexpr Extended AllDayTolerance = 0.01;

std::string Where(const TObserver& O, TDateTime From, TDateTime To) {
    return "(" + Show(O.Latitude) + ", " + Show(O.Longitude) + ", " + Show(O.Elevation) + " m, " +
           Show(From) + " .. " + Show(To) + ")";
}

// The exact altitude the track follows, and its target for rising and setting.
Extended ExactAltitude(TSkyBody Body, const TObserver& O, TDateTime T) {
    return testing_support::ReferenceSky(Body, O, T).Altitude;
}

void CheckCrossings(TSkyBody Body, const TObserver& O, TDateTime From, TDateTime To,
                    const TCrossings& C, Extended Target, const std::string& Call) {
    Check(!(C.AlwaysAbove && C.AlwaysBelow), Call + ": above and below all the time");
    if (C.AlwaysAbove || C.AlwaysBelow) {
        Check(C.Rises.empty() && C.Sets.empty(), Call + ": crossings on a day without any");
        for (int i = 0; i <= 24; ++i) {
            const TDateTime t = From + (To - From) * i / 24.0 * (1 - 1e-9);
            const Extended h = ExactAltitude(Body, O, t);
            Check(C.AlwaysAbove ? h > Target - AllDayTolerance : h < Target + AllDayTolerance,
                  Call + ": called " + (C.AlwaysAbove ? "above" : "below") + " all day, but at " +
                      Show(t) + " the altitude is " + Show(h) + " against " + Show(Target));
        }
        return;
    }
    Check(!C.Rises.empty() || !C.Sets.empty(), Call + ": neither crossings nor all day");
    std::vector<std::pair<TDateTime, bool>> passes;
    for (const TDateTime t : C.Rises) passes.emplace_back(t, true);
    for (const TDateTime t : C.Sets) passes.emplace_back(t, false);
    Check(std::is_sorted(C.Rises.begin(), C.Rises.end()) &&
              std::is_sorted(C.Sets.begin(), C.Sets.end()),
          Call + ": crossings out of order");
    std::sort(passes.begin(), passes.end());
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const auto [t, rise] = passes[i];
        Check(std::isfinite(t) && t >= From && t < To,
              Call + ": a crossing at " + Show(t) + " outside the interval");
        if (i > 0)
            Check(passes[i - 1].second != rise,
                  Call + ": two " + (rise ? "rises" : "sets") + " in a row, at " + Show(t));
        const Extended h = ExactAltitude(Body, O, t);
        Check(std::isfinite(h) && std::fabs(h - Target) <= EventTolerance,
              Call + ": at the " + (rise ? "rise " : "set ") + Show(t) + " the altitude is " +
                  Show(h) + ", not " + Show(Target));
    }
}

void Track(FuzzInput& In, const TObserver& O, TDateTime From, TDateTime To) {
    const TSkyBody body = In.Bool() ? TSkyBody::Moon : TSkyBody::Sun;
    const std::string call =
        std::string(body == TSkyBody::Sun ? "Sun" : "Moon") + " track " + Where(O, From, To);
    const TSkyTrack track(body, O, From, To);

    // Rising and setting, and for the Sun the twilights or any altitude of the sky.
    const Extended dip = HorizonDip(O.Elevation);
    const Extended riseSet = (body == TSkyBody::Sun ? SunriseAltitude : -HorizonRefraction) - dip;
    CheckCrossings(body, O, From, To, track.RiseSet(), riseSet, call + " RiseSet");
    static constexpr Extended Altitudes[] = {CivilTwilightAltitude, NauticalTwilightAltitude,
                                             AstronomicalTwilightAltitude, 0};
    const Extended altitude =
        In.Bool() ? Altitudes[In.Byte() % std::size(Altitudes)] : (In.U16() / 65535.0L) * 180 - 90;
    CheckCrossings(body, O, From, To, track.Crossings(altitude), altitude,
                   call + " Crossings(" + Show(altitude) + ")");

    std::vector<TDateTime> transits = track.Transits();
    Check(std::is_sorted(transits.begin(), transits.end()), call + ": transits out of order");
    for (const TDateTime t : transits) {
        Check(std::isfinite(t) && t >= From && t < To,
              call + ": a transit at " + Show(t) + " outside the interval");
        const Extended h = testing_support::ReferenceSky(body, O, t).HourAngle;
        Check(std::fabs(h) <= EventTolerance,
              call + ": at the transit " + Show(t) + " the hour angle is " + Show(h));
    }
}

void Day(const TObserver& O, TDateTime From, TDateTime To) {
    const std::string call = "SkyOfDay" + Where(O, From, To);
    const TSkyDay sky = SkyOfDay(O, {From, To, From + (To - From) / 2});
    Check(std::isfinite(sky.DayLength) && sky.DayLength >= 0 &&
              sky.DayLength <= (To - From) * 86400 + 1e-3,
          call + ": day length " + Show(sky.DayLength));
    Check(std::isfinite(sky.MoonIllumination) && sky.MoonIllumination >= 0 &&
              sky.MoonIllumination <= 1,
          call + ": Moon illumination " + Show(sky.MoonIllumination));
    for (const TSkyEvent* e :
         {&sky.Sunrise, &sky.Sunset, &sky.SolarNoon, &sky.CivilDawn, &sky.CivilDusk,
          &sky.NauticalDawn, &sky.NauticalDusk, &sky.AstronomicalDawn, &sky.AstronomicalDusk,
          &sky.Moonrise, &sky.Moonset, &sky.MoonTransit}) {
        if (e->Happens)
            Check(e->Instant >= From && e->Instant < To,
                  call + ": an event at " + Show(e->Instant) + " outside the day");
        else
            Check(!e->Reason.empty(), call + ": an event missing without a reason");
    }
    if (sky.Sun != TSunState::RisesAndSets)
        Check(!sky.Sunrise.Happens && !sky.Sunset.Happens,
              call + ": up or down all day, yet a sunrise or sunset");
    if (sky.Sun == TSunState::UpAllDay)
        Check(std::fabs(sky.DayLength - (To - From) * 86400) < 1e-3,
              call + ": up all day, day length " + Show(sky.DayLength));
    if (sky.Sun == TSunState::DownAllDay)
        Check(sky.DayLength == 0, call + ": down all day, day length " + Show(sky.DayLength));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const TObserver observer = DrawObserver(in);
    const DrawnDay drawn = DrawCivilDay(in);
    const TDateTime from = drawn.Start, to = from + drawn.Hours / 24;
    const bool whole = in.Bool();

    // Positions exist for dynamical time in the years 1..9999; the track looks an hour beyond.
    const bool edge = DynamicalFromUniversal(from - 0.1) < FirstDay ||
                      DynamicalFromUniversal(to + 0.1) >= LastDay + 1;
    try {
        if (whole)
            Day(observer, from, to);
        else
            Track(in, observer, from, to);
    } catch (const EConvertError& e) {
        Check(edge, std::string("EConvertError inside the years: ") + e.what() + " " +
                        Where(observer, from, to));
    } catch (const EInvalidOp& e) {
        Check(edge, std::string("EInvalidOp inside the years: ") + e.what() + " " +
                        Where(observer, from, to));
    } catch (const Exception& e) {
        Fail(std::string("undocumented failure: ") + e.what() + " " + Where(observer, from, to));
    }
    return 0;
}
