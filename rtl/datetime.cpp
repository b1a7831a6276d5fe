// Proleptic Gregorian dates and clock times as TDateTime values; the local clock.
#include "rtl/datetime.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "rtl/exceptions.h"

namespace almanix {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
constexpr std::int64_t FirstDay = -693593;    // 1 January 0001
constexpr std::int64_t LastDay = 2958465;     // 31 December 9999
// Day numbers count from 30 December 1899 as day 0, so subtracting UnixEpochDay turns a day number
// into days since 1970, the count CivilFromDays expects.
constexpr std::int64_t UnixEpochDay = 25569;  // 1 January 1970

const char* const DateEncodeError = "Invalid argument to date encode";
const char* const DateDecodeError = "Invalid argument to date decode";
const char* const TimeEncodeError = "Invalid argument to time encode";
const char* const ClockRangeError = "System clock outside the years 1 to 9999";

// Milliseconds since 30 December 1899 00:00, rounded to nearest (halves to even) as the
// x87 unit rounds; checked against the range 0001..9999.
std::int64_t MSecsOf(TDateTime value) {
    const Extended scaled = static_cast<Extended>(value) * MSecsPerDay;
    // Written as !(x < limit) so that NaN fails too, since every comparison with NaN is false; it
    // must come before llrint, whose result is unspecified for a value outside the 64-bit range.
    if (!(std::fabs(scaled) < 1e18L)) throw EConvertError(DateDecodeError);  // NaN, inf, huge
    const std::int64_t ms = std::llrint(scaled);  // default rounding mode: ties to even
    // The upper bound is exclusive: the last accepted value is 23:59:59.999 of 31 December 9999,
    // that is (LastDay + 1) * MSecsPerDay - 1.
    if (ms < FirstDay * MSecsPerDay || ms >= (LastDay + 1) * MSecsPerDay)
        throw EConvertError(DateDecodeError);
    return ms;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Truncating division, lowered by one when there is a remainder and the signs differ:
    // FloorDiv(-21600000, 86400000) is 0 - 1 = -1, so -0.25 days falls on day -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Howard Hinnant's civil_from_days, for days since 1 January 1970.
void CivilFromDays(std::int64_t z, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    // Moves the epoch to 1 March 0000, so each shifted year ends with its leap day and month
    // lengths repeat in 153-day runs of five months.
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;                                       // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;                             // [1, 31]
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;                                // [1, 12]
    // January and February are months 10 and 11 of the March-based year and belong to the next
    // civil year, hence the +1.
    year = static_cast<std::uint16_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(d);
}

// The C library's real-time clock: seconds of time_t (64 bits) and the nanoseconds within
// the second. std::chrono::system_clock counts nanoseconds in 64 bits and wraps outside the
// years 1677 to 2262, so it is not used here.
SystemTime ReadSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Truncating the nanoseconds keeps the milliseconds in 0..999, which LocalTimeOf checks.
    return {static_cast<std::int64_t>(now.tv_sec),
            static_cast<std::uint16_t>(now.tv_nsec / 1000000)};
}

// A function-local static is built on first use, so it does not depend on the order in which
// globals of other files are initialized.
SystemClock& InstalledSystemClock() {
    static SystemClock clock = ReadSystemClock;
    return clock;
}

// Looks up the installed system clock at each call, so a reading installed by SetSystemClock also
// reaches Now() while the default local clock is in place.
TDateTime SystemLocalTime() {
    return LocalTimeOf(InstalledSystemClock()());
}

LocalClock& InstalledClock() {
    static LocalClock clock = SystemLocalTime;
    return clock;
}

}  // namespace

bool TryEncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, TDateTime& Value) {
    // The month range needs no own test: DaysInAMonth gives 0 outside 1..12, so no Day can pass.
    if (Year < 1 || Year > 9999 || Day < 1 || Day > DaysInAMonth(Year, Month)) return false;
    std::int64_t dayOfYear = Day;  // [1, 366]
    for (std::uint16_t m = 1; m < Month; ++m) dayOfYear += DaysInAMonth(Year, m);
    const std::int64_t y = Year - 1;  // full years before this one, [0, 9998]
    // Example, 1 January 2000: y = 1999, 729635 + 499 - 19 + 4 = 730119, + 1 - 693593 - 1 = 36526.
    Value = static_cast<TDateTime>(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear + FirstDay - 1);
    return true;
}

TDateTime EncodeDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    TDateTime value = 0;
    if (!TryEncodeDate(Year, Month, Day, value)) throw EConvertError(DateEncodeError);
    return value;
}

void DecodeDate(TDateTime Value, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    // Rounds to the millisecond, then floors to the day: -0.25 gives -21600000 ms, day -1, 29
    // December 1899.
    CivilFromDays(FloorDiv(MSecsOf(Value), MSecsPerDay) - UnixEpochDay, Year, Month, Day);
}

bool TryEncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec,
                   TDateTime& Value) {
    if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999) return false;
    const std::int64_t ms = ((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec;
    Value = static_cast<TDateTime>(ms) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec) {
    TDateTime value = 0;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, value)) throw EConvertError(TimeEncodeError);
    return value;
}

void DecodeTime(TDateTime Value, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec) {
    const std::int64_t ms = MSecsOf(Value);
    // Floor, not %, so a negative value is still counted from the start of its own day: -21600000
    // ms gives 64800000, 18:00.
    std::int64_t ofDay = ms - FloorDiv(ms, MSecsPerDay) * MSecsPerDay;  // [0, 86399999]
    MSec = static_cast<std::uint16_t>(ofDay % 1000);
    ofDay /= 1000;
    Sec = static_cast<std::uint16_t>(ofDay % 60);
    ofDay /= 60;
    Min = static_cast<std::uint16_t>(ofDay % 60);
    Hour = static_cast<std::uint16_t>(ofDay / 60);
}

TDateTime LocalTimeOf(SystemTime Value) {
    if (Value.Milliseconds > 999) throw EConvertError(ClockRangeError);
    // 10000-01-01 00:00 UTC lies a day past the last second any time zone can make year 9999,
    // and the same margin before year 1; time_t holds both.
    constexpr std::int64_t earliest = (FirstDay - UnixEpochDay - 1) * 86400;
    constexpr std::int64_t latest = (LastDay + 1 - UnixEpochDay + 1) * 86400;
    // This coarse bound keeps localtime_r within what time_t can hold; the year test below makes
    // the exact cut at 1..9999.
    if (Value.Seconds < earliest || Value.Seconds > latest) throw EConvertError(ClockRangeError);
    const std::time_t secs = static_cast<std::time_t>(Value.Seconds);
    std::tm local{};
    if (localtime_r(&secs, &local) == nullptr) throw EConvertError(ClockRangeError);
    // tm_year counts years from 1900.
    const long long year = static_cast<long long>(local.tm_year) + 1900;  // [0, 10000]
    if (year < 1 || year > 9999) throw EConvertError(ClockRangeError);
    return EncodeDate(static_cast<std::uint16_t>(year),
                      static_cast<std::uint16_t>(local.tm_mon + 1),
                      static_cast<std::uint16_t>(local.tm_mday)) +
           EncodeTime(static_cast<std::uint16_t>(local.tm_hour),
                      static_cast<std::uint16_t>(local.tm_min),
                      static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec),
                      Value.Milliseconds);
}

SystemClock SetSystemClock(SystemClock clock) {
    // An empty function is replaced by the default reader, so calling the installed clock never
    // meets an empty function; the old one is returned for restoring.
    return std::exchange(InstalledSystemClock(), clock ? std::move(clock) : ReadSystemClock);
}

LocalClock SetLocalClock(LocalClock clock) {
    LocalClock previous =
        std::exchange(InstalledClock(), clock ? std::move(clock) : SystemLocalTime);
    return previous;
}

TDateTime Now() {
    return InstalledClock()();
}

TDateTime Date() {
    // floor rather than truncation, so a negative Now() maps to the start of its own day, not the
    // next one.
    return std::floor(Now());
}

TDateTime Time() {
    // Read once, so the day and its fraction come from the same reading.
    const TDateTime now = Now();
    return now - std::floor(now);
}

std::uint16_t CurrentYear() {
    std::uint16_t year = 0, month = 0, day = 0;
    // Goes through DecodeDate, so a Now() outside 0001..9999 raises EConvertError here.
    DecodeDate(Now(), year, month, day);
    return year;
}

}  // namespace almanix
