// The frame every panel of the converter shares: a group box captioned in Times New Roman
// 12 pixels that reports the pointer moving over its own surface (GroupBox), with the label,
// spin-field and Convert-button builders the panels lay themselves out with.
#pragma once

#include <QRect>
#include <QString>

#include "ui/controls/group_box.h"

class QLabel;
class QPushButton;

namespace almanix {

class SpinEdit;

class ConverterPanel : public GroupBox {
    Q_OBJECT
public:
    // Enables or disables the panel's Convert button (a panel without one ignores it).
    void SetConvertEnabled(bool enabled);

signals:
    // The user clicked the panel's Convert button.
    void convertClicked();

protected:
    // A panel named objectName at place within parent.
    ConverterPanel(const char* objectName, const QString& caption, QRect place, QWidget* parent);

    // A label at left, top, as wide as its text.
    QLabel* AddLabel(const QString& text, int left, int top);
    // A spin field named objectName with its range, maximum text length, place and hint.
    SpinEdit* AddSpinEdit(const char* objectName, int minValue, int maxValue, int maxLength,
                          QRect place, const QString& hint = {});
    // The panel's Convert button: the sun glyph, a hand cursor and hint; its click raises
    // convertClicked().
    QPushButton* AddConvertButton(const char* objectName, QRect place, const QString& hint);

private:
    QPushButton* convert_ = nullptr;
};

}  // namespace almanix
