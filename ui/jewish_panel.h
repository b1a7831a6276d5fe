// The Jewish panel of the converter: day, month and year of the Jewish calendar in spin fields
// JeDay (1..30), JeMonth (1..13, Nisan = 1) and JeYear (4760..6160), the month's name in the
// list JeMonthName (item = month - 1), kept in step with the number, and its Convert button
// JeConvert.
#pragma once

#include <QString>

#include "rtl/types.h"
#include "ui/converter_panel.h"

namespace almanix {

class DropDownList;

class JewishPanel : public ConverterPanel {
    Q_OBJECT
public:
    explicit JewishPanel(QWidget* parent);

    // ShowInJewishPanel, from DateToJewish's year, month and day: into JeDay, JeMonth and JeYear
    // (clamped), then the month name selected.
    void Show(int year, int month, int day);
    // Writes day and month (the month's change event selects its name).
    void SetDayAndMonth(int day, int month);
    // Selects month name item index (-1 or out of range: none) without a change event.
    void SelectMonthName(int index);

    // The values the fields read, and the selected month name ("" when none).
    int Day() const;
    int Month() const;
    int Year() const;
    // Whether JeYear can show Year without clamping it.
    bool CanShowYear(int Year) const;
    QString MonthName() const;

    // The date the fields describe: selects the month name of JeMonth, then JewishToDate of
    // the three fields read as unsigned 16-bit values. Raises its error for a date that does
    // not exist.
    TDateTime Date();

protected:
    void RetranslateUi() override;

private:
    // Keep the month number and name in step; errors are ignored.
    void JeMonthChange();
    void JeMonthNameChange();

    SpinEdit* JeDay;
    SpinEdit* JeMonth;
    SpinEdit* JeYear;
    DropDownList* JeMonthName;
};

}  // namespace almanix
