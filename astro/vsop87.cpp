// VSOP87 evaluation of a planet's series. See vsop87.h.
#include "astro/vsop87.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/fast_trig.h"
#include "astro/vsop87_tables.h"
#include "rtl/exceptions.h"

namespace almanix {

const TVSOPPlanet VSOPEarth = {
    {vsop87::EarthLongitudeBlocks, vsop87::PowerCount},
    {vsop87::EarthLatitudeBlocks, vsop87::PowerCount},
    {vsop87::EarthRadiusBlocks, vsop87::PowerCount},
};

namespace {

// One coordinate at tau: radians or AU.
Extended SumCoordinate(const TVSOPCoordinate& Coordinate, Extended Tau) {
    return trig::SumCosinePowers(Coordinate.Powers, Coordinate.PowerCount, Tau,
                                 trig::FastestPath()) *
           1e-8L;
}

// Corrects a VSOP87 longitude L and latitude B (radians) in place to the FK5 frame
// (Meeus 32.3), tau Julian millennia from J2000.0.
void ToFK5(Extended Tau, Extended& L, Extended& B) {
    const Extended T = 10.0L * Tau;  // Julian centuries
    const Extended lp = L + T * ToRadians(-1.397L - 0.00031L * T);
    // The sines and cosines through the degree kernels (the C library's long double ones cost
    // about 160 ns each); they differ from them in the last bits of the extended value only,
    // and the terms they enter are below 1e-6 radian.
    Extended sinLp, cosLp, sinB, cosB;
    SinCosDeg(ToDegrees(lp), sinLp, cosLp);
    SinCosDeg(ToDegrees(B), sinB, cosB);
    if (cosB == 0.0L) throw EZeroDivide();
    const Extended dL =
        -ToRadians(Fk5LongitudeShift) + ToRadians(Fk5Coupling) * (cosLp + sinLp) * (sinB / cosB);
    const Extended dB = ToRadians(Fk5Coupling) * (cosLp - sinLp);
    L = L + dL;
    B = B + dB;
}

}  // namespace

Extended VSOPMillennia(TDateTime Instant) {
    // 1 January 2000, 00:00 (36526.0), then the half day to J2000.0.
    return (static_cast<Extended>(Instant) - ReferenceDate2000 - 0.5L) / DaysPerJulianMillennium;
}

void PlanetHeliocentric(const TVSOPPlanet& Planet, TDateTime Instant, Extended& L, Extended& B,
                        Extended& R) {
    const Extended tau = VSOPMillennia(Instant);
    // x87 would raise an invalid operation for an infinite instant (0 x infinity in the
    // constant terms); a NaN instant is refused the same way.
    if (!std::isfinite(tau)) throw EInvalidOp();
    R = SumCoordinate(Planet.Radius, tau);
    L = SumCoordinate(Planet.Longitude, tau);
    B = SumCoordinate(Planet.Latitude, tau);
    ToFK5(tau, L, B);
    L = NormalizeAngle(ToDegrees(L));
    B = ToDegrees(B);
}

void EarthHeliocentric(TDateTime Instant, Extended& L, Extended& B, Extended& R) {
    PlanetHeliocentric(VSOPEarth, Instant, L, B, R);
}

}  // namespace almanix
