// The sky of one civil day at one place, as the command-line tool and the Sun and Moon window
// show it: sunrise, sunset, solar noon, the three twilights, moonrise, moonset and the Moon's
// transit, each an instant or the reason there is none, with the day length and the Moon's
// illumination.
// Time scale: UT in and out (TDateTime days since 1899-12-30); the caller turns its civil day
// in a time zone into UT bounds, so that a day of a daylight-saving change is 23 or 25 hours
// long and every event belongs to the civil date on which it falls.
#pragma once

#include <string>
#include <vector>

#include "astro/horizon.h"
#include "rtl/types.h"

namespace almanix {

// A civil day in UT: [Start, End) and the instant of 12:00 local time.
struct TCivilDay {
    TDateTime Start;
    TDateTime End;
    TDateTime Noon;
};

// An event of the day: its instant (UT), or none and the reason ("The Sun is up all day").
struct TSkyEvent {
    bool Happens = false;
    TDateTime Instant = 0;  // UT, when Happens
    std::string Reason;     // when not
};

enum class TSunState { RisesAndSets, UpAllDay, DownAllDay };

struct TSkyDay {
    TSkyEvent Sunrise, Sunset, SolarNoon;
    TSkyEvent CivilDawn, CivilDusk, NauticalDawn, NauticalDusk;
    TSkyEvent AstronomicalDawn, AstronomicalDusk;
    TSkyEvent Moonrise, Moonset, MoonTransit;
    Extended DayLength = 0;  // seconds of the day with the Sun's centre above the sunrise altitude
    TSunState Sun = TSunState::RisesAndSets;
    TDateTime IlluminationInstant = 0;  // UT: the Moon's transit, or Noon without one
    Extended MoonIllumination = 0;      // illuminated fraction at that instant, 0 to 1
};

// Given:    Observer   the place
//           Day        the civil day in UT (End - Start between 1 and 48 hours)
// Returned: the day's sky. Rising and setting as TSkyTrack::RiseSet gives them (the Sun's
//           centre at -50', the Moon's upper limb at -34', topocentric, both lowered by the
//           dip for the elevation); twilights with the Sun's centre at -6, -12, -18 degrees,
//           geometric; solar noon and the Moon's transit at hour angle 0. Where an event
//           happens twice in the day (the Moon at high latitudes), the first.
//           The reasons: "The Sun is up all day", "The Sun is down all day", "No sunrise on
//           this day"; for a twilight "The Sun stays above -6° all day" or "... below ...";
//           "The Moon is up all day", "The Moon is down all day", "No moonrise on this day";
//           "No solar noon on this day", "No moon transit on this day".
// Notes:    Raises E_OutOfAlgorithmRange for a day outside those bounds, and the errors of
//           the positions (EConvertError outside the years 1..9999).
TSkyDay SkyOfDay(const TObserver& Observer, const TCivilDay& Day);

// The altitudes the day's scan tracks, for a chart: Instants evenly spread over the day, its
// Start and End included, and at each the Sun's centre and the Moon's upper limb (topocentric,
// geometric, degrees; rising and setting are their passes through the altitudes SkyOfDay
// names).
struct TSkyAltitudes {
    std::vector<TDateTime> Instants;  // UT
    std::vector<Extended> Sun, Moon;
};

// Given:    Observer, Day as SkyOfDay; Samples the intervals of the day to sample (1..10000)
// Returned: SkyOfDay(Observer, Day), and the Samples + 1 altitudes of its tracks in Altitudes
// Notes:    Raises E_OutOfAlgorithmRange for a count outside 1..10000, else as SkyOfDay.
TSkyDay SkyOfDay(const TObserver& Observer, const TCivilDay& Day, int Samples,
                 TSkyAltitudes& Altitudes);

}  // namespace almanix
