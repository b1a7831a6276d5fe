// The converter window: one day in four panels (Gregorian, Chinese, Jewish, Julian day),
// converting from the Gregorian, Chinese or Jewish panel into the others, with the menus,
// toolbar and actions around it and the fill-in actions that put a feast date in and convert it.
//
// Each panel is a widget of its own that shows a TDateTime and reads its fields; this window
// holds the actions, menus and toolbar and wires them to the panels and the tool windows.
// Every handler runs on the user-interface thread; an error that no handler catches is shown
// by ShowException. The window announces the day it shows (dayChanged) to the tool windows,
// which read none of its controls; tests reach the controls by their object names ("GDay",
// "CConvert", "CalBtn", "CopyAll"...).
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <optional>

#include "almanac/day_view.h"
#include "almanac/holidays.h"
#include "rtl/types.h"
#include "ui/converter_day.h"
#include "ui/tool_windows.h"

class QAction;
class QActionGroup;
class QSettings;
class QDialog;
class QLineEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace almanix {

class ChinesePanel;
class ConverterPanel;
class GregorianPanel;
class JewishPanel;
class JulianPanel;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window hidden and runs FormCreate: fills every panel from the clock and starts
    // the one-shot timer that shows the splash.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The splash shown modally by the first tick of ShowIntroFormTimer.
    void AttachIntroForm(QDialog* introForm);
    // The tool windows and the About box; the converter owns them from now on, announces its
    // day to the Moon and calendar windows and releases its toolbar buttons when they hide.
    void AttachToolWindows(const ToolWindowSet& windows);
    const ToolWindowSet& ToolWindows() const { return toolWindows_; }
    // The settings View > Language keeps the user's choice in (null: not kept).
    void AttachSettings(QSettings* Settings) { settings_ = Settings; }

    // The title "Almanix" and Day, written as the interface's language writes dates (the
    // splash sets it; a change of language writes it again).
    void SetTitleDate(TDateTime Day);

    // The instant the panels show after the last conversion (never read back from them).
    TDateTime ShownDate() const { return shownDate_; }
    // The day the window shows now: its Gregorian fields as they read, and ShownDate.
    ConverterDay ShownDay() const;

    // Fills every panel from the current local date and time.
    void FillPanelsWithToday();

    // The three conversions, as a click from code runs them: whatever the state of the button.
    // A day that another panel cannot show (a year beyond its field's range) is refused with
    // the box "Wrong date !": no panel changes and the result is false.
    bool GConvertClick();
    bool JeConvertClick();
    bool CConvertClick();

    // Pointer over a panel's own surface: enable that panel's Convert button only. A field of
    // the Gregorian, Chinese or Jewish panel taking the focus from the user (Tab, a click, a
    // shortcut; not the window or a menu handing it back) does the same, and Enter or keypad
    // Enter in such a field runs that panel's conversion as its Convert button does.
    void GregorianPanelMouseMove();
    void ChinesePanelMouseMove();
    void JewishPanelMouseMove();

signals:
    // Raised whenever ShownDate or what a Gregorian field reads changes (a conversion, a
    // fill-in, every edit of GDay, GMonth or GYear).
    void dayChanged(const ConverterDay& day);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreatePanels();
    void CreateTimers();
    void SetTabOrder();
    // Every text of the window, menus and toolbar in the interface's language.
    void FitMenuBar();
    void RetranslateUi();
    void ShowTitleDate();
    // View > Language: installs Code ("" for the system's language) and keeps the choice.
    void ChooseLanguage(const QString& Code);

    void FormCreate();
    // Sets ShownDate and announces the day.
    void SetShownDate(TDateTime date);
    // Raises dayChanged when the day differs from the one announced last.
    void AnnounceDay();
    void ShowIntroFormTimerTimer();
    void EnableConvertButton(const QWidget* panel);
    // The Gregorian, Chinese or Jewish panel that holds Widget in this window, or null.
    ConverterPanel* ConvertingPanelOf(const QObject* widget) const;
    // The panel's conversion as a click on its Convert button runs it, errors shown.
    void ConvertFrom(const ConverterPanel* panel);
    void ShowInGregorianPanel(const TDayView& day);
    void ShowInJewishPanel(const TDayView& day);
    void ShowInJulianPanel(const TDayView& day);
    void ShowInChinesePanel(const TDayView& day);
    // The native forms of the day's Chinese and Jewish dates into CNative and JeNative.
    void ShowNativeDates(const TDayView& day);
    // The day's holidays of the three calendars (the Jewish year's days with them) into
    // HolidayLine, in the interface's language; empty on an ordinary day.
    void ShowHolidays(const TDayView& day);
    // Whether every panel can show the day without clamping a year; if not, shows the box
    // "Wrong date !" and returns true. A reckoning that failed is left to its show step.
    bool RefuseUnshowable(const TDayView& day) const;

    // Fill-in actions: put a date in the Gregorian or Jewish panel and convert it.
    void CurrentDateExecute();
    void FillGnuYearExecute();
    void FillEasterExecute();
    void PalmSundayExecute();
    void WhitsunExecute();
    void AllSaintsDayExecute();
    void FillXmasExecute();
    void FillJeNuYearExecute();
    void FillPesachExecute();
    // Day and month of day into the Gregorian panel, then its conversion; errors are dropped.
    void FillGregorianDay(TDateTime day);
    // Day and month into a panel, then its conversion; when the conversion refuses the day,
    // the panel's day and month are put back.
    void FillGregorian(int day, int month);
    void FillJewish(int day, int month);

    // Tool windows. PlaceToolWindow moves a hidden one beside the converter as it is now,
    // clear of the other windows shown (the tool windows, and any window the converter owns).
    void PlaceToolWindow(QWidget* tool) const;
    void ToolCalendarExecute();
    void ToolMoonExecute();
    void ToolSkyExecute();
    void ToolHuangliExecute();
    void CalBtnClick();
    void AstroBtnClick();
    void SkyBtnClick();
    void HuangliBtnClick();

    // Copy and print of all calendars. BuildAllCalendarsText gives the seven lines of what the
    // panels show now; the copy puts them on the clipboard, the print sends them to the
    // current printer as the job "Almanix"; the set-up chooses that printer.
    QStringList BuildAllCalendarsText() const;
    void CopyAllExecute();
    void Print1Click();
    void PrintSetup1Click();

    // Help menu: the help file beside the program (nothing when it is missing), the About box
    // (modal), the product's home page.
    void HelpContentExecute();
    void About1Click();
    void Almanixhomepage1Click();

    // Ends the program at once.
    void ExitAppExecute();

    // Cut, Copy and Paste on the focused field of this window, if any.
    void EditFocusedField(void (*operation)(QLineEdit*));

    // Actions of the menus and the toolbar, and menu entries that are no action of their own.
    QAction* CopyAll = nullptr;
    QAction* CurrentDate = nullptr;
    QAction* FillGnuYear = nullptr;
    QAction* FillEaster = nullptr;
    QAction* PalmSunday = nullptr;
    QAction* Whitsun = nullptr;
    QAction* AllSaintsDay = nullptr;
    QAction* FillXmas = nullptr;
    QAction* FillPesach = nullptr;
    QAction* FillJeNuYear = nullptr;
    QAction* ToolCalendar = nullptr;
    QAction* ToolMoon = nullptr;
    QAction* ToolSky = nullptr;
    QAction* ToolHuangli = nullptr;
    QAction* HelpContent = nullptr;
    QAction* ExitApp = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrintSetup1 = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* About1 = nullptr;
    QAction* Almanixhomepage1 = nullptr;
    QAction* newYearEntry_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;

    QWidget* client_ = nullptr;  // the window's client area, 304 x 429 (354 and three lines)
    QToolBar* ToolBar1 = nullptr;
    QToolButton* CalBtn = nullptr;
    QToolButton* AstroBtn = nullptr;
    QToolButton* SkyBtn = nullptr;
    QToolButton* HuangliBtn = nullptr;
    GregorianPanel* gregorian_ = nullptr;
    ChinesePanel* chinese_ = nullptr;
    JewishPanel* jewish_ = nullptr;
    JulianPanel* julian_ = nullptr;
    QTimer* ShowIntroFormTimer = nullptr;
    QLineEdit* CNative = nullptr;      // "甲辰年闰四月廿九"
    QLineEdit* JeNative = nullptr;     // "כ״ה כסלו תשפ״ה"
    QLineEdit* HolidayLine = nullptr;  // "Pesach I · Good Friday"
    // The holidays of one Gregorian year in one schedule, kept while the days stay in it.
    struct HolidayYear {
        int Year = 0;
        bool Israel = false;
        std::vector<THoliday> Days;
    };
    std::optional<HolidayYear> holidayYear_;
    std::optional<TDayView> nativeDay_;

    TDateTime shownDate_ = 0;
    ConverterDay announced_;
    QDialog* introForm_ = nullptr;
    ToolWindowSet toolWindows_;
    QSettings* settings_ = nullptr;
    TDateTime titleDate_ = 0;
    bool hasTitleDate_ = false;
    // Set while EnableConvertButton runs: a disabled button hands its focus on, and that move
    // is not the user's choice of a panel.
    bool choosingConvertButton_ = false;
};

}  // namespace almanix
