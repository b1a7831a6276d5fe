// Birthdays and yahrzeits by the Jewish calendar, lunar birthdays by the Chinese calendar,
// and the personal file of dates.
#include "almanac/anniversary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

// Day.Month of Year, a day beyond the month's end running on into the next month.
TDateTime RunningDate(const TJewishYear& Year, std::uint16_t Month, std::uint16_t Day) {
    return Year.Start + JewishDayOfYear(Year, Month, 1) + (Day - 1);
}

std::uint16_t GregorianYearOf(TDateTime Day) {
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(Day, y, m, d);
    return y;
}

void CheckWindow(int FromYear, int ToYear) {
    if (FromYear < 1 || ToYear > 9999 || ToYear < FromYear) RaiseInvalidYear();
}

void AddJewish(const TAnniversaryEvent& E, int FromYear, int ToYear, TAdarCustom Adar,
               std::vector<TAnniversary>& Out) {
    // Jewish year Y runs from the autumn of the civil year Y - 3761 to that of Y - 3760.
    const int first = std::max<int>(FromYear + JewishEraOffset - 1, E.Jewish.Year + 1);
    const int last = ToYear + JewishEraOffset;
    for (int y = first; y <= last; ++y) {
        const auto year = static_cast<std::uint16_t>(y);
        for (const TDateTime day : JewishAnniversaryDays(E.Jewish, E.Kind, year, Adar)) {
            const int civil = GregorianYearOf(day);
            if (civil < FromYear || civil > ToYear) continue;
            TAnniversary a;
            a.Name = E.Name;
            a.Kind = E.Kind;
            a.Calendar = TAnniversaryCalendar::Jewish;
            a.Date = day;
            DateToJewish(day, a.Jewish.Year, a.Jewish.Month, a.Jewish.Day);
            a.Original = E.Original;
            a.Years = y - E.Jewish.Year;
            Out.push_back(std::move(a));
        }
    }
}

void AddChinese(const TAnniversaryEvent& E, int FromYear, int ToYear, TChineseReckoning Reckoning,
                std::vector<TAnniversary>& Out) {
    const std::int32_t eventYear = (E.Chinese.Cycle - 1) * 60 + E.Chinese.YearOfCycle;
    // The Chinese year that begins in the civil year c has the count c + 2637; the one begun
    // in FromYear - 1 reaches into FromYear.
    constexpr std::int32_t countOffset = 2637;
    const std::int32_t first = std::max(FromYear - 1 + countOffset, eventYear + 1);
    const std::int32_t last = ToYear + countOffset;
    for (std::int32_t y = first; y <= last; ++y) {
        const TDateTime day = ChineseAnniversaryDay(E.Chinese, y, Reckoning);
        const int civil = GregorianYearOf(day);
        if (civil < FromYear || civil > ToYear) continue;
        TAnniversary a;
        a.Name = E.Name;
        a.Kind = E.Kind;
        a.Calendar = TAnniversaryCalendar::Chinese;
        a.Date = day;
        a.Chinese = DateToChinese(day, Reckoning);
        a.Original = E.Original;
        a.Years = y - eventYear;
        Out.push_back(std::move(a));
    }
}

}  // namespace

const char* AnniversaryKindName(TAnniversaryKind Kind) {
    return Kind == TAnniversaryKind::Birthday ? "birthday" : "yahrzeit";
}

const char* AnniversaryCalendarName(TAnniversaryCalendar Calendar) {
    return Calendar == TAnniversaryCalendar::Jewish ? "jewish" : "chinese";
}

TAnniversaryEvent JewishEvent(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day,
                              TAnniversaryKind Kind, std::optional<std::string> Name) {
    TAnniversaryEvent e;
    e.Name = std::move(Name);
    e.Kind = Kind;
    e.Calendar = TAnniversaryCalendar::Jewish;
    e.Jewish = {Year, Month, Day};
    e.Original = JewishToDate(Year, Month, Day);
    return e;
}

TAnniversaryEvent GregorianEvent(TDateTime Day, bool AfterSunset, TAnniversaryKind Kind,
                                 std::optional<std::string> Name) {
    TAnniversaryEvent e;
    e.Name = std::move(Name);
    e.Kind = Kind;
    e.Calendar = TAnniversaryCalendar::Jewish;
    e.Original = std::floor(Day);
    DateToJewish(e.Original + (AfterSunset ? 1 : 0), e.Jewish.Year, e.Jewish.Month, e.Jewish.Day);
    return e;
}

TAnniversaryEvent ChineseEvent(const TChineseDate& Date, TAnniversaryKind Kind,
                               std::optional<std::string> Name, TChineseReckoning Reckoning) {
    TAnniversaryEvent e;
    e.Name = std::move(Name);
    e.Kind = Kind;
    e.Calendar = TAnniversaryCalendar::Chinese;
    e.Original = ChineseToDate(Date, Reckoning);
    e.Chinese = DateToChinese(e.Original, Reckoning);
    return e;
}

std::vector<TDateTime> JewishAnniversaryDays(const TJewishYmd& Event, TAnniversaryKind Kind,
                                             std::uint16_t Year, TAdarCustom Adar) {
    const TJewishYear year = JewishYearOf(Year);
    const std::uint16_t m = Event.Month, d = Event.Day;
    const bool eventLeap = JewishYearOf(Event.Year).Leap();
    if (Kind == TAnniversaryKind::Birthday) {
        // Adar of a common year and Adar 2 of a leap year: the year's last Adar.
        if (m == (eventLeap ? jmAdar2 : jmAdar)) return {RunningDate(year, year.LastAdar(), d)};
        return {RunningDate(year, m, d)};
    }
    if (d == 30 && (m == jmHeshvan || m == jmKislev)) {
        const TJewishYear firstYear = JewishYearOf(static_cast<std::uint16_t>(Event.Year + 1));
        if (firstYear.MonthLength(m) < 30)
            return {year.Start + JewishDayOfYear(year, static_cast<std::uint16_t>(m + 1), 1) - 1};
    }
    if (m == jmAdar2) return {RunningDate(year, year.LastAdar(), d)};
    if (m == jmAdar && d == 30 && !year.Leap())
        return {year.Start + JewishDayOfYear(year, jmShevat, 30)};
    if (m == jmAdar && !eventLeap && year.Leap()) {
        if (Adar == TAdarCustom::Second) return {RunningDate(year, jmAdar2, d)};
        if (Adar == TAdarCustom::Both)
            return {RunningDate(year, jmAdar, d), RunningDate(year, jmAdar2, d)};
    }
    return {RunningDate(year, m, d)};
}

TDateTime ChineseAnniversaryDay(const TChineseDate& Event, std::int32_t YearCount,
                                TChineseReckoning Reckoning) {
    TChineseDate c{};
    c.Cycle = (YearCount - 1) / 60 + 1;
    c.YearOfCycle = (YearCount - 1) % 60 + 1;
    c.Month = Event.Month;
    c.Day = 1;
    c.LeapMonth = false;
    TDateTime start = 0;
    bool found = false;
    if (Event.LeapMonth) {
        // Kept in the leap month where the year has it; ChineseToDate refuses one it lacks.
        c.LeapMonth = true;
        try {
            start = ChineseToDate(c, Reckoning);
            found = true;
        } catch (const EConvertError&) {
            c.LeapMonth = false;
        }
    }
    if (!found) start = ChineseToDate(c, Reckoning);
    // Day 30 of a month of 29 days: day 29.
    const TDateTime next = chinese::NewMoonDayOnOrAfter(start + 1, Reckoning);
    const int length = static_cast<int>(next - start);
    return start + (std::min(Event.Day, length) - 1);
}

std::vector<TAnniversary> AnniversariesOf(const std::vector<TAnniversaryEvent>& Events,
                                          int FromYear, int ToYear, TAdarCustom Adar,
                                          TChineseReckoning Reckoning) {
    CheckWindow(FromYear, ToYear);
    std::vector<TAnniversary> out;
    for (const TAnniversaryEvent& e : Events) {
        if (e.Calendar == TAnniversaryCalendar::Jewish)
            AddJewish(e, FromYear, ToYear, Adar, out);
        else
            AddChinese(e, FromYear, ToYear, Reckoning, out);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TAnniversary& a, const TAnniversary& b) { return a.Date < b.Date; });
    return out;
}

// ---- The file of dates ------------------------------------------------------------------

namespace {

// The fields of one CSV record (RFC 4180: a field in double quotes may hold commas, and ""
// for a quote). Returns false for an unclosed quote.
bool SplitCsv(const std::string& Line, std::vector<std::string>& Fields) {
    Fields.assign(1, std::string());
    bool quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        const char c = Line[i];
        if (quoted) {
            if (c == '"' && i + 1 < Line.size() && Line[i + 1] == '"') {
                Fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                Fields.back() += c;
            }
        } else if (c == '"' && Fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            Fields.emplace_back();
        } else {
            Fields.back() += c;
        }
    }
    return !quoted;
}

// Whole numbers separated by Separator; false when Text is anything else.
bool Numbers(std::string_view Text, char Separator, std::vector<long>& Out) {
    Out.clear();
    while (true) {
        long value = 0;
        const auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
        if (ec != std::errc() || end == Text.data()) return false;
        Out.push_back(value);
        Text.remove_prefix(static_cast<std::size_t>(end - Text.data()));
        if (Text.empty()) return true;
        if (Text.front() != Separator) return false;
        Text.remove_prefix(1);
    }
}

// A number for a 16-bit field; 0 (refused by every check after) when it does not fit.
std::uint16_t Small(long Value) {
    return Value < 0 || Value > 65535 ? std::uint16_t{0} : static_cast<std::uint16_t>(Value);
}

TAnniversaryEvent EventOfLine(const std::vector<std::string>& F, TChineseReckoning Reckoning) {
    const std::string& calendar = F[1];
    const std::string& date = F[2];
    const std::string& kindText = F[3];
    const std::string& afterSunset = F[4];
    std::optional<std::string> name;
    if (!F[0].empty()) name = F[0];

    TAnniversaryKind kind;
    if (kindText == "birthday")
        kind = TAnniversaryKind::Birthday;
    else if (kindText == "yahrzeit")
        kind = TAnniversaryKind::Yahrzeit;
    else
        throw EConvertError("kind '" + kindText + "' is neither birthday nor yahrzeit");
    if (!afterSunset.empty() && afterSunset != "yes")
        throw EConvertError("after_sunset '" + afterSunset + "' is neither yes nor empty");
    if (!afterSunset.empty() && calendar != "gregorian")
        throw EConvertError("after_sunset applies to gregorian dates only");

    std::vector<long> n;
    if (calendar == "jewish") {
        if (!Numbers(date, '/', n) || n.size() != 3)
            throw EConvertError("jewish date '" + date + "' is not YEAR/MONTH/DAY");
        return JewishEvent(Small(n[0]), Small(n[1]), Small(n[2]), kind, name);
    }
    if (calendar == "chinese") {
        std::string text = date;
        bool leap = false;
        // CYCLE/YEAR/[L]MONTH/DAY
        const std::size_t second = text.find('/', text.find('/') + 1);
        if (second != std::string::npos && second + 1 < text.size() && text[second + 1] == 'L') {
            leap = true;
            text.erase(second + 1, 1);
        }
        if (!Numbers(text, '/', n) || n.size() != 4)
            throw EConvertError("chinese date '" + date + "' is not CYCLE/YEAR/MONTH/DAY");
        TChineseDate c{};
        c.Cycle = static_cast<std::int32_t>(std::clamp<long>(n[0], -1, 1000));
        c.YearOfCycle = static_cast<std::int32_t>(std::clamp<long>(n[1], -1, 1000));
        c.Month = static_cast<std::int32_t>(std::clamp<long>(n[2], -1, 1000));
        c.LeapMonth = leap;
        c.Day = static_cast<std::int32_t>(std::clamp<long>(n[3], -1, 1000));
        return ChineseEvent(c, kind, name, Reckoning);
    }
    if (calendar == "gregorian") {
        TDateTime day = 0;
        if (!Numbers(date, '-', n) || n.size() != 3 || date.size() != 10 ||
            !TryEncodeDate(Small(n[0]), Small(n[1]), Small(n[2]), day))
            throw EConvertError("gregorian date '" + date + "' is not a day YYYY-MM-DD");
        return GregorianEvent(day, !afterSunset.empty(), kind, name);
    }
    throw EConvertError("calendar '" + calendar + "' is none of jewish, chinese, gregorian");
}

}  // namespace

std::vector<TAnniversaryEvent> ParseDatesFile(std::istream& In, const std::string& FileName,
                                              TChineseReckoning Reckoning) {
    static const std::vector<std::string> header = {"name", "calendar", "date", "kind",
                                                    "after_sunset"};
    std::vector<TAnniversaryEvent> events;
    std::string line;
    std::vector<std::string> fields;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(In, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = FileName + ":" + std::to_string(number) + ": ";
        if (!headerSeen) {
            if (!SplitCsv(line, fields) || fields != header)
                throw EConvertError(where +
                                    "the header must be name,calendar,date,kind,after_sunset");
            headerSeen = true;
            continue;
        }
        if (line.empty()) continue;
        if (!SplitCsv(line, fields)) throw EConvertError(where + "a quoted field is not closed");
        if (fields.size() != header.size())
            throw EConvertError(where + std::to_string(fields.size()) +
                                " fields where there must be 5");
        try {
            events.push_back(EventOfLine(fields, Reckoning));
        } catch (const Exception& e) {
            throw EConvertError(where + e.Message());
        }
    }
    if (!headerSeen) throw EConvertError(FileName + ": empty file, no header");
    return events;
}

std::vector<TAnniversaryEvent> ReadDatesFile(const std::string& Path, TChineseReckoning Reckoning) {
    std::ifstream in(Path, std::ios::binary);
    if (!in) throw EConvertError(Path + ": cannot be read");
    return ParseDatesFile(in, Path, Reckoning);
}

}  // namespace almanix
