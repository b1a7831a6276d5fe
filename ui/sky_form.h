// SkyWindow: the "Sun and Moon" tool window. For the converter's shown day at a place it shows
// sunrise, sunset, solar noon, the day length, the civil, nautical and astronomical dawns and
// dusks, moonrise, moonset, the Moon's transit and illumination, and, when the day is today,
// the Moon's altitude and azimuth now (refreshed each minute). Times are civil times in the
// place's zone with the zone's abbreviation ("04:43 CEST"); a day without an event says why
// ("The Sun is up all day").
//
// The place is a city of the time-zone table (an editable box completing over its cities), or
// typed latitude, longitude and elevation, with the zone the times are written in. It is kept
// in the QSettings given to the window, if any, and read back from them when the window is made.
//
// The converter announces its day (ConverterDay) and the window follows its ShownDate; it
// reads no control of the converter. Tests reach the controls by their object names
// ("PlaceBox", "LatitudeEdit", "SunriseText"...).
#pragma once

#include <QDate>
#include <QWidget>

#include <optional>
#include <vector>

#include "almanac/places.h"
#include "astro/horizon.h"
#include "civil/time_zone.h"
#include "rtl/types.h"
#include "ui/converter_day.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSettings;
class QTimer;
class QVBoxLayout;

namespace almanix {

struct TSkyDay;
struct TZmanimDay;
struct TCivilDay;

// The place the window shows the sky of.
struct SkyWindowPlace {
    QString City;  // the table's city, or empty for typed coordinates
    TObserver Observer;
    QString Zone;  // an IANA zone id
};

// The place of a first run: the table's city of the system's zone, else London (also when the
// table cannot be read).
SkyWindowPlace DefaultSkyPlace(const std::vector<TPlace>& Places);

class SkyWindow : public QWidget {
    Q_OBJECT

public:
    // Converter: the window to sit beside (null: no placement). Day: the day the converter
    // shows now. Settings: where the place is kept between runs (null: nowhere; the window
    // starts at DefaultSkyPlace, as the pictures of the documentation need). The window does
    // not own Settings.
    SkyWindow(const QWidget* Converter, const ConverterDay& Day, QSettings* Settings,
              QWidget* Parent = nullptr);
    ~SkyWindow() override;

    // The day the converter announces; the window shows the sky of its ShownDate's civil date.
    void ShowConverterDay(const ConverterDay& Day);
    // ToolSkyExecute's part: recomputes the day (the clock may have passed midnight) and shows
    // the window.
    void Open();

    SkyWindowPlace Place() const { return place_; }

signals:
    // Raised whenever the window is hidden, so that the converter can release its SkyBtn.
    void hidden();

protected:
    void hideEvent(QHideEvent* Event) override;
    // A change of language writes every caption and hint, and the day, again.
    void changeEvent(QEvent* Event) override;

private:
    void CreatePlaceGroup();
    void RetranslateUi();
    void CreateSunGroup();
    void CreateMoonGroup();
    void CreateJewishGroup();
    void PlaceBesideConverter();

    // The user's choices: a city by name, typed coordinates, a zone.
    void CityChosen(const QString& Name);
    void CoordinatesTyped();
    void ZoneChosen(const QString& Id);

    // Puts Place into the place fields (without raising their change signals), keeps it in
    // the settings and recomputes the day.
    void SetPlace(const SkyWindowPlace& Place);
    void SavePlace() const;
    // The sky of the shown day at the place, into the fields; an error goes to ErrorText.
    void Recompute();
    void ShowSkyDay(const TSkyDay& Sky);
    // The Jewish times of the shown day, when JewishCheck is on.
    void ShowJewishDay(const TCivilDay& Day);
    // The Omer count of Date's evening and the molad announced on Date, each row shown on
    // its days only.
    void ShowOmerAndMolad(TDateTime Date, bool Israel);
    // The Moon's altitude and azimuth now when the shown day is today in the place's zone,
    // else a dash; runs MinuteTimer while it is today.
    void RefreshMoonNow();
    void ShowError(const QString& Text);
    // Instant (UT) as HH:MM in the place's zone with the zone's abbreviation, to the minute.
    QString ZoneTime(TDateTime Universal) const;

    QComboBox* PlaceBox;
    QDoubleSpinBox* LatitudeEdit;
    QDoubleSpinBox* LongitudeEdit;
    QDoubleSpinBox* ElevationEdit;
    QComboBox* ZoneBox;
    QLabel* DayText;
    QLabel* ErrorText;
    QGroupBox* SunGroup;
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
    QGroupBox* MoonGroup;
    QLabel* MoonriseText;
    QLabel* MoonsetText;
    QLabel* MoonTransitText;
    QLabel* IlluminationText;
    QLabel* MoonAltitudeText;
    QLabel* MoonAzimuthText;
    // The Jewish times of the day, shown while JewishCheck is on (kept in the settings): the
    // zmanim, and on the days they occur candle-lighting, havdalah, a fast's start and end, and
    // on Friday and the Sabbath the Sabbath's portion. Israel's schedule where the zone is
    // Asia/Jerusalem, the diaspora's elsewhere; candles 18 minutes before sunset. On the
    // evenings of the Omer its count, on the Sabbath before a new month (but Tishri) its molad.
    QCheckBox* JewishCheck;
    QGroupBox* JewishGroup;
    QFormLayout* JewishForm;
    QLabel* AlotText;
    QLabel* MisheyakirText;
    QLabel* ShmaMgaText;
    QLabel* ShmaGraText;
    QLabel* TfillaMgaText;
    QLabel* TfillaGraText;
    QLabel* ChatzotText;
    QLabel* MinchaGedolaText;
    QLabel* MinchaKetanaText;
    QLabel* PlagText;
    QLabel* TzeitText;
    QLabel* CandlesText;
    QLabel* HavdalahText;
    QLabel* FastBeginsText;
    QLabel* FastEndsText;
    QLabel* ParshaText;
    QLabel* OmerText;   // on the evenings of the Omer, the count said at nightfall
    QLabel* MoladText;  // on the Sabbath that blesses the coming month, its molad
    QTimer* MinuteTimer;
    QVBoxLayout* column_;  // the place, the day, the Sun and the Moon

    std::vector<TPlace> places_;
    SkyWindowPlace place_;
    std::optional<civil::TimeZone> zone_;  // of place_, read at the first use after a change
    QDate date_;
    ConverterDay day_;
    QSettings* settings_;
    const QWidget* converter_;
    QGroupBox* placeGroup_ = nullptr;
};

}  // namespace almanix
