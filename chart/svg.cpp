// The charts' SVG: plain text, numbers in the C locale, every label escaped.
#include "chart/svg.h"

#include <charconv>
#include <cstdio>

#include "rtl/exceptions.h"

namespace almanix::chart {

namespace {

constexpr double Left = 56, Right = 16, Top = 36, Bottom = 64;

// A number with at most three decimals, as "12.5" (never a locale's comma).
std::string Num(double Value) {
    char text[48];
    const auto end = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, 3);
    std::string s(text, end.ptr);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Escape(const std::string& Text) {
    std::string out;
    for (const char c : Text) switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    return out;
}

const char* LightColour(TLight Light) {
    switch (Light) {
        case TLight::Night:
            return "#0b1d3a";
        case TLight::Astronomical:
            return "#1c3766";
        case TLight::Nautical:
            return "#375a97";
        case TLight::Civil:
            return "#79a0d6";
        case TLight::Day:
            return "#d5e9ff";
    }
    return "#000000";
}

const std::string& LightName(const TChartLabels& L, TLight Light) {
    switch (Light) {
        case TLight::Night:
            return L.Night;
        case TLight::Astronomical:
            return L.Astronomical;
        case TLight::Nautical:
            return L.Nautical;
        case TLight::Civil:
            return L.Civil;
        case TLight::Day:
            return L.Day;
    }
    return L.Day;
}

// The plot's frame and the mapping of hours across it.
struct Frame {
    double X, Y, W, H, Span;  // Span: the hours (or days) across the width
    bool Rtl;
    double At(double Units) const { return Rtl ? X + W - W * Units / Span : X + W * Units / Span; }
    // The left edge and width of [From, To).
    std::pair<double, double> Stretch(double From, double To) const {
        const double a = At(From), b = At(To);
        return {std::min(a, b), std::abs(b - a)};
    }
};

Frame FrameOf(const TSvgSize& Size, double Span, bool Rtl) {
    if (!(Size.Width >= 320 && Size.Height >= 200))
        throw E_OutOfAlgorithmRange("A chart is at least 320 x 200");
    const double left = Rtl ? Right : Left, right = Rtl ? Left : Right;
    return {left, Top, Size.Width - left - right, Size.Height - Top - Bottom, Span, Rtl};
}

void Open(std::string& Out, const TSvgSize& Size, const TChartLabels& L) {
    Out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(Size.Width) +
           "\" height=\"" + Num(Size.Height) + "\" viewBox=\"0 0 " + Num(Size.Width) + " " +
           Num(Size.Height) + "\" xml:lang=\"" + Escape(L.Language) + "\"" +
           (L.RightToLeft ? " direction=\"rtl\"" : "") +
           " font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"12\">\n";
    Out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    if (!L.Title.empty())
        Out += "<text class=\"title\" x=\"" + Num(Size.Width / 2) +
               "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" + Escape(L.Title) +
               "</text>\n";
}

// A text at (X, Y). Anchor is meant as seen, for text running left to right: in a picture
// that reads right to left (direction="rtl") SVG's start and end trade sides, so they are
// swapped to keep the text where it was meant to be.
void Text(std::string& Out, bool Rtl, double X, double Y, std::string Anchor, const std::string& S,
          const std::string& Extra = "") {
    if (Rtl && Anchor != "middle") Anchor = Anchor == "start" ? "end" : "start";
    Out += "<text x=\"" + Num(X) + "\" y=\"" + Num(Y) + "\" text-anchor=\"" + Anchor + "\"" +
           Extra + ">" + Escape(S) + "</text>\n";
}

void PlotGroup(std::string& Out, const Frame& F) {
    Out += "<g class=\"plot\" data-x=\"" + Num(F.X) + "\" data-y=\"" + Num(F.Y) +
           "\" data-width=\"" + Num(F.W) + "\" data-height=\"" + Num(F.H) + "\" data-hours=\"" +
           Num(F.Span) + "\" data-rtl=\"" + (F.Rtl ? "1" : "0") + "\">\n";
}

void Legend(std::string& Out, const Frame& F, const TChartLabels& L, double Y, bool Curves) {
    double x = F.Rtl ? F.X + F.W : F.X;
    const double dir = F.Rtl ? -1 : 1;
    const auto item = [&](const std::string& Paint, const std::string& Name) {
        Out += "<g class=\"legend\"><rect x=\"" + Num(F.Rtl ? x - 12 : x) + "\" y=\"" +
               Num(Y - 10) + "\" width=\"12\" height=\"12\" " + Paint + "/>";
        Text(Out, F.Rtl, x + dir * 16, Y, F.Rtl ? "end" : "start", Name);
        Out += "</g>\n";
        x += dir * (28 + 6.5 * static_cast<double>(Name.size() > 40 ? 40 : Name.size()));
    };
    for (const TLight light :
         {TLight::Night, TLight::Astronomical, TLight::Nautical, TLight::Civil, TLight::Day})
        item(std::string("fill=\"") + LightColour(light) + "\" stroke=\"#888888\"",
             LightName(L, light));
    if (Curves) {
        item("fill=\"#f5a300\"", L.Sun);
        item("fill=\"#8a8aa8\"", L.Moon);
    }
}

std::string Polyline(const Frame& F, const std::vector<TAltitudePoint>& Points) {
    std::string s;
    for (const TAltitudePoint& p : Points) {
        if (!s.empty()) s += ' ';
        s += Num(F.At(p.Hour)) + "," + Num(F.Y + F.H * (90 - p.Altitude) / 180);
    }
    return s;
}

}  // namespace

const char* LightClass(TLight Light) {
    switch (Light) {
        case TLight::Night:
            return "night";
        case TLight::Astronomical:
            return "astronomical";
        case TLight::Nautical:
            return "nautical";
        case TLight::Civil:
            return "civil";
        case TLight::Day:
            return "day";
    }
    return "day";
}

std::string DayChartSvg(const TDayChart& Chart, const TChartLabels& L, const TSvgSize& Size) {
    const Frame f = FrameOf(Size, Chart.Hours, L.RightToLeft);
    std::string out;
    Open(out, Size, L);
    PlotGroup(out, f);
    for (const TLightBand& b : Chart.Bands) {
        const auto [x, w] = f.Stretch(b.From, b.To);
        out += std::string("<rect class=\"band ") + LightClass(b.Light) + "\" x=\"" + Num(x) +
               "\" y=\"" + Num(f.Y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(f.H) +
               "\" fill=\"" + LightColour(b.Light) + "\"/>\n";
    }
    // The altitude grid every 30 degrees, the horizon drawn firmer.
    for (int a = -60; a <= 60; a += 30) {
        const double y = f.Y + f.H * (90 - a) / 180;
        out += "<line class=\"" + std::string(a == 0 ? "horizon" : "grid") + "\" x1=\"" + Num(f.X) +
               "\" y1=\"" + Num(y) + "\" x2=\"" + Num(f.X + f.W) + "\" y2=\"" + Num(y) +
               "\" stroke=\"#9aa5b1\" stroke-width=\"" + (a == 0 ? "1.5" : "0.5") + "\"" +
               (a == 0 ? "" : " stroke-dasharray=\"4 4\"") + "/>\n";
    }
    out +=
        "<polyline class=\"moon\" fill=\"none\" stroke=\"#8a8aa8\" stroke-width=\"1.5\" "
        "points=\"" +
        Polyline(f, Chart.Moon) + "\"/>\n";
    out +=
        "<polyline class=\"sun\" fill=\"none\" stroke=\"#f5a300\" stroke-width=\"2\" "
        "points=\"" +
        Polyline(f, Chart.Sun) + "\"/>\n";
    for (const TMark& m : Chart.Marks) {
        const double x = f.At(m.Hour);
        const bool now = m.Kind == TMarkKind::Now;
        const std::string& name = m.Kind == TMarkKind::Sunrise    ? L.Sunrise
                                  : m.Kind == TMarkKind::Sunset   ? L.Sunset
                                  : m.Kind == TMarkKind::Moonrise ? L.Moonrise
                                  : m.Kind == TMarkKind::Moonset  ? L.Moonset
                                                                  : L.Now;
        out += "<g class=\"mark\" data-hour=\"" + Num(m.Hour) + "\">";
        out += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(f.Y) + "\" x2=\"" + Num(x) + "\" y2=\"" +
               Num(f.Y + f.H) + "\" stroke=\"" + (now ? "#d62728" : "#404040") +
               "\" stroke-width=\"1\"" + (now ? "" : " stroke-dasharray=\"2 3\"") + "/>";
        const double ty = f.Y + 6;
        Text(out, f.Rtl, x + 4, ty, "end", name + " " + m.Clock,
             " transform=\"rotate(-90 " + Num(x + 4) + " " + Num(ty) +
                 ")\" font-size=\"11\" fill=\"" + (now ? "#d62728" : "#202020") + "\"");
        out += "</g>\n";
    }
    if (Chart.SunState != TSunState::RisesAndSets)
        Text(out, f.Rtl, f.X + f.W / 2, f.Y + f.H / 2 - 8, "middle",
             Chart.SunState == TSunState::UpAllDay ? L.PolarDay : L.PolarNight,
             " class=\"polar\" font-size=\"14\" fill=\"#202020\"");
    out += "</g>\n";
    // The hours of the wall clock, every third labelled, and the degrees.
    for (const TTick& t : Chart.Ticks) {
        const double x = f.At(t.Hour);
        out += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(f.Y + f.H) + "\" x2=\"" + Num(x) +
               "\" y2=\"" + Num(f.Y + f.H + 4) + "\" stroke=\"#404040\"/>\n";
        if (static_cast<int>(t.Hour) % 3 == 0)
            Text(out, f.Rtl, x, f.Y + f.H + 16, "middle", t.Clock);
    }
    for (int a = -90; a <= 90; a += 30) {
        const double y = f.Y + f.H * (90 - a) / 180 + 4;
        const std::string label = (a > 0   ? "+"
                                   : a < 0 ? "\xE2\x88\x92"
                                           : "") +
                                  std::to_string(a < 0 ? -a : a) + "\xC2\xB0";
        // A signed number keeps its sign in front in a picture that reads right to left:
        // isolated left to right (U+2066 ... U+2069).
        const std::string shown = f.Rtl ? "\xE2\x81\xA6" + label + "\xE2\x81\xA9" : label;
        Text(out, f.Rtl, f.Rtl ? f.X + f.W + 6 : f.X - 6, y, f.Rtl ? "start" : "end", shown);
    }
    Legend(out, f, L, Size.Height - 14, true);
    out += "</svg>\n";
    return out;
}

std::string YearChartSvg(const TYearChart& Chart, const TChartLabels& L, const TSvgSize& Size) {
    const double days = static_cast<double>(Chart.Days.size());
    const Frame f = FrameOf(Size, days > 0 ? days : 1, L.RightToLeft);
    std::string out;
    Open(out, Size, L);
    PlotGroup(out, f);
    out += "<rect x=\"" + Num(f.X) + "\" y=\"" + Num(f.Y) + "\" width=\"" + Num(f.W) +
           "\" height=\"" + Num(f.H) + "\" fill=\"" + LightColour(TLight::Night) + "\"/>\n";
    out += "<g shape-rendering=\"crispEdges\">\n";
    for (std::size_t i = 0; i < Chart.Days.size(); ++i) {
        const TYearDay& d = Chart.Days[i];
        const auto [x, w] = f.Stretch(static_cast<double>(i), static_cast<double>(i + 1));
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.Date.Year, d.Date.Month, d.Date.Day);
        out +=
            "<g class=\"day\" data-index=\"" + std::to_string(i) + "\" data-date=\"" + date + "\">";
        for (const TLightBand& b : d.Bands) {
            if (b.Light == TLight::Night) continue;  // the background
            out += std::string("<rect class=\"band ") + LightClass(b.Light) + "\" x=\"" + Num(x) +
                   "\" y=\"" + Num(f.Y + f.H * b.From / 24) + "\" width=\"" + Num(w) +
                   "\" height=\"" + Num(f.H * (b.To - b.From) / 24) + "\" fill=\"" +
                   LightColour(b.Light) + "\"/>";
        }
        out += "</g>\n";
    }
    out += "</g>\n";
    for (const int i : Chart.OffsetChanges) {
        const double x = f.At(i);
        out += "<line class=\"offset-change\" x1=\"" + Num(x) + "\" y1=\"" + Num(f.Y) + "\" x2=\"" +
               Num(x) + "\" y2=\"" + Num(f.Y + f.H) +
               "\" stroke=\"#ffffff\" stroke-width=\"1\" stroke-dasharray=\"3 3\"/>\n";
    }
    if (Chart.Today >= 0) {
        const double x = f.At(Chart.Today + 0.5);
        out += "<line class=\"today\" x1=\"" + Num(x) + "\" y1=\"" + Num(f.Y) + "\" x2=\"" +
               Num(x) + "\" y2=\"" + Num(f.Y + f.H) +
               "\" stroke=\"#d62728\" stroke-width=\"1.5\"/>\n";
        Text(out, f.Rtl, x, f.Y - 4, "middle", L.Today, " fill=\"#d62728\"");
    }
    out += "</g>\n";
    // The months along the bottom, the hours of the clock down the side.
    for (std::size_t i = 0; i < Chart.Days.size(); ++i) {
        const TYearDay& d = Chart.Days[i];
        if (d.Date.Day != 1) continue;
        const double x = f.At(static_cast<double>(i));
        out += "<line x1=\"" + Num(x) + "\" y1=\"" + Num(f.Y + f.H) + "\" x2=\"" + Num(x) +
               "\" y2=\"" + Num(f.Y + f.H + 6) + "\" stroke=\"#404040\"/>\n";
        Text(out, f.Rtl, f.At(i + 15.0), f.Y + f.H + 16, "middle",
             L.Months[static_cast<std::size_t>(d.Date.Month - 1)]);
    }
    for (int h = 0; h <= 24; h += 3) {
        char clock[8];
        std::snprintf(clock, sizeof clock, "%02d:00", h);
        Text(out, f.Rtl, f.Rtl ? f.X + f.W + 6 : f.X - 6, f.Y + f.H * h / 24 + 4,
             f.Rtl ? "start" : "end", clock);
    }
    Legend(out, f, L, Size.Height - 14, false);
    out += "</svg>\n";
    return out;
}

}  // namespace almanix::chart
