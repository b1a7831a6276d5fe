#include "ui/chinese_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "ui/controls/drop_down_list.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

namespace {

// The names of calendar/chinese.h in the interface's language, in field order.
const SourceText StemSources[] = {
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Jia", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Yi", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Bing", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Ding", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Wu", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Ji", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Geng", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Xin", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Ren", "heavenly stem"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Gui", "heavenly stem"),
};
const SourceText ZodiacSources[] = {
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Rat", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Ox", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Tiger", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Rabbit", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Dragon", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Snake", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Horse", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Goat", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Monkey", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Chicken", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Dog", "zodiac animal"),
    QT_TRANSLATE_NOOP3("almanix::ChinesePanel", "Pig", "zodiac animal"),
};

// Names (of calendar/chinese.h) in the interface's language; a name without a source
// text above stays as it is.
template <class Names, std::size_t N>
QStringList TranslatedNames(const Names& names, const SourceText (&sources)[N]) {
    QStringList list;
    for (std::string_view name : names) {
        QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        for (const SourceText& source : sources)
            if (name == source.source)
                text = QCoreApplication::translate("almanix::ChinesePanel", source.source,
                                                   source.comment);
        list << text;
    }
    return list;
}

QStringList StemNames() {
    return TranslatedNames(ChineseStemNames, StemSources);
}

QStringList ZodiacNames() {
    return TranslatedNames(ChineseZodiacNames, ZodiacSources);
}

}  // namespace

ChinesePanel::ChinesePanel(QWidget* parent)
    : ConverterPanel("ChinesePanel", QT_TRANSLATE_NOOP("almanix::ConverterPanel", " Chinese: "),
                     QRect(2, 101, 300, 105), parent) {
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Day")}, 7, 21);
    CDay = AddSpinEdit("CDay", 1, 30, 2, QRect(34, 16, 43, 24));
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Month")}, 86, 21);
    CMonth = AddSpinEdit("CMonth", 1, 50, 2, QRect(124, 16, 43, 24));
    // The year of the sixty-year cycle, which some languages name apart from a year of an era.
    AddLabel(QT_TRANSLATE_NOOP3("almanix::ConverterPanel", "Year", "year of the sixty-year cycle"),
             180, 21);
    CYear = AddSpinEdit("CYear", 1, 60, 2, QRect(209, 16, 50, 24),
                        QT_TRANSLATE_NOOP("almanix::ConverterPanel", "between 1 and 60"));
    AddConvertButton("CConvert", QRect(267, 15, 25, 25),
                     QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Convert this Chinese date"));
    SetConvertEnabled(false);
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Cycle")}, 175, 49);
    CCycles = AddSpinEdit("CCycles", 61, 84, 5, QRect(209, 45, 50, 24),
                          QT_TRANSLATE_NOOP("almanix::ConverterPanel", "between 61 and 84"));
    CLeapMonth = new QCheckBox(this);
    CLeapMonth->setObjectName(QStringLiteral("CLeapMonth"));
    KeepTranslated(CLeapMonth, {QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Is a leap month ?")});
    SetLeapMonthDirection();
    CLeapMonth->setGeometry(55, 49, 107, 17);
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Stem: ")}, 6, 80);
    CStem = new DropDownList(StemNames(), this);
    CStem->setObjectName(QStringLiteral("CStem"));
    CStem->setGeometry(41, 75, 66, 22);
    AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Zodiac: ")}, 144, 80);
    CZodiac = new DropDownList(ZodiacNames(), this);
    CZodiac->setObjectName(QStringLiteral("CZodiac"));
    CZodiac->setGeometry(184, 75, 76, 22);
}

// The caption before the box: at its left, or at its right in a right-to-left interface.
void ChinesePanel::SetLeapMonthDirection() {
    CLeapMonth->setLayoutDirection(isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
}

void ChinesePanel::changeEvent(QEvent* event) {
    ConverterPanel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) SetLeapMonthDirection();
}

void ChinesePanel::RetranslateUi() {
    ConverterPanel::RetranslateUi();
    CStem->SetItemTexts(StemNames());
    CZodiac->SetItemTexts(ZodiacNames());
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
