// The Chinese panel of the converter: a day of the Chinese calendar as cycle (CCycles,
// 61..84), year of the cycle (CYear, 1..60), month (CMonth, 1..50, so that impossible months
// can be typed), leap-month mark (CLeapMonth) and day (CDay, 1..30), with the year's stem
// (CStem) and zodiac animal (CZodiac) shown in lists that no conversion reads, and its Convert
// button CConvert.
#pragma once

#include <QString>

#include "calendar/chinese.h"
#include "rtl/types.h"
#include "ui/converter_panel.h"

class QCheckBox;

namespace almanix {

class DropDownList;

class ChinesePanel : public ConverterPanel {
    Q_OBJECT
public:
    explicit ChinesePanel(QWidget* parent);

    // CZodiac and CStem item index of a Chinese date: the field's value, any value beyond the
    // list giving its last item.
    static int ZodiacIndex(TChineseDate c);
    static int StemIndex(TChineseDate c);

    // ShowInChinesePanel: a Chinese date (DateToChinese) into every control of the panel.
    void Show(const TChineseDate& r);
    // Of a Chinese date, the zodiac, stem, leap-month mark and cycle only; day, month and
    // year of the cycle keep what they hold.
    void ShowYearOf(const TChineseDate& r);

    // The values the fields read and the texts of the lists ("" when none is selected).
    int Day() const;
    int Month() const;
    int Year() const;
    int Cycle() const;
    QString StemText() const;
    QString ZodiacText() const;
    // Whether CCycles can show the cycle of C without clamping it.
    bool CanShow(const TChineseDate& C) const;

    // The date the fields describe: ChineseToDate of day, month, year of cycle, leap mark and
    // cycle. Raises its error when no day has them.
    TDateTime Date() const;

protected:
    void RetranslateUi() override;
    void changeEvent(QEvent* event) override;

private:
    void ShowYearNames(const TChineseDate& r);
    void SetLeapMonthDirection();

    SpinEdit* CDay;
    SpinEdit* CMonth;
    SpinEdit* CYear;
    SpinEdit* CCycles;
    QCheckBox* CLeapMonth;
    DropDownList* CStem;
    DropDownList* CZodiac;
};

}  // namespace almanix
