// Jewish calendar from Gauss's Pesach formula (C. F. Gauss, "Berechnung des jüdischen
// Osterfestes", 1802), with the year length taken from two consecutive Pesach dates.
#include "calendar/jewish.h"

#include "rtl/exceptions.h"
#include "rtl/rounding.h"
#include "time/reformed.h"

namespace almanix {

namespace {

constexpr std::int64_t TishriAfterPesachDays = 163;  // days from 15 Nisan to the next 1 Tishri
constexpr std::int64_t LastCivilDay = static_cast<std::int64_t>(EncodeReformedDate(9999, 12, 31));

// Gauss's constants carry twelve decimals at most, so Q scaled by 1e12 is an integer and its
// whole part I and fraction r come out exactly. This was checked to give the same Pesach
// date as the formula in extended precision for every year 359 to 9999.
constexpr std::int64_t QScale = 1'000'000'000'000;
constexpr std::int64_t QPerA = 1'554'241'796'621;       // 1.554241796621 per a
constexpr std::int64_t QConstant = 1'904'412'361'576;   // 1.904412361576
constexpr std::int64_t QPerB = 250'000'000'000;         // 0.25 per b
constexpr std::int64_t QPerYear = 3'177'794'022;        // 0.003177794022 per year
constexpr std::int64_t RLimitMonday = 632'870'370'000;  // 0.63287037
constexpr std::int64_t RLimitSunday = 897'723'765'000;  // 0.897723765

// Days of the months from Tishri up to the month before: entry [type][k] for the k-th month
// of the year counted from Tishri (k = 0 for Tishri, 12 for Elul).
struct TMonthStarts {
    std::uint16_t Days[6][14];
};

constexpr TMonthStarts MakeMonthStarts() {
    TMonthStarts t{};
    for (int type = 0; type < 6; ++type)
        for (int k = 0; k < 13; ++k)
            t.Days[type][k + 1] = static_cast<std::uint16_t>(
                t.Days[type][k] + JewishMonthLengths[(k + 6) % 13][static_cast<std::size_t>(type)]);
    return t;
}

constexpr TMonthStarts MonthStarts = MakeMonthStarts();

std::uint16_t MonthLength(std::uint16_t Month, int Type) {
    return JewishMonthLengths[Month - 1][static_cast<std::size_t>(Type)];
}

// 15 Nisan of the civil year Year as a day count (TDateTime), errors as PesachDate.
std::int64_t PesachDay(std::int32_t Year) {
    if (Year < 359) RaiseOutOfAlgorithmRange();
    if (Year > 9999) RaiseInvalidYear();
    const std::int64_t A = Year;
    // Gregorian correction: [10, 73] in the years 1583 to 9999, 0 before.
    const std::int64_t S = A >= 1583 ? (3 * (A / 100) - 5) / 4 : 0;
    const std::int64_t a = (12 * A + 12) % 19;  // [0, 18]
    const std::int64_t b = A % 4;               // [0, 3]
    // Q 1e12, in [-4.2e12, 1e14]; floor division (Q is negative in some Julian years, 360, 368).
    const std::int64_t q = QPerA * a - QConstant + QPerB * b - QPerYear * A + S * QScale;
    std::int64_t I = q / QScale;
    if (q % QScale < 0) --I;
    const std::int64_t r = q - I * QScale;                   // r 1e12, [0, 1e12)
    const std::int64_t j = (I + 3 * A + 5 * b + 2 - S) % 7;  // the sum is positive here: [0, 6]

    std::int64_t D;  // day of 15 Nisan counted from 1 March
    if (j == 2 || j == 4 || j == 6)
        D = I + 23;
    else if (j == 1 && a > 6 && r >= RLimitMonday)
        D = I + 24;
    else if (j == 0 && a > 11 && r >= RLimitSunday)
        D = I + 23;
    else
        D = I + 22;
    // 1 March of the year (Meeus 7.1 with M = 3, Julian calendar up to 1582), as a TDateTime:
    // truncate(365.25 (Y + 4716)) + B + 123 - 1524.5 - 2415018.5.
    const std::int64_t B = A >= 1583 ? 2 - A / 100 + A / 400 : 0;
    const std::int64_t marchFirst = 1461 * (A + 4716) / 4 + B - 2416420;
    return marchFirst + D - 1;
}

}  // namespace

int detail::YearTypeOfLength(std::int64_t Days) {
    for (int type = 0; type < static_cast<int>(JewishYearLengths.size()); ++type)
        if (JewishYearLengths[static_cast<std::size_t>(type)] == Days) return type;
    RaiseOutOfAlgorithmRange();
}

TDateTime PesachDate(std::int32_t Year) {
    return static_cast<TDateTime>(PesachDay(Year));
}

int JewishYearType(std::uint16_t Year) {
    const std::int64_t next = PesachDay(Year - JewishEraOffset + 1);
    const std::int64_t current = PesachDay(Year - JewishEraOffset);
    return detail::YearTypeOfLength(next - current);
}

TDateTime JewishToDate(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    const std::int64_t next = PesachDay(Year - JewishEraOffset + 1);
    const std::int64_t current = PesachDay(Year - JewishEraOffset);
    const int type = detail::YearTypeOfLength(next - current);
    if (Month < 1 || Month > 13) throw EConvertError("Invalid month");
    if (Month == 13 && type < 3) throw EConvertError("Invalid month");
    if (Day < 1 || Day > MonthLength(Month, type)) throw EConvertError("Invalid day");

    // Days of the months before Month, counted from Tishri: 7, 8, ..., 13, 1, ..., 5.
    const int monthsBefore = (Month + 6) % 13;                                   // [0, 12]
    const std::int64_t offset = MonthStarts.Days[type][monthsBefore] + Day - 1;  // [0, 384]
    return static_cast<TDateTime>(current + TishriAfterPesachDays + offset);
}

TJewishYear JewishYearOf(std::uint16_t Year) {
    const std::int64_t current = PesachDay(Year - JewishEraOffset);
    const std::int64_t next = PesachDay(Year - JewishEraOffset + 1);
    TJewishYear y;
    y.Year = Year;
    y.Type = detail::YearTypeOfLength(next - current);
    y.Start = static_cast<TDateTime>(current + TishriAfterPesachDays);
    return y;
}

int JewishDayOfYear(const TJewishYear& Year, std::uint16_t Month, std::uint16_t Day) {
    if (Month < 1 || Month > 13 || (Month == 13 && !Year.Leap()))
        throw EConvertError("Invalid month");
    if (Day < 1 || Day > MonthLength(Month, Year.Type)) throw EConvertError("Invalid day");
    const int monthsBefore = (Month + 6) % 13;  // [0, 12]
    return MonthStarts.Days[Year.Type][monthsBefore] + Day - 1;
}

void JewishDateOfDayOfYear(const TJewishYear& Year, int DayOfYear, std::uint16_t& Month,
                           std::uint16_t& Day) {
    const std::uint16_t* starts = MonthStarts.Days[Year.Type];
    if (DayOfYear < 0 || DayOfYear >= starts[13]) RaiseOutOfAlgorithmRange();
    // Adar 2 has no days in a common year and is passed over (its start equals the next
    // month's).
    int k = 0;
    while (k < 12 && starts[k + 1] <= DayOfYear) ++k;
    Month = static_cast<std::uint16_t>((k + 6) % 13 + 1);
    Day = static_cast<std::uint16_t>(DayOfYear - starts[k] + 1);
}

TJewishYear DateToJewishYear(TDateTime Date, std::uint16_t& Month, std::uint16_t& Day) {
    const std::int64_t X = Floor(Date);
    // The decoded civil year wraps modulo 65536: past 9999 it would name another year.
    if (X > LastCivilDay) RaiseInvalidYear();
    std::uint16_t civilYear = 0;
    std::uint16_t civilMonth = 0;
    std::uint16_t civilDay = 0;
    DecodeReformedDay(X, civilYear, civilMonth, civilDay);

    // The Jewish year that begins in the autumn of civilYear, or the one before it; its
    // length from the Pesach dates on either side.
    std::int32_t year = civilYear + JewishEraOffset;
    const std::int64_t pesach = PesachDay(civilYear);
    std::int64_t start = pesach + TishriAfterPesachDays;
    std::int64_t length = 0;
    if (start > X) {
        year = civilYear + JewishEraOffset - 1;
        const std::int64_t before = PesachDay(civilYear - 1);
        start = before + TishriAfterPesachDays;
        length = pesach - before;
    } else {
        length = PesachDay(civilYear + 1) - pesach;
    }
    TJewishYear y;
    y.Year = static_cast<std::uint16_t>(year);
    y.Type = detail::YearTypeOfLength(length);
    y.Start = static_cast<TDateTime>(start);
    // The months of one year hold every day of it.
    JewishDateOfDayOfYear(y, static_cast<int>(X - start), Month, Day);
    return y;
}

void DateToJewish(TDateTime Date, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    Year = DateToJewishYear(Date, Month, Day).Year;
}

}  // namespace almanix
