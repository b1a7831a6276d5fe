// The rules of one time zone as a zoneinfo (TZif) file holds them (RFC 8536): the UT instants
// at which the local time type changes, the types, and for the instants after the last change
// the POSIX TZ rule of the file's footer. Instants are whole seconds since 1970-01-01 00:00 UT
// (POSIX time, no leap seconds); offsets are seconds east of Greenwich.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace almanix::civil {

// One kind of local time: its offset from UT in seconds (east positive, -89999..93599),
// whether it is daylight-saving time, and its abbreviation ("CEST", "+0545", "LMT").
struct LocalTimeType {
    std::int32_t Offset = 0;
    bool Dst = false;
    std::string Abbreviation;
    bool operator==(const LocalTimeType&) const = default;
};

// A POSIX TZ rule, "std offset [dst [offset] [,start[/time],end[/time]]]": a standard time and
// optionally a daylight-saving time with the days and local times it starts and ends.
struct PosixRule {
    // A day of a year: Jn (1..365, 29 February never counted), n (0..365, counted), or
    // Mm.w.d (month m, its w-th weekday d with 5 the last, 0 Sunday), at Time seconds after
    // local midnight (-167 to 167 hours).
    struct Day {
        enum class Form { Julian, ZeroBased, MonthWeek } Kind = Form::MonthWeek;
        int Number = 0;  // n of Jn and n
        int Month = 3, Week = 2, Weekday = 0;
        std::int32_t Time = 7200;
    };
    LocalTimeType Standard;
    std::optional<LocalTimeType> Daylight;
    Day Start, End;

    // The local time type of UT second Ut.
    const LocalTimeType& TypeAt(std::int64_t Ut) const;
    // The first UT second after Ut at which the rule may change the type; none without
    // daylight-saving time.
    std::optional<std::int64_t> NextChange(std::int64_t Ut) const;
};

// Text as a POSIX TZ rule; none when it is not one ("Europe/Berlin", "CET-1CEST,M3.5.0" with
// no end). A daylight-saving time without days takes the US days M3.2.0 and M11.1.0 as the
// C library does.
std::optional<PosixRule> ParsePosixRule(std::string_view Text);

// The whole table of a zone.
struct ZoneRules {
    std::vector<std::int64_t> Transitions;  // ascending UT seconds
    std::vector<std::uint8_t> TypeOf;       // the type from each transition on
    std::vector<LocalTimeType> Types;       // at least one; type 0 before the first transition
    std::optional<PosixRule> Footer;        // after the last transition, when given

    // The local time type at UT second Ut (any second of int64).
    const LocalTimeType& TypeAt(std::int64_t Ut) const;
    // The first UT second after Ut at which the type may change; none when it never does.
    std::optional<std::int64_t> NextChange(std::int64_t Ut) const;
};

// The rules of a TZif file's bytes: version 1 (32-bit data) or 2 and later (64-bit data and the
// footer); leap-second records are read past and ignored. Returns the reason as an error text
// when the bytes are not a valid TZif file.
struct ParsedZone {
    std::optional<ZoneRules> Rules;
    std::string Error;
};
ParsedZone ParseTzif(std::string_view Bytes);

// The rules of a POSIX TZ rule alone (no table).
ZoneRules RulesOf(PosixRule Rule);

}  // namespace almanix::civil
