#include "chart/sky_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/horizon.h"
#include "civil/civil_day.h"
#include "rtl/exceptions.h"

namespace almanix::chart {

namespace {

constexpr double HoursPerDay = 24;

double Elapsed(const TCivilDay& Day, TDateTime Instant) {
    return static_cast<double>((static_cast<Extended>(Instant) - Day.Start) * HoursPerDay);
}

// "HH:MM" of a wall-clock second count within a day, rounded to the minute.
std::string ClockText(std::int64_t LocalSecond) {
    const std::int64_t minute = civil::FloorMod(civil::FloorDiv(LocalSecond + 30, 60), 1440);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minute / 60),
                  static_cast<int>(minute % 60));
    return text;
}

std::string ClockOf(const civil::TimeZone& Zone, TDateTime Instant) {
    return ClockText(Zone.LocalOf(civil::SecondOfDateTime(Instant)));
}

TLight LightOfAltitude(double Altitude) {
    if (Altitude < AstronomicalTwilightAltitude) return TLight::Night;
    if (Altitude < NauticalTwilightAltitude) return TLight::Astronomical;
    if (Altitude < CivilTwilightAltitude) return TLight::Nautical;
    return TLight::Civil;
}

void Add(std::vector<TLightBand>& Bands, double From, double To, TLight Light) {
    if (!(To > From)) return;
    if (!Bands.empty() && Bands.back().Light == Light)
        Bands.back().To = To;
    else
        Bands.push_back({From, To, Light});
}

}  // namespace

std::vector<TLightChange> LightChanges(const TSkyDay& Sky) {
    using L = TLight;
    const std::pair<const TSkyEvent*, std::pair<L, L>> events[] = {
        {&Sky.AstronomicalDawn, {L::Night, L::Astronomical}},
        {&Sky.NauticalDawn, {L::Astronomical, L::Nautical}},
        {&Sky.CivilDawn, {L::Nautical, L::Civil}},
        {&Sky.Sunrise, {L::Civil, L::Day}},
        {&Sky.Sunset, {L::Day, L::Civil}},
        {&Sky.CivilDusk, {L::Civil, L::Nautical}},
        {&Sky.NauticalDusk, {L::Nautical, L::Astronomical}},
        {&Sky.AstronomicalDusk, {L::Astronomical, L::Night}},
    };
    std::vector<TLightChange> changes;
    for (const auto& [event, lights] : events)
        if (event->Happens) changes.push_back({event->Instant, lights.first, lights.second});
    std::stable_sort(
        changes.begin(), changes.end(),
        [](const TLightChange& a, const TLightChange& b) { return a.Instant < b.Instant; });
    return changes;
}

std::vector<TLightBand> LightBands(const TCivilDay& Day, const TSkyDay& Sky, double StartAltitude) {
    const std::vector<TLightChange> changes = LightChanges(Sky);
    TLight light = !changes.empty()                 ? changes.front().Before
                   : Sky.Sun == TSunState::UpAllDay ? TLight::Day
                                                    : LightOfAltitude(StartAltitude);
    std::vector<TLightBand> bands;
    double from = 0;
    for (const TLightChange& c : changes) {
        const double at = Elapsed(Day, c.Instant);
        Add(bands, from, at, light);
        from = std::max(from, at);
        light = c.After;
    }
    Add(bands, from, Elapsed(Day, Day.End), light);
    return bands;
}

double ClockHours(const civil::TimeZone& Zone, const civil::Date& Date, TDateTime Instant) {
    const std::int64_t ut = civil::SecondOfDateTime(Instant);
    const Extended local = static_cast<Extended>(Instant) +
                           static_cast<Extended>(Zone.Offset(ut)) / civil::SecondsPerDay;
    const Extended midnight =
        civil::DateTimeOfSecond(civil::DayNumber(Date) * civil::SecondsPerDay);
    return static_cast<double>((local - midnight) * HoursPerDay);
}

TDayChart DayChart(const civil::TimeZone& Zone, const civil::Date& Date, const TCivilDay& Day,
                   const TSkyDay& Sky, const TSkyAltitudes& Altitudes,
                   std::optional<TDateTime> Now) {
    const std::size_t n = Altitudes.Instants.size();
    if (n < 2 || Altitudes.Sun.size() != n || Altitudes.Moon.size() != n ||
        Altitudes.Instants.front() != Day.Start || Altitudes.Instants.back() != Day.End)
        throw E_OutOfAlgorithmRange("The altitudes of a chart do not span its day");
    TDayChart chart;
    chart.Date = Date;
    chart.Hours = Elapsed(Day, Day.End);
    chart.SunState = Sky.Sun;
    chart.Bands = LightBands(Day, Sky, static_cast<double>(Altitudes.Sun.front()));
    for (std::size_t i = 0; i < n; ++i) {
        const double hour = Elapsed(Day, Altitudes.Instants[i]);
        chart.Sun.push_back({hour, static_cast<double>(Altitudes.Sun[i])});
        chart.Moon.push_back({hour, static_cast<double>(Altitudes.Moon[i])});
    }
    const std::pair<const TSkyEvent*, TMarkKind> marks[] = {
        {&Sky.Sunrise, TMarkKind::Sunrise},
        {&Sky.Sunset, TMarkKind::Sunset},
        {&Sky.Moonrise, TMarkKind::Moonrise},
        {&Sky.Moonset, TMarkKind::Moonset},
    };
    for (const auto& [event, kind] : marks)
        if (event->Happens)
            chart.Marks.push_back({kind, event->Instant, Elapsed(Day, event->Instant),
                                   ClockOf(Zone, event->Instant)});
    if (Now && *Now >= Day.Start && *Now < Day.End)
        chart.Marks.push_back({TMarkKind::Now, *Now, Elapsed(Day, *Now), ClockOf(Zone, *Now)});
    std::stable_sort(chart.Marks.begin(), chart.Marks.end(),
                     [](const TMark& a, const TMark& b) { return a.Instant < b.Instant; });
    for (int h = 0; h < chart.Hours - 1e-6; ++h) {
        const TDateTime t = static_cast<TDateTime>(Day.Start + h / HoursPerDay);
        chart.Ticks.push_back({static_cast<double>(h), ClockOf(Zone, t)});
    }
    return chart;
}

TYearChart YearChart(const TObserver& Observer, const civil::TimeZone& Zone, int Year,
                     std::optional<civil::Date> Today) {
    TYearChart chart;
    chart.Year = Year;
    for (civil::Date d{Year, 1, 1}; d.Year == Year; d = civil::AddDays(d, 1)) {
        TYearDay day;
        day.Date = d;
        day.Day = civil::CivilDayOf(Zone, d);
        TSkyAltitudes altitudes;
        day.Sky = SkyOfDay(Observer, day.Day, 1, altitudes);
        day.Offset = Zone.Offset(civil::SecondOfDateTime(day.Day.Noon));
        // The day's bands moved from elapsed hours to the wall clock.
        for (const TLightBand& b :
             LightBands(day.Day, day.Sky, static_cast<double>(altitudes.Sun.front()))) {
            const auto clock = [&](double Hour) {
                return ClockHours(Zone, d,
                                  static_cast<TDateTime>(day.Day.Start + Hour / HoursPerDay));
            };
            const double from = day.Bands.empty() ? clock(b.From) : day.Bands.back().To;
            day.Bands.push_back({from, std::max(from, clock(b.To)), b.Light});
        }
        if (!chart.Days.empty() && chart.Days.back().Offset != day.Offset)
            chart.OffsetChanges.push_back(static_cast<int>(chart.Days.size()));
        if (Today && *Today == d) chart.Today = static_cast<int>(chart.Days.size());
        chart.Days.push_back(std::move(day));
    }
    return chart;
}

}  // namespace almanix::chart
