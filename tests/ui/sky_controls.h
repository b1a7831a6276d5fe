// The Sun and Moon window's controls, found by their object names (the window keeps them
// private).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include "converter_controls.h"

namespace almanix {

struct SkyControls {
    explicit SkyControls(const QObject& f)
        : PlaceBox(Child<QComboBox>(f, "PlaceBox")),
          LatitudeEdit(Child<QDoubleSpinBox>(f, "LatitudeEdit")),
          LongitudeEdit(Child<QDoubleSpinBox>(f, "LongitudeEdit")),
          ElevationEdit(Child<QDoubleSpinBox>(f, "ElevationEdit")),
          ZoneBox(Child<QComboBox>(f, "ZoneBox")),
          DayText(Child<QLabel>(f, "DayText")),
          ErrorText(Child<QLabel>(f, "ErrorText")),
          SunriseText(Child<QLabel>(f, "SunriseText")),
          SunsetText(Child<QLabel>(f, "SunsetText")),
          NoonText(Child<QLabel>(f, "NoonText")),
          DayLengthText(Child<QLabel>(f, "DayLengthText")),
          CivilDawnText(Child<QLabel>(f, "CivilDawnText")),
          CivilDuskText(Child<QLabel>(f, "CivilDuskText")),
          NauticalDawnText(Child<QLabel>(f, "NauticalDawnText")),
          NauticalDuskText(Child<QLabel>(f, "NauticalDuskText")),
          AstronomicalDawnText(Child<QLabel>(f, "AstronomicalDawnText")),
          AstronomicalDuskText(Child<QLabel>(f, "AstronomicalDuskText")),
          MoonriseText(Child<QLabel>(f, "MoonriseText")),
          MoonsetText(Child<QLabel>(f, "MoonsetText")),
          MoonTransitText(Child<QLabel>(f, "MoonTransitText")),
          IlluminationText(Child<QLabel>(f, "IlluminationText")),
          MoonAltitudeText(Child<QLabel>(f, "MoonAltitudeText")),
          MoonAzimuthText(Child<QLabel>(f, "MoonAzimuthText")),
          JewishCheck(Child<QCheckBox>(f, "JewishCheck")),
          JewishGroup(Child<QGroupBox>(f, "JewishGroup")),
          MinuteTimer(Child<QTimer>(f, "MinuteTimer")) {}

    QComboBox* PlaceBox;
    QDoubleSpinBox* LatitudeEdit;
    QDoubleSpinBox* LongitudeEdit;
    QDoubleSpinBox* ElevationEdit;
    QComboBox* ZoneBox;
    QLabel* DayText;
    QLabel* ErrorText;
    QLabel* SunriseText;
    QLabel* SunsetText;
    QLabel* NoonText;
    QLabel* DayLengthText;
    QLabel* CivilDawnText;
    QLabel* CivilDuskText;
    QLabel* NauticalDawnText;
    QLabel* NauticalDuskText;
    QLabel* AstronomicalDawnText;
    QLabel* AstronomicalDuskText;
    QLabel* MoonriseText;
    QLabel* MoonsetText;
    QLabel* MoonTransitText;
    QLabel* IlluminationText;
    QLabel* MoonAltitudeText;
    QLabel* MoonAzimuthText;
    QCheckBox* JewishCheck;
    QGroupBox* JewishGroup;
    QTimer* MinuteTimer;
};

}  // namespace almanix
