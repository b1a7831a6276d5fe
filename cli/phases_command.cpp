// almanix-cli phases.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, [[maybe_unused]] const CommandLine& Line,
         Sink& Out) {
    const auto [from, to] = InstantRange(Args, Out.In());
    PhasesCommand(from, to, Out);
}

const Registration Entry{{
    "phases",
    "FROM TO",
    2,
    2,
    {},
    "Every principal phase of the Moon in [FROM, TO), in time order.",
    "FROM and TO are dates (00:00 in the zone). Phases: new_moon, first_quarter, full_moon,\n"
    "last_quarter.",
    {},
    Run,
    60,
}};

}  // namespace
}  // namespace almanix::cli
