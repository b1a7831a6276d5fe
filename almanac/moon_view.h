// The Moon and the seasons at one instant, as the Moon and seasons window and almanix-cli's moon
// record show them, computed once: the apparent positions of the Sun and the Moon are evaluated
// once for the instant and every quantity of the instant is taken from them. Each field keeps
// its own error, so that the window writes its fields in order and stops, with the same error,
// where the calculation failed, and the CLI records the errors of its parts.
//
// The instant is a TDateTime used directly as dynamical time (no delta-T, no time zone).
#pragma once

#include <array>
#include <cstdint>

#include "almanac/almanac.h"
#include "almanac/outcome.h"
#include "astro/eclipses.h"
#include "rtl/types.h"

namespace almanix {

// The window's next full moon: NextSyzygyEclipse's instant for a full moon and its kind.
struct TSyzygy {
    TDateTime Instant = 0;
    TEclipseKind Kind = ekNone;
};

// The full moon of the phase lists (NextPhaseAfter) and its eclipse named by its magnitudes.
struct TFullMoon {
    TDateTime Instant = 0;
    TLunarEclipse Eclipse{"None", false, 0, 0};
};

struct TMoonView {
    TDateTime Instant = 0;
    int SeasonYear = 0;
    TOutcome<Extended> PhaseAngle;     // MoonPhaseAngle, degrees in (-180, 180)
    TOutcome<Extended> Illumination;   // MoonIllumination, 0..1
    TOutcome<Extended> Age;            // MoonAge, days
    TOutcome<std::int32_t> Lunation;   // LunationNumber
    TOutcome<Extended> Diameter;       // MoonDiameter, arc seconds
    TOutcome<Extended> Distance;       // MoonDistance, kilometres
    TOutcome<TSyzygy> NextEclipse;     // the window's "Next eclipse": the first full moon at
                                       // or after Instant by NextSyzygyEclipse, with its kind
    TOutcome<TFullMoon> NextFullMoon;  // the CLI's next full moon, NextPhaseAfter
    TOutcome<TDateTime> NextBlueMoon;  // NextBlueMoon
    std::array<TOutcome<TDateTime>, 4> Seasons;  // SeasonStart(SeasonYear, s), index TSeason
};

// Given:    Instant      TDateTime, dynamical time
//           SeasonYear   the year whose season starts are listed (the window's year field,
//                        kept also when the instant fell back to the clock)
// Returned: every quantity of the view; SunPosition and MoonPosition are evaluated once, at
//           Instant
// Notes:    Never raises: each field keeps the error of its routine (a field computed from the
//           positions keeps theirs when they failed).
TMoonView MoonViewAt(TDateTime Instant, int SeasonYear);

}  // namespace almanix
