#include "almanac/places.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

namespace almanix {

namespace {

constexpr std::size_t MaxMatches = 10;

// Levenshtein distance, the short rows of two names.
std::size_t Distance(const std::string& A, const std::string& B) {
    std::vector<std::size_t> row(B.size() + 1);
    for (std::size_t j = 0; j <= B.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= A.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= B.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (A[i - 1] != B[j - 1])});
            diagonal = up;
        }
    }
    return row[B.size()];
}

// One ISO 6709 component: sign, Degrees digits of degrees, minutes, optional seconds.
Extended Component(const std::string& Text, std::size_t Degrees, bool& Ok) {
    if (Text.size() != Degrees + 3 && Text.size() != Degrees + 5) Ok = false;
    if (!Ok || (Text[0] != '+' && Text[0] != '-')) {
        Ok = false;
        return 0;
    }
    for (std::size_t i = 1; i < Text.size(); ++i)
        if (Text[i] < '0' || Text[i] > '9') Ok = false;
    if (!Ok) return 0;
    const int degrees = std::stoi(Text.substr(1, Degrees));
    const int minutes = std::stoi(Text.substr(1 + Degrees, 2));
    const int seconds = Text.size() == Degrees + 5 ? std::stoi(Text.substr(3 + Degrees, 2)) : 0;
    if (minutes > 59 || seconds > 59) Ok = false;
    const Extended value = degrees + minutes / 60.0L + seconds / 3600.0L;
    return Text[0] == '-' ? -value : value;
}

// The zones of Found, each once: the first MaxMatches of them in Matches, and as a list
// that says how many more there are.
std::string Listed(const std::vector<const TPlace*>& Found, std::vector<std::string>& Matches) {
    std::vector<std::string> zones;
    for (const TPlace* p : Found)
        if (std::find(zones.begin(), zones.end(), p->Zone) == zones.end()) zones.push_back(p->Zone);
    std::string out;
    for (std::size_t i = 0; i < zones.size() && i < MaxMatches; ++i) {
        out += (out.empty() ? "" : ", ") + zones[i];
        Matches.push_back(zones[i]);
    }
    if (zones.size() > MaxMatches)
        out += " … and " + std::to_string(zones.size() - MaxMatches) + " more";
    return out;
}

}  // namespace

std::string FoldedPlaceName(const std::string& Text) {
    std::string out;
    for (const char c : Text) {
        const char d = c == '_' || c == '\t' ? ' ' : c;
        if (d == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += (d >= 'A' && d <= 'Z') ? static_cast<char>(d - 'A' + 'a') : d;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void ParseIso6709(const std::string& Text, Extended& Latitude, Extended& Longitude) {
    const std::size_t split = Text.find_first_of("+-", 1);
    bool ok = split != std::string::npos;
    if (ok) {
        Latitude = Component(Text.substr(0, split), 2, ok);
        Longitude = Component(Text.substr(split), 3, ok);
    }
    if (!ok || std::abs(Latitude) > 90 || std::abs(Longitude) > 180)
        throw EConvertError("Invalid coordinates '" + Text + "'");
}

std::vector<TPlace> ReadPlaces(std::istream& Table, const std::string& Source,
                               std::string* Warning) {
    std::vector<TPlace> places;
    std::string line, firstBad;
    int number = 0, bad = 0;
    while (std::getline(Table, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
        std::string problem;
        TPlace p;
        if (fields.size() < 3 || fields[2].empty()) {
            if (Warning == nullptr)
                throw EConvertError("Line " + std::to_string(number) +
                                    " of the time-zone table has no zone");
            problem = "no zone";
        } else {
            try {
                ParseIso6709(fields[1], p.Latitude, p.Longitude);
            } catch (const EConvertError& e) {
                if (Warning == nullptr) throw;
                problem = e.Message();
            }
        }
        if (!problem.empty()) {
            if (bad++ == 0) firstBad = Source + " line " + std::to_string(number) + ": " + problem;
            continue;
        }
        p.Zone = fields[2];
        p.City = p.Zone.substr(p.Zone.rfind('/') + 1);
        std::replace(p.City.begin(), p.City.end(), '_', ' ');
        places.push_back(std::move(p));
    }
    if (Warning != nullptr)
        *Warning = bad == 0 ? std::string()
                            : firstBad + "; left out" +
                                  (bad > 1 ? " (and " + std::to_string(bad - 1) + " more bad line" +
                                                 (bad > 2 ? "s)" : ")")
                                           : std::string());
    return places;
}

std::vector<TPlace> SystemPlaces(std::string* Warning) {
    const char* folder = std::getenv("TZDIR");
    const std::string path =
        std::string(folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo") +
        "/zone1970.tab";
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw EConvertError("Cannot read the time-zone table " + path + ": Is a directory");
    std::ifstream file(path);
    if (!file) throw EConvertError("Cannot read the time-zone table " + path);
    std::string warning;
    std::vector<TPlace> places = ReadPlaces(file, path, &warning);
    if (file.bad()) throw EConvertError("Cannot read the time-zone table " + path);
    if (Warning != nullptr) *Warning = warning;
    return places;
}

const TPlace& FindPlace(const std::vector<TPlace>& Places, const std::string& Name) {
    const std::string name = FoldedPlaceName(Name);
    for (const TPlace& p : Places)
        if (!name.empty() && (FoldedPlaceName(p.Zone) == name || FoldedPlaceName(p.City) == name))
            return p;

    std::vector<const TPlace*> starts;
    for (const TPlace& p : Places)
        if (!name.empty() && FoldedPlaceName(p.City).rfind(name, 0) == 0) starts.push_back(&p);
    std::vector<std::string> matches;
    if (!starts.empty()) {
        const std::string list = Listed(starts, matches);
        if (matches.size() == 1) return *starts.front();
        throw EPlaceError("Ambiguous place '" + Name + "': " + list, matches);
    }
    std::vector<const TPlace*> close;
    for (const TPlace& p : Places) {
        const std::string city = FoldedPlaceName(p.City);
        if ((!name.empty() && city.find(name) != std::string::npos) ||
            (name.size() >= 3 && Distance(city, name) <= 2))
            close.push_back(&p);
    }
    const std::string list = Listed(close, matches);
    throw EPlaceError("Unknown place '" + Name + "'" +
                          (list.empty() ? std::string() : "; close matches: " + list),
                      matches);
}

}  // namespace almanix
