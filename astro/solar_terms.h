// The 24 solar terms (the Sun's apparent longitude a multiple of 15 degrees), the starts of
// the seasons and the major terms next to an instant. Instants are TDateTime used directly
// as dynamical time (no delta-T, no time zone); callers in a local time shift them.
#pragma once

#include <cstdint>

#include "rtl/types.h"

namespace almanix {

// Seasons in this order; each starts at the solar term given by SeasonTermIndex.
enum TSeason : std::uint8_t { seWinter = 0, seSpring = 1, seSummer = 2, seAutumn = 3 };

// Given:    Season   seWinter, seSpring, seSummer or seAutumn
// Returned: the term index of its start: 18, 0, 6, 12 (longitude 270, 0, 90, 180 degrees)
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

// Given:    Year     calendar year, 1..9999
//           Season   the season
// Returned: the equinox or solstice that starts Season in Year (TDateTime, dynamical time);
//           seWinter is the December solstice of Year, not the one that ended its winter
// Notes:    SolarTermInstant(Year, SeasonTermIndex(Season)), with its errors.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 27 (equinoxes and solstices).
TDateTime SeasonStart(int Year, TSeason Season);

// Given:    Month   1 to 12
// Returned: the index (2 x Month + 18) mod 24 of the major term that falls in Month
//           (20, 22, 0, 2, ..., 18 for January to December)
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

// Given:    x   TDateTime, dynamical time
// Returned: the first major term (longitude a multiple of 30 degrees) at or after x / the last
//           one strictly before x (TDateTime, dynamical time)
// Notes:    The terms of the months from that of x onward / backward, by SolarTermInstant;
//           raise the errors of DecodeReformedDate and SolarTermInstant, and
//           E_OutOfAlgorithmRange "NextMajorTerm: no major term found after the instant" /
//           "PreviousMajorTerm: no major term found before the instant" after 24 months
//           (two suffice).
TDateTime NextMajorTerm(TDateTime x);
TDateTime PreviousMajorTerm(TDateTime x);

}  // namespace almanix
