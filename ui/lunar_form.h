// TLunarForm: the Moon and seasons window, a small tool window beside the converter. For the
// day of the converter's Gregorian panel and a time of day typed here it shows the Moon's
// phase picture, illuminated percentage, age, lunation number, apparent diameter and distance,
// the next full moon with its eclipse kind, the next blue moon, and the starts of the four
// seasons of the panel's year. It fills its fields when created and at every "Update".
//
// The converter announces its day (ConverterDay) and the window keeps the last one; it reads
// no control of the converter. Tests reach the controls by their object names ("TimeEdit",
// "SetBtn", "PhaseEdit"...).
#pragma once

#include <QWidget>
#include <optional>

#include "almanac/moon_view.h"
#include "rtl/types.h"
#include "ui/converter_day.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace almanix {

class TMoon;

class TLunarForm : public QWidget {
    Q_OBJECT

public:
    // Converter: the window to sit beside (null: no placement). Day: the day the converter
    // shows now, read by the first update. Runs FormCreate.
    TLunarForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent = nullptr);

    // The day the converter announces; the next update reads it.
    void ShowConverterDay(const ConverterDay& Day);
    // ToolMoonExecute's part: a click of "Update" (its errors are reported there), then the
    // window is shown.
    void Open();

    // Puts the current local time into TimeEdit as two-digit hours and minutes; any failure
    // is ignored.
    void NowBtnClick();
    // The update: parses the converter's day with TimeEdit into an instant (on failure a box
    // "Wrong date !" and the current date and time instead) and rewrites every field; the
    // seasons always follow the converter's year. Errors of the astronomical routines pass to
    // the caller, leaving every field as it was. A day whose next full moon, blue moon or
    // seasons fall after the year 9999 brings a box "Wrong date !" saying so, and no field
    // changes.
    void SetBtnClick();
    // Turns the picture to the next viewing location and says which in its hint.
    void MoonPhaserClick();

    // The label shown beside a labelled edit.
    static QLabel* EditLabel(const QLineEdit* Edit);

signals:
    // Raised whenever the window is hidden, so that the converter can release its AstroBtn.
    void hidden();

protected:
    void hideEvent(QHideEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // A change of language writes every caption and hint, and the fields, again.
    void changeEvent(QEvent* Event) override;

private:
    void CreateTimeGroup();
    void CreateMoonGroup();
    void CreateSeasonsGroup();
    void WidenForReadableFields();
    void RetranslateUi();
    // Places the window beside the converter and fills it.
    void FormCreate();
    // Left edge at the converter's left edge plus its width, top at the converter's top.
    void PlaceBesideConverter();
    // FormHide: the converter's AstroBtn is released (through hidden()).
    void FormHide();
    // Writes the Moon fields with the picture, then the seasons, from View; a field whose
    // value failed raises its error, leaving its whole group (and, for a Moon field, the
    // seasons too) as it was.
    // Text: the date and time of the update, for the message of a Moon field past 9999.
    void ShowMoonView(const TMoonView& View, const QString& Text);

    QGroupBox* GroupBox2;  // "Current time : "
    QLineEdit* TimeEdit;   // hh:mm, masked
    QPushButton* NowBtn;   // "Now"
    QPushButton* SetBtn;   // "Update"
    QGroupBox* GroupBox1;  // "Moon : "
    QLineEdit* PhaseEdit;
    QLineEdit* AgeMoonEdit;
    QLineEdit* LunationEdit;
    QLineEdit* DiameterEdit;
    QLineEdit* DistanceEdit;
    QLineEdit* EclipseEdit;
    QLineEdit* BlueMoonEdit;
    TMoon* MoonPhaser;
    QGroupBox* GroupBox3;  // "Seasons : "
    QLineEdit* WinterEdit;
    QLineEdit* SpringEdit;
    QLineEdit* SummerEdit;
    QLineEdit* AutomnEdit;

    bool rotated_ = false;  // the picture has been clicked: its hint names the location
    std::optional<TMoonView> lastView_;
    QString lastText_;
    ConverterDay day_;
    const QWidget* converter_;
};

}  // namespace almanix
