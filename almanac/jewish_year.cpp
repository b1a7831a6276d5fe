// The molad, the Omer and Daf Yomi.
#include "almanac/jewish_year.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "rtl/exceptions.h"

namespace almanix {

namespace {

// ---- The molad --------------------------------------------------------------------------

constexpr std::int64_t PartsPerDay = 24 * ChalakimPerHour;                  // 25,920
constexpr std::int64_t PartsPerMonth = 29 * PartsPerDay + 12 * 1080 + 793;  // 765,433
// BaHaRaD: day 2 (Monday), 5 hours, 204 parts, counted from 18:00 on the eve of day 1.
constexpr std::int64_t MoladEpoch = 1 * PartsPerDay + 5 * ChalakimPerHour + 204;

// Months from 1 Tishri of year 1 to 1 Tishri of Year.
std::int64_t MonthsBefore(std::int64_t Year) {
    return (235 * Year - 234) / 19;
}

// ---- Daf Yomi ---------------------------------------------------------------------------

struct TTractate {
    const char* Name;
    const char* Native;
    int Folios;  // the last folio; learning starts on folio 2
};

// Shekalim: 22 folios from the eighth cycle, 13 before.
constexpr std::array<TTractate, 40> Tractates = {{
    {"Berachot", "ברכות", 64},
    {"Shabbat", "שבת", 157},
    {"Eruvin", "עירובין", 105},
    {"Pesachim", "פסחים", 121},
    {"Shekalim", "שקלים", 22},
    {"Yoma", "יומא", 88},
    {"Sukkah", "סוכה", 56},
    {"Beitzah", "ביצה", 40},
    {"Rosh Hashana", "ראש השנה", 35},
    {"Taanit", "תענית", 31},
    {"Megillah", "מגילה", 32},
    {"Moed Katan", "מועד קטן", 29},
    {"Chagigah", "חגיגה", 27},
    {"Yevamot", "יבמות", 122},
    {"Ketubot", "כתובות", 112},
    {"Nedarim", "נדרים", 91},
    {"Nazir", "נזיר", 66},
    {"Sotah", "סוטה", 49},
    {"Gitin", "גיטין", 90},
    {"Kiddushin", "קידושין", 82},
    {"Baba Kamma", "בבא קמא", 119},
    {"Baba Metzia", "בבא מציעא", 119},
    {"Baba Batra", "בבא בתרא", 176},
    {"Sanhedrin", "סנהדרין", 113},
    {"Makkot", "מכות", 24},
    {"Shevuot", "שבועות", 49},
    {"Avodah Zarah", "עבודה זרה", 76},
    {"Horayot", "הוריות", 14},
    {"Zevachim", "זבחים", 120},
    {"Menachot", "מנחות", 110},
    {"Chullin", "חולין", 142},
    {"Bechorot", "בכורות", 61},
    {"Arachin", "ערכין", 34},
    {"Temurah", "תמורה", 34},
    {"Keritot", "כריתות", 28},
    {"Meilah", "מעילה", 22},
    {"Kinnim", "קינים", 4},
    {"Tamid", "תמיד", 9},
    {"Midot", "מידות", 5},
    {"Niddah", "נדה", 73},
}};
constexpr int ShekalimIndex = 4, KinnimIndex = 36;
// Kinnim, Tamid and Midot are printed after Meilah: their folios 2.. are 23..25, 26..33 and
// 34..37.
constexpr std::array<int, 3> PrintedAfterMeilah = {21, 24, 32};

constexpr int CycleDays(int ShekalimFolios) {
    int days = 0;
    for (std::size_t i = 0; i < Tractates.size(); ++i)
        days += (i == ShekalimIndex ? ShekalimFolios : Tractates[i].Folios) - 1;
    return days;
}
constexpr int OldCycleDays = 2702, NewCycleDays = 2711;
static_assert(CycleDays(13) == OldCycleDays && CycleDays(22) == NewCycleDays);
constexpr TDateTime EighthCycleStart = DafYomiStart + 7 * OldCycleDays;  // 1975-06-24

}  // namespace

std::string EnglishMonthName(std::uint16_t Month, bool Leap) {
    if (Month < 1 || Month > 13) throw EConvertError("Invalid month");
    if (Month == jmAdar && Leap) return "Adar 1";
    return JewishMonthNames[Month - 1u];
}

std::uint16_t MonthBlessedOn(const TJewishDay& Day) {
    if (Day.WeekDay != wdSaturday || Day.Day < 23 || Day.Day > 29 || Day.Month == jmElul) return 0;
    if (Day.Month == jmAdar2 || (Day.Month == jmAdar && !Day.Year.Leap())) return jmNisan;
    return Day.Month + 1u;
}

std::optional<TOmer> OmerOn(const TJewishDay& Day) {
    const int n = Day.DayOfYear - JewishDayOfYear(Day.Year, jmNisan, 15);
    if (n < 1 || n > 49) return std::nullopt;
    return OmerOf(n);
}

std::string TMolad::Text() const {
    const int hour12 = Hour % 12 == 0 ? 12 : Hour % 12;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%d:%02d%s", hour12, Minute, Hour < 12 ? "am" : "pm");
    std::string text = std::string(WeekDayNames[static_cast<std::size_t>(WeekDay)]) + ", " + clock;
    if (Chalakim == 1)
        text += " and 1 chelek";
    else if (Chalakim > 1)
        text += " and " + std::to_string(Chalakim) + " chalakim";
    return text;
}

TMolad MoladOf(std::uint16_t Year, std::uint16_t Month) {
    const bool leap = (7 * static_cast<int>(Year) + 1) % 19 < 7;
    if (Month < 1 || Month > 13 || (Month == jmAdar2 && !leap))
        throw EConvertError("Invalid month");
    // Months of the year before Month, from Tishri: 7.. -> 0.., then Nisan.. after Adar.
    const int monthsInYear = leap ? 13 : 12;
    const int index = Month >= jmTishri ? Month - jmTishri : Month + monthsInYear - 7;
    TMolad m;
    m.Year = Year;
    m.Month = Month;
    m.Parts = MoladEpoch + (MonthsBefore(Year) + index) * PartsPerMonth;
    std::int64_t day = m.Parts / PartsPerDay;  // Hebrew days, from day 1
    int hour = static_cast<int>(m.Parts % PartsPerDay / ChalakimPerHour) - 6;  // from 00:00
    if (hour < 0) {
        hour += 24;
        --day;
    }
    m.WeekDay = static_cast<TWeekDay>(((day % 7) + 7) % 7);  // day 0 of the count: Sunday
    m.Hour = hour;
    SplitHourParts(static_cast<int>(m.Parts % ChalakimPerHour), m.Minute, m.Chalakim);
    return m;
}

TOmer OmerOf(int Day) {
    if (Day < 1 || Day > 49) throw EConvertError("Invalid day");
    return {Day, Day / 7, Day % 7};
}

std::string HebrewOmerCount(int Day) {
    const TOmer o = OmerOf(Day);
    static constexpr std::array<const char*, 11> units = {
        "", "אחד", "שני", "שלשה", "ארבעה", "חמשה", "ששה", "שבעה", "שמונה", "תשעה", "עשרה"};
    static constexpr std::array<const char*, 5> tens = {"", "עשרה", "עשרים", "שלשים", "ארבעים"};
    std::string days;
    if (Day == 1)
        days = "יום אחד";
    else if (Day <= 10)
        days = std::string(units[static_cast<std::size_t>(Day)]) + " ימים";
    else if (Day < 20)
        days = std::string(Day == 12 ? "שנים" : units[static_cast<std::size_t>(Day - 10)]) +
               " עשר יום";
    else if (Day % 10 == 0)
        days = std::string(tens[static_cast<std::size_t>(Day / 10)]) + " יום";
    else
        days = std::string(Day % 10 == 2 ? "שנים" : units[static_cast<std::size_t>(Day % 10)]) +
               " ו" + tens[static_cast<std::size_t>(Day / 10)] + " יום";
    std::string text = "היום " + days;
    if (o.Week > 0) {
        text += " שהם ";
        text += o.Week == 1 ? std::string("שבוע אחד")
                            : std::string(units[static_cast<std::size_t>(o.Week)]) + " שבועות";
        if (o.DayOfWeek == 1)
            text += " ויום אחד";
        else if (o.DayOfWeek > 1)
            text += std::string(" ו") + units[static_cast<std::size_t>(o.DayOfWeek)] + " ימים";
    }
    return text + " לעומר";
}

TDafYomi DafYomiOn(TDateTime Day) {
    const auto day = static_cast<std::int64_t>(std::floor(Day));
    if (day < DafYomiStart) throw EConvertError("Daf Yomi began on 1923-09-11");
    TDafYomi d;
    int inCycle = 0, shekalim = 22;
    if (day >= EighthCycleStart) {
        const std::int64_t n = day - static_cast<std::int64_t>(EighthCycleStart);
        d.Cycle = 8 + static_cast<int>(n / NewCycleDays);
        inCycle = static_cast<int>(n % NewCycleDays);
    } else {
        const std::int64_t n = day - static_cast<std::int64_t>(DafYomiStart);
        d.Cycle = 1 + static_cast<int>(n / OldCycleDays);
        inCycle = static_cast<int>(n % OldCycleDays);
        shekalim = 13;
    }
    int before = 0;  // days of the tractates before
    for (std::size_t i = 0; i < Tractates.size(); ++i) {
        const int days = (i == ShekalimIndex ? shekalim : Tractates[i].Folios) - 1;
        if (inCycle < before + days) {
            d.Tractate = static_cast<int>(i);
            d.Page = 2 + inCycle - before;
            if (i >= KinnimIndex && i < KinnimIndex + PrintedAfterMeilah.size())
                d.Page += PrintedAfterMeilah[i - KinnimIndex];
            break;
        }
        before += days;
    }
    const TTractate& t = Tractates[static_cast<std::size_t>(d.Tractate)];
    d.TractateName = t.Name;
    d.TractateNative = t.Native;
    d.Name = std::string(t.Name) + ' ' + std::to_string(d.Page);
    d.Native = std::string(t.Native) + " דף " + HebrewNumeral(d.Page);
    return d;
}

}  // namespace almanix
