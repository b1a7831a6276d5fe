// Civil time: the zones of the IANA database read from this system's zoneinfo files (our own
// TZif reader, civil/tzif.h), UTC, and the system's zone as the C library finds it. A zone
// answers the offset and abbreviation at a UT instant, the UT instant of a local time (a
// time a daylight-saving change skips has none, and the first instant after it is computed),
// the UT bounds of a civil day and ISO text with the offset.
//
// Everything here is Universal Time in whole seconds counted from 1970-01-01 00:00 UT (POSIX
// time: no leap seconds); a local second counts the same way on the zone's wall clock.
// Dynamical time (TT) is made by the caller where an instant enters the astronomy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "civil/civil_date.h"
#include "civil/tzif.h"

namespace almanix::civil {

// The folder of the zoneinfo files: $TZDIR when set and not empty, else /usr/share/zoneinfo.
std::string ZoneFolder();

// The system clock now, in UT seconds (truncated to the second).
std::int64_t NowSecond();

// The system clock now as a UT TDateTime, to the millisecond.
TDateTime NowUt();

// Local second of Time seconds (0..86399, or 86400 for the midnight that ends the day) after
// 00:00 of D; any date.
inline std::int64_t LocalSecond(const Date& D, std::int64_t Time) {
    return DayNumber(D) * SecondsPerDay + Time;
}

class TimeZone {
public:
    // UTC, labelled "UTC".
    TimeZone();

    // The zone of Name: "utc" or "local" in any case (UTC, System()), or an IANA id with a
    // TZif file under ZoneFolder() (Europe/Berlin, US/Pacific, Etc/GMT+5). None for any other
    // text: abbreviations (PST, CEST), bare cities (Berlin), folders (America), paths
    // (../zoneinfo/UTC) and POSIX rules. Raises Exception when the zone exists but cannot be
    // read: "cannot read time zone 'NAME' from FILE: CAUSE" (no permission, no file
    // descriptor left, not a valid TZif file), and System()'s exceptions for "local".
    static std::optional<TimeZone> Find(std::string_view Name);

    // As Find, but IANA ids only ("UTC" and "Etc/UTC" are ids; "local" is not).
    static std::optional<TimeZone> FindIana(std::string_view Name);

    // The system's zone, as the C library reads it: TZ unset, the file /etc/localtime (UTC
    // when there is none); TZ empty, UTC; otherwise TZ without a leading ':' names a TZif
    // file, by absolute path or under ZoneFolder(), or else is a POSIX rule
    // ("CET-1CEST,M3.5.0,M10.5.0/3"). The label is the zone's IANA id where one can be told
    // (the path below ZoneFolder() or below a folder called zoneinfo, the target of the link
    // /etc/localtime, /etc/timezone), else the TZ text or "localtime". Raises Exception
    // "cannot read the system time zone (TZ=VALUE) from FILE: CAUSE" (or "cannot read the
    // system time zone from /etc/localtime: CAUSE") for a file that exists but cannot be
    // read, "the system time zone is unknown: TZ=VALUE is neither a zone nor a rule", and
    // "the system time zone is unknown" for an /etc/localtime that is no TZif file.
    static TimeZone System();

    // The zone of the TZif file at Path, labelled Label. Raises Exception "cannot read time
    // zone 'LABEL' from PATH: CAUSE" when the file is missing, unreadable or not valid TZif.
    static TimeZone FromFile(const std::string& Path, std::string Label);

    // The zone of a POSIX TZ rule, labelled with the rule's text; none when Rule is not one.
    static std::optional<TimeZone> FromRule(std::string_view Rule);

    // "UTC", the IANA id, or for the system zone its label (see System).
    const std::string& Label() const { return label_; }

    // The local time type (offset in seconds east of UT, daylight saving, abbreviation) at
    // UT second Ut; any second.
    const LocalTimeType& TypeAt(std::int64_t Ut) const { return rules_->TypeAt(Ut); }
    int Offset(std::int64_t Ut) const { return TypeAt(Ut).Offset; }

    // The zone's wall-clock second at UT second Ut.
    std::int64_t LocalOf(std::int64_t Ut) const { return Ut + Offset(Ut); }

    // The UT second at which the zone's clocks read Local: the earlier of two where a change
    // back repeats it, none where a change forward skips it.
    std::optional<std::int64_t> UtOf(std::int64_t Local) const;

    // The first UT second at which the zone's clocks read Local or later: UtOf(Local) where
    // Local exists, else the instant of the change that skips it (2024-03-31 00:00 in
    // Asia/Beirut: 01:00 +03:00). Computed from the transitions, never a search by trial.
    std::int64_t FirstAtOrAfter(std::int64_t Local) const;

    // The civil date of UT second Ut in this zone (any year).
    Date DateAt(std::int64_t Ut) const { return DateOfDay(FloorDiv(LocalOf(Ut), SecondsPerDay)); }

    // Today in this zone, by the system clock.
    Date Today() const { return DateAt(NowSecond()); }

    // The first UT second of the civil day D in this zone: its 00:00, or where midnight is
    // skipped the instant the clocks jump over it. D must be a date of the years 1..9999, else
    // EConvertError "Invalid argument to date encode".
    std::int64_t DayStart(const Date& D) const;

    // The civil day D as a UT interval: Start (DayStart(D)), End (DayStart of the next day,
    // so 23 or 25 hours on a day of a daylight-saving change; for 9999-12-31 the start of
    // 10000-01-01 by the zone's rule), and Noon (12:00, or the first instant after a change
    // that skips it). Same range and exception as DayStart.
    struct DayBounds {
        std::int64_t Start, End, Noon;
    };
    DayBounds Day(const Date& D) const;

    // UT second Ut as ISO 8601 in this zone with the offset: "2024-01-03T22:30:29-05:00" (an
    // offset of whole seconds, a local mean time's, as "+00:53:28"). Raises EConvertError
    // "TEXT lies outside the years 1 to 9999 in LABEL" when the local date does.
    std::string Iso(std::int64_t Ut) const;

private:
    TimeZone(std::shared_ptr<const ZoneRules> Rules, std::string Label)
        : rules_(std::move(Rules)), label_(std::move(Label)) {}
    std::shared_ptr<const ZoneRules> rules_;
    std::string label_;
};

// "+HH:MM", or "+HH:MM:SS" for an offset of whole seconds, for Offset seconds east of UT.
std::string OffsetText(int Offset);

// Local second Local as "YYYY-MM-DDTHH:MM:SS"; the year must lie in 1..9999 (not checked).
std::string IsoLocal(std::int64_t Local);

}  // namespace almanix::civil
