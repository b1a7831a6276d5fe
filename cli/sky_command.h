// almanix-cli sky: sunrise, sunset, twilights and the Moon at a place, one record per civil
// date; and the sunrise and sunset events of ics --sun.
#pragma once

#include <vector>

#include "cli/ics.h"
#include "cli/place.h"

namespace almanix::cli {

// Sunrise and sunset of every civil date of Year at Place (in its zone) as timed events.
std::vector<IcsEvent> SunEvents(int Year, const SkyPlace& Place);

}  // namespace almanix::cli
