// One day as the converter window and almanix-cli's day records show it: the proleptic
// Gregorian date, the reformed (Julian/Gregorian) date, the Jewish and Chinese dates and the
// Julian day, computed once. Each reckoning is kept with its own error, so that the converter
// writes its panels in order and stops where a routine failed, and the CLI records the error
// of that reckoning beside the others.
#pragma once

#include <cstdint>

#include "almanac/outcome.h"
#include "calendar/chinese.h"
#include "rtl/types.h"

namespace almanix {

struct TCivilDate {
    std::uint16_t Year = 0, Month = 0, Day = 0;
};

struct TDayView {
    TDateTime Day = 0;               // the instant given, its time of day included
    TOutcome<TCivilDate> Gregorian;  // DecodeDate: proleptic Gregorian
    TOutcome<TCivilDate> Reformed;   // DecodeReformedDate
    TOutcome<TCivilDate> Jewish;     // DateToJewish
    TOutcome<TChineseDate> Chinese;  // DateToChinese (or a walker's DateOf)
    TOutcome<Extended> JulianDay;    // DateToJulianDay
};

// Given:    Day   TDateTime; its time of day is kept (the converter shows the Julian day of
//                 the current time at start)
// Returned: the day in every reckoning; the Chinese date from DateToChinese
// Notes:    Never raises: each reckoning keeps the error of its routine.
TDayView DayViewOf(TDateTime Day);

// The same, the Chinese date from Walker (consecutive days share their month's work; same
// fields and errors as DateToChinese).
TDayView DayViewOf(TDateTime Day, TChineseDayWalker& Walker);

}  // namespace almanix
