// Places by name from a time-zone table (the format of tzdata's zone1970.tab).
#include "almanac/places.h"

#include <gtest/gtest.h>

#include <sstream>

namespace almanix {
namespace {

// A few lines in the table's own form: comments, several country codes, seconds in the
// coordinates, a comment column, a zone of three parts.
const char* const Table =
    "# tzdb timezone descriptions\n"
    "#codes\tcoordinates\tTZ\tcomments\n"
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "CL\t-3327-07040\tAmerica/Santiago\tmost of Chile\n"
    "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n"
    "DO\t+1828-06954\tAmerica/Santo_Domingo\n"
    "KI\t+0152-15720\tPacific/Kiritimati\tLine Islands\n";

// Every test builds its own vector from a fresh stream over Table, so no parsed state is shared
// between tests.
std::vector<TPlace> Places() {
    std::istringstream in(Table);
    return ReadPlaces(in);
}

// Indices follow table order once the two comment lines are skipped, so index 1 is the US row;
// +404251 is degrees, minutes and seconds, 40 + 42/60 + 51/3600, and -0740023 is 74°0'23" west,
// hence negative.
TEST(Places, ReadsTheTableAndItsCoordinates) {
    const std::vector<TPlace> places = Places();
    ASSERT_EQ(places.size(), 7u);
    EXPECT_EQ(places[1].City, "New York");
    EXPECT_NEAR(places[1].Latitude, 40 + 42 / 60.0 + 51 / 3600.0, 1e-12);
    EXPECT_NEAR(places[1].Longitude, -(74 + 0 / 60.0 + 23 / 3600.0), 1e-12);
    EXPECT_EQ(places[2].City, "Buenos Aires");
    EXPECT_NEAR(places[2].Latitude, -(34 + 36 / 60.0), 1e-12);
    EXPECT_NEAR(places[6].Longitude, -(157 + 20 / 60.0), 1e-12);

    // Each bad string breaks one rule: a latitude alone, one digit too many, no leading sign, 60
    // minutes, a latitude past 90, a letter among the digits.
    for (const char* bad :
         {"+5230", "+52300+01322", "5230+01322", "+5260+01322", "+9130+01322", "+52a0+01322"}) {
        Extended lat, lon;
        EXPECT_THROW(ParseIso6709(bad, lat, lon), EConvertError) << bad;
    }
    // A row with codes and coordinates but no zone column fails the whole read instead of being
    // skipped.
    std::istringstream noZone("DE\t+5230+01322\n");
    EXPECT_THROW(ReadPlaces(noZone), EConvertError);
}

// The cases show case, underscores and runs of spaces make no difference, and that the full zone
// is accepted as well as the city.
TEST(Places, FindsANameHoweverItIsWritten) {
    const std::vector<TPlace> places = Places();
    struct Case {
        const char* Name;
        const char* Zone;
    };
    const Case cases[] = {
        {"Berlin", "Europe/Berlin"},
        {"berlin", "Europe/Berlin"},
        {"EUROPE/BERLIN", "Europe/Berlin"},
        {"new york", "America/New_York"},
        {"New_York", "America/New_York"},
        {"  new   YORK ", "America/New_York"},
        {"buenos aires", "America/Argentina/Buenos_Aires"},
        {"kiri", "Pacific/Kiritimati"},  // the start of one city only
    };
    for (const Case& c : cases) EXPECT_EQ(FindPlace(places, c.Name).Zone, c.Zone) << c.Name;
}

// Misses raise EPlaceError with the zones of close spellings in Matches; "San" begins two cities,
// so it is ambiguous and both zones are listed in table order, while "kiri" above begins only one.
TEST(Places, UnknownAndAmbiguousNamesListTheCloseOnes) {
    const std::vector<TPlace> places = Places();
    struct Case {
        const char* Name;
        const char* Message;
        std::vector<std::string> Matches;
    };
    const Case cases[] = {
        {"Berln", "Unknown place 'Berln'; close matches: Europe/Berlin", {"Europe/Berlin"}},
        {"york", "Unknown place 'york'; close matches: America/New_York", {"America/New_York"}},
        {"Atlantis", "Unknown place 'Atlantis'", {}},
        {"", "Unknown place ''", {}},
        {"San",
         "Ambiguous place 'San': America/Santiago, America/Santo_Domingo",
         {"America/Santiago", "America/Santo_Domingo"}},
    };
    for (const Case& c : cases) {
        try {
            FindPlace(places, c.Name);
            // ADD_FAILURE records the miss but lets the loop go on to the remaining cases; another
            // exception type leaves the test uncaught.
            ADD_FAILURE() << c.Name << " was found";
        } catch (const EPlaceError& e) {
            EXPECT_EQ(e.Message(), c.Message);
            EXPECT_EQ(e.Matches, c.Matches);
        }
    }
}

}  // namespace
}  // namespace almanix
