// almanix-cli zmanim: the Jewish times of each civil date at a place (almanac/zmanim.h), with
// the Sabbath's portion; and the candle-lighting, havdalah and fast times and the weekly
// portions that holidays and ics add.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>

#include <functional>
#include <optional>
#include <vector>

#include "almanac/zmanim.h"
#include "cli/commands.h"
#include "cli/ics.h"
#include "cli/record.h"
#include "cli/sky_command.h"
#include "cli/zone.h"

namespace almanix::cli {

extern const QCommandLineOption CandlesOption;          // zmanim --candles MINUTES
extern const QCommandLineOption CandlesFlagOption;      // ics --candles
extern const QCommandLineOption CandleMinutesOption;    // holidays, ics --candle-minutes MINUTES
extern const QCommandLineOption HavdalahOption;         // --havdalah DEGREES
extern const QCommandLineOption HavdalahMinutesOption;  // --havdalah-minutes MINUTES
extern const QCommandLineOption ElevationOption;        // --elevation
extern const QCommandLineOption ParshaOption;           // ics --parsha

// The options of the times from the command line: --israel, the candle minutes (the option
// named Candles), --havdalah or --havdalah-minutes, --elevation. Raises PlaceUsageError for a
// malformed value or for --havdalah with --havdalah-minutes.
TZmanimOptions ZmanimOptionsOf(const QCommandLineParser& Parser, const QString& Candles);

// The records of the civil dates From to To (included) in Zone.
void ZmanimCommand(const QDate& From, const QDate& To, const SkyPlace& Place, const Zone& In,
                   const TZmanimOptions& Options, Sink& Out);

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

// More (which may be empty) followed by the events of ics --candles at Place (when given) and
// of --parsha (when Parsha is set).
std::function<std::vector<IcsEvent>(int Year)> WithJewishEvents(
    std::function<std::vector<IcsEvent>(int Year)> More, std::optional<SkyPlace> Place,
    TZmanimOptions Options, bool Parsha);

}  // namespace almanix::cli
