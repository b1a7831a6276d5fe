// almanix-cli day.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const TDateTime from = Args.empty() ? Out.In().Today() : ParseDate(Args[0]);
    const TDateTime to = Line.IsSet("to") ? ParseDate(Line.Value("to")) : from;
    CheckOrder(from, to, "date");
    DaysCommand(from, to, Out);
}

const Registration Entry{{
    "day",
    "[DATE]",
    0,
    1,
    {},
    "The day in every reckoning, for each day up to --to.",
    "Gregorian (proleptic) date, TDateTime, Julian day, reformed calendar (Julian before\n"
    "15 October 1582), Jewish and Chinese dates. A part outside its calendar's range is\n"
    "null, with the reason under \"errors\".",
    {&ToDateOption},
    Run,
    10,
}};

}  // namespace
}  // namespace almanix::cli
