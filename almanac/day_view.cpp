#include "almanac/day_view.h"

#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "time/reformed.h"

namespace almanix {

namespace {

template <class ChineseOf>
TDayView MakeDayView(TDateTime Day, ChineseOf&& Chinese) {
    TDayView view;
    view.Day = Day;
    view.Gregorian = TOutcome<TCivilDate>::Of([Day] {
        TCivilDate c;
        DecodeDate(Day, c.Year, c.Month, c.Day);
        return c;
    });
    view.Reformed = TOutcome<TCivilDate>::Of([Day] {
        TCivilDate c;
        DecodeReformedDate(Day, c.Year, c.Month, c.Day);
        return c;
    });
    view.Jewish = TOutcome<TCivilDate>::Of([Day] {
        TCivilDate c;
        DateToJewish(Day, c.Year, c.Month, c.Day);
        return c;
    });
    view.Chinese = TOutcome<TChineseDate>::Of([&] { return Chinese(Day); });
    view.JulianDay = TOutcome<Extended>::Of([Day] { return DateToJulianDay(Day); });
    return view;
}

}  // namespace

TDayView DayViewOf(TDateTime Day) {
    return MakeDayView(Day, [](TDateTime d) { return DateToChinese(d); });
}

TDayView DayViewOf(TDateTime Day, TChineseDayWalker& Walker) {
    return MakeDayView(Day, [&Walker](TDateTime d) { return Walker.DateOf(d); });
}

}  // namespace almanix
