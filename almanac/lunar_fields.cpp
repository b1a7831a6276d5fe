// The texts of the Moon and seasons window.
#include "almanac/lunar_fields.h"

#include "astro/eclipses.h"
#include "rtl/date_format.h"
#include "rtl/number_format.h"

namespace almanix {

namespace {

// Settings for a date-and-time text: the date as "mmm d yyyy" and, unless the time is exactly
// midnight, a blank and the time by TimeFormat.
TFormatSettings DateTimeSettings(const TFormatSettings& Settings, const char* TimeFormat) {
    TFormatSettings s = Settings;
    s.ShortDateFormat = "mmm d yyyy";
    s.LongTimeFormat = TimeFormat;
    return s;
}

}  // namespace

std::string LunarDateTimeText(int Month, int Day, int Year, const std::string& Time) {
    return std::to_string(Month) + "/" + std::to_string(Day) + "/" + std::to_string(Year) + " " +
           Time;
}

bool TryLunarInstant(const std::string& Text, TDateTime& Instant, const TFormatSettings& Settings) {
    TFormatSettings s = Settings;
    s.DateSeparator = "/";
    s.ShortDateFormat = "M/d/yyyy";
    return TryStrToDateTime(Text, Instant, s);
}

std::string PhaseText(const TMoonView& View, const TFormatSettings& Settings) {
    return FormatFloat("##0.0", 100 * View.Illumination.Get(), Settings) + "%";
}

std::string AgeText(const TMoonView& View, const TFormatSettings& Settings) {
    return FormatFloat("#0.##", View.Age.Get(), Settings);
}

std::string LunationText(const TMoonView& View) {
    return std::to_string(View.Lunation.Get());
}

std::string DiameterText(const TMoonView& View, const TFormatSettings& Settings) {
    return FormatFloat("#########.#####", View.Diameter.Get(), Settings);
}

std::string DistanceText(const TMoonView& View, const TFormatSettings& Settings) {
    return FormatFloat("#########.###", View.Distance.Get(), Settings);
}

std::string EclipseText(const TMoonView& View, const TFormatSettings& Settings) {
    const TSyzygy& fullMoon = View.NextEclipse.Get();
    return DateTimeToStr(fullMoon.Instant, DateTimeSettings(Settings, "hh:mm:ss")) +
           EclipseKindText(fullMoon.Kind);
}

std::string BlueMoonText(const TMoonView& View, const TFormatSettings& Settings) {
    return DateTimeToStr(View.NextBlueMoon.Get(), DateTimeSettings(Settings, "hh:mm"));
}

std::string SeasonText(const TMoonView& View, TSeason Season, const TFormatSettings& Settings) {
    return DateTimeToStr(View.Seasons.at(Season).Get(), DateTimeSettings(Settings, "h:m"));
}

}  // namespace almanix
