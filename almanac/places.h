// Places by name: the cities of the time-zone table (tzdata's zone1970.tab: one line per zone
// with its principal city's coordinates in ISO 6709 form), so that "Berlin", "new york",
// "New_York" and "Europe/Berlin" name a latitude, a longitude and a zone.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "rtl/exceptions.h"
#include "rtl/types.h"

namespace almanix {

struct TPlace {
    std::string City;        // the zone's last part with blanks for underscores: "New York"
    std::string Zone;        // the IANA zone: "America/New_York"
    Extended Latitude = 0;   // degrees, north positive
    Extended Longitude = 0;  // degrees, east positive
};

// A name that names no place or several: the message lists the close matches.
class EPlaceError : public Exception {
public:
    EPlaceError(const std::string& Message, std::vector<std::string> Matches)
        : Exception(Message), Matches(std::move(Matches)) {}
    std::vector<std::string> Matches;  // zone names, at most ten
};

// Given:    Text   ISO 6709 coordinates as the table writes them: +DDMM+DDDMM or
//                  +DDMMSS+DDDMMSS (each sign + or -)
// Returned: Latitude and Longitude in degrees
// Notes:    Raises EConvertError "Invalid coordinates '...'" for any other text.
void ParseIso6709(const std::string& Text, Extended& Latitude, Extended& Longitude);

// Given:    Table   the text of zone1970.tab (comment lines start with #; fields are separated
//                   by tabs: country codes, coordinates, zone, comment)
// Returned: its places in table order
// Notes:    Raises EConvertError naming the line for a line without a zone or coordinates.
std::vector<TPlace> ReadPlaces(std::istream& Table);

// Returned: the places of zone1970.tab in the zoneinfo folder ($TZDIR, or
//           /usr/share/zoneinfo), read now
// Notes:    Raises EConvertError "Cannot read the time-zone table <path>" when it is missing.
std::vector<TPlace> SystemPlaces();

// Name as FindPlace compares it: lower case ASCII, underscores and tabs as blanks, runs of
// blanks as one, none at either end ("New_York" and " new  york" both give "new york").
std::string FoldedPlaceName(const std::string& Name);

// Given:    Places, Name
// Returned: the place Name names. Names compare without regard to case, with blanks and
//           underscores alike and runs of blanks as one: the whole zone ("Europe/Berlin"), the
//           city ("new york", "New_York"), or else the start of exactly one city ("Tokyo" for
//           "tok")
// Notes:    Raises EPlaceError "Unknown place 'X'" (with close matches: cities containing the
//           name or within two letters of it) or "Ambiguous place 'X'" (with the cities it
//           starts).
const TPlace& FindPlace(const std::vector<TPlace>& Places, const std::string& Name);

}  // namespace almanix
