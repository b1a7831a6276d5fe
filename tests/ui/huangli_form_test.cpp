// The Chinese almanac window: the almanac of the converter's day in its fields, the double
// hour the clock is in, a day outside the almanac, the converter's button, menu entry and
// day, and the help page's examples. The clock is fixed in each test (TZ=UTC).
#include <QAction>
#include <QFile>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "huangli_controls.h"
#include "rtl/format_settings.h"
#include "ui/controls/message_box.h"
#include "ui/huangli_form.h"
#include "ui/main_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

TDateTime At(int Year, int Month, int Day, int Hour, int Minute) {
    return EncodeDate(static_cast<std::uint16_t>(Year), static_cast<std::uint16_t>(Month),
                      static_cast<std::uint16_t>(Day)) +
           EncodeTime(static_cast<std::uint16_t>(Hour), static_cast<std::uint16_t>(Minute), 0, 0);
}

// The local clock standing at a moment while the object lives.
struct FixedClock {
    TDateTime now;
    LocalClock old;
    explicit FixedClock(TDateTime Now) : now(Now), old(SetLocalClock([this] { return now; })) {}
    ~FixedClock() { SetLocalClock(old); }
};

}  // namespace

class TestHuangliForm : public QObject {
    Q_OBJECT

private slots:
    // The window follows the converter's day: each field shows that day's almanac. The clock
    // stands on another day, so the pillars are those of noon.
    void showsTheAlmanacOfTheConvertersDay_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const QDate newYear(2024, 2, 10);  // 春节: the first day of the 甲辰 year, a day off
        const QDate lichun(2024, 2, 4);    // 立春 at 16:27, a make-up working day
        const QDate summer(2024, 7, 20);   // in the first dog-day period, no holiday
        const QDate unknown(2027, 1, 5);   // a year no announcement covers yet
        const struct {
            QDate day;
            const char* field;
            const char* text;
        } rows[] = {
            {newYear, "LunarText", "甲辰年正月初一"},
            {newYear, "YearPillar", "甲辰"},
            {newYear, "MonthPillar", "丙寅"},
            {newYear, "DayPillar", "甲辰"},
            {newYear, "HourPillar", "庚午"},
            {newYear, "HourPillar0", "甲子"},
            {newYear, "HourPillar11", "乙亥"},
            {newYear, "ZodiacText", "龙"},
            {newYear, "NayinText", "覆灯火"},
            {newYear, "MansionText", "氐"},
            {newYear, "OfficerText", "满"},
            {newYear, "PengZuText", "甲不开仓财物耗散\n辰不哭泣必主重丧"},
            {newYear, "ClashText", "狗（戌）"},
            {newYear, "ShaText", "南"},
            {newYear, "CountText", "六九第6天"},
            {newYear, "TermText", "–"},
            {newYear, "HolidayMark", "休"},
            {newYear, "HolidayText", "春节"},
            // Before the instant of 立春 the year and month are still the old ones.
            {lichun, "LunarText", "癸卯年腊月廿五"},
            {lichun, "YearPillar", "癸卯"},
            {lichun, "MonthPillar", "乙丑"},
            {lichun, "TermText", "立春 at 16:27 China time"},
            {lichun, "HolidayMark", "班"},
            {lichun, "HolidayText", "春节"},
            {summer, "CountText", "初伏第6天"},
            {summer, "HolidayText", "–"},
            {unknown, "CountText", "二九第6天"},
            {unknown, "HolidayText", "No announcement known for 2027"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", qPrintable(row.day.toString(Qt::ISODate)), row.field)
                << row.day << QString::fromLatin1(row.field) << QString::fromUtf8(row.text);
    }
    void showsTheAlmanacOfTheConvertersDay() {
        QFETCH(QDate, day);
        QFETCH(QString, field);
        QFETCH(QString, text);
        const FixedClock clock(At(2000, 1, 1, 10, 0));
        // Made for one day, then told of another, as the converter announces its days.
        THuangliForm form(nullptr, ShowingCivilDay(2001, 5, 5));
        form.ShowConverterDay(ShowingCivilDay(day.year(), day.month(), day.day()));
        const HuangliControls h(form);
        QCOMPARE(h.Label(field.toLatin1().constData())->text(), text);
        if (field == QLatin1String("HolidayText"))
            QCOMPARE(!h.HolidayMark->isHidden(), text == QStringLiteral("春节"));
        QCOMPARE(h.MarkedHour(), -1);
        QVERIFY(h.ErrorText->isHidden());
    }

    // When the day is today, the double hour the clock is in is marked and the pillars are
    // those of the moment; 子 begins at 23:00 of the day before, so from 23:00 the next day's
    // 子 has begun and the day shown marks none.
    void marksTheCurrentDoubleHour_data() {
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hourPillar");
        QTest::newRow("10:30, 巳") << At(2024, 2, 10, 10, 30) << 5 << "Hour (now)"
                                   << "己巳";
        QTest::newRow("11:00, 午 begins") << At(2024, 2, 10, 11, 0) << 6 << "Hour (now)"
                                          << "庚午";
        QTest::newRow("00:00, 子") << At(2024, 2, 10, 0, 0) << 0 << "Hour (now)"
                                   << "甲子";
        QTest::newRow("23:30 the day before, 子") << At(2024, 2, 9, 23, 30) << 0 << "Hour (now)"
                                                  << "甲子";
        QTest::newRow("22:59, 亥") << At(2024, 2, 10, 22, 59) << 11 << "Hour (now)"
                                   << "乙亥";
        QTest::newRow("23:00, the next day's 子") << At(2024, 2, 10, 23, 0) << -1 << "Hour (noon)"
                                                  << "庚午";
        QTest::newRow("another day") << At(2024, 2, 11, 10, 30) << -1 << "Hour (noon)"
                                     << "庚午";
    }
    void marksTheCurrentDoubleHour() {
        QFETCH(TDateTime, now);
        QFETCH(int, marked);
        QFETCH(QString, caption);
        QFETCH(QString, hourPillar);
        const FixedClock clock(now);
        THuangliForm form(nullptr, ShowingCivilDay(2024, 2, 10));
        const HuangliControls h(form);
        QCOMPARE(h.MarkedHour(), marked);
        QCOMPARE(h.HourPillar->text(), hourPillar);
        QCOMPARE(h.Label("HourCaption")->text(), caption);
    }

    // While the window is shown, the mark moves on with the clock.
    void markMovesWithTheClock() {
        FixedClock clock(At(2024, 2, 10, 10, 30));
        THuangliForm form(nullptr, ShowingCivilDay(2024, 2, 10));
        const HuangliControls h(form);
        form.Open();
        QVERIFY(h.MinuteTimer->isActive());
        clock.now = At(2024, 2, 10, 13, 0);
        QMetaObject::invokeMethod(h.MinuteTimer, "timeout");
        QCOMPARE(h.MarkedHour(), 7);  // 未
        QCOMPARE(h.HourPillar->text(), QStringLiteral("辛未"));
        form.hide();
        QVERIFY(!h.MinuteTimer->isActive());
    }

    // A day outside the almanac's years says why and shows no stale values; the next day
    // within them clears the message.
    void dayOutsideTheAlmanac() {
        const FixedClock clock(At(9999, 6, 1, 10, 0));
        THuangliForm form(nullptr, ShowingCivilDay(2024, 2, 10));
        const HuangliControls h(form);
        form.ShowConverterDay(ShowingCivilDay(9999, 6, 1));
        QVERIFY(!h.ErrorText->isHidden());
        QCOMPARE(h.ErrorText->text(), QStringLiteral("Invalid year"));
        for (const char* field :
             {"LunarText", "YearPillar", "HourPillar5", "NayinText", "HolidayText"})
            QCOMPARE(h.Label(field)->text(), QStringLiteral("–"));
        QVERIFY(h.HolidayMark->isHidden());
        QCOMPARE(h.MarkedHour(), -1);

        form.ShowConverterDay(ShowingCivilDay(2024, 2, 10));
        QVERIFY(h.ErrorText->isHidden());
        QCOMPARE(h.LunarText->text(), QStringLiteral("甲辰年正月初一"));
    }

    // The converter's toolbar button and menu entry, and the day it announces.
    void opensFromTheConverterAndFollowsItsDay() {
        const FixedClock clock(At(2024, 2, 10, 10, 30));
        const MessageBoxFunction oldBox =
            SetMessageBoxFunction([](const QString&, const QString&, MsgIcon) {});
        {
            TMainForm form;
            FormatSettings = TFormatSettings{};
            form.FillPanelsWithToday();
            form.AttachToolWindows(CreateToolWindows(form));
            ConverterControls c(form);
            auto* button = Child<QToolButton>(form, "HuangliBtn");
            auto* entry = Child<QAction>(form, "ToolHuangli");
            THuangliForm* window = form.ToolWindows().HuangliForm;
            const HuangliControls h(*window);
            form.show();
            // The last button of the toolbar fits in it, not behind its overflow arrow.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(button->isVisible());

            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(window->isVisible());
            QCOMPARE(h.LunarText->text(), QStringLiteral("甲辰年正月初一"));
            QCOMPARE(h.MarkedHour(), 5);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!window->isVisible());
            QVERIFY(!button->isChecked());

            entry->trigger();  // the menu leaves the button up
            QVERIFY(window->isVisible());
            QVERIFY(!button->isChecked());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(button->isChecked());
            window->close();  // the window's own close box releases the button
            QVERIFY(!button->isChecked());

            // Sunday 4 February 2024, a make-up working day, converted in the converter.
            c.GDay->SetValue(4);
            QTest::mouseClick(c.GConvert, Qt::LeftButton);
            QVERIFY2(h.DayText->text().startsWith(QStringLiteral("Sunday 4 February 2024")),
                     qPrintable(h.DayText->text()));
            QCOMPARE(h.HolidayMark->text(), QStringLiteral("班"));
            QCOMPARE(h.HolidayText->text(), QStringLiteral("春节"));
            QCOMPARE(h.MarkedHour(), -1);
        }
        SetMessageBoxFunction(oldBox);
    }

    // The examples of the help page are what the window shows.
    void helpPageQuotesTheWindow() {
        QFile file(QStringLiteral(":/help/html/huangli.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(file.readAll()));
        const QString text = page.toPlainText().simplified();

        const FixedClock clock(At(2000, 1, 1, 10, 0));
        THuangliForm form(nullptr, ShowingCivilDay(2024, 2, 10));
        const HuangliControls h(form);
        const QString quotes[] = {
            h.LunarText->text() + QStringLiteral(" on 10 February 2024"),
            QStringLiteral("the pillars at noon are %1, %2, %3 and %4.")
                .arg(h.Label("YearPillar")->text(), h.Label("MonthPillar")->text(),
                     h.Label("DayPillar")->text(), h.HourPillar->text()),
        };
        form.ShowConverterDay(ShowingCivilDay(2024, 2, 4));
        const QString term = h.Label("TermText")->text() + QStringLiteral(" on 4 February 2024");
        for (const QString& quote : {quotes[0], quotes[1], term})
            QVERIFY2(text.contains(quote), qPrintable(QStringLiteral("no \"%1\"").arg(quote)));
    }
};

QTEST_MAIN(TestHuangliForm)
#include "huangli_form_test.moc"
