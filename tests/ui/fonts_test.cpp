// The window fonts resolve to installed faces of the same widths, whatever fontconfig answers
// for the names the windows are described with (on a bare system it may answer a monospace
// face for "MS Sans Serif").
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include "ui/controls/fonts.h"
#include "ui/main_form.h"

using namespace almanix;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QSKIP("fonts-liberation is not installed");
    }

    void platformFaces_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("face");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Arial Narrow") << "Arial Narrow"
                                      << "Liberation Sans Narrow";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
    }
    void platformFaces() {
        QFETCH(QString, platform);
        QFETCH(QString, face);
        const QFont font = PlatformFont(platform, 11);
        QCOMPARE(font.families().first(), platform);
        QCOMPARE(QFontInfo(font).family(), face);
        QCOMPARE(QFontInfo(font).pixelSize(), 11);
    }

    void unknownNameFallsBackToSansSerif() {
        QCOMPARE(FontFamilies(QStringLiteral("No Such Face")),
                 QStringList({QStringLiteral("No Such Face"), QStringLiteral("sans-serif")}));
    }

    // The converter's menu bar and labels in the window font, its panels in the serif face.
    void converterFaces() {
        TMainForm form;
        QCOMPARE(QFontInfo(form.menuBar()->font()).family(), QStringLiteral("Liberation Sans"));
        auto* panel = form.findChild<QWidget*>(QStringLiteral("ChinesePanel"));
        QVERIFY(panel);
        QCOMPARE(QFontInfo(panel->font()).family(), QStringLiteral("Liberation Serif"));
    }
};

QTEST_MAIN(TestFonts)
#include "fonts_test.moc"
