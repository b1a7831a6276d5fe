// almanix-cli ics.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/jewish_times.h"
#include "cli/output.h"
#include "cli/place.h"
#include "cli/sky_command.h"

namespace almanix::cli {
namespace {

const Option PhasesOption{{"phases"}, "Principal phases of the Moon.", ""};

const Option SeasonsOption{{"seasons"}, "Starts of the seasons.", ""};

const Option FeastsOption{
    {"feasts"}, "Feasts of the converter's fill-in actions and the Chinese New Year.", ""};

const Option EclipsesOption{{"eclipses"}, "Lunar and solar eclipses.", ""};

const Option HolidaysOption{
    {"holidays"},
    "Holidays of the Jewish, Chinese and Christian calendars, as 'holidays' lists them.",
    ""};

const Option SunOption{{"sun"}, "Sunrise and sunset at the place of --at or --place.", ""};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const int from = ParseYear(Args[0]);
    const int to = Args.size() > 1 ? ParseYear(Args[1]) : from;
    IcsParts parts;
    parts.Phases = Line.IsSet("phases");
    parts.Seasons = Line.IsSet("seasons");
    parts.Feasts = Line.IsSet("feasts");
    parts.Eclipses = Line.IsSet("eclipses");
    parts.Holidays = Line.IsSet("holidays");
    const bool jewish = Line.IsSet("candles") || Line.IsSet("parsha");
    if (!parts.Holidays && (Line.IsSet("calendar") || (Line.IsSet("israel") && !jewish)))
        throw UsageError("--calendar and --israel choose the --holidays");
    parts.HolidayCalendars = HolidayCalendars(Line);
    parts.Israel = Line.IsSet("israel");
    CheckOrder(from, to, "year");
    const bool sun = Line.IsSet("sun");
    if (!sun && !Line.IsSet("candles") && (Line.IsSet("at") || Line.IsSet("place")))
        throw UsageError("--at and --place give the place of --sun and --candles");
    if (sun) {
        const SkyPlace place = PlaceOf(Line, {});
        parts.MoreParts.push_back(
            {"sunrise and sunset", [place](int year) { return SunEvents(year, place); }});
    }
    if (jewish) {
        std::optional<SkyPlace> place;
        if (Line.IsSet("candles")) place = PlaceOf(Line, {});
        const TZmanimOptions options = ZmanimOptionsOf(Line, &CandleMinutesOption);
        if (place)
            parts.MoreParts.push_back(
                {"candle-lighting, havdalah and fasts", [place = *place, options](int year) {
                     return JewishTimeEvents(year, place, options);
                 }});
        if (Line.IsSet("parsha"))
            parts.MoreParts.push_back({"weekly portions", [options](int year) {
                                           return ParshaEvents(year, options.Israel);
                                       }});
    }
    if (!parts.Phases && !parts.Seasons && !parts.Feasts && !parts.Eclipses && !parts.Holidays &&
        !sun && !jewish)
        parts.Phases = parts.Seasons = parts.Feasts = parts.Eclipses = true;
    IcsCommand(from, to, parts, Out);
}

const Registration Entry{{
    "ics",
    "FROM_YEAR [TO_YEAR]",
    1,
    2,
    {},
    "An iCalendar file (RFC 5545) of phases, seasons, feasts, eclipses and holidays.",
    "Phases, season starts and eclipses are timed events in UTC (from dynamical time through\n"
    "delta T), feasts and holidays all-day events. Without a part option phases, seasons,\n"
    "feasts and eclipses are included. A holiday's summary gives its English and native\n"
    "names; --calendar and --israel choose the holidays. China's days are those of its\n"
    "civil clock (UT+8). --sun adds sunrise and sunset at the place of --at or --place\n"
    "(the civil dates of its zone) as timed events; --candles adds candle-lighting,\n"
    "havdalah and the fasts' beginning and end there (as 'zmanim'), --parsha the Sabbaths'\n"
    "weekly portions as all-day events (--israel: Israel's schedule for both). The\n"
    "--format and --zone options do not apply.",
    {&PhasesOption, &SeasonsOption, &FeastsOption, &EclipsesOption, &HolidaysOption,
     &CalendarOption, &IsraelOption, &SunOption, &AtOption, &PlaceOption, &CandlesFlagOption,
     &CandleMinutesOption, &HavdalahOption, &HavdalahMinutesOption, &ElevationOption,
     &ParshaOption},
    Run,
    140,
}};

}  // namespace
}  // namespace almanix::cli
