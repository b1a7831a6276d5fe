// almanix-cli sky.
#include "cli/sky_command.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "almanac/sky.h"
#include "astro/delta_t.h"
#include "astro/rise_set.h"
#include "cli/output.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

namespace {

struct EventField {
    const char* Name;   // record field
    const char* Title;  // text table
    TSkyEvent TSkyDay::*Event;
};

const EventField Events[] = {
    {"sunrise", "Sunrise", &TSkyDay::Sunrise},
    {"sunset", "Sunset", &TSkyDay::Sunset},
    {"solar_noon", "Noon", &TSkyDay::SolarNoon},
    {"civil_dawn", "Dawn6", &TSkyDay::CivilDawn},
    {"civil_dusk", "Dusk6", &TSkyDay::CivilDusk},
    {"nautical_dawn", "Dawn12", &TSkyDay::NauticalDawn},
    {"nautical_dusk", "Dusk12", &TSkyDay::NauticalDusk},
    {"astronomical_dawn", "Dawn18", &TSkyDay::AstronomicalDawn},
    {"astronomical_dusk", "Dusk18", &TSkyDay::AstronomicalDusk},
    {"moonrise", "Moonrise", &TSkyDay::Moonrise},
    {"moonset", "Moonset", &TSkyDay::Moonset},
    {"moon_transit", "Transit", &TSkyDay::MoonTransit},
};

const char* SunStateName(TSunState State) {
    switch (State) {
        case TSunState::UpAllDay:
            return "up_all_day";
        case TSunState::DownAllDay:
            return "down_all_day";
        default:
            return "rises_and_sets";
    }
}

ColumnList SkyColumns() {
    ColumnList columns{"date"};
    columns.insert(columns.end(), PlaceColumns.begin(), PlaceColumns.end());
    for (const EventField& e : Events) {
        columns.push_back(std::string(e.Name) + ".iso");
        columns.push_back(std::string(e.Name) + ".tdatetime");
    }
    columns.insert(columns.end(), {"day_length", "sun", "moon_illumination"});
    for (const EventField& e : Events) columns.push_back(std::string("errors.") + e.Name);
    columns.push_back("errors.sky");
    return columns;
}

std::vector<TextColumn> SkyTable(const Zone& In) {
    std::vector<TextColumn> table{
        {"Date", 10, [](const Record& R) { return R.Get("date").ToString(); }}};
    for (const EventField& e : Events) {
        table.push_back(TimeColumn(e.Title, e.Name, In));
        if (std::string_view(e.Name) == "solar_noon")
            table.push_back({"Length", 6, [](const Record& R) {
                                 const Value& v = R.Get("day_length");
                                 if (v.IsNull()) return std::string("-");
                                 const int minutes =
                                     static_cast<int>(std::lround(v.ToDouble() / 60));
                                 char text[32];
                                 const int n = std::snprintf(text, sizeof text, "%02d:%02d",
                                                             minutes / 60, minutes % 60);
                                 return std::string(text, static_cast<std::size_t>(n));
                             }});
    }
    table.push_back({"Illum.", 6, [](const Record& R) {
                         const Value& v = R.Get("moon_illumination");
                         return v.IsNull() ? std::string("-") : FixedNumber(v.ToDouble(), 3);
                     }});
    return table;
}

// The records of the civil dates From to To (included) in Zone.
void SkyCommand(TDateTime From, TDateTime To, const SkyPlace& Place, const Zone& In, Sink& Out) {
    Out.Layout(SkyColumns(), From < To ? SkyTable(In) : std::vector<TextColumn>{});
    for (TDateTime date = From; date <= To; date += 1.0) {
        Record r;
        r.Set("date", IsoDate(date));
        SetPlace(r, Place, In);
        TSkyDay sky;
        bool computed = false;
        r.Part("sky", [&] {
            sky = SkyOfDay(Place.Observer, In.CivilDay(date));
            computed = true;
        });
        if (!computed) {
            Out.Add(r);
            continue;
        }
        for (const EventField& e : Events) {
            const TSkyEvent& event = sky.*(e.Event);
            if (event.Happens) {
                r.Part(e.Name,
                       [&] { r.SetInstant(e.Name, DynamicalFromUniversal(event.Instant), In); });
            } else {
                r.Set(e.Name, nullptr);
                r.Set(std::string("errors.") + e.Name, event.Reason);
            }
        }
        r.Set("day_length", static_cast<double>(Round(sky.DayLength)));
        r.Set("sun", SunStateName(sky.Sun));
        r.Set("moon_illumination", static_cast<double>(sky.MoonIllumination));
        Out.Add(r);
    }
}

const Registration Sky{{
    "sky",
    "[DATE]",
    0,
    1,
    {},
    "Sunrise, sunset, twilights and the Moon at a place, for each civil date up to --to.",
    "Per civil date in the zone (that of --place, local for --at, or --zone): sunrise and\n"
    "sunset (the Sun's centre at -50', lowered by the dip for the elevation), solar noon,\n"
    "civil, nautical and astronomical dawn and dusk (-6, -12, -18 degrees), moonrise and\n"
    "moonset (the Moon's upper limb at -34', topocentric, with the same dip), the Moon's\n"
    "transit, the day length in seconds, sun (rises_and_sets, up_all_day or down_all_day)\n"
    "and the Moon's illuminated fraction at its transit (at noon without one). An event\n"
    "the day does not have is null, with the reason under \"errors\".",
    {&ToDateOption, &AtOption, &PlaceOption},
    [](const std::vector<std::string>& Args, const CommandLine& Line, Sink& Out) {
        const PlaceInZone at = PlaceAndZoneOf(Line);
        const auto [from, to] = CivilDates(Args, Line, at.In);
        SkyCommand(from, to, at.Place, at.In, Out);
    },
    120,
}};

}  // namespace

std::vector<IcsEvent> SunEvents(int Year, const SkyPlace& Place) {
    const Zone zone(Place.ZoneName);
    std::vector<IcsEvent> events;
    const std::string where = PlaceLabel(Place);
    const std::string slug = PlaceSlug(Place);
    const TDateTime first = EncodeDate(static_cast<std::uint16_t>(Year), 1, 1);
    const TDateTime last = EncodeDate(static_cast<std::uint16_t>(Year), 12, 31);
    for (TDateTime date = first; date <= last; date += 1.0) {
        const TCivilDay day = zone.CivilDay(date);
        const TCrossings sun =
            TSkyTrack(TSkyBody::Sun, Place.Observer, day.Start, day.End).RiseSet();
        std::string compact = IsoDate(date);
        std::erase(compact, '-');
        // The first of each, as sky gives them.
        for (const auto& [instants, title, key] :
             {std::tuple{&sun.Rises, "Sunrise", "sunrise"}, {&sun.Sets, "Sunset", "sunset"}}) {
            if (instants->empty()) continue;
            const TDateTime ut = instants->front();
            events.push_back({true, ut, std::string(title) + " (" + where + ")",
                              zone.Iso(DynamicalFromUniversal(ut)),
                              std::string(key) + '-' + compact + '-' + slug + "@almanix"});
        }
    }
    return events;
}

}  // namespace almanix::cli
