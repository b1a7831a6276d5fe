// The time zone almanix-cli reads and writes instants in (--zone): tt, the program's own
// dynamical time (the default, as the windows use it); utc; local, the system's zone; or an
// IANA name such as Europe/Berlin. Between TT and UT lies Delta T (astro/delta_t.h).
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include "rtl/types.h"

namespace almanix::cli {

class Zone {
public:
    // The zone of Name; Valid() is false for a name neither a keyword nor known to QTimeZone.
    explicit Zone(const QString& Name);
    bool Valid() const { return tt_ || zone_.isValid(); }
    bool Dynamical() const { return tt_; }
    // "TT", "UTC", or the zone's IANA id (for local, the system zone's).
    QString Label() const;

    // Instant as ISO 8601 in this zone, rounded to the second: "2024-01-04T03:30:24" (TT) or
    // with the offset, "2024-01-03T22:30:24-05:00" (an offset of whole seconds, such as a
    // local mean time's, as -HH:MM:SS). Raises EConvertError "Invalid argument to date
    // decode" when the day in this zone lies outside the years 1..9999.
    QString Iso(TDateTime Instant) const;

    // The TT instant of Time on Date read in this zone. A local time that a daylight-saving
    // change skips raises EConvertError; one that occurs twice is the earlier.
    TDateTime Instant(const QDate& Date, const QTime& Time) const;

    // Now and today in this zone; for TT, the system clock's local time read as TT (as the
    // windows do).
    TDateTime Now() const;
    QDate Today() const;

private:
    // The zone's offset from UT in seconds at UT second Second (counted from 1899-12-30).
    int OffsetAt(std::int64_t Second) const;
    bool tt_ = false;
    QTimeZone zone_;
};

}  // namespace almanix::cli
