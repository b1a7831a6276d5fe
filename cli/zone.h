// The time zone almanix-cli reads and writes instants in (--zone): tt, the program's own
// dynamical time (the default, as the windows use it); or a civil zone of the civil layer
// (civil/time_zone.h): utc, local (the system's zone) or an IANA name such as Europe/Berlin.
// Between TT and UT lies Delta T (astro/delta_t.h), applied here where an instant of the
// astronomy meets a civil clock. Civil dates are whole TDateTime days (days since 1899-12-30)
// of the proleptic Gregorian calendar, times of day seconds after 00:00.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "almanac/sky.h"
#include "civil/time_zone.h"
#include "rtl/types.h"

namespace almanix::cli {

// When the zoneinfo folder (civil::ZoneFolder()) does not exist: an Exception naming the
// folder and the package that provides it ("... is missing: Debian's package tzdata provides
// it"), with What first ("unknown time zone 'Europe/Berlin'"). Returns otherwise.
void CheckZoneFolder(const std::string& What);

class Zone {
public:
    // The zone of Name: tt in any case, or a zone civil::TimeZone::Find knows (utc, local,
    // an IANA id with a zoneinfo file). Valid() is false for any other name (PST, CEST,
    // Berlin). A zone that exists but cannot be read raises the civil layer's Exception.
    explicit Zone(std::string_view Name);
    bool Valid() const { return tt_ || civil_.has_value(); }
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

    // The civil day Day (years 1..9999) of this zone in UT: its first instant, that of the
    // next day and its 12:00 (civil::CivilDayOf); for TT, the TT midnights and noon in UT.
    TCivilDay CivilDay(TDateTime Day) const;

    // Now and today (a whole day) in this zone; for TT, the system clock's local time read as
    // TT (as the windows do).
    TDateTime Now() const;
    TDateTime Today() const;

private:
    bool tt_ = false;
    std::optional<civil::TimeZone> civil_;
};

}  // namespace almanix::cli
