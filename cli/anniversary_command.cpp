// almanix-cli anniversary.
#include "cli/anniversary_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "almanac/jewish_year.h"
#include "almanac/native_dates.h"
#include "calendar/jewish.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/record.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

namespace {

const Option JewishOption{
    {"jewish"},
    "The event's Jewish date, given as the arguments YEAR MONTH DAY (Nisan = 1 .. Adar 2 = 13).",
    ""};
const Option ChineseOption{
    {"chinese"},
    "The event's Chinese date, given as the arguments CYCLE YEAR MONTH DAY (with --leap for "
    "a leap month).",
    ""};
const Option LeapOption{{"leap"}, "With --chinese: the month is a leap month.", ""};
const Option DateOption{
    {"date"}, "The event's Gregorian day, kept by the Jewish calendar.", "YYYY-MM-DD"};
const Option AfterSunsetOption{
    {"after-sunset"}, "With --date: the event was after sunset, on the next Jewish date.", ""};
const Option DatesOption{{"dates"},
                         "A CSV file of events: name,calendar,date,kind,after_sunset (see "
                         "above), instead of one event.",
                         "FILE"};
const Option KindOption{{"kind"}, "What the event is: a birth or a death.", "birthday|yahrzeit"};
const Option NameOption{{"name"}, "The name the records carry (default: none, null).", "TEXT"};
const Option FromOption{
    {"from"}, "First Gregorian year of the window (default: this year).", "YEAR"};
const Option ToOption{{"to"}, "Last Gregorian year of the window (default: FROM).", "YEAR"};
const Option AdarOption{
    {"adar"},
    "A yahrzeit of Adar of a common year in a leap year: in Adar 1 (default, Reingold & "
    "Dershowitz), in Adar 2, or in both.",
    "1|2|both"};

// The last days the calendars reckon, and the years of anniversaries that stay inside them.
constexpr int LastYear = 9998;

std::string CompactDate(TDateTime Day) {
    std::string text = IsoDate(Day);
    std::erase(text, '-');
    return text;
}

// "15 Nisan 5785", "month 4 leap, day 29".
std::string KeptText(const TAnniversary& A) {
    if (A.Calendar == TAnniversaryCalendar::Jewish)
        return std::to_string(A.Jewish.Day) + ' ' +
               EnglishMonthName(A.Jewish.Month, JewishYearOf(A.Jewish.Year).Leap()) + ' ' +
               std::to_string(A.Jewish.Year);
    return std::string(A.Chinese.LeapMonth ? "leap month " : "month ") +
           std::to_string(A.Chinese.Month) + ", day " + std::to_string(A.Chinese.Day);
}

std::string NativeText(const TAnniversary& A) {
    return A.Calendar == TAnniversaryCalendar::Jewish
               ? JewishDateNative(A.Jewish.Year, A.Jewish.Month, A.Jewish.Day)
               : ChineseDateNative(A.Chinese, false);
}

Record AnniversaryRecord(const TAnniversary& A) {
    Record r;
    r.Set("name", A.Name ? Value(*A.Name) : Value());
    r.Set("kind", AnniversaryKindName(A.Kind));
    r.Set("calendar", AnniversaryCalendarName(A.Calendar));
    r.Set("date", IsoDate(A.Date));
    r.Set("years", A.Years);
    r.Set("original", IsoDate(A.Original));
    if (A.Calendar == TAnniversaryCalendar::Jewish) {
        r.Set("jewish.year", A.Jewish.Year);
        r.Set("jewish.month", A.Jewish.Month);
        r.Set("jewish.day", A.Jewish.Day);
        r.Set("jewish.month_name",
              EnglishMonthName(A.Jewish.Month, JewishYearOf(A.Jewish.Year).Leap()));
    } else {
        r.Set("chinese.cycle", A.Chinese.Cycle);
        r.Set("chinese.year_of_cycle", A.Chinese.YearOfCycle);
        r.Set("chinese.month", A.Chinese.Month);
        r.Set("chinese.leap_month", A.Chinese.LeapMonth);
        r.Set("chinese.day", A.Chinese.Day);
    }
    r.Set(A.Calendar == TAnniversaryCalendar::Jewish ? "jewish.native" : "chinese.native",
          NativeText(A));
    return r;
}

const ColumnList AnniversaryColumns = {"name",          "kind",
                                       "calendar",      "date",
                                       "years",         "original",
                                       "jewish.year",   "jewish.month",
                                       "jewish.day",    "jewish.month_name",
                                       "chinese.cycle", "chinese.year_of_cycle",
                                       "chinese.month", "chinese.leap_month",
                                       "chinese.day",   "jewish.native",
                                       "chinese.native"};

std::string Shown(const Record& R, const char* Path) {
    const Value& v = R.Get(Path);
    return v.IsNull() ? std::string("-") : ScalarText(v);
}

const std::vector<TextColumn> AnniversaryTable = {
    {"Date", 10, [](const Record& R) { return Shown(R, "date"); }},
    {"Kind", 8, [](const Record& R) { return Shown(R, "kind"); }},
    {"Years", 5, [](const Record& R) { return Shown(R, "years"); }},
    {"Day kept", 21,
     [](const Record& R) {
         if (!R.Get("jewish.year").IsNull())
             return Shown(R, "jewish.day") + ' ' + Shown(R, "jewish.month_name") + ' ' +
                    Shown(R, "jewish.year");
         return std::string(R.Get("chinese.leap_month").ToBool() ? "leap month " : "month ") +
                Shown(R, "chinese.month") + ", day " + Shown(R, "chinese.day");
     }},
    {"Original", 10, [](const Record& R) { return Shown(R, "original"); }},
    {"Name", 20, [](const Record& R) { return Shown(R, "name"); }},
    {"Native form", 0,
     [](const Record& R) {
         const Value& jewish = R.Get("jewish.native");
         return jewish.IsNull() ? R.Get("chinese.native").ToString() : jewish.ToString();
     }},
};

// The one event of --jewish, --chinese or --date.
TAnniversaryEvent EventOf(const std::vector<std::string>& Args, const CommandLine& Line,
                          TChineseReckoning Reckoning) {
    const int kind = Choice(Line, KindOption, {"birthday", "yahrzeit"}, -1);
    if (kind < 0) throw UsageError("--kind birthday or --kind yahrzeit is needed");
    const auto k = kind == 0 ? TAnniversaryKind::Birthday : TAnniversaryKind::Yahrzeit;
    std::optional<std::string> name;
    if (Line.IsSet("name")) name = Line.Value("name");
    if (Line.IsSet("leap") && !Line.IsSet("chinese"))
        throw UsageError("--leap belongs to --chinese");
    if (Line.IsSet("after-sunset") && !Line.IsSet("date"))
        throw UsageError("--after-sunset belongs to --date");
    std::string given;
    for (const std::string& a : Args) given += (given.empty() ? "" : " ") + a;
    try {
        if (Line.IsSet("jewish")) {
            if (Args.size() != 3) throw UsageError("--jewish takes YEAR MONTH DAY");
            return JewishEvent(static_cast<std::uint16_t>(ParseInt(Args[0], "Year", 1, 65535)),
                               static_cast<std::uint16_t>(ParseInt(Args[1], "Month", 1, 13)),
                               static_cast<std::uint16_t>(ParseInt(Args[2], "Day", 1, 30)), k,
                               name);
        }
        if (Line.IsSet("chinese")) {
            if (Args.size() != 4) throw UsageError("--chinese takes CYCLE YEAR MONTH DAY");
            TChineseDate c{};
            c.Cycle = ParseInt(Args[0], "Cycle", 1, 1000);
            c.YearOfCycle = ParseInt(Args[1], "Year", 1, 60);
            c.Month = ParseInt(Args[2], "Month", 1, 12);
            c.LeapMonth = Line.IsSet("leap");
            c.Day = ParseInt(Args[3], "Day", 1, 30);
            return ChineseEvent(c, k, name, Reckoning);
        }
        if (!Args.empty()) throw UsageError("--date takes its day as its value, no arguments");
        given = Line.Value("date");
        return GregorianEvent(ParseDate(given), Line.IsSet("after-sunset"), k, name);
    } catch (const Exception& e) {
        const char* what = Line.IsSet("jewish")    ? "Jewish date "
                           : Line.IsSet("chinese") ? "Chinese date "
                                                   : "date ";
        throw EConvertError(what + given + ": " + UserMessage(e));
    }
}

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const int modes =
        Line.Count("jewish") + Line.Count("chinese") + Line.Count("date") + Line.Count("dates");
    if (modes != 1) throw UsageError("give one of --jewish, --chinese, --date and --dates");
    const TChineseReckoning reckoning = Out.In().Dynamical() ? crDynamical : crCivil;
    std::vector<TAnniversaryEvent> events;
    if (Line.IsSet("dates")) {
        if (!Args.empty()) throw UsageError("--dates takes no date arguments");
        for (const char* o : {"kind", "name", "leap", "after-sunset"})
            if (Line.IsSet(o))
                throw UsageError(std::string("--") + o + " does not apply to --dates: the file " +
                                 "gives each event's");
        events = ReadDatesFile(Line.Value("dates"), reckoning);
    } else {
        events.push_back(EventOf(Args, Line, reckoning));
    }
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(Out.In().Today(), year, month, day);
    const int from = Line.IsSet("from") ? ParseYear(Line.Value("from")) : year;
    const int to = Line.IsSet("to") ? ParseYear(Line.Value("to")) : from;
    CheckOrder(from, to, "year");
    const auto adar = static_cast<TAdarCustom>(Choice(Line, AdarOption, {"1", "2", "both"}, 0));
    CheckAnniversaryYears(events, from, to);
    const std::vector<TAnniversary> list = AnniversariesOf(events, from, to, adar, reckoning);
    Out.Layout(AnniversaryColumns, AnniversaryTable);
    for (const TAnniversary& a : list) Out.Add(AnniversaryRecord(a));
}

const Registration Entry{{
    "anniversary",
    "[CYCLE] [YEAR] [MONTH] [DAY]",
    0,
    4,
    {},
    "Hebrew birthdays and yahrzeits, lunar birthdays: their Gregorian days, in date order.",
    "The event: --jewish YEAR MONTH DAY, --chinese CYCLE YEAR MONTH DAY [--leap] or\n"
    "--date YYYY-MM-DD [--after-sunset] (kept by the Jewish calendar), with --kind; or\n"
    "--dates FILE, a CSV file with the header name,calendar,date,kind,after_sunset whose\n"
    "lines are jewish YEAR/MONTH/DAY, chinese CYCLE/YEAR/MONTH/DAY (L before a leap month:\n"
    "78/41/L4/29) or gregorian YYYY-MM-DD, birthday or yahrzeit, after_sunset yes or empty\n"
    "(a bad line is an error naming the file and line, and nothing is written).\n"
    "Every anniversary after the event whose Gregorian day falls in the years --from to\n"
    "--to: name, kind, calendar, date, years (since the event, in its calendar), original\n"
    "(the Gregorian day of the event) and the day kept (jewish.* or chinese.*); a Hebrew\n"
    "date can fall twice in a Gregorian year.\n"
    "Hebrew rules (Reingold & Dershowitz, Calendrical Calculations): a birthday in Adar of\n"
    "a common year or in Adar 2 is kept in the year's last Adar; 30 Cheshvan, 30 Kislev\n"
    "and 30 Adar 1 run on to the 1st of the next month in a year without them. A yahrzeit\n"
    "on 30 Cheshvan (30 Kislev) whose first anniversary year lacks that day is kept on\n"
    "the month's last day, the day before 1 Kislev (1 Tevet); one in Adar 2 in the last\n"
    "Adar; one on 30 Adar 1 on 30 Shevat in a common year; one in Adar of a common year\n"
    "in Adar 1 of a leap year, or as --adar says. Chinese: the same month and day; a leap month's "
    "birthday in the leap\n"
    "month where the year has it, else in the month of its number; day 30 of a month of 29\n"
    "days on day 29. Windows end in 9998, the last year both calendars reckon whole.",
    {&JewishOption, &ChineseOption, &LeapOption, &DateOption, &AfterSunsetOption, &DatesOption,
     &KindOption, &NameOption, &FromOption, &ToOption, &AdarOption},
    Run,
    85,
}};

// 64-bit FNV-1a of Text, as 16 hexadecimal digits: the same in every run.
std::string NameHash(std::string_view Text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : Text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

void CheckAnniversaryYears(const std::vector<TAnniversaryEvent>& Events, int FromYear, int ToYear) {
    (void)FromYear;
    if (ToYear <= LastYear) return;
    for (const TAnniversaryEvent& e : Events) {
        const bool jewish = e.Calendar == TAnniversaryCalendar::Jewish;
        throw EConvertError("--to " + std::to_string(ToYear) + ": anniversaries by the " +
                            (jewish ? "Jewish" : "Chinese") + " calendar can be listed up to " +
                            std::to_string(LastYear) +
                            (jewish ? " (it reckons no day after 9999-11-03)"
                                    : " (it reckons no day after 9998-12-31)"));
    }
}

std::vector<IcsEvent> AnniversaryEvents(const std::vector<TAnniversaryEvent>& Events, int Year,
                                        TAdarCustom Adar) {
    std::vector<IcsEvent> out;
    for (const TAnniversary& a : AnniversariesOf(Events, Year, Year, Adar, crCivil)) {
        const bool jewish = a.Calendar == TAnniversaryCalendar::Jewish;
        const bool birthday = a.Kind == TAnniversaryKind::Birthday;
        std::string summary = !birthday ? "Yahrzeit"
                              : jewish  ? "Hebrew birthday"
                                        : "Lunar birthday";
        if (a.Name) summary += " of " + *a.Name;
        const std::string description =
            std::string(jewish ? "Jewish calendar: " : "Chinese calendar: ") + KeptText(a) + " (" +
            NativeText(a) + "); " + std::to_string(a.Years) + (a.Years == 1 ? " year" : " years") +
            " since " + IsoDate(a.Original);
        std::string uid = std::string("anniversary-") + AnniversaryKindName(a.Kind) + '-' +
                          AnniversaryCalendarName(a.Calendar) + '-' + CompactDate(a.Original) +
                          '-' + CompactDate(a.Date);
        if (a.Name) uid += '-' + NameHash(*a.Name);
        IcsEvent e{false, a.Date, summary, description, uid + "@almanix"};
        e.Categories = {"Anniversary", birthday ? "Birthday" : "Yahrzeit"};
        e.Remind = true;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace almanix::cli
