// almanix-cli zmanim: the Jewish times of each civil date at a place (almanac/zmanim.h), with
// the Sabbath's portion.
#include <optional>
#include <string>
#include <vector>

#include "almanac/parsha.h"
#include "astro/delta_t.h"
#include "cli/command.h"
#include "cli/commands.h"
#include "cli/jewish_times.h"
#include "cli/output.h"
#include "cli/place.h"
#include "rtl/datetime.h"

namespace almanix::cli {
namespace {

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
    std::optional<TSkyEvent> TZmanimDay::*Event;
};

const ObservanceField Observances[] = {
    {"candle_lighting", "Candles", &TZmanimDay::CandleLighting},
    {"havdalah", "Havdala", &TZmanimDay::Havdalah},
    {"fast_begins", "FastBeg", &TZmanimDay::FastBegins},
    {"fast_ends", "FastEnd", &TZmanimDay::FastEnds},
};

ColumnList ZmanimColumns() {
    ColumnList columns{"date"};
    columns.insert(columns.end(), PlaceColumns.begin(), PlaceColumns.end());
    for (const char* f : {"year", "month", "day", "month_name"})
        columns.push_back(std::string("jewish.") + f);
    for (const TimeField& t : Times) {
        columns.push_back(std::string(t.Name) + ".iso");
        columns.push_back(std::string(t.Name) + ".tdatetime");
    }
    for (const ObservanceField& o : Observances) {
        columns.push_back(std::string(o.Name) + ".iso");
        columns.push_back(std::string(o.Name) + ".tdatetime");
    }
    columns.insert(columns.end(), {"parsha.name", "parsha.native", "errors.jewish"});
    for (const TimeField& t : Times) columns.push_back(std::string("errors.") + t.Name);
    for (const ObservanceField& o : Observances) columns.push_back(std::string("errors.") + o.Name);
    columns.push_back("errors.zmanim");
    columns.push_back("jewish.native");  // the date in Hebrew letters, last as in the day command
    return columns;
}

std::vector<TextColumn> ZmanimTable(const Zone& In) {
    std::vector<TextColumn> table{
        {"Date", 10, [](const Record& R) { return R.Get("date").ToString(); }},
        {"Jewish", 16, [](const Record& R) {
             if (R.Get("jewish.year").IsNull()) return std::string("-");
             return std::to_string(R.Get("jewish.day").ToInt()) + ' ' +
                    R.Get("jewish.month_name").ToString() + ' ' +
                    std::to_string(R.Get("jewish.year").ToInt());
         }}};
    for (const TimeField& t : Times) table.push_back(TimeColumn(t.Title, t.Name, In));
    for (const ObservanceField& o : Observances) table.push_back(TimeColumn(o.Title, o.Name, In));
    // "Achrei Mot-Kedoshim" is the longest portion's name.
    table.push_back(
        {"Parsha", 19, [](const Record& R) { return R.Get("parsha.name").ToString(); }});
    table.push_back({"Jewish native", 0, [](const Record& R) {
                         const Value& v = R.Get("jewish.native");
                         return v.IsNull() ? std::string("-") : v.ToString();
                     }});
    return table;
}

void SetEvent(Record& R, const std::string& Name, const TSkyEvent& Event, const Zone& In) {
    if (Event.Happens) {
        R.Part(Name, [&] { R.SetInstant(Name, DynamicalFromUniversal(Event.Instant), In); });
    } else {
        R.Set(Name, nullptr);
        R.Set("errors." + Name, Event.Reason);
    }
}

// The records of the civil dates From to To (included) in Zone.
void ZmanimCommand(TDateTime From, TDateTime To, const SkyPlace& Place, const Zone& In,
                   const TZmanimOptions& Options, Sink& Out) {
    Out.Layout(ZmanimColumns(), From < To ? ZmanimTable(In) : std::vector<TextColumn>{});
    for (TDateTime day = From; day <= To; day += 1.0) {
        Record r;
        r.Set("date", IsoDate(day));
        SetPlace(r, Place, In);
        SetJewishOf(r, day);
        TZmanimDay z;
        bool computed = false;
        r.Part("zmanim", [&] {
            z = ZmanimOfDay(Place.Observer, In.CivilDay(day), day, Options);
            computed = true;
        });
        if (computed) {
            for (const TimeField& t : Times) SetEvent(r, t.Name, z.*(t.Event), In);
            for (const ObservanceField& o : Observances) {
                const std::optional<TSkyEvent>& e = z.*(o.Event);
                if (e)
                    SetEvent(r, o.Name, *e, In);
                else
                    r.Set(o.Name, nullptr);
            }
        }
        r.Part("parsha", [&] {
            const std::optional<TParsha> parsha = ParshaOn(day, Options.Israel);
            if (!parsha) {
                r.Set("parsha", nullptr);
                return;
            }
            r.Set("parsha.name", parsha->Name);
            r.Set("parsha.native", parsha->Native);
        });
        Out.Add(r);
    }
}

void Run(const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
    const PlaceInZone at = PlaceAndZoneOf(Line);
    const TZmanimOptions options = ZmanimOptionsOf(Line, &CandlesOption);
    const auto [from, to] = CivilDates(Args, Line, at.In);
    ZmanimCommand(from, to, at.Place, at.In, options, Out);
}

const Registration Entry{{
    "zmanim",
    "[DATE]",
    0,
    1,
    {},
    "The Jewish times of the day at a place, for each civil date up to --to.",
    "Per civil date in the zone (that of --place, local for --at, or --zone): the Jewish\n"
    "date; alot_hashachar (Sun 16.1 degrees below the horizon), misheyakir (11.5), sunrise,\n"
    "sof_zman_shma and sof_zman_tfilla by the MGA (day from 72 minutes before sunrise to\n"
    "72 after sunset) and the GRA (sunrise to sunset), chatzot, mincha_gedola,\n"
    "mincha_ketana, plag_hamincha, sunset, tzeit (8.5). Sunrise and sunset are at sea\n"
    "level (the Sun's centre at -50'), or with --elevation lowered by the dip for the\n"
    "height of --at. On the days they occur: candle_lighting (--candles minutes before\n"
    "sunset; at nightfall where a festival follows the Sabbath or a festival day),\n"
    "havdalah (--havdalah degrees, or --havdalah-minutes after sunset), fast_begins\n"
    "(dawn; sunset the evening before Tisha B'Av and Yom Kippur) and fast_ends (Sun 7.083\n"
    "degrees below; Yom Kippur at havdalah); otherwise null. parsha: the Sabbath's weekly\n"
    "portion {name, native}, null on other days. --israel: Israel's festival days and\n"
    "portions. A time the Sun does not reach is null, with the reason under \"errors\".",
    {&ToDateOption, &AtOption, &PlaceOption, &IsraelOption, &CandlesOption, &HavdalahOption,
     &HavdalahMinutesOption, &ElevationOption},
    Run,
    130,
}};

}  // namespace
}  // namespace almanix::cli
