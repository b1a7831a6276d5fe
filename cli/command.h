// The commands of almanix-cli as a table that each command file adds one entry to: its word,
// syntax, help text, options and run function (a file NAME_command.cpp holds one command and
// registers it with a static Registration). The command line is read here, once for every
// command: options "--name VALUE", "--name=VALUE" or "-name VALUE" anywhere, "--" ending them,
// and a word that starts with a hyphen and a digit ("-5", "-33.9,151.2") is an argument, not
// an option, so that negative numbers need nothing more.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "almanac/holidays.h"
#include "rtl/types.h"

namespace almanix::cli {

class Sink;
class Zone;

// A wrong command line: exit status 2 and a one-line hint to the help page.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An option: its names (a one-letter name is written with one hyphen in the help, longer ones
// with two), the text of the help page, and the name of its value (empty for a flag).
struct Option {
    std::vector<std::string> Names;
    std::string Description;
    std::string ValueName;
    const std::string& Name() const { return Names.front(); }
};

// A command line read against a list of options.
class CommandLine {
public:
    // Reads Words (the arguments after the program's name) against Options. Ok() is false for
    // an unknown option, a missing value or a value given to a flag; Error() says why.
    CommandLine(const std::vector<std::string>& Words, const std::vector<const Option*>& Options);

    bool Ok() const { return error_.empty() && unknown_.empty(); }
    // "Unknown option 'x'", "Unknown options: x, y", "Missing value after '--to'", ...
    std::string Error() const;
    // The words that are no option or option value, in order.
    const std::vector<std::string>& Positional() const { return positional_; }

    // Whether an option (by any of its names) was given, how often, and its last value ("").
    bool IsSet(std::string_view Name) const { return Count(Name) > 0; }
    int Count(std::string_view Name) const;
    std::string Value(std::string_view Name) const;

private:
    const Option* Find(std::string_view Name) const;
    // Reads the option Name of Word, its value from "=VALUE" or the next word.
    void Take(std::string_view Name, const std::string& Word, std::size_t& Next,
              const std::vector<std::string>& Words);
    std::vector<const Option*> options_;
    std::vector<std::pair<const Option*, std::string>> given_;
    std::vector<std::string> positional_, unknown_;
    std::string error_;
};

// A command: its word, the syntax of its arguments (as the usage line shows them), how many it
// takes, what --output must name for a command that cannot write to standard output
// ("FILE.png", empty for the others), the help text (a one-line summary and details), its own
// options, and its run: the arguments (checked in number), the command line, the output.
// Rank orders the list of the global help.
struct Command {
    std::string Name;
    std::string Syntax;
    int MinArgs, MaxArgs;
    std::string NeedsOutput;
    std::string Summary;
    std::string Details;
    std::vector<const Option*> Options;
    std::function<void(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out)>
        Run;
    int Rank;
};

// Every registered command, by rank.
const std::vector<Command>& Commands();
const Command* FindCommand(std::string_view Name);

// Adds a command to the table: a command file holds one, as a static object.
struct Registration {
    explicit Registration(Command C);
};

// The options every command takes, and the help option.
extern const Option FormatOption, ZoneOption, OutputOption, HelpOption;
// Options shared by several commands.
extern const Option ToDateOption, ToYearOption, TimeOption, CalendarOption, IsraelOption;

// ---- Argument values --------------------------------------------------------------------

// A date YYYY-MM-DD of the years 1 to 9999 as a whole TDateTime day; EConvertError otherwise.
TDateTime ParseDate(std::string_view Text);
// A time HH:MM or HH:MM:SS as seconds after 00:00; EConvertError otherwise.
int ParseTime(std::string_view Text);
// An integer argument named Name in [Low, High]; EConvertError otherwise.
int ParseInt(std::string_view Text, const char* Name, int Low, int High);
int ParseYear(std::string_view Text);
// The index of the value of Option in Choices (a usage error for another value), Default
// when the option is absent.
int Choice(const CommandLine& Line, const Option& Opt, const std::vector<std::string>& Choices,
           int Default);
// The calendars of --calendar: names separated by commas (all three when it is absent).
unsigned HolidayCalendars(const CommandLine& Line);
// EConvertError "The end What lies before the start What" when To < From.
void CheckOrder(TDateTime From, TDateTime To, const char* What);
// The years of YEAR and --to.
std::pair<int, int> YearRange(std::string_view From, const CommandLine& Line);
// The civil dates of a line in Zone: from its date argument (today there without one) to --to.
std::pair<TDateTime, TDateTime> CivilDates(const std::vector<std::string>& Args,
                                           const CommandLine& Line, const Zone& In);
// The instant of a Moon command: DATE at --time in the zone, or without --time the first
// instant of DATE there; without DATE today at --time, or now when --time is absent too.
// SeasonYear gets the year of that date.
TDateTime MoonInstant(const std::vector<std::string>& Args, const CommandLine& Line, const Zone& In,
                      int& SeasonYear);
// The range [FROM, TO) of phases and eclipses: from the first instant of the day FROM in the
// zone to the first instant of the day TO.
std::pair<TDateTime, TDateTime> InstantRange(const std::vector<std::string>& Args, const Zone& In);

}  // namespace almanix::cli
