// What the sky and the Jewish-times targets draw alike from their input: an observer anywhere
// and a civil day of the years 1 to 9999, with its midnight in a zone up to 14 hours from
// Greenwich and a length of 1 to 48 hours (23 and 25 for daylight-saving days likely).
#pragma once

#include <cmath>

#include "astro/horizon.h"
#include "tests/fuzz/fuzz_input.h"

namespace almanix::fuzz {

constexpr double FirstDay = -693593.0;  // 0001-01-01
constexpr double LastDay = 2958465.0;   // 9999-12-31

// A fraction 0..1 with the ends (and so the poles, the date line, the extremes) likely.
inline double Fraction(FuzzInput& In) {
    switch (In.Byte() % 8) {
        case 0:
            return 0.0;
        case 1:
            return 1.0;
        case 2:
            return In.Bool() ? 1e-7 : 1.0 - 1e-7;
        default:
            return In.U16() / 65535.0;
    }
}

inline TObserver DrawObserver(FuzzInput& In) {
    TObserver observer;
    observer.Latitude = Fraction(In) * 180 - 90;
    observer.Longitude = Fraction(In) * 360 - 180;
    observer.Elevation = In.Bool() ? 0.0 : Fraction(In) * 20000 - 10000;
    return observer;
}

struct DrawnDay {
    double Date;   // the civil date (a whole TDateTime)
    double Start;  // UT of the civil day's midnight
    double Hours;  // its length
};

inline DrawnDay DrawCivilDay(FuzzInput& In) {
    const double date = FirstDay + std::floor(Fraction(In) * (LastDay - FirstDay));
    const double offset = (Fraction(In) * 28 - 14) / 24;
    double hours = 24;
    switch (In.Byte() % 4) {
        case 0:
            hours = In.Bool() ? 23 : 25;
            break;
        case 1:
            hours = 1.01 + Fraction(In) * 46.98;
            break;  // within the bounds, whatever the rounding
        default:
            break;
    }
    return {date, date + offset, hours};
}

}  // namespace almanix::fuzz
