// Constants shared by the astronomy routines, each stated once, in the manner of ERFA's
// erfam.h: the value, its unit and where it comes from. Routine-specific coefficients stay
// beside their routines.
#pragma once

#include "rtl/types.h"
#include "time/reformed.h"

namespace almanix {

// ---- Time ----

// Reference epoch J2000.0 (1 January 2000, 12:00 TT), Julian day.
inline constexpr Extended J2000JulianDay = 2451545.0L;

// J2000.0 as a TDateTime: ReferenceDate2000 (1 January 2000, 00:00) plus half a day.
inline constexpr Extended J2000Date = ReferenceDate2000 + 0.5L;

// Days per Julian century and per Julian millennium.
inline constexpr Extended DaysPerJulianCentury = 36525.0L;
inline constexpr Extended DaysPerJulianMillennium = 365250.0L;

// Given:    Instant   TDateTime, dynamical time
// Returned: Julian centuries from J2000.0, T = (JD - 2451545) / 36525 with JD =
//           DateToJulianDay(Instant), in extended precision
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 22.1.
constexpr Extended JulianCenturies(TDateTime Instant) {
    return (DateToJulianDay(Instant) - J2000JulianDay) / DaysPerJulianCentury;
}

// ---- The Moon's phases (Meeus, Astronomical Algorithms, 2nd ed., ch. 49) ----

// Lunations per Julian century of the mean-phase series (49.2, 49.3).
inline constexpr Extended LunationsPerCentury = 1236.85L;

// Mean synodic month of the mean-phase series (49.1), days.
inline constexpr Extended PhaseSeriesSynodicMonth = 29.530588853L;

// Mean synodic month of the Moon's age, the intermediate phases and the lunation count, days.
inline constexpr Extended SynodicMonth = 29.530589L;

// Step of the scans for the next or last phase or syzygy, days: shorter than a lunation, so
// consecutive probes select the same or the neighbouring lunation and never skip one.
inline constexpr TDateTime PhaseScanStep = 28.0;

// ---- The Sun's apparent place (Meeus, Astronomical Algorithms, 2nd ed., ch. 25) ----

// Constant of aberration times one astronomical unit, degrees AU: the annual aberration of the
// Sun's longitude is -SunAberration / R for R in AU (25.10).
inline constexpr Extended SunAberration = 20.4898L / 3600.0L;

// Conversion of VSOP87 longitudes to the FK5 system (32.3): the shift of the longitude and the
// coupling with the latitude, degrees.
inline constexpr Extended Fk5LongitudeShift = 0.09033L / 3600.0L;
inline constexpr Extended Fk5Coupling = 0.03916L / 3600.0L;

// ---- Distances ----

// Kilometres per astronomical unit as this program uses it.
inline constexpr Extended KilometresPerAU = 149597869.0L;

}  // namespace almanix
