// The frame every panel of the converter shares: a group box captioned in Times New Roman
// 12 pixels that reports the pointer moving over its own surface (GroupBox), with the label,
// spin-field and Convert-button builders the panels lay themselves out with. The texts given
// to the builders are source texts of the context "almanix::ConverterPanel"; the panel writes
// them in the interface's language and again at every change of language.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "ui/controls/group_box.h"

class QLabel;
class QPushButton;

namespace almanix {

class SpinEdit;

// A source text and its disambiguation, as QT_TRANSLATE_NOOP3 gives them.
struct SourceText {
    const char* source = nullptr;
    const char* comment = nullptr;
};

class ConverterPanel : public GroupBox {
    Q_OBJECT
public:
    // Enables or disables the panel's Convert button (a panel without one ignores it).
    void SetConvertEnabled(bool enabled);

    // Text in the interface's language (context "almanix::ConverterPanel").
    static QString Translated(SourceText Text);

signals:
    // The user clicked the panel's Convert button.
    void convertClicked();

protected:
    // A panel named objectName at place within parent.
    ConverterPanel(const char* objectName, const char* caption, QRect place, QWidget* parent);

    // A label at left, top, as wide as its text.
    QLabel* AddLabel(SourceText text, int left, int top);
    // A spin field named objectName with its range, maximum text length, place and hint.
    SpinEdit* AddSpinEdit(const char* objectName, int minValue, int maxValue, int maxLength,
                          QRect place, const char* hint = nullptr);
    // The panel's Convert button: the sun glyph, a hand cursor and hint; its click raises
    // convertClicked().
    QPushButton* AddConvertButton(const char* objectName, QRect place, const char* hint);
    // Widget's text (Tip: its tool tip) from Text, now and at every change of language.
    void KeepTranslated(QWidget* widget, SourceText text, bool tip = false);

    // Writes every kept text in the interface's language; panels with texts of their own
    // (lists) write those too.
    virtual void RetranslateUi();
    void changeEvent(QEvent* event) override;

private:
    struct KeptText {
        QWidget* widget;
        SourceText text;
        bool tip;
    };
    const char* caption_;
    std::vector<KeptText> texts_;
    QPushButton* convert_ = nullptr;
};

}  // namespace almanix
