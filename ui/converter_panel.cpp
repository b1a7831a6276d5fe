#include "ui/converter_panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/spin_edit.h"
#include "ui/image_list.h"

namespace almanix {

ConverterPanel::ConverterPanel(const char* objectName, const char* caption, QRect place,
                               QWidget* parent)
    : GroupBox(QString(), parent), caption_(caption) {
    setObjectName(QLatin1String(objectName));
    setGeometry(place);
    setFont(PlatformFont(QStringLiteral("Times New Roman"), 12));
    setTitle(Translated({caption_}));
    KeepMirrored(this);
}

QString ConverterPanel::Translated(SourceText Text) {
    return QCoreApplication::translate("almanix::ConverterPanel", Text.source, Text.comment);
}

void ConverterPanel::SetConvertEnabled(bool enabled) {
    if (convert_) convert_->setEnabled(enabled);
}

void ConverterPanel::KeepTranslated(QWidget* widget, SourceText text, bool tip) {
    texts_.push_back({widget, text, tip});
    const QString translated = Translated(text);
    if (tip)
        widget->setToolTip(translated);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(translated);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(translated);
}

QLabel* ConverterPanel::AddLabel(SourceText text, int left, int top) {
    auto* label = new QLabel(this);
    KeepTranslated(label, text);
    label->move(left, top);
    label->adjustSize();
    return label;
}

SpinEdit* ConverterPanel::AddSpinEdit(const char* objectName, int minValue, int maxValue,
                                      int maxLength, QRect place, const char* hint) {
    auto* field = new SpinEdit(minValue, maxValue, maxLength, this);
    field->setObjectName(QLatin1String(objectName));
    field->setGeometry(place);
    if (hint) KeepTranslated(field, {hint}, true);
    return field;
}

QPushButton* ConverterPanel::AddConvertButton(const char* objectName, QRect place,
                                              const char* hint) {
    convert_ = new QPushButton(this);
    convert_->setObjectName(QLatin1String(objectName));
    convert_->setGeometry(place);
    convert_->setIcon(ConvertGlyph());
    convert_->setIconSize(QSize(16, 16));
    KeepTranslated(convert_, {hint}, true);
    convert_->setCursor(Qt::PointingHandCursor);
    connect(convert_, &QPushButton::clicked, this, &ConverterPanel::convertClicked);
    return convert_;
}

void ConverterPanel::RetranslateUi() {
    setTitle(Translated({caption_}));
    for (const KeptText& kept : texts_) {
        const QString text = Translated(kept.text);
        if (kept.tip) {
            kept.widget->setToolTip(text);
        } else if (auto* label = qobject_cast<QLabel*>(kept.widget)) {
            label->setText(text);
            label->adjustSize();
        } else if (auto* button = qobject_cast<QAbstractButton*>(kept.widget)) {
            button->setText(text);
        }
    }
}

void ConverterPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    GroupBox::changeEvent(event);
}

}  // namespace almanix
