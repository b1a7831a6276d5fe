#include "ui/gregorian_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <string>

#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

namespace {

struct CivilDay {
    std::uint16_t year = 0, month = 0, day = 0;
};

CivilDay Decode(TDateTime d) {
    CivilDay c;
    DecodeDate(d, c.year, c.month, c.day);
    return c;
}

}  // namespace

GregorianPanel::GregorianPanel(QWidget* parent)
    : ConverterPanel("GregorianPanel", QT_TRANSLATE_NOOP("almanix::ConverterPanel", " Gregorian: "),
                     QRect(2, 40, 300, 46), parent) {
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Day")}, 7, 21);
    GDay = AddSpinEdit("GDay", 1, 31, 2, QRect(34, 16, 43, 24));
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Month")}, 86, 21);
    GMonth = AddSpinEdit("GMonth", 1, 12, 2, QRect(124, 16, 43, 24));
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Year")}, 180, 21);
    GYear = AddSpinEdit("GYear", 999, 2399, 4, QRect(209, 16, 50, 24),
                        QT_TRANSLATE_NOOP("almanix::ConverterPanel", "between 999 and 2399"));
    AddConvertButton("GConvert", QRect(266, 15, 25, 25),
                     QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Convert this Gregorian date"));
    for (SpinEdit* field : {GDay, GMonth, GYear})
        connect(field->Editor(), &QLineEdit::textChanged, this, &GregorianPanel::fieldsChanged);
}

void GregorianPanel::Show(TDateTime d) {
    const CivilDay c = Decode(d);
    Show(c.year, c.month, c.day);
}

void GregorianPanel::Show(int year, int month, int day) {
    SetDayAndMonth(day, month);
    GYear->SetValue(year);
}

void GregorianPanel::ShowDayAndMonth(TDateTime d) {
    const CivilDay c = Decode(d);
    SetDayAndMonth(c.day, c.month);
}

void GregorianPanel::SetDayAndMonth(int day, int month) {
    GDay->SetValue(day);
    GMonth->SetValue(month);
}

int GregorianPanel::Day() const {
    return GDay->Value();
}
int GregorianPanel::Month() const {
    return GMonth->Value();
}
int GregorianPanel::Year() const {
    return GYear->Value();
}

bool GregorianPanel::CanShowYear(int Year) const {
    return Year >= GYear->MinValue() && Year <= GYear->MaxValue();
}

TDateTime GregorianPanel::Date() const {
    const std::string text =
        std::to_string(Month()) + "/" + std::to_string(Day()) + "/" + std::to_string(Year());
    return StrToDate(text);
}

}  // namespace almanix
