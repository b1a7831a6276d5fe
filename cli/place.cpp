#include "cli/place.h"

#include <algorithm>
#include <cmath>

#include "almanac/places.h"
#include "astro/delta_t.h"
#include "cli/text.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

const Option AtOption{{"at"},
                      "The place: latitude and longitude in decimal degrees (north and east "
                      "positive) and the height above sea level in metres, e.g. 52.52,13.40,34.",
                      "LAT,LON[,ELEVATION_M]"};
const Option PlaceOption{{"place"},
                         "The place: a city of the time-zone table (zone1970.tab), e.g. Berlin, "
                         "'new york', Europe/Berlin.",
                         "NAME"};
const Option ElevationOption{{"elevation"},
                             "Sunrise and sunset for the height of --at (lowered by the dip of "
                             "the horizon); without it, at sea level.",
                             ""};

namespace {

Extended ParseCoordinate(const std::string& Text, const char* What, Extended Limit) {
    const std::optional<double> value = ReadNumber(Text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > Limit)
        throw UsageError(std::string("--at: ") + What + " '" + Text + "' is not a number from " +
                         std::to_string(-static_cast<int>(Limit)) + " to " +
                         std::to_string(static_cast<int>(Limit)));
    return *value;
}

}  // namespace

SkyPlace PlaceOf(const CommandLine& Line, const std::string& Given) {
    const bool at = Line.IsSet(AtOption.Name()), place = Line.IsSet(PlaceOption.Name());
    if (!at && !place)
        throw UsageError("give the place with --at LAT,LON[,ELEVATION_M] or --place NAME");
    if (at && place)
        throw UsageError(
            "give the place with --at LAT,LON[,ELEVATION_M] or --place NAME, not both");
    for (const Option* o : {&AtOption, &PlaceOption})
        if (Line.Count(o->Name()) > 1)
            throw UsageError("--" + o->Name() + " is given more than once: give one place");
    SkyPlace result;
    if (at) {
        const std::string text = Line.Value(AtOption.Name());
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t comma = text.find(',', from);
            parts.push_back(text.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (parts.size() < 2 || parts.size() > 3)
            throw UsageError("--at takes LAT,LON[,ELEVATION_M], not '" + text + "'");
        result.Observer.Latitude = ParseCoordinate(parts[0], "latitude", 90);
        result.Observer.Longitude = ParseCoordinate(parts[1], "longitude", 180);
        if (parts.size() == 3)
            result.Observer.Elevation = ParseCoordinate(parts[2], "elevation", 10000);
        result.ZoneName = Given.empty() ? "local" : Given;
        return result;
    }
    std::vector<TPlace> places;
    try {
        places = SystemPlaces();
    } catch (const EConvertError& e) {
        CheckZoneFolder(e.Message());
        throw;
    }
    try {
        const TPlace& p = FindPlace(places, Line.Value(PlaceOption.Name()));
        result.Observer.Latitude = p.Latitude;
        result.Observer.Longitude = p.Longitude;
        result.Name = p.City;
        result.ZoneName = Given.empty() ? p.Zone : Given;
    } catch (const EPlaceError& e) {
        throw UsageError(e.Message());
    }
    return result;
}

PlaceInZone PlaceAndZoneOf(const CommandLine& Line) {
    SkyPlace place = PlaceOf(Line, Line.Value(ZoneOption.Name()));
    Zone zone(place.ZoneName);
    if (!zone.Valid()) {
        CheckZoneFolder("unknown time zone '" + place.ZoneName + "'");
        throw UsageError("unknown time zone '" + place.ZoneName + "'");
    }
    return {std::move(place), std::move(zone)};
}

const ColumnList PlaceColumns = {"place.name", "place.latitude", "place.longitude",
                                 "place.elevation_m", "place.zone"};

void SetPlace(Record& R, const SkyPlace& Place, const Zone& In) {
    R.Set("place.name", Place.Name.empty() ? Value() : Value(Place.Name));
    R.Set("place.latitude", static_cast<double>(Place.Observer.Latitude));
    R.Set("place.longitude", static_cast<double>(Place.Observer.Longitude));
    R.Set("place.elevation_m", static_cast<double>(Place.Observer.Elevation));
    R.Set("place.zone", In.Label());
}

std::string PlaceLabel(const SkyPlace& Place) {
    if (!Place.Name.empty()) return Place.Name;
    return ShortNumber(static_cast<double>(Place.Observer.Latitude)) + ", " +
           ShortNumber(static_cast<double>(Place.Observer.Longitude));
}

// No comma: a UID is text, where a comma would need escaping.
std::string PlaceSlug(const SkyPlace& Place) {
    std::string slug = Replaced(Lower(PlaceLabel(Place)), ", ", "_");
    std::erase_if(slug, [](char C) {
        return !((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '.' || C == '_' ||
                 C == '-');
    });
    return slug;
}

TextColumn TimeColumn(const std::string& Title, const std::string& Field, const Zone& In) {
    return {Title, std::max(5, static_cast<int>(Title.size())), [Field, &In](const Record& R) {
                const Value& t = R.Get(Field + ".tdatetime");
                if (t.IsNull()) return std::string("-");
                return In.Iso(t.ToDouble() + 30.0 / 86400).substr(11, 5);
            }};
}

}  // namespace almanix::cli
