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
    std::vector<std::string> Matches;  // zone names, each once, at most ten
};

// Given:    Text   ISO 6709 coordinates as the table writes them: +DDMM+DDDMM or
//                  +DDMMSS+DDDMMSS (each sign + or -)
// Returned: Latitude and Longitude in degrees
// Notes:    Raises EConvertError "Invalid coordinates '...'" for any other text.
void ParseIso6709(const std::string& Text, Extended& Latitude, Extended& Longitude);

// Given:    Table     the text of zone1970.tab (comment lines start with #; fields are
//                     separated by tabs: country codes, coordinates, zone, comment)
//           Source    the table's name for the warning (its path)
//           Warning   where to put the one warning for the lines left out, or null
// Returned: its places in table order
// Notes:    A line without a zone or with bad coordinates raises EConvertError naming the line
//           when Warning is null; otherwise it is left out, and Warning becomes
//           "<Source> line N: <what is wrong>; left out" (with "(and K more bad lines)" when
//           there are others) and stays empty when every line was good.
std::vector<TPlace> ReadPlaces(std::istream& Table, const std::string& Source = {},
                               std::string* Warning = nullptr);

// Given:    Warning   where to put the warning of ReadPlaces for bad lines, or null
// Returned: the places of zone1970.tab in the zoneinfo folder ($TZDIR, or
//           /usr/share/zoneinfo), read now; bad lines left out
// Notes:    Raises EConvertError "Cannot read the time-zone table <path>" when it is missing,
//           and with ": Is a directory" or ": <reason>" when it cannot be read as a file.
std::vector<TPlace> SystemPlaces(std::string* Warning = nullptr);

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
//           starts). A zone is listed once however often the table holds it; past ten the
//           list ends with "… and N more".
const TPlace& FindPlace(const std::vector<TPlace>& Places, const std::string& Name);

}  // namespace almanix
