// almanix-cli terms.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const auto [from, to] = YearRange(Args[0], Line);
    TermsCommand(from, to, Out);
}

const Registration Entry{{
    "terms",
    "YEAR",
    1,
    1,
    {},
    "The 24 solar terms of each year up to --to, in index order (longitude 15 x index).",
    "Indices 0 to 18 fall from March to December of YEAR, 19 to 23 from January to March.",
    {&ToYearOption},
    Run,
    70,
}};

}  // namespace
}  // namespace almanix::cli
