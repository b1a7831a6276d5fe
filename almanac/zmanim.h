// The Jewish times of one civil day at one place (zmanim): dawn and nightfall by the Sun's
// depression, the seasonal hours of the day by the two usual reckonings, and, on the days they
// occur, candle-lighting, havdalah and the beginning and end of a fast.
//
// The hours: a seasonal hour is a twelfth of the day. By the GRA (R. Eliyahu of Vilna) the day
// runs from sunrise to sunset; by the MGA (Magen Avraham, Orach Chayim 58:1) from 72 minutes
// before sunrise to 72 minutes after sunset. The latest time for the morning Shema is the end of
// the third hour, for the morning prayer the end of the fourth; chatzot is the middle of the
// day (sunrise to sunset), mincha gedola 6.5, mincha ketana 9.5 and plag hamincha 10.75 hours
// after sunrise (GRA hours).
//
// Depressions: alot hashachar 16.1 degrees (72 minutes before sunrise at Jerusalem's equinox),
// misheyakir 11.5, tzeit hakochavim 8.5 (three small stars), the Sun's centre, geometric.
// Sunrise and sunset are those of the almanacs (the Sun's centre 50' below the horizon) at sea
// level, unless asked to lower them by the dip for the observer's elevation.
//
// A fast ends at nightfall by the Sun 7.083 degrees (7 deg 5') below the horizon: the
// appearance of three medium stars (R. Y. M. Tucazinsky, Bein HaShmashot, Jerusalem 1929),
// the time the Jerusalem calendars print for the end of the minor fasts and of Tisha B'Av.
// Yom Kippur ends with the holy day itself, at the havdalah time.
//
// Time scale: UT in and out (TDateTime days since 1899-12-30), as almanac/sky.h.
#pragma once

#include <optional>
#include <string>

#include "almanac/jewish_day.h"
#include "almanac/sky.h"
#include "astro/horizon.h"
#include "rtl/types.h"

namespace almanix {

inline constexpr Extended AlotDepression = 16.1;
inline constexpr Extended MisheyakirDepression = 11.5;
inline constexpr Extended TzeitDepression = 8.5;
inline constexpr Extended FastEndDepression = 7.083;

struct TZmanimOptions {
    bool Israel = false;          // Israel's festival days instead of the diaspora's
    Extended CandleMinutes = 18;  // candle-lighting, minutes before sunset
    // Nightfall for havdalah and for candles lit after a holy day: the Sun HavdalahDegrees
    // below the horizon, or HavdalahMinutes after sunset when ByMinutes is set.
    Extended HavdalahDegrees = TzeitDepression;
    bool HavdalahByMinutes = false;
    Extended HavdalahMinutes = 0;
    // Sunrise and sunset lowered by the dip for the observer's elevation; false: sea level.
    bool UseElevation = false;
};

// What a civil day holds by the calendar alone (the evening of a day belongs to the next
// Jewish date).
enum class TCandleKind { None, BeforeSunset, AtNightfall };
enum class TFastStart { None, AtDawn, AtSunset };

struct TJewishDayRules {
    bool Holy = false;                         // the Sabbath or a festival day (yom tov)
    TCandleKind Candles = TCandleKind::None;   // candles for the holy day that begins tonight
    bool Havdalah = false;                     // a holy day ends tonight, none follows
    TFastStart FastBegins = TFastStart::None;  // a fast begins on this civil date
    TFastKind FastEnds = TFastKind::None;      // the fast of this day ends tonight
};

// Given:    Day     a whole TDateTime (its time of day is ignored)
//           Israel  Israel's schedule (one festival day where the diaspora keeps two)
// Returned: the day's rules. Holy days: the Sabbath, 1-2 and 10 Tishri, 15 and 22 Tishri,
//           15 and 21 Nisan, 6 Sivan, and in the diaspora also 16 and 23 Tishri, 16 and 22
//           Nisan, 7 Sivan. Candles are lit before sunset on the eve of a holy day, also on a
//           festival that a Sabbath follows; at nightfall where a festival follows the Sabbath
//           or another festival day. Fasts: Tzom Gedaliah, Asara B'Tevet, Ta'anit Esther, Ta'anit
//           Bechorot (14 Nisan, the Thursday before when that is a Sabbath), Tzom Tammuz (from
//           dawn; a fast on a Friday ends at nightfall too, Orach Chayim 249:4), Tisha B'Av and Yom
//           Kippur (from sunset the evening before), with the postponements of holidays.h.
//           The holy days and fasts are those of almanac/jewish_day.h.
// Notes:    Raises the errors of DateToJewish outside its range (Day or the next day).
TJewishDayRules JewishDayRules(TDateTime Day, bool Israel);

// The same for a day already converted (JewishDayOf with the same Israel).
TJewishDayRules JewishDayRules(const TJewishDay& Today, bool Israel);

struct TZmanimDay {
    TSkyEvent AlotHashachar, Misheyakir, Sunrise;
    TSkyEvent SofZmanShmaMga, SofZmanShmaGra, SofZmanTfillaMga, SofZmanTfillaGra;
    TSkyEvent Chatzot, MinchaGedola, MinchaKetana, PlagHamincha, Sunset, Tzeit;
    // Present on the days they occur (JewishDayRules); an event that is due but cannot be
    // computed (no sunset) has Happens false and the reason.
    std::optional<TSkyEvent> CandleLighting, Havdalah, FastBegins, FastEnds;
    // The Jewish day of Date, converted once for the rules above; a caller writes the Jewish
    // date and asks for the portion (ParshaOn(Jewish, Israel)) from it.
    TJewishDay Jewish;
};

// Given:    Observer   the place
//           Day        the civil day in UT (as SkyOfDay)
//           Date       the civil date, a whole TDateTime
//           Options
// Returned: the day's times, UT. Morning times (alot, misheyakir, sunrise) are the last
//           crossing before the Sun's culmination nearest the day's local noon, evening times
//           the first after it, so that at high latitudes a nightfall after midnight still
//           belongs to its day. A time the Sun does not reach is absent with the reason ("The
//           Sun does not reach 16.1° below the horizon this night", "No sunset on this day",
//           "No sunrise on this day"); a time derived from an absent one gives the same reason.
// Notes:    Raises the errors of SkyOfDay and of JewishDayRules.
TZmanimDay ZmanimOfDay(const TObserver& Observer, const TCivilDay& Day, TDateTime Date,
                       const TZmanimOptions& Options);

// The same for a date already converted (JewishDayOf(Date, Options.Israel)): a caller that
// writes the Jewish date also where the times cannot be computed converts it once.
TZmanimDay ZmanimOfDay(const TObserver& Observer, const TCivilDay& Day, const TJewishDay& Jewish,
                       const TZmanimOptions& Options);

}  // namespace almanix
