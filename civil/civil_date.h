// Days of the proleptic Gregorian calendar counted from 1970-01-01, for any year the 64-bit
// count holds (the zone rules reach past 9999 and before 1), and the conversions between UT
// seconds and the program's TDateTime.
#pragma once

#include <compare>
#include <cstdint>

#include "rtl/types.h"

namespace almanix::civil {

inline constexpr std::int64_t SecondsPerDay = 86400;
// 1970-01-01 as a TDateTime day (days since 1899-12-30).
inline constexpr std::int64_t UnixEpochDay = 25569;

// A day of the proleptic Gregorian calendar; Month 1..12, Day 1..31. Compares in time order.
struct Date {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    auto operator<=>(const Date&) const = default;
};

// Whether Month and Day name a day of Year (any year).
bool IsValid(const Date& D);

// Days from 1970-01-01 to D (negative before); D need not be valid (months and days past the
// end count on), any year.
std::int64_t DayNumber(const Date& D);

// The date of day number Days (days from 1970-01-01).
Date DateOfDay(std::int64_t Days);

// D moved by Days days.
inline Date AddDays(const Date& D, std::int64_t Days) {
    return DateOfDay(DayNumber(D) + Days);
}

// Day of the week of day number Days: 0 Sunday .. 6 Saturday.
int Weekday(std::int64_t Days);

// Floor division and the matching remainder (0 <= r < d for d > 0).
constexpr std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    return n / d - (n % d != 0 && (n < 0) != (d < 0) ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t n, std::int64_t d) {
    return n - FloorDiv(n, d) * d;
}

// Local or UT second Second (from 1970-01-01 00:00) as a TDateTime of the same scale (days
// since 1899-12-30), exact to the second as the program's instants are written.
TDateTime DateTimeOfSecond(std::int64_t Second);

// TDateTime Value as seconds from 1970-01-01 00:00 of the same scale, rounded to the nearest
// second (halves to even). Raises EInvalidOp for a NaN, an infinity or a value beyond 2^63 s.
std::int64_t SecondOfDateTime(TDateTime Value);

}  // namespace almanix::civil
