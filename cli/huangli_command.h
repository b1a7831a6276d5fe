// almanix-cli huangli: the Chinese almanac of each civil date (almanac/huangli.h), streamed a
// record per day. Standard C++ only (std::string and the almanac API), so that the command
// can move unchanged into any shape of the CLI. Registering it takes:
//   almanix-cli huangli [DATE] [--to DATE] [--time HH:MM] [--zone ZONE] [--early-rat]
// where DATE defaults to today in the zone, --time to 12:00 (the pillars are taken then),
// --zone to China's civil time (ChinaCivilClock) and --early-rat selects hsEarlyRat; the
// caller parses those, builds the request and hands each piece of output to its sink.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "almanac/huangli.h"
#include "rtl/types.h"

namespace almanix::cli {

struct HuangliRequest {
    TDateTime From = 0, To = 0;     // civil dates of the clock (whole TDateTime), From <= To
    std::optional<TDateTime> Time;  // --time as a fraction of a day; none: 12:00
    bool EarlyRat = false;          // --early-rat: the day pillar turns at 23:00
    THuangliFormat Format = THuangliFormat::Text;
    THuangliClock Clock = ChinaCivilClock();  // --zone: another zone's civil clock
};

// The help line of the command.
inline constexpr std::string_view HuangliSummary =
    "The Chinese almanac (黄历) of each date: pillars, zodiac, nayin, mansion, officer, Peng Zu, "
    "clash, sha, nine nines, dog days, solar term, public holiday.";

// Given:    Request   the dates and options
//           Write     takes each piece of output in turn: the CSV header, then one record
//                     per day as soon as it is computed
// Notes:    Raises EConvertError "DATE: the almanac covers the dates 0003-01-01 to
//           9998-12-31" for a date outside those years (the days before it are written),
//           and the errors of THuangliCalendar::DayOf.
void HuangliCommand(const HuangliRequest& Request,
                    const std::function<void(std::string_view)>& Write);

}  // namespace almanix::cli
