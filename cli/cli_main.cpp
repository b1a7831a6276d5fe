// almanix-cli: the calculations of Almanix for scripts. Runs on QtCore alone, with no display:
// QCommandLineParser for the arguments, QJsonDocument for JSON, QTimeZone for the time zones;
// the Moon picture comes from a module loaded for that command only (picture_module.h).
#include "cli/cli_main.h"

#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/sky_command.h"
#include "cli/zmanim_command.h"
#include "cli/zone.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {
namespace {

// A wrong command line: exit status 2 and a one-line hint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const QString Program = QStringLiteral("almanix-cli");

// ---- Argument values ---------------------------------------------------------------------

// QCommandLineParser takes "-5" for an option: such a word travels with a MINUS SIGN (U+2212)
// in place of its hyphen and gets it back when read, so that a negative number is a number.
constexpr char16_t MinusSign = 0x2212;

QStringList ProtectNegativeNumbers(QStringList Arguments) {
    for (qsizetype i = 1; i < Arguments.size(); ++i) {
        const QString& word = Arguments[i];
        if (word.size() >= 2 && word[0] == QLatin1Char('-') && word[1] >= QLatin1Char('0') &&
            word[1] <= QLatin1Char('9'))
            Arguments[i][0] = QChar(MinusSign);
    }
    return Arguments;
}

QString Unprotect(QString Text) {
    if (Text.startsWith(QChar(MinusSign))) Text[0] = QLatin1Char('-');
    return Text;
}

QString Value(const QCommandLineParser& Parser, const QString& Option) {
    return Unprotect(Parser.value(Option));
}

QDate ParseQDate(const QString& Text) {
    // The usual form, four digits, two and two, read directly (QDate::fromString takes a
    // tenth of a start-up); anything else as QDate::fromString reads it.
    const auto digits = [&](qsizetype From, qsizetype Count) {
        int value = 0;
        for (qsizetype i = From; i < From + Count; ++i) {
            const char16_t c = Text[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    QDate date;
    if (Text.size() == 10 && Text[4] == QLatin1Char('-') && Text[7] == QLatin1Char('-') &&
        digits(0, 4) >= 0 && digits(5, 2) >= 0 && digits(8, 2) >= 0)
        date = QDate(digits(0, 4), digits(5, 2), digits(8, 2));
    else
        date = QDate::fromString(Text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        throw EConvertError("'" + Text.toStdString() +
                            "' is not a valid date (YYYY-MM-DD, years 1 to 9999)");
    return date;
}

// A day (00:00), whatever the zone: the days of day ranges are calendar days.
TDateTime ParseDate(const QString& Text) {
    const QDate date = ParseQDate(Text);
    return EncodeDate(static_cast<std::uint16_t>(date.year()),
                      static_cast<std::uint16_t>(date.month()),
                      static_cast<std::uint16_t>(date.day()));
}

QTime ParseTime(const QString& Text) {
    QTime time = QTime::fromString(Text, QStringLiteral("HH:mm:ss"));
    if (!time.isValid()) time = QTime::fromString(Text, QStringLiteral("HH:mm"));
    if (!time.isValid())
        throw EConvertError("'" + Text.toStdString() + "' is not a valid time (HH:MM or HH:MM:SS)");
    return time;
}

// An integer argument named Name in [Low, High].
int ParseInt(const QString& Text, const char* Name, int Low, int High) {
    bool ok = false;
    const int value = Text.toInt(&ok);
    if (!ok) throw EConvertError("'" + Text.toStdString() + "' is not a valid integer value");
    if (value < Low || value > High)
        throw EConvertError(std::string(Name) + " " + std::to_string(value) + " is outside " +
                            std::to_string(Low) + " to " + std::to_string(High));
    return value;
}

int ParseYear(const QString& Text) {
    return ParseInt(Text, "Year", 1, 9999);
}

// The value of Option, which must be one of Choices (a usage error otherwise).
int Choice(const QCommandLineParser& Parser, const QString& Option, const QStringList& Choices,
           int Default) {
    if (!Parser.isSet(Option)) return Default;
    const qsizetype index = Choices.indexOf(Value(Parser, Option));
    if (index < 0)
        throw UsageError("--" + Option.toStdString() + " takes " +
                         Choices.join(QLatin1Char('|')).toStdString() + ", not '" +
                         Value(Parser, Option).toStdString() + "'");
    return static_cast<int>(index);
}

// The calendars of --calendar: names separated by commas (all three when it is absent).
unsigned HolidayCalendars(const QCommandLineParser& Parser) {
    if (!Parser.isSet("calendar")) return hcAll;
    unsigned calendars = 0;
    for (const QString& word : Value(Parser, "calendar").split(',')) {
        unsigned found = 0;
        for (const THolidayCalendar c : {hcJewish, hcChinese, hcChristian}) {
            const std::string_view name = HolidayCalendarName(c);
            if (word == QLatin1String(name.data(), static_cast<qsizetype>(name.size()))) found = c;
        }
        if (found == 0)
            throw UsageError(
                "--calendar takes jewish, chinese and christian, separated by "
                "commas, not '" +
                word.toStdString() + "'");
        calendars |= found;
    }
    return calendars;
}

// What is "date" or "year".
void CheckOrder(TDateTime From, TDateTime To, const char* What) {
    if (To < From)
        throw EConvertError(std::string("The end ") + What + " lies before the start " + What);
}

// The instant of a Moon command: DATE at --time in the zone, or without --time the first
// instant of DATE there; without DATE today at --time, or now when --time is absent too. SeasonYear
// gets the year of that date.
TDateTime MoonInstant(const QStringList& Args, const QCommandLineParser& Parser, const Zone& In,
                      int& SeasonYear) {
    if (Args.isEmpty() && !Parser.isSet("time")) {
        SeasonYear = In.Today().year();
        return In.Now();
    }
    const QDate date = Args.isEmpty() ? In.Today() : ParseQDate(Args[0]);
    SeasonYear = date.year();
    if (!Parser.isSet("time")) return In.DayStart(date);
    return In.Instant(date, ParseTime(Value(Parser, "time")));
}

// The range [FROM, TO) of phases and eclipses: from the first instant of the day FROM in the
// zone to the first instant of the day TO.
std::pair<TDateTime, TDateTime> InstantRange(const QStringList& Args, const Zone& In) {
    const QDate from = ParseQDate(Args[0]), to = ParseQDate(Args[1]);
    if (to < from) throw EConvertError("The end date lies before the start date");
    return {In.DayStart(from), In.DayStart(to)};
}

std::pair<int, int> YearRange(const QString& From, const QCommandLineParser& Parser) {
    const int from = ParseYear(From);
    const int to = Parser.isSet("to") ? ParseYear(Value(Parser, "to")) : from;
    CheckOrder(from, to, "year");
    return {from, to};
}

// ---- The commands ------------------------------------------------------------------------

const QCommandLineOption ToDateOption("to", "Last day of the range, included (default: DATE).",
                                      "DATE");
const QCommandLineOption ToYearOption("to", "Last year of the range, included (default: YEAR).",
                                      "YEAR");
const QCommandLineOption TimeOption(
    "time",
    "Time of day, HH:MM or HH:MM:SS (default: the day's first instant, 00:00 unless a "
    "daylight-saving change skips it; now when DATE is omitted too).",
    "HH:MM");
const QCommandLineOption LeapOption("leap", "The month is a leap month.");
const QCommandLineOption SolarOption(
    "solar", "Solar eclipses (new moons) instead of lunar eclipses (full moons).");
const QCommandLineOption SizeOption("size", "Picture size in pixels: 64 (default), 32 or 16.",
                                    "64|32|16");
const QCommandLineOption StyleOption(
    "style", "Picture style: classic or color (default, as the Moon window).", "classic|color");
const QCommandLineOption RotationOption(
    "rotation", "Quarter turns anticlockwise: 0 (default, northern view), 90, 180, 270.",
    "DEGREES");
const QCommandLineOption ApolloOption(
    "apollo", "Mark the Apollo 11 landing site (after 20 July 1969 20:17:43).");
const QCommandLineOption PhasesOption("phases", "Principal phases of the Moon.");
const QCommandLineOption SeasonsOption("seasons", "Starts of the seasons.");
const QCommandLineOption FeastsOption(
    "feasts", "Feasts of the converter's fill-in actions and the Chinese New Year.");
const QCommandLineOption EclipsesOption("eclipses", "Lunar and solar eclipses.");
const QCommandLineOption HolidaysOption(
    "holidays",
    "Holidays of the Jewish, Chinese and Christian calendars, as 'holidays' lists them.");
const QCommandLineOption CalendarOption(
    "calendar", "Calendars, separated by commas: jewish, chinese, christian (default: all).",
    "LIST");
const QCommandLineOption IsraelOption(
    "israel", "Jewish holidays by Israel's schedule instead of the diaspora's.");
const QCommandLineOption SunOption("sun", "Sunrise and sunset at the place of --at or --place.");
const QCommandLineOption FormatOption("format", "Output format: text (default), json or csv.",
                                      "text|json|csv");
const QCommandLineOption ZoneOption(
    "zone", "Time zone of instants read and written: tt (default), utc, local or an IANA name.",
    "ZONE");
const QCommandLineOption OutputOption(
    "output", "Write to FILE (complete or not at all) instead of standard output.", "FILE");
const QCommandLineOption HelpOption(QStringList{"h", "help"}, "Show this help.");

// The place of --at or --place (PlaceOf), a wrong one as a usage error.
SkyPlace PlaceOrUsage(const QCommandLineParser& Parser, const QString& Given) {
    try {
        return PlaceOf(Parser, Given);
    } catch (const PlaceUsageError& e) {
        throw UsageError(e.what());
    }
}

// The place with --zone as its zone where given, and that zone; an unknown zone as a usage
// error too.
struct PlaceInZone {
    SkyPlace Place;
    Zone In;
};
PlaceInZone PlaceInZoneOrUsage(const QCommandLineParser& Parser) {
    SkyPlace place = PlaceOrUsage(Parser, Parser.isSet("zone") ? Value(Parser, "zone") : QString());
    Zone zone(place.ZoneName);
    if (!zone.Valid()) throw UsageError("unknown time zone '" + place.ZoneName.toStdString() + "'");
    return {std::move(place), std::move(zone)};
}

// The civil dates of a line in Zone: from its date argument (today there without one) to --to.
std::pair<QDate, QDate> CivilDates(const QStringList& Arguments, const QCommandLineParser& Parser,
                                   const Zone& In) {
    const QDate from = Arguments.isEmpty() ? In.Today() : ParseQDate(Arguments[0]);
    const QDate to = Parser.isSet("to") ? ParseQDate(Value(Parser, "to")) : from;
    if (to < from) throw EConvertError("The end date lies before the start date");
    return {from, to};
}

TZmanimOptions ZmanimOptionsOrUsage(const QCommandLineParser& Parser, const QString& Candles) {
    try {
        return ZmanimOptionsOf(Parser, Candles);
    } catch (const PlaceUsageError& e) {
        throw UsageError(e.what());
    }
}

using Runner = std::function<void(const QStringList&, const QCommandLineParser&, Sink&)>;

struct Command {
    QString Name;
    QString Syntax;  // the positional arguments, as the usage line shows them
    int MinArgs, MaxArgs;
    QString NeedsOutput;  // what --output must name for a command that cannot write to standard
                          // output ("FILE.png"); empty for the others
    // UTF-8, made into text only for a help page: a run reads the table of every command.
    const char* Summary;
    const char* Details;
    QList<QCommandLineOption> Options;
    Runner Run;
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"day",
         "[DATE]",
         0,
         1,
         {},
         "The day in every reckoning, for each day up to --to.",
         "Gregorian (proleptic) date, TDateTime, Julian day, reformed calendar (Julian before\n"
         "15 October 1582), Jewish and Chinese dates. A part outside its calendar's range is\n"
         "null, with the reason under \"errors\".",
         {ToDateOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const TDateTime from =
                 a.isEmpty() ? ParseDate(out.In().Today().toString(Qt::ISODate)) : ParseDate(a[0]);
             const TDateTime to = p.isSet("to") ? ParseDate(Value(p, "to")) : from;
             CheckOrder(from, to, "date");
             DaysCommand(from, to, out);
         }},
        {"from-jewish",
         "YEAR MONTH DAY",
         3,
         3,
         {},
         "The day of a Jewish date (months from Nisan = 1 to Adar 2 = 13).",
         "The same record as 'day' for the day the Jewish date converts to.",
         {},
         [](const QStringList& a, const QCommandLineParser&, Sink& out) {
             // The year's own bounds are the algorithm's (it answers for them).
             FromJewishCommand(static_cast<std::uint16_t>(ParseInt(a[0], "Year", 0, 65535)),
                               static_cast<std::uint16_t>(ParseInt(a[1], "Month", 1, 13)),
                               static_cast<std::uint16_t>(ParseInt(a[2], "Day", 1, 30)), out);
         }},
        {"from-chinese",
         "CYCLE YEAR MONTH DAY",
         4,
         4,
         {},
         "The day of a Chinese date (YEAR is the year of the cycle, 1 to 60).",
         "The same record as 'day' for the day the Chinese date converts to.",
         {LeapOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             constexpr int big = 2147483647;
             FromChineseCommand(ParseInt(a[0], "Cycle", -big, big),
                                ParseInt(a[1], "Year", -big, big),
                                ParseInt(a[2], "Month", -big, big),
                                ParseInt(a[3], "Day", -big, big), p.isSet("leap"), out);
         }},
        {"feasts",
         "YEAR",
         1,
         1,
         {},
         "The feasts of the converter's fill-in actions, one record per year.",
         "New Year, Easter, Palm Sunday, Whitsun, All Saints' Day, Christmas, Jewish New Year,\n"
         "Pesach and Chinese New Year that fall in each Gregorian year, as ISO dates. Up to 1582\n"
         "Easter is the Julian-calendar Easter, shown as its day in the proleptic Gregorian\n"
         "calendar.",
         {ToYearOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const auto [from, to] = YearRange(a[0], p);
             FeastsCommand(from, to, out);
         }},
        {"moon",
         "[DATE]",
         0,
         1,
         {},
         "What the Moon and seasons window shows, in full precision.",
         "Illumination (fraction 0 to 1), phase angle (degrees), age (days), lunation, diameter\n"
         "(arc seconds), distance (km), the first full moon at or after the instant (as 'phases'\n"
         "lists it) with its eclipse (Total, Partial, Penumbral or None, and the magnitudes), the\n"
         "next blue moon, and the starts of the seasons of DATE's year (winter: December).",
         {TimeOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             int seasonYear = 0;
             const TDateTime instant = MoonInstant(a, p, out.In(), seasonYear);
             MoonCommand(instant, seasonYear, out);
         }},
        {"phases",
         "FROM TO",
         2,
         2,
         {},
         "Every principal phase of the Moon in [FROM, TO), in time order.",
         "FROM and TO are dates (00:00 in the zone). Phases: new_moon, first_quarter, full_moon,\n"
         "last_quarter.",
         {},
         [](const QStringList& a, const QCommandLineParser&, Sink& out) {
             const auto [from, to] = InstantRange(a, out.In());
             PhasesCommand(from, to, out);
         }},
        {"terms",
         "YEAR",
         1,
         1,
         {},
         "The 24 solar terms of each year up to --to, in index order (longitude 15 x index).",
         "Indices 0 to 18 fall from March to December of YEAR, 19 to 23 from January to March.",
         {ToYearOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const auto [from, to] = YearRange(a[0], p);
             TermsCommand(from, to, out);
         }},
        {"holidays",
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
         {ToYearOption, CalendarOption, IsraelOption, AtOption, PlaceOption, CandleMinutesOption,
          HavdalahOption, HavdalahMinutesOption, ElevationOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const auto [from, to] = YearRange(a[0], p);
             std::function<std::vector<Record>(int)> times;
             if (p.isSet("at") || p.isSet("place")) {
                 const SkyPlace place = PlaceInZoneOrUsage(p).Place;
                 const TZmanimOptions options = ZmanimOptionsOrUsage(p, "candle-minutes");
                 times = [place, options](int year) {
                     return JewishTimeRecords(year, place, options);
                 };
             }
             HolidaysCommand(from, to, HolidayCalendars(p), p.isSet("israel"), out, times);
         }},
        {"eclipses",
         "FROM TO",
         2,
         2,
         {},
         "Every full moon (new moon with --solar) in [FROM, TO) with an eclipse.",
         "Lunar kinds: Total, Partial, Penumbral, by the umbral and penumbral magnitudes (Meeus,\n"
         "Astronomical Algorithms, ch. 54), which the records carry. Solar kinds: Partial,\n"
         "Non Central, Circular, Circular Total, Total.",
         {SolarOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const auto [from, to] = InstantRange(a, out.In());
             EclipsesCommand(from, to, p.isSet("solar"), out);
         }},
        {"month",
         "YEAR MONTH",
         2,
         2,
         {},
         "A month sheet with ISO week numbers and the leap-year line.",
         "The days are those of the proleptic Gregorian calendar, as the calendar window shows\n"
         "them; the leap-year line follows the Julian rule up to 1582. JSON and CSV give one\n"
         "record per week.",
         {},
         [](const QStringList& a, const QCommandLineParser&, Sink& out) {
             MonthCommand(ParseYear(a[0]), ParseInt(a[1], "Month", 1, 12), out);
         }},
        {"picture",
         "[DATE]",
         0,
         1,
         "FILE.png",
         "The Moon picture as the Moon control draws it, as a PNG file.",
         "Needs no display and --output FILE.png. The --format option does not apply.",
         {TimeOption, SizeOption, StyleOption, RotationOption, ApolloOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             // As the picture module numbers them (picture_module.h).
             const int size = Choice(p, "size", {"64", "32", "16"}, 0);
             const int style = Choice(p, "style", {"classic", "color"}, 1);
             const int rotation = Choice(p, "rotation", {"0", "90", "180", "270"}, 0);
             int seasonYear = 0;
             const TDateTime instant = MoonInstant(a, p, out.In(), seasonYear);
             PictureCommand(instant, size, style, rotation, p.isSet("apollo"), out);
         }},
        {"sky",
         "[DATE]",
         0,
         1,
         {},
         "Sunrise, sunset, twilights and the Moon at a place, for each civil date up to --to.",
         "Per civil date in the zone (that of --place, local for --at, or --zone): sunrise and\n"
         "sunset (the Sun's centre at -50', lowered by the dip for the elevation), solar noon,\n"
         "civil, nautical and astronomical dawn and dusk (-6, -12, -18 degrees), moonrise and\n"
         "moonset (the Moon's upper limb at -34', topocentric, with the same dip), the Moon's\n"
         "transit, the day length in seconds, sun (rises_and_sets, up_all_day or down_all_day)\n"
         "and the Moon's illuminated fraction at its transit (at noon without one). An event\n"
         "the day does not have is null, with the reason under \"errors\".",
         {ToDateOption, AtOption, PlaceOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const PlaceInZone at = PlaceInZoneOrUsage(p);
             const auto [from, to] = CivilDates(a, p, at.In);
             SkyCommand(from, to, at.Place, at.In, out);
         }},
        {"zmanim",
         "[DATE]",
         0,
         1,
         {},
         "The Jewish times of the day at a place, for each civil date up to --to.",
         "Per civil date in the zone (that of --place, local for --at, or --zone): the Jewish\n"
         "date; alot_hashachar (Sun 16.1 degrees below the horizon), misheyakir (11.5), sunrise,\n"
         "sof_zman_shma and sof_zman_tfilla by the MGA (day from 72 minutes before sunrise to\n"
         "72 after sunset) and the GRA (sunrise to sunset), chatzot, mincha_gedola,\n"
         "mincha_ketana, plag_hamincha, sunset, tzeit (8.5). Sunrise and sunset are at sea\n"
         "level (the Sun's centre at -50'), or with --elevation lowered by the dip for the\n"
         "height of --at. On the days they occur: candle_lighting (--candles minutes before\n"
         "sunset; at nightfall where a festival follows the Sabbath or a festival day),\n"
         "havdalah (--havdalah degrees, or --havdalah-minutes after sunset), fast_begins\n"
         "(dawn; sunset the evening before Tisha B'Av and Yom Kippur) and fast_ends (Sun 7.083\n"
         "degrees below; Yom Kippur at havdalah); otherwise null. parsha: the Sabbath's weekly\n"
         "portion {name, native}, null on other days. --israel: Israel's festival days and\n"
         "portions. A time the Sun does not reach is null, with the reason under \"errors\".",
         {ToDateOption, AtOption, PlaceOption, IsraelOption, CandlesOption, HavdalahOption,
          HavdalahMinutesOption, ElevationOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const PlaceInZone at = PlaceInZoneOrUsage(p);
             const TZmanimOptions options = ZmanimOptionsOrUsage(p, "candles");
             const auto [from, to] = CivilDates(a, p, at.In);
             ZmanimCommand(from, to, at.Place, at.In, options, out);
         }},
        {"ics",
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
         {PhasesOption, SeasonsOption, FeastsOption, EclipsesOption, HolidaysOption, CalendarOption,
          IsraelOption, SunOption, AtOption, PlaceOption, CandlesFlagOption, CandleMinutesOption,
          HavdalahOption, HavdalahMinutesOption, ElevationOption, ParshaOption},
         [](const QStringList& a, const QCommandLineParser& p, Sink& out) {
             const int from = ParseYear(a[0]);
             const int to = a.size() > 1 ? ParseYear(a[1]) : from;
             IcsParts parts;
             parts.Phases = p.isSet("phases");
             parts.Seasons = p.isSet("seasons");
             parts.Feasts = p.isSet("feasts");
             parts.Eclipses = p.isSet("eclipses");
             parts.Holidays = p.isSet("holidays");
             const bool jewish = p.isSet("candles") || p.isSet("parsha");
             if (!parts.Holidays && (p.isSet("calendar") || (p.isSet("israel") && !jewish)))
                 throw UsageError("--calendar and --israel choose the --holidays");
             parts.HolidayCalendars = HolidayCalendars(p);
             parts.Israel = p.isSet("israel");
             CheckOrder(from, to, "year");
             const bool sun = p.isSet("sun");
             if (!sun && !p.isSet("candles") && (p.isSet("at") || p.isSet("place")))
                 throw UsageError("--at and --place give the place of --sun and --candles");
             if (sun) {
                 const SkyPlace place = PlaceOrUsage(p, QString());
                 parts.MoreEvents = [place](int year) { return SunEvents(year, place); };
             }
             if (jewish) {
                 std::optional<SkyPlace> place;
                 if (p.isSet("candles")) place = PlaceOrUsage(p, QString());
                 parts.MoreEvents =
                     WithJewishEvents(parts.MoreEvents, place,
                                      ZmanimOptionsOrUsage(p, "candle-minutes"), p.isSet("parsha"));
             }
             if (!parts.Phases && !parts.Seasons && !parts.Feasts && !parts.Eclipses &&
                 !parts.Holidays && !sun && !jewish)
                 parts.Phases = parts.Seasons = parts.Feasts = parts.Eclipses = true;
             IcsCommand(from, to, parts, out);
         }},
    };
    return commands;
}

const Command* FindCommand(const QString& Name) {
    for (const Command& c : Commands())
        if (c.Name == Name) return &c;
    return nullptr;
}

QString GlobalHelp() {
    QString text = QStringLiteral(
        "almanix-cli: the calculations of Almanix for scripts.\n\n"
        "Usage: almanix-cli COMMAND [ARGUMENTS] [OPTIONS] [--format text|json|csv]\n"
        "                   [--zone ZONE] [--output FILE]\n"
        "       almanix-cli COMMAND --help\n\nCommands:\n");
    for (const Command& c : Commands())
        text += QStringLiteral("  %1  %2\n")
                    .arg((c.Name + ' ' + c.Syntax).leftJustified(34))
                    .arg(QString::fromUtf8(c.Summary));
    text += QStringLiteral(R"(
Dates are YYYY-MM-DD in the proleptic Gregorian calendar, years 1 to 9999; times are
HH:MM or HH:MM:SS. A date defaults to today; --time defaults to the first instant of the
day in the zone, 00:00 unless a daylight-saving change skips it (to the current time when
the date is omitted too).
Instants are computed on the program's time scale, dynamical time (TT), and written as
{"iso": "...", "tdatetime": N}: the ISO form rounded to the second and the raw TDateTime
(days since 1899-12-30, TT) as the shortest text that reads back. --zone sets the zone of
the ISO form and of the dates and times read: tt (default, no delta T, no offset), utc,
local (the system's zone; keywords in any case) or an IANA id such as Europe/Berlin (one
Qt lists or with a zoneinfo file), with delta T (observed to 2026, predicted after) between
TT and UT and the offset written: 2024-01-03T22:30:29-05:00.
In a zone other than tt, China's days (Chinese dates, month starts, solar-term days) are
those of China's civil clock, UT+8; on tt, TT+8 as the windows reckon them.
Formats: text (aligned columns of fixed widths, for people), json (one object per record
and line), csv (a header, then one row per record; nested fields flattened with dots,
e.g. chinese.month). Records are written as they are computed.
--output FILE writes where a shell redirect would: a file through a temporary file in its
folder (complete, or not at all; mode, owner and group kept), a FIFO or device directly,
the target of a symbolic link; - is standard output.
A part that cannot be computed is null and "errors" names why; ranges go on.
Exit status: 0 done; 1 invalid argument, a date the calculation rejects, a failed write, a
fault of the environment or out of memory (one line on standard error); 2 usage error;
128 + the signal after SIGINT, SIGTERM or SIGHUP.
)");
    return text;
}

// The command word is the parser's first positional argument, for the usage line; the list
// of arguments below it names the arguments only.
// Qt names the program in the usage line as QCoreApplication::arguments() does, or as
// "<executable_name>" without a QCoreApplication: then as Program, the first argument.
QString CommandHelp(const Command& C, QCommandLineParser& Parser, const QString& Program) {
    QString help = Parser.helpText();
    const QString unnamed = QStringLiteral("Usage: <executable_name> ");
    if (help.startsWith(unnamed))
        help.replace(0, unnamed.size(), QStringLiteral("Usage: ") + Program + QLatin1Char(' '));
    static const QRegularExpression commandWord(QStringLiteral("\nArguments:\n  ([a-z-]+) *\n"));
    const QRegularExpressionMatch word = commandWord.match(help);
    if (word.hasMatch() && word.captured(1) == C.Name)
        help.remove(word.capturedStart(1) - 2, word.capturedEnd(0) - word.capturedStart(1) + 2);
    if (help.endsWith(QStringLiteral("\nArguments:\n")))
        help.chop(QStringLiteral("Arguments:\n").size());
    return QString::fromUtf8(C.Summary) + '\n' + QString::fromUtf8(C.Details) +
           QStringLiteral("\n\n") + help;
}

void Configure(QCommandLineParser& Parser, const Command* C) {
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addOption(FormatOption);
    Parser.addOption(ZoneOption);
    Parser.addOption(OutputOption);
    Parser.addOption(HelpOption);
    if (C == nullptr) {
        // Every option of every command: only to find the command word.
        QStringList seen;
        for (const Command& c : Commands())
            for (const QCommandLineOption& o : c.Options)
                if (!seen.contains(o.names().first())) {
                    seen << o.names().first();
                    Parser.addOption(o);
                }
        return;
    }
    Parser.addPositionalArgument(C->Name, QString(), C->Name);
    for (const QString& word : C->Syntax.split(' ', Qt::SkipEmptyParts)) {
        const QString name = QString(word).remove('[').remove(']');
        Parser.addPositionalArgument(
            name, word.startsWith('[') ? QStringLiteral("optional") : QString(), word);
    }
    Parser.addOptions(C->Options);
}

// The parser's message without its final full stop, to be followed by the hint. Unknown
// options are named once each, however often they were given.
std::string ParserError(const QCommandLineParser& Parser) {
    QStringList unknown = Parser.unknownOptionNames();
    unknown.removeDuplicates();
    for (QString& name : unknown) name = Unprotect(name);
    if (unknown.size() == 1) return "Unknown option '" + unknown[0].toStdString() + "'";
    if (unknown.size() > 1)
        return "Unknown options: " + unknown.join(QStringLiteral(", ")).toStdString();
    QString text = Parser.errorText();
    if (text.endsWith('.')) text.chop(1);
    return text.toStdString();
}

// Message as one line: the arguments it quotes may hold line breaks and other control
// characters (C0, DEL, C1), which show as \xNN.
QString OneLine(const QString& Message) {
    QString line;
    line.reserve(Message.size());
    for (const QChar c : Message) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            line += QString::asprintf("\\x%02X", static_cast<unsigned>(u));
        else
            line += c;
    }
    return line;
}

void WriteLine(std::ostream& Stream, const QString& Text) {
    const QByteArray bytes = (OneLine(Text) + '\n').toUtf8();
    Stream.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    Stream.flush();
}

}  // namespace

int RunCli(const QStringList& Arguments, std::ostream& Out, std::ostream& Err, RunLimits Limits) {
    QString hintCommand;
    try {
        const QStringList arguments = ProtectNegativeNumbers(Arguments);
        // The command word first, so that an option error names the command's own help.
        QCommandLineParser finder;
        Configure(finder, nullptr);
        const bool parsed = finder.parse(arguments);
        const QStringList words = finder.positionalArguments();
        if (!parsed && (words.isEmpty() || FindCommand(words[0]) == nullptr))
            throw UsageError(ParserError(finder));
        const Command* command = words.isEmpty() ? nullptr : FindCommand(words[0]);
        if (command == nullptr && !words.isEmpty())
            throw UsageError("unknown command '" + Unprotect(words[0]).toStdString() + "'");
        if (command == nullptr && !finder.isSet("help")) throw UsageError("no command given");

        QCommandLineParser parser;
        if (command != nullptr) {
            hintCommand = command->Name;
            Configure(parser, command);
            if (!parser.parse(arguments)) throw UsageError(ParserError(parser));
        }
        const QCommandLineParser& options = command != nullptr ? parser : finder;
        if (options.isSet("output") && Value(options, "output").isEmpty())
            throw UsageError("--output needs a file name");
        const bool help = options.isSet("help");
        QStringList args;
        if (command != nullptr && !help) {
            for (const QString& a : parser.positionalArguments().mid(1)) args << Unprotect(a);
            if (args.size() < command->MinArgs || args.size() > command->MaxArgs)
                throw UsageError(command->Name.toStdString() + " takes " +
                                 command->Syntax.toStdString());
            if (!command->NeedsOutput.isEmpty() && !options.isSet("output"))
                throw UsageError(command->Name.toStdString() + " needs --output " +
                                 command->NeedsOutput.toStdString());
        }
        const auto format =
            static_cast<Format>(Choice(options, "format", {"text", "json", "csv"}, 0));
        const QString zoneName =
            options.isSet("zone") ? Value(options, "zone") : QStringLiteral("tt");
        const Zone zone(zoneName);
        if (!zone.Valid()) throw UsageError("unknown time zone '" + zoneName.toStdString() + "'");

        // The target before the computation: what is wrong with it is said at once.
        const QString output = options.isSet("output") ? Value(options, "output") : "-";
        if (output == QLatin1String("-") && Limits.StandardOutputClosed)
            throw WriteError("standard output is closed", false);
        const std::unique_ptr<Target> target = OpenOutput(output, Out, Limits.MaxOutputBytes);
        Sink sink(*target, format, zone, Err);
        if (help)
            sink.Text(command != nullptr
                          ? CommandHelp(*command, parser, Arguments.value(0, Program))
                          : GlobalHelp());
        else
            command->Run(args, parser, sink);
        sink.Finish();
        return 0;
    } catch (const UsageError& e) {
        const QString help = hintCommand.isEmpty()
                                 ? Program + QStringLiteral(" --help")
                                 : Program + ' ' + hintCommand + QStringLiteral(" --help");
        WriteLine(Err, Program + QStringLiteral(": ") + QString::fromStdString(e.what()) +
                           QStringLiteral(" (try '") + help + QStringLiteral("')"));
        return 2;
    } catch (const Exception& e) {
        WriteLine(Err, Program + QStringLiteral(": ") + QString::fromStdString(UserMessage(e)));
        return 1;
    } catch (const WriteError& e) {
        if (!e.BrokenPipe)
            WriteLine(Err, Program + QStringLiteral(": ") + QString::fromStdString(e.what()));
        return 1;
    } catch (const std::bad_alloc&) {
        WriteLine(Err, Program + QStringLiteral(": out of memory"));
        return 1;
    } catch (const std::exception& e) {
        WriteLine(Err,
                  Program + QStringLiteral(": unexpected failure: ") + QString::fromUtf8(e.what()));
        return 1;
    } catch (...) {
        WriteLine(Err, Program + QStringLiteral(": unexpected failure"));
        return 1;
    }
}

}  // namespace almanix::cli
