// iCalendar (RFC 5545) output: timed (UTC) and all-day events in one VCALENDAR, with CRLF line
// ends, text escaping and lines folded at 75 octets.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/types.h"

namespace almanix::cli {

struct IcsEvent {
    bool Timed;               // an instant (DTSTART in UTC) or an all-day event
    TDateTime Start;          // Timed: the instant in UT; otherwise the day (its floor)
    std::string Summary;      // e.g. "Full moon"
    std::string Description;  // longer text, may be empty
    std::string
        Uid;  // unique and stable for the same event, e.g. "full-moon-20000121T044436@almanix"
};

// The calendar in pieces, so that it streams: the header (VCALENDAR and its properties), one
// event with Stamp (IcsStamp) as its DTSTAMP, and the closing line.
std::string IcsHeader();
std::string IcsEventText(const IcsEvent& Event, std::string_view Stamp);
std::string IcsFooter();
// "YYYYMMDDTHHMMSSZ" of the system time Time.
std::string IcsStamp(std::time_t Time);

// Text value escaping of RFC 5545 3.3.11 (backslash, semicolon, comma, line feed).
std::string IcsEscape(std::string_view Text);

// Folds one content line (without its line end) into lines of at most 75 octets of UTF-8,
// each continuation starting with a blank, joined by CRLF; a character is never split.
std::string IcsFold(std::string_view Line);

}  // namespace almanix::cli
