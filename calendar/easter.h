// Easter Sunday of a year of the reformed calendar: the Julian computus up to 1582 and
// Gauss's Easter algorithm with its table of century constants for 1583 to 2399.
// Palm Sunday is EasterSunday(Year) - 7 and Whitsun EasterSunday(Year) + 49.
#pragma once

#include <cstdint>

#include "rtl/types.h"

namespace almanix {

// Given:    Year   a year of the reformed calendar, 1..2399
// Returned: 00:00 of Easter Sunday of Year, a whole-day TDateTime of the reformed calendar:
//           GregorianEaster for Year >= 1583, JulianEaster otherwise
// Notes:    Raises E_OutOfAlgorithmRange "Out of range of the algorithm" from 2400 on and
//           EConvertError "Invalid year" for years up to 0.
// Reference: C. F. Gauss (1800, corrected 1816); Meeus, Astronomical Algorithms, 2nd ed., ch. 8.
TDateTime EasterSunday(std::int32_t Year);

// Given:    Year   a year of the Gregorian calendar, 1583..2399
// Returned: 00:00 of Easter Sunday of Year by Gauss's algorithm (a whole-day TDateTime)
// Notes:    Gauss's century constants (M, N) are tabled for 1583 to 2399 only: other years
//           raise E_OutOfAlgorithmRange "Out of range of the algorithm". Gauss's two
//           exceptions apply: 26 April becomes 19 April, and 25 April becomes 18 April when
//           d = 28, e = 6 and Year mod 19 > 10.
// Reference: C. F. Gauss (1800, corrected 1816); Meeus, Astronomical Algorithms, 2nd ed., ch. 8.
TDateTime GregorianEaster(std::int32_t Year);

// Given:    Year   a year of the Julian calendar, meant for 1 to 1582
// Returned: 00:00 of Easter Sunday of Year by the Julian computus, a whole-day TDateTime;
//           the month and day found go to EncodeReformedDate, so after 1582 they are read as
//           a Gregorian date
// Notes:    Years outside 1..9999 raise EConvertError "Invalid year" (their low 16 bits are
//           not used).
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 8 (Julian Easter, Gauss's form).
TDateTime JulianEaster(std::int32_t Year);

}  // namespace almanix
