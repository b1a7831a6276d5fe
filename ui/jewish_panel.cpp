#include "ui/jewish_panel.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstring>

#include "calendar/jewish.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/message_box.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

namespace {

// The month names of calendar/jewish.h, in field order, in the interface's language.
const char* const MonthSources[] = {
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Nisan"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Iyar"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Sivan"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Tammuz"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Av"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Elul"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Tishri"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Heshvan"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Kislev"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Tevet"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Shevat"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Adar"),
    QT_TRANSLATE_NOOP("almanix::JewishPanel", "Adar 2"),
};

QStringList MonthNames() {
    QStringList months;
    for (const char* name : JewishMonthNames) {
        QString text = QString::fromUtf8(name);
        for (const char* source : MonthSources)
            if (std::strcmp(name, source) == 0)
                text = QCoreApplication::translate("almanix::JewishPanel", source);
        months << text;
    }
    return months;
}

}  // namespace

void JewishPanel::RetranslateUi() {
    ConverterPanel::RetranslateUi();
    JeMonthName->SetItemTexts(MonthNames());
}

JewishPanel::JewishPanel(QWidget* parent)
    : ConverterPanel("JewishPanel", QT_TRANSLATE_NOOP("almanix::ConverterPanel", " Jewish: "),
                     QRect(2, 219, 300, 72), parent) {
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Day")}, 7, 21);
    JeDay = AddSpinEdit("JeDay", 1, 30, 2, QRect(34, 16, 43, 24));
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Month")}, 87, 21);
    JeMonth = AddSpinEdit("JeMonth", 1, 13, 2, QRect(124, 16, 43, 24));
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Year")}, 180, 21);
    JeYear = AddSpinEdit("JeYear", 4760, 6160, 4, QRect(209, 16, 50, 24),
                         QT_TRANSLATE_NOOP("almanix::ConverterPanel", "between 4760 and 6160"));
    AddConvertButton("JeConvert", QRect(267, 15, 25, 25),
                     QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Convert this Jewish date"));
    SetConvertEnabled(false);
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Month name:")}, 9, 47);
    JeMonthName = new DropDownList(MonthNames(), this);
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
