#include "civil/time_zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "rtl/exceptions.h"

namespace almanix::civil {

namespace {

// Offsets lie within -89999..93599 s (RFC 8536), so the UT second of a local second L lies
// within (L - Reach, L + Reach).
constexpr std::int64_t Reach = 93600;
// A zone changes a few times a year; more changes than this within the four days around a
// local time mean a broken table.
constexpr int MostChangesInReach = 64;
// Larger than any zoneinfo file (the biggest are a few kilobytes).
constexpr std::size_t LargestZoneFile = 1 << 20;

std::shared_ptr<const ZoneRules> UtcRules() {
    static const std::shared_ptr<const ZoneRules> utc = [] {
        auto rules = std::make_shared<ZoneRules>();
        rules->Types.push_back({0, false, "UTC"});
        return rules;
    }();
    return utc;
}

// What reading a zoneinfo file found.
struct ZoneFile {
    enum class Kind { Absent, Folder, NotTzif, Tzif } Found = Kind::Absent;
    std::string Bytes;
};

[[noreturn]] void CannotRead(const std::string& What, const std::string& File, int Error) {
    throw Exception("cannot read " + What + " from " + File + ": " + std::strerror(Error));
}

// Reads File. Absent (no such file or folder, a name too long) and a folder are answers,
// unless FolderIsFault, when a folder is an error; a file that exists but cannot be read (no
// permission, no file descriptor left) raises Exception "cannot read WHAT from FILE: CAUSE".
ZoneFile ReadZoneFile(const std::string& File, const std::string& What, bool FolderIsFault) {
    ZoneFile result;
    int fd;
    do fd = ::open(File.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return result;
        CannotRead(What, File, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        if (FolderIsFault) CannotRead(What, File, EISDIR);
        result.Found = ZoneFile::Kind::Folder;
        return result;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            CannotRead(What, File, error);
        }
        if (n == 0 || result.Bytes.size() > LargestZoneFile) break;
        result.Bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.Found =
        result.Bytes.compare(0, 4, "TZif") == 0 ? ZoneFile::Kind::Tzif : ZoneFile::Kind::NotTzif;
    return result;
}

// The rules of a file ReadZoneFile found to start as TZif; Exception when it is not valid.
std::shared_ptr<const ZoneRules> RulesOfFile(const ZoneFile& Found, const std::string& What,
                                             const std::string& File) {
    ParsedZone parsed = ParseTzif(Found.Bytes);
    if (!parsed.Rules)
        throw Exception("cannot read " + What + " from " + File + ": not a valid TZif file (" +
                        parsed.Error + ")");
    return std::make_shared<const ZoneRules>(std::move(*parsed.Rules));
}

// An IANA id's form: names of letters, digits, '_', '+' and '-' joined by '/'.
bool HasIdForm(std::string_view Name) {
    if (Name.empty() || Name.front() == '/' || Name.back() == '/') return false;
    char previous = '/';
    for (const char c : Name) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '+' || c == '-';
        if (!word && !(c == '/' && previous != '/')) return false;
        previous = c;
    }
    return true;
}

bool SameText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        const char a = A[i] >= 'A' && A[i] <= 'Z' ? static_cast<char>(A[i] - 'A' + 'a') : A[i];
        if (a != B[i]) return false;
    }
    return true;
}

// The IANA id a path names: what follows ZoneFolder()/ or the last ".../zoneinfo/".
std::optional<std::string> IdOfPath(const std::string& Path) {
    const std::string folder = ZoneFolder() + '/';
    if (Path.size() > folder.size() && Path.starts_with(folder)) return Path.substr(folder.size());
    const std::size_t at = Path.rfind("zoneinfo/");
    if (at != std::string::npos && (at == 0 || Path[at - 1] == '/') && at + 9 < Path.size())
        return Path.substr(at + 9);
    return std::nullopt;
}

// The label of /etc/localtime: the id its link points to, else /etc/timezone's first line.
std::string LocaltimeLabel() {
    char target[4096];
    const ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (n > 0) {
        if (const std::optional<std::string> id = IdOfPath(std::string(target, n))) return *id;
    }
    if (std::FILE* f = std::fopen("/etc/timezone", "re")) {
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, f) != nullptr;
        std::fclose(f);
        std::string id = read ? line : "";
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
        if (HasIdForm(id)) return id;
    }
    return "localtime";
}

}  // namespace

std::string ZoneFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

std::int64_t NowSecond() {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

TDateTime NowUt() {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t ms = static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return static_cast<TDateTime>(static_cast<Extended>(ms) / 86400000.0L + UnixEpochDay);
}

TimeZone::TimeZone() : rules_(UtcRules()), label_("UTC") {}

std::optional<TimeZone> TimeZone::Find(std::string_view Name) {
    if (SameText(Name, "utc")) return TimeZone();
    if (SameText(Name, "local")) return System();
    return FindIana(Name);
}

std::optional<TimeZone> TimeZone::FindIana(std::string_view Name) {
    if (!HasIdForm(Name)) return std::nullopt;
    const std::string name(Name), file = ZoneFolder() + '/' + name,
                                  what = "time zone '" + name + "'";
    const ZoneFile found = ReadZoneFile(file, what, false);
    if (found.Found != ZoneFile::Kind::Tzif) return std::nullopt;
    return TimeZone(RulesOfFile(found, what, file), name);
}

TimeZone TimeZone::FromFile(const std::string& Path, std::string Label) {
    const std::string what = "time zone '" + Label + "'";
    const ZoneFile found = ReadZoneFile(Path, what, true);
    if (found.Found == ZoneFile::Kind::Absent) CannotRead(what, Path, ENOENT);
    if (found.Found != ZoneFile::Kind::Tzif)
        throw Exception("cannot read " + what + " from " + Path + ": not a TZif file");
    return TimeZone(RulesOfFile(found, what, Path), std::move(Label));
}

std::optional<TimeZone> TimeZone::FromRule(std::string_view Rule) {
    std::optional<PosixRule> rule = ParsePosixRule(Rule);
    if (!rule) return std::nullopt;
    return TimeZone(std::make_shared<const ZoneRules>(RulesOf(std::move(*rule))),
                    std::string(Rule));
}

TimeZone TimeZone::System() {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz == '\0') return TimeZone();  // the C library reads "" as UTC
    const std::string value = tz != nullptr ? tz : "";
    const std::string name = value.starts_with(':') ? value.substr(1) : value;
    if (name.empty()) {
        const std::string what = "the system time zone", file = "/etc/localtime";
        const ZoneFile found = ReadZoneFile(file, what, true);
        if (found.Found == ZoneFile::Kind::Absent) return TimeZone();
        if (found.Found != ZoneFile::Kind::Tzif) throw Exception("the system time zone is unknown");
        return TimeZone(RulesOfFile(found, what, file), LocaltimeLabel());
    }
    const std::string what = "the system time zone (TZ=" + value + ")";
    const std::string file = name.starts_with('/') ? name : ZoneFolder() + '/' + name;
    const ZoneFile found = ReadZoneFile(file, what, true);
    if (found.Found == ZoneFile::Kind::Tzif)
        return TimeZone(RulesOfFile(found, what, file),
                        name.starts_with('/') ? IdOfPath(name).value_or(name) : name);
    if (std::optional<TimeZone> rule = FromRule(name)) return *rule;
    throw Exception("the system time zone is unknown: TZ=" + value +
                    " is neither a zone nor a rule");
}

namespace {

// Walks the stretches of one local time type that cover the UT seconds a local second can
// belong to, in time order.
template <typename Visit>  // bool Visit(First, Next, Offset): true to stop
void WalkReach(const ZoneRules& Rules, std::int64_t Local, const std::string& Label,
               Visit&& Visitor) {
    std::int64_t from = Local - Reach;
    for (int i = 0; i < MostChangesInReach; ++i) {
        const int offset = Rules.TypeAt(from).Offset;
        const std::int64_t next =
            Rules.NextChange(from).value_or(std::numeric_limits<std::int64_t>::max());
        if (Visitor(from, next, offset) || next >= Local + Reach) return;
        from = next;
    }
    throw Exception("time zone '" + Label + "' changes too often around " + IsoLocal(Local));
}

}  // namespace

std::optional<std::int64_t> TimeZone::UtOf(std::int64_t Local) const {
    std::optional<std::int64_t> ut;
    WalkReach(*rules_, Local, label_, [&](std::int64_t First, std::int64_t Next, int Offset) {
        const std::int64_t candidate = Local - Offset;
        if (candidate >= First && candidate < Next) ut = candidate;
        return ut.has_value();
    });
    return ut;
}

std::int64_t TimeZone::FirstAtOrAfter(std::int64_t Local) const {
    // Within a stretch the clocks run with UT; the first stretch whose clocks reach Local
    // holds the answer: Local itself, or the stretch's first second when a change forward
    // jumped over Local.
    std::optional<std::int64_t> ut;
    WalkReach(*rules_, Local, label_, [&](std::int64_t First, std::int64_t Next, int Offset) {
        const std::int64_t candidate = Local - Offset;
        if (candidate < Next) ut = std::max(First, candidate);
        return ut.has_value();
    });
    return ut.value_or(Local);  // the walk ends at a stretch reaching Local at the latest
}

namespace {

void CheckDay(const Date& D) {
    if (D.Year < 1 || D.Year > 9999 || !IsValid(D))
        throw EConvertError("Invalid argument to date encode");
}

}  // namespace

std::int64_t TimeZone::DayStart(const Date& D) const {
    CheckDay(D);
    return FirstAtOrAfter(LocalSecond(D, 0));
}

TimeZone::DayBounds TimeZone::Day(const Date& D) const {
    CheckDay(D);
    return {FirstAtOrAfter(LocalSecond(D, 0)), FirstAtOrAfter(LocalSecond(D, SecondsPerDay)),
            FirstAtOrAfter(LocalSecond(D, SecondsPerDay / 2))};
}

std::string OffsetText(int Offset) {
    const int a = Offset < 0 ? -Offset : Offset;
    char text[16];
    if (a % 60 != 0)
        std::snprintf(text, sizeof text, "%c%02d:%02d:%02d", Offset < 0 ? '-' : '+', a / 3600,
                      a / 60 % 60, a % 60);
    else
        std::snprintf(text, sizeof text, "%c%02d:%02d", Offset < 0 ? '-' : '+', a / 3600,
                      a / 60 % 60);
    return text;
}

std::string IsoLocal(std::int64_t Local) {
    const std::int64_t day = FloorDiv(Local, SecondsPerDay);
    const std::int64_t second = Local - day * SecondsPerDay;
    const Date d = DateOfDay(day);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.Year, d.Month, d.Day,
                  static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                  static_cast<int>(second % 60));
    return text;
}

std::string TimeZone::Iso(std::int64_t Ut) const {
    const int offset = Offset(Ut);
    const std::int64_t local = Ut + offset;
    const int year = DateOfDay(FloorDiv(local, SecondsPerDay)).Year;
    if (year < 1 || year > 9999)
        throw EConvertError(IsoLocal(local) + " lies outside the years 1 to 9999 in " + label_);
    return IsoLocal(local) + OffsetText(offset);
}

}  // namespace almanix::civil
