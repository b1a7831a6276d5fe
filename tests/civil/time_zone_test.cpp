// The civil-time layer against the system's zoneinfo files and small TZif files of our own:
// days whose midnight a daylight-saving change skips, the names a zone may go by, the forms of
// TZ and $TZDIR, the footer's rule past the table, and the first and last days of the years
// 1..9999. compare_zoneinfo.py compares whole years of many zones with Python's zoneinfo.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "civil/civil_day.h"
#include "civil/time_zone.h"
#include "rtl/exceptions.h"

namespace almanix::civil {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope (unset when Value is null) and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* Name, const char* Value) : name_(Name) {
        if (const char* old = std::getenv(Name)) old_ = old;
        if (Value != nullptr)
            ::setenv(Name, Value, 1);
        else
            ::unsetenv(Name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "civil_test_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    // Writes Bytes to the file Name (folders made as needed) and returns its path.
    std::string Write(const std::string& Name, const std::string& Bytes) const {
        const fs::path file = path_ / Name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Bytes;
        return file.string();
    }

private:
    fs::path path_;
};

void PutBig(std::string& Out, std::int64_t Value, int Width) {
    for (int i = Width - 1; i >= 0; --i) Out += static_cast<char>(Value >> (8 * i) & 0xff);
}

// A TZif file of Version ('2', or 0 for version 1 without footer): the UT seconds of the
// transitions with their types, the types, and the footer's rule. The version-1 block of a
// version-2 file holds the same table in 32 bits, as zic writes it.
std::string Tzif(const std::vector<std::pair<std::int64_t, std::uint8_t>>& Transitions,
                 const std::vector<LocalTimeType>& Types, const std::string& Footer,
                 char Version = '2') {
    std::string names;
    std::vector<std::size_t> at;
    for (const LocalTimeType& t : Types) {
        at.push_back(names.size());
        names += t.Abbreviation + '\0';
    }
    const auto block = [&](int Width) {
        std::string b = "TZif";
        b += Version;
        b.append(15, '\0');
        for (const std::size_t count : {std::size_t{0}, std::size_t{0}, std::size_t{0},
                                        Transitions.size(), Types.size(), names.size()})
            PutBig(b, static_cast<std::int64_t>(count), 4);
        for (const auto& t : Transitions) PutBig(b, t.first, Width);
        for (const auto& t : Transitions) b += static_cast<char>(t.second);
        for (std::size_t i = 0; i < Types.size(); ++i) {
            PutBig(b, Types[i].Offset, 4);
            b += static_cast<char>(Types[i].Dst);
            b += static_cast<char>(at[i]);
        }
        return b + names;
    };
    if (Version == 0) return block(4);
    return block(4) + block(8) + '\n' + Footer + '\n';
}

// A zone found nowhere else: local mean time +00:30 until 1970, then XST (+01:00) with XDT
// (+02:00) in summer by the European days.
std::string TestZone(char Version = '2') {
    return Tzif({{0, 1}}, {{1800, false, "LMT"}, {3600, false, "XST"}}, "XST-1XDT,M3.5.0,M10.5.0/3",
                Version);
}

std::int64_t Ut(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0) {
    return LocalSecond({Year, Month, Day}, Hour * 3600 + Minute * 60 + Second);
}

TimeZone Zone(const char* Name) {
    const std::optional<TimeZone> zone = TimeZone::FindIana(Name);
    if (!zone) throw std::runtime_error(std::string("no zone ") + Name);
    return *zone;
}

// A civil day's bounds: the day starts at its first instant in the zone, also where a
// daylight-saving change or the end of local mean time skips midnight (or noon), and lasts
// until the next day's.
TEST(CivilDay, StartsAtItsFirstInstant) {
    struct Case {
        const char* Zone;
        Date Day;
        const char* Start;  // Iso of the first second
        int Seconds;        // of the day
        const char* Noon;
    };
    const Case cases[] = {
        {"Asia/Beirut",
         {2024, 3, 31},
         "2024-03-31T01:00:00+03:00",
         23 * 3600,
         "2024-03-31T12:00:00+03:00"},
        {"America/Santiago",
         {2024, 9, 8},
         "2024-09-08T01:00:00-03:00",
         23 * 3600,
         "2024-09-08T12:00:00-03:00"},
        {"America/Havana",
         {2024, 3, 10},
         "2024-03-10T01:00:00-04:00",
         23 * 3600,
         "2024-03-10T12:00:00-04:00"},
        // Midnight repeated: the day starts at the first of the two and has 25 hours.
        {"America/Santiago",
         {2024, 4, 6},
         "2024-04-06T00:00:00-03:00",
         25 * 3600,
         "2024-04-06T12:00:00-03:00"},
        {"Europe/Berlin",
         {2024, 3, 31},
         "2024-03-31T00:00:00+01:00",
         23 * 3600,
         "2024-03-31T12:00:00+02:00"},
        {"Europe/Berlin",
         {2024, 7, 1},
         "2024-07-01T00:00:00+02:00",
         24 * 3600,
         "2024-07-01T12:00:00+02:00"},
        // Changes that end between quarter hours: the instant of the change itself.
        {"Asia/Singapore",
         {1933, 1, 1},
         "1933-01-01T00:20:00+07:20",
         23 * 3600 + 40 * 60,
         "1933-01-01T12:00:00+07:20"},
        {"Pacific/Honolulu",
         {1896, 1, 13},
         "1896-01-13T00:00:00-10:31:26",
         24 * 3600 - 86,
         "1896-01-13T12:01:26-10:30"},
    };
    for (const Case& c : cases) {
        const TimeZone zone = Zone(c.Zone);
        const TimeZone::DayBounds day = zone.Day(c.Day);
        EXPECT_EQ(zone.Iso(day.Start), c.Start) << c.Zone;
        EXPECT_EQ(day.Start, zone.DayStart(c.Day)) << c.Zone;
        EXPECT_EQ(day.End - day.Start, c.Seconds) << c.Zone;
        EXPECT_EQ(day.End, zone.DayStart(AddDays(c.Day, 1))) << c.Zone;
        EXPECT_EQ(zone.Iso(day.Noon), c.Noon) << c.Zone;
        // The second before the start still belongs to the day before.
        EXPECT_EQ(zone.DateAt(day.Start - 1), AddDays(c.Day, -1)) << c.Zone;
        EXPECT_EQ(zone.DateAt(day.Start), c.Day) << c.Zone;
    }
}

// A local time skipped has no UT instant and its first instant after is the change; one
// repeated is the earlier.
TEST(CivilDay, LocalTimesSkippedAndRepeated) {
    const TimeZone beirut = Zone("Asia/Beirut");
    EXPECT_EQ(beirut.UtOf(Ut(2024, 3, 31, 0, 30)), std::nullopt);
    EXPECT_EQ(beirut.Iso(beirut.FirstAtOrAfter(Ut(2024, 3, 31, 0, 30))),
              "2024-03-31T01:00:00+03:00");
    const TimeZone newYork = Zone("America/New_York");
    const std::optional<std::int64_t> repeated = newYork.UtOf(Ut(2024, 11, 3, 1, 30));
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(newYork.Iso(*repeated), "2024-11-03T01:30:00-04:00");
    EXPECT_EQ(newYork.TypeAt(*repeated).Abbreviation, "EDT");
    EXPECT_EQ(newYork.TypeAt(*repeated + 3600).Abbreviation, "EST");
}

// Past the table the footer's rule decides: Europe/Berlin's table ends in 2037.
TEST(CivilDay, FooterRulePastTheTable) {
    const TimeZone berlin = Zone("Europe/Berlin");
    struct Case {
        std::int64_t Ut;
        int Offset;
        const char* Abbreviation;
    };
    const Case cases[] = {
        {Ut(2100, 3, 28, 0, 59, 59), 3600, "CET"},  // the last Sunday of March, 01:00 UT
        {Ut(2100, 3, 28, 1), 7200, "CEST"},        {Ut(2100, 10, 31, 0, 59, 59), 7200, "CEST"},
        {Ut(2100, 10, 31, 1), 3600, "CET"},        {Ut(9999, 7, 1), 7200, "CEST"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(berlin.Offset(c.Ut), c.Offset) << c.Ut;
        EXPECT_EQ(berlin.TypeAt(c.Ut).Abbreviation, c.Abbreviation) << c.Ut;
    }
    EXPECT_EQ(berlin.UtOf(Ut(2100, 3, 28, 2, 30)), std::nullopt);
    const TimeZone::DayBounds day = berlin.Day({2100, 10, 31});
    EXPECT_EQ(day.End - day.Start, 25 * 3600);
}

// The first and last days of the years 1..9999: bounds computed on both sides of them, ISO
// text only inside them.
TEST(CivilDay, EdgesOfTheYears) {
    const TimeZone tokyo = Zone("Asia/Tokyo"), berlin = Zone("Europe/Berlin"),
                   sydney = Zone("Australia/Sydney"), utc;
    const TimeZone::DayBounds first = tokyo.Day({1, 1, 1});
    EXPECT_EQ(tokyo.Iso(first.Start), "0001-01-01T00:00:00+09:18:59");  // local mean time
    EXPECT_THROW(tokyo.Iso(first.Start - 1), EConvertError);
    EXPECT_THROW(utc.Iso(first.Start), EConvertError);  // the UT date is 31 December 0000
    for (const TimeZone* zone : {&berlin, &sydney, &utc}) {
        const TimeZone::DayBounds last = zone->Day({9999, 12, 31});
        EXPECT_EQ(last.End - last.Start, 86400) << zone->Label();
        EXPECT_EQ(zone->Iso(last.End - 1).substr(0, 19), "9999-12-31T23:59:59") << zone->Label();
        try {
            zone->Iso(last.End);
            ADD_FAILURE() << zone->Label() << ": 10000-01-01 written";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "10000-01-01T00:00:00 lies outside the years 1 to "
                      "9999 in " +
                          zone->Label());
        }
    }
    EXPECT_EQ(CivilDayOf(utc, {9999, 12, 31}).End, 2958466.0);
    EXPECT_EQ(CivilDayOf(utc, {1, 1, 1}).Start, -693593.0);
    for (const Date d : {Date{0, 12, 31}, Date{10000, 1, 1}, Date{2023, 2, 29}, Date{2024, 13, 1}})
        EXPECT_THROW(utc.Day(d), EConvertError) << d.Year << '-' << d.Month << '-' << d.Day;
}

// The names a zone goes by: the keywords, IANA ids with a TZif file, and nothing else
// (abbreviations, bare cities, folders, paths and POSIX rules are no zone names).
TEST(ZoneNames, FoundAndRefused) {
    const ScopedEnv tz("TZ", "Asia/Tokyo");
    const ScopedEnv tzdir("TZDIR", nullptr);
    struct Case {
        const char* Name;
        const char* Label;  // null: refused
    };
    const Case cases[] = {
        {"utc", "UTC"},
        {"UTC", "UTC"},
        {"LOCAL", "Asia/Tokyo"},
        {"Europe/Berlin", "Europe/Berlin"},
        {"US/Pacific", "US/Pacific"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"PST", nullptr},
        {"CEST", nullptr},
        {"Berlin", nullptr},
        {"America", nullptr},
        {"../zoneinfo/UTC", nullptr},
        {"/usr/share/zoneinfo/UTC", nullptr},
        {"Europe//Berlin", nullptr},
        {"CET-1CEST,M3.5.0,M10.5.0/3", nullptr},
        {"", nullptr},
        {"zone1970.tab", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<TimeZone> zone = TimeZone::Find(c.Name);
        EXPECT_EQ(zone.has_value(), c.Label != nullptr) << c.Name;
        if (zone && c.Label) {
            EXPECT_EQ(zone->Label(), c.Label) << c.Name;
        }
    }
    EXPECT_FALSE(TimeZone::FindIana("local").has_value());
    EXPECT_EQ(Zone("US/Pacific").Iso(Ut(2024, 1, 1, 8)), "2024-01-01T00:00:00-08:00");
}

// A zone that exists but cannot be read is an error naming the file and the cause.
TEST(ZoneNames, UnreadableZones) {
    TempFolder folder;
    const ScopedEnv tzdir("TZDIR", folder.Path().c_str());
    const std::string broken = folder.Write("Test/Broken", "TZif2 and nothing more");
    fs::create_directories(folder.Path() / "Test/Folder");
    const std::string dir = (folder.Path() / "Test/Folder").string();
    const auto message = [](auto Make) {
        try {
            Make();
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("(no exception)");
    };
    EXPECT_EQ(message([] { TimeZone::FindIana("Test/Broken"); }),
              "cannot read time zone 'Test/Broken' from " + broken +
                  ": not a valid TZif file (no TZif header)");
    EXPECT_FALSE(TimeZone::FindIana("Test/Folder").has_value());
    EXPECT_EQ(message([&] { TimeZone::FromFile(dir, "Test/Folder"); }),
              "cannot read time zone 'Test/Folder' from " + dir + ": Is a directory");
    {
        const ScopedEnv tz("TZ", dir.c_str());
        EXPECT_EQ(
            message([] { TimeZone::System(); }),
            "cannot read the system time zone (TZ=" + dir + ") from " + dir + ": Is a directory");
    }
    {
        const ScopedEnv tz("TZ", "Mars/Olympus");
        EXPECT_EQ(message([] { TimeZone::System(); }),
                  "the system time zone is unknown: TZ=Mars/Olympus is neither a zone nor a rule");
    }
}

// A TZif file of our own, read by path and under $TZDIR: version 1 and 2, the type before
// the first transition, the footer after the last, and a $TZDIR whose Europe/Berlin holds
// other data than the system's.
TEST(ZoneFiles, OursByPathAndUnderTzdir) {
    TempFolder folder;
    const std::string v2 = folder.Write("zoneinfo/Test/Only", TestZone());
    const std::string v1 = folder.Write("v1", TestZone(0));
    folder.Write("zoneinfo/Europe/Berlin", TestZone());
    const ScopedEnv tzdir("TZDIR", (folder.Path() / "zoneinfo").c_str());
    const TimeZone byPath = TimeZone::FromFile(v2, "Test/Only"),
                   version1 = TimeZone::FromFile(v1, "v1");
    const std::optional<TimeZone> only = TimeZone::FindIana("Test/Only");
    const std::optional<TimeZone> berlin = TimeZone::FindIana("Europe/Berlin");
    ASSERT_TRUE(only && berlin);
    for (const TimeZone* zone : {&byPath, &*only, &*berlin}) {
        EXPECT_EQ(zone->Iso(-1), "1970-01-01T00:29:59+00:30") << zone->Label();
        EXPECT_EQ(zone->TypeAt(-1).Abbreviation, "LMT");
        EXPECT_EQ(zone->Iso(0), "1970-01-01T01:00:00+01:00");
        EXPECT_EQ(zone->Iso(Ut(2100, 7, 1)), "2100-07-01T02:00:00+02:00");
        EXPECT_EQ(zone->TypeAt(Ut(2100, 7, 1)).Abbreviation, "XDT");
    }
    // Version 1 has no footer: the last type stays.
    EXPECT_EQ(version1.Iso(Ut(2100, 7, 1)), "2100-07-01T01:00:00+01:00");
    EXPECT_EQ(version1.Iso(-1), "1970-01-01T00:29:59+00:30");
}

// TZ as the C library reads it: a name under $TZDIR, with or without ':', an absolute path
// with or without ':', a POSIX rule, empty for UTC; unset, /etc/localtime.
TEST(ZoneFiles, TzForms) {
    TempFolder folder;
    const std::string path = folder.Write("zoneinfo/Test/Only", TestZone());
    const std::string elsewhere = folder.Write("other/only", TestZone());
    const ScopedEnv tzdir("TZDIR", (folder.Path() / "zoneinfo").c_str());
    struct Case {
        std::string Tz;
        std::string Label;
        std::string Iso2100;  // 2100-07-01 00:00 UT
    };
    const Case cases[] = {
        {"Test/Only", "Test/Only", "2100-07-01T02:00:00+02:00"},
        {":Test/Only", "Test/Only", "2100-07-01T02:00:00+02:00"},
        {path, "Test/Only", "2100-07-01T02:00:00+02:00"},
        {":" + path, "Test/Only", "2100-07-01T02:00:00+02:00"},
        {elsewhere, elsewhere, "2100-07-01T02:00:00+02:00"},
        {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin", "2100-07-01T02:00:00+02:00"},
        {":/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu", "2100-07-01T05:45:00+05:45"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", "CET-1CEST,M3.5.0,M10.5.0/3", "2100-07-01T02:00:00+02:00"},
        {"<+0330>-3:30", "<+0330>-3:30", "2100-07-01T03:30:00+03:30"},
        {"", "UTC", "2100-07-01T00:00:00+00:00"},
    };
    for (const Case& c : cases) {
        const ScopedEnv tz("TZ", c.Tz.c_str());
        const TimeZone zone = TimeZone::System();
        EXPECT_EQ(zone.Label(), c.Label) << c.Tz;
        EXPECT_EQ(zone.Iso(Ut(2100, 7, 1)), c.Iso2100) << c.Tz;
    }
    const ScopedEnv tz("TZ", nullptr);
    struct stat status {};
    if (::stat("/etc/localtime", &status) == 0) {
        const TimeZone local = TimeZone::System();
        const TimeZone file = TimeZone::FromFile("/etc/localtime", "x");
        EXPECT_EQ(local.Iso(Ut(2024, 7, 1)), file.Iso(Ut(2024, 7, 1)));
    }
}

// POSIX rules: the forms of their days and times, negative daylight saving time, and the
// C library's days when a rule names none.
TEST(ZoneFiles, PosixRules) {
    struct Case {
        const char* Rule;
        std::int64_t Ut;
        int Offset;
        const char* Abbreviation;
    };
    const Case cases[] = {
        {"EST5EDT", Ut(2030, 3, 10, 6, 59, 59), -18000, "EST"},  // 2nd Sunday of March
        {"EST5EDT", Ut(2030, 3, 10, 7), -14400, "EDT"},
        {"EST5EDT", Ut(2030, 11, 3, 6), -18000, "EST"},  // 1st Sunday of November, 02:00 EDT
        {"IST-1GMT0,M10.5.0,M3.5.0/1", Ut(2030, 7, 1), 3600, "IST"},  // daylight time negative
        {"IST-1GMT0,M10.5.0,M3.5.0/1", Ut(2030, 1, 1), 0, "GMT"},
        {"AAA3BBB,J60/0,J61/0", Ut(2032, 3, 1, 3), -7200, "BBB"},  // J60 is 1 March, leap or not
        {"AAA3BBB,59/0,61/0", Ut(2032, 2, 29, 3), -7200, "BBB"},   // 59 is 29 February here
        {"AAA3BBB,59/0,61/0", Ut(2032, 2, 28, 3), -10800, "AAA"},
        {"XXX3YYY,0/0,J365/25", Ut(2030, 12, 31, 23), -7200, "YYY"},  // daylight all year
        {"XXX3YYY,0/0,J365/25", Ut(2031, 1, 1, 3), -7200, "YYY"},  // one year ends, the next begins
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Ut(2030, 3, 31, 0, 59, 59), -7200, "-02"},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Ut(2030, 3, 31, 1), -3600, "-01"}  // Saturday 23:00,
    };
    for (const Case& c : cases) {
        const std::optional<TimeZone> zone = TimeZone::FromRule(c.Rule);
        ASSERT_TRUE(zone.has_value()) << c.Rule;
        EXPECT_EQ(zone->Offset(c.Ut), c.Offset) << c.Rule << ' ' << c.Ut;
        EXPECT_EQ(zone->TypeAt(c.Ut).Abbreviation, c.Abbreviation) << c.Rule << ' ' << c.Ut;
    }
    for (const char* bad :
         {"", "Europe/Berlin", "CET", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0",
          "CET-1CEST,M3.5.0,M10.5.0/168", "<+03-3", "CET-1,"})
        EXPECT_FALSE(TimeZone::FromRule(bad).has_value()) << bad;
}

}  // namespace
}  // namespace almanix::civil
