#include "ui/julian_panel.h"

#include <QLabel>
#include <QLineEdit>

#include "rtl/number_format.h"

namespace almanix {

JulianPanel::JulianPanel(QWidget* parent)
    : ConverterPanel("JulianPanel", QT_TRANSLATE_NOOP("almanix::ConverterPanel", " Julian: "),
                     QRect(2, 305, 300, 46), parent) {
    JuDay = new QLineEdit(this);
    JuDay->setObjectName(QStringLiteral("JuDay"));
    JuDay->setReadOnly(true);
    JuDay->setGeometry(40, 15, 217, 23);
    KeepTranslated(JuDay,
                   {QT_TRANSLATE_NOOP("almanix::ConverterPanel",
                                      "number of day elapsed since January 1st, 4712 b.c.")},
                   true);
    label_ = AddLabel({QT_TRANSLATE_NOOP("almanix::ConverterPanel", "Days:")}, 0, 0);
    label_->setBuddy(JuDay);
    PlaceLabel();
}

// The label ends 3 pixels before the field, whatever the length of its text.
void JulianPanel::PlaceLabel() {
    label_->move(40 - 3 - label_->width(), 15 + (23 - label_->height()) / 2);
}

void JulianPanel::RetranslateUi() {
    ConverterPanel::RetranslateUi();
    PlaceLabel();
}

void JulianPanel::Show(Extended julianDay) {
    JuDay->setText(QString::fromStdString(FloatToStr(julianDay)));
}

QString JulianPanel::Text() const {
    return JuDay->text();
}

}  // namespace almanix
