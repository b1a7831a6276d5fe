// The models of the Sun and Moon charts, drawn from the sky of each civil day (almanac/sky.h)
// and nothing computed again: the day (a band of the civil date in the place's zone, shaded by
// the light, with the altitudes of the Sun and the Moon and the times of rising and setting)
// and the year (each day's light as bands of the wall clock, so that the daylight-saving
// changes show as steps). A painter of the windows and the SVG writer (chart/svg.h) draw them.
// Time scale: the instants are UT TDateTimes as SkyOfDay gives them; positions on a day's band
// are hours elapsed since the civil day's start (23 or 25 on a day of a daylight-saving
// change), positions on the year's are hours of the wall clock after the date's midnight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "almanac/sky.h"
#include "civil/civil_date.h"
#include "civil/time_zone.h"
#include "rtl/types.h"

namespace almanix::chart {

// The light of a stretch of the day by the Sun's altitude, darkest first: night below -18
// degrees, astronomical twilight up to -12, nautical up to -6, civil up to sunrise and sunset,
// day above.
enum class TLight { Night, Astronomical, Nautical, Civil, Day };

// A stretch of one light: [From, To) in hours (elapsed on the day's band, of the wall clock on
// the year's). The bands of a day follow one another without gap from its start to its end,
// and neighbours differ in light; each boundary is the instant of a twilight, sunrise or
// sunset of the day's sky.
struct TLightBand {
    double From;
    double To;
    TLight Light;
};

// The light on either side of each event of the Sun: dawns and sunrise brighten, the rest
// darken. Events that do not happen are left out; in time order.
struct TLightChange {
    TDateTime Instant;  // UT
    TLight Before, After;
};
std::vector<TLightChange> LightChanges(const TSkyDay& Sky);

// The bands of the civil day Day from its sky: boundaries at LightChanges(Sky), the light
// before the first from that change, or on a day without any from the Sun's state and
// StartAltitude (the Sun's altitude at the day's start, degrees). Hours elapsed since
// Day.Start.
std::vector<TLightBand> LightBands(const TCivilDay& Day, const TSkyDay& Sky, double StartAltitude);

struct TAltitudePoint {
    double Hour;      // elapsed since the day's start
    double Altitude;  // degrees, -90..90
};

enum class TMarkKind { Sunrise, Sunset, Moonrise, Moonset, Now };

struct TMark {
    TMarkKind Kind;
    TDateTime Instant;  // UT
    double Hour;        // elapsed since the day's start
    std::string Clock;  // the zone's wall clock, "06:31" (rounded to the minute)
};

struct TTick {
    double Hour;        // elapsed since the day's start: each full hour after it
    std::string Clock;  // the wall clock there, "03:00" (after a change "03:00" follows "01:00")
};

struct TDayChart {
    civil::Date Date;
    double Hours = 24;                 // the day's length, elapsed hours (23, 24 or 25)
    std::vector<TLightBand> Bands;     // cover [0, Hours]
    std::vector<TAltitudePoint> Sun;   // the Sun's centre, from 0 to Hours
    std::vector<TAltitudePoint> Moon;  // the Moon's upper limb
    std::vector<TMark> Marks;          // sunrise, sunset, moonrise, moonset, now; time order
    std::vector<TTick> Ticks;          // every hour, from 0
    TSunState SunState = TSunState::RisesAndSets;  // UpAllDay: polar day, DownAllDay: night
};

// Given:    Zone, Date   the civil date of the chart in the place's zone
//           Day          civil::CivilDayOf(Zone, Date)
//           Sky, Altitudes  SkyOfDay(Observer, Day, Samples, Altitudes) (almanac/sky.h)
//           Now          the present instant (UT): marked when it falls within the day
// Returned: the day's chart
// Notes:    Raises E_OutOfAlgorithmRange when Altitudes do not span Day (fewer than two
//           samples, or first and last not its start and end).
TDayChart DayChart(const civil::TimeZone& Zone, const civil::Date& Date, const TCivilDay& Day,
                   const TSkyDay& Sky, const TSkyAltitudes& Altitudes,
                   std::optional<TDateTime> Now = std::nullopt);

// The altitude samples DayChart is meant for: every 10 minutes of a 24-hour day.
inline constexpr int DayChartSamples = 144;

struct TYearDay {
    civil::Date Date;
    TCivilDay Day;                  // UT bounds
    TSkyDay Sky;                    // the day's sky, for the times a pointer asks for
    std::vector<TLightBand> Bands;  // hours of the wall clock, 0..24
    int Offset = 0;                 // the zone's offset at noon, seconds east of UT
};

struct TYearChart {
    int Year = 0;
    std::vector<TYearDay> Days;      // 1 January to 31 December
    std::vector<int> OffsetChanges;  // indices of days whose offset differs from the day before
    int Today = -1;                  // index of today, or -1 when today is not in the year
};

// Given:    Observer, Zone, Year (1..9999)
//           Today   the zone's date today, marked when it lies in Year
// Returned: the chart of the year: every civil day's sky (SkyOfDay) and its bands
// Notes:    Raises EConvertError "Invalid argument to date encode" outside the years 1..9999,
//           and SkyOfDay's errors.
TYearChart YearChart(const TObserver& Observer, const civil::TimeZone& Zone, int Year,
                     std::optional<civil::Date> Today = std::nullopt);

// Hours of the wall clock of Zone after the midnight of Date at UT instant Instant.
double ClockHours(const civil::TimeZone& Zone, const civil::Date& Date, TDateTime Instant);

}  // namespace almanix::chart
