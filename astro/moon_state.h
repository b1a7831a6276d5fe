// The Moon as seen from the Earth's centre: phase angle, illuminated fraction, distance and
// apparent diameter (Meeus, Astronomical Algorithms, 2nd ed., ch. 48). The Moon's age is in
// phases.h. Instants are TDateTime used directly as dynamical time; each call on an instant
// evaluates the Sun and Moon positions afresh, and each call on positions takes them as
// SunPosition and MoonPosition gave them for one instant (bit for bit the same results).
#pragma once

#include "astro/positions.h"
#include "rtl/types.h"

namespace almanix {

// Given:    Instant   TDateTime, dynamical time
// Returned: the phase angle in degrees, (-180, 180): near 180 at new moon, near 0 at full
//           moon; positive while the Moon waxes, negative while it wanes
// Notes:    From the geocentric elongation psi of the apparent positions. Raises EZeroDivide
//           should the denominator of tan i vanish, and the errors of the positions.
//           At TDateTime 33706.0 (12 April 1992) 69.0756 degrees.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 48.2 and 48.3.
Extended MoonPhaseAngle(TDateTime Instant);
Extended MoonPhaseAngle(const TSkyPosition& Sun, const TSkyPosition& Moon);

// Given:    Instant   TDateTime, dynamical time
// Returned: the illuminated fraction of the disc, 0 to 1: (1 + cos i) / 2
// Notes:    The errors of MoonPhaseAngle. At TDateTime 33706.0: 0.67857.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 48.1.
Extended MoonIllumination(TDateTime Instant);

// Given:    PhaseAngle   degrees, as MoonPhaseAngle gives it
// Returned: the illuminated fraction (1 + cos i) / 2, bit for bit MoonIllumination's
// Notes:    Never raises.
Extended IlluminationOfPhaseAngle(Extended PhaseAngle);

// Given:    Instant   TDateTime, dynamical time
// Returned: the distance between the centres of the Earth and the Moon, kilometres
// Notes:    MoonPosition's Distance. At TDateTime 33706.0: 368409.68 km.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
Extended MoonDistance(TDateTime Instant);
Extended MoonDistance(const TSkyPosition& Moon);

// Given:    Instant   TDateTime, dynamical time
// Returned: the apparent geocentric diameter, arc seconds: 2 x 358473400 / distance (km)
// Notes:    At TDateTime 33706.0: 1946.06 arc seconds.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 55 (semi-diameter).
Extended MoonDiameter(TDateTime Instant);
Extended MoonDiameter(const TSkyPosition& Moon);

}  // namespace almanix
