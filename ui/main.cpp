// Almanix: calendar converter and astronomical almanac.
#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"
#include "ui/help_window.h"
#include "ui/image_list.h"
#include "ui/info_form.h"
#include "ui/intro_form.h"
#include "ui/main_form.h"
#include "ui/screenshots.h"
#include "ui/tool_windows.h"

namespace {

const char* const NoDisplayTail = "; almanix-cli works without one\n";

bool IsSet(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr && *value != '\0';
}

// A platform chosen by the environment or the command line (offscreen or xvfb test runs,
// --screenshot) needs no check of its own.
bool PlatformChosen(int argc, char* argv[]) {
    if (IsSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// What the platform plug-in says while QApplication starts, held back until it either
// starts (then passed on) or fails fatally (then replaced by one line of ours).
QtMessageHandler previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>>* heldMessages = nullptr;

[[noreturn]] void DisplayUnreachable() {
    std::string where;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!IsSet(name)) continue;
        if (!where.empty()) where += ", ";
        where += std::string(name) + '=' + std::getenv(name);
    }
    std::fprintf(stderr, "almanix: cannot open a display (%s does not answer)%s", where.c_str(),
                 NoDisplayTail);
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldStartMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg) DisplayUnreachable();
    // The context's strings belong to the caller; a held message keeps its type and text.
    (void)Context;
    heldMessages->push_back({Type, Text});
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace almanix;
    if (!PlatformChosen(argc, argv) && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "almanix: cannot open a display (DISPLAY or WAYLAND_DISPLAY is not set)%s",
                     NoDisplayTail);
        return 1;
    }

    std::vector<std::pair<QtMsgType, QString>> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(HoldStartMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, text] : held) qt_message_output(type, QMessageLogContext(), text);
    heldMessages = nullptr;

    // The application name only: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Almanix"));
    UseTableFontForApplication();
    QApplication::setWindowIcon(ApplicationIcon());
    // Ties the windows to the installed menu entry (almanix.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("almanix"));
    // Closing the converter ends the program (TMainForm::closeEvent), whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // Hidden option for the documentation's pictures: --clock YYYY-MM-DDTHH:MM:SS fixes the
    // local date and time the windows start from and show.
    const QStringList options = QApplication::arguments();
    if (const qsizetype i = options.indexOf(QStringLiteral("--clock"));
        i > 0 && (i + 1 == options.size() || !FixClock(options[i + 1]))) {
        std::fprintf(stderr,
                     "almanix: --clock needs a date and time such as 2002-01-05T10:00:00\n");
        return 2;
    }

    // Hidden option for the documentation: --screenshot DIR draws the windows into DIR and
    // ends, without the splash and without the user's settings (the pictures show the default
    // place).
    const qsizetype screenshot = options.indexOf(QStringLiteral("--screenshot"));
    const bool takeScreenshots = screenshot > 0 && screenshot + 1 < options.size();

    // A box would wait for a click nobody gives while the pictures are drawn (a clock the
    // converter refuses): its text goes to standard error and the run ends with status 2.
    bool boxShown = false;
    if (takeScreenshots)
        SetMessageBoxFunction([&boxShown](const QString& Text, const QString& Caption, MsgIcon) {
            std::fprintf(stderr, "almanix: %s: %s\n", qPrintable(Caption),
                         qPrintable(QString(Text).replace(QLatin1Char('\r'), QString())));
            boxShown = true;
        });

    try {
        // The Sun and Moon window's place and the interface language between runs
        // (~/.config/Almanix/Almanix.conf).
        QSettings settings(QStringLiteral("Almanix"), QStringLiteral("Almanix"));
        // The language: hidden option --language CODE (the documentation's pictures), else
        // the user's choice, else the system's. The screenshots leave the user's choice aside.
        QString language = takeScreenshots ? QString() : SavedLanguage(settings);
        if (const qsizetype i = options.indexOf(QStringLiteral("--language"));
            i > 0 && i + 1 < options.size())
            language = options[i + 1];
        InstallLanguage(language);
        // The windows in their order of creation; the converter stays hidden until the
        // splash, started by its timer, shows it.
        TMainForm mainForm;
        TIntroForm introForm(mainForm);
        const ToolWindowSet toolWindows =
            CreateToolWindows(mainForm, takeScreenshots ? nullptr : &settings);
        // F1 in the About box opens the help on the About box's page.
        InstallContextHelp(toolWindows.InfoForm, AboutHelpContext);
        mainForm.AttachToolWindows(toolWindows);
        if (!takeScreenshots) mainForm.AttachSettings(&settings);

        if (takeScreenshots)
            TakeScreenshots(mainForm, options[screenshot + 1]);
        else
            mainForm.AttachIntroForm(&introForm);

        const int status = QApplication::exec();
        return boxShown ? 2 : status;
    } catch (const std::exception& e) {
        // Start-up failed before the message loop could report it (a system clock outside
        // the years 1 to 9999).
        std::fprintf(stderr, "almanix: %s\n", e.what());
        return 1;
    }
}
