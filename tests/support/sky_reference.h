// The body's place in an observer's sky computed apart from the rise and set scan and from
// horizon.h's topocentric place, for the tests to check them by: the full positions at the
// instant (no interpolation), apparent sidereal time, the topocentric hour angle and
// declination by Meeus's formulae 40.2 and 40.3 (horizon.h takes the difference of vectors),
// the Moon's semidiameter as 0.2725 arcsin(6378.14 / distance).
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
    // 40.2 and 40.3.
    const long double denominator = std::cos(d) - rhoCos * s * std::cos(h);
    const long double deltaAlpha = std::atan2(-rhoCos * s * std::sin(h), denominator);
    const long double hourAngle = h - deltaAlpha;
    const long double declination =
        std::atan2((std::sin(d) - rhoSin * s) * std::cos(deltaAlpha), denominator);
    long double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                     std::cos(phi) * std::cos(declination) * std::cos(hourAngle)) /
                           Radian;
    if (Body == TSkyBody::Moon) altitude += 0.2725L * std::asin(s) / Radian;
    return {altitude, std::remainder(hourAngle / Radian, 360.0L)};
}

}  // namespace almanix::testing_support
