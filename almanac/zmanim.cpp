#include "almanac/zmanim.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "astro/rise_set.h"

namespace almanix {
namespace {

constexpr Extended MinutesPerDay = 1440;

TSkyEvent At(TDateTime Instant) {
    TSkyEvent e;
    e.Happens = true;
    e.Instant = Instant;
    return e;
}

TSkyEvent Missing(const std::string& Reason) {
    TSkyEvent e;
    e.Reason = Reason;
    return e;
}

// Base plus Fraction of the span from Start to End; absent when either is.
TSkyEvent Between(const TSkyEvent& Start, const TSkyEvent& End, Extended Fraction,
                  Extended Shift = 0) {
    if (!Start.Happens) return Missing(Start.Reason);
    if (!End.Happens) return Missing(End.Reason);
    const TDateTime a = Start.Instant - Shift, b = End.Instant + Shift;
    return At(a + (b - a) * Fraction);
}

TSkyEvent Offset(const TSkyEvent& Base, Extended Minutes) {
    return Base.Happens ? At(Base.Instant + Minutes / MinutesPerDay) : Missing(Base.Reason);
}

std::string Degrees(Extended Value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(Value));
    return text;
}

// The Sun's track around one civil day and the culmination that is its middle.
class TDayTrack {
public:
    TDayTrack(const TObserver& Observer, const TCivilDay& Day)
        : track_(TSkyBody::Sun, Observer, Day.Start - 0.5, Day.End + 0.5) {
        transit_ = Day.Noon;
        Extended best = 1;
        for (const TDateTime t : track_.Transits())
            if (std::fabs(t - Day.Noon) < best) {
                best = std::fabs(t - Day.Noon);
                transit_ = t;
            }
    }

    // The last upward pass through Altitude in the half day before the culmination (Morning)
    // or the first downward pass in the half day after it.
    TSkyEvent Pass(const TCrossings& C, bool Morning, Extended Altitude,
                   const std::string& Depression) const {
        if (Morning) {
            for (auto it = C.Rises.rbegin(); it != C.Rises.rend(); ++it)
                if (*it <= transit_ && *it > transit_ - 0.5) return At(*it);
        } else {
            for (const TDateTime t : C.Sets)
                if (t >= transit_ && t < transit_ + 0.5) return At(t);
        }
        const bool sunrise = Depression.empty();
        if (track_.Altitude(transit_) < Altitude)
            return Missing(sunrise ? "The Sun is down all day"
                                   : "The Sun stays more than " + Depression +
                                         "° below the horizon all day");
        const TDateTime night = Morning ? transit_ - 0.5 : transit_ + 0.5;
        if (track_.Altitude(night) > Altitude)
            return Missing(sunrise ? "The Sun is up all day"
                                   : "The Sun does not reach " + Depression +
                                         "° below the horizon this night");
        return Missing(sunrise ? (Morning ? "No sunrise on this day" : "No sunset on this day")
                               : "The Sun does not pass " + Depression +
                                     "° below the horizon on this " +
                                     (Morning ? "morning" : "evening"));
    }

    TSkyEvent Depression(Extended Degrees_, bool Morning) const {
        return Pass(track_.Crossings(-Degrees_), Morning, -Degrees_, Degrees(Degrees_));
    }
    const TSkyTrack& Track() const { return track_; }

private:
    TSkyTrack track_;
    TDateTime transit_;
};

}  // namespace

TJewishDayRules JewishDayRules(const TJewishDay& Today, bool Israel) {
    const TJewishDay tomorrow = NextJewishDay(Today, Israel);
    TJewishDayRules r;
    r.Holy = Today.Holy;
    if (tomorrow.Holy)
        r.Candles = !r.Holy || tomorrow.WeekDay == wdSaturday ? TCandleKind::BeforeSunset
                                                              : TCandleKind::AtNightfall;
    r.Havdalah = r.Holy && !tomorrow.Holy;
    if (Today.Fast == TFastKind::Minor) r.FastBegins = TFastStart::AtDawn;
    if (tomorrow.Fast == TFastKind::TishaBAv || tomorrow.Fast == TFastKind::YomKippur)
        r.FastBegins = TFastStart::AtSunset;
    r.FastEnds = Today.Fast;
    return r;
}

TJewishDayRules JewishDayRules(TDateTime Day, bool Israel) {
    return JewishDayRules(JewishDayOf(Day, Israel), Israel);
}

TZmanimDay ZmanimOfDay(const TObserver& Observer, const TCivilDay& Day, TDateTime Date,
                       const TZmanimOptions& Options) {
    return ZmanimOfDay(Observer, Day, JewishDayOf(Date, Options.Israel), Options);
}

TZmanimDay ZmanimOfDay(const TObserver& Observer, const TCivilDay& Day, const TJewishDay& Jewish,
                       const TZmanimOptions& Options) {
    const TJewishDay& jewish = Jewish;
    const TJewishDayRules rules = JewishDayRules(jewish, Options.Israel);
    TObserver observer = Observer;
    if (!Options.UseElevation) observer.Elevation = 0;
    const TDayTrack track(observer, Day);
    const TCrossings riseSet = track.Track().RiseSet();
    const Extended horizon = SunriseAltitude - HorizonDip(observer.Elevation);

    TZmanimDay z;
    z.Jewish = jewish;
    z.AlotHashachar = track.Depression(AlotDepression, true);
    z.Misheyakir = track.Depression(MisheyakirDepression, true);
    z.Sunrise = track.Pass(riseSet, true, horizon, std::string());
    z.Sunset = track.Pass(riseSet, false, horizon, std::string());
    z.Tzeit = track.Depression(TzeitDepression, false);
    constexpr Extended mga = 72.0 / MinutesPerDay;
    z.SofZmanShmaGra = Between(z.Sunrise, z.Sunset, 3.0 / 12);
    z.SofZmanTfillaGra = Between(z.Sunrise, z.Sunset, 4.0 / 12);
    z.SofZmanShmaMga = Between(z.Sunrise, z.Sunset, 3.0 / 12, mga);
    z.SofZmanTfillaMga = Between(z.Sunrise, z.Sunset, 4.0 / 12, mga);
    z.Chatzot = Between(z.Sunrise, z.Sunset, 6.0 / 12);
    z.MinchaGedola = Between(z.Sunrise, z.Sunset, 6.5 / 12);
    z.MinchaKetana = Between(z.Sunrise, z.Sunset, 9.5 / 12);
    z.PlagHamincha = Between(z.Sunrise, z.Sunset, 10.75 / 12);

    auto nightfall = [&] {
        if (Options.HavdalahByMinutes) return Offset(z.Sunset, Options.HavdalahMinutes);
        if (Options.HavdalahDegrees == TzeitDepression) return z.Tzeit;
        return track.Depression(Options.HavdalahDegrees, false);
    };
    if (rules.Candles == TCandleKind::BeforeSunset)
        z.CandleLighting = Offset(z.Sunset, -Options.CandleMinutes);
    else if (rules.Candles == TCandleKind::AtNightfall)
        z.CandleLighting = nightfall();
    if (rules.Havdalah) z.Havdalah = nightfall();
    if (rules.FastBegins == TFastStart::AtDawn) z.FastBegins = z.AlotHashachar;
    if (rules.FastBegins == TFastStart::AtSunset) z.FastBegins = z.Sunset;
    if (rules.FastEnds == TFastKind::YomKippur)
        z.FastEnds = z.Havdalah ? *z.Havdalah : nightfall();
    else if (rules.FastEnds != TFastKind::None)
        z.FastEnds = track.Depression(FastEndDepression, false);
    return z;
}

}  // namespace almanix
