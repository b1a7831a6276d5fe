// The Sun and Moon charts as SVG 1.1 text, written by our own code so that the command-line
// tool needs no toolkit. Every text comes from the caller (the window passes its translations
// and its direction); the pictures are vectors, crisp at any scale.
//
// Layout, for those who read the pictures back (tests, hover): the plot is the element
// <g class="plot" data-x="X" data-y="Y" data-width="W" data-height="H" data-hours="N"
// data-rtl="0|1">; a band is a <rect class="band LIGHT"> (LIGHT one of night, astronomical,
// nautical, civil, day) whose horizontal edges are X + W * hour / N (mirrored, X + W - ..., right
// to left). On the year's chart each day is a <g class="day" data-index="I"> of such rects,
// their vertical edges Y + H * clock hour / 24.
#pragma once

#include <array>
#include <string>

#include "chart/sky_chart.h"

namespace almanix::chart {

struct TChartLabels {
    std::string Title;  // above the plot, e.g. the place and the date
    std::string Night = "Night";
    std::string Astronomical = "Astronomical twilight";
    std::string Nautical = "Nautical twilight";
    std::string Civil = "Civil twilight";
    std::string Day = "Day";
    std::string Sun = "Sun";
    std::string Moon = "Moon";
    std::string Sunrise = "Sunrise";
    std::string Sunset = "Sunset";
    std::string Moonrise = "Moonrise";
    std::string Moonset = "Moonset";
    std::string Now = "Now";
    std::string Today = "Today";
    std::string PolarDay = "The Sun is up all day";
    std::string PolarNight = "The Sun is down all day";
    std::array<std::string, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string Language = "en";  // xml:lang of the picture
    bool RightToLeft = false;     // time runs from the right, texts read right to left
};

struct TSvgSize {
    double Width = 960;  // user units (CSS pixels at 1x)
    double Height = 480;
};

// Given:    Chart (DayChart), Labels, Size (at least 320 x 200)
// Returned: a complete SVG document (UTF-8): the bands, the horizon and altitude grid
//           (-90..90 degrees), the Sun's and the Moon's altitude curves, a mark with its time
//           for sunrise, sunset, moonrise, moonset and now, the polar day or night said in
//           words, hour ticks of the wall clock and a legend
// Notes:    Raises E_OutOfAlgorithmRange for a smaller size.
std::string DayChartSvg(const TDayChart& Chart, const TChartLabels& Labels,
                        const TSvgSize& Size = {});

// Given:    Chart (YearChart), Labels, Size as DayChartSvg
// Returned: a complete SVG document: one column per day of the bands of its light on the wall
//           clock (00:00 at the top), the months, the days of a change of the zone's offset
//           (dashed), today (a line labelled Labels.Today) and a legend
std::string YearChartSvg(const TYearChart& Chart, const TChartLabels& Labels,
                         const TSvgSize& Size = {});

// The class of a band's rect: "night", "astronomical", "nautical", "civil", "day".
const char* LightClass(TLight Light);

}  // namespace almanix::chart
