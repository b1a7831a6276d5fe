// The converter window driven as a user drives it: fields set, buttons clicked, menus and
// shortcuts used, panels read back. The clock is fixed at 1 January 2002, 10:00, and every
// message box is recorded instead of shown.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "calendar_controls.h"
#include "converter_controls.h"
#include "info_controls.h"
#include "lunar_controls.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/calendar_form.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/group_box.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_open.h"
#include "ui/controls/spin_edit.h"
#include "ui/help_window.h"
#include "ui/huangli_form.h"
#include "ui/info_form.h"
#include "ui/intro_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

const TDateTime Today = 37257.0;  // 1 January 2002
const QString TodayJulianDay = QStringLiteral("2452275.91666667");
const QString WrongDate = QStringLiteral("Wrong date !");

struct Message {
    QString text;
    QString caption;
};

// The converter with its tool windows, a fixed clock, English format
// settings and a message-box recorder.
struct Converter {
    QList<Message> messages;
    LocalClock oldClock;
    MessageBoxFunction oldBox;
    std::unique_ptr<TMainForm> form;
    ConverterControls ui;

    explicit Converter(TDateTime now = Today + 10.0 / 24) {
        oldClock = SetLocalClock([now] { return now; });
        oldBox =
            SetMessageBoxFunction([this](const QString& text, const QString& caption, MsgIcon) {
                messages.append({text, caption});
            });
        form = std::make_unique<TMainForm>();
        ui = ConverterControls(*form);
        // The form loaded the machine's locale; fill again with fixed settings.
        FormatSettings = TFormatSettings{};
        form->FillPanelsWithToday();
        form->AttachToolWindows(CreateToolWindows(*form));
    }
    ~Converter() {
        form.reset();
        SetLocalClock(oldClock);
        SetMessageBoxFunction(oldBox);
    }
    TMainForm* operator->() { return form.get(); }

    void Show() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void SetGregorian(int day, int month, int year) {
        ui.GDay->SetValue(day);
        ui.GMonth->SetValue(month);
        ui.GYear->SetValue(year);
    }
    QList<int> Gregorian() const {
        return {ui.GDay->Value(), ui.GMonth->Value(), ui.GYear->Value()};
    }
    QList<int> Jewish() const {
        return {ui.JeDay->Value(), ui.JeMonth->Value(), ui.JeYear->Value()};
    }
    void Trigger(const char* action) {
        form->findChild<QAction*>(QLatin1String(action))->trigger();
    }
};

// A key pressed in the field that has the focus.
void Press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Tab pressed until Target has the focus; a Target that Tab never reaches fails the test.
void TabTo(const QWidget* target) {
    for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

}  // namespace

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { FormatSettings = TFormatSettings{}; }

    void startsWithTodayInEveryPanel() {
        Converter c;
        QCOMPARE(c.Gregorian(), QList<int>({1, 1, 2002}));
        QCOMPARE(c.Jewish(), QList<int>({17, 10, 5762}));
        QCOMPARE(c.ui.JeMonthName->Text(), QStringLiteral("Tevet"));
        QCOMPARE(c.ui.JuDay->text(), TodayJulianDay);
        // 1 January 2002: day 18 of month 11 of the Xin-Si (Snake) year, year 18 of cycle 78.
        QCOMPARE(c.ui.CDay->Value(), 18);
        QCOMPARE(c.ui.CMonth->Value(), 11);
        QCOMPARE(c.ui.CYear->Value(), 18);
        QCOMPARE(c.ui.CCycles->Value(), 78);
        QCOMPARE(c.ui.CZodiac->Text(), QStringLiteral("Snake"));
        QCOMPARE(c.ui.CStem->Text(), QStringLiteral("Xin"));
        QVERIFY(!c.ui.CLeapMonth->isChecked());
        QVERIFY(c.ui.GConvert->isEnabled());
        QVERIFY(!c.ui.CConvert->isEnabled());
        QVERIFY(!c.ui.JeConvert->isEnabled());
        // The panels' 354 pixels, the two lines of native dates and the line of the day's
        // holidays under the panels (25 pixels each).
        QCOMPARE(c->centralWidget()->size(), QSize(304, 354 + 3 * 25));
        QVERIFY(c.messages.isEmpty());
    }

    void startUpShowsSplashThenConverter() {
        Converter c(EncodeDate(2002, 1, 5) + 0.5);
        TIntroForm intro(*c.form);
        c->AttachIntroForm(&intro);
        QSignalSpy splashShown(c.ui.ShowIntroFormTimer, &QTimer::timeout);
        QSignalSpy splashClosed(&intro, &QDialog::accepted);
        QVERIFY(!c->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(c->isVisible(), 10000);
        QCOMPARE(splashShown.count(), 1);
        QCOMPARE(splashClosed.count(), 1);
        QVERIFY(!intro.isVisible());
        QVERIFY(!c.ui.ShowIntroFormTimer->isActive());
        QCOMPARE(c->windowTitle(), QStringLiteral("Almanix Jan 05 2002"));
        QCOMPARE(FormatSettings.ShortDateFormat, std::string("mmm dd yyyy"));
    }

    void gregorianConversion_data() {
        QTest::addColumn<QList<int>>("entry");   // day, month, year
        QTest::addColumn<QString>("julianDay");  // "" when the date is invalid
        QTest::addColumn<QList<int>>("jewish");  // day, month, year shown
        QTest::newRow("29 Feb 1900 invalid") << QList<int>{29, 2, 1900} << "" << QList<int>{};
        QTest::newRow("29 Feb 1500 invalid") << QList<int>{29, 2, 1500} << "" << QList<int>{};
        QTest::newRow("31 Apr 2002 invalid") << QList<int>{31, 4, 2002} << "" << QList<int>{};
        QTest::newRow("29 Feb 2000")
            << QList<int>{29, 2, 2000} << "2451603.5" << QList<int>{23, 12, 5760};
        QTest::newRow("7 Sep 2002")
            << QList<int>{7, 9, 2002} << "2452524.5" << QList<int>{1, 7, 5763};
    }
    void gregorianConversion() {
        QFETCH(QList<int>, entry);
        QFETCH(QString, julianDay);
        QFETCH(QList<int>, jewish);
        Converter c;
        c.SetGregorian(entry[0], entry[1], entry[2]);
        QTest::mouseClick(c.ui.GConvert, Qt::LeftButton);
        QCOMPARE(c.Gregorian(), entry);  // the panel converted from keeps the entry
        if (julianDay.isEmpty()) {
            QCOMPARE(c.messages.size(), 1);
            QCOMPARE(c.messages[0].text,
                     QStringLiteral("Please, note that Gregorian date is invalid.\n\r"
                                    "Please, check this out."));
            QCOMPARE(c.messages[0].caption, WrongDate);
            QCOMPARE(c.ui.JuDay->text(), TodayJulianDay);
            QCOMPARE(c.Jewish(), QList<int>({17, 10, 5762}));
        } else {
            QVERIFY(c.messages.isEmpty());
            QCOMPARE(c.ui.JuDay->text(), julianDay);
            QCOMPARE(c.Jewish(), jewish);
            QCOMPARE(c.ui.JeMonthName->ItemIndex(), jewish[1] - 1);
        }
    }

    void jewishConversion_data() {
        QTest::addColumn<QList<int>>("entry");      // day, month, year
        QTest::addColumn<QList<int>>("gregorian");  // empty when the date is invalid
        QTest::newRow("15 Nisan 5763") << QList<int>{15, 1, 5763} << QList<int>{17, 4, 2003};
        QTest::newRow("Adar 2 in a common year") << QList<int>{1, 13, 5762} << QList<int>{};
        QTest::newRow("30 Heshvan in a short year") << QList<int>{30, 8, 5762} << QList<int>{};
    }
    void jewishConversion() {
        QFETCH(QList<int>, entry);
        QFETCH(QList<int>, gregorian);
        Converter c;
        c->JewishPanelMouseMove();
        c.ui.JeDay->SetValue(entry[0]);
        c.ui.JeMonth->SetValue(entry[1]);
        c.ui.JeYear->SetValue(entry[2]);
        QTest::mouseClick(c.ui.JeConvert, Qt::LeftButton);
        QCOMPARE(c.Jewish(), entry);
        QCOMPARE(c.ui.JeMonthName->ItemIndex(), entry[1] - 1);
        if (gregorian.isEmpty()) {
            QCOMPARE(c.messages.size(), 1);
            QCOMPARE(c.messages[0].text,
                     QStringLiteral("Please, note this Jewish date is invalid.\n\r"
                                    "Please, check this out."));
            QCOMPARE(c.messages[0].caption, WrongDate);
            QCOMPARE(c.Gregorian(), QList<int>({1, 1, 2002}));
            QCOMPARE(c.ui.JuDay->text(), TodayJulianDay);
        } else {
            QVERIFY(c.messages.isEmpty());
            QCOMPARE(c.Gregorian(), gregorian);
            QVERIFY(c.ui.JuDay->text().endsWith(QStringLiteral(".5")));
        }
    }

    void chineseConversion_data() {
        QTest::addColumn<QList<int>>("entry");  // day, month, year of cycle, cycle
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QList<int>>("gregorian");  // empty when the date is invalid
        QTest::addColumn<QString>("zodiac");
        QTest::newRow("New Year of the Horse, 2002")
            << QList<int>{1, 1, 19, 78} << false << QList<int>{12, 2, 2002} << "Horse";
        QTest::newRow("month 13") << QList<int>{1, 13, 19, 78} << false << QList<int>{} << "";
        QTest::newRow("leap flag on an ordinary month")
            << QList<int>{1, 1, 19, 78} << true << QList<int>{} << "";
    }
    void chineseConversion() {
        QFETCH(QList<int>, entry);
        QFETCH(bool, leap);
        QFETCH(QList<int>, gregorian);
        QFETCH(QString, zodiac);
        Converter c;
        c.ui.CDay->SetValue(entry[0]);
        c.ui.CMonth->SetValue(entry[1]);
        c.ui.CYear->SetValue(entry[2]);
        c.ui.CCycles->SetValue(entry[3]);
        c.ui.CLeapMonth->setChecked(leap);
        c.ui.CZodiac->SetItemIndex(4);  // "Dragon" chosen by hand changes nothing
        c->CConvertClick();             // as a click from code, whatever the button's state
        QCOMPARE(c.ui.CDay->Value(), entry[0]);
        QCOMPARE(c.ui.CMonth->Value(), entry[1]);
        QCOMPARE(c.ui.CYear->Value(), entry[2]);
        if (gregorian.isEmpty()) {
            QCOMPARE(c.messages.size(), 1);
            QCOMPARE(c.messages[0].text,
                     QStringLiteral("Please, note this Chinese date is invalid.\n\r"
                                    "Please, check this out."));
            QCOMPARE(c.messages[0].caption, WrongDate);
            // Today's cycle, leap flag and year names; today's date in the other panels.
            QCOMPARE(c.ui.CCycles->Value(), 78);
            QVERIFY(!c.ui.CLeapMonth->isChecked());
            QCOMPARE(c.ui.CZodiac->Text(), QStringLiteral("Snake"));
            QCOMPARE(c.Gregorian(), QList<int>({1, 1, 2002}));
        } else {
            QVERIFY(c.messages.isEmpty());
            QCOMPARE(c.ui.CCycles->Value(), entry[3]);
            QCOMPARE(c.ui.CZodiac->Text(), zodiac);
            QCOMPARE(c.ui.GYear->Value(), gregorian[2]);
            QCOMPARE(c.Gregorian(), gregorian);
        }
    }

    // A day that another panel could show only with its year clamped (a wrong date) is
    // refused with the box "Wrong date !": no panel and not ShownDate changes. The fill-in
    // puts back the day and month it wrote.
    void daysBeyondAPanelAreRefused_data() {
        QTest::addColumn<QString>("from");      // G, J, C, or a fill-in action
        QTest::addColumn<QList<int>>("entry");  // day, month, year (of cycle), cycle
        QTest::newRow("1 Jan 999 is Jewish 4759") << "G" << QList<int>{1, 1, 999};
        QTest::newRow("15 Nisan 6160 falls in 2400") << "J" << QList<int>{15, 1, 6160};
        QTest::newRow("29 Adar 6160 falls in 2400") << "J" << QList<int>{29, 12, 6160};
        QTest::newRow("84/60/1/1 falls in 2403") << "C" << QList<int>{1, 1, 60, 84};
        QTest::newRow("year 1 of cycle 61 falls in 964") << "C" << QList<int>{1, 1, 1, 61};
        QTest::newRow("Christmas of a typed 9999") << "FillXmas" << QList<int>{5, 6, 9999};
        QTest::newRow("New Year of a typed 9999") << "FillGnuYear" << QList<int>{5, 6, 9999};
    }
    void daysBeyondAPanelAreRefused() {
        QFETCH(QString, from);
        QFETCH(QList<int>, entry);
        Converter c;
        c.Show();
        if (from == "J") {
            c.ui.JeDay->SetValue(entry[0]);
            c.ui.JeMonth->SetValue(entry[1]);
            c.ui.JeYear->SetValue(entry[2]);
        } else if (from == "C") {
            c.ui.CDay->SetValue(entry[0]);
            c.ui.CMonth->SetValue(entry[1]);
            c.ui.CYear->SetValue(entry[2]);
            c.ui.CCycles->SetValue(entry[3]);
        } else if (from == "G") {
            c.SetGregorian(entry[0], entry[1], entry[2]);
        } else {  // a year typed into the focused field is not clamped yet
            c.SetGregorian(entry[0], entry[1], 2002);
            c.ui.GYear->setFocus();
            c.ui.GYear->Editor()->clear();
            QTest::keyClicks(c.ui.GYear->Editor(), QString::number(entry[2]));
        }
        auto panels = [&c] {
            return QStringList{c.ui.GDay->Text(),        c.ui.GMonth->Text(),  c.ui.GYear->Text(),
                               c.ui.JeDay->Text(),       c.ui.JeMonth->Text(), c.ui.JeYear->Text(),
                               c.ui.JeMonthName->Text(), c.ui.CDay->Text(),    c.ui.CMonth->Text(),
                               c.ui.CYear->Text(),       c.ui.CCycles->Text(), c.ui.CZodiac->Text(),
                               c.ui.CStem->Text(),       c.ui.JuDay->text()};
        };
        const QStringList before = panels();
        const TDateTime shown = c->ShownDate();
        if (from == "G")
            QCOMPARE(c->GConvertClick(), false);
        else if (from == "J")
            QCOMPARE(c->JeConvertClick(), false);
        else if (from == "C")
            QCOMPARE(c->CConvertClick(), false);
        else
            c.Trigger(from.toLatin1().constData());
        QCOMPARE(c.messages.size(), 1);
        QCOMPARE(c.messages[0].caption, WrongDate);
        QCOMPARE(c.messages[0].text,
                 QStringLiteral("Please, note that this date lies outside the years the "
                                "converter shows.\n\rPlease, check this out."));
        QCOMPARE(panels(), before);
        QCOMPARE(c->ShownDate(), shown);
    }

    void jewishMonthNumberAndNameKeepInStep() {
        Converter c;
        c.Show();
        c.ui.JeMonth->setFocus();
        c.ui.JeMonth->Editor()->clear();
        QTest::keyClicks(c.ui.JeMonth->Editor(), QStringLiteral("14"));
        QCOMPARE(c.ui.JeMonthName->Text(), QStringLiteral("Nisan"));
        c.ui.GDay->setFocus();  // leaving the field clamps it to 13
        QCOMPARE(c.ui.JeMonth->Text(), QStringLiteral("13"));
        QCOMPARE(c.ui.JeMonthName->Text(), QStringLiteral("Adar 2"));

        c.ui.JeMonthName->SetItemIndex(5);
        c.ui.JeMonthName->setFocus();
        QTest::keyClick(c.ui.JeMonthName, Qt::Key_Down);  // the user picks "Tishri"
        QCOMPARE(c.ui.JeMonth->Text(), QStringLiteral("7"));
    }

    void pointerOverPanelsChoosesConvertButton() {
        Converter c;
        c.Show();
        auto enabled = [&c] {
            return QList<bool>{c.ui.GConvert->isEnabled(), c.ui.CConvert->isEnabled(),
                               c.ui.JeConvert->isEnabled()};
        };
        QTest::mouseMove(c.ui.ChinesePanel, QPoint(12, 27));  // over the "Day" label
        QCOMPARE(enabled(), QList<bool>({true, false, false}));
        QTest::mouseMove(c.ui.ChinesePanel, QPoint(30, 60));  // free surface
        QCOMPARE(enabled(), QList<bool>({false, true, false}));
        QTest::mouseMove(c.ui.JulianPanel, QPoint(5, 40));
        QCOMPARE(enabled(), QList<bool>({false, true, false}));
        QTest::mouseMove(c.ui.JewishPanel, QPoint(200, 55));
        QCOMPARE(enabled(), QList<bool>({false, false, true}));
        QTest::mouseMove(c.ui.GregorianPanel, QPoint(150, 42));
        QCOMPARE(enabled(), QList<bool>({true, false, false}));
    }

    // The keyboard's way: a field of a panel taking the focus chooses the Convert button as the
    // pointer does; the pointer still chooses after it.
    void focusInPanelsChoosesConvertButton() {
        Converter c;
        c.Show();
        auto enabled = [&c] {
            return QList<bool>{c.ui.GConvert->isEnabled(), c.ui.CConvert->isEnabled(),
                               c.ui.JeConvert->isEnabled()};
        };
        TabTo(c.ui.CDay->Editor());
        QCOMPARE(enabled(), QList<bool>({false, true, false}));
        Press(Qt::Key_Backtab);  // back into the Gregorian year
        QCOMPARE(QApplication::focusWidget(), c.ui.GYear->Editor());
        QCOMPARE(enabled(), QList<bool>({true, false, false}));
        TabTo(c.ui.CLeapMonth);
        QCOMPARE(enabled(), QList<bool>({false, true, false}));
        TabTo(c.ui.JeMonthName);
        QCOMPARE(enabled(), QList<bool>({false, false, true}));
        TabTo(c.ui.JuDay);  // the Julian day converts nothing: the choice stays
        QCOMPARE(enabled(), QList<bool>({false, false, true}));
        QTest::mouseClick(c.ui.GMonth->Editor(), Qt::LeftButton);
        QCOMPARE(enabled(), QList<bool>({true, false, false}));

        // The pointer over another panel while a Convert button has the focus: the button,
        // disabled, hands the focus on inside its panel, and the pointer's choice stands.
        TabTo(c.ui.CConvert);
        QTest::mouseMove(c.ui.JewishPanel, QPoint(200, 55));
        QCOMPARE(enabled(), QList<bool>({false, false, true}));
        QTest::mouseMove(c.ui.GregorianPanel, QPoint(150, 42));
        QCOMPARE(enabled(), QList<bool>({true, false, false}));
        QVERIFY(c.messages.isEmpty());
    }

    // A date typed into a panel's fields by keys alone, then Enter in the last one.
    void enterConvertsThePanelTyped_data() {
        QTest::addColumn<QString>("first");      // the field Tab is pressed to reach
        QTest::addColumn<QStringList>("typed");  // into it and the fields Tab reaches after it
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("gregorian");  // what the Gregorian panel shows then
        QTest::addColumn<QString>("julianDay");     // empty: refused as an invalid date
        QTest::newRow("Chinese New Year of the Horse, Return")
            << "CDay" << QStringList{"1", "1", "19"} << int(Qt::Key_Return)
            << QList<int>{12, 2, 2002} << "2452317.5";
        QTest::newRow("15 Nisan 5763, keypad Enter")
            << "JeDay" << QStringList{"15", "1", "5763"} << int(Qt::Key_Enter)
            << QList<int>{17, 4, 2003} << "2452746.5";
        QTest::newRow("Gregorian, Return")
            << "GDay" << QStringList{"17", "4", "2003"} << int(Qt::Key_Return)
            << QList<int>{17, 4, 2003} << "2452746.5";
        QTest::newRow("30 Heshvan in a short year, refused")
            << "JeDay" << QStringList{"30", "8", "5762"} << int(Qt::Key_Return)
            << QList<int>{1, 1, 2002} << "";
    }
    void enterConvertsThePanelTyped() {
        QFETCH(QString, first);
        QFETCH(QStringList, typed);
        QFETCH(int, key);
        QFETCH(QList<int>, gregorian);
        QFETCH(QString, julianDay);
        Converter c;
        c.Show();
        TabTo(Child<SpinEdit>(*c.form, first.toLatin1().constData())->Editor());
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0) Press(Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), typed[i]);  // over the selected text
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(c.Gregorian(), gregorian);
        if (julianDay.isEmpty()) {
            QCOMPARE(c.messages.size(), 1);
            QCOMPARE(c.messages[0].caption, WrongDate);
            QCOMPARE(c.ui.JuDay->text(), TodayJulianDay);
        } else {
            QVERIFY(c.messages.isEmpty());
            QCOMPARE(c.ui.JuDay->text(), julianDay);
        }
    }

    void fillInActions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("year");       // written into GYear, or JeYear for Jewish actions
        QTest::addColumn<QString>("panel");  // the panel whose Convert button is enabled
        QTest::addColumn<QList<int>>("gregorian");
        QTest::newRow("Easter 2002") << "FillEaster" << 2002 << "C" << QList<int>{31, 3, 2002};
        QTest::newRow("Palm Sunday 2002") << "PalmSunday" << 2002 << "J" << QList<int>{24, 3, 2002};
        QTest::newRow("Whitsun 2002") << "Whitsun" << 2002 << "G" << QList<int>{19, 5, 2002};
        QTest::newRow("Easter 1500, Julian shown proleptic")
            << "FillEaster" << 1500 << "G" << QList<int>{29, 4, 1500};
        QTest::newRow("Christmas 1999") << "FillXmas" << 1999 << "J" << QList<int>{25, 12, 1999};
        QTest::newRow("New Year 1999") << "FillGnuYear" << 1999 << "C" << QList<int>{1, 1, 1999};
        QTest::newRow("All Saints 1999")
            << "AllSaintsDay" << 1999 << "G" << QList<int>{1, 11, 1999};
        QTest::newRow("Jewish New Year 5763")
            << "FillJeNuYear" << 5763 << "G" << QList<int>{7, 9, 2002};
        QTest::newRow("Pesach 5763") << "FillPesach" << 5763 << "C" << QList<int>{17, 4, 2003};
    }
    void fillInActions() {
        QFETCH(QString, action);
        QFETCH(int, year);
        QFETCH(QString, panel);
        QFETCH(QList<int>, gregorian);
        Converter c;
        if (panel == "C") c->ChinesePanelMouseMove();
        if (panel == "J") c->JewishPanelMouseMove();
        const bool jewish = action.startsWith(QStringLiteral("FillJe")) || action == "FillPesach";
        (jewish ? c.ui.JeYear : c.ui.GYear)->SetValue(year);
        c.Trigger(action.toLatin1().constData());
        QVERIFY(c.messages.isEmpty());
        QCOMPARE(c.Gregorian(), gregorian);
        QVERIFY(c.ui.JuDay->text().endsWith(QStringLiteral(".5")));
        if (action == "FillJeNuYear") {
            QCOMPARE(c.Jewish(), QList<int>({1, 7, 5763}));
            QCOMPARE(c.ui.JeMonthName->Text(), QStringLiteral("Tishri"));
        }
        if (action == "FillPesach") {
            QCOMPARE(c.Jewish(), QList<int>({15, 1, 5763}));
            QCOMPARE(c.ui.JeMonthName->Text(), QStringLiteral("Nisan"));
        }
    }

    void currentDateReturnsToTodayAtMidnight() {
        Converter c;
        c.SetGregorian(25, 12, 1999);
        c->GConvertClick();
        c.Trigger("CurrentDate");
        QCOMPARE(c.Gregorian(), QList<int>({1, 1, 2002}));
        QCOMPARE(c.Jewish(), QList<int>({17, 10, 5762}));
        QCOMPARE(c.ui.JuDay->text(), QStringLiteral("2452275.5"));
    }

    void easterBeyondTheRuleWhileTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // of Palm Sunday and Whitsun
        QTest::newRow("2500") << "2500"
                              << "Out of range of the algorithm";
        QTest::newRow("0") << "0"
                           << "Invalid year";
    }
    void easterBeyondTheRuleWhileTyping() {
        // A year typed into the focused year field is not clamped yet.
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Converter c;
        c.Show();
        c.ui.GDay->SetValue(5);
        c.ui.GYear->setFocus();
        c.ui.GYear->Editor()->clear();
        QTest::keyClicks(c.ui.GYear->Editor(), typed);
        c.Trigger("FillEaster");
        QVERIFY(c.messages.isEmpty());
        QCOMPARE(c.ui.GDay->Value(), 5);
        for (const char* action : {"PalmSunday", "Whitsun"}) {
            c.messages.clear();
            c.Trigger(action);
            QCOMPARE(c.messages.size(), 1);
            QCOMPARE(c.messages[0].text, message);
            QCOMPARE(c.messages[0].caption, QStringLiteral("Almanix"));
            QCOMPARE(c.ui.GDay->Value(), 5);
        }
    }

    void actions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("CopyAll") << "CopyAll"
                                 << "Cop&y all calendars"
                                 << "Copy all calendars dates"
                                 << "Ctrl+Y";
        QTest::newRow("CurrentDate") << "CurrentDate"
                                     << "Current &date"
                                     << "Current date"
                                     << "Ctrl+D";
        QTest::newRow("FillGnuYear") << "FillGnuYear"
                                     << "New &Year"
                                     << "Christian New Year"
                                     << "";
        QTest::newRow("FillEaster") << "FillEaster"
                                    << "&Easter date"
                                    << "Easter date"
                                    << "Ctrl+E";
        QTest::newRow("PalmSunday") << "PalmSunday"
                                    << "Palm Sunday"
                                    << "Palm Sunday"
                                    << "";
        QTest::newRow("Whitsun") << "Whitsun"
                                 << "Whitsun"
                                 << "Whitsun"
                                 << "";
        QTest::newRow("AllSaintsDay") << "AllSaintsDay"
                                      << "All Saints' Day"
                                      << "All Saints' Day"
                                      << "";
        QTest::newRow("FillXmas") << "FillXmas"
                                  << "Christ&mas"
                                  << "Xmas"
                                  << "Ctrl+M";
        QTest::newRow("FillPesach") << "FillPesach"
                                    << "&Pesach date"
                                    << "Pesach date"
                                    << "Ctrl+P";
        QTest::newRow("FillJeNuYear") << "FillJeNuYear"
                                      << "Ne&w Year"
                                      << "Jewish New Year"
                                      << "Ctrl+W";
        QTest::newRow("ToolCalendar") << "ToolCalendar"
                                      << "Cale&ndar..."
                                      << "View the calendar"
                                      << "Ctrl+N";
        QTest::newRow("ToolMoon") << "ToolMoon"
                                  << "Moon/Seasons..."
                                  << "Moon/Seasons info"
                                  << "Ctrl+O";
        QTest::newRow("HelpContent") << "HelpContent"
                                     << "Con&tents..."
                                     << ""
                                     << "F1";
        QTest::newRow("ExitApp") << "ExitApp"
                                 << "E&xit"
                                 << "Exit Almanix"
                                 << "Ctrl+Alt+X";
    }
    void actions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, shortcut);
        Converter c;
        auto* action = c->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        if (!hint.isEmpty()) QCOMPARE(action->toolTip(), hint);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QVERIFY(!action->icon().isNull());
    }

    void ctrlYCopiesAndDoesNotFillNewYear() {
        Converter c;
        c.Show();
        c.SetGregorian(5, 6, 2002);
        QSignalSpy copy(c.ui.CopyAll, &QAction::triggered);
        QSignalSpy newYear(c.ui.FillGnuYear, &QAction::triggered);
        QTest::keyClick(c.form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(copy.count(), 1);
        QCOMPARE(newYear.count(), 0);
        QCOMPARE(c.Gregorian(), QList<int>({5, 6, 2002}));
    }

    // The converter's keys from its tool windows, as from the converter itself.
    void shortcutsFromToolWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+Y in the calendar window")
            << "calendar" << QKeySequence(Qt::CTRL | Qt::Key_Y) << "CopyAll";
        QTest::newRow("Ctrl+Y in the Moon window")
            << "moon" << QKeySequence(Qt::CTRL | Qt::Key_Y) << "CopyAll";
        QTest::newRow("Ctrl+D in the Moon window")
            << "moon" << QKeySequence(Qt::CTRL | Qt::Key_D) << "CurrentDate";
        QTest::newRow("Ctrl+E in the Moon window, a line edit focused")
            << "moon" << QKeySequence(Qt::CTRL | Qt::Key_E) << "FillEaster";
        QTest::newRow("Ctrl+N in the Moon window")
            << "moon" << QKeySequence(Qt::CTRL | Qt::Key_N) << "ToolCalendar";
    }
    void shortcutsFromToolWindows() {
        QFETCH(QString, window);
        QFETCH(QKeySequence, key);
        QFETCH(QString, action);
        Converter c;
        c.Show();
        QWidget* tool = window == "calendar" ? static_cast<QWidget*>(c->ToolWindows().CalendarForm)
                                             : static_cast<QWidget*>(c->ToolWindows().LunarForm);
        tool->show();
        tool->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QSignalSpy triggered(c->findChild<QAction*>(action), &QAction::triggered);
        QTest::keySequence(tool, key);
        QCOMPARE(triggered.count(), 1);
    }

    // F1 opens the help on the page of the window it is pressed in; in the help window the
    // converter's keys do nothing (Ctrl+W once put 1 Tishri into the converter) and Ctrl+W
    // closes the help instead.
    void helpKeysPerWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("topic");
        QTest::newRow("converter") << "converter"
                                   << "html/index.html";
        QTest::newRow("Moon window") << "moon"
                                     << "html/moon_seasons.html";
        QTest::newRow("calendar window") << "calendar"
                                         << "html/calendar_window.html";
        QTest::newRow("Sun and Moon window") << "sky"
                                             << "html/sun_moon.html";
        QTest::newRow("Chinese almanac window") << "huangli"
                                                << "html/huangli.html";
    }
    void helpKeysPerWindow() {
        QFETCH(QString, window);
        QFETCH(QString, topic);
        Converter c;
        c.Show();
        const ToolWindowSet& tools = c->ToolWindows();
        const QMap<QString, QWidget*> windows{{"moon", tools.LunarForm},
                                              {"calendar", tools.CalendarForm},
                                              {"sky", tools.SkyForm},
                                              {"huangli", tools.HuangliForm}};
        QWidget* from = windows.value(window, c.form.get());
        from->show();
        from->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(from));
        QTest::keyClick(from, Qt::Key_F1);
        HelpWindow* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) help = h;
        QVERIFY(help);
        QCOMPARE(help->CurrentTopic(), topic);

        QVERIFY(QTest::qWaitForWindowActive(help));
        const QList<int> jewish = c.Jewish();
        QSignalSpy pesach(c->findChild<QAction*>(QStringLiteral("FillPesach")),
                          &QAction::triggered);
        QTest::keyClick(help, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(help, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(pesach.count(), 0);
        QCOMPARE(c.Jewish(), jewish);
        QVERIFY(!help->isVisible());
    }

    // While a modal box is up, no key of the converter's reaches it.
    void modalDialogBlocksShortcuts() {
        Converter c;
        c.Show();
        QWidget* calendar = c->ToolWindows().CalendarForm;
        calendar->show();
        QSignalSpy copy(c.ui.CopyAll, &QAction::triggered);
        QDialog box(c.form.get());
        QTimer::singleShot(0, &box, [&] {
            for (QWidget* w :
                 {static_cast<QWidget*>(&box), calendar, static_cast<QWidget*>(c.form.get())})
                QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
            box.accept();
        });
        box.exec();
        QCOMPARE(copy.count(), 0);
        c->activateWindow();  // and again once it is gone
        QTRY_COMPARE(QApplication::activeWindow(), c.form.get());
        QTest::keyClick(c.form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(copy.count(), 1);
    }

    void calendarButtonShowsAndHides() {
        Converter c;
        c.Show();
        QWidget* calendar = c->ToolWindows().CalendarForm;
        QVERIFY(c.ui.CalBtn->isCheckable());
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        QVERIFY(calendar->isVisible());
        QCOMPARE(CalendarControls(*c->ToolWindows().CalendarForm).LeapYinfo->text(),
                 QStringLiteral("2002 is not a leap year"));
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        QVERIFY(!calendar->isVisible());
        QVERIFY(!c.ui.CalBtn->isChecked());

        // From the menu the button stays up; one press runs the action again, the next hides.
        c.ui.GYear->SetValue(1500);
        c.ui.ToolCalendar->trigger();
        QVERIFY(calendar->isVisible());
        QCOMPARE(CalendarControls(*c->ToolWindows().CalendarForm).LeapYinfo->text(),
                 QStringLiteral("1500 is a leap year"));
        QVERIFY(!c.ui.CalBtn->isChecked());
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        QVERIFY(calendar->isVisible());
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        QVERIFY(!calendar->isVisible());
        QVERIFY(!c.ui.CalBtn->isChecked());

        // Hidden by its own means, the window releases the button.
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        calendar->close();
        QVERIFY(!c.ui.CalBtn->isChecked());
    }

    // A year typed below 1 (not yet clamped) is no year to judge: a box, and the window and
    // its button stay as they were (its low 16 bits once read "65534 is not a leap year").
    void calendarRefusesYearsBelowOne() {
        Converter c;
        c.Show();
        c.ui.GYear->setFocus();
        c.ui.GYear->Editor()->clear();
        QTest::keyClicks(c.ui.GYear->Editor(), QStringLiteral("-1"));
        QCOMPARE(c.ui.GYear->Value(), -1);
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        QCOMPARE(c.messages.size(), 1);
        QCOMPARE(c.messages[0].caption, WrongDate);
        QCOMPARE(
            c.messages[0].text,
            QStringLiteral("Please, note that the year -1 is invalid.\n\rPlease, check this out."));
        QVERIFY(!c->ToolWindows().CalendarForm->isVisible());
        QVERIFY(!c.ui.CalBtn->isChecked());
    }

    // The tool windows are made while the converter is still hidden, and placed at its right
    // edge: it must have its final size by then, not Qt's default width.
    void toolWindowsOpenBesideTheConverter() {
        Converter c;
        const int rightEdge = c->x() + c->frameGeometry().width();
        QVERIFY(rightEdge - c->x() < 400);
        QCOMPARE(c->ToolWindows().CalendarForm->x(), rightEdge);
        QCOMPARE(c->ToolWindows().LunarForm->x(), rightEdge);
        QCOMPARE(c->ToolWindows().CalendarForm->y(), c->y());
    }

    // Opened, each tool window sits beside the converter where it is now (its left or right
    // edge), covers neither the converter nor the other tool window, and lies on the screen.
    void toolWindowsOpenWhereTheConverterIs_data() {
        QTest::addColumn<bool>("atRightEdge");  // of the screen, or at its left edge
        QTest::newRow("converter at the left") << false;
        QTest::newRow("converter at the right") << true;
    }
    void toolWindowsOpenWhereTheConverterIs() {
        QFETCH(bool, atRightEdge);
        Converter c;
        c.Show();
        const QRect screen = c->screen()->availableGeometry();
        const int width = c->frameGeometry().width();
        c->move(atRightEdge ? screen.right() + 1 - width : screen.left(), screen.top() + 10);
        QTest::mouseClick(c.ui.AstroBtn, Qt::LeftButton);
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);
        const QRect converter = c->frameGeometry();
        const QRect moon = c->ToolWindows().LunarForm->frameGeometry();
        const QRect calendar = c->ToolWindows().CalendarForm->frameGeometry();
        QVERIFY(!moon.intersects(calendar));
        for (const QRect& tool : {moon, calendar}) {
            QVERIFY(screen.contains(tool));
            QVERIFY(!tool.intersects(converter));
            QVERIFY2(tool.left() == converter.right() + 1 || tool.right() == converter.left() - 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 beside %5..%6")
                                    .arg(tool.x())
                                    .arg(tool.y())
                                    .arg(tool.width())
                                    .arg(tool.height())
                                    .arg(converter.left())
                                    .arg(converter.right())));
        }
    }

    void moonButtonUpdatesShowsAndHides() {
        Converter c;
        c.Show();
        QSignalSpy updated(LunarControls(*c->ToolWindows().LunarForm).SetBtn,
                           &QAbstractButton::clicked);
        QTest::mouseClick(c.ui.AstroBtn, Qt::LeftButton);
        QCOMPARE(updated.count(), 1);
        QVERIFY(c->ToolWindows().LunarForm->isVisible());
        QTest::mouseClick(c.ui.AstroBtn, Qt::LeftButton);
        QVERIFY(!c->ToolWindows().LunarForm->isVisible());
        QVERIFY(!c.ui.AstroBtn->isChecked());
    }

    void exitEndsTheEventLoop_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::addColumn<bool>("fromCalendar");  // the key pressed in the calendar window
        QTest::newRow("Ctrl+Alt+X") << false << false;
        QTest::newRow("Ctrl+Alt+X in the calendar window") << false << true;
        QTest::newRow("closing the window") << true << false;
    }
    void exitEndsTheEventLoop() {
        QFETCH(bool, byClosing);
        QFETCH(bool, fromCalendar);
        Converter c;
        c.Show();
        QTest::mouseClick(c.ui.CalBtn, Qt::LeftButton);  // with a tool window open
        QWidget* target = c.form.get();
        if (fromCalendar) {
            target = c->ToolWindows().CalendarForm;
            target->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(target));
        }
        QTimer::singleShot(0, c.form.get(), [&c, byClosing, target] {
            if (byClosing)
                c->close();
            else
                QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
        });
        QObject guard;  // ends the loop with another code if the program did not end
        QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void helpMenu() {
        Converter c;
        c.Show();
        QStringList opened;
        SetShellOpenFunction([&opened](const QUrl& url) { opened << url.toString(); });
        // A desktop with a CHM viewer; without one F1 shows the program's own help window.
        SetDefaultApplicationFunction(
            [](const QString&) { return QStringLiteral("xchm.desktop"); });
        // F1 without help.chm beside the program asks the desktop for nothing.
        QVERIFY(!QFile::exists(HelpFilePath()));
        QTest::keyClick(c.form.get(), Qt::Key_F1);
        QVERIFY(opened.isEmpty());
        QFile help(HelpFilePath());
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        QTest::keyClick(c.form.get(), Qt::Key_F1);
        help.remove();
        c.ui.Almanixhomepage1->trigger();
        SetShellOpenFunction({});
        SetDefaultApplicationFunction({});
        QCOMPARE(opened, (QStringList{QUrl::fromLocalFile(HelpFilePath()).toString(),
                                      QString::fromLatin1(HomePageAddress)}));

        // The About box opens modally on its About page and closes by its button.
        TInfoForm* info = c->ToolWindows().InfoForm;
        QVERIFY(info);
        const InfoControls box(*info);
        box.PageControl1->addTab(new QWidget, QStringLiteral("other"));
        box.PageControl1->setCurrentIndex(1);
        bool shownModally = false;
        QTimer::singleShot(0, info, [&] {
            shownModally =
                QApplication::activeModalWidget() == info && box.PageControl1->currentIndex() == 0;
            QTest::mouseClick(box.BitBtn3, Qt::LeftButton);
        });
        QTimer watchdog;  // ends the modal loop should the box not close
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, info, [info] { info->done(-1); });
        watchdog.start(5000);
        c.ui.About1->trigger();
        QVERIFY(shownModally);
        QVERIFY(!info->isVisible());
        QCOMPARE(info->result(), int(QDialog::Accepted));
    }

    void localeChangeReloadsFormatSettings() {
        Converter c;
        FormatSettings.DecimalSeparator = "#";
        FormatSettings.ShortMonthNames[0] = "?";
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(c.form.get(), &change);
        QCOMPARE(QString::fromStdString(FormatSettings.DecimalSeparator),
                 QLocale::system().decimalPoint());
        QCOMPARE(QString::fromStdString(FormatSettings.ShortMonthNames[0]),
                 QLocale::system().monthName(1, QLocale::ShortFormat));
    }
};

QTEST_MAIN(TestMainForm)
#include "main_form_test.moc"
