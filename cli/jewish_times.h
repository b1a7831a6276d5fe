// The Jewish times of almanix-cli beyond the zmanim records: the options of candle-lighting
// and havdalah, and the candle-lighting, havdalah and fast times and the weekly portions that
// holidays and ics add.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "almanac/zmanim.h"
#include "cli/command.h"
#include "cli/ics.h"
#include "cli/place.h"
#include "cli/record.h"

namespace almanix::cli {

extern const Option CandlesOption;          // zmanim --candles MINUTES
extern const Option CandlesFlagOption;      // ics --candles
extern const Option CandleMinutesOption;    // holidays, ics --candle-minutes MINUTES
extern const Option HavdalahOption;         // --havdalah DEGREES
extern const Option HavdalahMinutesOption;  // --havdalah-minutes MINUTES
extern const Option ParshaOption;           // ics --parsha

// The options of the times from the command line: --israel, the candle minutes (of the
// option Candles, none for nullptr), --havdalah or --havdalah-minutes, --elevation. Raises
// UsageError for a malformed value or for --havdalah with --havdalah-minutes.
TZmanimOptions ZmanimOptionsOf(const CommandLine& Line, const Option* Candles);

// The jewish.* fields of the day Day as the day command writes them, or its error.
void SetJewishOf(Record& R, TDateTime Day);

// Candle-lighting, havdalah and the beginning and end of fasts on the civil dates of Year in
// Place's zone, as the holidays records of those days (date, calendar, key, name, native,
// jewish.*) with their instant (time.iso, time.tdatetime).
std::vector<Record> JewishTimeRecords(int Year, const SkyPlace& Place,
                                      const TZmanimOptions& Options);

// The same as timed ICS events.
std::vector<IcsEvent> JewishTimeEvents(int Year, const SkyPlace& Place,
                                       const TZmanimOptions& Options);

// The weekly portions read on the Sabbaths of Year as all-day events.
std::vector<IcsEvent> ParshaEvents(int Year, bool Israel);

}  // namespace almanix::cli
