// Civil dates and instants as the tests write their tables: year, month, day of the reformed
// calendar (Julian up to 4 October 1582, Gregorian from 15 October 1582), and a time of day.
#pragma once

#include <cstdint>
#include <ostream>

#include "time/reformed.h"

namespace almanix::testing_support {

inline constexpr double OneSecond = 1.0 / 86400;  // days
inline constexpr double OneMinute = 1.0 / 1440;   // days

struct Ymd {
    std::uint16_t y, m, d;
    bool operator==(const Ymd&) const = default;
    TDateTime Date() const { return EncodeReformedDate(y, m, d); }
};

inline std::ostream& operator<<(std::ostream& os, const Ymd& v) {
    return os << v.y << '-' << v.m << '-' << v.d;
}

// The reformed-calendar day that holds the instant t.
inline Ymd Decode(TDateTime t) {
    Ymd r{};
    DecodeReformedDate(t, r.y, r.m, r.d);
    return r;
}

// The instant hh:mm:ss of the reformed-calendar day y-m-d.
inline TDateTime At(std::uint16_t y, std::uint16_t m, std::uint16_t d, int hh = 0, int mm = 0,
                    double ss = 0) {
    return EncodeReformedDate(y, m, d) + (hh * 3600 + mm * 60 + ss) / 86400;
}

}  // namespace almanix::testing_support
