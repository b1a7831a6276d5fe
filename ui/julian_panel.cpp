#include "ui/julian_panel.h"

#include <QLabel>
#include <QLineEdit>

#include "rtl/number_format.h"

namespace almanix {

JulianPanel::JulianPanel(QWidget* parent)
    : ConverterPanel("JulianPanel", QStringLiteral(" Julian: "), QRect(2, 305, 300, 46), parent) {
    JuDay = new QLineEdit(this);
    JuDay->setObjectName(QStringLiteral("JuDay"));
    JuDay->setReadOnly(true);
    JuDay->setGeometry(40, 15, 217, 23);
    JuDay->setToolTip(QStringLiteral("number of day elapsed since January 1st, 4712 b.c."));
    QLabel* label = AddLabel(QStringLiteral("Days:"), 0, 0);
    label->setBuddy(JuDay);
    label->move(40 - 3 - label->width(), 15 + (23 - label->height()) / 2);
}

void JulianPanel::Show(Extended julianDay) {
    JuDay->setText(QString::fromStdString(FloatToStr(julianDay)));
}

QString JulianPanel::Text() const {
    return JuDay->text();
}

}  // namespace almanix
