// A civil day of a zone in the form the sky and the Jewish times take it (almanac/sky.h).
#pragma once

#include "almanac/sky.h"
#include "civil/time_zone.h"

namespace almanix::civil {

// The civil day D of Zone as UT TDateTimes: Start and End its first instants and that of the
// next day (23 or 25 hours apart on a day of a daylight-saving change, a skipped midnight
// moved to the instant the clocks jump; the end of 9999-12-31 is 10000-01-01 00:00 in the
// zone), Noon its 12:00 (or the first instant after a change that skips it). D must lie in
// the years 1..9999, else EConvertError "Invalid argument to date encode".
TCivilDay CivilDayOf(const TimeZone& Zone, const Date& D);

}  // namespace almanix::civil
