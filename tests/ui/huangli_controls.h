// The Chinese almanac window's controls, found by their object names (the window keeps them
// private), and the converter's day that shows a civil date.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "converter_controls.h"
#include "rtl/datetime.h"
#include "ui/converter_day.h"

namespace almanix {

struct HuangliControls {
    explicit HuangliControls(const QObject& f)
        : form(&f),
          DayText(Child<QLabel>(f, "DayText")),
          LunarText(Child<QLabel>(f, "LunarText")),
          ErrorText(Child<QLabel>(f, "ErrorText")),
          HourPillar(Child<QLabel>(f, "HourPillar")),
          HolidayMark(Child<QLabel>(f, "HolidayMark")),
          HolidayText(Child<QLabel>(f, "HolidayText")),
          MinuteTimer(Child<QTimer>(f, "MinuteTimer")) {}

    // The value label named Name ("YearPillar", "NayinText", "HourPillar5"...).
    QLabel* Label(const char* Name) const { return Child<QLabel>(*form, Name); }

    // The double hour marked as the current one (0 = 子 .. 11 = 亥), -1 when none is; fails
    // the test run when more than one is.
    int MarkedHour() const {
        int marked = -1;
        for (int b = 0; b < 12; ++b) {
            const QByteArray name = QByteArrayLiteral("HourCell") + QByteArray::number(b);
            if (!Child<QFrame>(*form, name.constData())->property("current").toBool()) continue;
            if (marked >= 0) qFatal("double hours %d and %d both marked", marked, b);
            marked = b;
        }
        return marked;
    }

    const QObject* form;
    QLabel* DayText;
    QLabel* LunarText;
    QLabel* ErrorText;
    QLabel* HourPillar;
    QLabel* HolidayMark;
    QLabel* HolidayText;
    QTimer* MinuteTimer;
};

// The converter's day showing Year-Month-Day at noon, its Gregorian fields reading that day.
inline ConverterDay ShowingCivilDay(int Year, int Month, int Day) {
    ConverterDay d;
    d.GYear = Year;
    d.GMonth = Month;
    d.GDay = Day;
    d.ShownDate = EncodeDate(static_cast<std::uint16_t>(Year), static_cast<std::uint16_t>(Month),
                             static_cast<std::uint16_t>(Day)) +
                  0.5;
    return d;
}

}  // namespace almanix
