#include "astro/delta_t.h"

namespace almanix {

namespace {

constexpr Extended SecondsPerDay = 86400.0L;
constexpr TDateTime FirstOf2000 = 36526.0;  // 2000-01-01 00:00
constexpr Extended DaysPerYear = 365.2425L;

// The long-term parabola of Morrison and Stephenson (2004).
Extended LongTerm(Extended y) {
    const Extended u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

}  // namespace

Extended DeltaT(Extended y) {
    if (y < -500 || y >= 2150) return LongTerm(y);
    if (y < 500) {
        const Extended u = y / 100;
        return 10583.6L +
               u * (-1014.41L +
                    u * (33.78311L +
                         u * (-5.952053L +
                              u * (-0.1798452L + u * (0.022174192L + u * 0.0090316521L)))));
    }
    if (y < 1600) {
        const Extended u = (y - 1000) / 100;
        return 1574.2L +
               u * (-556.01L + u * (71.23472L +
                                    u * (0.319781L + u * (-0.8503463L + u * (-0.005050998L +
                                                                             u * 0.0083572073L)))));
    }
    if (y < 1700) {
        const Extended t = y - 1600;
        return 120 + t * (-0.9808L + t * (-0.01532L + t / 7129));
    }
    if (y < 1800) {
        const Extended t = y - 1700;
        return 8.83L + t * (0.1603L + t * (-0.0059285L + t * (0.00013336L - t / 1174000)));
    }
    if (y < 1860) {
        const Extended t = y - 1800;
        return 13.72L +
               t * (-0.332447L +
                    t * (0.0068612L +
                         t * (0.0041116L + t * (-0.00037436L +
                                                t * (0.0000121272L + t * (-0.0000001699L +
                                                                          t * 0.000000000875L))))));
    }
    if (y < 1900) {
        const Extended t = y - 1860;
        return 7.62L + t * (0.5737L + t * (-0.251754L +
                                           t * (0.01680668L + t * (-0.0004473624L + t / 233174))));
    }
    if (y < 1920) {
        const Extended t = y - 1900;
        return -2.79L + t * (1.494119L + t * (-0.0598939L + t * (0.0061966L - t * 0.000197L)));
    }
    if (y < 1941) {
        const Extended t = y - 1920;
        return 21.20L + t * (0.84493L + t * (-0.076100L + t * 0.0020936L));
    }
    if (y < 1961) {
        const Extended t = y - 1950;
        return 29.07L + t * (0.407L + t * (-1 / 233.0L + t / 2547));
    }
    if (y < 1986) {
        const Extended t = y - 1975;
        return 45.45L + t * (1.067L + t * (-1 / 260.0L - t / 718));
    }
    if (y < 2005) {
        const Extended t = y - 2000;
        return 63.86L +
               t * (0.3345L +
                    t * (-0.060374L + t * (0.0017275L + t * (0.000651814L + t * 0.00002373599L))));
    }
    if (y < 2050) {
        const Extended t = y - 2000;
        return 62.92L + t * (0.32217L + t * 0.005589L);
    }
    return LongTerm(y) - 0.5628L * (2150 - y);
}

Extended DecimalYear(TDateTime Instant) {
    return 2000 + (static_cast<Extended>(Instant) - FirstOf2000) / DaysPerYear;
}

TDateTime DynamicalFromUniversal(TDateTime Instant) {
    return static_cast<TDateTime>(Instant + DeltaT(DecimalYear(Instant)) / SecondsPerDay);
}

TDateTime UniversalFromDynamical(TDateTime Instant) {
    const Extended tt = Instant;
    const Extended first = tt - DeltaT(DecimalYear(Instant)) / SecondsPerDay;
    return static_cast<TDateTime>(tt - DeltaT(DecimalYear(static_cast<TDateTime>(first))) /
                                           SecondsPerDay);
}

}  // namespace almanix
