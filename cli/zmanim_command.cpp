#include "cli/zmanim_command.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/parsha.h"
#include "astro/delta_t.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

const QCommandLineOption CandlesOption(
    "candles", "Candle-lighting, minutes before sunset (default 18; 40 is Jerusalem's custom).",
    "MINUTES");
const QCommandLineOption CandlesFlagOption(
    "candles",
    "Candle-lighting, havdalah and the beginning and end of fasts at the place of --at or "
    "--place.");
const QCommandLineOption CandleMinutesOption("candle-minutes",
                                             "Candle-lighting, minutes before sunset (default 18).",
                                             "MINUTES");
const QCommandLineOption HavdalahOption(
    "havdalah", "Havdalah with the Sun DEGREES below the horizon (default 8.5).", "DEGREES");
const QCommandLineOption HavdalahMinutesOption(
    "havdalah-minutes", "Havdalah MINUTES after sunset instead of by the Sun's depression.",
    "MINUTES");
const QCommandLineOption ElevationOption(
    "elevation",
    "Sunrise and sunset for the height of --at (lowered by the dip of the horizon); without "
    "it, at sea level.");
const QCommandLineOption ParshaOption("parsha",
                                      "The weekly Torah portion of each Sabbath (--israel: "
                                      "Israel's schedule).");

namespace {

QString S(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

Extended Number(const QCommandLineParser& Parser, const QCommandLineOption& Option, double Low,
                double High) {
    QString text = Parser.value(Option);
    text.replace(QChar(0x2212), QLatin1Char('-'));  // see ProtectNegativeNumbers
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < Low || value > High)
        throw PlaceUsageError("--" + Option.names().first().toStdString() +
                              " takes a number from " + QString::number(Low).toStdString() +
                              " to " + QString::number(High).toStdString() + ", not '" +
                              text.toStdString() + "'");
    return value;
}

struct TimeField {
    const char* Name;   // record field
    const char* Title;  // text table
    TSkyEvent TZmanimDay::*Event;
};

const TimeField Times[] = {
    {"alot_hashachar", "Alot", &TZmanimDay::AlotHashachar},
    {"misheyakir", "Mishey", &TZmanimDay::Misheyakir},
    {"sunrise", "Sunrise", &TZmanimDay::Sunrise},
    {"sof_zman_shma_mga", "ShmaM", &TZmanimDay::SofZmanShmaMga},
    {"sof_zman_shma_gra", "ShmaG", &TZmanimDay::SofZmanShmaGra},
    {"sof_zman_tfilla_mga", "TfilM", &TZmanimDay::SofZmanTfillaMga},
    {"sof_zman_tfilla_gra", "TfilG", &TZmanimDay::SofZmanTfillaGra},
    {"chatzot", "Chatzot", &TZmanimDay::Chatzot},
    {"mincha_gedola", "MinG", &TZmanimDay::MinchaGedola},
    {"mincha_ketana", "MinK", &TZmanimDay::MinchaKetana},
    {"plag_hamincha", "Plag", &TZmanimDay::PlagHamincha},
    {"sunset", "Sunset", &TZmanimDay::Sunset},
    {"tzeit", "Tzeit", &TZmanimDay::Tzeit},
};

struct ObservanceField {
    const char* Name;
    const char* Title;
    const char* Summary;  // holidays and ICS
    const char* Native;
    std::optional<TSkyEvent> TZmanimDay::*Event;
};

const ObservanceField Observances[] = {
    {"candle_lighting", "Candles", "Candle lighting", "הדלקת נרות", &TZmanimDay::CandleLighting},
    {"havdalah", "Havdala", "Havdalah", "הבדלה", &TZmanimDay::Havdalah},
    {"fast_begins", "FastBeg", "Fast begins", "תחילת הצום", &TZmanimDay::FastBegins},
    {"fast_ends", "FastEnd", "Fast ends", "סיום הצום", &TZmanimDay::FastEnds},
};

const QStringList JewishFields = {"year", "month", "day", "month_name"};

QStringList ZmanimColumns() {
    QStringList columns = QStringList{"date"} + PlaceColumns;
    for (const QString& f : JewishFields) columns << QStringLiteral("jewish.") + f;
    for (const TimeField& t : Times)
        columns << QStringLiteral("%1.iso").arg(t.Name)
                << QStringLiteral("%1.tdatetime").arg(t.Name);
    for (const ObservanceField& o : Observances)
        columns << QStringLiteral("%1.iso").arg(o.Name)
                << QStringLiteral("%1.tdatetime").arg(o.Name);
    columns << "parsha.name"
            << "parsha.native"
            << "errors.jewish";
    for (const TimeField& t : Times) columns << QStringLiteral("errors.%1").arg(t.Name);
    for (const ObservanceField& o : Observances) columns << QStringLiteral("errors.%1").arg(o.Name);
    columns << "errors.zmanim"
            << "jewish.native";  // the date in Hebrew letters, last as in the day command
    return columns;
}

std::vector<TextColumn> ZmanimTable(const Zone& In) {
    std::vector<TextColumn> table{
        {"Date", 10, [](const Record& R) { return R.Value("date").toString(); }},
        {"Jewish", 16, [](const Record& R) {
             if (R.Value("jewish.year").isNull()) return QStringLiteral("-");
             return QStringLiteral("%1 %2 %3")
                 .arg(R.Value("jewish.day").toInt())
                 .arg(R.Value("jewish.month_name").toString())
                 .arg(R.Value("jewish.year").toInt());
         }}};
    for (const TimeField& t : Times) table.push_back(TimeColumn(t.Title, t.Name, In));
    for (const ObservanceField& o : Observances) table.push_back(TimeColumn(o.Title, o.Name, In));
    // "Achrei Mot-Kedoshim" is the longest portion's name.
    table.push_back({"Parsha", 19, [](const Record& R) {
                         const QJsonValue v = R.Value("parsha.name");
                         return v.isNull() ? QString() : v.toString();
                     }});
    table.push_back({"Jewish native", 0, [](const Record& R) {
                         const QJsonValue v = R.Value("jewish.native");
                         return v.isNull() ? QStringLiteral("-") : v.toString();
                     }});
    return table;
}

TDateTime DayOf(const QDate& Date) {
    return EncodeDate(static_cast<std::uint16_t>(Date.year()),
                      static_cast<std::uint16_t>(Date.month()),
                      static_cast<std::uint16_t>(Date.day()));
}

// The jewish.* fields of Date as the day command writes them, or its error.
void SetJewishOf(Record& R, TDateTime Day) {
    const QJsonObject day = DayRecord(Day).ToJson();
    const QJsonValue jewish = day.value("jewish");
    if (jewish.isObject()) {
        for (const QString& f : JewishFields)
            R.Set(QStringLiteral("jewish.") + f, jewish.toObject().value(f));
        R.Set("jewish.native", jewish.toObject().value("native"));
    } else {
        R.Set("jewish", QJsonValue());
        R.Set("errors.jewish", day.value("errors").toObject().value("jewish"));
    }
}

void SetEvent(Record& R, const QString& Name, const TSkyEvent& Event, const Zone& In) {
    if (Event.Happens) {
        R.Part(Name, [&] { R.SetInstant(Name, DynamicalFromUniversal(Event.Instant), In); });
    } else {
        R.Set(Name, QJsonValue());
        R.Set(QStringLiteral("errors.") + Name, QString::fromStdString(Event.Reason));
    }
}

}  // namespace

TZmanimOptions ZmanimOptionsOf(const QCommandLineParser& Parser, const QString& Candles) {
    TZmanimOptions o;
    o.Israel = Parser.isSet("israel");
    if (!Candles.isEmpty() && Parser.isSet(Candles))
        o.CandleMinutes = Number(
            Parser, Candles == CandlesOption.names().first() ? CandlesOption : CandleMinutesOption,
            0, 180);
    if (Parser.isSet(HavdalahOption) && Parser.isSet(HavdalahMinutesOption))
        throw PlaceUsageError("give --havdalah DEGREES or --havdalah-minutes MINUTES, not both");
    if (Parser.isSet(HavdalahOption)) o.HavdalahDegrees = Number(Parser, HavdalahOption, 0.5, 20);
    if (Parser.isSet(HavdalahMinutesOption)) {
        o.HavdalahByMinutes = true;
        o.HavdalahMinutes = Number(Parser, HavdalahMinutesOption, 0, 180);
    }
    o.UseElevation = Parser.isSet(ElevationOption);
    return o;
}

void ZmanimCommand(const QDate& From, const QDate& To, const SkyPlace& Place, const Zone& In,
                   const TZmanimOptions& Options, Sink& Out) {
    Out.Layout(ZmanimColumns(), From < To ? ZmanimTable(In) : std::vector<TextColumn>{});
    for (QDate date = From; date <= To; date = date.addDays(1)) {
        const TDateTime day = DayOf(date);
        Record r;
        r.Set("date", date.toString(Qt::ISODate));
        SetPlace(r, Place, In);
        SetJewishOf(r, day);
        TZmanimDay z;
        bool computed = false;
        r.Part("zmanim", [&] {
            z = ZmanimOfDay(Place.Observer, CivilDay(In, date), day, Options);
            computed = true;
        });
        if (computed) {
            for (const TimeField& t : Times) SetEvent(r, t.Name, z.*(t.Event), In);
            for (const ObservanceField& o : Observances) {
                const std::optional<TSkyEvent>& e = z.*(o.Event);
                if (e)
                    SetEvent(r, o.Name, *e, In);
                else
                    r.Set(o.Name, QJsonValue());
            }
        }
        r.Part("parsha", [&] {
            const std::optional<TParsha> parsha = ParshaOn(day, Options.Israel);
            if (!parsha) {
                r.Set("parsha", QJsonValue());
                return;
            }
            r.Set("parsha.name", QString::fromStdString(parsha->Name));
            r.Set("parsha.native", QString::fromStdString(parsha->Native));
        });
        Out.Add(r);
    }
}

namespace {

// The observances of the civil dates of Year at Place, in time order: each with its field,
// civil date and UT instant.
struct Observed {
    const ObservanceField* Field;
    QDate Date;
    TDateTime Universal;
};

std::vector<Observed> ObservancesOfYear(int Year, const SkyPlace& Place,
                                        const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    std::vector<Observed> found;
    for (QDate date(Year, 1, 1); date.year() == Year; date = date.addDays(1)) {
        const TDateTime day = DayOf(date);
        const TJewishDayRules rules = JewishDayRules(day, Options.Israel);
        if (rules.Candles == TCandleKind::None && !rules.Havdalah &&
            rules.FastBegins == TFastStart::None && rules.FastEnds == TFastKind::None)
            continue;
        const TZmanimDay z = ZmanimOfDay(Place.Observer, CivilDay(zone, date), day, Options);
        for (const ObservanceField& o : Observances) {
            const std::optional<TSkyEvent>& e = z.*(o.Event);
            if (e && e->Happens) found.push_back({&o, date, e->Instant});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Observed& a, const Observed& b) {
        return a.Universal < b.Universal;
    });
    return found;
}

}  // namespace

std::vector<Record> JewishTimeRecords(int Year, const SkyPlace& Place,
                                      const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    std::vector<Record> records;
    for (const Observed& o : ObservancesOfYear(Year, Place, Options)) {
        Record r;
        r.Set("date", o.Date.toString(Qt::ISODate));
        r.Set("calendar", "jewish");
        r.Set("key", o.Field->Name);
        r.Set("name", o.Field->Summary);
        r.Set("native", QString::fromUtf8(o.Field->Native));
        SetJewishOf(r, DayOf(o.Date));
        r.SetInstant("time", DynamicalFromUniversal(o.Universal), zone);
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<IcsEvent> JewishTimeEvents(int Year, const SkyPlace& Place,
                                       const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    const QString where = PlaceLabel(Place), slug = PlaceSlug(Place);
    std::vector<IcsEvent> events;
    for (const Observed& o : ObservancesOfYear(Year, Place, Options))
        events.push_back({true, o.Universal,
                          QStringLiteral("%1 (%2)").arg(S(o.Field->Summary), where),
                          zone.Iso(DynamicalFromUniversal(o.Universal)),
                          QStringLiteral("%1-%2-%3@almanix")
                              .arg(S(o.Field->Name).replace('_', '-'),
                                   o.Date.toString(QStringLiteral("yyyyMMdd")), slug)});
    return events;
}

std::vector<IcsEvent> ParshaEvents(int Year, bool Israel) {
    const TDateTime from = EncodeDate(static_cast<std::uint16_t>(Year), 1, 1);
    const TDateTime to = EncodeDate(static_cast<std::uint16_t>(Year), 12, 31);
    std::vector<IcsEvent> events;
    for (const TParsha& p : ParshiyotBetween(from, to, Israel))
        events.push_back(
            {false, p.Date,
             QStringLiteral("Parashat %1 (%2)")
                 .arg(QString::fromStdString(p.Name), QString::fromStdString(p.Native)),
             Israel ? QStringLiteral("Weekly Torah portion, Israel")
                    : QStringLiteral("Weekly Torah portion, diaspora"),
             QStringLiteral("parsha-%1-%2@almanix")
                 .arg(Israel ? QStringLiteral("israel") : QStringLiteral("diaspora"),
                      IsoDate(p.Date).remove('-'))});
    return events;
}

std::function<std::vector<IcsEvent>(int Year)> WithJewishEvents(
    std::function<std::vector<IcsEvent>(int Year)> More, std::optional<SkyPlace> Place,
    TZmanimOptions Options, bool Parsha) {
    return [More, Place, Options, Parsha](int Year) {
        std::vector<IcsEvent> events;
        if (More) events = More(Year);
        if (Place)
            for (IcsEvent& e : JewishTimeEvents(Year, *Place, Options))
                events.push_back(std::move(e));
        if (Parsha)
            for (IcsEvent& e : ParshaEvents(Year, Options.Israel)) events.push_back(std::move(e));
        return events;
    };
}

}  // namespace almanix::cli
