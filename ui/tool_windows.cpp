#include "ui/tool_windows.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/calendar_form.h"
#include "ui/controls/spin_edit.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"

namespace almanix {

namespace {

// A control of the converter, by its object name.
template <class T>
T* ConverterControl(const TMainForm& mainForm, const char* name) {
    return mainForm.findChild<T*>(QLatin1String(name));
}

}  // namespace

ToolWindowSet CreateToolWindows(TMainForm& mainForm) {
    auto* info = new TInfoForm();
    auto* lunar = new TLunarForm(&mainForm, ConverterControl<SpinEdit>(mainForm, "GDay"),
                                 ConverterControl<SpinEdit>(mainForm, "GMonth"),
                                 ConverterControl<SpinEdit>(mainForm, "GYear"),
                                 ConverterControl<QToolButton>(mainForm, "AstroBtn"));
    auto* calendar = new TCalendarForm(&mainForm, [&mainForm] { return mainForm.ShownDate(); });
    QToolButton* calBtn = ConverterControl<QToolButton>(mainForm, "CalBtn");
    QObject::connect(calendar, &TCalendarForm::hidden, calBtn,
                     [calBtn] { calBtn->setChecked(false); });
    return {info, lunar, lunar->SetBtn, calendar, calendar->LeapYinfo};
}

}  // namespace almanix
