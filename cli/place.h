// The place of sky, zmanim, holidays and ics --sun / --candles: --at LAT,LON[,ELEVATION_M] or
// --place NAME (a city of the time-zone table), the zone its dates and instants are read and
// written in (--zone, else the place's own), and the civil days of that zone.
#pragma once

#include <string>
#include <vector>

#include "almanac/sky.h"
#include "astro/horizon.h"
#include "cli/command.h"
#include "cli/record.h"
#include "cli/zone.h"

namespace almanix::cli {

extern const Option AtOption, PlaceOption, ElevationOption;

// The observer of --at or --place, its name (empty for --at) and the name of the zone
// instants are written in: Given when not empty, else the place's zone for --place and local
// for --at.
struct SkyPlace {
    TObserver Observer;
    std::string Name;
    std::string ZoneName;
};

// The place of Line. Raises UsageError when neither or both of --at and --place are given,
// or one of them more than once, for a malformed --at, and for an unknown or ambiguous --place
// (listing the close matches); EConvertError when the time-zone table cannot be read.
SkyPlace PlaceOf(const CommandLine& Line, const std::string& Given);

// The place with --zone as its zone where given, and that zone; an unknown zone is a usage
// error too.
struct PlaceInZone {
    SkyPlace Place;
    Zone In;
};
PlaceInZone PlaceAndZoneOf(const CommandLine& Line);

// The place part of a record (place.name, null for --at, latitude, longitude, elevation_m,
// zone) and its columns.
extern const ColumnList PlaceColumns;
void SetPlace(Record& R, const SkyPlace& Place, const Zone& In);

// The place as events name it: its city, or "LAT, LON" for --at; and that name as a part of
// a UID: "berlin", "newyork", "52.5_13.4".
std::string PlaceLabel(const SkyPlace& Place);
std::string PlaceSlug(const SkyPlace& Place);

// A text column of HH:MM: the instant of the record's FIELD.tdatetime in the zone In, rounded
// to the minute; "-" where the field is null.
TextColumn TimeColumn(const std::string& Title, const std::string& Field, const Zone& In);

}  // namespace almanix::cli
