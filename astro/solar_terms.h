// The 24 solar terms (the Sun's apparent longitude a multiple of 15 degrees), the starts of
// the seasons and the major terms next to an instant. Instants are TDateTime used directly
// as dynamical time (no delta-T, no time zone); callers in a local time shift them.
#pragma once

#include <cstdint>

#include "rtl/types.h"

namespace almanix {

// Seasons in this order; each starts at the solar term given by SeasonTermIndex.
enum TSeason : std::uint8_t { seWinter = 0, seSpring = 1, seSummer = 2, seAutumn = 3 };

// Term index of the start of Season: 18, 0, 6, 12 for winter, spring, summer, autumn.
std::uint8_t SeasonTermIndex(TSeason Season);

// Given:    Year       calendar year; 1..9999 for TermIndex 0..18, 2..10000 for 19..23
//           TermIndex  0..23: the term at which the Sun's apparent longitude is 15 TermIndex
//                      degrees
// Returned: the instant of that term in Year (TDateTime, dynamical time): indices 0 to 18
//           fall from March to December, 19 to 23 from January to March of Year
// Notes:    From the start guess of 1 January + 80 days + TermIndex x 365.24219 / 24 days,
//           Newton steps on a lower-accuracy and a truncated longitude, then on SunPosition's
//           until its longitude is within 3e-10 degrees of the target (the final test of the
//           correction by 58 sin(difference), which gives the same instants to 1e-9 days).
//           Raises EConvertError "Invalid argument to date encode" when the year of the start
//           guess (Year, or Year - 1 for indices 19 to 23) lies outside 1 to 9999, and
//           E_OutOfAlgorithmRange when the full series does not converge within 100 steps.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 25 and 27.
TDateTime SolarTermInstant(int Year, std::uint8_t TermIndex);

// Equinox or solstice that starts Season in Year; seWinter is the December solstice of Year.
TDateTime SeasonStart(int Year, TSeason Season);

// Index (2 x Month + 18) mod 24 of the major term that falls in Month (1 to 12).
std::uint8_t MajorTermOfMonth(std::uint16_t Month);

// The Sun's apparent longitude at Instant from the largest terms of the VSOP87 series and
// without the nutation, with a bound on its difference from SunPosition's longitude.
struct TSunLongitudeEstimate {
    Extended Longitude;  // degrees in [0, 360)
    Extended MaxError;   // degrees: |this - SunPosition(Instant).Longitude| <= MaxError
};

// Given:    Instant   TDateTime, dynamical time (as SunPosition takes it)
// Returned: the estimate and its bound: the amplitudes of the terms left out (times the
//           powers of tau), the largest nutation in longitude of the 31-term series, the
//           latitude's share of the FK5 correction and a margin for rounding; a few
//           thousandths of a degree in the years 1 to 9999.
// Notes:    About a tenth of the cost of SunPosition. A caller that compares the longitude
//           with a boundary uses the estimate where the boundary lies outside
//           Longitude +- MaxError, and SunPosition otherwise, and decides exactly as with
//           SunPosition alone.
TSunLongitudeEstimate EstimateSunLongitude(TDateTime Instant);

// First major term (longitude a multiple of 30 degrees) at or after x.
TDateTime NextMajorTerm(TDateTime x);

// Last major term strictly before x.
TDateTime PreviousMajorTerm(TDateTime x);

}  // namespace almanix
