// The user's locale read into the process-wide format settings, checked through the texts the
// run-time library then writes.
#include <QTest>

#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "ui/controls/locale_settings.h"

using namespace almanix;

class TestLocaleSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after every test function, so restoring the default settings keeps a
    // locale loaded by one row of localeReachesFormatting from changing what the next row formats.
    void cleanup() { FormatSettings = TFormatSettings{}; }

    // Each row maps a Qt time format to a pattern in the run-time library's notation: minutes "mm"
    // become "nn", "AP" becomes "ampm", the zone "t" is dropped, single-quoted text becomes
    // double-quoted, and the locale's separator, "." in the "dots" row, comes out as ":" in the
    // pattern.
    void timePatternFromQt_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("US, with zone") << "h:mm:ss AP t"
                                       << ":"
                                       << "h:nn:ss ampm";
        QTest::newRow("24 hours") << "HH:mm:ss"
                                  << ":"
                                  << "hh:nn:ss";
        QTest::newRow("dots") << "H.mm.ss"
                              << "."
                              << "h:nn:ss";
        QTest::newRow("quoted text") << "HH 'h' mm"
                                     << ":"
                                     << "hh \"h\" nn";
        QTest::newRow("marker first") << "AP h:mm:ss"
                                      << ":"
                                      << "ampm h:nn:ss";
    }
    void timePatternFromQt() {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QFETCH(QString, pattern);
        QCOMPARE(QString::fromStdString(TimePatternFromQt(format, separator)), pattern);
    }

    // The German and Finnish month abbreviations come from QLocale itself, so those rows expect
    // whatever Qt's locale data holds.
    void localeReachesFormatting_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("time");    // 14:05:09 in the long time format
        QTest::addColumn<QString>("number");  // 2452275.5 in general format
        QTest::addColumn<QString>("march");   // "mmm" of March
        QTest::newRow("English (US)")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "2:05:09 PM"
            << "2452275.5"
            << "Mar";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14:05:09"
                                << "2452275,5"
                                << QLocale(QLocale::German).monthName(3, QLocale::ShortFormat);
        QTest::newRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << "14.05.09"
                                 << "2452275,5"
                                 << QLocale(QLocale::Finnish).monthName(3, QLocale::ShortFormat);
    }
    void localeReachesFormatting() {
        QFETCH(QLocale, locale);
        QFETCH(QString, time);
        QFETCH(QString, number);
        QFETCH(QString, march);
        // LoadFormatSettings fills the process-wide settings that TimeToStr, FloatToStr and
        // FormatDateTime read, so it has to run before them.
        LoadFormatSettings(locale);
        // Adding the date part and the time part gives 1 March 2002 at 14:05:09.
        const TDateTime at = EncodeDate(2002, 3, 1) + EncodeTime(14, 5, 9, 0);
        QCOMPARE(QString::fromStdString(TimeToStr(at)), time);
        // The value has a fractional part, so the decimal separator shows: "." for US English, ","
        // for German and Finnish.
        QCOMPARE(QString::fromStdString(FloatToStr(2452275.5L)), number);
        QCOMPARE(QString::fromStdString(FormatDateTime("mmm", at)), march);
    }
};

QTEST_MAIN(TestLocaleSettings)
#include "locale_settings_test.moc"
