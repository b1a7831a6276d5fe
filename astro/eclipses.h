// Eclipse of a syzygy: whether the new moon (solar eclipse) or the full moon (lunar eclipse)
// of a lunation brings an eclipse, and of which kind (Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 54). Instants are TDateTime on the scale of the lunar theory (dynamical time).
#pragma once

#include <cstdint>

#include "rtl/types.h"

namespace almanix {

// Kinds of eclipse; ekTotal stands for any umbral eclipse of the Moon.
enum TEclipseKind : std::uint8_t {
    ekNone = 0,
    ekPartial = 1,        // solar only
    ekNonCentral = 2,     // solar only: non-central total or annular
    ekCircular = 3,       // solar only: annular
    ekCircularTotal = 4,  // solar only: annular-total (hybrid)
    ekTotal = 5,
    ekHalfShadow = 6,  // lunar only: penumbral
};

// Given:    Kind   an eclipse kind
// Returned: its name, "None", "Partial", "Non Central", "Circular", "Circular Total",
//           "Total", "Half Shadow"; "" for a value past ekHalfShadow (static storage)
const char* EclipseKindName(TEclipseKind Kind);

// Given:    Kind   an eclipse kind
// Returned: the display text the Moon and seasons window appends to an instant, the name in
//           parentheses after a blank: " (None)" ... " (Half Shadow)"; "" for a value past
//           ekHalfShadow (static storage)
const char* EclipseKindText(TEclipseKind Kind);

// Given:    Instant   TDateTime, dynamical time
//           Solar     true: the new moon (solar eclipse); false: the full moon (lunar)
// Returned: Instant   the instant of the syzygy of the lunation MeanPhase selects for Instant,
//                     corrected by the eclipse series; with no eclipse possible
//                     (|sin F| > 0.36) the uncorrected mean phase
//           (function) its eclipse kind: from gamma and u, ekTotal, ekCircular,
//                     ekCircularTotal, ekPartial, ekNonCentral or ekNone for the Sun;
//                     ekTotal (any umbral eclipse), ekHalfShadow or ekNone for the Moon
// Notes:    Raises the errors of MeanPhase.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
TEclipseKind SyzygyEclipse(TDateTime& Instant, bool Solar);

// Given:    Instant   TDateTime, dynamical time
//           Solar     true: new moons; false: full moons
// Returned: Instant   the first new moon (Solar) or full moon at or after Instant, as
//                     SyzygyEclipse gives it
//           (function) its eclipse kind
// Notes:    Scans in steps of 28 days from 28 days before Instant (two probes for a full
//           moon, three for a new moon); where the first probe's syzygy lies 27 days or more
//           after Instant (only far from 2000), probes back over it while the syzygy before is
//           still at or after Instant. Raises the errors of MeanPhase, and
//           E_OutOfAlgorithmRange "NextSyzygyEclipse: no syzygy found after the instant"
//           after 100 probes.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
TEclipseKind NextSyzygyEclipse(TDateTime& Instant, bool Solar);

}  // namespace almanix

namespace almanix {

// LunarEclipseMagnitudes: the umbral and penumbral magnitudes of a full moon's eclipse.
//
// Given:
//   Instant    any instant; the full moon is that of the lunation MeanPhase selects for it
//              (as SyzygyEclipse examines it)
// Returned:
//   Umbral     umbral magnitude: the fraction of the Moon's diameter inside the umbra (above
//              1 a total eclipse, 0 to 1 a partial one, 0 or below none)
//   Penumbral  penumbral magnitude, the same for the penumbra
//   (function) false when no eclipse is possible (|sin F| > 0.36): both magnitudes are then 0
// Notes:
//   1. Umbral = (1.0128 - u - |gamma|) / 0.545, Penumbral = (1.5573 + u - |gamma|) / 0.545,
//      with gamma and u as SyzygyEclipse computes them for the full moon.
//   2. Raises the errors of MeanPhase.
// Reference:
//   Meeus, Astronomical Algorithms, 2nd ed., ch. 54.
bool LunarEclipseMagnitudes(TDateTime Instant, Extended& Umbral, Extended& Penumbral);

}  // namespace almanix
