// The Sun and Moon charts: the day's and the year's model against the sky they are drawn from
// (every band boundary is an event of SkyOfDay, every event a boundary), and the SVG read back
// by Python's XML parser against the model.
#include "chart/sky_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astro/horizon.h"
#include "chart/svg.h"
#include "civil/civil_day.h"
#include "rtl/exceptions.h"

namespace almanix::chart {
namespace {

constexpr double OneSecondInHours = 1.0 / 3600;

using L = TLight;

struct Case {
    const char* Name;
    TObserver Place;
    const char* Zone;
    civil::Date Date;
    double Hours;
    std::vector<TLight> Lights;
    TSunState Sun;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"equator",
         {0, -78.5, 0},
         "America/Guayaquil",
         {2026, 3, 20},
         24,
         {L::Night, L::Astronomical, L::Nautical, L::Civil, L::Day, L::Civil, L::Nautical,
          L::Astronomical, L::Night},
         TSunState::RisesAndSets},
        // The clocks go forward at 02:00: a day of 23 hours.
        {"berlin-spring",
         {52.52, 13.40, 34},
         "Europe/Berlin",
         {2026, 3, 29},
         23,
         {L::Night, L::Astronomical, L::Nautical, L::Civil, L::Day, L::Civil, L::Nautical,
          L::Astronomical, L::Night},
         TSunState::RisesAndSets},
        {"berlin-autumn",
         {52.52, 13.40, 34},
         "Europe/Berlin",
         {2026, 10, 25},
         25,
         {L::Night, L::Astronomical, L::Nautical, L::Civil, L::Day, L::Civil, L::Nautical,
          L::Astronomical, L::Night},
         TSunState::RisesAndSets},
        {"tromso-midsummer",
         {69.65, 18.96, 0},
         "Europe/Oslo",
         {2026, 6, 21},
         24,
         {L::Day},
         TSunState::UpAllDay},
        // Polar night: the Sun climbs to about -3 degrees at noon.
        {"tromso-midwinter",
         {69.65, 18.96, 0},
         "Europe/Oslo",
         {2026, 12, 21},
         24,
         {L::Night, L::Astronomical, L::Nautical, L::Civil, L::Nautical, L::Astronomical, L::Night},
         TSunState::DownAllDay},
        // At the pole ten days before the equinox the Sun circles at about -4 degrees: civil
        // twilight all day, with no event to draw a boundary from.
        {"north-pole", {90, 0, 0}, "UTC", {2026, 3, 10}, 24, {L::Civil}, TSunState::DownAllDay},
    };
    return cases;
}

civil::TimeZone Zone(const char* Name) {
    const std::optional<civil::TimeZone> zone = civil::TimeZone::FindIana(Name);
    if (!zone) throw std::runtime_error(std::string("no zone ") + Name);
    return *zone;
}

struct Built {
    TCivilDay Day;
    TSkyDay Sky;
    TDayChart Chart;
};

Built Build(const Case& c, std::optional<TDateTime> Now = std::nullopt) {
    const civil::TimeZone zone = Zone(c.Zone);
    Built b;
    b.Day = civil::CivilDayOf(zone, c.Date);
    TSkyAltitudes altitudes;
    b.Sky = SkyOfDay(c.Place, b.Day, DayChartSamples, altitudes);
    b.Chart = DayChart(zone, c.Date, b.Day, b.Sky, altitudes, Now);
    return b;
}

double HourOf(const TCivilDay& Day, TDateTime T) {
    return static_cast<double>((static_cast<Extended>(T) - Day.Start) * 24);
}

// The altitude of a curve at Hour, interpolated between its samples.
double CurveAt(const std::vector<TAltitudePoint>& Curve, double Hour) {
    const auto after =
        std::lower_bound(Curve.begin(), Curve.end(), Hour,
                         [](const TAltitudePoint& p, double h) { return p.Hour < h; });
    if (after == Curve.begin()) return after->Altitude;
    const auto before = after - 1;
    return before->Altitude + (after->Altitude - before->Altitude) * (Hour - before->Hour) /
                                  (after->Hour - before->Hour);
}

TEST(DayChart, BandsFollowTheSunsEventsAndNothingElse) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const Built b = Build(c);
        const TDayChart& chart = b.Chart;
        EXPECT_NEAR(chart.Hours, c.Hours, 1e-9);
        EXPECT_EQ(chart.SunState, c.Sun);
        std::vector<TLight> lights;
        for (const TLightBand& band : chart.Bands) lights.push_back(band.Light);
        EXPECT_EQ(lights, c.Lights);
        ASSERT_FALSE(chart.Bands.empty());
        EXPECT_EQ(chart.Bands.front().From, 0);
        EXPECT_NEAR(chart.Bands.back().To, chart.Hours, 1e-9);
        std::vector<double> edges, events;
        for (std::size_t i = 0; i + 1 < chart.Bands.size(); ++i) {
            EXPECT_EQ(chart.Bands[i].To, chart.Bands[i + 1].From);
            edges.push_back(chart.Bands[i].To);
        }
        for (const TSkyEvent* e :
             {&b.Sky.AstronomicalDawn, &b.Sky.NauticalDawn, &b.Sky.CivilDawn, &b.Sky.Sunrise,
              &b.Sky.Sunset, &b.Sky.CivilDusk, &b.Sky.NauticalDusk, &b.Sky.AstronomicalDusk})
            if (e->Happens) events.push_back(HourOf(b.Day, e->Instant));
        std::sort(events.begin(), events.end());
        ASSERT_EQ(edges.size(), events.size());
        for (std::size_t i = 0; i < edges.size(); ++i) EXPECT_NEAR(edges[i], events[i], 1e-9);

        // The marks sit at the events, and the curves pass the altitudes of the events there.
        const std::pair<const TSkyEvent*, TMarkKind> marked[] = {
            {&b.Sky.Sunrise, TMarkKind::Sunrise},
            {&b.Sky.Sunset, TMarkKind::Sunset},
            {&b.Sky.Moonrise, TMarkKind::Moonrise},
            {&b.Sky.Moonset, TMarkKind::Moonset}};
        for (const auto& [event, kind] : marked) {
            const auto mark = std::find_if(chart.Marks.begin(), chart.Marks.end(),
                                           [&](const TMark& m) { return m.Kind == kind; });
            ASSERT_EQ(mark != chart.Marks.end(), event->Happens);
            if (!event->Happens) continue;
            EXPECT_NEAR(mark->Hour, HourOf(b.Day, event->Instant), 1e-9);
            const bool sun = kind == TMarkKind::Sunrise || kind == TMarkKind::Sunset;
            const double target =
                (sun ? SunriseAltitude : -HorizonRefraction) - HorizonDip(c.Place.Elevation);
            EXPECT_NEAR(CurveAt(sun ? chart.Sun : chart.Moon, mark->Hour), target, 0.05);
        }
        EXPECT_EQ(chart.Sun.front().Hour, 0);
        EXPECT_NEAR(chart.Sun.back().Hour, chart.Hours, 1e-9);
        EXPECT_EQ(chart.Ticks.size(), static_cast<std::size_t>(c.Hours));
    }
}

TEST(DayChart, TicksReadTheWallClockAndNowIsMarkedOnlyWithinTheDay) {
    const Case& spring = Cases()[1];
    const Built b = Build(spring);
    std::vector<std::string> clocks;
    for (const TTick& t : b.Chart.Ticks) clocks.push_back(t.Clock);
    EXPECT_EQ(clocks[1], "01:00");
    EXPECT_EQ(clocks[2], "03:00");  // 02:00 never comes
    EXPECT_EQ(clocks.back(), "23:00");

    const TDateTime noon = b.Day.Noon;
    const Built now = Build(spring, noon);
    const auto mark = std::find_if(now.Chart.Marks.begin(), now.Chart.Marks.end(),
                                   [](const TMark& m) { return m.Kind == TMarkKind::Now; });
    ASSERT_NE(mark, now.Chart.Marks.end());
    EXPECT_EQ(mark->Clock, "12:00");
    EXPECT_NEAR(mark->Hour, 11, 1e-9);  // eleven hours after midnight on this day
    EXPECT_TRUE(std::is_sorted(now.Chart.Marks.begin(), now.Chart.Marks.end(),
                               [](const TMark& x, const TMark& y) { return x.Hour < y.Hour; }));
    for (const TDateTime outside : {b.Day.End, static_cast<TDateTime>(b.Day.Start - 1e-6)}) {
        const Built other = Build(spring, outside);
        EXPECT_TRUE(std::none_of(other.Chart.Marks.begin(), other.Chart.Marks.end(),
                                 [](const TMark& m) { return m.Kind == TMarkKind::Now; }));
    }
}

TEST(DayChart, RefusesAltitudesOfAnotherDay) {
    const Case& c = Cases()[0];
    const Built b = Build(c);
    TSkyAltitudes wrong;
    SkyOfDay(c.Place, {b.Day.Start + 1, b.Day.End + 1, b.Day.Noon + 1}, 4, wrong);
    EXPECT_THROW(DayChart(Zone(c.Zone), c.Date, b.Day, b.Sky, wrong), E_OutOfAlgorithmRange);
    EXPECT_THROW(DayChart(Zone(c.Zone), c.Date, b.Day, b.Sky, TSkyAltitudes{}),
                 E_OutOfAlgorithmRange);
}

TEST(YearChart, DaysAreOnTheWallClockWithTheChangesAndTodayMarked) {
    const TObserver berlin{52.52, 13.40, 34};
    const civil::TimeZone zone = Zone("Europe/Berlin");
    const TYearChart year = YearChart(berlin, zone, 2026, civil::Date{2026, 6, 1});
    ASSERT_EQ(year.Days.size(), 365u);
    EXPECT_EQ(year.OffsetChanges, (std::vector<int>{87, 297}));  // 29 March, 25 October
    EXPECT_EQ(year.Today, 151);
    EXPECT_EQ(YearChart(berlin, zone, 2026, civil::Date{2027, 6, 1}).Today, -1);
    for (const int i : {0, 86, 87, 88, 171, 297, 364}) {
        const TYearDay& d = year.Days[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        // Sunrise and sunset are the day band's edges, at their times on the wall clock: the
        // hours elapsed since midnight moved by the change of the clocks since then.
        const auto day = std::find_if(d.Bands.begin(), d.Bands.end(),
                                      [](const TLightBand& b) { return b.Light == L::Day; });
        ASSERT_NE(day, d.Bands.end());
        const auto clockShift = [&](TDateTime t) {
            return (zone.Offset(civil::SecondOfDateTime(t)) -
                    zone.Offset(civil::SecondOfDateTime(d.Day.Start))) /
                   3600.0;
        };
        for (const auto& [edge, event] : {std::pair{day->From, d.Sky.Sunrise.Instant},
                                          std::pair{day->To, d.Sky.Sunset.Instant}})
            EXPECT_NEAR(edge, HourOf(d.Day, event) + clockShift(event), 1e-6);
        EXPECT_NEAR(d.Bands.front().From, 0, 1e-9);
        EXPECT_NEAR(d.Bands.back().To, 24, 1e-9);
    }
    // The step of the change shows: sunrise on the wall clock an hour later overnight.
    const auto sunrise = [&](int i) {
        const TYearDay& d = year.Days[static_cast<std::size_t>(i)];
        return ClockHours(zone, d.Date, d.Sky.Sunrise.Instant);
    };
    EXPECT_NEAR(sunrise(87) - sunrise(86), 1 - 2.0 / 60, 1.5 / 60);
}

#ifdef CHART_SVG_READER
// The bands of each picture, read back by Python's XML parser (tests/chart/svg_bands.py) in one
// run: for each picture its lines, in the order given.
std::vector<std::vector<std::string>> ReadBack(
    const std::vector<std::pair<std::string, std::string>>& Pictures) {
    std::string command = std::string("python3 ") + CHART_SVG_READER;
    std::vector<std::string> paths;
    for (const auto& [name, svg] : Pictures) {
        paths.push_back(::testing::TempDir() + "almanix_chart_" + name + ".svg");
        std::ofstream(paths.back()) << svg;
        command += " " + paths.back();
    }
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::vector<std::string>> found;
    char line[256];
    while (pipe && std::fgets(line, sizeof line, pipe.get())) {
        if (std::string(line).rfind("== ", 0) == 0)
            found.emplace_back();
        else if (!found.empty())
            found.back().emplace_back(line);
    }
    EXPECT_EQ(pclose(pipe.release()), 0) << "python3 could not read the pictures";
    for (const std::string& path : paths) std::remove(path.c_str());
    return found;
}

TEST(ChartSvg, ParsesAsXmlAndItsBandEdgesAreTheModels) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    std::vector<TDayChart> days;
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const Case& c : Cases())
        for (const bool rtl : {false, true}) {
            days.push_back(Build(c, civil::CivilDayOf(Zone(c.Zone), c.Date).Noon).Chart);
            TChartLabels labels;
            labels.Title = std::string("Sky & <") + c.Name + "> \"" + c.Zone + "\"";
            labels.RightToLeft = rtl;
            pictures.emplace_back(std::string(c.Name) + (rtl ? "_rtl" : ""),
                                  DayChartSvg(days.back(), labels));
        }
    const TYearChart year =
        YearChart({69.65, 18.96, 0}, Zone("Europe/Oslo"), 2026, civil::Date{2026, 12, 21});
    pictures.emplace_back("year", YearChartSvg(year, TChartLabels{}));
    const std::vector<std::vector<std::string>> found = ReadBack(pictures);
    ASSERT_EQ(found.size(), pictures.size());

    for (std::size_t p = 0; p < days.size(); ++p) {
        SCOPED_TRACE(pictures[p].first);
        const std::vector<std::string>& lines = found[p];
        const TDayChart& chart = days[p];
        ASSERT_EQ(lines.size(), chart.Bands.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::istringstream in(lines[i]);
            std::string light;
            double from, to;
            in >> light >> from >> to;
            EXPECT_EQ(light, LightClass(chart.Bands[i].Light));
            EXPECT_NEAR(from, chart.Bands[i].From, OneSecondInHours);
            EXPECT_NEAR(to, chart.Bands[i].To, OneSecondInHours);
        }
    }
    const std::vector<std::string>& lines = found.back();
    std::size_t k = 0;
    for (std::size_t i = 0; i < year.Days.size(); ++i)
        for (const TLightBand& band : year.Days[i].Bands) {
            if (band.Light == L::Night) continue;  // drawn as the background
            ASSERT_LT(k, lines.size());
            std::istringstream in(lines[k++]);
            std::size_t index;
            std::string light;
            double from, to;
            in >> index >> light >> from >> to;
            EXPECT_EQ(index, i);
            EXPECT_EQ(light, LightClass(band.Light));
            EXPECT_NEAR(from, band.From, OneSecondInHours);
            EXPECT_NEAR(to, band.To, OneSecondInHours);
        }
    EXPECT_EQ(k, lines.size());
}
#endif

}  // namespace
}  // namespace almanix::chart
