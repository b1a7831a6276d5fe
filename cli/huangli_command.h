// almanix-cli huangli: the Chinese almanac of each civil date (almanac/huangli.h), streamed a
// record per day:
//   almanix-cli huangli [DATE] [--to DATE] [--time HH:MM] [--zone ZONE] [--early-rat]
// DATE defaults to today on the clock, --time to 12:00 (the pillars are taken then), the
// clock to China's civil time (ChinaCivilClock) and --early-rat selects hsEarlyRat.
#pragma once

#include <optional>
#include <string_view>

#include "almanac/huangli.h"
#include "rtl/types.h"

namespace almanix::cli {

class Sink;

struct HuangliRequest {
    TDateTime From = 0, To = 0;     // civil dates of the clock (whole TDateTime), From <= To
    std::optional<TDateTime> Time;  // --time as a fraction of a day; none: 12:00
    bool EarlyRat = false;          // --early-rat: the day pillar turns at 23:00
    THuangliClock Clock = ChinaCivilClock();  // --zone: another zone's civil clock
};

// The clock of --zone Name (a name the program's Zone accepts): for a civil zone its wall
// clock at the UT of an instant (UT = TT - delta T, as the other commands write instants),
// the lunar dates reckoned on China's civil clock (crCivil) as day reckons them in a civil
// zone; for tt China's clock on dynamical time (TT+8), the lunar dates as the windows reckon
// them (crDynamical), as China's days are on tt in every command. Raises UsageError for an
// unknown zone.
THuangliClock HuangliClockOf(std::string_view Name);

// Given:    Request   the dates and options
//           Out       the output: JSON and CSV records, or a line of Chinese text per day
// Notes:    Raises EConvertError "DATE: the almanac covers the dates 0003-01-01 to
//           9998-12-31" before writing anything when a date of the range lies outside those
//           years, and the errors of THuangliCalendar::DayOf.
void HuangliCommand(const HuangliRequest& Request, Sink& Out);

}  // namespace almanix::cli
