#include "cli/jewish_times.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/parsha.h"
#include "astro/delta_t.h"
#include "cli/commands.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"

namespace almanix::cli {

const Option CandlesOption{
    {"candles"},
    "Candle-lighting, minutes before sunset (default 18; 40 is Jerusalem's custom).",
    "MINUTES"};
const Option CandlesFlagOption{{"candles"},
                               "Candle-lighting, havdalah and the beginning and end of fasts at "
                               "the place of --at or --place.",
                               ""};
const Option CandleMinutesOption{
    {"candle-minutes"}, "Candle-lighting, minutes before sunset (default 18).", "MINUTES"};
const Option HavdalahOption{
    {"havdalah"}, "Havdalah with the Sun DEGREES below the horizon (default 8.5).", "DEGREES"};
const Option HavdalahMinutesOption{
    {"havdalah-minutes"},
    "Havdalah MINUTES after sunset instead of by the Sun's depression.",
    "MINUTES"};
const Option ParshaOption{
    {"parsha"}, "The weekly Torah portion of each Sabbath (--israel: Israel's schedule).", ""};

namespace {

Extended Number(const CommandLine& Line, const Option& Opt, double Low, double High) {
    const std::string text = Line.Value(Opt.Name());
    const std::optional<double> value = ReadNumber(text);
    if (!value || !std::isfinite(*value) || *value < Low || *value > High)
        throw UsageError("--" + Opt.Name() + " takes a number from " + ShortNumber(Low) + " to " +
                         ShortNumber(High) + ", not '" + text + "'");
    return *value;
}

struct ObservanceField {
    const char* Name;
    const char* Summary;  // holidays and ICS
    const char* Native;
    std::optional<TSkyEvent> TZmanimDay::*Event;
};

const ObservanceField Observances[] = {
    {"candle_lighting", "Candle lighting", "הדלקת נרות", &TZmanimDay::CandleLighting},
    {"havdalah", "Havdalah", "הבדלה", &TZmanimDay::Havdalah},
    {"fast_begins", "Fast begins", "תחילת הצום", &TZmanimDay::FastBegins},
    {"fast_ends", "Fast ends", "סיום הצום", &TZmanimDay::FastEnds},
};

const char* const JewishFields[] = {"year", "month", "day", "month_name"};

}  // namespace

TZmanimOptions ZmanimOptionsOf(const CommandLine& Line, const Option* Candles) {
    TZmanimOptions o;
    o.Israel = Line.IsSet(IsraelOption.Name());
    if (Candles != nullptr && Line.IsSet(Candles->Name()))
        o.CandleMinutes = Number(Line, *Candles, 0, 180);
    const bool degrees = Line.IsSet(HavdalahOption.Name()),
               minutes = Line.IsSet(HavdalahMinutesOption.Name());
    if (degrees && minutes)
        throw UsageError("give --havdalah DEGREES or --havdalah-minutes MINUTES, not both");
    if (degrees) o.HavdalahDegrees = Number(Line, HavdalahOption, 0.5, 20);
    if (minutes) {
        o.HavdalahByMinutes = true;
        o.HavdalahMinutes = Number(Line, HavdalahMinutesOption, 0, 180);
    }
    o.UseElevation = Line.IsSet(ElevationOption.Name());
    return o;
}

void SetJewishOf(Record& R, TDateTime Day) {
    const Record day = DayRecord(Day);
    if (!day.Get("jewish.year").IsNull()) {
        for (const char* f : JewishFields) {
            const std::string path = std::string("jewish.") + f;
            R.Set(path, day.Get(path));
        }
        R.Set("jewish.native", day.Get("jewish.native"));
    } else {
        R.Set("jewish", nullptr);
        R.Set("errors.jewish", day.Get("errors.jewish"));
    }
}

namespace {

// The observances of the civil dates of Year at Place, in time order: each with its field,
// civil date and UT instant.
struct Observed {
    const ObservanceField* Field;
    TDateTime Date;
    TDateTime Universal;
};

std::vector<Observed> ObservancesOfYear(int Year, const SkyPlace& Place,
                                        const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    std::vector<Observed> found;
    const TDateTime first = EncodeDate(static_cast<std::uint16_t>(Year), 1, 1);
    const TDateTime last = EncodeDate(static_cast<std::uint16_t>(Year), 12, 31);
    for (TDateTime day = first; day <= last; day += 1.0) {
        const TJewishDayRules rules = JewishDayRules(day, Options.Israel);
        if (rules.Candles == TCandleKind::None && !rules.Havdalah &&
            rules.FastBegins == TFastStart::None && rules.FastEnds == TFastKind::None)
            continue;
        const TZmanimDay z = ZmanimOfDay(Place.Observer, zone.CivilDay(day), day, Options);
        for (const ObservanceField& o : Observances) {
            const std::optional<TSkyEvent>& e = z.*(o.Event);
            if (e && e->Happens) found.push_back({&o, day, e->Instant});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Observed& a, const Observed& b) {
        return a.Universal < b.Universal;
    });
    return found;
}

std::string Compact(TDateTime Day) {
    std::string text = IsoDate(Day);
    std::erase(text, '-');
    return text;
}

}  // namespace

std::vector<Record> JewishTimeRecords(int Year, const SkyPlace& Place,
                                      const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    std::vector<Record> records;
    for (const Observed& o : ObservancesOfYear(Year, Place, Options)) {
        Record r;
        r.Set("date", IsoDate(o.Date));
        r.Set("calendar", "jewish");
        r.Set("key", o.Field->Name);
        r.Set("name", o.Field->Summary);
        r.Set("native", o.Field->Native);
        SetJewishOf(r, o.Date);
        r.SetInstant("time", DynamicalFromUniversal(o.Universal), zone);
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<IcsEvent> JewishTimeEvents(int Year, const SkyPlace& Place,
                                       const TZmanimOptions& Options) {
    const Zone zone(Place.ZoneName);
    const std::string where = PlaceLabel(Place), slug = PlaceSlug(Place);
    std::vector<IcsEvent> events;
    for (const Observed& o : ObservancesOfYear(Year, Place, Options)) {
        std::string key = o.Field->Name;
        std::replace(key.begin(), key.end(), '_', '-');
        events.push_back({true, o.Universal, std::string(o.Field->Summary) + " (" + where + ")",
                          zone.Iso(DynamicalFromUniversal(o.Universal)),
                          key + '-' + Compact(o.Date) + '-' + slug + "@almanix"});
    }
    return events;
}

std::vector<IcsEvent> ParshaEvents(int Year, bool Israel) {
    const TDateTime from = EncodeDate(static_cast<std::uint16_t>(Year), 1, 1);
    const TDateTime to = EncodeDate(static_cast<std::uint16_t>(Year), 12, 31);
    std::vector<IcsEvent> events;
    for (const TParsha& p : ParshiyotBetween(from, to, Israel))
        events.push_back(
            {false, p.Date, "Parashat " + p.Name + " (" + p.Native + ")",
             Israel ? "Weekly Torah portion, Israel" : "Weekly Torah portion, diaspora",
             std::string("parsha-") + (Israel ? "israel" : "diaspora") + '-' + Compact(p.Date) +
                 "@almanix"});
    return events;
}

}  // namespace almanix::cli
