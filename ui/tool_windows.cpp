#include "ui/tool_windows.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/calendar_form.h"
#include "ui/huangli_form.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"

namespace almanix {

ToolWindowSet CreateToolWindows(TMainForm& mainForm, QSettings* PlaceSettings) {
    auto* info = new TInfoForm();
    auto* lunar = new TLunarForm(&mainForm, mainForm.ShownDay());
    auto* calendar = new TCalendarForm(&mainForm, mainForm.ShownDay());
    auto* sky = new SkyWindow(&mainForm, mainForm.ShownDay(), PlaceSettings);
    auto* huangli = new THuangliForm(&mainForm, mainForm.ShownDay());
    return {info, lunar, calendar, sky, huangli};
}

namespace {

// The margins of Window's frame around its client area.
QMargins FrameMargins(const QWidget& Window) {
    const QRect inner = Window.geometry(), outer = Window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Rect moved (not resized) so that as much of it as can lies within Bounds, its top-left
// corner first.
QRect KeptWithin(QRect Rect, const QRect& Bounds) {
    Rect.moveRight(std::min(Rect.right(), Bounds.right()));
    Rect.moveBottom(std::min(Rect.bottom(), Bounds.bottom()));
    Rect.moveLeft(std::max(Rect.left(), Bounds.left()));
    Rect.moveTop(std::max(Rect.top(), Bounds.top()));
    return Rect;
}

}  // namespace

void PlaceBesideConverter(QWidget& Tool, const QWidget& Converter,
                          const std::vector<const QWidget*>& Shown) {
    const QScreen* screen = Converter.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect converter = Converter.frameGeometry();
    const QSize size = Tool.size().grownBy(FrameMargins(Converter));
    std::vector<QRect> taken{converter};
    for (const QWidget* w : Shown)
        if (w && w != &Tool && w->isVisible()) taken.push_back(w->frameGeometry());

    const int columns[] = {converter.right() + 1, converter.left() - size.width()};
    for (const int x : columns) {
        QRect place(QPoint(x, converter.top()), size);
        if (available.isValid()) place.moveTop(std::max(place.top(), available.top()));
        // Down the column past every window in the way, as long as the screen reaches.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& t : taken) {
                if (!place.intersects(t)) continue;
                place.moveTop(t.bottom() + 1);
                moved = true;
            }
        }
        if (!available.isValid() || available.contains(place)) {
            Tool.move(place.topLeft());
            return;
        }
    }
    QRect place(QPoint(converter.right() + 1, converter.top()), size);
    if (available.isValid()) place = KeptWithin(place, available);
    Tool.move(place.topLeft());
}

}  // namespace almanix
