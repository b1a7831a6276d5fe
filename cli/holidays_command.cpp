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

const Option OmerOption{
    {"omer"}, "The count of the Omer on each of its 49 days (omer: day, week, day_of_week).", ""};
const Option MoladOption{{"molad"},
                         "Shabbat Mevarchim before each new month but Tishri, with the molad "
                         "of the month (molad: weekday, hour, minute, chalakim, text).",
                         ""};
const Option DafYomiOption{
    {"daf-yomi"}, "The page of the Talmud learnt each day (daf_yomi: tractate, page).", ""};

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const auto [from, to] = YearRange(Args[0], Line);
    const unsigned calendars = HolidayCalendars(Line);
    unsigned jewishDays = jdYearDays;
    if (Line.IsSet("omer")) jewishDays |= jdOmer;
    if (Line.IsSet("molad")) jewishDays |= jdMolad;
    if (Line.IsSet("daf-yomi")) jewishDays |= jdDafYomi;
    if (jewishDays != jdYearDays && (calendars & hcJewish) == 0)
        throw UsageError("--omer, --molad and --daf-yomi belong to the Jewish calendar");
    std::function<std::vector<Record>(int)> times;
    if (Line.IsSet("at") || Line.IsSet("place")) {
        const SkyPlace place = PlaceAndZoneOf(Line, Out).Place;
        const TZmanimOptions options = ZmanimOptionsOf(Line, &CandleMinutesOption);
        // The times belong to the Jewish calendar: --calendar without it leaves them out.
        if ((calendars & hcJewish) != 0)
            times = [place, options](int year) { return JewishTimeRecords(year, place, options); };
    }
    HolidaysCommand(from, to, calendars, Line.IsSet("israel"), jewishDays, Out, times);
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
    "diaspora's schedule unless --israel. Also Rosh Chodesh (rosh_chodesh), the special\n"
    "Sabbaths (shabbat_shekalim, _zachor, _parah, _hachodesh, _hagadol, _shuva, _shira,\n"
    "_chazon, _nachamu), the minor days (pesach_sheni, tu_bav, purim_katan and\n"
    "shushan_purim_katan in a leap year, leil_selichot) and Israel's national days\n"
    "(yom_hashoah, yom_hazikaron, yom_haatzmaut, yom_yerushalayim, from the years they were\n"
    "instituted, moved off the Sabbath as the law moves them); --omer, --molad and\n"
    "--daf-yomi add their records (omer, shabbat_mevarchim, daf_yomi). Chinese: New Year's Eve, "
    "the festivals and the 24\n"
    "solar terms on their days in China. Christian: Epiphany, Ash Wednesday to Corpus\n"
    "Christi, All Saints', Advent, Christmas; up to 1582 the Julian-calendar feasts, shown\n"
    "as their days in the proleptic Gregorian calendar.\n"
    "China (only when --calendar names it): China's days off (public_holiday) and make-up\n"
    "working days (makeup_workday, 补班) from the State Council's announcements, 2006 to\n"
    "the latest announced year; a year no announcement covers is left out with a warning.\n"
    "A calendar that cannot do a year (Easter from 2400, the Chinese calendar in years 1\n"
    "and 9999, the Jewish calendar before 359) is left out of it with a warning.\n"
    "--at or --place adds candle-lighting, havdalah and the beginning and end of fasts at\n"
    "that place (as 'zmanim' gives them) with their instant (time), in the place's zone.",
    {&ToYearOption, &CalendarOption, &IsraelOption, &OmerOption, &MoladOption, &DafYomiOption,
     &AtOption, &PlaceOption, &CandleMinutesOption, &HavdalahOption, &HavdalahMinutesOption,
     &ElevationOption},
    Run,
    80,
}};

}  // namespace
}  // namespace almanix::cli
