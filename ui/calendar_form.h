// TCalendarForm: the calendar window, a small resizable window beside the converter with a
// month calendar (ISO week numbers) opened at the converter's ShownDate each time it is
// shown, and a line telling whether a year is a leap year of the reformed calendar.
//
// The converter announces its day (ConverterDay) and the window keeps the last one; it reads
// no control of the converter. Tests reach the controls by their object names ("BitBtn1",
// "LeapYinfo", "Calendar").
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include "rtl/types.h"
#include "ui/converter_day.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace almanix {

// Y in decimal followed by " is a leap year" or " is not a leap year", judged by
// IsReformedLeapYear (the Julian rule up to 1582, the Gregorian rule after it). Year is
// passed on as its low 16 bits, as the calendar routines take it.
QString LeapYearText(int Year);

// The civil day of a TDateTime (its floor, also below zero) in the proleptic Gregorian
// calendar, as the month calendar counts days.
QDate DateTimeToQDate(TDateTime Date);

class TCalendarForm : public QDialog {
    Q_OBJECT

public:
    // Converter: the window to sit beside (null: no placement). Day: the day the converter
    // shows now.
    TCalendarForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent = nullptr);

    // The day the converter announces; the next showing selects its ShownDate.
    void ShowConverterDay(const ConverterDay& Day);
    // ToolCalendarExecute's part: writes the leap-year line for the converter's Gregorian year
    // (GYear as its field reads it), then shows the window. A year below 1 is refused with a
    // box "Wrong date !"; the window then stays as it was.
    void Open();

    // Writes LeapYearText(Year) into LeapYinfo.
    void ShowLeapYear(int Year);

    // Left edge at the converter's left edge plus its width, top at its top.
    void FormCreate(const QWidget* Converter);
    // Selects ShownDate in the calendar; the leap-year line is left as it is.
    void FormShow();
    // Rewrites the leap-year line for the year of the calendar's selected date.
    void CalendarClick();
    // Hides the window.
    void BitBtn1Click();

signals:
    // Raised whenever the window is hidden (close box, "&Close", or the owner's hide()), so
    // that the converter can release its CalBtn.
    void hidden();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Title, button and the week of the month calendar in the interface's language.
    void RetranslateUi();
    void LayOut();
    // The Chinese and Jewish dates, as their readers write them, as the tips of the days of a
    // page of the month calendar.
    void ShowNativeTips(int Year,
                        int Month);  // anchors: label left-top-right, calendar on all four sides

    QPushButton* BitBtn1;       // "&Close", the default button
    QLabel* LeapYinfo;          // the leap-year line
    QCalendarWidget* Calendar;  // month calendar with week numbers

    ConverterDay day_;
    QWidget* dayGrid_ = nullptr;         // the month calendar's table of days
    QWidget* yearEdit_ = nullptr;        // its year editor
    const QEvent* yearEnter_ = nullptr;  // an Enter the year editor passes on to the window
    int leapYear_ = 0;                   // the year LeapYinfo speaks of, once it has been written
    bool leapYearShown_ = false;
};

}  // namespace almanix
