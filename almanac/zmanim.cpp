#include "almanac/zmanim.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "astro/rise_set.h"
#include "calendar/jewish.h"

namespace almanix {
namespace {

constexpr Extended MinutesPerDay = 1440;

// Months as calendar/jewish.h numbers them.
constexpr std::uint16_t Nisan = 1, Sivan = 3, Tammuz = 4, Av = 5, Tishri = 7, Tevet = 10, Adar = 12,
                        Adar2 = 13;

struct TJewishDate {
    std::uint16_t Year, Month, Day;
    int WeekDay;  // 0 Saturday .. 6 Friday
};

TJewishDate JewishOf(TDateTime Day) {
    TJewishDate d{};
    DateToJewish(Day, d.Year, d.Month, d.Day);
    // TDateTime 0, 30 December 1899, was a Saturday.
    const auto n = static_cast<std::int64_t>(std::floor(Day));
    d.WeekDay = static_cast<int>(((n % 7) + 7) % 7);
    return d;
}

constexpr int Saturday = 0, Sunday = 1, Thursday = 5;

bool IsHoly(const TJewishDate& D, bool Israel) {
    if (D.WeekDay == Saturday) return true;
    const int m = D.Month, d = D.Day;
    if (m == Tishri) {
        if (d == 1 || d == 2 || d == 10 || d == 15 || d == 22) return true;
        if (!Israel && (d == 16 || d == 23)) return true;
    }
    if (m == Nisan) {
        if (d == 15 || d == 21) return true;
        if (!Israel && (d == 16 || d == 22)) return true;
    }
    if (m == Sivan) return d == 6 || (!Israel && d == 7);
    return false;
}

// The fast kept on D, with the postponements: a fast that falls on a Sabbath moves to the
// Sunday, Ta'anit Esther back to the Thursday.
TFastKind FastOf(const TJewishDate& D) {
    const int m = D.Month, d = D.Day, w = D.WeekDay;
    auto kept = [&](int Day, int Moved, int MovedWeekDay) {
        return (d == Day && w != Saturday) || (d == Moved && w == MovedWeekDay);
    };
    if (m == Tishri && d == 10) return TFastKind::YomKippur;
    if (m == Av && kept(9, 10, Sunday)) return TFastKind::TishaBAv;
    if (m == Tishri && kept(3, 4, Sunday)) return TFastKind::Minor;
    if (m == Tevet && d == 10) return TFastKind::Minor;
    if (m == Nisan && kept(14, 12, Thursday)) return TFastKind::Minor;  // the firstborn's
    if (m == Tammuz && kept(17, 18, Sunday)) return TFastKind::Minor;
    const std::uint16_t lastAdar = JewishYearType(D.Year) >= 3 ? Adar2 : Adar;
    if (m == lastAdar && kept(13, 11, Thursday)) return TFastKind::Minor;
    return TFastKind::None;
}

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

TJewishDayRules JewishDayRules(TDateTime Day, bool Israel) {
    const TDateTime day = std::floor(Day);
    const TJewishDate today = JewishOf(day), tomorrow = JewishOf(day + 1);
    TJewishDayRules r;
    r.Holy = IsHoly(today, Israel);
    const bool holyTomorrow = IsHoly(tomorrow, Israel);
    if (holyTomorrow)
        r.Candles = !r.Holy || tomorrow.WeekDay == Saturday ? TCandleKind::BeforeSunset
                                                            : TCandleKind::AtNightfall;
    r.Havdalah = r.Holy && !holyTomorrow;
    const TFastKind fastToday = FastOf(today), fastTomorrow = FastOf(tomorrow);
    if (fastToday == TFastKind::Minor) r.FastBegins = TFastStart::AtDawn;
    if (fastTomorrow == TFastKind::TishaBAv || fastTomorrow == TFastKind::YomKippur)
        r.FastBegins = TFastStart::AtSunset;
    r.FastEnds = fastToday;
    return r;
}

TZmanimDay ZmanimOfDay(const TObserver& Observer, const TCivilDay& Day, TDateTime Date,
                       const TZmanimOptions& Options) {
    const TJewishDayRules rules = JewishDayRules(Date, Options.Israel);
    TObserver observer = Observer;
    if (!Options.UseElevation) observer.Elevation = 0;
    const TDayTrack track(observer, Day);
    const TCrossings riseSet = track.Track().RiseSet();
    const Extended horizon = SunriseAltitude - HorizonDip(observer.Elevation);

    TZmanimDay z;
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
