// A bounded random run of the windows: the converter with its tool windows, shown on the
// offscreen platform, gets EVENTS random inputs (clicks, double clicks, right clicks, wheel
// turns, keys and typed text) on random visible widgets, drawn from a seeded generator so that
// a run can be repeated: gui_soak [EVENTS [SEED]] (default 3000 events, seed 1).
//
// A finding is a crash (the sanitizers' report in a sanitized build), an event whose handling
// takes more than 30 seconds, or a whole run over two minutes. Modal boxes and menus that an
// input opens are closed by a timer from within their own loop; message boxes are recorded
// instead of shown, links are not opened, and the error boxes that came up are listed at the
// end for a reader to judge. Run by ./dev fuzz gui, not by ./dev test.
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <execinfo.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "rtl/datetime.h"
#include "ui/controls/message_box.h"
#include "ui/main_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

const char* currentStep = "start";

void OnTimeout(int) {
    const char text[] = "gui_soak: an input took too long: ";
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

QList<QWidget*> Targets() {
    QList<QWidget*> widgets;
    for (QWidget* top : QApplication::topLevelWidgets()) {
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int events = argc > 1 ? std::atoi(argv[1]) : 3000;
    const quint32 seed = argc > 2 ? static_cast<quint32>(std::strtoul(argv[2], nullptr, 10)) : 1;
    std::signal(SIGALRM, OnTimeout);
    alarm(120);

    QMap<QString, int> errors;  // error boxes by text
    int boxes = 0;
    SetMessageBoxFunction([&](const QString& Text, const QString&, MsgIcon Icon) {
        ++boxes;
        if (Icon == MsgIcon::Error) ++errors[Text];
    });
    UrlSink urls;
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &CloseModals);
    closer.start(20);

    TMainForm form;
    form.FillPanelsWithToday();
    const ToolWindowSet tools = CreateToolWindows(form);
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
    QByteArray step;
    QSet<QString> classes, windows;  // what the inputs reached
    for (int i = 0; i < events; ++i) {
        if (!form.isVisible()) form.show();
        const QList<QWidget*> widgets = Targets();
        if (widgets.isEmpty()) break;
        QWidget* w = widgets[static_cast<qsizetype>(random.bounded(widgets.size()))];
        classes.insert(QString::fromLatin1(w->metaObject()->className()));
        for (QWidget* top : QApplication::topLevelWidgets())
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
        alarm(30);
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
        QApplication::processEvents();
    }
    alarm(0);
    currentStep = "end";
    std::printf(
        "gui_soak: %d events (seed %u) on %lld kinds of widget in %lld kinds of window (%s), %d "
        "message boxes, %d links not opened\n",
        events, seed, static_cast<long long>(classes.size()),
        static_cast<long long>(windows.size()),
        qPrintable(Sorted(windows).join(QStringLiteral(", "))), boxes, urls.opened);
    for (auto it = errors.cbegin(); it != errors.cend(); ++it)
        std::printf("gui_soak: error box x%d: %s\n", it.value(), qPrintable(it.key()));
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    return 0;
}

#include "gui_soak.moc"
