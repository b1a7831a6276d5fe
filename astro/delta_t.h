// Delta T = TT - UT, the difference between dynamical time (the scale of the solar and lunar
// theories) and universal time (the scale of clocks and time zones): observed values where
// they exist, a model of the historical record before them, a prediction after them.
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
//   1. From 1620 to the last tabulated year (DeltaTLastObservedYear) the yearly observed
//      series, TT - UT at 1 January of each year, joined by cubic Hermite pieces whose slopes
//      are the central differences of the series (one-sided at its two ends): each tabulated
//      value is met exactly.
//   2. From -720 to 1600 the cubic spline of Stephenson, Morrison and Hohenkerk (2016); before
//      -720 their long-term parabola -320 + 32.5 u^2, u = (Year - 1825) / 100, shifted by a
//      constant to meet the spline. From 1600 to 1620 a cubic joins the spline to the series
//      in value and slope: the two differ by 44.5 s at 1620 (the early telescopic values of the
//      series against the spline), well inside the spline's uncertainty of about 20 s there.
//   3. After the last observation a prediction: a cubic from the last value, with the series'
//      last slope, to the long-term parabola -20 + 32 u^2, u = (Year - 1820) / 100, of
//      Morrison and Stephenson (2004), met in value and slope at DeltaTParabolaYear; the
//      parabola from there on.
//   4. Every piece meets the next in value (within rounding) and, except at -720, in slope.
// References:
//   The Astronomical Almanac, table of Delta T (1620 to 2018), and the U.S. Naval Observatory's
//   file deltat.data of TT - UT1 from the IERS (from 2019), via astro/data/delta_t_observed.csv.
//   F. R. Stephenson, L. V. Morrison, C. Y. Hohenkerk, Measurement of the Earth's rotation:
//   720 BC to AD 2015, Proc. R. Soc. A 472: 20160404 (2016), Table S15 and eq. 4.1.
//   L. V. Morrison, F. R. Stephenson, Historical values of the Earth's clock error Delta T and
//   the calculation of eclipses, J. Hist. Astron. 35, 327-336 (2004).
Extended DeltaT(Extended Year);

// The last year of the observed series (its value is TT - UT at 1 January of that year), and
// the year from which DeltaT is the long-term parabola.
inline constexpr int DeltaTLastObservedYear = 2026;
inline constexpr int DeltaTParabolaYear = 2100;

// DeltaTEspenakMeeus2006: the polynomial expressions that DeltaT followed before the observed
// series; kept for comparison only (the program does not use them).
//
// Given:
//   Year    decimal year (any finite value)
// Returned:
//   seconds of TT - UT
// Notes:
//   1. The polynomials cover -1999 to +3000 in pieces (before -500 and from 2150 on they are
//      the long-term parabola -20 + 32 u^2, u = (Year - 1820) / 100, of Morrison and
//      Stephenson 2004); the parabola also serves every year beyond.
//   2. From 2005 on they are an extrapolation made in 2006: 73.9 s at 2024.0 against the
//      observed 69.2 s.
// Reference:
//   F. Espenak, J. Meeus, Five Millennium Canon of Solar Eclipses: -1999 to +3000,
//   NASA/TP-2006-214141, section 2.6, "Polynomial expressions for Delta T".
Extended DeltaTEspenakMeeus2006(Extended Year);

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
