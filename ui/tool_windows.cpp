#include "ui/tool_windows.h"

#include "ui/calendar_form.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"

namespace almanix {

ToolWindowSet CreateToolWindows(TMainForm& mainForm) {
    auto* info = new TInfoForm();
    auto* lunar = new TLunarForm(&mainForm, mainForm.ShownDay());
    auto* calendar = new TCalendarForm(&mainForm, mainForm.ShownDay());
    return {info, lunar, calendar};
}

}  // namespace almanix
