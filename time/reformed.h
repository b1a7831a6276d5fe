// Date values, Julian days and the reformed calendar: the Julian calendar up to Thursday
// 4 October 1582 and the Gregorian calendar from Friday 15 October 1582, with the ten days
// between them missing. Every other calendar and astronomy routine converts civil dates and
// Julian days through this header.
//
// Scales: a TDateTime counts days from 30 December 1899, 00:00 and is treated as a
// continuous count (the civil day of v is floor(v), also below zero). A Julian day counts
// days from 1 January 4713 BC (Julian calendar), 12:00; Julian day = TDateTime + 2415018.5.
// Years are astronomical (year 0 is 1 BC). Years, months and days travel as unsigned 16-bit
// values: a caller holding a wider integer passes its low 16 bits, decoders store modulo 65536.
//
// Encoding: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (Julian day).
#pragma once

#include <cstdint>

#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/types.h"

namespace almanix {

// Julian day of 15 October 1582, 00:00: the first day of the Gregorian calendar. A day whose
// Julian day is below it is a Julian-calendar day.
inline constexpr Extended CalendarReformJD = 2299160.5L;

namespace detail {

// Day count of the platform's proleptic Gregorian calendar for the start-up values below:
// days from 30 December 1899 to 00:00 of Year-Month-Day (Year 1..9999, a valid date).
// rtl's EncodeDate gives the same values; this copy exists so that the start-up values can be
// constant-initialised, i.e. set before any dynamic initialiser of any translation unit runs.
constexpr std::int64_t ProlepticDayCount(int Year, int Month, int Day) {
    const int y = Month <= 2 ? Year - 1 : Year;        // year beginning in March
    const int m = Month <= 2 ? Month + 9 : Month - 3;  // [0, 11], 0 = March
    const std::int64_t days = 365LL * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + Day;
    return days - 693900;  // the same count for 30 December 1899
}

inline void RaiseInvalidMonth() {
    throw EConvertError("Invalid month");
}
inline void RaiseInvalidDay() {
    throw EConvertError("Invalid day");
}

// The Julian rule; the Gregorian one is rtl's IsLeapYear.
constexpr bool IsJulianLeapYear(std::uint16_t Year) {
    return Year % 4 == 0;
}

// Checks in the order year, month, day; the leap rule is that of the calendar encoded.
constexpr void CheckDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, bool Leap) {
    if (Year == 0 || Year > 9999) almanix::RaiseInvalidYear();
    if (Month == 0 || Month > 12) RaiseInvalidMonth();
    if (Day == 0 || Day > MonthDays(Month, Leap)) RaiseInvalidDay();
}

// Meeus 7.1 for a checked date; B is 0 for the Julian calendar. truncate(365.25 (Y + 4716))
// and truncate(30.6001 (M + 1)) are taken in integers: both products are positive, and the
// second is never whole for M + 1 in [4, 15], so the integers equal the extended results.
constexpr Extended EncodeCheckedDay(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day,
                                    bool Gregorian) {
    const std::int64_t y = Month <= 2 ? Year - 1 : Year;                 // [0, 9999]
    const std::int64_t m = Month <= 2 ? Month + 12 : Month;              // [3, 14]
    const std::int64_t b = Gregorian ? 2 - y / 100 + (y / 100) / 4 : 0;  // [-73, 2]
    const std::int64_t years = 1461 * (y + 4716) / 4;                    // [1722519, 5374653]
    const std::int64_t months = 306001 * (m + 1) / 10000;                // [122, 459]
    return static_cast<Extended>(years + months + Day + b) - 1524.5L;
}

}  // namespace detail

// Given:    Year, Month, Day   a date of the Julian calendar, Year 1..9999
// Returned: the Julian day of its 00:00 (a value ending in .5)
// Notes:    Raises EConvertError "Invalid year", "Invalid month", "Invalid day", checked in
//           that order, by the Julian leap rule (every fourth year).
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 7.1 with B = 0.
constexpr Extended EncodeJulianCalendarDay(std::uint16_t Year, std::uint16_t Month,
                                           std::uint16_t Day) {
    detail::CheckDate(Year, Month, Day, detail::IsJulianLeapYear(Year));
    return detail::EncodeCheckedDay(Year, Month, Day, false);
}

// Given:    Year, Month, Day   a date of the (proleptic) Gregorian calendar, Year 1..9999
// Returned: the Julian day of its 00:00 (a value ending in .5)
// Notes:    Raises EConvertError "Invalid year", "Invalid month", "Invalid day", checked in
//           that order, by the Gregorian leap rule.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., 7.1 with B = 2 - A + A / 4,
//           A = Year / 100 (of the year beginning in March).
constexpr Extended EncodeGregorianCalendarDay(std::uint16_t Year, std::uint16_t Month,
                                              std::uint16_t Day) {
    detail::CheckDate(Year, Month, Day, IsLeapYear(Year));
    return detail::EncodeCheckedDay(Year, Month, Day, true);
}

// Given:    Year, Month, Day   a date of the reformed calendar, Year 1..9999
//           SwitchJD           Julian day of the first Gregorian day (CalendarReformJD,
//                              15 October 1582, by default)
// Returned: the Julian day of its 00:00: the Julian calendar for days before SwitchJD, the
//           Gregorian from it on
// Notes:    The Julian-calendar checks run first, then the Gregorian ones (EConvertError
//           "Invalid year", "Invalid month", "Invalid day"); a date in the gap (5 to 14
//           October 1582 with the default switch) raises EConvertError "Date invalid due to
//           calendar change".
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 7.
constexpr Extended EncodeReformedJulianDay(std::uint16_t Year, std::uint16_t Month,
                                           std::uint16_t Day,
                                           Extended SwitchJD = CalendarReformJD) {
    const Extended julian = EncodeJulianCalendarDay(Year, Month, Day);
    if (julian < SwitchJD) return julian;
    const Extended gregorian = EncodeGregorianCalendarDay(Year, Month, Day);
    if (gregorian < SwitchJD) throw EConvertError("Date invalid due to calendar change");
    return gregorian;
}

// Start-up values. They are constant-initialised, in this order: JulianDayOffset first,
// since EncodeReformedDate depends on it. No dynamic initialiser can observe them unset.

// Julian day of TDateTime 0: 2451544.5 - EncodeDate(2000, 1, 1) = 2415018.5.
inline constexpr Extended JulianDayOffset =
    2451544.5L - static_cast<Extended>(detail::ProlepticDayCount(2000, 1, 1));

// Given:    Date   TDateTime, days from 30 December 1899, 00:00
// Returned: its Julian day, Date + JulianDayOffset (2415018.5), summed in extended precision
// Notes:    No checks; the time scale of Date is kept.
constexpr Extended DateToJulianDay(TDateTime Date) {
    return static_cast<Extended>(Date) + JulianDayOffset;
}

// Given:    JD   Julian day, days from 1 January 4713 BC (Julian calendar), 12:00
// Returned: the TDateTime JD - JulianDayOffset, computed in extended precision and rounded
//           to double
// Notes:    No checks; the time scale of JD is kept.
constexpr TDateTime JulianDayToDate(Extended JD) {
    return static_cast<TDateTime>(JD - JulianDayOffset);
}

// Given:    Year, Month, Day   a date of the reformed calendar, Year 1..9999
// Returned: the TDateTime of its 00:00 (a whole number)
// Notes:    Raises the EConvertError of EncodeReformedJulianDay (default switch).
constexpr TDateTime EncodeReformedDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    return JulianDayToDate(EncodeReformedJulianDay(Year, Month, Day, CalendarReformJD));
}

// 1 January 2000, 00:00 of the reformed calendar: 36526.
inline constexpr Extended ReferenceDate2000 = EncodeReformedDate(2000, 1, 1);

// 17 January 1923, 00:00 of the platform's proleptic Gregorian calendar: 8418.
inline constexpr Extended ReferenceDate1923 =
    static_cast<Extended>(detail::ProlepticDayCount(1923, 1, 17));

// Given:    Year   a year of the reformed calendar
// Returned: true if Year has a 29 February: the Julian rule up to 1582 (so 1500 is a leap
//           year and 1582 is not), the Gregorian rule after it
// Notes:    Never raises.
constexpr bool IsReformedLeapYear(std::uint16_t Year) {
    return Year <= 1582 ? detail::IsJulianLeapYear(Year) : IsLeapYear(Year);
}

// Given:    JD                 Julian day, 0 or more; the time of day is dropped
// Returned: Year, Month, Day   the Julian-calendar day that contains JD
// Notes:    1. Raises EConvertError "Negative julian dates not supported" for JD < 0, and
//              EInvalidOp for a day count truncate(JD + 0.5) above 2^62 (or a NaN).
//           2. No upper limit otherwise: the year is stored modulo 65536 (year -4712 reads
//              60824).
//           3. Below a day count of 2^53 the steps run in exact integer arithmetic, giving the
//              integers of the extended formulas bit for bit; above it, the extended formulas.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (calendar date from the JD).
void DecodeJulianCalendarDay(Extended JD, std::uint16_t& Year, std::uint16_t& Month,
                             std::uint16_t& Day);

// Given:    JD                 Julian day, 0 or more; the time of day is dropped
// Returned: Year, Month, Day   the (proleptic) Gregorian-calendar day that contains JD
// Notes:    As DecodeJulianCalendarDay: its errors, the year modulo 65536, exact integers
//           below a day count of 2^53.
// Reference: Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (with the correction alpha).
void DecodeGregorianCalendarDay(Extended JD, std::uint16_t& Year, std::uint16_t& Month,
                                std::uint16_t& Day);

// Given:    JD                 Julian day, 0 or more; the time of day is dropped
//           SwitchJD           Julian day of the first Gregorian day (CalendarReformJD)
// Returned: Year, Month, Day   the reformed-calendar day that contains JD: Julian calendar
//                              below SwitchJD, Gregorian from it on
// Notes:    Raises EConvertError "Negative julian dates not supported" for JD < 0, and the
//           errors of the two decoders.
void DecodeReformedJulianDay(Extended JD, std::uint16_t& Year, std::uint16_t& Month,
                             std::uint16_t& Day, Extended SwitchJD = CalendarReformJD);

// Given:    Date               TDateTime, any time of day
// Returned: Year, Month, Day   the reformed-calendar day that contains the instant Date (its
//                              floor); a time of day never moves the result
// Notes:    Raises EConvertError "Negative julian dates not supported" for Date < -2415018.5;
//           otherwise as DecodeReformedJulianDay with the default switch.
void DecodeReformedDate(TDateTime Date, std::uint16_t& Year, std::uint16_t& Month,
                        std::uint16_t& Day);

// Given:    Days               a whole-day TDateTime (days from 30 December 1899)
// Returned: Year, Month, Day   the reformed-calendar day Days, as DecodeReformedDate gives it
//                              for the TDateTime Days
// Notes:    All in integers (no extended Julian day): raises EConvertError "Negative julian
//           dates not supported" below -2415018 and EInvalidOp for a day count above 2^62,
//           as DecodeReformedDate does.
void DecodeReformedDay(std::int64_t Days, std::uint16_t& Year, std::uint16_t& Month,
                       std::uint16_t& Day);

}  // namespace almanix
