// The help quotes what the program shows: every example of the Moon and seasons window's
// table, and the dates and numbers the other pages give as examples, recomputed by the
// routines behind the windows and found in the pages as the help window shows them.
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>
#include <functional>
#include <map>

#include "almanac/almanac.h"
#include "almanac/lunar_fields.h"
#include "calendar/chinese.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "time/reformed.h"
#include "ui/all_calendars.h"
#include "ui/help_window.h"

using namespace almanix;

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// The static window is built on the first call and lives for the whole run. A page that cannot be
// opened yields an empty string, which quotedValues reports by page name.
QString PageHtml(const QString& Page) {
    // Opening a help window registers the pages built into the program.
    static HelpWindow window;
    QFile file(QStringLiteral(":/help/html/") + Page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The page's text as the help window shows it, with every run of white space as one blank.
QString PageText(const QString& Page) {
    // Rendering through QTextDocument decodes the markup and entities. simplified() then collapses
    // runs of white space, so a phrase that wraps across lines of the HTML still matches.
    QTextDocument document;
    document.setHtml(PageHtml(Page));
    return document.toPlainText().simplified();
}

// "25 December 2002" for a whole TDateTime, as the pages write dates.
QString LongDate(TDateTime Day) {
    static const char* const months[] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // DecodeDate gives a month from 1 to 12, hence months[m - 1]. The day is printed without a
    // leading zero, so EncodeDate(2002, 12, 25) gives "25 December 2002".
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(Day, y, m, d);
    return QStringLiteral("%1 %2 %3").arg(d).arg(QLatin1String(months[m - 1])).arg(y);
}

// "25 December" without the year.
QString DayAndMonth(TDateTime Day) {
    // This keeps the first two space-separated fields, so "25 December 2002" becomes "25
    // December".
    return LongDate(Day).section(QLatin1Char(' '), 0, 1);
}

}  // namespace

class TestHelpValues : public QObject {
    Q_OBJECT

private slots:
    // This runs before every slot, so the global format settings always start from their defaults.
    void init() { FormatSettings = TFormatSettings{}; }

    // The Example column of the Moon table holds the fields for the moment the page names.
    void moonWindowExamples() {
        const QString page = QStringLiteral("moon_seasons.html");
        const QString moment = QStringLiteral("10 January 2000 at 7:05");
        const TDateTime instant = EncodeDate(2000, 1, 10) + EncodeTime(7, 5, 0, 0);
        // A fresh default TFormatSettings gives every field text the same formatting as the page.
        const TFormatSettings settings{};
        const TMoonView view = MoonViewAt(instant, 2000);
        QVERIFY2(PageText(page).contains(QStringLiteral("for %1").arg(moment)),
                 "the page no longer names the moment of its examples");

        // The keys are the first-column texts of the page's table. Each lambda captures view and
        // settings by reference and runs only when its row is found.
        const std::map<QString, std::function<std::string()>> fields = {
            {QStringLiteral("Phase"), [&] { return PhaseText(view, settings); }},
            {QStringLiteral("Moon's age"), [&] { return AgeText(view, settings); }},
            {QStringLiteral("Lunation n°"), [&] { return LunationText(view); }},
            {QStringLiteral("Diameter"), [&] { return DiameterText(view, settings); }},
            {QStringLiteral("Distance"), [&] { return DistanceText(view, settings); }},
            {QStringLiteral("Next eclipse"), [&] { return EclipseText(view, settings); }},
            {QStringLiteral("Blue moon"), [&] { return BlueMoonText(view, settings); }},
        };
        // The pattern matches three-cell rows whose first and third cells hold no tags. The middle
        // cell may hold markup up to its first </td>, but '.' does not cross a line break, so each
        // row must sit on one line.
        static const QRegularExpression row(
            QStringLiteral("<tr><td>([^<]*)</td><td>(?:(?!</td>).)*</td><td>([^<]*)</td></tr>"));
        int examples = 0;
        for (auto m = row.globalMatch(PageHtml(page)); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            // fromHtml turns entities into characters, so the cell text can match the map's plain
            // keys.
            const QString field = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText();
            const QString example =
                QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText();
            const auto shown = fields.find(field);
            QVERIFY2(shown != fields.end(), qPrintable("no check for the example of " + field));
            QCOMPARE(example, Q(shown->second()));
            ++examples;
        }
        // Every matched row needs a check, and this count requires as many rows as there are
        // checks.
        QCOMPARE(examples, int(fields.size()));
    }

    // Values quoted in running text: each phrase, with the program's value in it, is in the
    // page.
    void quotedValues_data() {
        QTest::addColumn<QString>("page");
        // quotedValues puts value into phrase through QString::arg.
        QTest::addColumn<QString>("phrase");  // %1: the value
        QTest::addColumn<QString>("value");

        const TFormatSettings settings{};
        QTest::newRow("spring 2000")
            << "moon_seasons.html"
            << "without leading zeros (%1;"
            << Q(SeasonText(MoonViewAt(EncodeDate(2000, 1, 10), 2000), seSpring, settings));
        // FloatToStr writes the Julian day as the program shows it; the 10:00 row below adds a
        // fraction to the same day.
        QTest::newRow("Julian day at midnight")
            << "converter.html"
            << "1 January 2002 at 00:00 is %1."
            << Q(FloatToStr(DateToJulianDay(EncodeDate(2002, 1, 1))));
        QTest::newRow("Julian day at start")
            << "starting.html"
            << "(for example %1 on 1 January 2002 at 10:00)"
            << Q(FloatToStr(DateToJulianDay(EncodeDate(2002, 1, 1) + EncodeTime(10, 0, 0, 0))));

        // The copied text of 25 December 2002 (time line apart), from the routines behind the
        // panels and the copy's own line builder.
        const TDateTime christmas = EncodeDate(2002, 12, 25);
        const TChineseDate c = DateToChinese(christmas);
        // DateToJewish fills the year, month and day through these out parameters; the month is
        // 1-based, hence JewishMonthNames[jm - 1].
        std::uint16_t jy = 0, jm = 0, jd = 0;
        DateToJewish(christmas, jy, jm, jd);
        AllCalendarsEntries e;
        e.GMonth = 12, e.GDay = 25, e.GYear = 2002;
        e.CDay = c.Day, e.CMonth = c.Month, e.CYear = c.YearOfCycle, e.CCycles = c.Cycle;
        e.CStem = Q(std::string(ChineseStemNames[c.YearStem]));
        e.CZodiac = Q(std::string(ChineseZodiacNames[c.YearZodiac]));
        e.JeDay = jd, e.JeMonthName = QLatin1String(JewishMonthNames[jm - 1]), e.JeYear = jy;
        e.JuDay = Q(FloatToStr(DateToJulianDay(christmas)));
        // The lines are joined and simplified just as PageText simplifies the page, and the phrase
        // stops at "Time:" so the time line is left out.
        QTest::newRow("copy of all calendars")
            << "converter.html"
            << "prints the same text: %1 Time:"
            << AllCalendarsLines(e).join(QLatin1Char(' ')).simplified();

        QStringList easters;
        // The years follow the order in which the page lists its examples.
        for (int year : {2002, 2003, 2000}) easters << LongDate(FeastDate(TFeast::Easter, year));
        QTest::newRow("Easter examples") << "cal_easter.html"
                                         << "Examples: %1;" << easters.join(QStringLiteral(", "));
        // DayAndMonth is used wherever the page quotes a date without its year.
        QTest::newRow("earliest Easter") << "cal_easter.html"
                                         << "the earliest possible date, %1, occurred in 1818"
                                         << DayAndMonth(FeastDate(TFeast::Easter, 1818));
        QTest::newRow("latest Easter")
            << "cal_easter.html"
            << "the latest, %1, in 1943" << DayAndMonth(FeastDate(TFeast::Easter, 1943));
        QTest::newRow("Easter 1500 shown") << "cal_easter.html"
                                           << "(Easter 1500, 19 April Julian, is shown as %1)"
                                           << DayAndMonth(FeastDate(TFeast::Easter, 1500));
        QTest::newRow("Easter 1500 in the commands")
            << "commands.html"
            << "Julian calendar, appears as %1." << DayAndMonth(FeastDate(TFeast::Easter, 1500));

        QString newYears;
        // A comma and a space go before every year after 2000, which gives five dates in one
        // sentence.
        for (int year = 2000; year <= 2004; ++year)
            newYears += (year > 2000 ? QStringLiteral(", ") : QString()) +
                        LongDate(FeastDate(TFeast::ChineseNewYear, year));
        QTest::newRow("Chinese New Years") << "cal_chinese.html"
                                           << "Examples of Chinese New Year: %1." << newYears;
        // The year, cycle, stem and zodiac are read from the Chinese date of the day FeastDate
        // gives for New Year 2002.
        const TChineseDate ny2002 = DateToChinese(FeastDate(TFeast::ChineseNewYear, 2002));
        QTest::newRow("Chinese year 2002")
            << "cal_chinese.html"
            << "The Chinese year that began on 12 February 2002 is %1 year;"
            << QStringLiteral("year %1 of cycle %2, a %3-%4")
                   .arg(ny2002.YearOfCycle)
                   .arg(ny2002.Cycle)
                   .arg(Q(std::string(ChineseStemNames[ny2002.YearStem])),
                        Q(std::string(ChineseZodiacNames[ny2002.YearZodiac])));

        // FeastDate takes the Gregorian year: 2002 and 2003 stand for the Jewish years 5762 and
        // 5763 that the phrases name.
        QTest::newRow("Pesach 5762")
            << "cal_jewish.html"
            << "Pesach (15 Nisan 5762) fell on %1," << LongDate(FeastDate(TFeast::Pesach, 2002));
        QTest::newRow("Pesach 5763")
            << "cal_jewish.html"
            << "and 15 Nisan 5763 on %1;" << LongDate(FeastDate(TFeast::Pesach, 2003));
        QTest::newRow("1 Tishri 5763")
            << "cal_jewish.html"
            << "1 Tishri 5763 was %1." << LongDate(FeastDate(TFeast::JewishNewYear, 2002));
    }

    void quotedValues() {
        QFETCH(QString, page);
        QFETCH(QString, phrase);
        QFETCH(QString, value);
        const QString text = PageText(page);
        // An empty text means the page could not be read, and this check names it before the
        // phrase check runs.
        QVERIFY2(!text.isEmpty(), qPrintable(page));
        const QString quoted = phrase.arg(value);
        QVERIFY2(text.contains(quoted), qPrintable(page + ": no \"" + quoted + '"'));
    }
};

QTEST_MAIN(TestHelpValues)
#include "help_values_test.moc"
