#include "ui/screenshots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "rtl/datetime.h"
#include "ui/calendar_form.h"
#include "ui/huangli_form.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"

namespace almanix {

namespace {

constexpr int SettleMs = 500;  // time for a window just shown to lay out and paint

// The steps, each run SettleMs after the one before; the last ends the event loop.
struct Session {
    QString dir;
    bool ok = true;
    std::vector<std::function<void()>> steps;
    std::size_t next = 0;

    void Save(QWidget* Window, const char* Name) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(Name));
        if (!Window || !Window->grab().save(path, "PNG")) {
            std::fprintf(stderr, "almanix: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
};

void RunNext(const std::shared_ptr<Session>& S) {
    if (S->next == S->steps.size()) {
        QCoreApplication::exit(S->ok ? 0 : 1);
        return;
    }
    QTimer::singleShot(SettleMs, [S] {
        S->steps[S->next++]();
        RunNext(S);
    });
}

}  // namespace

bool FixClock(const QString& Text) {
    // Date and time apart: a time that the local zone skips is still the time asked for.
    const QStringList parts = Text.split(QLatin1Char('T'));
    if (parts.size() != 2) return false;
    const QDate date = QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
    TDateTime fixed = 0;
    TDateTime timeOfDay = 0;
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > 9999 ||
        !TryEncodeDate(static_cast<std::uint16_t>(date.year()),
                       static_cast<std::uint16_t>(date.month()),
                       static_cast<std::uint16_t>(date.day()), fixed) ||
        !TryEncodeTime(static_cast<std::uint16_t>(time.hour()),
                       static_cast<std::uint16_t>(time.minute()),
                       static_cast<std::uint16_t>(time.second()), 0, timeOfDay))
        return false;
    fixed += timeOfDay;
    SetLocalClock([fixed] { return fixed; });
    return true;
}

void TakeScreenshots(TMainForm& MainForm, const QString& Dir) {
    auto s = std::make_shared<Session>();
    s->dir = Dir;
    s->ok = QDir().mkpath(Dir);
    // A steady text cursor: a blinking one would be drawn or not by chance.
    QApplication::setCursorFlashTime(0);
    TMainForm* form = &MainForm;
    Session* raw = s.get();
    s->steps = {
        [raw, form] {
            raw->Save(form, ScreenshotFiles[0]);
            if (TCalendarForm* calendar = form->ToolWindows().CalendarForm) calendar->Open();
        },
        [raw, form] {
            raw->Save(form->ToolWindows().CalendarForm, ScreenshotFiles[1]);
            if (TLunarForm* lunar = form->ToolWindows().LunarForm) lunar->Open();
        },
        [raw, form] {
            raw->Save(form->ToolWindows().LunarForm, ScreenshotFiles[2]);
            if (SkyWindow* sky = form->ToolWindows().SkyForm) sky->Open();
        },
        [raw, form] {
            raw->Save(form->ToolWindows().SkyForm, ScreenshotFiles[3]);
            if (THuangliForm* huangli = form->ToolWindows().HuangliForm) huangli->Open();
        },
        [raw, form] {
            raw->Save(form->ToolWindows().HuangliForm, ScreenshotFiles[4]);
            TInfoForm* info = form->ToolWindows().InfoForm;
            if (!info) {
                raw->Save(nullptr, ScreenshotFiles[5]);
                return;
            }
            // The box is modal: it is drawn and closed from inside its own event loop.
            QTimer::singleShot(SettleMs, info, [raw, info] {
                raw->Save(info, ScreenshotFiles[5]);
                info->BitBtn3Click();
            });
            info->ShowAbout();
        },
    };
    MainForm.show();
    RunNext(s);
}

}  // namespace almanix
