// The calendar window's controls, found by their object names (the window keeps them private),
// and the day a converter announces to it.
#pragma once

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

#include "converter_controls.h"
#include "ui/converter_day.h"

namespace almanix {

struct CalendarControls {
    explicit CalendarControls(const QObject& f)
        : BitBtn1(Child<QPushButton>(f, "BitBtn1")),
          LeapYinfo(Child<QLabel>(f, "LeapYinfo")),
          Calendar(Child<QCalendarWidget>(f, "Calendar")) {}

    QPushButton* BitBtn1;
    QLabel* LeapYinfo;
    QCalendarWidget* Calendar;
};

// A converter's day that shows ShownDate (the Gregorian fields at their defaults).
inline ConverterDay ShowingDate(TDateTime ShownDate) {
    ConverterDay day;
    day.ShownDate = ShownDate;
    return day;
}

}  // namespace almanix
