#include "cli/sky_command.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "almanac/places.h"
#include "almanac/sky.h"
#include "astro/delta_t.h"
#include "astro/rise_set.h"
#include "cli/record.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

const QCommandLineOption AtOption(
    "at",
    "The place: latitude and longitude in decimal degrees (north and east positive) and "
    "the height above sea level in metres, e.g. 52.52,13.40,34.",
    "LAT,LON[,ELEVATION_M]");
const QCommandLineOption PlaceOption(
    "place",
    "The place: a city of the time-zone table (zone1970.tab), e.g. Berlin, 'new york', "
    "Europe/Berlin.",
    "NAME");

namespace {

constexpr Extended SecondsPerDay = 86400;

QString S(const std::string& Text) {
    return QString::fromStdString(Text);
}

struct EventField {
    const char* Name;   // record field
    const char* Title;  // text table
    TSkyEvent TSkyDay::*Event;
};

const EventField Events[] = {
    {"sunrise", "Sunrise", &TSkyDay::Sunrise},
    {"sunset", "Sunset", &TSkyDay::Sunset},
    {"solar_noon", "Noon", &TSkyDay::SolarNoon},
    {"civil_dawn", "Dawn6", &TSkyDay::CivilDawn},
    {"civil_dusk", "Dusk6", &TSkyDay::CivilDusk},
    {"nautical_dawn", "Dawn12", &TSkyDay::NauticalDawn},
    {"nautical_dusk", "Dusk12", &TSkyDay::NauticalDusk},
    {"astronomical_dawn", "Dawn18", &TSkyDay::AstronomicalDawn},
    {"astronomical_dusk", "Dusk18", &TSkyDay::AstronomicalDusk},
    {"moonrise", "Moonrise", &TSkyDay::Moonrise},
    {"moonset", "Moonset", &TSkyDay::Moonset},
    {"moon_transit", "Transit", &TSkyDay::MoonTransit},
};

const char* SunStateName(TSunState State) {
    switch (State) {
        case TSunState::UpAllDay:
            return "up_all_day";
        case TSunState::DownAllDay:
            return "down_all_day";
        default:
            return "rises_and_sets";
    }
}

QStringList SkyColumns() {
    QStringList columns = QStringList{"date"} + PlaceColumns;
    for (const EventField& e : Events)
        columns << QStringLiteral("%1.iso").arg(e.Name)
                << QStringLiteral("%1.tdatetime").arg(e.Name);
    columns << "day_length"
            << "sun"
            << "moon_illumination";
    for (const EventField& e : Events) columns << QStringLiteral("errors.%1").arg(e.Name);
    columns << "errors.sky";
    return columns;
}

std::vector<TextColumn> SkyTable(const Zone& In) {
    std::vector<TextColumn> table{
        {"Date", 10, [](const Record& R) { return R.Value("date").toString(); }}};
    for (const EventField& e : Events) {
        table.push_back(TimeColumn(e.Title, e.Name, In));
        if (QLatin1String(e.Name) == QLatin1String("solar_noon"))
            table.push_back({"Length", 6, [](const Record& R) {
                                 const QJsonValue v = R.Value("day_length");
                                 if (v.isNull()) return QStringLiteral("-");
                                 const int minutes =
                                     static_cast<int>(std::lround(v.toDouble() / 60));
                                 return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
                             }});
    }
    table.push_back({"Illum.", 6, [](const Record& R) {
                         const QJsonValue v = R.Value("moon_illumination");
                         return v.isNull() ? QStringLiteral("-")
                                           : QString::number(v.toDouble(), 'f', 3);
                     }});
    return table;
}

// The UT instant of Time on Date in the zone; a time that a daylight-saving change skips
// moves to the first instant after the gap (tried every quarter of an hour, up to 3 hours).
TDateTime UniversalAt(const Zone& In, const QDate& Date, const QTime& Time) {
    for (int minutes = 0; minutes <= 180; minutes += 15) {
        try {
            return UniversalFromDynamical(In.Instant(Date, Time.addSecs(minutes * 60)));
        } catch (const EConvertError&) {
            if (minutes == 180) throw;
        }
    }
    throw EConvertError("unreachable");
}

}  // namespace

TCivilDay CivilDay(const Zone& In, const QDate& Date) {
    TCivilDay day;
    day.Start = UniversalAt(In, Date, QTime(0, 0));
    try {
        day.End = UniversalAt(In, Date.addDays(1), QTime(0, 0));
    } catch (const EConvertError&) {
        day.End = day.Start + 1.0;  // the last day of 9999
    }
    day.Noon = UniversalAt(In, Date, QTime(12, 0));
    return day;
}

const QStringList PlaceColumns = {"place.name", "place.latitude", "place.longitude",
                                  "place.elevation_m", "place.zone"};

void SetPlace(Record& R, const SkyPlace& Place, const Zone& In) {
    R.Set("place.name", Place.Name.isEmpty() ? QJsonValue() : QJsonValue(Place.Name));
    R.Set("place.latitude", static_cast<double>(Place.Observer.Latitude));
    R.Set("place.longitude", static_cast<double>(Place.Observer.Longitude));
    R.Set("place.elevation_m", static_cast<double>(Place.Observer.Elevation));
    R.Set("place.zone", In.Label());
}

namespace {

Extended ParseCoordinate(const QString& Text, const char* What, Extended Limit) {
    bool ok = false;
    const double value = Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > Limit)
        throw PlaceUsageError(std::string("--at: ") + What + " '" + Text.toStdString() +
                              "' is not a number from " + std::to_string(-static_cast<int>(Limit)) +
                              " to " + std::to_string(static_cast<int>(Limit)));
    return value;
}

}  // namespace

SkyPlace PlaceOf(const QCommandLineParser& Parser, const QString& Given) {
    const bool at = Parser.isSet(AtOption), place = Parser.isSet(PlaceOption);
    if (at == place)
        throw PlaceUsageError("give the place with --at LAT,LON[,ELEVATION_M] or --place NAME");
    SkyPlace result;
    if (at) {
        // A leading minus sign may come as U+2212 (see ProtectNegativeNumbers).
        QString text = Parser.value(AtOption);
        text.replace(QChar(0x2212), QLatin1Char('-'));
        const QStringList parts = text.split(',');
        if (parts.size() < 2 || parts.size() > 3)
            throw PlaceUsageError("--at takes LAT,LON[,ELEVATION_M], not '" + text.toStdString() +
                                  "'");
        result.Observer.Latitude = ParseCoordinate(parts[0], "latitude", 90);
        result.Observer.Longitude = ParseCoordinate(parts[1], "longitude", 180);
        if (parts.size() == 3)
            result.Observer.Elevation = ParseCoordinate(parts[2], "elevation", 10000);
        result.ZoneName = Given.isEmpty() ? QStringLiteral("local") : Given;
        return result;
    }
    QString name = Parser.value(PlaceOption);
    name.replace(QChar(0x2212), QLatin1Char('-'));
    const std::vector<TPlace> places = SystemPlaces();
    try {
        const TPlace& p = FindPlace(places, name.toStdString());
        result.Observer.Latitude = p.Latitude;
        result.Observer.Longitude = p.Longitude;
        result.Name = S(p.City);
        result.ZoneName = Given.isEmpty() ? S(p.Zone) : Given;
    } catch (const EPlaceError& e) {
        throw PlaceUsageError(e.Message());
    }
    return result;
}

void SkyCommand(const QDate& From, const QDate& To, const SkyPlace& Place, const Zone& In,
                Sink& Out) {
    Out.Layout(SkyColumns(), From < To ? SkyTable(In) : std::vector<TextColumn>{});
    for (QDate date = From; date <= To; date = date.addDays(1)) {
        Record r;
        r.Set("date", date.toString(Qt::ISODate));
        SetPlace(r, Place, In);
        TSkyDay sky;
        bool computed = false;
        r.Part("sky", [&] {
            sky = SkyOfDay(Place.Observer, CivilDay(In, date));
            computed = true;
        });
        if (!computed) {
            Out.Add(r);
            continue;
        }
        for (const EventField& e : Events) {
            const TSkyEvent& event = sky.*(e.Event);
            if (event.Happens) {
                r.Part(e.Name,
                       [&] { r.SetInstant(e.Name, DynamicalFromUniversal(event.Instant), In); });
            } else {
                r.Set(e.Name, QJsonValue());
                r.Set(QStringLiteral("errors.") + e.Name, S(event.Reason));
            }
        }
        r.Set("day_length", static_cast<double>(Round(sky.DayLength)));
        r.Set("sun", SunStateName(sky.Sun));
        r.Set("moon_illumination", static_cast<double>(sky.MoonIllumination));
        Out.Add(r);
    }
}

QString PlaceLabel(const SkyPlace& Place) {
    return Place.Name.isEmpty() ? QStringLiteral("%1, %2")
                                      .arg(static_cast<double>(Place.Observer.Latitude))
                                      .arg(static_cast<double>(Place.Observer.Longitude))
                                : Place.Name;
}

// The UID's part for the place: "berlin", "newyork", "52.5_13.4" (no comma: a UID is text,
// where a comma would need escaping).
QString PlaceSlug(const SkyPlace& Place) {
    return PlaceLabel(Place)
        .toLower()
        .replace(QStringLiteral(", "), QStringLiteral("_"))
        .remove(QRegularExpression("[^a-z0-9._-]"));
}

std::vector<IcsEvent> SunEvents(int Year, const SkyPlace& Place) {
    const Zone zone(Place.ZoneName);
    std::vector<IcsEvent> events;
    const QString where = PlaceLabel(Place);
    const QString slug = PlaceSlug(Place);
    for (QDate date(Year, 1, 1); date.year() == Year; date = date.addDays(1)) {
        const TCivilDay day = CivilDay(zone, date);
        const TCrossings sun =
            TSkyTrack(TSkyBody::Sun, Place.Observer, day.Start, day.End).RiseSet();
        const QString iso = date.toString(QStringLiteral("yyyyMMdd"));
        // The first of each, as sky gives them.
        for (const auto& [instants, title, key] :
             {std::tuple{&sun.Rises, "Sunrise", "sunrise"}, {&sun.Sets, "Sunset", "sunset"}}) {
            if (instants->empty()) continue;
            const TDateTime ut = instants->front();
            events.push_back({true, ut, QStringLiteral("%1 (%2)").arg(S(title), where),
                              zone.Iso(DynamicalFromUniversal(ut)),
                              QStringLiteral("%1-%2-%3@almanix").arg(S(key), iso, slug)});
        }
    }
    return events;
}

TextColumn TimeColumn(const QString& Title, const QString& Field, const Zone& In) {
    return {Title, std::max(5, static_cast<int>(Title.size())), [Field, &In](const Record& R) {
                const QJsonValue t = R.Value(Field + QStringLiteral(".tdatetime"));
                if (t.isNull()) return QStringLiteral("-");
                return In.Iso(t.toDouble() + 30.0 / 86400).mid(11, 5);
            }};
}

}  // namespace almanix::cli
