#include "cli/ics.h"

#include <cmath>

#include "cli/record.h"
#include "rtl/datetime.h"

namespace almanix::cli {

namespace {

constexpr qsizetype MaxLineOctets = 75;

QString IcsDate(TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(std::floor(Day), y, m, d);
    return QString::asprintf("%04u%02u%02u", y, m, d);
}

}  // namespace

QString IcsEscape(const QString& Text) {
    QString out;
    for (const QChar c : Text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QByteArray IcsFold(const QString& Line) {
    const QByteArray utf8 = Line.toUtf8();
    QByteArray out;
    qsizetype lineOctets = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        // One character: a lead octet and its continuation octets (10xxxxxx).
        qsizetype length = 1;
        while (i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        if (lineOctets + length > MaxLineOctets) {
            out += "\r\n ";
            lineOctets = 1;
        }
        out += utf8.mid(i, length);
        lineOctets += length;
        i += length;
    }
    return out + "\r\n";
}

QString IcsStamp(const QDateTime& Utc) {
    return Utc.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

QByteArray IcsHeader() {
    return IcsFold(QStringLiteral("BEGIN:VCALENDAR")) + IcsFold(QStringLiteral("VERSION:2.0")) +
           IcsFold(QStringLiteral("PRODID:-//Almanix//almanix-cli//EN")) +
           IcsFold(QStringLiteral("CALSCALE:GREGORIAN"));
}

QByteArray IcsEventText(const IcsEvent& Event, const QString& Stamp) {
    QByteArray out;
    auto line = [&out](const QString& text) { out += IcsFold(text); };
    line(QStringLiteral("BEGIN:VEVENT"));
    line(QStringLiteral("UID:") + Event.Uid);
    line(QStringLiteral("DTSTAMP:") + Stamp);
    if (Event.Timed) {
        // A DATE-TIME in UTC, rounded to the second; without DTEND the event is an instant.
        const QString iso = IsoDateTime(Event.Start);  // YYYY-MM-DDTHH:MM:SS
        line(QStringLiteral("DTSTART:") + QString(iso).remove('-').remove(':') + 'Z');
    } else {
        line(QStringLiteral("DTSTART;VALUE=DATE:") + IcsDate(Event.Start));
        line(QStringLiteral("DURATION:P1D"));
    }
    line(QStringLiteral("SUMMARY:") + IcsEscape(Event.Summary));
    if (!Event.Description.isEmpty())
        line(QStringLiteral("DESCRIPTION:") + IcsEscape(Event.Description));
    line(QStringLiteral("TRANSP:TRANSPARENT"));
    line(QStringLiteral("END:VEVENT"));
    return out;
}

QByteArray IcsFooter() {
    return IcsFold(QStringLiteral("END:VCALENDAR"));
}

}  // namespace almanix::cli
