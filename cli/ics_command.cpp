// almanix-cli ics.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "almanac/anniversary.h"
#include "cli/anniversary_command.h"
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

const Option OmerOption{{"omer"}, "The count of the Omer on each of its 49 days.", ""};
const Option MoladOption{
    {"molad"}, "Shabbat Mevarchim before each new month but Tishri, with the molad.", ""};
const Option DafYomiOption{{"daf-yomi"}, "The page of the Talmud learnt each day.", ""};
const Option DatesOption{
    {"dates"},
    "The anniversaries of the events of a CSV file, as 'anniversary --dates' lists them.",
    "FILE"};
const Option AdarOption{
    {"adar"},
    "With --dates: a yahrzeit of Adar of a common year in a leap year in Adar 1 (default), "
    "Adar 2 or both.",
    "1|2|both"};
const Option AlarmOption{{"alarm"},
                         "A reminder MINUTES before each candle-lighting, and at 12:00 of the "
                         "day before each anniversary.",
                         "MINUTES"};

// "a, b and c".
std::string Listed(const std::vector<std::string>& Items) {
    std::string out;
    for (std::size_t i = 0; i < Items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == Items.size() ? " and " : ", ") + Items[i];
    return out;
}

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const int from = ParseYear(Args[0]);
    const int to = Args.size() > 1 ? ParseYear(Args[1]) : from;
    IcsParts parts;
    parts.Phases = Line.IsSet("phases");
    parts.Seasons = Line.IsSet("seasons");
    parts.Feasts = Line.IsSet("feasts");
    parts.Eclipses = Line.IsSet("eclipses");
    parts.Holidays = Line.IsSet("holidays");
    unsigned counts = 0;
    if (Line.IsSet("omer")) counts |= jdOmer;
    if (Line.IsSet("molad")) counts |= jdMolad;
    if (Line.IsSet("daf-yomi")) counts |= jdDafYomi;
    const bool jewish = Line.IsSet("candles") || Line.IsSet("parsha") || counts != 0;
    if (!parts.Holidays && (Line.IsSet("calendar") || (Line.IsSet("israel") && !jewish)))
        throw UsageError("--calendar and --israel choose the --holidays");
    parts.HolidayCalendars = HolidayCalendars(Line);
    parts.Israel = Line.IsSet("israel");
    CheckOrder(from, to, "year");
    std::vector<std::string> contents;  // what the calendar holds, for its description
    if (parts.Phases) contents.push_back("phases of the Moon");
    if (parts.Seasons) contents.push_back("season starts");
    if (parts.Eclipses) contents.push_back("eclipses");
    if (parts.Feasts) contents.push_back("feasts");
    if (parts.Holidays) {
        std::vector<std::string> calendars;
        for (const auto& [bit, name] :
             {std::pair{hcJewish, "Jewish"}, {hcChinese, "Chinese"}, {hcChristian, "Christian"}})
            if (parts.HolidayCalendars & bit) calendars.push_back(name);
        std::string holidays = calendars.empty()
                                   ? std::string()
                                   : "holidays of the " + Listed(calendars) +
                                         (calendars.size() > 1 ? " calendars" : " calendar");
        if (parts.HolidayCalendars & hcChina)
            holidays += (holidays.empty() ? "" : " and ") +
                        std::string("China's public holidays and make-up working days");
        contents.push_back(holidays);
    }
    if (counts != 0) {
        if (counts & jdOmer) contents.push_back("the Omer");
        if (counts & jdMolad) contents.push_back("Shabbat Mevarchim with the molad");
        if (counts & jdDafYomi) contents.push_back("Daf Yomi");
        if (!parts.Holidays) {
            parts.Holidays = true;
            parts.HolidayCalendars = hcJewish;
            parts.JewishCountsOnly = true;
        } else if ((parts.HolidayCalendars & hcJewish) == 0) {
            throw UsageError("--omer, --molad and --daf-yomi belong to the Jewish calendar");
        }
        parts.JewishDays |= counts;
    }
    if (Line.IsSet("adar") && !Line.IsSet("dates")) throw UsageError("--adar belongs to --dates");
    if (Line.IsSet("dates")) {
        // Read at once: a bad line stops the run before anything is written.
        std::vector<TAnniversaryEvent> events = ReadDatesFile(Line.Value("dates"), crCivil);
        CheckAnniversaryYears(events, from, to);
        const auto adar = static_cast<TAdarCustom>(Choice(Line, AdarOption, {"1", "2", "both"}, 0));
        parts.MoreParts.push_back({"anniversaries", [events = std::move(events), adar](int year) {
                                       return AnniversaryEvents(events, year, adar);
                                   }});
        // The file's name without its folder: a published calendar names no path.
        const std::string file = Line.Value("dates");
        contents.push_back("the anniversaries of " + file.substr(file.rfind('/') + 1));
    }
    if (Line.IsSet("alarm")) parts.AlarmMinutes = ParseInt(Line.Value("alarm"), "Alarm", 0, 10080);
    const bool sun = Line.IsSet("sun");
    if (!sun && !Line.IsSet("candles") && (Line.IsSet("at") || Line.IsSet("place")))
        throw UsageError("--at and --place give the place of --sun and --candles");
    if (sun) {
        const SkyPlace place = PlaceOf(Line, {}, Out);
        parts.MoreParts.push_back(
            {"sunrise and sunset", [place](int year) { return SunEvents(year, place); }, {"Sun"}});
        contents.push_back("sunrise and sunset at " + PlaceLabel(place));
    }
    if (jewish) {
        std::optional<SkyPlace> place;
        if (Line.IsSet("candles")) place = PlaceOf(Line, {}, Out);
        const TZmanimOptions options = ZmanimOptionsOf(Line, &CandleMinutesOption);
        if (place) {
            parts.MoreParts.push_back(
                {"candle-lighting, havdalah and fasts", [place = *place, options](int year) {
                     return JewishTimeEvents(year, place, options);
                 }});
            contents.push_back("candle-lighting, havdalah and fasts at " + PlaceLabel(*place));
        }
        if (Line.IsSet("parsha")) {
            parts.MoreParts.push_back(
                {"weekly portions",
                 [options](int year) { return ParshaEvents(year, options.Israel); },
                 {"Shabbat"}});
            contents.push_back("the weekly Torah portions");
        }
    }
    if (!parts.Phases && !parts.Seasons && !parts.Feasts && !parts.Eclipses && !parts.Holidays &&
        !sun && !jewish && !Line.IsSet("dates")) {
        parts.Phases = parts.Seasons = parts.Feasts = parts.Eclipses = true;
        contents = {"phases of the Moon", "season starts", "eclipses", "feasts"};
    }
    const std::string years =
        std::to_string(from) + (to > from ? " to " + std::to_string(to) : std::string());
    parts.Name = "Almanix " + years;
    parts.Description = "Almanix " + years + ": " + Listed(contents) +
                        (parts.Israel && (parts.Holidays || jewish) ? " (Israel)" : "") + ".";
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
    "names; --calendar and --israel choose the holidays (--calendar china: China's public\n"
    "holidays and make-up working days). China's days are those of its\n"
    "civil clock (UT+8). --sun adds sunrise and sunset at the place of --at or --place\n"
    "(the civil dates of its zone) as timed events; --candles adds candle-lighting,\n"
    "havdalah and the fasts' beginning and end there (as 'zmanim'), --parsha the Sabbaths'\n"
    "weekly portions as all-day events (--israel: Israel's schedule for both). --omer,\n"
    "--molad and --daf-yomi add the Omer, Shabbat Mevarchim with the molad and Daf Yomi\n"
    "(with --holidays the Jewish holidays give the year's days too: Rosh Chodesh, the\n"
    "special Sabbaths, the minor and national days); --dates FILE adds the anniversaries\n"
    "of a file of dates, as 'anniversary --dates' reads it (a bad line stops the run).\n"
    "A calendar to publish: METHOD:PUBLISH, a name and a description, refreshed weekly;\n"
    "each event has CATEGORIES (Moon phase, Holiday, Fast, Rosh Chodesh, Shabbat, Omer,\n"
    "Anniversary, ...) and CLASS:PUBLIC, all-day events end on the next day (DTEND), the\n"
    "holy days (yom tov) show as busy, the rest as free. --alarm MINUTES adds a reminder\n"
    "to candle-lighting (MINUTES before) and to anniversaries (12:00 the day before).\n"
    "UIDs stay the same from run to run, so that a calendar imported again replaces its\n"
    "events. The --format and --zone options do not apply.",
    {&PhasesOption,      &SeasonsOption,
     &FeastsOption,      &EclipsesOption,
     &HolidaysOption,    &CalendarOption,
     &IsraelOption,      &SunOption,
     &AtOption,          &PlaceOption,
     &CandlesFlagOption, &CandleMinutesOption,
     &HavdalahOption,    &HavdalahMinutesOption,
     &ElevationOption,   &ParshaOption,
     &OmerOption,        &MoladOption,
     &DafYomiOption,     &DatesOption,
     &AdarOption,        &AlarmOption},
    Run,
    140,
}};

}  // namespace
}  // namespace almanix::cli
