// The time zone almanix-cli reads and writes instants in (--zone): tt, the program's own
// dynamical time (the default, as the windows use it); utc; local, the system's zone; or an
// IANA name such as Europe/Berlin. Between TT and UT lies Delta T (astro/delta_t.h).
// Civil dates are whole TDateTime days (days since 1899-12-30) of the proleptic Gregorian
// calendar, times of day seconds after 00:00.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/types.h"

namespace almanix::cli {

class Zone {
public:
    // The zone of Name: tt, utc or local in any case, or an IANA id of this system (one with
    // a zoneinfo file). Valid() is false for any other name (PST, CEST, Berlin). A zone that
    // exists but cannot be read (no permission, no file descriptor left, an unreadable TZ for
    // local) raises an Exception naming the cause.
    explicit Zone(std::string_view Name);
    ~Zone();
    Zone(Zone&&) noexcept;
    Zone& operator=(Zone&&) noexcept;
    bool Valid() const { return tt_ || zone_ != nullptr; }
    bool Dynamical() const { return tt_; }
    // "TT", "UTC", or the zone's IANA id (for local, the system zone's).
    std::string Label() const;

    // Instant as ISO 8601 in this zone, rounded to the second: "2024-01-04T03:30:24" (TT) or
    // with the offset, "2024-01-03T22:30:29-05:00" (an offset of whole seconds, such as a
    // local mean time's, as -HH:MM:SS). Raises EConvertError (OutsideTheYears) when
    // the day in this zone lies outside the years 1..9999.
    std::string Iso(TDateTime Instant) const;

    // The TT instant of Second (0..86399) of the civil day Day read in this zone. A local time
    // that a daylight-saving change skips raises EConvertError; one that occurs twice is the
    // earlier.
    TDateTime Instant(TDateTime Day, int Second) const;

    // The first instant of the civil day Day in this zone: its 00:00, or where a
    // daylight-saving change skips midnight, the instant the clocks jump (2024-03-31 in
    // Asia/Beirut starts at 01:00). For TT, Day at 00:00.
    TDateTime DayStart(TDateTime Day) const;

    // Now and today (a whole day) in this zone; for TT, the system clock's local time read as
    // TT (as the windows do).
    TDateTime Now() const;
    TDateTime Today() const;

private:
    struct Rules;
    // The zone's offset from UT in seconds at UT second Second (counted from 1899-12-30).
    int OffsetAt(std::int64_t Second) const;
    // The UT second of local second Local (the earlier of two), none when it is skipped.
    std::optional<std::int64_t> UtOf(std::int64_t Local) const;
    bool tt_ = false;
    std::unique_ptr<Rules> zone_;
};

}  // namespace almanix::cli
