// almanix-cli from-chinese.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

const Option LeapOption{{"leap"}, "The month is a leap month.", ""};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    constexpr int big = 2147483647;
    FromChineseCommand(ParseInt(Args[0], "Cycle", -big, big), ParseInt(Args[1], "Year", -big, big),
                       ParseInt(Args[2], "Month", -big, big), ParseInt(Args[3], "Day", -big, big),
                       Line.IsSet("leap"), Out);
}

const Registration Entry{{
    "from-chinese",
    "CYCLE YEAR MONTH DAY",
    4,
    4,
    {},
    "The day of a Chinese date (YEAR is the year of the cycle, 1 to 60).",
    "The same record as 'day' for the day the Chinese date converts to.",
    {&LeapOption},
    Run,
    30,
}};

}  // namespace
}  // namespace almanix::cli
