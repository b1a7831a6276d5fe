// The delta T data, generated at build time from astro/data/delta_t_observed.csv and
// astro/data/delta_t_smh2016.csv by tools/gen_series_tables.cpp. Private to astro/delta_t.cpp
// and its tests.
#pragma once

#include "rtl/types.h"

namespace almanix::delta_t {

// The yearly series of observed TT - UT at 1 January 0h of each year, FirstObservedYear to
// FirstObservedYear + ObservedCount - 1, in seconds (astro/data/README.md names the sources).
inline constexpr int FirstObservedYear = 1620;
inline constexpr int ObservedCount = 407;
extern const Extended Observed[ObservedCount];

// One stretch of the cubic spline of Stephenson, Morrison and Hohenkerk (2016), Table S15:
// Delta T = A0 + A1 t + A2 t^2 + A3 t^3 seconds, t = (year - From) / (To - From) in [0, 1].
struct TSplineStretch {
    Extended From, To, A0, A1, A2, A3;
};
inline constexpr int SplineCount = 8;
extern const TSplineStretch Spline[SplineCount];

}  // namespace almanix::delta_t
