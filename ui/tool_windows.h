// The windows the converter opens besides the splash: the About box, the Moon and seasons
// window and the calendar window, as the converter sees them: whole windows, never their
// controls.
#pragma once

namespace almanix {

class TCalendarForm;
class TInfoForm;
class TLunarForm;
class TMainForm;

struct ToolWindowSet {
    TInfoForm* InfoForm = nullptr;          // the About box, shown modally
    TLunarForm* LunarForm = nullptr;        // the Moon and seasons window
    TCalendarForm* CalendarForm = nullptr;  // the calendar window
};

// Creates the About box, the Moon and seasons window and the calendar window, in that order,
// hidden, once the converter exists, each given the day the converter shows now. The caller
// owns the windows; TMainForm::AttachToolWindows connects them to the converter.
ToolWindowSet CreateToolWindows(TMainForm& mainForm);

}  // namespace almanix
