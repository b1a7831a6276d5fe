// almanix-cli picture.
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/zone.h"

namespace almanix::cli {
namespace {

const Option SizeOption{{"size"}, "Picture size in pixels: 64 (default), 32 or 16.", "64|32|16"};

const Option StyleOption{
    {"style"}, "Picture style: classic or color (default, as the Moon window).", "classic|color"};

const Option RotationOption{
    {"rotation"},
    "Quarter turns anticlockwise: 0 (default, northern view), 90, 180, 270.",
    "DEGREES"};

const Option ApolloOption{
    {"apollo"}, "Mark the Apollo 11 landing site (after 20 July 1969 20:17:43).", ""};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    // As the picture module numbers them (picture_module.h).
    const int size = Choice(Line, SizeOption, {"64", "32", "16"}, 0);
    const int style = Choice(Line, StyleOption, {"classic", "color"}, 1);
    const int rotation = Choice(Line, RotationOption, {"0", "90", "180", "270"}, 0);
    int seasonYear = 0;
    const TDateTime instant = MoonInstant(Args, Line, Out.In(), seasonYear);
    PictureCommand(instant, size, style, rotation, Line.IsSet("apollo"), Out);
}

const Registration Entry{{
    "picture",
    "[DATE]",
    0,
    1,
    "FILE.png",
    "The Moon picture as the Moon control draws it, as a PNG file.",
    "Needs no display and --output FILE.png. The --format option does not apply.",
    {&TimeOption, &SizeOption, &StyleOption, &RotationOption, &ApolloOption},
    Run,
    110,
}};

}  // namespace
}  // namespace almanix::cli
