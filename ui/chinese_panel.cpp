#include "ui/chinese_panel.h"

#include <QCheckBox>
#include <QStringList>
#include <string_view>

#include "ui/controls/drop_down_list.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

namespace {

template <class Names>
QStringList ToStringList(const Names& names) {
    QStringList list;
    for (std::string_view name : names)
        list << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return list;
}

}  // namespace

ChinesePanel::ChinesePanel(QWidget* parent)
    : ConverterPanel("ChinesePanel", QStringLiteral(" Chinese: "), QRect(2, 101, 300, 105),
                     parent) {
    AddLabel(QStringLiteral("Day"), 7, 21);
    CDay = AddSpinEdit("CDay", 1, 30, 2, QRect(34, 16, 43, 24));
    AddLabel(QStringLiteral("Month"), 86, 21);
    CMonth = AddSpinEdit("CMonth", 1, 50, 2, QRect(124, 16, 43, 24));
    AddLabel(QStringLiteral("Year"), 180, 21);
    CYear =
        AddSpinEdit("CYear", 1, 60, 2, QRect(209, 16, 50, 24), QStringLiteral("between 1 and 60"));
    AddConvertButton("CConvert", QRect(267, 15, 25, 25),
                     QStringLiteral("Convert this Chinese date"));
    SetConvertEnabled(false);
    AddLabel(QStringLiteral("Cycle"), 175, 49);
    CCycles = AddSpinEdit("CCycles", 61, 84, 5, QRect(209, 45, 50, 24),
                          QStringLiteral("between 61 and 84"));
    CLeapMonth = new QCheckBox(QStringLiteral("Is a leap month ?"), this);
    CLeapMonth->setObjectName(QStringLiteral("CLeapMonth"));
    CLeapMonth->setLayoutDirection(Qt::RightToLeft);  // caption at the left of the box
    CLeapMonth->setGeometry(55, 49, 107, 17);
    AddLabel(QStringLiteral("Stem: "), 6, 80);
    CStem = new DropDownList(ToStringList(ChineseStemNames), this);
    CStem->setObjectName(QStringLiteral("CStem"));
    CStem->setGeometry(41, 75, 66, 22);
    AddLabel(QStringLiteral("Zodiac: "), 144, 80);
    CZodiac = new DropDownList(ToStringList(ChineseZodiacNames), this);
    CZodiac->setObjectName(QStringLiteral("CZodiac"));
    CZodiac->setGeometry(184, 75, 76, 22);
}

int ChinesePanel::ZodiacIndex(TChineseDate c) {
    return c.YearZodiac <= 10 ? c.YearZodiac : 11;
}

int ChinesePanel::StemIndex(TChineseDate c) {
    return c.YearStem <= 8 ? c.YearStem : 9;
}

void ChinesePanel::Show(const TChineseDate& r) {
    CDay->SetValue(r.Day);
    CMonth->SetValue(r.Month);
    CYear->SetValue(r.YearOfCycle);
    ShowYearNames(r);
}

void ChinesePanel::ShowYearOf(const TChineseDate& r) {
    ShowYearNames(r);
}

void ChinesePanel::ShowYearNames(const TChineseDate& r) {
    CZodiac->SetItemIndex(ZodiacIndex(r));
    CStem->SetItemIndex(StemIndex(r));
    CLeapMonth->setChecked(r.LeapMonth);
    CCycles->SetValue(r.Cycle);
}

int ChinesePanel::Day() const {
    return CDay->Value();
}
int ChinesePanel::Month() const {
    return CMonth->Value();
}
int ChinesePanel::Year() const {
    return CYear->Value();
}
int ChinesePanel::Cycle() const {
    return CCycles->Value();
}
QString ChinesePanel::StemText() const {
    return CStem->Text();
}
QString ChinesePanel::ZodiacText() const {
    return CZodiac->Text();
}

TDateTime ChinesePanel::Date() const {
    TChineseDate r;
    r.Day = CDay->Value();
    r.Month = CMonth->Value();
    r.YearOfCycle = CYear->Value();
    r.LeapMonth = CLeapMonth->isChecked();
    r.Cycle = CCycles->Value();
    return ChineseToDate(r);
}

bool ChinesePanel::CanShow(const TChineseDate& C) const {
    return C.Cycle >= CCycles->MinValue() && C.Cycle <= CCycles->MaxValue();
}

}  // namespace almanix
