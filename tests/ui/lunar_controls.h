// The Moon and seasons window's controls, found by their object names (the window keeps them
// private).
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "converter_controls.h"
#include "mooncomp/moon_control.h"

namespace almanix {

// The pointers are looked up once, by object name through Child, when the struct is built, and
// they point into the window, so the struct must not outlive the window it was built from.
struct LunarControls {
    // The parameter is the window whose children are looked up.
    explicit LunarControls(const QObject& f)
        : TimeEdit(Child<QLineEdit>(f, "TimeEdit")),
          NowBtn(Child<QPushButton>(f, "NowBtn")),
          SetBtn(Child<QPushButton>(f, "SetBtn")),
          PhaseEdit(Child<QLineEdit>(f, "PhaseEdit")),
          AgeMoonEdit(Child<QLineEdit>(f, "AgeMoonEdit")),
          LunationEdit(Child<QLineEdit>(f, "LunationEdit")),
          DiameterEdit(Child<QLineEdit>(f, "DiameterEdit")),
          DistanceEdit(Child<QLineEdit>(f, "DistanceEdit")),
          EclipseEdit(Child<QLineEdit>(f, "EclipseEdit")),
          BlueMoonEdit(Child<QLineEdit>(f, "BlueMoonEdit")),
          MoonPhaser(Child<TMoon>(f, "MoonPhaser")),
          WinterEdit(Child<QLineEdit>(f, "WinterEdit")),
          SpringEdit(Child<QLineEdit>(f, "SpringEdit")),
          SummerEdit(Child<QLineEdit>(f, "SummerEdit")),
          AutomnEdit(Child<QLineEdit>(f, "AutomnEdit")) {}

    QLineEdit* TimeEdit;
    QPushButton* NowBtn;
    // The tests press this button to make the window read TimeEdit and update every field.
    QPushButton* SetBtn;
    QLineEdit* PhaseEdit;
    QLineEdit* AgeMoonEdit;
    QLineEdit* LunationEdit;
    QLineEdit* DiameterEdit;
    QLineEdit* DistanceEdit;
    QLineEdit* EclipseEdit;
    QLineEdit* BlueMoonEdit;
    // The Moon picture, whose date and rotation the tests read.
    TMoon* MoonPhaser;
    QLineEdit* WinterEdit;
    QLineEdit* SpringEdit;
    QLineEdit* SummerEdit;
    // The object name is kept as the window spells it, so the lookup finds it.
    QLineEdit* AutomnEdit;
};

}  // namespace almanix
