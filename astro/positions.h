// Apparent geocentric positions of the Sun (VSOP87D Earth series) and of the Moon (ELP-2000/82
// truncated to 60 + 60 periodic terms), corrected for nutation in longitude with the first
// 31 terms of the IAU 1980 nutation series.
//
// Time scale: every instant is a TDateTime used unchanged as dynamical time (no delta-T, no
// time zone); T = (JD - 2451545) / 36525 Julian centuries, JD = DateToJulianDay(instant).
// References: Meeus, Astronomical Algorithms, 2nd ed., ch. 22 (nutation), 25 (Sun),
// 47 (Moon).
#pragma once

#include "rtl/types.h"

namespace almanix {

// Apparent geocentric position of the Sun or the Moon.
struct TSkyPosition {
    Extended Longitude;       // ecliptic longitude, true equinox of date, degrees in [0, 360)
    Extended Latitude;        // ecliptic latitude, degrees
    Extended Distance;        // between the centres of the Earth and the body, kilometres
    Extended RightAscension;  // degrees in (-90, 270), as ArcTan2Deg yields it
    Extended Declination;     // degrees in (-90, 90)
};

// Given:    Instant    TDateTime, dynamical time
// Returned: DeltaPsi   nutation in longitude, degrees
//           Epsilon    true obliquity of the ecliptic, degrees: the mean obliquity (22.2) plus
//                      the nutation in obliquity, added in arc seconds
// Notes:    The first 31 rows of table 22.A (IAU 1980). At TDateTime 31877.0 (10 April 1987)
//           DeltaPsi = -3.7909" and Epsilon = 23.4435692 degrees.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 22.
void NutationAndObliquity(TDateTime Instant, Extended& DeltaPsi, Extended& Epsilon);

// Given:    Pos       Longitude and Latitude, geometric or aberrated, degrees
//           Instant   TDateTime, dynamical time
// Returned: Pos       Longitude plus the nutation in longitude (reduced into [0, 360)), and
//                     RightAscension and Declination from that longitude, Pos.Latitude and
//                     the true obliquity
// Notes:    Raises the floating-point errors of ArcTan2Deg, ArcSinDeg and TanDeg.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 13.3, 13.4.
void CompletePosition(TSkyPosition& Pos, TDateTime Instant);

// Given:    Instant   TDateTime, dynamical time
// Returned: Pos       the Sun's apparent position: VSOP87D Earth, FK5, aberration
//                     20.4898" / R, nutation; Distance uses 149597869 km per AU
// Notes:    Raises EInvalidOp for a non-finite Instant (the VSOP87 sum). Meeus example 25.b:
//           at TDateTime 33890.0 (13 October 1992) Longitude = 199.905986 and Declination =
//           -7.783817 degrees.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 25 (higher accuracy) and 32.
void SunPosition(TDateTime Instant, TSkyPosition& Pos);

// Given:    Instant   TDateTime, dynamical time
// Returned: the Sun's apparent longitude, degrees in [0, 360): bit for bit the Longitude of
//           SunPosition(Instant), without the right ascension and declination
// Notes:    For the searches that need the longitude only; the errors of SunPosition.
Extended SunApparentLongitude(TDateTime Instant);

// Given:    Instant   TDateTime, dynamical time
// Returned: Pos       the Moon's apparent position: the 60 + 60 periodic terms of tables
//                     47.A and 47.B (ELP-2000/82), nutation; Distance in kilometres
// Notes:    Meeus example 47.a.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 47.
void MoonPosition(TDateTime Instant, TSkyPosition& Pos);

}  // namespace almanix
