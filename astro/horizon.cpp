// The observer's sky: Meeus, Astronomical Algorithms, 2nd ed., ch. 11, 12, 13, 15, 16 and 40.
#include "astro/horizon.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/delta_t.h"
#include "astro/positions.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

// The Earth's equatorial radius (km) and the ratio of its polar to equatorial radius
// (flattening 1/298.257), Meeus ch. 11.
constexpr Extended EarthRadius = 6378.14L;
constexpr Extended PolarRatio = 0.99664719L;

Extended ArcTan2Degrees(Extended y, Extended x) {
    return std::atan2(y, x) * 180.0L / Pi;
}

Extended ArcSinDegrees(Extended x) {
    return std::asin(x > 1 ? 1.0L : x < -1 ? -1.0L : x) * 180.0L / Pi;
}

}  // namespace

Extended MeanSiderealTime(TDateTime Universal) {
    const Extended d = DateToJulianDay(Universal) - J2000JulianDay;
    const Extended t = d / DaysPerJulianCentury;
    return NormalizeAngle(280.46061837L + 360.98564736629L * d + 0.000387933L * t * t -
                          t * t * t / 38710000.0L);
}

Extended ApparentSiderealTime(TDateTime Universal) {
    Extended deltaPsi, epsilon;
    NutationAndObliquity(DynamicalFromUniversal(Universal), deltaPsi, epsilon);
    return NormalizeAngle(MeanSiderealTime(Universal) + deltaPsi * CosDeg(epsilon));
}

THorizontal HorizontalFromEquatorial(Extended HourAngle, Extended Declination, Extended Latitude) {
    Extended sinH, cosH, sinD, cosD, sinP, cosP;
    SinCosDeg(HourAngle, sinH, cosH);
    SinCosDeg(Declination, sinD, cosD);
    SinCosDeg(Latitude, sinP, cosP);
    // Azimuth from the south (13.5), turned to count from the north.
    const Extended south = ArcTan2Degrees(sinH * cosD, cosH * cosD * sinP - sinD * cosP);
    return {ArcSinDegrees(sinP * sinD + cosP * cosD * cosH), NormalizeAngle(south + 180)};
}

Extended HorizontalParallax(Extended Distance) {
    if (!(Distance > EarthRadius)) throw EInvalidOp();
    return ArcSinDegrees(EarthRadius / Distance);
}

TGeocentricPlace GeocentricPlace(const TObserver& Observer) {
    Extended sinP, cosP;
    SinCosDeg(Observer.Latitude, sinP, cosP);
    const Extended u = std::atan2(PolarRatio * sinP, cosP);  // atan(0.99664719 tan phi)
    const Extended h = Observer.Elevation / (EarthRadius * 1000);
    return {PolarRatio * std::sin(u) + h * sinP, std::cos(u) + h * cosP, sinP, cosP};
}

namespace {

// The body's topocentric direction in the frame of the observer's meridian (X), the west (Y)
// and the celestial pole (Z), in units of its geocentric distance: the geocentric unit
// direction less the observer's place (Meeus ch. 40 without its arctangents).
struct TDirection {
    double X, Y, Z;
};

TDirection Topocentric(const TGeocentricPlace& Place, Extended Distance, Extended HourAngle,
                       Extended Declination) {
    if (!(Distance > EarthRadius)) throw EInvalidOp();
    Extended sinH, cosH, sinD, cosD;
    SinCosDeg(HourAngle, sinH, cosH);
    SinCosDeg(Declination, sinD, cosD);
    const double sinPi = static_cast<double>(EarthRadius / Distance);
    return {static_cast<double>(cosD * cosH) - static_cast<double>(Place.RhoCosPhi) * sinPi,
            static_cast<double>(cosD * sinH),
            static_cast<double>(sinD) - static_cast<double>(Place.RhoSinPhi) * sinPi};
}

constexpr double DegreesPerRadian = 180 / 3.14159265358979323846;

}  // namespace

void TopocentricPlace(const TGeocentricPlace& Place, Extended Distance, Extended& HourAngle,
                      Extended& Declination) {
    const TDirection d = Topocentric(Place, Distance, HourAngle, Declination);
    HourAngle = std::atan2(d.Y, d.X) * DegreesPerRadian;
    Declination = std::atan2(d.Z, std::hypot(d.X, d.Y)) * DegreesPerRadian;
}

void TopocentricPlace(const TObserver& Observer, Extended Distance, Extended& HourAngle,
                      Extended& Declination) {
    TopocentricPlace(GeocentricPlace(Observer), Distance, HourAngle, Declination);
}

Extended TopocentricAltitude(const TGeocentricPlace& Place, Extended Distance, Extended HourAngle,
                             Extended Declination, Extended* TopocentricHourAngle) {
    const TDirection d = Topocentric(Place, Distance, HourAngle, Declination);
    const double r = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
    const double sinAltitude = (static_cast<double>(Place.SinLatitude) * d.Z +
                                static_cast<double>(Place.CosLatitude) * d.X) /
                               r;
    if (TopocentricHourAngle != nullptr)
        *TopocentricHourAngle = std::atan2(d.Y, d.X) * DegreesPerRadian;
    return std::asin(std::clamp(sinAltitude, -1.0, 1.0)) * DegreesPerRadian;
}

Extended MoonSemidiameter(Extended Distance) {
    return MoonSemidiameterRatio * HorizontalParallax(Distance);
}

Extended Refraction(Extended Altitude) {
    const Extended h = Altitude < -1 ? -1.0L : Altitude;
    // 16.4 in arc minutes, plus 0.0019279' so that the zenith gets none.
    const Extended minutes = 1.02L / TanDeg(h + 10.3L / (h + 5.11L)) + 0.0019279L;
    return minutes / 60.0L;
}

Extended HorizonDip(Extended Elevation) {
    return Elevation > 0 ? 0.0353L * std::sqrt(Elevation) : 0.0L;
}

THorizontal MoonHorizontal(const TObserver& Observer, TDateTime Universal) {
    TSkyPosition moon;
    MoonPosition(DynamicalFromUniversal(Universal), moon);
    Extended hourAngle = ApparentSiderealTime(Universal) + Observer.Longitude - moon.RightAscension;
    Extended declination = moon.Declination;
    TopocentricPlace(Observer, moon.Distance, hourAngle, declination);
    return HorizontalFromEquatorial(hourAngle, declination, Observer.Latitude);
}

}  // namespace almanix
