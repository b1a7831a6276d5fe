#include "cli/zone.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/delta_t.h"
#include "cli/record.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t UnixEpoch = 25569 * SecondsPerDay;  // 1970-01-01 in TDateTime seconds

QString OffsetText(int Offset) {
    const char sign = Offset < 0 ? '-' : '+';
    const int a = std::abs(Offset);
    if (a % 60 != 0)
        return QString::asprintf("%c%02d:%02d:%02d", sign, a / 3600, a / 60 % 60, a % 60);
    return QString::asprintf("%c%02d:%02d", sign, a / 3600, a / 60 % 60);
}

}  // namespace

Zone::Zone(const QString& Name) {
    if (Name == QLatin1String("tt"))
        tt_ = true;
    else if (Name == QLatin1String("utc"))
        zone_ = QTimeZone::utc();
    else if (Name == QLatin1String("local"))
        zone_ = QTimeZone::systemTimeZone();
    else if (!Name.isEmpty())
        zone_ = QTimeZone(Name.toUtf8());
}

QString Zone::Label() const {
    if (tt_) return QStringLiteral("TT");
    if (zone_ == QTimeZone::utc()) return QStringLiteral("UTC");
    return QString::fromUtf8(zone_.id());
}

int Zone::OffsetAt(std::int64_t Second) const {
    if (zone_ == QTimeZone::utc()) return 0;
    return zone_.offsetFromUtc(
        QDateTime::fromSecsSinceEpoch(Second - UnixEpoch, QTimeZone::utc()));
}

QString Zone::Iso(TDateTime Instant) const {
    if (tt_) return IsoDateTime(Instant);
    const std::int64_t ut =
        Round(static_cast<Extended>(UniversalFromDynamical(Instant)) * SecondsPerDay);
    const int offset = OffsetAt(ut);
    const std::int64_t local = ut + offset;
    const std::int64_t day =
        local >= 0 ? local / SecondsPerDay : -((-local + SecondsPerDay - 1) / SecondsPerDay);
    const std::int64_t second = local - day * SecondsPerDay;
    return IsoDate(static_cast<TDateTime>(day)) +
           QString::asprintf("T%02d:%02d:%02d", static_cast<int>(second / 3600),
                             static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)) +
           OffsetText(offset);
}

TDateTime Zone::Instant(const QDate& Date, const QTime& Time) const {
    const TDateTime civil = EncodeDate(static_cast<std::uint16_t>(Date.year()),
                                       static_cast<std::uint16_t>(Date.month()),
                                       static_cast<std::uint16_t>(Date.day())) +
                            EncodeTime(static_cast<std::uint16_t>(Time.hour()),
                                       static_cast<std::uint16_t>(Time.minute()),
                                       static_cast<std::uint16_t>(Time.second()), 0);
    if (tt_) return civil;
    // The local second L is UT L - offset for an offset the zone has at that UT instant; the
    // offsets a day before and after cover a change between them.
    const std::int64_t local = Round(static_cast<Extended>(civil) * SecondsPerDay);
    std::optional<std::int64_t> ut;
    for (const int offset : {OffsetAt(local - SecondsPerDay), OffsetAt(local + SecondsPerDay)}) {
        const std::int64_t candidate = local - offset;
        if (OffsetAt(candidate) == offset) ut = ut ? std::min(*ut, candidate) : candidate;
    }
    if (!ut)
        throw EConvertError(
            QStringLiteral("%1 %2 does not exist in %3: a daylight-saving change skips it")
                .arg(Date.toString(Qt::ISODate), Time.toString(QStringLiteral("HH:mm:ss")), Label())
                .toStdString());
    return DynamicalFromUniversal(
        static_cast<TDateTime>(static_cast<Extended>(*ut) / SecondsPerDay));
}

TDateTime Zone::Now() const {
    if (tt_) return almanix::Now();
    const std::int64_t ms = QDateTime::currentMSecsSinceEpoch();
    return DynamicalFromUniversal(
        static_cast<TDateTime>(static_cast<Extended>(ms) / 86400000.0L + 25569));
}

QDate Zone::Today() const {
    if (tt_) return QDate::currentDate();
    return QDateTime::currentDateTimeUtc().toTimeZone(zone_).date();
}

}  // namespace almanix::cli
