// The Julian-day panel of the converter, output only: the Julian day of the shown instant in
// the read-only field JuDay. It has no Convert button, and the pointer over it chooses none.
#pragma once

#include <QString>

#include "rtl/types.h"
#include "ui/converter_panel.h"

class QLabel;
class QLineEdit;

namespace almanix {

class JulianPanel : public ConverterPanel {
    Q_OBJECT
public:
    explicit JulianPanel(QWidget* parent);

    // ShowInJulianPanel: a Julian day (DateToJulianDay) in general format (15 significant
    // digits, the locale's decimal separator): "2452275.5", "2452275.91666667".
    void Show(Extended julianDay);
    // The text JuDay shows.
    QString Text() const;

protected:
    void RetranslateUi() override;

private:
    void PlaceLabel();

    QLineEdit* JuDay;
    QLabel* label_ = nullptr;
};

}  // namespace almanix
