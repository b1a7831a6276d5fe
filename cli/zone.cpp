#include "cli/zone.h"

#include <QDateTime>
#include <QTimeZone>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "astro/delta_t.h"
#include "cli/record.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

struct Zone::Rules {
    QTimeZone Zone;
};

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t UnixEpoch = 25569 * SecondsPerDay;  // 1970-01-01 in TDateTime seconds

// "+HH:MM", or "+HH:MM:SS" for an offset of whole seconds, at Out; returns the end.
char* PutOffset(char* Out, int Offset) {
    const int a = std::abs(Offset);
    char* end = PutClock(Out, a);  // "THH:MM:SS", the T then replaced by the sign
    *Out = Offset < 0 ? '-' : '+';
    return a % 60 != 0 ? end : end - 3;
}

// The folder of the zoneinfo files.
std::string ZoneFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
}

// Whether File is a zoneinfo (TZif) file. Absent or not a zoneinfo file: false; a folder too
// when FolderIsFault is false (a zone name such as "America"). Present but unreadable (no
// permission, no file descriptor left, a folder where a file must be): an Exception naming
// the cause, with What for the message ("time zone 'Europe/Berlin'").
bool IsZoneFile(const std::string& File, const std::string& What, bool FolderIsFault) {
    int fd;
    do fd = ::open(File.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return false;
        throw Exception("cannot read " + What + " from " + File + ": " + std::strerror(errno));
    }
    struct stat status {};
    if (!FolderIsFault && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        return false;
    }
    char magic[4] = {};
    const ssize_t n = ::read(fd, magic, sizeof magic);
    const int error = errno;
    ::close(fd);
    if (n < 0)
        throw Exception("cannot read " + What + " from " + File + ": " + std::strerror(error));
    return n == 4 && std::memcmp(magic, "TZif", 4) == 0;
}

// Whether Name is an IANA time zone id of this system: one Qt lists, or one with a zoneinfo
// file (the links of the "backward" file such as US/Pacific, Etc/GMT+5). Abbreviations and
// other text QTimeZone would read as a POSIX rule (PST, CEST, Berlin) are not.
bool IsIanaId(std::string_view Name) {
    // ^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$
    bool wordStart = true;
    for (const char c : Name) {
        if (c == '/') {
            if (wordStart) return false;
            wordStart = true;
            continue;
        }
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '+' || c == '-'))
            return false;
        wordStart = false;
    }
    if (wordStart) return false;
    const QByteArray id(Name.data(), static_cast<qsizetype>(Name.size()));
    if (QTimeZone::isTimeZoneIdAvailable(id)) return true;
    return IsZoneFile(ZoneFolder() + '/' + std::string(Name),
                      "time zone '" + std::string(Name) + "'", false);
}

// The system's zone. A TZ or /etc/localtime that names a file the program may not read, or
// a zone Qt cannot make sense of, is a fault of the environment: an Exception with its cause.
QTimeZone SystemZone() {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz != '\0') {
        const std::string value = tz[0] == ':' ? tz + 1 : tz;
        const std::string file = value.starts_with('/') ? value : ZoneFolder() + '/' + value;
        IsZoneFile(file, "the system time zone (TZ=" + std::string(tz) + ")", true);
    } else {
        IsZoneFile("/etc/localtime", "the system time zone", true);
    }
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        throw Exception(tz != nullptr && *tz != '\0'
                            ? "the system time zone is unknown: TZ=" + std::string(tz) +
                                  " is neither a zone nor a rule"
                            : std::string("the system time zone is unknown"));
    return zone;
}

}  // namespace

Zone::Zone(std::string_view Name) {
    const std::string keyword = Lower(Name);
    QTimeZone zone;
    if (keyword == "tt") {
        tt_ = true;
        return;
    } else if (keyword == "utc") {
        zone = QTimeZone::utc();
    } else if (keyword == "local") {
        zone = SystemZone();
    } else if (IsIanaId(Name)) {
        zone = QTimeZone(QByteArray(Name.data(), static_cast<qsizetype>(Name.size())));
        if (!zone.isValid()) {
            // Listed but not loaded: the file says why, when it can.
            IsZoneFile(ZoneFolder() + '/' + std::string(Name),
                       "time zone '" + std::string(Name) + "'", true);
            throw Exception("cannot read time zone '" + std::string(Name) + "'");
        }
    } else {
        return;
    }
    zone_ = std::make_unique<Rules>(Rules{zone});
}

Zone::~Zone() = default;
Zone::Zone(Zone&&) noexcept = default;
Zone& Zone::operator=(Zone&&) noexcept = default;

std::string Zone::Label() const {
    if (tt_) return "TT";
    if (zone_->Zone == QTimeZone::utc()) return "UTC";
    return zone_->Zone.id().toStdString();
}

int Zone::OffsetAt(std::int64_t Second) const {
    if (zone_->Zone == QTimeZone::utc()) return 0;
    return zone_->Zone.offsetFromUtc(
        QDateTime::fromSecsSinceEpoch(Second - UnixEpoch, QTimeZone::utc()));
}

std::string Zone::Iso(TDateTime Instant) const {
    if (tt_) return IsoDateTime(Instant);
    const std::int64_t ut =
        Round(static_cast<Extended>(UniversalFromDynamical(Instant)) * SecondsPerDay);
    const int offset = OffsetAt(ut);
    const std::int64_t local = ut + offset;
    const std::int64_t day =
        local >= 0 ? local / SecondsPerDay : -((-local + SecondsPerDay - 1) / SecondsPerDay);
    const std::int64_t second = local - day * SecondsPerDay;
    if (day < FirstDay || day > LastDay) OutsideTheYears(Instant, day > LastDay, Label());
    char text[40];
    char* end = PutIsoDate(text, static_cast<TDateTime>(day));
    end = PutClock(end, static_cast<int>(second));
    end = PutOffset(end, offset);
    return std::string(text, end);
}

namespace {

std::int64_t LocalSecond(TDateTime Day, int Second) {
    return static_cast<std::int64_t>(Day) * SecondsPerDay + Second;
}

TDateTime FromUtSecond(std::int64_t Second) {
    return DynamicalFromUniversal(
        static_cast<TDateTime>(static_cast<Extended>(Second) / SecondsPerDay));
}

}  // namespace

std::optional<std::int64_t> Zone::UtOf(std::int64_t Local) const {
    // The local second L is UT L - offset for an offset the zone has at that UT instant; the
    // offsets a day before and after cover a change between them.
    std::optional<std::int64_t> ut;
    for (const int offset : {OffsetAt(Local - SecondsPerDay), OffsetAt(Local + SecondsPerDay)}) {
        const std::int64_t candidate = Local - offset;
        if (OffsetAt(candidate) == offset) ut = ut ? std::min(*ut, candidate) : candidate;
    }
    return ut;
}

TDateTime Zone::Instant(TDateTime Day, int Second) const {
    const std::int64_t local = LocalSecond(Day, Second);
    if (tt_) return static_cast<TDateTime>(static_cast<Extended>(local) / SecondsPerDay);
    const std::optional<std::int64_t> ut = UtOf(local);
    if (!ut) {
        char clock[16];
        const char* end = PutClock(clock, Second);
        throw EConvertError(
            IsoDate(Day) + " " + std::string(clock + 1, static_cast<std::size_t>(end - clock - 1)) +
            " does not exist in " + Label() + ": a daylight-saving change skips it");
    }
    return FromUtSecond(*ut);
}

TDateTime Zone::DayStart(TDateTime Day) const {
    const std::int64_t local = LocalSecond(Day, 0);
    if (tt_) return static_cast<TDateTime>(static_cast<Extended>(local) / SecondsPerDay);
    if (const std::optional<std::int64_t> ut = UtOf(local)) return FromUtSecond(*ut);
    // Midnight is skipped: the day starts when the clocks jump over it, the first UT second U
    // with U + offset(U) at or after midnight. Before the change (offset Before) the local
    // time is short of midnight, after it (offset After) past it.
    const int before = OffsetAt(local - SecondsPerDay), after = OffsetAt(local + SecondsPerDay);
    std::int64_t low = local - std::max(before, after), high = local - std::min(before, after);
    while (high - low > 1) {  // at most 17 halvings of a day
        const std::int64_t middle = low + (high - low) / 2;
        (middle + OffsetAt(middle) >= local ? high : low) = middle;
    }
    return FromUtSecond(high);
}

TDateTime Zone::Now() const {
    if (tt_) return almanix::Now();
    const std::int64_t ms = QDateTime::currentMSecsSinceEpoch();
    return DynamicalFromUniversal(
        static_cast<TDateTime>(static_cast<Extended>(ms) / 86400000.0L + 25569));
}

TDateTime Zone::Today() const {
    if (tt_) {
        const QDate today = QDate::currentDate();
        return EncodeDate(static_cast<std::uint16_t>(today.year()),
                          static_cast<std::uint16_t>(today.month()),
                          static_cast<std::uint16_t>(today.day()));
    }
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(zone_->Zone).date();
    return EncodeDate(static_cast<std::uint16_t>(today.year()),
                      static_cast<std::uint16_t>(today.month()),
                      static_cast<std::uint16_t>(today.day()));
}

}  // namespace almanix::cli
