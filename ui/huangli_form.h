// THuangliForm: the "Chinese almanac" tool window (黄历). For the converter's shown day it
// shows the lunar date in characters, the four pillars, the twelve double hours (the one the
// clock is in marked when the day is today), the year's animal, the day's nayin, lunar
// mansion, day officer, Peng Zu's taboos, clash and sha direction, the nine-nines or dog-days
// count, the solar term of the day with its time, and China's public-holiday state of the day
// (休 for a day off, 班 for a make-up working day, or that no announcement is known for the
// year).
//
// The almanac is almanac/huangli's, reckoned in China's civil time, the day pillar changing at
// midnight. "Today" and the double hour now come from the installed local clock (rtl Now(),
// which tests and --clock fix): the double hours are read off the user's clock, as an almanac
// hanging on the wall is. Captions are the interface language's; the almanac's values are
// Chinese text and shown as they are.
//
// The converter announces its day (ConverterDay) and the window follows its ShownDate; it
// reads no control of the converter. Tests reach the controls by their object names
// ("LunarText", "YearPillar", "HourCell0" .. "HourCell11", "HolidayMark"...).
#pragma once

#include <QDate>
#include <QIcon>
#include <QWidget>

#include <array>
#include <memory>

#include "rtl/types.h"
#include "ui/converter_day.h"

class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QTimer;

namespace almanix {

class THuangliCalendar;
struct THuangliDay;

// The picture of the window's menu entry and toolbar button: a yellow almanac leaf with a
// red band and the character 历, 16 x 16 (and 32 x 32).
QIcon HuangliIcon();

class THuangliForm : public QWidget {
    Q_OBJECT

public:
    // Converter: the window to sit beside (null: no placement). Day: the day the converter
    // shows now.
    THuangliForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent = nullptr);
    ~THuangliForm() override;

    // The day the converter announces; the window shows the almanac of its ShownDate's civil
    // day (every keystroke is announced: the almanac is recomputed when that day changes).
    void ShowConverterDay(const ConverterDay& Day);
    // ToolHuangliExecute's part: recomputes the day (the clock may have passed midnight or
    // a double hour) and shows the window.
    void Open();

signals:
    // Raised whenever the window is hidden, so that the converter can release its button.
    void hidden();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    // A change of language writes every caption and hint, and the day, again.
    void changeEvent(QEvent* Event) override;

private:
    void CreateHeader();
    void CreatePillarGroup();
    void CreateHourGroup();
    void CreateDayGroup();
    void RetranslateUi();

    // The almanac of the shown day into the fields, at the time of day now when the day is
    // today, else at noon; an error goes to ErrorText and every value becomes a dash.
    void Recompute();
    void ShowDay(const THuangliDay& Day, int CurrentHour);
    void ShowError(const QString& Text);
    // "No announcement known for 2027".
    static QString NoAnnouncementText(const QString& Year);
    // Marks the double hour Branch (0 = 子; -1: none) as the current one.
    void MarkHour(int Branch);

    QLabel* DayText;
    QLabel* LunarText;
    QLabel* ErrorText;
    QGroupBox* PillarGroup;
    QLabel* YearCaption;
    QLabel* MonthCaption;
    QLabel* DayCaption;
    QLabel* HourCaption;
    QLabel* YearPillar;
    QLabel* MonthPillar;
    QLabel* DayPillar;
    QLabel* HourPillar;
    QGroupBox* HourGroup;
    std::array<QFrame*, 12> HourCells{};
    std::array<QLabel*, 12> HourPillars{};
    std::array<QLabel*, 12> HourTimes{};
    QGroupBox* DayGroup;
    QFormLayout* DayForm;
    QLabel* ZodiacText;
    QLabel* NayinText;
    QLabel* MansionText;
    QLabel* OfficerText;
    QLabel* PengZuText;
    QLabel* ClashText;
    QLabel* ShaText;
    QLabel* CountText;  // the nine-nines or dog-days count
    QLabel* TermText;
    QLabel* HolidayMark;  // 休 or 班, empty on an ordinary day
    QLabel* HolidayText;
    QTimer* MinuteTimer;  // while the window is shown: the double hour and the day move on

    std::unique_ptr<THuangliCalendar> calendar_;
    ConverterDay day_;
    QDate date_;  // the civil day shown; null before the first computation
};

}  // namespace almanix
