// The converter's controls and actions, found by their object names as the other windows find
// them (the window keeps them private).
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ui/controls/drop_down_list.h"
#include "ui/controls/group_box.h"
#include "ui/controls/spin_edit.h"

namespace almanix {

// The child of Parent named Name; a missing one ends the test run.
template <class T>
T* Child(const QObject& parent, const char* name) {
    // findChild searches all descendants, so controls inside panels are found. It matches both the
    // name and the type T, so a control renamed or of another class counts as missing. qFatal then
    // aborts the whole run, naming the class and the object.
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return child;
}

// The default constructor leaves every pointer null, so the struct can be declared empty and
// assigned later. The other constructor looks up every control at once; the initializers run in
// declaration order, so the run ends at the first missing name in that order.
struct ConverterControls {
    ConverterControls() = default;
    explicit ConverterControls(const QObject& f)
        : GregorianPanel(Child<GroupBox>(f, "GregorianPanel")),
          GDay(Child<SpinEdit>(f, "GDay")),
          GMonth(Child<SpinEdit>(f, "GMonth")),
          GYear(Child<SpinEdit>(f, "GYear")),
          GConvert(Child<QPushButton>(f, "GConvert")),
          ChinesePanel(Child<GroupBox>(f, "ChinesePanel")),
          CDay(Child<SpinEdit>(f, "CDay")),
          CMonth(Child<SpinEdit>(f, "CMonth")),
          CYear(Child<SpinEdit>(f, "CYear")),
          CConvert(Child<QPushButton>(f, "CConvert")),
          CCycles(Child<SpinEdit>(f, "CCycles")),
          CLeapMonth(Child<QCheckBox>(f, "CLeapMonth")),
          CStem(Child<DropDownList>(f, "CStem")),
          CZodiac(Child<DropDownList>(f, "CZodiac")),
          JewishPanel(Child<GroupBox>(f, "JewishPanel")),
          JeDay(Child<SpinEdit>(f, "JeDay")),
          JeMonth(Child<SpinEdit>(f, "JeMonth")),
          JeYear(Child<SpinEdit>(f, "JeYear")),
          JeConvert(Child<QPushButton>(f, "JeConvert")),
          JeMonthName(Child<DropDownList>(f, "JeMonthName")),
          JulianPanel(Child<GroupBox>(f, "JulianPanel")),
          JuDay(Child<QLineEdit>(f, "JuDay")),
          CalBtn(Child<QToolButton>(f, "CalBtn")),
          AstroBtn(Child<QToolButton>(f, "AstroBtn")),
          ShowIntroFormTimer(Child<QTimer>(f, "ShowIntroFormTimer")),
          CopyAll(Child<QAction>(f, "CopyAll")),
          FillGnuYear(Child<QAction>(f, "FillGnuYear")),
          ToolCalendar(Child<QAction>(f, "ToolCalendar")),
          Print1(Child<QAction>(f, "Print1")),
          About1(Child<QAction>(f, "About1")),
          Almanixhomepage1(Child<QAction>(f, "Almanixhomepage1")) {}

    // These null defaults are all that the default constructor provides.
    GroupBox* GregorianPanel = nullptr;
    SpinEdit* GDay = nullptr;
    SpinEdit* GMonth = nullptr;
    SpinEdit* GYear = nullptr;
    QPushButton* GConvert = nullptr;
    GroupBox* ChinesePanel = nullptr;
    SpinEdit* CDay = nullptr;
    SpinEdit* CMonth = nullptr;
    SpinEdit* CYear = nullptr;
    QPushButton* CConvert = nullptr;
    SpinEdit* CCycles = nullptr;
    QCheckBox* CLeapMonth = nullptr;
    DropDownList* CStem = nullptr;
    DropDownList* CZodiac = nullptr;
    GroupBox* JewishPanel = nullptr;
    SpinEdit* JeDay = nullptr;
    SpinEdit* JeMonth = nullptr;
    SpinEdit* JeYear = nullptr;
    QPushButton* JeConvert = nullptr;
    DropDownList* JeMonthName = nullptr;
    GroupBox* JulianPanel = nullptr;
    // Unlike the other panels' SpinEdit day fields, the Julian day is looked up as a QLineEdit, so
    // Child only finds it as that type.
    QLineEdit* JuDay = nullptr;
    QToolButton* CalBtn = nullptr;
    QToolButton* AstroBtn = nullptr;
    // The timer and the actions are QObject children rather than widgets; findChild finds them by
    // name all the same.
    QTimer* ShowIntroFormTimer = nullptr;
    QAction* CopyAll = nullptr;
    QAction* FillGnuYear = nullptr;
    QAction* ToolCalendar = nullptr;
    QAction* Print1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Almanixhomepage1 = nullptr;
};

}  // namespace almanix
