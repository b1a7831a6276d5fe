#include "ui/jewish_panel.h"

#include <QStringList>
#include <cstdint>

#include "calendar/jewish.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/message_box.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

JewishPanel::JewishPanel(QWidget* parent)
    : ConverterPanel("JewishPanel", QStringLiteral(" Jewish: "), QRect(2, 219, 300, 72), parent) {
    AddLabel(QStringLiteral("Day"), 7, 21);
    JeDay = AddSpinEdit("JeDay", 1, 30, 2, QRect(34, 16, 43, 24));
    AddLabel(QStringLiteral("Month"), 87, 21);
    JeMonth = AddSpinEdit("JeMonth", 1, 13, 2, QRect(124, 16, 43, 24));
    AddLabel(QStringLiteral("Year"), 180, 21);
    JeYear = AddSpinEdit("JeYear", 4760, 6160, 4, QRect(209, 16, 50, 24),
                         QStringLiteral("between 4760 and 6160"));
    AddConvertButton("JeConvert", QRect(267, 15, 25, 25),
                     QStringLiteral("Convert this Jewish date"));
    SetConvertEnabled(false);
    AddLabel(QStringLiteral("Month name:"), 9, 47);
    QStringList months;
    for (const char* name : JewishMonthNames) months << QString::fromUtf8(name);
    JeMonthName = new DropDownList(months, this);
    JeMonthName->setObjectName(QStringLiteral("JeMonthName"));
    JeMonthName->setGeometry(81, 43, 87, 22);
    connect(JeMonth, &SpinEdit::changed, this, &JewishPanel::JeMonthChange);
    connect(JeMonthName, &DropDownList::changed, this, &JewishPanel::JeMonthNameChange);
}

void JewishPanel::Show(int year, int month, int day) {
    JeDay->SetValue(day);
    JeMonth->SetValue(month);  // its change event selects the month name
    JeYear->SetValue(year);
    JeMonthName->SetItemIndex(month - 1);
}

void JewishPanel::SetDayAndMonth(int day, int month) {
    JeDay->SetValue(day);
    JeMonth->SetValue(month);
}

void JewishPanel::SelectMonthName(int index) {
    JeMonthName->SetItemIndex(index);
}

int JewishPanel::Day() const {
    return JeDay->Value();
}
int JewishPanel::Month() const {
    return JeMonth->Value();
}

bool JewishPanel::CanShowYear(int Year) const {
    return Year >= JeYear->MinValue() && Year <= JeYear->MaxValue();
}

int JewishPanel::Year() const {
    return JeYear->Value();
}
QString JewishPanel::MonthName() const {
    return JeMonthName->Text();
}

TDateTime JewishPanel::Date() {
    const auto day = static_cast<std::uint16_t>(JeDay->Value());
    const auto month = static_cast<std::uint16_t>(JeMonth->Value());
    const auto year = static_cast<std::uint16_t>(JeYear->Value());
    JeMonthName->SetItemIndex(month - 1);
    return JewishToDate(year, month, day);
}

void JewishPanel::JeMonthChange() {
    IgnoringErrors([this] {
        const int v = JeMonth->Value();
        JeMonthName->SetItemIndex(v >= 14 || v <= 0 ? 0 : v - 1);
    });
}

void JewishPanel::JeMonthNameChange() {
    IgnoringErrors([this] {
        const int i = JeMonthName->ItemIndex();
        JeMonth->SetValue(i >= 0 && i <= 12 ? i + 1 : 0);
    });
}

}  // namespace almanix
