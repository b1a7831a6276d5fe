// almanix-cli anniversary: the Gregorian days of birthdays and yahrzeits kept by the Jewish
// calendar and of lunar birthdays kept by the Chinese calendar (almanac/anniversary.h), one
// record per anniversary in date order; and the anniversaries of ics --dates.
#pragma once

#include <vector>

#include "almanac/anniversary.h"
#include "cli/ics.h"

namespace almanix::cli {

// Raises EConvertError when the years FromYear to ToYear reach past what the calendars of
// Events reckon: "--to 9999: anniversaries by the Jewish calendar can be listed up to 9998
// (it reckons no day after 9999-11-03)", and the same for the Chinese calendar.
void CheckAnniversaryYears(const std::vector<TAnniversaryEvent>& Events, int FromYear, int ToYear);

// The anniversaries of Events in Year (CheckAnniversaryYears passed for it) as all-day events
// ("Yahrzeit of NAME", "Hebrew birthday of NAME", "Lunar birthday of NAME"), described by the
// day kept and the original day, reminded (IcsEvent::Remind), with a UID made of the kind,
// calendar, original day, day kept and the name.
std::vector<IcsEvent> AnniversaryEvents(const std::vector<TAnniversaryEvent>& Events, int Year,
                                        TAdarCustom Adar);

}  // namespace almanix::cli
