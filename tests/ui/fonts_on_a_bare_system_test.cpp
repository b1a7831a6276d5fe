// On a minimal system fontconfig may answer "sans-serif" with a monospace face (Liberation
// Mono). The program's default font comes from its fonts table all the same: menus, tool tips,
// message boxes and the help window show Liberation Sans. The test plays such a system with a
// scratch fontconfig file that knows the installed fonts and maps sans-serif to Liberation
// Mono, set before the application starts.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include "help_controls.h"
#include "ui/controls/fonts.h"
#include "ui/controls/shell_open.h"
#include "ui/help_window.h"

using namespace almanix;

class TestFontsOnABareSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) ||
            !QFontDatabase::hasFamily(QStringLiteral("Liberation Mono")))
            QSKIP("fonts-liberation is not installed");
        // The scratch configuration is in force: sans-serif alone is monospace.
        QFont generic(QStringLiteral("sans-serif"));
        QVERIFY2(QFontInfo(generic).fixedPitch(), qPrintable(QFontInfo(generic).family()));
        UseTableFontForApplication();
    }

    void defaultFontsAreTheTables() {
        QMenu menu;
        QMessageBox box;
        SetDefaultApplicationFunction([](const QString&) { return QString(); });
        HelpWindow* help = ShowHelp(nullptr);
        QVERIFY(help);
        const struct {
            const char* Where;
            QFont Font;
        } fonts[] = {
            {"application", QApplication::font()},
            {"menu", menu.font()},
            {"tool tip", QToolTip::font()},
            {"message box", box.font()},
            {"help page", HelpControls(*help).Page->font()},
        };
        for (const auto& [where, font] : fonts) {
            const QFontInfo info(font);
            QVERIFY2(info.family() == QStringLiteral("Liberation Sans") && !info.fixedPitch(),
                     qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + info.family()));
        }
        SetDefaultApplicationFunction({});
        delete help;
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    const QString config = scratch.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>/usr/share/fonts</dir>\n"
                       "  <cachedir>%1</cachedir>\n"
                       "  <match target=\"pattern\">\n"
                       "    <test qual=\"any\" name=\"family\"><string>sans-serif</string></test>\n"
                       "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
                       "<string>Liberation Mono</string></edit>\n"
                       "  </match>\n"
                       "</fontconfig>\n")
            .arg(scratch.filePath(QStringLiteral("cache")))
            .toUtf8());
    file.close();
    qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
    QApplication app(argc, argv);
    TestFontsOnABareSystem test;
    return QTest::qExec(&test, argc, argv);
}

#include "fonts_on_a_bare_system_test.moc"
