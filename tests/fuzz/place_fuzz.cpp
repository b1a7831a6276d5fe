// Fuzz target for the texts that name a place and a zone: ISO 6709 coordinates
// (ParseIso6709), a time-zone table (ReadPlaces) and a name looked up in it (FindPlace),
// almanix-cli's --at LAT,LON[,ELEVATION_M] and --place (PlaceOf) and its zone names (Zone).
//
// Contract: coordinates read are finite and within -90..90 and -180..180, and a well-formed
// text reads back as written; a table read holds only such places; a place found is one of the
// table whose zone or city is the name, or whose city starts with it; EPlaceError lists at
// most ten zones of the table; --at gives a finite observer within its ranges, or a
// UsageError; a zone is valid or not, or raises an Exception for an unreadable file, and a
// valid zone's first instant of a day and its instant of a time of day read back as that day
// and time. Failures are the documented exceptions with their messages.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/places.h"
#include "cli/command.h"
#include "cli/place.h"
#include "cli/record.h"
#include "cli/zone.h"
#include "rtl/datetime.h"
#include "tests/fuzz/fuzz_input.h"

using namespace almanix;
using namespace almanix::fuzz;

namespace {

// Coordinates: often well formed (both widths, signs, edge values), else raw text.
std::string CoordinateText(FuzzInput& In, bool& WellFormed, Extended& Lat, Extended& Lon) {
    WellFormed = In.Byte() % 4 != 0;
    if (!WellFormed) return In.Text(24);
    const bool seconds = In.Bool();
    const int latD = In.Byte() % 92, latM = In.Byte() % 61, latS = seconds ? In.Byte() % 61 : 0;
    const int lonD = In.U16() % 182, lonM = In.Byte() % 61, lonS = seconds ? In.Byte() % 61 : 0;
    const bool south = In.Bool(), west = In.Bool();
    char buf[64];
    if (seconds)
        std::snprintf(buf, sizeof buf, "%c%02d%02d%02d%c%03d%02d%02d", south ? '-' : '+', latD,
                      latM, latS, west ? '-' : '+', lonD, lonM, lonS);
    else
        std::snprintf(buf, sizeof buf, "%c%02d%02d%c%03d%02d", south ? '-' : '+', latD, latM,
                      west ? '-' : '+', lonD, lonM);
    WellFormed = latM < 60 && latS < 60 && lonM < 60 && lonS < 60;
    Lat = (latD + latM / 60.0L + latS / 3600.0L) * (south ? -1 : 1);
    Lon = (lonD + lonM / 60.0L + lonS / 3600.0L) * (west ? -1 : 1);
    WellFormed = WellFormed && std::fabs(Lat) <= 90 && std::fabs(Lon) <= 180;
    return buf;
}

void Coordinates(FuzzInput& In) {
    bool wellFormed = false;
    Extended lat = 0, lon = 0, gotLat = 0, gotLon = 0;
    const std::string text = CoordinateText(In, wellFormed, lat, lon);
    const std::string call = "ParseIso6709(\"" + text + "\")";
    try {
        ParseIso6709(text, gotLat, gotLon);
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid coordinates '*"}, call);
        Check(!wellFormed || lat != lat, call + " refused well-formed coordinates");
        return;
    }
    Check(std::isfinite(gotLat) && std::isfinite(gotLon) && std::fabs(gotLat) <= 90 &&
              std::fabs(gotLon) <= 180,
          call + " = " + Show(gotLat) + ", " + Show(gotLon));
    if (wellFormed)
        Check(std::fabs(gotLat - lat) < 1e-12 && std::fabs(gotLon - lon) < 1e-12,
              call + " = " + Show(gotLat) + ", " + Show(gotLon) + ", not " + Show(lat) + ", " +
                  Show(lon));
}

// A table of a few lines, some of them broken, and a name looked up in it.
void Lookup(FuzzInput& In) {
    static constexpr const char* Zones[] = {"Europe/Berlin",
                                            "America/New_York",
                                            "America/North_Dakota/New_Salem",
                                            "Asia/Tokyo",
                                            "Europe/Busingen",
                                            "Pacific/Port_Moresby",
                                            "Africa/Abidjan",
                                            "Etc/UTC",
                                            "X",
                                            "",
                                            "A/B/",
                                            "America/Argentina/Buenos_Aires"};
    std::string table;
    const int lines = In.Byte() % 12;
    for (int i = 0; i < lines; ++i) {
        switch (In.Byte() % 6) {
            case 0:
                table += "# comment\n";
                break;
            case 1:
                table += In.Text(40) + '\n';
                break;
            default: {
                bool wellFormed;
                Extended lat, lon;
                const std::string coordinates = CoordinateText(In, wellFormed, lat, lon);
                table += "DE,CH\t" + coordinates + '\t' + Zones[In.Byte() % std::size(Zones)] +
                         (In.Bool() ? "\tcomment" : "") + (In.Bool() ? "\r\n" : "\n");
            }
        }
    }
    std::vector<TPlace> places;
    std::istringstream stream(table);
    try {
        places = ReadPlaces(stream);
    } catch (const EConvertError& e) {
        CheckMessage(e, {"Invalid coordinates '*", "Line *"}, "ReadPlaces");
        return;
    }
    for (const TPlace& p : places)
        Check(!p.Zone.empty() && std::isfinite(p.Latitude) && std::isfinite(p.Longitude) &&
                  std::fabs(p.Latitude) <= 90 && std::fabs(p.Longitude) <= 180,
              "ReadPlaces kept a bad place: " + p.Zone);

    const std::string name = In.Bool() && !places.empty()
                                 ? places[In.Byte() % places.size()].City.substr(0, In.Byte() % 8)
                                 : In.Text(24);
    const std::string call = "FindPlace(\"" + name + "\")";
    try {
        const TPlace& p = FindPlace(places, name);
        Check(&p >= places.data() && &p < places.data() + places.size(),
              call + " is not of the table");
        const std::string folded = FoldedPlaceName(name);
        Check(!folded.empty() && (FoldedPlaceName(p.Zone) == folded ||
                                  FoldedPlaceName(p.City).rfind(folded, 0) == 0),
              call + " found " + p.Zone);
    } catch (const EPlaceError& e) {
        CheckMessage(e, {"Unknown place '*", "Ambiguous place '*"}, call);
        Check(e.Matches.size() <= 10, call + " lists more than ten matches");
        for (const std::string& m : e.Matches)
            Check(std::any_of(places.begin(), places.end(),
                              [&](const TPlace& p) { return p.Zone == m; }),
                  call + " lists " + m + ", not in the table");
    }
}

void At(FuzzInput& In) {
    static constexpr const char* Words[] = {"52.52",
                                            "-33.9",
                                            "90",
                                            "-90",
                                            "90.0000001",
                                            "180",
                                            "-180",
                                            "181",
                                            "0",
                                            "-0",
                                            "1e2",
                                            "nan",
                                            "inf",
                                            " 12 ",
                                            "",
                                            "10000",
                                            "-10000",
                                            "1e308",
                                            "0x10",
                                            ("\xe2\x88\x92"
                                             "5")};
    std::string text;
    const int parts = In.Byte() % 5;
    for (int i = 0; i < parts; ++i) {
        if (i > 0) text += ',';
        text += In.Bool() ? std::string(Words[In.Byte() % std::size(Words)]) : In.Text(12);
    }
    std::vector<std::string> words{"--at", text};
    if (In.Byte() % 8 == 0) {
        words.push_back("--place");
        words.push_back("Berlin");  // both: a usage error
    }
    const cli::CommandLine line(words, {&cli::AtOption, &cli::PlaceOption});
    if (!line.Ok()) return;
    const std::string given = In.Bool() ? std::string() : std::string("UTC");
    const std::string call = "--at '" + text + "'";
    cli::SkyPlace place;
    try {
        place = cli::PlaceOf(line, given);
    } catch (const cli::UsageError& e) {
        const std::string message = e.what();
        Check(message.rfind("--at", 0) == 0 || message.rfind("give the place", 0) == 0,
              call + ": " + message);
        return;
    }
    const TObserver& o = place.Observer;
    Check(std::isfinite(o.Latitude) && std::fabs(o.Latitude) <= 90 && std::isfinite(o.Longitude) &&
              std::fabs(o.Longitude) <= 180 && std::isfinite(o.Elevation) &&
              std::fabs(o.Elevation) <= 10000,
          call + " gave " + Show(o.Latitude) + ", " + Show(o.Longitude) + ", " + Show(o.Elevation));
    Check(place.ZoneName == (given.empty() ? std::string("local") : given),
          call + " gave the zone " + place.ZoneName);
}

void ZoneName(FuzzInput& In) {
    static constexpr const char* Names[] = {"tt",
                                            "TT",
                                            "utc",
                                            "Local",
                                            "Europe/Berlin",
                                            "America/New_York",
                                            "Asia/Beirut",
                                            "Australia/Lord_Howe",
                                            "Pacific/Apia",
                                            "Pacific/Kiritimati",
                                            "Antarctica/Troll",
                                            "America/St_Johns",
                                            "Asia/Kathmandu",
                                            "Etc/GMT+12",
                                            "Etc/GMT-14",
                                            "US/Pacific",
                                            "PST",
                                            "CEST",
                                            "Berlin",
                                            "UTC+5",
                                            "Europe",
                                            "Europe/",
                                            "Europe//Berlin",
                                            "/Europe/Berlin",
                                            "../zoneinfo/UTC",
                                            "zone1970.tab",
                                            "posixrules",
                                            "Europe/Berlin/x",
                                            "",
                                            "EST5EDT",
                                            "right/UTC",
                                            "America/Argentina/Buenos_Aires"};
    const std::string name =
        In.Byte() % 4 ? std::string(Names[In.Byte() % std::size(Names)]) : In.Text(40);
    const std::string call = "Zone(\"" + name + "\")";
    try {
        const cli::Zone zone(name);
        if (!zone.Valid()) return;
        Check(!zone.Label().empty(), call + " has no label");
        const int year = In.Bool() ? (In.Bool() ? 1 : 9999) : 1 + In.U16() % 9999;
        const int month = 1 + In.Byte() % 12, dayOfMonth = 1 + In.Byte() % 31;
        if (dayOfMonth >
            DaysInAMonth(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)))
            return;
        const TDateTime date =
            EncodeDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                       static_cast<std::uint16_t>(dayOfMonth));
        const int time = In.Byte() % 24 * 3600 + In.Byte() % 60 * 60 + In.Byte() % 60;
        const std::string iso = cli::IsoDate(date);
        const std::string at = call + " on " + iso;
        try {
            const std::string start = zone.Iso(zone.DayStart(date));
            Check(start.substr(0, 10) == iso, at + ": the day starts at " + start);
            const std::string instant = zone.Iso(zone.Instant(date, time));
            char clock[16];
            cli::PutClock(clock, time);
            const std::string want = iso + std::string(clock, 9);
            Check(instant.substr(0, 19) == want, at + " " + want + " reads back as " + instant);
        } catch (const EConvertError& e) {
            // Outside the years, or a time a daylight-saving change skips.
            const std::string message = e.what();
            Check(year == 1 || year == 9999 || message.find("skip") != std::string::npos ||
                      message.find("does not exist") != std::string::npos,
                  at + ": " + message);
        }
    } catch (const EConvertError&) {
        throw;
    } catch (const Exception& e) {
        CheckMessage(e, {"cannot read *", "the system time zone*"}, call);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    switch (in.Byte() % 4) {
        case 0:
            Coordinates(in);
            break;
        case 1:
            Lookup(in);
            break;
        case 2:
            At(in);
            break;
        default:
            ZoneName(in);
            break;
    }
    return 0;
}
