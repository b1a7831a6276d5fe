// almanix-cli holidays.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/jewish_times.h"
#include "cli/output.h"
#include "cli/place.h"

namespace almanix::cli {
namespace {

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const auto [from, to] = YearRange(Args[0], Line);
    const unsigned calendars = HolidayCalendars(Line);
    std::function<std::vector<Record>(int)> times;
    if (Line.IsSet("at") || Line.IsSet("place")) {
        const SkyPlace place = PlaceAndZoneOf(Line).Place;
        const TZmanimOptions options = ZmanimOptionsOf(Line, &CandleMinutesOption);
        // The times belong to the Jewish calendar: --calendar without it leaves them out.
        if ((calendars & hcJewish) != 0)
            times = [place, options](int year) { return JewishTimeRecords(year, place, options); };
    }
    HolidaysCommand(from, to, calendars, Line.IsSet("israel"), Out, times);
}

const Registration Entry{{
    "holidays",
    "YEAR",
    1,
    1,
    {},
    "The holidays of three calendars for each year up to --to, one record per day.",
    "In date order: date, calendar, key (stable, e.g. yom_kippur), name (English; pinyin\n"
    "for the solar terms), native (Hebrew or Chinese, UTF-8) and the day in the holiday's\n"
    "own calendar (jewish.*, chinese.*).\n"
    "Jewish: Rosh Hashana to Tisha B'Av, with the postponements of the fasts; the\n"
    "diaspora's schedule unless --israel. Chinese: New Year's Eve, the festivals and the 24\n"
    "solar terms on their days in China. Christian: Epiphany, Ash Wednesday to Corpus\n"
    "Christi, All Saints', Advent, Christmas; up to 1582 the Julian-calendar feasts, shown\n"
    "as their days in the proleptic Gregorian calendar.\n"
    "A calendar that cannot do a year (Easter from 2400, the Chinese calendar in years 1\n"
    "and 9999, the Jewish calendar before 359) is left out of it with a warning.\n"
    "--at or --place adds candle-lighting, havdalah and the beginning and end of fasts at\n"
    "that place (as 'zmanim' gives them) with their instant (time), in the place's zone.",
    {&ToYearOption, &CalendarOption, &IsraelOption, &AtOption, &PlaceOption, &CandleMinutesOption,
     &HavdalahOption, &HavdalahMinutesOption, &ElevationOption},
    Run,
    80,
}};

}  // namespace
}  // namespace almanix::cli
