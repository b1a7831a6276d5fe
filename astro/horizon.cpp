// The observer's sky: Meeus, Astronomical Algorithms, 2nd ed., ch. 11, 12, 13, 15, 16 and 40.
#include "astro/horizon.h"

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

Extended AltitudeFromEquatorial(Extended HourAngle, Extended Declination, Extended Latitude) {
    Extended sinD, cosD, sinP, cosP;
    SinCosDeg(Declination, sinD, cosD);
    SinCosDeg(Latitude, sinP, cosP);
    return ArcSinDegrees(sinP * sinD + cosP * cosD * CosDeg(HourAngle));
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
    return {PolarRatio * std::sin(u) + h * sinP, std::cos(u) + h * cosP};
}

void TopocentricPlace(const TGeocentricPlace& Place, Extended Distance, Extended& HourAngle,
                      Extended& Declination) {
    if (!(Distance > EarthRadius)) throw EInvalidOp();
    const Extended sinPi = EarthRadius / Distance;
    Extended sinH, cosH, sinD, cosD;
    SinCosDeg(HourAngle, sinH, cosH);
    SinCosDeg(Declination, sinD, cosD);
    // 40.2 and 40.3; the topocentric hour angle is H - delta alpha.
    const Extended denominator = cosD - Place.RhoCosPhi * sinPi * cosH;
    const Extended deltaAlpha = std::atan2(-Place.RhoCosPhi * sinPi * sinH, denominator);
    Declination =
        ArcTan2Degrees((sinD - Place.RhoSinPhi * sinPi) * std::cos(deltaAlpha), denominator);
    HourAngle = HourAngle - deltaAlpha * 180.0L / Pi;
}

void TopocentricPlace(const TObserver& Observer, Extended Distance, Extended& HourAngle,
                      Extended& Declination) {
    TopocentricPlace(GeocentricPlace(Observer), Distance, HourAngle, Declination);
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
