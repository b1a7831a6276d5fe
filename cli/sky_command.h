// almanix-cli sky: sunrise, sunset, twilights and the Moon for a place, one record per civil
// date; and the sunrise and sunset events of ics --sun. The place comes from --at
// LAT,LON[,ELEVATION_M] or --place NAME (a city of the time-zone table).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>

#include <stdexcept>
#include <vector>

#include "almanac/sky.h"
#include "astro/horizon.h"
#include "cli/commands.h"
#include "cli/ics.h"
#include "cli/record.h"
#include "cli/zone.h"

namespace almanix::cli {

// A wrong --at or --place: a usage error of the command.
class PlaceUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const QCommandLineOption AtOption;
extern const QCommandLineOption PlaceOption;

// The observer of --at or --place, its name (empty for --at) and the zone instants are written
// in: --zone when given (Given), else the place's zone for --place and local for --at.
// Raises PlaceUsageError when neither or both are given, for a malformed --at, and for an
// unknown or ambiguous --place (listing the close matches); EConvertError when the time-zone
// table cannot be read.
struct SkyPlace {
    TObserver Observer;
    QString Name;
    QString ZoneName;
};
SkyPlace PlaceOf(const QCommandLineParser& Parser, const QString& Given);

// The civil date Date of the zone in UT: midnight to midnight (23 or 25 hours on a day of a
// daylight-saving change; a midnight the change skips moves to the first time after it) and
// its 12:00.
TCivilDay CivilDay(const Zone& In, const QDate& Date);

// The place part of a record (place.name, null for --at, latitude, longitude, elevation_m,
// zone) and its columns.
extern const QStringList PlaceColumns;
void SetPlace(Record& R, const SkyPlace& Place, const Zone& In);

// The records of the civil dates From to To (included) in Zone.
void SkyCommand(const QDate& From, const QDate& To, const SkyPlace& Place, const Zone& In,
                Sink& Out);

// The place as events name it: its city, or "LAT, LON" for --at; and that name as a part of
// a UID: "berlin", "newyork", "52.5_13.4".
QString PlaceLabel(const SkyPlace& Place);
QString PlaceSlug(const SkyPlace& Place);

// Sunrise and sunset of every civil date of Year at Place (in its zone) as timed events.
std::vector<IcsEvent> SunEvents(int Year, const SkyPlace& Place);

// A text column of HH:MM: the instant of the record's FIELD.tdatetime in the zone In, rounded to
// the minute; "-" where the field is null.
TextColumn TimeColumn(const QString& Title, const QString& Field, const Zone& In);

}  // namespace almanix::cli
