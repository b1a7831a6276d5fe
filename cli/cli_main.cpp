// almanix-cli: the calculations of Almanix for scripts, in standard C++ with no toolkit: the
// command table of command.h (a file per command), the writers of record.h and output.h, the
// zones of zone.h; the Moon picture comes from a module loaded for that command only
// (picture_module.h). Here: the dispatch, the help pages and the one ladder of exit statuses.
#include "cli/cli_main.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "cli/command.h"
#include "cli/output.h"
#include "cli/text.h"
#include "cli/zone.h"
#include "rtl/exceptions.h"

namespace almanix::cli {
namespace {

const std::string Program = "almanix-cli";

std::string GlobalHelp() {
    std::string text =
        "almanix-cli: the calculations of Almanix for scripts.\n\n"
        "Usage: almanix-cli COMMAND [ARGUMENTS] [OPTIONS] [--format text|json|csv]\n"
        "                   [--zone ZONE] [--output FILE]\n"
        "       almanix-cli COMMAND --help\n\nCommands:\n";
    for (const Command& c : Commands())
        text += "  " + Padded(c.Name + ' ' + c.Syntax, 34) + "  " + c.Summary + '\n';
    text += R"(
Dates are YYYY-MM-DD in the proleptic Gregorian calendar, years 1 to 9999; times are
HH:MM or HH:MM:SS. A date defaults to today; --time defaults to the first instant of the
day in the zone, 00:00 unless a daylight-saving change skips it (to the current time when
the date is omitted too).
Instants are computed on the program's time scale, dynamical time (TT), and written as
{"iso": "...", "tdatetime": N}: the ISO form rounded to the second and the raw TDateTime
(days since 1899-12-30, TT) as the shortest text that reads back. --zone sets the zone of
the ISO form and of the dates and times read: tt (default, no delta T, no offset), utc,
local (the system's zone; keywords in any case) or an IANA id such as Europe/Berlin (one
with a zoneinfo file), with delta T (observed to 2026, predicted after) between TT and UT
and the offset written: 2024-01-03T22:30:29-05:00.
In a zone other than tt, China's days (Chinese dates, month starts, solar-term days) are
those of China's civil clock, UT+8; on tt, TT+8 as the windows reckon them.
Formats: text (aligned columns of fixed widths, for people), json (one object per record
and line), csv (a header, then one row per record; nested fields flattened with dots,
e.g. chinese.month). Records are written as they are computed.
--output FILE writes where a shell redirect would: a file through a temporary file in its
folder (complete, or not at all; mode, owner and group kept), a FIFO or device directly,
the target of a symbolic link; - is standard output.
A part that cannot be computed is null and "errors" names why; ranges go on.
Exit status: 0 done; 1 invalid argument, a date the calculation rejects, a failed write, a
fault of the environment or out of memory (one line on standard error); 2 usage error;
128 + the signal after SIGINT, SIGTERM or SIGHUP.
)";
    return text;
}

// The options of a command: those every command takes, then its own.
std::vector<const Option*> OptionsOf(const Command& C) {
    std::vector<const Option*> options{&FormatOption, &ZoneOption, &OutputOption, &HelpOption};
    options.insert(options.end(), C.Options.begin(), C.Options.end());
    return options;
}

// Every option of every command, one per name: only to find the command word.
std::vector<const Option*> AllOptions() {
    std::vector<const Option*> options{&FormatOption, &ZoneOption, &OutputOption, &HelpOption};
    for (const Command& c : Commands())
        for (const Option* o : c.Options)
            if (std::none_of(options.begin(), options.end(),
                             [o](const Option* Seen) { return Seen->Name() == o->Name(); }))
                options.push_back(o);
    return options;
}

// One entry of a help page's list: the names in a column of Width, the description wrapped
// into lines of 79 characters (a line break in it kept).
std::string HelpEntry(const std::string& Names, std::size_t Width, const std::string& Text) {
    const std::string indentation = "  ";
    std::size_t nameIndex = 0;
    const auto nextNames = [&] {
        const std::string section = Names.substr(std::min(nameIndex, Names.size()), Width);
        nameIndex += section.size();
        return section;
    };
    std::string out;
    const long max = 79 - static_cast<long>(indentation.size() + Width + 1);
    const long length = static_cast<long>(Text.size());
    long lineStart = 0, lastBreakable = -1, x = 0;
    const auto blank = [](char C) { return C == ' ' || (C >= '\t' && C <= '\r'); };
    for (long i = 0; i < length; ++i) {
        ++x;
        const char c = Text[static_cast<std::size_t>(i)];
        if (blank(c)) lastBreakable = i;
        long breakAt = -1, nextLineStart = -1;
        if (x > max && lastBreakable != -1) {
            breakAt = lastBreakable;
            nextLineStart = lastBreakable + 1;
        } else if ((x > max - 1 && lastBreakable == -1) || i == length - 1) {
            breakAt = i + 1;
            nextLineStart = breakAt;
        } else if (c == '\n') {
            breakAt = i;
            nextLineStart = i + 1;
        }
        if (breakAt != -1) {
            out += indentation + Padded(nextNames(), Width) + ' ';
            out += Text.substr(static_cast<std::size_t>(lineStart),
                               static_cast<std::size_t>(breakAt - lineStart)) +
                   '\n';
            x = 0;
            lastBreakable = -1;
            lineStart = nextLineStart;
            if (lineStart < length && blank(Text[static_cast<std::size_t>(lineStart)])) ++lineStart;
            i = lineStart;
        }
    }
    while (nameIndex < Names.size()) out += indentation + nextNames() + '\n';
    return out;
}

// A command's help page: its summary and details, the usage line naming the program as
// Called, its options and its arguments.
std::string CommandHelp(const Command& C, const std::string& Called) {
    struct Argument {
        std::string Name, Description;
    };
    std::vector<Argument> arguments;
    std::string usage = "Usage: " + Called + " [options] " + C.Name;
    for (std::size_t from = 0; from < C.Syntax.size();) {
        const std::size_t blank = std::min(C.Syntax.find(' ', from), C.Syntax.size());
        const std::string word = C.Syntax.substr(from, blank - from);
        from = blank + 1;
        if (word.empty()) continue;
        usage += ' ' + word;
        std::string name = word;
        std::erase(name, '[');
        std::erase(name, ']');
        arguments.push_back({name, word.starts_with('[') ? "optional" : ""});
    }
    std::vector<std::string> names;
    std::size_t width = C.Name.size();
    const std::vector<const Option*> options = OptionsOf(C);
    for (const Option* o : options) {
        std::string text;
        for (const std::string& name : o->Names)
            text += (text.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
        if (!o->ValueName.empty()) text += " <" + o->ValueName + ">";
        width = std::max(width, text.size());
        names.push_back(std::move(text));
    }
    for (const Argument& a : arguments) width = std::max(width, a.Name.size());
    width = std::min<std::size_t>(50, width + 1);
    std::string help = C.Summary + '\n' + C.Details + "\n\n" + usage + "\n\nOptions:\n";
    for (std::size_t i = 0; i < options.size(); ++i)
        help += HelpEntry(names[i], width, options[i]->Description);
    help += '\n';
    if (!arguments.empty()) help += "Arguments:\n";
    for (const Argument& a : arguments) help += HelpEntry(a.Name, width, a.Description);
    return help;
}

// Message as one line: the arguments it quotes may hold line breaks and other control
// characters (C0, DEL, C1), which show as \xNN; bytes that are no UTF-8 as U+FFFD.
std::string OneLine(const std::string& Message) {
    std::string line;
    line.reserve(Message.size());
    for (std::size_t i = 0; i < Message.size();) {
        const auto lead = static_cast<unsigned char>(Message[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        bool valid = length > 0 && i + length <= Message.size();
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(Message[i + k]);
            valid = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        if (valid && length > 1)
            valid = code >= (length == 2   ? 0x80u
                             : length == 3 ? 0x800u
                                           : 0x10000u) &&
                    code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            line += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(code));
            line += escaped;
        } else {
            line.append(Message, i, length);
        }
        i += length;
    }
    return line;
}

void WriteLine(std::ostream& Stream, const std::string& Text) {
    const std::string line = OneLine(Text) + '\n';
    Stream.write(line.data(), static_cast<std::streamsize>(line.size()));
    Stream.flush();
}

}  // namespace

int RunCli(const std::vector<std::string>& Arguments, std::ostream& Out, std::ostream& Err,
           RunLimits Limits) {
    std::string hintCommand;
    try {
        const std::vector<std::string> words(Arguments.begin() + (Arguments.empty() ? 0 : 1),
                                             Arguments.end());
        // The command word first, so that an option error names the command's own help.
        const CommandLine finder(words, AllOptions());
        const std::vector<std::string>& found = finder.Positional();
        const Command* command = found.empty() ? nullptr : FindCommand(found[0]);
        if (!finder.Ok() && command == nullptr) throw UsageError(finder.Error());
        if (command == nullptr && !found.empty())
            throw UsageError("unknown command '" + found[0] + "'");
        if (command == nullptr && !finder.IsSet("help")) throw UsageError("no command given");

        std::optional<CommandLine> parsed;
        if (command != nullptr) {
            hintCommand = command->Name;
            parsed.emplace(words, OptionsOf(*command));
            if (!parsed->Ok()) throw UsageError(parsed->Error());
        }
        const CommandLine& line = command != nullptr ? *parsed : finder;
        if (line.IsSet("output") && line.Value("output").empty())
            throw UsageError("--output needs a file name");
        const bool help = line.IsSet("help");
        std::vector<std::string> args;
        if (command != nullptr && !help) {
            args.assign(parsed->Positional().begin() + 1, parsed->Positional().end());
            if (static_cast<int>(args.size()) < command->MinArgs ||
                static_cast<int>(args.size()) > command->MaxArgs)
                throw UsageError(command->Name + " takes " + command->Syntax);
            if (!command->NeedsOutput.empty() && !line.IsSet("output"))
                throw UsageError(command->Name + " needs --output " + command->NeedsOutput);
        }
        const auto format =
            static_cast<Format>(Choice(line, FormatOption, {"text", "json", "csv"}, 0));
        const std::string zoneName = line.IsSet("zone") ? line.Value("zone") : "tt";
        const Zone zone(zoneName);
        if (!zone.Valid()) {
            CheckZoneFolder("unknown time zone '" + zoneName + "'");
            throw UsageError("unknown time zone '" + zoneName + "'");
        }

        // The target before the computation: what is wrong with it is said at once.
        const std::string output = line.IsSet("output") ? line.Value("output") : "-";
        if (output == "-" && Limits.StandardOutputClosed)
            throw WriteError("standard output is closed", false);
        const std::unique_ptr<Target> target = OpenOutput(output, Out, Limits.MaxOutputBytes);
        Sink sink(*target, format, zone, Err);
        if (help)
            sink.Bytes(command != nullptr
                           ? CommandHelp(*command, Arguments.empty() ? Program : Arguments[0])
                           : GlobalHelp());
        else
            command->Run(args, line, sink);
        sink.Finish();
        return 0;
    } catch (const UsageError& e) {
        const std::string help =
            hintCommand.empty() ? Program + " --help" : Program + ' ' + hintCommand + " --help";
        WriteLine(Err, Program + ": " + e.what() + " (try '" + help + "')");
        return 2;
    } catch (const Exception& e) {
        WriteLine(Err, Program + ": " + UserMessage(e));
        return 1;
    } catch (const WriteError& e) {
        if (!e.BrokenPipe) WriteLine(Err, Program + ": " + e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        WriteLine(Err, Program + ": out of memory");
        return 1;
    } catch (const std::exception& e) {
        WriteLine(Err, Program + ": unexpected failure: " + e.what());
        return 1;
    } catch (...) {
        WriteLine(Err, Program + ": unexpected failure");
        return 1;
    }
}

}  // namespace almanix::cli
