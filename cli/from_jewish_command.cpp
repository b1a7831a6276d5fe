// almanix-cli from-jewish.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, [[maybe_unused]] const CommandLine& Line,
         Sink& Out) {
    // The year's own bounds are the algorithm's (it answers for them).
    FromJewishCommand(static_cast<std::uint16_t>(ParseInt(Args[0], "Year", 0, 65535)),
                      static_cast<std::uint16_t>(ParseInt(Args[1], "Month", 1, 13)),
                      static_cast<std::uint16_t>(ParseInt(Args[2], "Day", 1, 30)), Out);
}

const Registration Entry{{
    "from-jewish",
    "YEAR MONTH DAY",
    3,
    3,
    {},
    "The day of a Jewish date (months from Nisan = 1 to Adar 2 = 13).",
    "The same record as 'day' for the day the Jewish date converts to.",
    {},
    Run,
    20,
}};

}  // namespace
}  // namespace almanix::cli
