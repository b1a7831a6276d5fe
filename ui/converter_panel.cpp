#include "ui/converter_panel.h"

#include <QLabel>
#include <QPushButton>

#include "ui/controls/fonts.h"
#include "ui/controls/spin_edit.h"
#include "ui/image_list.h"

namespace almanix {

ConverterPanel::ConverterPanel(const char* objectName, const QString& caption, QRect place,
                               QWidget* parent)
    : GroupBox(caption, parent) {
    setObjectName(QLatin1String(objectName));
    setGeometry(place);
    setFont(PlatformFont(QStringLiteral("Times New Roman"), 12));
}

void ConverterPanel::SetConvertEnabled(bool enabled) {
    if (convert_) convert_->setEnabled(enabled);
}

QLabel* ConverterPanel::AddLabel(const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    label->move(left, top);
    label->adjustSize();
    return label;
}

SpinEdit* ConverterPanel::AddSpinEdit(const char* objectName, int minValue, int maxValue,
                                      int maxLength, QRect place, const QString& hint) {
    auto* field = new SpinEdit(minValue, maxValue, maxLength, this);
    field->setObjectName(QLatin1String(objectName));
    field->setGeometry(place);
    field->setToolTip(hint);
    return field;
}

QPushButton* ConverterPanel::AddConvertButton(const char* objectName, QRect place,
                                              const QString& hint) {
    convert_ = new QPushButton(this);
    convert_->setObjectName(QLatin1String(objectName));
    convert_->setGeometry(place);
    convert_->setIcon(ConvertGlyph());
    convert_->setIconSize(QSize(16, 16));
    convert_->setToolTip(hint);
    convert_->setCursor(Qt::PointingHandCursor);
    connect(convert_, &QPushButton::clicked, this, &ConverterPanel::convertClicked);
    return convert_;
}

}  // namespace almanix
