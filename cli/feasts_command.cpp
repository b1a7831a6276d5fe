// almanix-cli feasts.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const auto [from, to] = YearRange(Args[0], Line);
    FeastsCommand(from, to, Out);
}

const Registration Entry{{
    "feasts",
    "YEAR",
    1,
    1,
    {},
    "The feasts of the converter's fill-in actions, one record per year.",
    "New Year, Easter, Palm Sunday, Whitsun, All Saints' Day, Christmas, Jewish New Year,\n"
    "Pesach and Chinese New Year that fall in each Gregorian year, as ISO dates. Up to 1582\n"
    "Easter is the Julian-calendar Easter, shown as its day in the proleptic Gregorian\n"
    "calendar.",
    {&ToYearOption},
    Run,
    40,
}};

}  // namespace
}  // namespace almanix::cli
