// The planetary theory VSOP87, version D (heliocentric spherical coordinates referred to the
// mean ecliptic and equinox of date), with the complete Earth series of 2425 terms, and the
// correction of its coordinates to the FK5 frame.
//
// A planet is plain data: for each coordinate the series of each power of tau, laid out for
// the trigonometric kernels (astro/fast_trig.h); PlanetHeliocentric evaluates it.
//
// Time scale: TDateTime taken unchanged as dynamical time (no delta-T, no time zone).
// References: Bretagnon & Francou, A&A 202 (1988) 309; Meeus, Astronomical Algorithms,
// 2nd ed., ch. 32 (planetary positions) and 32.3 (FK5 correction).
#pragma once

#include <cstdint>

#include "rtl/types.h"

namespace almanix {

namespace trig {
struct TCosineSeries;
}

// One coordinate: Powers[p] holds the terms A cos(B + C tau) of tau^p, p < PowerCount, with A
// in 1e-8 radian (L, B) or 1e-8 AU (R), tau in Julian millennia from J2000.0.
struct TVSOPCoordinate {
    const trig::TCosineSeries* Powers;
    std::int32_t PowerCount;
};

// A planet's theory: its heliocentric longitude, latitude and radius vector.
struct TVSOPPlanet {
    TVSOPCoordinate Longitude, Latitude, Radius;
};

// The Earth: the VSOP87D tables (L 1080, B 348, R 997 terms).
extern const TVSOPPlanet VSOPEarth;

// Given:    Instant   TDateTime, dynamical time
// Returned: tau = (Instant - 36526.0 - 0.5) / 365250: Julian millennia from J2000.0
Extended VSOPMillennia(TDateTime Instant);

// Given:    Planet        the planet's series
//           Instant       TDateTime, dynamical time
// Returned: L, B, R       heliocentric FK5 position: L in degrees in [0, 360), B in degrees,
//                         R in astronomical units
// Notes:    Each coordinate is (((((S5 tau + S4) tau + S3) tau + S2) tau + S1) tau + S0) 1e-8
//           with S(p) the sum of the terms of power p, on the fastest path of the kernels;
//           then the FK5 correction (Meeus 32.3). Raises EInvalidOp for a non-finite Instant,
//           EZeroDivide for cos B = 0.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 32 and 32.3.
void PlanetHeliocentric(const TVSOPPlanet& Planet, TDateTime Instant, Extended& L, Extended& B,
                        Extended& R);

// Given:    Instant   TDateTime, dynamical time
// Returned: L, B, R   PlanetHeliocentric of VSOPEarth
// Notes:    Meeus, example 25.b: at TDateTime 33890.0 L = 19.907272, B = -0.00020015 degrees,
//           R = 0.99760852 AU.
// Reference: Bretagnon & Francou, A&A 202 (1988) 309; Meeus, Astronomical Algorithms,
//           2nd ed., ch. 25 and 32.
void EarthHeliocentric(TDateTime Instant, Extended& L, Extended& B, Extended& R);

}  // namespace almanix
