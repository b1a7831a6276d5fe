// Delta T = TT - UT, the difference between dynamical time (the scale of the solar and lunar
// theories) and universal time (the scale of clocks and time zones), from the polynomial
// expressions of Espenak and Meeus (2006) that NASA's eclipse catalogues use.
#pragma once

#include "rtl/types.h"

namespace almanix {

// DeltaT: TT - UT in seconds for a decimal year.
//
// Given:
//   Year    decimal year, e.g. 2024.5 for the middle of 2024 (any finite value)
// Returned:
//   seconds of TT - UT
// Notes:
//   1. The polynomials cover -1999 to +3000 in pieces (before -500 and from 2150 on they are
//      the long-term parabola -20 + 32 u^2, u = (Year - 1820) / 100, of Morrison and
//      Stephenson 2004); the parabola also serves every year beyond.
//   2. No correction for a lunar secular acceleration other than -26 arcsec/cy^2 is applied
//      (the published expressions as they stand).
//   3. Pieces meet within a fraction of a second at their bounds; the value is continuous
//      enough for instants written to the second.
// Reference:
//   F. Espenak, J. Meeus, Five Millennium Canon of Solar Eclipses: -1999 to +3000,
//   NASA/TP-2006-214141, section 2.6, "Polynomial expressions for Delta T".
Extended DeltaT(Extended Year);

// Given:    Instant   TDateTime, any scale
// Returned: its decimal year: 2000 + days since 2000-01-01 00:00 / 365.2425
// Notes:    Never raises.
Extended DecimalYear(TDateTime Instant);

// UniversalFromDynamical / DynamicalFromUniversal: an instant moved between the two scales.
//
// Given:
//   Instant  TDateTime on the scale of the other one (days since 1899-12-30)
// Returned:
//   the same instant as TDateTime in UT (from TT) or TT (from UT)
// Notes:
//   1. Delta T is taken at the instant's own decimal year on UT; the TT to UT direction
//      iterates once, so that the two are each other's inverse to far below a millisecond.
//   2. Neither raises: an instant outside 1..9999 raises later, where it is decoded.
TDateTime UniversalFromDynamical(TDateTime Instant);
TDateTime DynamicalFromUniversal(TDateTime Instant);

}  // namespace almanix
