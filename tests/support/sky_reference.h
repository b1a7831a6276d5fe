// The body's place in an observer's sky computed apart from the rise and set scan, for the
// tests to check it by: the full positions at the instant (no interpolation), apparent
// sidereal time, and the topocentric direction as a vector (the geocentric unit direction less
// the observer's place in units of the body's distance, Meeus ch. 11 and 40 without their
// arctangents), the Moon's semidiameter as 0.2725 arcsin(6378.14 / distance).
#pragma once

#include <cmath>

#include "astro/delta_t.h"
#include "astro/horizon.h"
#include "astro/positions.h"
#include "astro/rise_set.h"
#include "rtl/types.h"

namespace almanix::testing_support {

struct TReferenceSky {
    Extended Altitude;   // topocentric, geometric: the Sun's centre, the Moon's upper limb
    Extended HourAngle;  // topocentric, degrees in (-180, 180]
};

inline TReferenceSky ReferenceSky(TSkyBody Body, const TObserver& Observer, TDateTime Universal) {
    constexpr long double Radian = 3.14159265358979323846264338327950288L / 180;
    const TDateTime tt = DynamicalFromUniversal(Universal);
    TSkyPosition p;
    if (Body == TSkyBody::Sun)
        SunPosition(tt, p);
    else
        MoonPosition(tt, p);
    const long double h =
        (ApparentSiderealTime(Universal) + Observer.Longitude - p.RightAscension) * Radian;
    const long double d = p.Declination * Radian, phi = Observer.Latitude * Radian;
    const long double u = std::atan2(0.99664719L * std::sin(phi), std::cos(phi));
    const long double e = Observer.Elevation / 6378140.0L;
    const long double rhoSin = 0.99664719L * std::sin(u) + e * std::sin(phi);
    const long double rhoCos = std::cos(u) + e * std::cos(phi);
    const long double s = 6378.14L / p.Distance;
    const long double x = std::cos(d) * std::cos(h) - rhoCos * s;
    const long double y = std::cos(d) * std::sin(h);
    const long double z = std::sin(d) - rhoSin * s;
    const long double r = std::sqrt(x * x + y * y + z * z);
    long double altitude = std::asin((std::sin(phi) * z + std::cos(phi) * x) / r) / Radian;
    if (Body == TSkyBody::Moon) altitude += 0.2725L * std::asin(s) / Radian;
    return {altitude, std::atan2(y, x) / Radian};
}

}  // namespace almanix::testing_support
