// The Sun and Moon window: the place, the day's events in the place's zone, the Moon now.
#include "ui/sky_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <set>

#include "almanac/parsha.h"
#include "almanac/sky.h"
#include "almanac/zmanim.h"
#include "civil/civil_day.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "ui/calendar_form.h"
#include "ui/controls/fonts.h"
#include "ui/help_window.h"

namespace almanix {

namespace {

constexpr Extended MsPerDay = 86400000.0L;
const QString Dash = QStringLiteral("–");
const QString Group = QStringLiteral("SunAndMoon/");

civil::Date CivilDate(const QDate& Date) {
    return {Date.year(), Date.month(), Date.day()};
}

// The millisecond of a TDateTime, counted from 1970-01-01 00:00 of its scale.
std::int64_t MillisecondOf(TDateTime Value) {
    return std::llround((static_cast<Extended>(Value) - civil::UnixEpochDay) * MsPerDay);
}

// The UT second at which a UT instant is written: 30 s on, so that the minute shown is the
// instant's rounded.
std::int64_t ShownSecond(TDateTime Universal) {
    return civil::FloorDiv(MillisecondOf(Universal) + 30000, 1000);
}

// The instant of the installed local clock (rtl Now(), which --clock and tests fix) in UT,
// reading it in the system's zone as the C library does (UTC where that zone cannot be
// read; a time a daylight-saving change skips as the instant of the change).
TDateTime ClockNow() {
    civil::TimeZone system;
    try {
        system = civil::TimeZone::System();
    } catch (const std::exception&) {
    }
    const std::int64_t ms = MillisecondOf(Now());
    const std::int64_t second = civil::FloorDiv(ms, 1000);
    const std::int64_t ut = system.FirstAtOrAfter(second);
    return static_cast<TDateTime>(
        static_cast<Extended>(ut * 1000 + (ms - second * 1000)) / MsPerDay + civil::UnixEpochDay);
}

SkyWindowPlace FromTable(const TPlace& P) {
    SkyWindowPlace place;
    place.City = QString::fromStdString(P.City);
    place.Observer.Latitude = P.Latitude;
    place.Observer.Longitude = P.Longitude;
    place.Zone = QString::fromStdString(P.Zone);
    return place;
}

// Whether Id names a zone of this system's zoneinfo that can be read.
bool ValidZone(const QString& Id) {
    try {
        return civil::TimeZone::FindIana(Id.toStdString()).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

// The sixteen points of the compass for an azimuth from north through east.
QString CompassPoint(Extended Azimuth) {
    static const char* const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    const int i = static_cast<int>(std::floor(Azimuth / 22.5L + 0.5L)) % 16;
    return QString::fromLatin1(points[(i + 16) % 16]);
}

QDoubleSpinBox* CoordinateEdit(const char* Name, double Limit, int Decimals, const QString& Suffix,
                               const QString& Hint) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(QLatin1String(Name));
    edit->setRange(-Limit, Limit);
    edit->setDecimals(Decimals);
    edit->setSuffix(Suffix);
    edit->setKeyboardTracking(false);  // a value counts once typed, not at every key
    edit->setToolTip(Hint);
    return edit;
}

}  // namespace

SkyWindowPlace DefaultSkyPlace(const std::vector<TPlace>& Places) {
    std::string system;
    try {
        system = civil::TimeZone::System().Label();
    } catch (const std::exception&) {  // an unreadable system zone: the table's default
    }
    for (const TPlace& p : Places)
        if (p.Zone == system) return FromTable(p);
    for (const TPlace& p : Places)
        if (p.Zone == "Europe/London") return FromTable(p);
    return FromTable({"London", "Europe/London", 51.5083L, -0.1253L});
}

SkyWindow::SkyWindow(const QWidget* Converter, const ConverterDay& Day, QSettings* Settings,
                     QWidget* Parent)
    : QWidget(Parent, Qt::Tool), day_(Day), settings_(Settings), converter_(Converter) {
    setWindowTitle(QStringLiteral("Sun and Moon"));
    SetHelpContext(this, SkyHelpContext);
    setFont(PlatformFont(QStringLiteral("MS Sans Serif"), 11));
    try {
        places_ = SystemPlaces();
    } catch (const std::exception&) {
        // Without the table the place is typed; ErrorText says so below.
    }

    // The place, the Sun and the Moon in one column; the Jewish times, when shown, beside them,
    // so that the window stays within a small screen's height.
    auto* columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    column_ = new QVBoxLayout;
    columns->addLayout(column_);
    QVBoxLayout* layout = column_;
    CreatePlaceGroup();
    DayText = new QLabel;
    DayText->setObjectName(QStringLiteral("DayText"));
    ErrorText = new QLabel;
    ErrorText->setObjectName(QStringLiteral("ErrorText"));
    ErrorText->setWordWrap(true);
    ErrorText->setStyleSheet(QStringLiteral("color: #b00000"));
    ErrorText->hide();
    layout->addWidget(DayText);
    layout->addWidget(ErrorText);
    CreateSunGroup();
    CreateMoonGroup();
    CreateJewishGroup();

    MinuteTimer = new QTimer(this);
    MinuteTimer->setObjectName(QStringLiteral("MinuteTimer"));
    MinuteTimer->setInterval(60 * 1000);
    connect(MinuteTimer, &QTimer::timeout, this, &SkyWindow::RefreshMoonNow);

    SkyWindowPlace place = DefaultSkyPlace(places_);
    if (settings_ && settings_->contains(Group + QStringLiteral("Latitude"))) {
        // Kept values out of range or an unknown zone (a damaged file) leave the default.
        bool latOk = false, lonOk = false, elevOk = false;
        SkyWindowPlace kept;
        kept.City = settings_->value(Group + QStringLiteral("City")).toString();
        kept.Observer.Latitude =
            settings_->value(Group + QStringLiteral("Latitude")).toDouble(&latOk);
        kept.Observer.Longitude =
            settings_->value(Group + QStringLiteral("Longitude")).toDouble(&lonOk);
        kept.Observer.Elevation =
            settings_->value(Group + QStringLiteral("Elevation")).toDouble(&elevOk);
        kept.Zone = settings_->value(Group + QStringLiteral("Zone")).toString();
        if (latOk && lonOk && elevOk && std::fabs(kept.Observer.Latitude) <= 90 &&
            std::fabs(kept.Observer.Longitude) <= 180 &&
            std::fabs(kept.Observer.Elevation) <= ElevationEdit->maximum() && ValidZone(kept.Zone))
            place = kept;
    }
    PlaceBesideConverter();
    if (settings_ && settings_->value(Group + QStringLiteral("Jewish")).toBool()) {
        const QSignalBlocker quiet(JewishCheck);
        JewishCheck->setChecked(true);
        JewishGroup->setVisible(true);
    }
    SetPlace(place);
    if (places_.empty())
        ShowError(
            QStringLiteral("The time-zone table (zone1970.tab) cannot be read: type the "
                           "place's latitude and longitude."));
}

// The fields lose their focus while QWidget's destructor hides the window, and an editable box
// then reports its text as chosen: nothing of this window may answer by then.
SkyWindow::~SkyWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void SkyWindow::CreatePlaceGroup() {
    auto* group = new QGroupBox(QStringLiteral("Place"));
    group->setObjectName(QStringLiteral("PlaceGroup"));
    auto* form = new QFormLayout(group);

    PlaceBox = new QComboBox;
    PlaceBox->setObjectName(QStringLiteral("PlaceBox"));
    PlaceBox->setEditable(true);
    PlaceBox->setInsertPolicy(QComboBox::NoInsert);
    PlaceBox->setToolTip(
        QStringLiteral("A city of the time-zone table: Berlin, new york, "
                       "Europe/Berlin"));
    QStringList cities;
    std::set<QString> zones{QStringLiteral("UTC")};
    for (const TPlace& p : places_) {
        cities << QString::fromStdString(p.City);
        zones.insert(QString::fromStdString(p.Zone));
    }
    cities.sort(Qt::CaseInsensitive);
    cities.removeDuplicates();
    PlaceBox->addItems(cities);
    auto* completer = new QCompleter(cities, PlaceBox);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    PlaceBox->setCompleter(completer);
    connect(PlaceBox, &QComboBox::textActivated, this, &SkyWindow::CityChosen);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            &SkyWindow::CityChosen);
    connect(PlaceBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { CityChosen(PlaceBox->currentText()); });

    LatitudeEdit = CoordinateEdit("LatitudeEdit", 90, 4, QStringLiteral("°"),
                                  QStringLiteral("Degrees, north positive"));
    LongitudeEdit = CoordinateEdit("LongitudeEdit", 180, 4, QStringLiteral("°"),
                                   QStringLiteral("Degrees, east positive"));
    ElevationEdit = CoordinateEdit("ElevationEdit", 10000, 0, QStringLiteral(" m"),
                                   QStringLiteral("Height above sea level: a higher place sees "
                                                  "the Sun rise earlier and set later"));
    for (QDoubleSpinBox* edit : {LatitudeEdit, LongitudeEdit, ElevationEdit})
        connect(edit, &QDoubleSpinBox::valueChanged, this, &SkyWindow::CoordinatesTyped);

    ZoneBox = new QComboBox;
    ZoneBox->setObjectName(QStringLiteral("ZoneBox"));
    ZoneBox->setEditable(true);
    ZoneBox->setInsertPolicy(QComboBox::NoInsert);
    ZoneBox->setToolTip(QStringLiteral("The time zone the times are written in"));
    for (const QString& zone : zones) ZoneBox->addItem(zone);
    ZoneBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ZoneBox->completer()->setFilterMode(Qt::MatchContains);
    connect(ZoneBox, &QComboBox::textActivated, this, &SkyWindow::ZoneChosen);
    connect(ZoneBox->completer(), qOverload<const QString&>(&QCompleter::activated), this,
            &SkyWindow::ZoneChosen);
    connect(ZoneBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ZoneChosen(ZoneBox->currentText()); });

    form->addRow(QStringLiteral("City"), PlaceBox);
    form->addRow(QStringLiteral("Latitude"), LatitudeEdit);
    form->addRow(QStringLiteral("Longitude"), LongitudeEdit);
    form->addRow(QStringLiteral("Elevation"), ElevationEdit);
    form->addRow(QStringLiteral("Zone"), ZoneBox);
    column_->addWidget(group);
}

namespace {

// A value label of a group's form, named for the tests, wide enough for the longest reason so
// that the window keeps its size from day to day.
QLabel* ValueLabel(QFormLayout* Form, const QString& Caption, const char* Name,
                   const QString& Hint = QString()) {
    auto* label = new QLabel(Dash);
    label->setObjectName(QLatin1String(Name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(
        label->fontMetrics().horizontalAdvance(QStringLiteral("The Sun stays above -18° all day")));
    label->setToolTip(Hint);
    Form->addRow(Caption, label);
    return label;
}

}  // namespace

void SkyWindow::CreateSunGroup() {
    SunGroup = new QGroupBox(QStringLiteral("Sun"));
    SunGroup->setObjectName(QStringLiteral("SunGroup"));
    auto* form = new QFormLayout(SunGroup);
    const QString twilight =
        QStringLiteral("The Sun's centre %1° below the horizon, without refraction");
    AstronomicalDawnText = ValueLabel(form, QStringLiteral("Astronomical dawn"),
                                      "AstronomicalDawnText", twilight.arg(18));
    NauticalDawnText =
        ValueLabel(form, QStringLiteral("Nautical dawn"), "NauticalDawnText", twilight.arg(12));
    CivilDawnText =
        ValueLabel(form, QStringLiteral("Civil dawn"), "CivilDawnText", twilight.arg(6));
    SunriseText =
        ValueLabel(form, QStringLiteral("Sunrise"), "SunriseText",
                   QStringLiteral("The Sun's upper limb on the horizon, with refraction"));
    NoonText = ValueLabel(form, QStringLiteral("Solar noon"), "NoonText",
                          QStringLiteral("The Sun on the meridian"));
    SunsetText = ValueLabel(form, QStringLiteral("Sunset"), "SunsetText",
                            QStringLiteral("The Sun's upper limb on the horizon, with refraction"));
    CivilDuskText =
        ValueLabel(form, QStringLiteral("Civil dusk"), "CivilDuskText", twilight.arg(6));
    NauticalDuskText =
        ValueLabel(form, QStringLiteral("Nautical dusk"), "NauticalDuskText", twilight.arg(12));
    AstronomicalDuskText = ValueLabel(form, QStringLiteral("Astronomical dusk"),
                                      "AstronomicalDuskText", twilight.arg(18));
    DayLengthText = ValueLabel(form, QStringLiteral("Day length"), "DayLengthText",
                               QStringLiteral("From sunrise to sunset"));
    column_->addWidget(SunGroup);
}

void SkyWindow::CreateMoonGroup() {
    MoonGroup = new QGroupBox(QStringLiteral("Moon"));
    MoonGroup->setObjectName(QStringLiteral("MoonGroup"));
    auto* form = new QFormLayout(MoonGroup);
    MoonriseText = ValueLabel(form, QStringLiteral("Moonrise"), "MoonriseText",
                              QStringLiteral("The Moon's upper limb on the horizon, with "
                                             "refraction and parallax"));
    MoonTransitText = ValueLabel(form, QStringLiteral("Transit"), "MoonTransitText",
                                 QStringLiteral("The Moon on the meridian"));
    MoonsetText = ValueLabel(form, QStringLiteral("Moonset"), "MoonsetText",
                             QStringLiteral("The Moon's upper limb on the horizon, with "
                                            "refraction and parallax"));
    IlluminationText = ValueLabel(form, QStringLiteral("Illuminated"), "IlluminationText",
                                  QStringLiteral("At the Moon's transit, or at noon without one"));
    MoonAltitudeText = ValueLabel(form, QStringLiteral("Altitude now"), "MoonAltitudeText",
                                  QStringLiteral("The Moon's centre above the horizon, with "
                                                 "refraction; shown when the day is today"));
    MoonAzimuthText = ValueLabel(form, QStringLiteral("Azimuth now"), "MoonAzimuthText",
                                 QStringLiteral("From north through east; shown when the day is "
                                                "today"));
    column_->addWidget(MoonGroup);
}

void SkyWindow::CreateJewishGroup() {
    JewishCheck = new QCheckBox(QStringLiteral("Jewish times"));
    JewishCheck->setObjectName(QStringLiteral("JewishCheck"));
    JewishCheck->setToolTip(QStringLiteral(
        "The times of the day by the Sun's depression and the seasonal hours, candle-lighting "
        "and the Sabbath's portion (Israel's schedule in the zone Asia/Jerusalem)"));
    JewishGroup = new QGroupBox(QStringLiteral("Jewish times"));
    JewishGroup->setObjectName(QStringLiteral("JewishGroup"));
    JewishForm = new QFormLayout(JewishGroup);
    const QString depression = QStringLiteral("The Sun's centre %1° below the horizon");
    const QString gra = QStringLiteral("Seasonal hours from sunrise to sunset (GRA)");
    const QString mga =
        QStringLiteral("Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)");
    AlotText =
        ValueLabel(JewishForm, QStringLiteral("Alot hashachar"), "AlotText", depression.arg(16.1));
    MisheyakirText = ValueLabel(JewishForm, QStringLiteral("Misheyakir"), "MisheyakirText",
                                depression.arg(11.5));
    ShmaMgaText = ValueLabel(JewishForm, QStringLiteral("Latest Shema (MGA)"), "ShmaMgaText", mga);
    ShmaGraText = ValueLabel(JewishForm, QStringLiteral("Latest Shema (GRA)"), "ShmaGraText", gra);
    TfillaMgaText =
        ValueLabel(JewishForm, QStringLiteral("Latest Tefilla (MGA)"), "TfillaMgaText", mga);
    TfillaGraText =
        ValueLabel(JewishForm, QStringLiteral("Latest Tefilla (GRA)"), "TfillaGraText", gra);
    ChatzotText = ValueLabel(JewishForm, QStringLiteral("Chatzot"), "ChatzotText",
                             QStringLiteral("Midway from sunrise to sunset"));
    MinchaGedolaText =
        ValueLabel(JewishForm, QStringLiteral("Mincha gedola"), "MinchaGedolaText", gra);
    MinchaKetanaText =
        ValueLabel(JewishForm, QStringLiteral("Mincha ketana"), "MinchaKetanaText", gra);
    PlagText = ValueLabel(JewishForm, QStringLiteral("Plag hamincha"), "PlagText", gra);
    TzeitText = ValueLabel(JewishForm, QStringLiteral("Tzeit hakochavim"), "TzeitText",
                           depression.arg(8.5));
    CandlesText = ValueLabel(JewishForm, QStringLiteral("Candle-lighting"), "CandlesText",
                             QStringLiteral("18 minutes before sunset, or at nightfall after a "
                                            "holy day"));
    HavdalahText =
        ValueLabel(JewishForm, QStringLiteral("Havdalah"), "HavdalahText", depression.arg(8.5));
    FastBeginsText = ValueLabel(JewishForm, QStringLiteral("Fast begins"), "FastBeginsText");
    FastEndsText =
        ValueLabel(JewishForm, QStringLiteral("Fast ends"), "FastEndsText", depression.arg(7.083));
    ParshaText = ValueLabel(JewishForm, QStringLiteral("Portion"), "ParshaText",
                            QStringLiteral("The weekly portion read on the Sabbath"));
    column_->addWidget(JewishCheck);
    column_->addStretch();
    static_cast<QBoxLayout*>(layout())->addWidget(JewishGroup, 0, Qt::AlignTop);
    JewishGroup->setVisible(false);
    connect(JewishCheck, &QCheckBox::toggled, this, [this](bool On) {
        JewishGroup->setVisible(On);
        if (settings_) {
            settings_->setValue(Group + QStringLiteral("Jewish"), On);
            settings_->sync();
        }
        Recompute();
    });
}

void SkyWindow::PlaceBesideConverter() {
    if (converter_) move(converter_->x() + converter_->frameGeometry().width(), converter_->y());
}

void SkyWindow::ShowConverterDay(const ConverterDay& Day) {
    day_ = Day;
    // The converter announces every keystroke in its Gregorian fields; the sky changes with
    // the date it shows only.
    if (DateTimeToQDate(Day.ShownDate) != date_) Recompute();
}

void SkyWindow::Open() {
    show();
    Recompute();
}

void SkyWindow::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    MinuteTimer->stop();
    emit hidden();
}

void SkyWindow::CityChosen(const QString& Name) {
    if (Name.trimmed().isEmpty() || Name == place_.City) return;
    try {
        const TPlace& found = FindPlace(places_, Name.toStdString());
        SetPlace(FromTable(found));
    } catch (const EPlaceError& e) {
        QString text = QString::fromStdString(e.Message());
        if (!e.Matches.empty()) {
            QStringList matches;
            for (const std::string& m : e.Matches) matches << QString::fromStdString(m);
            text += QStringLiteral(" (%1)").arg(matches.join(QStringLiteral(", ")));
        }
        ShowError(text);
    }
}

void SkyWindow::CoordinatesTyped() {
    SkyWindowPlace place = place_;
    place.Observer.Latitude = LatitudeEdit->value();
    place.Observer.Longitude = LongitudeEdit->value();
    place.Observer.Elevation = ElevationEdit->value();
    // A city keeps its name while only the elevation changes.
    if (place.Observer.Latitude != place_.Observer.Latitude ||
        place.Observer.Longitude != place_.Observer.Longitude)
        place.City.clear();
    SetPlace(place);
}

void SkyWindow::ZoneChosen(const QString& Id) {
    const QString id = Id.trimmed();
    if (id == place_.Zone) return;
    if (!ValidZone(id)) {
        ShowError(QStringLiteral("Unknown time zone '%1'").arg(id));
        return;
    }
    SkyWindowPlace place = place_;
    place.Zone = id;
    SetPlace(place);
}

void SkyWindow::SetPlace(const SkyWindowPlace& Place) {
    place_ = Place;
    zone_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{PlaceBox, LatitudeEdit, LongitudeEdit,
                                                      ElevationEdit, ZoneBox})
        w->blockSignals(true);
    PlaceBox->setEditText(place_.City);
    LatitudeEdit->setValue(static_cast<double>(place_.Observer.Latitude));
    LongitudeEdit->setValue(static_cast<double>(place_.Observer.Longitude));
    ElevationEdit->setValue(static_cast<double>(place_.Observer.Elevation));
    ZoneBox->setEditText(place_.Zone);
    for (QWidget* w : std::initializer_list<QWidget*>{PlaceBox, LatitudeEdit, LongitudeEdit,
                                                      ElevationEdit, ZoneBox})
        w->blockSignals(false);
    // The fields round the values: the place is what they show.
    place_.Observer.Latitude = LatitudeEdit->value();
    place_.Observer.Longitude = LongitudeEdit->value();
    place_.Observer.Elevation = ElevationEdit->value();
    SavePlace();
    Recompute();
}

void SkyWindow::SavePlace() const {
    if (!settings_) return;
    settings_->setValue(Group + QStringLiteral("City"), place_.City);
    settings_->setValue(Group + QStringLiteral("Latitude"),
                        static_cast<double>(place_.Observer.Latitude));
    settings_->setValue(Group + QStringLiteral("Longitude"),
                        static_cast<double>(place_.Observer.Longitude));
    settings_->setValue(Group + QStringLiteral("Elevation"),
                        static_cast<double>(place_.Observer.Elevation));
    settings_->setValue(Group + QStringLiteral("Zone"), place_.Zone);
    settings_->sync();
}

void SkyWindow::ShowError(const QString& Text) {
    ErrorText->setText(Text);
    ErrorText->setVisible(!Text.isEmpty());
}

QString SkyWindow::ZoneTime(TDateTime Universal) const {
    const std::int64_t second = ShownSecond(Universal);
    const std::int64_t minute = civil::FloorMod(zone_->LocalOf(second), civil::SecondsPerDay) / 60;
    return QString::asprintf("%02d:%02d ", static_cast<int>(minute / 60),
                             static_cast<int>(minute % 60)) +
           QString::fromStdString(zone_->TypeAt(second).Abbreviation);
}

void SkyWindow::Recompute() {
    date_ = DateTimeToQDate(day_.ShownDate);
    DayText->setText(date_.toString(QStringLiteral("dddd d MMMM yyyy")) +
                     QStringLiteral(", times in ") + place_.Zone);
    TCivilDay day;
    try {
        if (!zone_) {
            zone_ = civil::TimeZone::FindIana(place_.Zone.toStdString());
            if (!zone_)
                throw Exception("Unknown time zone '" + place_.Zone.toStdString() +
                                "': no file in " + civil::ZoneFolder() +
                                " (the package tzdata provides them)");
        }
        day = civil::CivilDayOf(*zone_, CivilDate(date_));
        const TSkyDay sky = SkyOfDay(place_.Observer, day);
        ShowError(QString());
        ShowSkyDay(sky);
    } catch (const std::exception& e) {
        for (QGroupBox* group : {SunGroup, MoonGroup, JewishGroup})
            for (QLabel* label : group->findChildren<QLabel*>(QRegularExpression("Text$")))
                label->setText(Dash);
        ShowError(QString::fromUtf8(e.what()));
        MinuteTimer->stop();
        return;
    }
    ShowJewishDay(day);
    RefreshMoonNow();
}

void SkyWindow::ShowJewishDay(const TCivilDay& Day) {
    if (!JewishCheck->isChecked()) return;
    const auto text = [this](const TSkyEvent& Event) {
        return Event.Happens ? ZoneTime(Event.Instant) : QString::fromStdString(Event.Reason);
    };
    const auto optional = [&](QLabel* Label, const std::optional<TSkyEvent>& Event) {
        JewishForm->setRowVisible(Label, Event.has_value());
        if (Event) Label->setText(text(*Event));
    };
    try {
        TZmanimOptions options;
        options.Israel = place_.Zone == QLatin1String("Asia/Jerusalem");
        const TDateTime date = EncodeDate(static_cast<std::uint16_t>(date_.year()),
                                          static_cast<std::uint16_t>(date_.month()),
                                          static_cast<std::uint16_t>(date_.day()));
        const TZmanimDay z = ZmanimOfDay(place_.Observer, Day, date, options);
        const std::pair<QLabel*, const TSkyEvent*> rows[] = {{AlotText, &z.AlotHashachar},
                                                             {MisheyakirText, &z.Misheyakir},
                                                             {ShmaMgaText, &z.SofZmanShmaMga},
                                                             {ShmaGraText, &z.SofZmanShmaGra},
                                                             {TfillaMgaText, &z.SofZmanTfillaMga},
                                                             {TfillaGraText, &z.SofZmanTfillaGra},
                                                             {ChatzotText, &z.Chatzot},
                                                             {MinchaGedolaText, &z.MinchaGedola},
                                                             {MinchaKetanaText, &z.MinchaKetana},
                                                             {PlagText, &z.PlagHamincha},
                                                             {TzeitText, &z.Tzeit}};
        for (const auto& [label, event] : rows) label->setText(text(*event));
        optional(CandlesText, z.CandleLighting);
        optional(HavdalahText, z.Havdalah);
        optional(FastBeginsText, z.FastBegins);
        optional(FastEndsText, z.FastEnds);
        // Friday names the coming Sabbath's portion, the Sabbath its own.
        const int weekday = date_.dayOfWeek();  // 5 Friday, 6 Saturday
        std::optional<TParsha> parsha;
        if (weekday == 5 || weekday == 6)
            parsha = ParshaOn(date + (weekday == 5 ? 1 : 0), options.Israel);
        JewishForm->setRowVisible(ParshaText, parsha.has_value());
        if (parsha)
            ParshaText->setText(QString::fromStdString(parsha->Name) + QStringLiteral(" (") +
                                QString::fromStdString(parsha->Native) + QLatin1Char(')'));
    } catch (const std::exception& e) {
        for (QLabel* label : JewishGroup->findChildren<QLabel*>(QRegularExpression("Text$")))
            label->setText(Dash);
        ShowError(QString::fromUtf8(e.what()));
    }
}

void SkyWindow::ShowSkyDay(const TSkyDay& Sky) {
    const auto write = [this](QLabel* Label, const TSkyEvent& Event) {
        Label->setText(Event.Happens ? ZoneTime(Event.Instant)
                                     : QString::fromStdString(Event.Reason));
    };
    write(SunriseText, Sky.Sunrise);
    write(SunsetText, Sky.Sunset);
    write(NoonText, Sky.SolarNoon);
    write(CivilDawnText, Sky.CivilDawn);
    write(CivilDuskText, Sky.CivilDusk);
    write(NauticalDawnText, Sky.NauticalDawn);
    write(NauticalDuskText, Sky.NauticalDusk);
    write(AstronomicalDawnText, Sky.AstronomicalDawn);
    write(AstronomicalDuskText, Sky.AstronomicalDusk);
    write(MoonriseText, Sky.Moonrise);
    write(MoonsetText, Sky.Moonset);
    write(MoonTransitText, Sky.MoonTransit);
    const long minutes = std::lround(static_cast<double>(Sky.DayLength) / 60);
    DayLengthText->setText(QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60));
    IlluminationText->setText(
        QStringLiteral("%1 %").arg(static_cast<double>(Sky.MoonIllumination) * 100, 0, 'f', 0));
}

void SkyWindow::RefreshMoonNow() {
    const TDateTime now = ClockNow();
    if (!zone_ || zone_->DateAt(civil::FloorDiv(MillisecondOf(now), 1000)) != CivilDate(date_)) {
        MoonAltitudeText->setText(Dash);
        MoonAzimuthText->setText(Dash);
        MinuteTimer->stop();
        return;
    }
    try {
        const THorizontal moon = MoonHorizontal(place_.Observer, now);
        const Extended apparent = moon.Altitude + Refraction(moon.Altitude);
        MoonAltitudeText->setText(
            QStringLiteral("%1°%2")
                .arg(static_cast<double>(apparent), 0, 'f', 1)
                .arg(apparent < 0 ? QStringLiteral(" (below the horizon)") : QString()));
        MoonAzimuthText->setText(QStringLiteral("%1° (%2)")
                                     .arg(static_cast<double>(moon.Azimuth), 0, 'f', 1)
                                     .arg(CompassPoint(moon.Azimuth)));
    } catch (const std::exception& e) {
        MoonAltitudeText->setText(Dash);
        MoonAzimuthText->setText(Dash);
        ShowError(QString::fromUtf8(e.what()));
    }
    if (isVisible() && !MinuteTimer->isActive()) MinuteTimer->start();
}

}  // namespace almanix
