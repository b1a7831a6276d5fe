// almanix-cli eclipses.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace almanix::cli {
namespace {

const Option SolarOption{
    {"solar"}, "Solar eclipses (new moons) instead of lunar eclipses (full moons).", ""};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const auto [from, to] = InstantRange(Args, Out.In());
    EclipsesCommand(from, to, Line.IsSet("solar"), Out);
}

const Registration Entry{{
    "eclipses",
    "FROM TO",
    2,
    2,
    {},
    "Every full moon (new moon with --solar) in [FROM, TO) with an eclipse.",
    "Lunar kinds: Total, Partial, Penumbral, by the umbral and penumbral magnitudes (Meeus,\n"
    "Astronomical Algorithms, ch. 54), which the records carry. Solar kinds: Partial,\n"
    "Non Central, Circular, Circular Total, Total.",
    {&SolarOption},
    Run,
    90,
}};

}  // namespace
}  // namespace almanix::cli
