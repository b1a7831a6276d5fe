#include "cli/command.h"

#include <algorithm>

#include "cli/text.h"
#include "cli/zone.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

// ---- The command line ------------------------------------------------------------------

CommandLine::CommandLine(const std::vector<std::string>& Words,
                         const std::vector<const Option*>& Options)
    : options_(Options) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        const std::string& word = Words[i];
        const bool option = !optionsEnded && word.size() >= 2 && word[0] == '-' &&
                            !(word[1] >= '0' && word[1] <= '9');
        if (!option) {
            positional_.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else {
            // "--name", "--name=value", and "-name" as "--name".
            const std::string_view name = std::string_view(word).substr(word[1] == '-' ? 2 : 1);
            std::size_t next = i + 1;
            Take(name.substr(0, name.find('=')), word, next, Words);
            i = next - 1;
        }
    }
}

const Option* CommandLine::Find(std::string_view Name) const {
    for (const Option* o : options_)
        if (std::find(o->Names.begin(), o->Names.end(), Name) != o->Names.end()) return o;
    return nullptr;
}

void CommandLine::Take(std::string_view Name, const std::string& Word, std::size_t& Next,
                       const std::vector<std::string>& Words) {
    const Option* option = Find(Name);
    if (option == nullptr) {
        unknown_.emplace_back(Name);
        return;
    }
    const std::size_t assign = Word.find('=');
    if (option->ValueName.empty()) {
        if (assign != std::string::npos)
            error_ = "Unexpected value after '" + Word.substr(0, assign) + "'";
        else
            given_.emplace_back(option, std::string());
        return;
    }
    if (assign != std::string::npos) {
        given_.emplace_back(option, Word.substr(assign + 1));
    } else if (Next < Words.size()) {
        given_.emplace_back(option, Words[Next++]);
    } else {
        error_ = "Missing value after '" + Word + "'";
    }
}

std::string CommandLine::Error() const {
    std::vector<std::string> unknown;
    for (const std::string& name : unknown_)
        if (std::find(unknown.begin(), unknown.end(), name) == unknown.end())
            unknown.push_back(name);
    if (unknown.size() == 1) return "Unknown option '" + unknown[0] + "'";
    if (unknown.size() > 1) {
        std::string text = "Unknown options: ";
        for (std::size_t i = 0; i < unknown.size(); ++i) text += (i > 0 ? ", " : "") + unknown[i];
        return text;
    }
    return error_;
}

int CommandLine::Count(std::string_view Name) const {
    const Option* option = Find(Name);
    return static_cast<int>(std::count_if(given_.begin(), given_.end(),
                                          [&](const auto& g) { return g.first == option; }));
}

std::string CommandLine::Value(std::string_view Name) const {
    const Option* option = Find(Name);
    for (auto g = given_.rbegin(); g != given_.rend(); ++g)
        if (g->first == option) return g->second;
    return {};
}

// ---- The table of commands --------------------------------------------------------------

namespace {

std::vector<Command>& Table() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

Registration::Registration(Command C) {
    std::vector<Command>& table = Table();
    const auto at =
        std::upper_bound(table.begin(), table.end(), C.Rank,
                         [](int Rank, const Command& Other) { return Rank < Other.Rank; });
    table.insert(at, std::move(C));
}

const std::vector<Command>& Commands() {
    return Table();
}

const Command* FindCommand(std::string_view Name) {
    for (const Command& c : Commands())
        if (c.Name == Name) return &c;
    return nullptr;
}

const Option FormatOption{
    {"format"}, "Output format: text (default), json or csv.", "text|json|csv"};
const Option ZoneOption{
    {"zone"},
    "Time zone of instants read and written: tt (default), utc, local or an IANA name.",
    "ZONE"};
const Option OutputOption{
    {"output"}, "Write to FILE (complete or not at all) instead of standard output.", "FILE"};
const Option HelpOption{{"h", "help"}, "Show this help.", ""};

const Option ToDateOption{{"to"}, "Last day of the range, included (default: DATE).", "DATE"};
const Option ToYearOption{{"to"}, "Last year of the range, included (default: YEAR).", "YEAR"};
const Option TimeOption{{"time"},
                        "Time of day, HH:MM or HH:MM:SS (default: the day's first instant, 00:00 "
                        "unless a daylight-saving change skips it; now when DATE is omitted too).",
                        "HH:MM"};
const Option CalendarOption{
    {"calendar"},
    "Calendars, separated by commas: jewish, chinese, christian (default: all).",
    "LIST"};
const Option IsraelOption{
    {"israel"}, "Jewish holidays by Israel's schedule instead of the diaspora's.", ""};

// ---- Argument values --------------------------------------------------------------------

namespace {

// The number of Count decimal digits of Text from From; -1 when one is not a digit.
int Digits(std::string_view Text, std::size_t From, std::size_t Count) {
    int value = 0;
    for (std::size_t i = From; i < From + Count; ++i) {
        if (Text[i] < '0' || Text[i] > '9') return -1;
        value = value * 10 + (Text[i] - '0');
    }
    return value;
}

}  // namespace

TDateTime ParseDate(std::string_view Text) {
    if (Text.size() == 10 && Text[4] == '-' && Text[7] == '-') {
        const int year = Digits(Text, 0, 4), month = Digits(Text, 5, 2), day = Digits(Text, 8, 2);
        if (year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
            day <=
                DaysInAMonth(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)))
            return EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                              static_cast<std::uint16_t>(day));
    }
    throw EConvertError("'" + std::string(Text) +
                        "' is not a valid date (YYYY-MM-DD, years 1 to 9999)");
}

int ParseTime(std::string_view Text) {
    if ((Text.size() == 5 || (Text.size() == 8 && Text[5] == ':')) && Text[2] == ':') {
        const int hour = Digits(Text, 0, 2), minute = Digits(Text, 3, 2);
        const int second = Text.size() == 8 ? Digits(Text, 6, 2) : 0;
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
            return hour * 3600 + minute * 60 + second;
    }
    throw EConvertError("'" + std::string(Text) + "' is not a valid time (HH:MM or HH:MM:SS)");
}

int ParseInt(std::string_view Text, const char* Name, int Low, int High) {
    const std::optional<int> value = ReadInt(Text);
    if (!value) throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    if (*value < Low || *value > High)
        throw EConvertError(std::string(Name) + " " + std::to_string(*value) + " is outside " +
                            std::to_string(Low) + " to " + std::to_string(High));
    return *value;
}

int ParseYear(std::string_view Text) {
    return ParseInt(Text, "Year", 1, 9999);
}

int Choice(const CommandLine& Line, const Option& Opt, const std::vector<std::string>& Choices,
           int Default) {
    if (!Line.IsSet(Opt.Name())) return Default;
    const std::string value = Line.Value(Opt.Name());
    const auto at = std::find(Choices.begin(), Choices.end(), value);
    if (at == Choices.end()) {
        std::string all;
        for (const std::string& c : Choices) all += (all.empty() ? "" : "|") + c;
        throw UsageError("--" + Opt.Name() + " takes " + all + ", not '" + value + "'");
    }
    return static_cast<int>(at - Choices.begin());
}

unsigned HolidayCalendars(const CommandLine& Line) {
    if (!Line.IsSet("calendar")) return hcAll;
    unsigned calendars = 0;
    const std::string list = Line.Value("calendar");
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        const std::string_view word = std::string_view(list).substr(from, comma - from);
        unsigned found = 0;
        for (const THolidayCalendar c : {hcJewish, hcChinese, hcChristian})
            if (word == HolidayCalendarName(c)) found = c;
        if (found == 0)
            throw UsageError(
                "--calendar takes jewish, chinese and christian, separated by commas, not '" +
                std::string(word) + "'");
        calendars |= found;
        if (comma == std::string::npos) return calendars;
        from = comma + 1;
    }
}

void CheckOrder(TDateTime From, TDateTime To, const char* What) {
    if (To < From)
        throw EConvertError(std::string("The end ") + What + " lies before the start " + What);
}

std::pair<int, int> YearRange(std::string_view From, const CommandLine& Line) {
    const int from = ParseYear(From);
    const int to = Line.IsSet("to") ? ParseYear(Line.Value("to")) : from;
    CheckOrder(from, to, "year");
    return {from, to};
}

std::pair<TDateTime, TDateTime> CivilDates(const std::vector<std::string>& Args,
                                           const CommandLine& Line, const Zone& In) {
    const TDateTime from = Args.empty() ? In.Today() : ParseDate(Args[0]);
    const TDateTime to = Line.IsSet("to") ? ParseDate(Line.Value("to")) : from;
    if (to < from) throw EConvertError("The end date lies before the start date");
    return {from, to};
}

namespace {

int YearOf(TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(Day, y, m, d);
    return y;
}

}  // namespace

TDateTime MoonInstant(const std::vector<std::string>& Args, const CommandLine& Line, const Zone& In,
                      int& SeasonYear) {
    if (Args.empty() && !Line.IsSet("time")) {
        SeasonYear = YearOf(In.Today());
        return In.Now();
    }
    const TDateTime date = Args.empty() ? In.Today() : ParseDate(Args[0]);
    SeasonYear = YearOf(date);
    if (!Line.IsSet("time")) return In.DayStart(date);
    return In.Instant(date, ParseTime(Line.Value("time")));
}

std::pair<TDateTime, TDateTime> InstantRange(const std::vector<std::string>& Args, const Zone& In) {
    const TDateTime from = ParseDate(Args[0]), to = ParseDate(Args[1]);
    if (to < from) throw EConvertError("The end date lies before the start date");
    return {In.DayStart(from), In.DayStart(to)};
}

}  // namespace almanix::cli
