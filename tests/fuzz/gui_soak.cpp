// A bounded random run of the windows: the converter with its tool windows, shown on the
// offscreen platform (or the one QT_QPA_PLATFORM names, such as xcb inside Xvfb), gets EVENTS
// random inputs (clicks, double clicks, right clicks, wheel turns, keys and typed text) on
// random visible widgets, drawn from a seeded generator so that a run can be repeated:
// gui_soak [EVENTS [SEED [CLOCK]]] (default 3000 events, seed 1, the real clock; CLOCK
// YYYY-MM-DDTHH:MM:SS fixes the windows' clock, as the program's --clock does, and with it a
// seed replays the same inputs). GUI_SOAK_TRACE=1 prints every input as it is sent, and the boxes
// and exits it caused.
//
// A finding is a crash (the sanitizers' report in a sanitized build), an event whose handling
// takes more than 30 seconds, or a whole run over two minutes; either prints the input and
// where the program waits. Modal boxes and menus that an input opens are closed by a timer
// from within their own loop, and those left open after an input by a seeded choice; message
// boxes are recorded instead of shown, links and help files are counted instead of opened,
// the desktop is never asked for its programs (no xdg-mime) and the print system is a scratch
// socket that answers nothing, so that a run depends on no program or server of the machine. An
// Exit (which ends the real program) is counted and the run carries on, the application's quit
// state reset so that later boxes run their own loops. The error boxes that came up are listed at
// the end for a reader to judge, with the slowest input. Run by ./dev fuzz gui, not by ./dev test.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <execinfo.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>

#include "rtl/datetime.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_open.h"
#include "ui/main_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

const char* currentStep = "start";
constexpr int InputSeconds = 30;
constexpr int RunSeconds = 120;

void OnTimeout(int) {
    const char text[] = "gui_soak: an input or the run took too long: ";
    (void)!write(2, text, sizeof text - 1);
    (void)!write(2, currentStep, std::char_traits<char>::length(currentStep));
    (void)!write(2, "\n", 1);
    void* frames[64];  // where it waits: the frames of Qt and the program
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
    _exit(1);
}

// Takes the links the windows would open, so that no browser starts.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) { ++opened; }

public:
    int opened = 0;
};

// The windows in the order they were first seen: QApplication::topLevelWidgets comes from a
// set of pointers, whose order changes from run to run; windows first seen together are put
// in order by class, name, title and place.
QList<QWidget*> TopLevels() {
    static QList<QPointer<QWidget>> known;
    QList<QWidget*> fresh;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!known.contains(top)) fresh << top;
    auto key = [](const QWidget* w) {
        return std::tuple(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                          w->windowTitle(), w->x(), w->y(), w->width(), w->height());
    };
    std::stable_sort(fresh.begin(), fresh.end(),
                     [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    known.removeAll(nullptr);
    for (QWidget* w : fresh) known << w;
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& w : known)
        if (w && w->isWindow()) windows << w.data();
    return windows;
}

QList<QWidget*> Targets() {
    QList<QWidget*> widgets;
    for (QWidget* top : TopLevels()) {
        if (!top->isVisible()) continue;
        widgets << top;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) widgets << w;
    }
    return widgets;
}

// Closes what an input opened modally (a box, a dialog) and any menu, from within its loop.
void CloseModals() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

QStringList Sorted(const QSet<QString>& Names) {
    QStringList list(Names.begin(), Names.end());
    list.sort();
    return list;
}

// A key pressed and released as the platform sends it (QTest::keyClick refuses keys without
// an ASCII form).
void PressKey(QWidget* W, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    const QString text =
        Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde && Modifiers == Qt::NoModifier
            ? QString(QChar(Key)).toLower()
            : QString();
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers, text);
    QApplication::sendEvent(W, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Modifiers, text);
    QApplication::sendEvent(W, &release);
}

// Whether QCoreApplication::exit was called outside the application's loop (File > Exit,
// closing the converter): then every later event loop, a modal box's too, returns at once.
bool QuitPending() {
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    return probe.exec() == -1;
}

// Clears the quit state: the application's loop resets it when it returns.
void ResetQuit() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // libcups asks this socket, which nobody serves, instead of the machine's print server.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 2;
    qputenv("CUPS_SERVER", scratch.filePath(QStringLiteral("cups.sock")).toLocal8Bit());
    QApplication app(argc, argv);
    const int events = argc > 1 ? std::atoi(argv[1]) : 3000;
    const quint32 seed = argc > 2 ? static_cast<quint32>(std::strtoul(argv[2], nullptr, 10)) : 1;
    if (argc > 3) {
        const QDateTime clock = QDateTime::fromString(QString::fromLocal8Bit(argv[3]), Qt::ISODate);
        if (!clock.isValid()) {
            std::fprintf(stderr,
                         "gui_soak: CLOCK is a date and time such as 2026-12-12T23:00:00\n");
            return 2;
        }
        const QDate d = clock.date();
        const QTime t = clock.time();
        const TDateTime fixed = EncodeDate(d.year(), d.month(), d.day()) +
                                EncodeTime(t.hour(), t.minute(), t.second(), 0);
        SetLocalClock([fixed] { return fixed; });
    }
    std::signal(SIGALRM, OnTimeout);
    QElapsedTimer run;
    run.start();

    QMap<QString, int> errors;  // error boxes by text
    int boxes = 0;
    const bool trace = qEnvironmentVariableIsSet("GUI_SOAK_TRACE");
    SetMessageBoxFunction([&](const QString& Text, const QString& Caption, MsgIcon Icon) {
        ++boxes;
        if (Icon == MsgIcon::Error) ++errors[Text];
        if (trace) std::printf("  box \"%s\": %s\n", qPrintable(Caption), qPrintable(Text));
    });
    SetDefaultApplicationFunction([](const QString&) { return std::optional<QString>(); });
    int opened = 0;  // links and help files handed to the shell
    SetShellOpenFunction([&opened](const QUrl&) { ++opened; });
    UrlSink urls;  // anything that still reaches QDesktopServices
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
    // A box or menu with a loop of its own (QDialog::exec, QMenu::exec) holds the input that
    // opened it: the timer closes it from within. Between inputs the seeded generator decides
    // whether a menu or box left open closes, so that a seed replays the same run.
    bool delivering = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&delivering] {
        if (delivering) CloseModals();
    });
    closer.start(20);

    TMainForm form;
    ToolWindowSet tools;
    try {
        form.FillPanelsWithToday();
        tools = CreateToolWindows(form);
    } catch (const std::exception& e) {
        // As the program, which ends before its message loop (a clock outside the years 1 to
        // 9999): no input can reach the windows.
        std::fprintf(stderr, "gui_soak: the windows do not start at this clock: %s\n", e.what());
        return 2;
    }
    form.AttachToolWindows(tools);
    form.show();

    QRandomGenerator random(seed);
    static const Qt::Key Keys[] = {
        Qt::Key_Tab,       Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
        Qt::Key_Space,     Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right,
        Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Delete,
        Qt::Key_Backspace, Qt::Key_F1,       Qt::Key_0,      Qt::Key_9,     Qt::Key_Minus,
        Qt::Key_A,         Qt::Key_C,        Qt::Key_V,      Qt::Key_Z,     Qt::Key_Period};
    static const char* const Texts[] = {"0",     "31",   "2024", "-1",           "99999999999",
                                        "12:30", "9999", "abc",  "\xe2\x88\x92", "13"};
    int exits = 0;
    QByteArray step, slowestStep;
    qint64 slowest = -1;
    QElapsedTimer clock;
    QSet<QString> classes, windows;  // what the inputs reached
    for (int i = 0; i < events; ++i) {
        if (!form.isVisible()) form.show();
        if (random.bounded(5) == 0) CloseModals();
        const QList<QWidget*> widgets = Targets();
        if (widgets.isEmpty()) break;
        QWidget* w = widgets[static_cast<qsizetype>(random.bounded(widgets.size()))];
        classes.insert(QString::fromLatin1(w->metaObject()->className()));
        for (QWidget* top : TopLevels())
            if (top->isVisible())
                windows.insert(QString::fromLatin1(top->metaObject()->className()));
        const QPoint at(random.bounded(w->width()), random.bounded(w->height()));
        const int kind = random.bounded(10);
        step = QStringLiteral("event %1 (kind %2) on %3 '%4'")
                   .arg(i)
                   .arg(kind)
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .toUtf8();
        currentStep = step.constData();
        if (trace) std::printf("%s\n", currentStep);
        const qint64 left = RunSeconds - run.elapsed() / 1000;
        if (left <= 0) OnTimeout(SIGALRM);
        alarm(static_cast<unsigned>(std::min<qint64>(InputSeconds, left)));
        clock.start();
        delivering = true;
        const Qt::KeyboardModifiers modifiers =
            random.bounded(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
        switch (kind) {
            case 0:
            case 1:
            case 2:
                QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
                break;
            case 3:
                QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
                break;
            case 4:
                QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at);
                break;
            case 5: {
                QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(),
                                  QPoint(0, random.bounded(2) ? 120 : -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &wheel);
                break;
            }
            case 6:
                QTest::mouseMove(w, at);
                break;
            case 7:
            case 8:
                PressKey(w, Keys[random.bounded(static_cast<int>(std::size(Keys)))], modifiers);
                break;
            default:
                for (const QChar c :
                     QString::fromUtf8(Texts[random.bounded(static_cast<int>(std::size(Texts)))])) {
                    const Qt::Key key = c.isDigit()
                                            ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue())
                                            : Qt::Key_unknown;
                    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(w, &press);
                    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(w, &release);
                }
                break;
        }
        delivering = false;
        QApplication::processEvents();
        if (clock.elapsed() > slowest) slowest = clock.elapsed(), slowestStep = step;
        if (QuitPending()) {
            if (trace) std::printf("  exit\n");
            ++exits;
            ResetQuit();
        }
    }
    alarm(0);
    currentStep = "end";
    std::printf(
        "gui_soak: %d events (seed %u) on %lld kinds of widget in %lld kinds of window (%s), %d "
        "message boxes, %d links and help files not opened, %d exits\n",
        events, seed, static_cast<long long>(classes.size()),
        static_cast<long long>(windows.size()),
        qPrintable(Sorted(windows).join(QStringLiteral(", "))), boxes, opened + urls.opened, exits);
    std::printf("gui_soak: slowest input %lld ms: %s\n", static_cast<long long>(slowest),
                slowestStep.constData());
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        std::printf("gui_soak: error box x%d: %s\n", it.value(), qPrintable(it.key()));
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    SetShellOpenFunction({});
    SetDefaultApplicationFunction({});
    return 0;
}

#include "gui_soak.moc"
