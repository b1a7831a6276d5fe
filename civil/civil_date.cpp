#include "civil/civil_date.h"

#include "rtl/rounding.h"

namespace almanix::civil {

namespace {

constexpr bool Leap(std::int64_t Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

}  // namespace

bool IsValid(const Date& D) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (D.Month < 1 || D.Month > 12 || D.Day < 1) return false;
    return D.Day <= days[D.Month - 1] + (D.Month == 2 && Leap(D.Year) ? 1 : 0);
}

// Days from civil: the year counted from March, so that 29 February ends it; eras of 400
// years (146097 days) repeat exactly.
std::int64_t DayNumber(const Date& D) {
    std::int64_t year = D.Year + FloorDiv(D.Month - 1, 12);
    const std::int64_t month = FloorMod(D.Month - 1, 12) + 1;  // 1..12
    if (month <= 2) --year;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;                        // 0..399
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;  // 0..11
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5;          // to the month's 1st
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + (D.Day - 1);  // 719468: 0000-03-01 to 1970-01-01
}

Date DateOfDay(std::int64_t Days) {
    const std::int64_t z = Days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;  // 0..146096
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    Date d;
    d.Day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    d.Month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    d.Year = static_cast<int>(yearOfEra + era * 400 + (d.Month <= 2 ? 1 : 0));
    return d;
}

int Weekday(std::int64_t Days) {
    return static_cast<int>(FloorMod(Days + 4, 7));  // 1970-01-01 was a Thursday
}

TDateTime DateTimeOfSecond(std::int64_t Second) {
    return static_cast<TDateTime>(static_cast<Extended>(Second + UnixEpochDay * SecondsPerDay) /
                                  SecondsPerDay);
}

std::int64_t SecondOfDateTime(TDateTime Value) {
    return Round(static_cast<Extended>(Value) * SecondsPerDay) - UnixEpochDay * SecondsPerDay;
}

}  // namespace almanix::civil
