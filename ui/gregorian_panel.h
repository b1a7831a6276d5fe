// The Gregorian panel of the converter: day, month and year of the proleptic Gregorian
// calendar of the run-time date routines, for every year (also before 1582), in spin fields
// GDay (1..31), GMonth (1..12) and GYear (999..2399), and its Convert button GConvert.
#pragma once

#include "rtl/types.h"
#include "ui/converter_panel.h"

namespace almanix {

class GregorianPanel : public ConverterPanel {
    Q_OBJECT
public:
    explicit GregorianPanel(QWidget* parent);

    // ShowInGregorianPanel: the calendar day of d (its time of day has no effect) into GDay,
    // GMonth and GYear; each field clamps what it is given.
    void Show(TDateTime d);
    // The same for a date already decoded.
    void Show(int year, int month, int day);
    // The day and month of d only; GYear keeps what it holds.
    void ShowDayAndMonth(TDateTime d);
    // Writes day and month as given (clamped by the fields).
    void SetDayAndMonth(int day, int month);

    // The values the fields read (unclamped while a field is being edited; its minimum for
    // text that is no number).
    int Day() const;
    int Month() const;
    int Year() const;
    // Whether GYear can show Year without clamping it.
    bool CanShowYear(int Year) const;

    // The date the fields describe, parsed as month/day/year with the process-wide short date
    // pattern and separator (GConvertClick sets them to "mm/dd/yyyy" and "/" just before):
    // 00:00 of that day. Raises EConvertError for a day that does not exist.
    TDateTime Date() const;

signals:
    // Raised whenever the text of GDay, GMonth or GYear changes, so what a field reads may have.
    void fieldsChanged();

private:
    SpinEdit* GDay;
    SpinEdit* GMonth;
    SpinEdit* GYear;
};

}  // namespace almanix
