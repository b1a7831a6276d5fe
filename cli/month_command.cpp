// almanix-cli month.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, [[maybe_unused]] const CommandLine& Line,
         Sink& Out) {
    MonthCommand(ParseYear(Args[0]), ParseInt(Args[1], "Month", 1, 12), Out);
}

const Registration Entry{{
    "month",
    "YEAR MONTH",
    2,
    2,
    {},
    "A month sheet with ISO week numbers and the leap-year line.",
    "The days are those of the proleptic Gregorian calendar, as the calendar window shows\n"
    "them; the leap-year line follows the Julian rule up to 1582. JSON and CSV give one\n"
    "record per week.",
    {},
    Run,
    100,
}};

}  // namespace
}  // namespace almanix::cli
