// The windows the converter opens besides the splash: the About box, the Moon and seasons
// window, the calendar window and the Sun and Moon window, as the converter sees them: whole
// windows, never their controls.
#pragma once

#include <vector>

class QSettings;
class QWidget;

namespace almanix {

class TCalendarForm;
class THuangliForm;
class TInfoForm;
class TLunarForm;
class TMainForm;
class SkyWindow;

struct ToolWindowSet {
    TInfoForm* InfoForm = nullptr;          // the About box, shown modally
    TLunarForm* LunarForm = nullptr;        // the Moon and seasons window
    TCalendarForm* CalendarForm = nullptr;  // the calendar window
    SkyWindow* SkyForm = nullptr;           // the Sun and Moon window
    THuangliForm* HuangliForm = nullptr;    // the Chinese almanac window
};

// Creates the About box, the Moon and seasons window, the calendar window, the Sun and Moon
// window and the Chinese almanac window, in that order, hidden, once the converter exists, each
// given the day the converter shows now. The caller owns the windows; TMainForm::AttachToolWindows
// connects them to the converter. PlaceSettings: where the Sun and Moon window keeps its place
// between runs (null: nowhere, it starts at the default place).
ToolWindowSet CreateToolWindows(TMainForm& mainForm, QSettings* PlaceSettings = nullptr);

// Moves Tool, about to be shown, beside Converter where it is now: at its right edge, top
// aligned, else at its left edge, each column going down past the windows of Shown in its
// way, so that Tool covers none of them nor the converter; where no such place is free, at the
// right edge. In every case the whole of Tool's frame lies on Converter's available screen (as far
// as it is not larger than the screen). Tool's frame is taken to be as thick as Converter's.
void PlaceBesideConverter(QWidget& Tool, const QWidget& Converter,
                          const std::vector<const QWidget*>& Shown);

}  // namespace almanix
