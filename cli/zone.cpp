#include "cli/zone.h"

#include <sys/stat.h>

#include <cstdint>

#include "astro/delta_t.h"
#include "civil/civil_day.h"
#include "cli/record.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

namespace {

constexpr std::int64_t SecondsPerDay = civil::SecondsPerDay;
// 1970-01-01, where the civil layer counts its seconds from, in TDateTime days.
constexpr std::int64_t UnixEpochDay = civil::UnixEpochDay;

// The civil layer's local second of Second of the whole TDateTime day Day.
std::int64_t LocalSecond(TDateTime Day, int Second) {
    return (static_cast<std::int64_t>(Day) - UnixEpochDay) * SecondsPerDay + Second;
}

// The TT instant of the civil layer's UT second Second.
TDateTime FromUtSecond(std::int64_t Second) {
    return DynamicalFromUniversal(static_cast<TDateTime>(
        static_cast<Extended>(Second) / SecondsPerDay + static_cast<Extended>(UnixEpochDay)));
}

// A whole TDateTime day of a civil date.
TDateTime DayOf(const civil::Date& D) {
    return static_cast<TDateTime>(civil::DayNumber(D) + UnixEpochDay);
}

}  // namespace

void CheckZoneFolder(const std::string& What) {
    const std::string folder = civil::ZoneFolder();
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) return;
    throw Exception(What + ": the zoneinfo folder " + folder +
                    " is missing (Debian's package tzdata provides it)");
}

Zone::Zone(std::string_view Name) {
    if (Lower(Name) == "tt")
        tt_ = true;
    else
        civil_ = civil::TimeZone::Find(Name);
}

std::string Zone::Label() const {
    return tt_ ? std::string("TT") : civil_->Label();
}

std::string Zone::Iso(TDateTime Instant) const {
    if (tt_) return IsoDateTime(Instant);
    const std::int64_t ut =
        Round(static_cast<Extended>(UniversalFromDynamical(Instant)) * SecondsPerDay) -
        UnixEpochDay * SecondsPerDay;
    const int offset = civil_->Offset(ut);
    const std::int64_t local = ut + offset + UnixEpochDay * SecondsPerDay;
    const std::int64_t day = civil::FloorDiv(local, SecondsPerDay);
    if (day < FirstDay || day > LastDay) OutsideTheYears(Instant, day > LastDay, Label());
    char text[24];
    char* end = PutIsoDate(text, static_cast<TDateTime>(day));
    end = PutClock(end, static_cast<int>(local - day * SecondsPerDay));
    return std::string(text, static_cast<std::size_t>(end - text)) + civil::OffsetText(offset);
}

TDateTime Zone::Instant(TDateTime Day, int Second) const {
    if (tt_)
        return static_cast<TDateTime>((static_cast<Extended>(Day) * SecondsPerDay + Second) /
                                      SecondsPerDay);
    const std::optional<std::int64_t> ut = civil_->UtOf(LocalSecond(Day, Second));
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
    if (tt_) return Day;
    return FromUtSecond(civil_->FirstAtOrAfter(LocalSecond(Day, 0)));
}

TCivilDay Zone::CivilDay(TDateTime Day) const {
    if (tt_)
        return {UniversalFromDynamical(Day), UniversalFromDynamical(Day + 1.0),
                UniversalFromDynamical(Day + 0.5)};
    return civil::CivilDayOf(*civil_,
                             civil::DateOfDay(static_cast<std::int64_t>(Day) - UnixEpochDay));
}

TDateTime Zone::Now() const {
    if (tt_) return almanix::Now();
    return DynamicalFromUniversal(civil::NowUt());
}

TDateTime Zone::Today() const {
    if (tt_) return almanix::Date();
    return DayOf(civil_->Today());
}

}  // namespace almanix::cli
