// Instants of the Moon's phases, the Moon's age and the lunation count.
//
// All instants are TDateTime values used directly as dynamical time (no delta-T, no time
// zone). The principal phases come from the mean-phase series with periodic and planetary
// corrections (Meeus, Astronomical Algorithms, 2nd ed., ch. 49); the intermediate phases from
// an iteration on the Moon's age over the full Sun and Moon positions.
#pragma once

#include <cstdint>

#include "astro/positions.h"
#include "rtl/types.h"

namespace almanix {

// Phase p falls p/8 of a lunation after new moon; the even ordinals are the principal phases.
enum TMoonPhase : std::uint8_t {
    mpNewMoon = 0,
    mpWaxingCrescent = 1,
    mpFirstQuarter = 2,
    mpWaxingGibbous = 3,
    mpFullMoon = 4,
    mpWaningGibbous = 5,
    mpLastQuarter = 6,
    mpWaningCrescent = 7,
};

// Given:    Phase     the phase; its ordinal / 8 is added to the lunation index
//           Instant   TDateTime, dynamical time
// Returned: JDE       Julian Ephemeris Day of the mean phase of the lunation whose index is
//                     nearest to the mean synodic months (36525 / 1236.85 days) elapsed since
//                     ReferenceDate2000
//           K         the lunation index (integer + Phase/8)
//           M, MPrime the mean anomalies of the Sun and the Moon, degrees, not reduced
//           F, Omega  the Moon's argument of latitude and the node, degrees, not reduced
//           E         the eccentricity factor
// Notes:    Every result depends on K only. Raises E_OutOfAlgorithmRange "MeanPhase: instant
//           is not a finite number" / "MeanPhase: instant beyond the range of the phase
//           series" when Instant is not finite or lies more than 200 centuries from 2000 (the
//           years -18000 to 22000), where the series stops giving the phases next to it.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 49.1 to 49.7.
void MeanPhase(TMoonPhase Phase, TDateTime Instant, Extended& JDE, Extended& K, Extended& M,
               Extended& MPrime, Extended& F, Extended& Omega, Extended& E);

// Given:    Phase     mpNewMoon, mpFirstQuarter, mpFullMoon or mpLastQuarter (0, 2, 4, 6)
//           Instant   TDateTime, dynamical time
// Returned: the instant (TDateTime, dynamical time) of Phase in the lunation MeanPhase
//           selects for Instant: the mean phase with the periodic corrections (and W for the
//           quarters) and the 14 planetary terms
// Notes:    Raises E_OutOfAlgorithmRange "Invalid TMoonPhase" for any other ordinal, and the
//           errors of MeanPhase.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 49.
TDateTime PhaseInstant(TMoonPhase Phase, TDateTime Instant);

// Given:    K   lunation index, counted from the new moon of 6 January 2000
// Returned: the instant that makes MeanPhase select lunation K, ReferenceDate2000 +
//           K x 36525 / 1236.85 days (TDateTime); PhaseInstant(mpNewMoon, LunationProbe(K))
//           is the new moon of lunation K
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 49.2.
TDateTime LunationProbe(std::int32_t K);

// An estimate of a new moon with a bound on its error.
struct TInstantEstimate {
    TDateTime Instant;  // TDateTime, dynamical time
    Extended MaxError;  // days: |Instant - the exact instant| <= MaxError
};

// Given:    K   lunation index, within the range of MeanPhase
// Returned: PhaseInstant(mpNewMoon, LunationProbe(K)) from the mean phase and the seven
//           largest periodic terms, and a bound on its difference from the full result: the
//           coefficients of the other periodic and planetary terms (about 0.0055 days).
// Notes:    About a tenth of the cost of PhaseInstant. A caller that compares the new moon
//           with an instant, or asks on which day it falls, uses the estimate where the
//           answer is the same all over Instant +- MaxError, and PhaseInstant otherwise.
TInstantEstimate EstimateNewMoon(std::int32_t K);

// Given:    Phase     any ordinal; meant for the intermediate phases 1, 3, 5, 7
//           Instant   TDateTime, dynamical time
// Returned: the instant near Instant at which MoonAge equals Phase x 29.530589 / 8 days
// Notes:    Iterates to 1e-7 day (about 15 steps); raises E_OutOfAlgorithmRange
//           "IntermediatePhaseInstant: the Moon's age did not converge" when it does not
//           converge within 100 steps, and the range errors of MeanPhase (named
//           "IntermediatePhaseInstant: ...") when it leaves that range.
TDateTime IntermediatePhaseInstant(TMoonPhase Phase, TDateTime Instant);

// Given:    Phase     any ordinal
//           Instant   TDateTime, dynamical time
// Returned: PhaseInstant for ordinals 0, 2, 4, 6, IntermediatePhaseInstant for 1, 3, 5, 7,
//           and 0 for an ordinal above 7
// Notes:    The errors of the routine called.
TDateTime PhaseInstantNear(TMoonPhase Phase, TDateTime Instant);

// Given:    Phase     an ordinal 0..7
//           Instant   TDateTime, dynamical time
// Returned: the first instant of Phase at or after Instant / the last instant at or before
//           Instant (an instant equal to Instant counts)
// Notes:    Scan in steps of 28 days from 28 days on the far side of Instant (two or three
//           probes); where the first probe's phase lies 27 days or more beyond Instant (only
//           far from 2000, where the mean phase drifts from the probes), probe back over it
//           while the phase before is still beyond Instant. Raise E_OutOfAlgorithmRange "No
//           TDateTime possible" for an ordinal above 7, "NextPhaseAfter: no phase found after
//           the instant" / "LastPhaseBefore: no phase found before the instant" after 100
//           probes, and the errors of PhaseInstantNear.
TDateTime NextPhaseAfter(TMoonPhase Phase, TDateTime Instant);
TDateTime LastPhaseBefore(TMoonPhase Phase, TDateTime Instant);

// Given:    Instant   TDateTime, dynamical time
// Returned: the age of the Moon in days, [0, 29.530589): its elongation from the Sun in
//           apparent longitude, as a fraction of the synodic month
// Notes:    The errors of SunPosition and MoonPosition.
Extended MoonAge(TDateTime Instant);
// The same from the apparent positions of one instant (SunPosition, MoonPosition); never raises.
Extended MoonAge(const TSkyPosition& Sun, const TSkyPosition& Moon);

// Given:    Instant   TDateTime, dynamical time
//           Offset    days subtracted from the instants before their calendar month is
//                     judged; NextBlueMoon takes 0
// Returned: the first full moon at or after Instant that is the second full moon of its
//           calendar month (reformed calendar), months judged on the instants shifted by
//           -Offset days; the unshifted full-moon instant
// Notes:    Passes on EConvertError from DecodeReformedDate; raises E_OutOfAlgorithmRange
//           "NextBlueMoon: no blue moon within 200 full moons" (they lie at most 44 apart in
//           the years 1 to 9999).
TDateTime NextBlueMoonWithOffset(TDateTime Instant, Extended Offset);
TDateTime NextBlueMoon(TDateTime Instant);

// Given:    Instant   TDateTime, dynamical time
// Returned: the number of the lunation containing Instant; lunation 1 begins with the new
//           moon of 17 January 1923 (ReferenceDate1923), counted in mean synodic months
// Notes:    The errors of LastPhaseBefore.
std::int32_t LunationNumber(TDateTime Instant);

}  // namespace almanix
