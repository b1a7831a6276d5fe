// Fuzz target for the Jewish times of a day (ZmanimOfDay, JewishDayRules) at any place
// -90..90, -180..180, -10000..10000 m, on any civil day (23, 24, 25 hours or 1 to 48, in UT)
// of the years 1 to 9999, with any options.
//
// Contract: the times end, are finite, and where they exist are ordered as they must be:
// alot hashachar <= misheyakir <= sunrise <= chatzot <= sunset <= tzeit, and the hours of the
// day by the GRA in their order between sunrise and sunset; at each time found by the Sun's
// depression the Sun's centre (exact, not the track's interpolation) is at that altitude within
// 0.001 degree; candle-lighting, havdalah and the fast times are present exactly on the days
// the calendar's rules give, candle-lighting before sunset that many minutes before it. A time
// that is absent gives its reason. Failures: the errors of the Jewish calendar where it
// refuses the date, and EConvertError or EInvalidOp only where the day's track reaches outside
// the years 1..9999 in dynamical time.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "almanac/zmanim.h"
#include "astro/delta_t.h"
#include "astro/horizon.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/sky_input.h"
#include "tests/support/sky_reference.h"

using namespace almanix;
using namespace almanix::fuzz;

namespace {

constexpr Extended Tolerance = 0.001;
constexpr Extended MinutesPerDay = 1440;

void CheckAltitude(const TObserver& O, const TSkyEvent& E, Extended Target, const char* Name,
                   const std::string& Call) {
    if (!E.Happens) {
        Check(!E.Reason.empty(), Call + ": no " + Name + " and no reason");
        return;
    }
    Check(std::isfinite(E.Instant), Call + ": " + Name + " is not finite");
    const Extended h = testing_support::ReferenceSky(TSkyBody::Sun, O, E.Instant).Altitude;
    Check(std::fabs(h - Target) <= Tolerance, Call + ": at " + Name + " " + Show(E.Instant) +
                                                  " the Sun is at " + Show(h) + ", not " +
                                                  Show(Target));
}

void CheckOrder(const std::vector<std::pair<const char*, const TSkyEvent*>>& Chain,
                const std::string& Call) {
    for (std::size_t i = 0; i < Chain.size(); ++i)
        for (std::size_t j = i + 1; j < Chain.size(); ++j) {
            const TSkyEvent &a = *Chain[i].second, &b = *Chain[j].second;
            if (a.Happens && b.Happens)
                Check(a.Instant <= b.Instant, Call + ": " + Chain[i].first + " " + Show(a.Instant) +
                                                  " after " + Chain[j].first + " " +
                                                  Show(b.Instant));
        }
}

void Zmanim(const TObserver& Observer, const TCivilDay& Day, TDateTime Date,
            const TZmanimOptions& Options, const TJewishDayRules& Rules, const std::string& Call) {
    const TZmanimDay z = ZmanimOfDay(Observer, Day, Date, Options);
    TObserver o = Observer;
    if (!Options.UseElevation) o.Elevation = 0;
    CheckAltitude(o, z.AlotHashachar, -AlotDepression, "alot hashachar", Call);
    CheckAltitude(o, z.Misheyakir, -MisheyakirDepression, "misheyakir", Call);
    CheckAltitude(o, z.Sunrise, SunriseAltitude - HorizonDip(o.Elevation), "sunrise", Call);
    CheckAltitude(o, z.Sunset, SunriseAltitude - HorizonDip(o.Elevation), "sunset", Call);
    CheckAltitude(o, z.Tzeit, -TzeitDepression, "tzeit", Call);
    CheckOrder({{"alot hashachar", &z.AlotHashachar},
                {"misheyakir", &z.Misheyakir},
                {"sunrise", &z.Sunrise},
                {"chatzot", &z.Chatzot},
                {"sunset", &z.Sunset},
                {"tzeit", &z.Tzeit}},
               Call);
    CheckOrder({{"sunrise", &z.Sunrise},
                {"sof zman shma (GRA)", &z.SofZmanShmaGra},
                {"sof zman tfilla (GRA)", &z.SofZmanTfillaGra},
                {"chatzot", &z.Chatzot},
                {"mincha gedola", &z.MinchaGedola},
                {"mincha ketana", &z.MinchaKetana},
                {"plag hamincha", &z.PlagHamincha},
                {"sunset", &z.Sunset}},
               Call);
    CheckOrder({{"sof zman shma (MGA)", &z.SofZmanShmaMga},
                {"sof zman tfilla (MGA)", &z.SofZmanTfillaMga}},
               Call);
    for (const TSkyEvent* e :
         {&z.SofZmanShmaMga, &z.SofZmanShmaGra, &z.SofZmanTfillaMga, &z.SofZmanTfillaGra,
          &z.Chatzot, &z.MinchaGedola, &z.MinchaKetana, &z.PlagHamincha})
        Check(e->Happens ? std::isfinite(e->Instant) : !e->Reason.empty(),
              Call + ": an hour of the day neither finite nor explained");

    Check(z.CandleLighting.has_value() == (Rules.Candles != TCandleKind::None),
          Call + ": candle-lighting against the day's rules");
    Check(z.Havdalah.has_value() == Rules.Havdalah, Call + ": havdalah against the day's rules");
    Check(z.FastBegins.has_value() == (Rules.FastBegins != TFastStart::None),
          Call + ": the fast's beginning against the day's rules");
    Check(z.FastEnds.has_value() == (Rules.FastEnds != TFastKind::None),
          Call + ": the fast's end against the day's rules");
    if (Rules.Candles == TCandleKind::BeforeSunset && z.Sunset.Happens)
        Check(z.CandleLighting->Happens &&
                  std::fabs(z.CandleLighting->Instant -
                            (z.Sunset.Instant - Options.CandleMinutes / MinutesPerDay)) < 1e-9,
              Call + ": candle-lighting is not " + Show(Options.CandleMinutes) +
                  " minutes before sunset");
    if (z.FastEnds && Rules.FastEnds != TFastKind::YomKippur)
        CheckAltitude(o, *z.FastEnds, -FastEndDepression, "the fast's end", Call);
    for (const auto* e : {&z.CandleLighting, &z.Havdalah, &z.FastBegins, &z.FastEnds})
        if (e->has_value())
            Check((*e)->Happens ? std::isfinite((*e)->Instant) : !(*e)->Reason.empty(),
                  Call + ": a time of the day's rules neither finite nor explained");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const TObserver observer = DrawObserver(in);
    const DrawnDay drawn = DrawCivilDay(in);
    const TCivilDay day{drawn.Start, drawn.Start + drawn.Hours / 24, drawn.Start + 0.5};

    TZmanimOptions options;
    options.Israel = in.Bool();
    options.UseElevation = in.Bool();
    if (in.Bool()) options.CandleMinutes = in.Byte() % 61;
    switch (in.Byte() % 4) {
        case 0:
            options.HavdalahDegrees = in.Byte() / 255.0 * 20;
            break;
        case 1:
            options.HavdalahByMinutes = true;
            options.HavdalahMinutes = in.Byte() % 121;
            break;
        default:
            break;
    }

    const std::string call = "ZmanimOfDay(" + Show(observer.Latitude) + ", " +
                             Show(observer.Longitude) + ", " + Show(observer.Elevation) + " m, " +
                             Show(day.Start) + " .. " + Show(day.End) + ")";
    TJewishDayRules rules;
    try {
        rules = JewishDayRules(drawn.Date, options.Israel);
    } catch (const Exception&) {
        return 0;  // the Jewish calendar's own range (its target is calendar_fuzz)
    }
    // The day's track reaches half a day and an hour beyond it.
    const bool edge = DynamicalFromUniversal(day.Start - 0.6) < FirstDay ||
                      DynamicalFromUniversal(day.End + 0.6) >= LastDay + 1;
    try {
        Zmanim(observer, day, drawn.Date, options, rules, call);
    } catch (const EConvertError& e) {
        Check(edge, call + ": EConvertError inside the years: " + e.what());
    } catch (const EInvalidOp& e) {
        Check(edge, call + ": EInvalidOp inside the years: " + e.what());
    } catch (const Exception& e) {
        Fail(call + ": undocumented failure: " + e.what());
    }
    return 0;
}
