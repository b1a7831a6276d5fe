// Pictures of the windows for the documentation (the hidden option --screenshot DIR): the
// converter, the calendar window, the Moon and seasons window, the Sun and Moon window, the
// Chinese almanac window and the About box, each drawn by the window itself (QWidget::grab,
// so no window manager is needed), saved as PNG files.
#pragma once

#include <QString>

namespace almanix {

class TMainForm;

// File names written into the folder, in the order the windows are opened.
inline const char* const ScreenshotFiles[] = {"converter.png", "calendar.png", "moon.png",
                                              "sky.png",       "huangli.png",  "about.png"};

// The hidden option --clock YYYY-MM-DDTHH:MM:SS, read before the windows are made: installs a
// local clock that stands at that date and time, so that pictures of the windows do not
// depend on the day they are taken. Returns false, installing nothing, when Text is not such a
// date and time in the years 1 to 9999.
bool FixClock(const QString& Text);

// Shows MainForm, opens the calendar window, the Moon and seasons window, the Sun and Moon
// window, the Chinese almanac window and the About box through its menu entry, letting each
// settle before it is drawn into Dir (created when missing), closes the About box, then ends
// the event loop with 0, or 1 when a picture could not be written.
void TakeScreenshots(TMainForm& MainForm, const QString& Dir);

}  // namespace almanix
