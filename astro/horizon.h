// The sky of a place on the Earth: an observer, apparent sidereal time, hour angle, horizontal
// coordinates, the Moon's topocentric place, atmospheric refraction and the dip of the horizon.
//
// Time scale: these routines take universal time (UT, TDateTime days since 1899-12-30), the
// scale of the Earth's rotation; they reach the positions of positions.h, which are in
// dynamical time, through DynamicalFromUniversal (delta_t.h).
// Angles are degrees; longitudes east of Greenwich and latitudes north are positive.
// References: Meeus, Astronomical Algorithms, 2nd ed., ch. 11 (the Earth's figure), 12
// (sidereal time), 13 (horizontal coordinates), 15 (rising and setting), 16 (refraction), 40
// (parallax).
#pragma once

#include "rtl/types.h"

namespace almanix {

// A place on the Earth: geodetic latitude (-90..90) and longitude (-180..180, east positive)
// in degrees, height above sea level in metres.
struct TObserver {
    Extended Latitude = 0;
    Extended Longitude = 0;
    Extended Elevation = 0;
};

// An apparent direction in the local sky.
struct THorizontal {
    Extended Altitude;  // degrees above the horizon, -90..90
    Extended Azimuth;   // degrees from north through east, [0, 360)
};

// Given:    Universal   TDateTime, UT
// Returned: the mean sidereal time at Greenwich, degrees in [0, 360)
// Notes:    Meeus 12.4 with JD in UT. Raises EInvalidOp for a non-finite instant.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 12.4.
Extended MeanSiderealTime(TDateTime Universal);

// Given:    Universal   TDateTime, UT
// Returned: the apparent sidereal time at Greenwich, degrees in [0, 360): the mean sidereal
//           time plus the equation of the equinoxes DeltaPsi cos(Epsilon), with the nutation
//           of positions.h taken at the same instant in dynamical time
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 12 (p. 88).
Extended ApparentSiderealTime(TDateTime Universal);

// Given:    HourAngle     local hour angle, degrees (west of the meridian positive)
//           Declination   degrees
//           Latitude      the observer's latitude, degrees
// Returned: altitude and azimuth (from north through east), no refraction
// Notes:    Never raises for finite arguments; at the zenith and the poles the azimuth is that
//           of atan2(0, 0), 0 or 180.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 13.5 and 13.6 (azimuth from the south
//           there, from the north here).
THorizontal HorizontalFromEquatorial(Extended HourAngle, Extended Declination, Extended Latitude);

// Given:    Distance   the body's geocentric distance, kilometres (> 6378.14)
// Returned: the equatorial horizontal parallax, degrees: arcsin(6378.14 / Distance)
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 40 (p. 279).
Extended HorizontalParallax(Extended Distance);

// The observer's place relative to the Earth's centre: rho sin phi' and rho cos phi' in
// equatorial radii (the Earth's flattening 1/298.257, radius 6378.14 km, the elevation above
// sea level), with the sine and cosine of the geodetic latitude.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 11.2 and 11.3.
struct TGeocentricPlace {
    Extended RhoSinPhi;
    Extended RhoCosPhi;
    Extended SinLatitude;
    Extended CosLatitude;
};
TGeocentricPlace GeocentricPlace(const TObserver& Observer);

// Given:    Place         the observer's geocentric place (GeocentricPlace)
//           Distance      the body's geocentric distance, kilometres (> 6378.14)
//           HourAngle     geocentric hour angle, degrees
//           Declination   geocentric declination, degrees
// Returned: HourAngle (in (-180, 180]) and Declination moved to the observer's place
// Notes:    The direction from the Earth's centre less the observer's place, both in units of
//           the body's distance: Meeus 40.2 and 40.3 as a difference of vectors. Raises
//           EInvalidOp for a distance not beyond the Earth's radius.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 40.
void TopocentricPlace(const TGeocentricPlace& Place, Extended Distance, Extended& HourAngle,
                      Extended& Declination);
// The same for an observer (its latitude and elevation are used).
void TopocentricPlace(const TObserver& Observer, Extended Distance, Extended& HourAngle,
                      Extended& Declination);

// Given:    as TopocentricPlace
// Returned: the topocentric altitude (geometric, degrees) and, when asked, the topocentric
//           hour angle in (-180, 180]: TopocentricPlace and HorizontalFromEquatorial's
//           altitude in one step, for the scans
Extended TopocentricAltitude(const TGeocentricPlace& Place, Extended Distance, Extended HourAngle,
                             Extended Declination, Extended* TopocentricHourAngle = nullptr);

// Given:    Distance   the Moon's geocentric distance, kilometres (> 6378.14)
// Returned: its geocentric semidiameter, degrees: MoonSemidiameterRatio x HorizontalParallax
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 15 (p. 102), 55.
Extended MoonSemidiameter(Extended Distance);

// Given:    Altitude   the true (airless) altitude, degrees
// Returned: the refraction to add for the apparent altitude, degrees, for 10 degrees C and
//           1010 hPa: 0 at the zenith, 0.48 at the horizon
// Notes:    Saemundsson's formula, made 0 at 90 degrees. Below -1 degree (no image of the body
//           reaches the observer there) the value at -1 degree.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 16.4.
Extended Refraction(Extended Altitude);

// Given:    Elevation   the observer's height above the surrounding level, metres
// Returned: the dip of the sea horizon, degrees: 0.0353 sqrt(Elevation), 0 for Elevation <= 0
// Notes:    1.76' sqrt(h m) with the usual refraction of the line of sight.
Extended HorizonDip(Extended Elevation);

// Given:    Observer, Universal (UT)
// Returned: the Moon's centre, topocentric apparent place, in the observer's sky; no
//           refraction
THorizontal MoonHorizontal(const TObserver& Observer, TDateTime Universal);

// The standard altitudes of rising and setting of the Sun's centre (34' of refraction and a
// semidiameter of 16') and of the twilights (geometric), degrees.
inline constexpr Extended SunriseAltitude = -0.8333L;
inline constexpr Extended CivilTwilightAltitude = -6.0L;
inline constexpr Extended NauticalTwilightAltitude = -12.0L;
inline constexpr Extended AstronomicalTwilightAltitude = -18.0L;
// Refraction at the horizon used with the Moon, degrees (34').
inline constexpr Extended HorizonRefraction = 0.5667L;
// The Moon's radius in equatorial radii of the Earth: semidiameter = ratio x parallax.
inline constexpr Extended MoonSemidiameterRatio = 0.2725L;

}  // namespace almanix
