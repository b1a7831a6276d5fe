// Writes a zone's local time types over whole years, as compare_zoneinfo.py writes Python's:
// for each zone and year, the type at the year's first UT second, then every change found
// on a six-hour grid, narrowed to its first second by halving.
//   zone_dump YEAR,... ZONE...
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "civil/time_zone.h"

using namespace almanix::civil;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zone_dump YEAR,... ZONE...\n");
        return 2;
    }
    std::vector<int> years;
    std::stringstream list(argv[1]);
    for (std::string y; std::getline(list, y, ',');) years.push_back(std::stoi(y));
    try {
        for (int i = 2; i < argc; ++i) {
            const std::optional<TimeZone> zone = TimeZone::FindIana(argv[i]);
            if (!zone) {
                std::printf("%s unknown\n", argv[i]);
                continue;
            }
            // Python's zoneinfo tells types apart by offset and abbreviation only.
            const auto same = [&](std::int64_t A, std::int64_t B) {
                const LocalTimeType &a = zone->TypeAt(A), &b = zone->TypeAt(B);
                return a.Offset == b.Offset && a.Abbreviation == b.Abbreviation;
            };
            const auto write = [&](char Kind, std::int64_t At) {
                const LocalTimeType& t = zone->TypeAt(At);
                std::printf("%c %lld %d %s\n", Kind, static_cast<long long>(At), t.Offset,
                            t.Abbreviation.c_str());
            };
            for (const int year : years) {
                // The years 1 and 9999 stop a day short, where Python's dates end.
                const std::int64_t first = DayNumber({year, 1, year == 1 ? 2 : 1}) * SecondsPerDay;
                const std::int64_t last = DayNumber({year + 1, 1, 1}) * SecondsPerDay -
                                          (year == 9999 ? 2 : 0) * SecondsPerDay;
                std::printf("%s %d\n", argv[i], year);
                write('S', first);
                for (std::int64_t at = first; at + 21600 <= last; at += 21600) {
                    if (same(at + 21600, at)) continue;
                    std::int64_t low = at, high = at + 21600;  // type(low) != type(high)
                    while (high - low > 1) {
                        const std::int64_t middle = low + (high - low) / 2;
                        (same(middle, at) ? low : high) = middle;
                    }
                    write('T', high);
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zone_dump: %s\n", e.what());
        return 1;
    }
    return 0;
}
