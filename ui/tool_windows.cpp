#include "ui/tool_windows.h"

#include "ui/calendar_form.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"

namespace almanix {

ToolWindowSet CreateToolWindows(TMainForm& mainForm, QSettings* PlaceSettings) {
    auto* info = new TInfoForm();
    auto* lunar = new TLunarForm(&mainForm, mainForm.ShownDay());
    auto* calendar = new TCalendarForm(&mainForm, mainForm.ShownDay());
    auto* sky = new TSkyForm(&mainForm, mainForm.ShownDay(), PlaceSettings);
    return {info, lunar, calendar, sky};
}

}  // namespace almanix
