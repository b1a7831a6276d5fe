// almanix-cli moon.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/zone.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    int seasonYear = 0;
    const TDateTime instant = MoonInstant(Args, Line, Out.In(), seasonYear);
    MoonCommand(instant, seasonYear, Out);
}

const Registration Entry{{
    "moon",
    "[DATE]",
    0,
    1,
    {},
    "What the Moon and seasons window shows, in full precision.",
    "Illumination (fraction 0 to 1), phase angle (degrees), age (days), lunation, diameter\n"
    "(arc seconds), distance (km), the first full moon at or after the instant (as 'phases'\n"
    "lists it) with its eclipse (Total, Partial, Penumbral or None, and the magnitudes), the\n"
    "next blue moon, and the starts of the seasons of DATE's year (winter: December).",
    {&TimeOption},
    Run,
    50,
}};

}  // namespace
}  // namespace almanix::cli
