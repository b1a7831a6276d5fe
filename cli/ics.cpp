#include "cli/ics.h"

#include <cmath>
#include <cstdio>

#include "cli/record.h"
#include "rtl/datetime.h"

namespace almanix::cli {

namespace {

constexpr std::size_t MaxLineOctets = 75;

std::string IcsDate(TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(std::floor(Day), y, m, d);
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%04u%02u%02u", y, m, d);
    return std::string(text, static_cast<std::size_t>(n));
}

// Text without the characters of Of.
std::string Without(std::string Text, std::string_view Of) {
    std::erase_if(Text, [Of](char C) { return Of.find(C) != std::string_view::npos; });
    return Text;
}

}  // namespace

std::string IcsEscape(std::string_view Text) {
    std::string out;
    for (const char c : Text) {
        if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string IcsFold(std::string_view Line) {
    std::string out;
    std::size_t lineOctets = 0;
    for (std::size_t i = 0; i < Line.size();) {
        // One character: a lead octet and its continuation octets (10xxxxxx).
        std::size_t length = 1;
        while (i + length < Line.size() &&
               (static_cast<unsigned char>(Line[i + length]) & 0xC0) == 0x80)
            ++length;
        if (lineOctets + length > MaxLineOctets) {
            out += "\r\n ";
            lineOctets = 1;
        }
        out += Line.substr(i, length);
        lineOctets += length;
        i += length;
    }
    return out + "\r\n";
}

std::string IcsStamp(std::time_t Time) {
    std::tm utc{};
    gmtime_r(&Time, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, n);
}

std::string IcsHeader() {
    return IcsFold("BEGIN:VCALENDAR") + IcsFold("VERSION:2.0") +
           IcsFold("PRODID:-//Almanix//almanix-cli//EN") + IcsFold("CALSCALE:GREGORIAN");
}

std::string IcsEventText(const IcsEvent& Event, std::string_view Stamp) {
    std::string out;
    auto line = [&out](const std::string& text) { out += IcsFold(text); };
    line("BEGIN:VEVENT");
    line("UID:" + Event.Uid);
    line("DTSTAMP:" + std::string(Stamp));
    if (Event.Timed) {
        // A DATE-TIME in UTC, rounded to the second; without DTEND the event is an instant.
        line("DTSTART:" + Without(IsoDateTime(Event.Start), "-:") + 'Z');
    } else {
        line("DTSTART;VALUE=DATE:" + IcsDate(Event.Start));
        line("DURATION:P1D");
    }
    line("SUMMARY:" + IcsEscape(Event.Summary));
    if (!Event.Description.empty()) line("DESCRIPTION:" + IcsEscape(Event.Description));
    line("TRANSP:TRANSPARENT");
    line("END:VEVENT");
    return out;
}

std::string IcsFooter() {
    return IcsFold("END:VCALENDAR");
}

}  // namespace almanix::cli
