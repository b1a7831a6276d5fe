// The calendar window: the leap-year line, the date it opens at, its place beside the
// converter, its minimum size and the notice that releases the converter's button.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "calendar_controls.h"
#include "ui/calendar_form.h"

using namespace almanix;

// Each slot builds its own TCalendarForm and reads its controls through CalendarControls, so
// nothing carries over from one slot to the next; only the placement slot gives the form a parent.
class TestCalendarForm : public QObject {
    Q_OBJECT

private slots:
    void leapLineFollowsClickedYear_data();
    void leapLineFollowsClickedYear();
    void turningThePageIsAClick();
    void opensAtShownDateEachTime_data();
    void opensAtShownDateEachTime();
    void sitsBesideConverterAndKeepsMinimum();
    void everyHideReleasesButton_data();
    void everyHideReleasesButton();
    void enterKeys();
};

// The years cover each branch of a leap rule: 1500 is divisible by 4 but is a century year not
// divisible by 400, 1582 is not divisible by 4, 1600 and 2000 are divisible by 400, 1900 is
// divisible by 100 but not by 400, and 2002 is a common year.
void TestCalendarForm::leapLineFollowsClickedYear_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("line");
    QTest::newRow("1500 Julian rule") << 1500 << "1500 is a leap year";
    QTest::newRow("1582 reform year") << 1582 << "1582 is not a leap year";
    QTest::newRow("1600 by 400") << 1600 << "1600 is a leap year";
    QTest::newRow("1900 by 100") << 1900 << "1900 is not a leap year";
    QTest::newRow("2000 by 400") << 2000 << "2000 is a leap year";
    QTest::newRow("2002 common") << 2002 << "2002 is not a leap year";
}

// Before any click the line names year 0000, not the 1899 of the shown date. Setting the selection
// from code leaves the line unchanged; only the calendar's clicked signal rewrites it.
void TestCalendarForm::leapLineFollowsClickedYear() {
    QFETCH(int, year);
    QFETCH(QString, line);
    TCalendarForm form(nullptr, ShowingDate(0.0));
    const CalendarControls c(form);
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("0000 is not a leap year"));
    const QDate picked(year, 6, 15);
    c.Calendar->setSelectedDate(picked);
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("0000 is not a leap year"));  // not a click
    emit c.Calendar->clicked(picked);
    QCOMPARE(c.LeapYinfo->text(), line);
    QCOMPARE(LeapYearText(year), line);  // the converter's own writing of the line
}

// Starting from 31 December 2000, each month button moves the selection, and the leap line follows
// as if the new day had been clicked.
void TestCalendarForm::turningThePageIsAClick() {
    TCalendarForm form(nullptr, ShowingDate(36891.0));  // 31 December 2000
    const CalendarControls c(form);
    form.show();
    emit c.Calendar->clicked(QDate(2000, 12, 31));
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("2000 is a leap year"));

    // The month buttons have no public accessor and are found by QCalendarWidget's object names;
    // QVERIFY ends the slot if a name is absent.
    auto* next = c.Calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    QVERIFY(next);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(c.Calendar->selectedDate(), QDate(2001, 1, 31));
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("2001 is not a leap year"));

    auto* previous = c.Calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    QVERIFY(previous);
    // Two steps back go from 31 January 2001 to 31 December 2000, then to November, which has 30
    // days.
    QTest::mouseClick(previous, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(c.Calendar->selectedDate(), QDate(2000, 11, 30));  // the day kept within the month
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("2000 is a leap year"));
}

// The integer part of a TDateTime is the day and the fraction is the time. 37376.75 is 30 April
// 2002 at 18:00, and the time is dropped. For -1.25 the floor is -2, two days before the origin of
// 30 December 1899, which gives 28 December; truncating would give -1, which is 29 December.
void TestCalendarForm::opensAtShownDateEachTime_data() {
    QTest::addColumn<double>("shownDate");
    QTest::addColumn<QDate>("selected");
    QTest::newRow("with time of day") << 37376.75 << QDate(2002, 4, 30);
    QTest::newRow("origin") << 0.0 << QDate(1899, 12, 30);
    QTest::newRow("before origin, floor") << -1.25 << QDate(1899, 12, 28);
    QTest::newRow("year 999") << -328718.0 << QDate(999, 12, 30);
}

// Every showing selects the converter's last announced day and turns the page to its month and
// year. It discards any pick made in the calendar and leaves the leap line as it was.
void TestCalendarForm::opensAtShownDateEachTime() {
    QFETCH(double, shownDate);
    QFETCH(QDate, selected);
    double converterDate = shownDate;
    TCalendarForm form(nullptr, ShowingDate(converterDate));
    const CalendarControls c(form);
    // The line is set before the first showing, so the compare after show proves that showing does
    // not rewrite it.
    form.ShowLeapYear(1999);
    form.show();
    QCOMPARE(c.Calendar->selectedDate(), selected);
    QCOMPARE(c.Calendar->monthShown(), selected.month());
    QCOMPARE(c.Calendar->yearShown(), selected.year());
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("1999 is not a leap year"));  // kept

    // A date picked in the calendar is not kept to the next showing.
    c.Calendar->setSelectedDate(selected.addDays(40));
    form.hide();
    form.show();
    QCOMPARE(c.Calendar->selectedDate(), selected);

    // The date the converter announces last is selected at the next showing.
    form.hide();
    converterDate += 1.0;
    // The day is announced while the form is hidden; the selection is only checked after the next
    // show.
    form.ShowConverterDay(ShowingDate(converterDate));
    form.show();
    QCOMPARE(c.Calendar->selectedDate(), selected.addDays(1));
}

// The form opens flush against the converter's right frame edge, at the converter's y. If the
// frame equals the geometry, right() is 197 + 304 - 1 = 500, so the form's x is 501.
void TestCalendarForm::sitsBesideConverterAndKeepsMinimum() {
    QWidget converter;
    converter.setGeometry(197, 92, 304, 354);
    TCalendarForm form(&converter, ShowingDate(0.0));
    const CalendarControls c(form);
    QCOMPARE(form.pos(), QPoint(converter.frameGeometry().right() + 1, converter.y()));
    QCOMPARE(form.windowTitle(), QStringLiteral("Calendar"));

    form.show();
    // A resize below the minimum is clamped up to 197 x 193.
    form.resize(100, 100);
    QCOMPARE(form.size(), QSize(197, 193));
    form.resize(400, 300);
    // The calendar spans the full width and runs from y 39 to 298. The leap label grows by the
    // same 203 pixels as the window, from 125 to 328.
    QCOMPARE(c.Calendar->geometry(), QRect(0, 39, 400, 260));
    QCOMPARE(c.LeapYinfo->width(), 125 + 400 - 197);
}

// way picks the route that hides the form: 0 closes it, 1 clicks BitBtn1, 2 calls hide().
void TestCalendarForm::everyHideReleasesButton_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("close box") << 0;
    QTest::newRow("Close button") << 1;
    QTest::newRow("owner hides it") << 2;
}

// The spy is attached before show, so a count of 0 shows that showing emits nothing. After any of
// the three routes, exactly one hidden signal follows.
void TestCalendarForm::everyHideReleasesButton() {
    QFETCH(int, way);
    TCalendarForm form(nullptr, ShowingDate(0.0));
    const CalendarControls c(form);
    QSignalSpy hidden(&form, &TCalendarForm::hidden);
    form.show();
    QCOMPARE(hidden.count(), 0);
    QTest::keyClick(&form, Qt::Key_Escape);  // no Cancel button: Escape keeps it shown
    QVERIFY(form.isVisible());
    switch (way) {
        case 0:
            // close() returns false if the close is refused, so the form must accept it.
            QVERIFY(form.close());
            break;
        case 1:
            QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
            break;
        default:
            form.hide();
            break;
    }
    QVERIFY(!form.isVisible());
    QCOMPARE(hidden.count(), 1);
}

// Enter in the year editor commits the typed year and keeps the window; Enter on the day grid
// presses the default button "&Close".
void TestCalendarForm::enterKeys() {
    TCalendarForm form(nullptr, ShowingDate(36891.0));  // 31 December 2000
    const CalendarControls c(form);
    form.show();
    // Key events reach the focused editor and the default button only in an active window; the
    // wait fails the slot if the platform never activates it.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy hidden(&form, &TCalendarForm::hidden);

    auto* yearButton =
        c.Calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearEdit = c.Calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    QVERIFY(yearButton && yearEdit);
    // The year button replaces itself with the year spin box.
    QTest::mouseClick(yearButton, Qt::LeftButton);
    QVERIFY(yearEdit->isVisible());
    yearEdit->setFocus();
    // Selecting first makes the typed digits replace 2000 rather than add to it.
    yearEdit->selectAll();
    QTest::keyClicks(yearEdit, QStringLiteral("1900"));
    // Committing the year turns the page and rewrites the leap line without any day click.
    QTest::keyClick(yearEdit, Qt::Key_Return);
    QVERIFY(form.isVisible());
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(c.Calendar->yearShown(), 1900);
    QCOMPARE(c.LeapYinfo->text(), QStringLiteral("1900 is not a leap year"));

    // The day grid has no object name here, so it is found by type.
    auto* grid = c.Calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid);
    grid->setFocus();
    // This is keypad Enter, a different key from the Return used in the year editor.
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!form.isVisible());
    QCOMPARE(hidden.count(), 1);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCalendarForm)
#include "calendar_form_test.moc"
