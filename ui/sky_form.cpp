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

#include "almanac/holidays.h"
#include "almanac/jewish_year.h"
#include "almanac/parsha.h"
#include "almanac/sky.h"
#include "almanac/zmanim.h"
#include "civil/civil_day.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "ui/calendar_form.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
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
    static const char* const points[] = {QT_TRANSLATE_NOOP("almanix::SkyWindow", "N"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "NNE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "NE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "ENE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "E"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "ESE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "SE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "SSE"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "S"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "SSW"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "SW"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "WSW"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "W"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "WNW"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "NW"),
                                         QT_TRANSLATE_NOOP("almanix::SkyWindow", "NNW")};
    const int i = static_cast<int>(std::floor(Azimuth / 22.5L + 0.5L)) % 16;
    return SkyWindow::tr(points[(i + 16) % 16], "compass point");
}

// The reasons almanac/sky and almanac/zmanim give for an event that does not happen, with
// their number of degrees as %1.
const char* const ReasonSources[] = {
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun is up all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun is down all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No sunrise on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No sunset on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No solar noon on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No civil dawn on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No civil dusk on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No nautical dawn on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No nautical dusk on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No astronomical dawn on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No astronomical dusk on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun stays above %1° all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun stays below %1° all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Moon is up all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Moon is down all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No moonrise on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No moonset on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "No moon transit on this day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow",
                      "The Sun stays more than %1° below the horizon all day"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow",
                      "The Sun does not reach %1° below the horizon this night"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow",
                      "The Sun does not pass %1° below the horizon on this morning"),
    QT_TRANSLATE_NOOP("almanix::SkyWindow",
                      "The Sun does not pass %1° below the horizon on this evening"),
};

// A reason in the interface's language; one not in the table stays as it is.
QString ReasonText(const std::string& Reason) {
    const QString reason = QString::fromStdString(Reason);
    for (const char* source : ReasonSources) {
        const QString text = QString::fromUtf8(source);
        const qsizetype at = text.indexOf(QStringLiteral("%1"));
        if (at < 0) {
            if (reason == text) return SkyWindow::tr(source);
            continue;
        }
        const QRegularExpression pattern(
            QStringLiteral("^") + QRegularExpression::escape(text.left(at)) +
            QStringLiteral("(-?[0-9.]+)") + QRegularExpression::escape(text.mid(at + 2)) +
            QStringLiteral("$"));
        const QRegularExpressionMatch m = pattern.match(reason);
        if (m.hasMatch()) return SkyWindow::tr(source).arg(Isolated(m.captured(1)));
    }
    return reason;
}

// A number of degrees inside a hint.
QString DegreesArg(double Degrees) {
    return Isolated(QString::number(Degrees));
}

// A row of Form: Field and, before it, its caption (RetranslateUi writes it).
void AddRow(QFormLayout* Form, QWidget* Field) {
    auto* caption = new QLabel;
    caption->setBuddy(Field);
    Form->addRow(caption, Field);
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
    setWindowTitle(tr("Sun and Moon"));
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
    RetranslateUi();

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
            tr("The time-zone table (zone1970.tab) cannot be read: type the "
               "place's latitude and longitude."));
}

// The fields lose their focus while QWidget's destructor hides the window, and an editable box
// then reports its text as chosen: nothing of this window may answer by then.
SkyWindow::~SkyWindow() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void SkyWindow::CreatePlaceGroup() {
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("PlaceGroup"));
    auto* form = new QFormLayout(group);

    PlaceBox = new QComboBox;
    PlaceBox->setObjectName(QStringLiteral("PlaceBox"));
    PlaceBox->setEditable(true);
    PlaceBox->setInsertPolicy(QComboBox::NoInsert);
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

    LatitudeEdit = CoordinateEdit("LatitudeEdit", 90, 4, QStringLiteral("°"), QString());
    LongitudeEdit = CoordinateEdit("LongitudeEdit", 180, 4, QStringLiteral("°"), QString());
    ElevationEdit = CoordinateEdit("ElevationEdit", 10000, 0, QString(), QString());
    for (QDoubleSpinBox* edit : {LatitudeEdit, LongitudeEdit, ElevationEdit})
        connect(edit, &QDoubleSpinBox::valueChanged, this, &SkyWindow::CoordinatesTyped);

    ZoneBox = new QComboBox;
    ZoneBox->setObjectName(QStringLiteral("ZoneBox"));
    ZoneBox->setEditable(true);
    ZoneBox->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& zone : zones) ZoneBox->addItem(zone);
    ZoneBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    ZoneBox->completer()->setFilterMode(Qt::MatchContains);
    connect(ZoneBox, &QComboBox::textActivated, this, &SkyWindow::ZoneChosen);
    connect(ZoneBox->completer(), qOverload<const QString&>(&QCompleter::activated), this,
            &SkyWindow::ZoneChosen);
    connect(ZoneBox->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ZoneChosen(ZoneBox->currentText()); });

    for (QWidget* field : std::initializer_list<QWidget*>{PlaceBox, LatitudeEdit, LongitudeEdit,
                                                          ElevationEdit, ZoneBox})
        AddRow(form, field);
    placeGroup_ = group;
    column_->addWidget(group);
}

namespace {

// A value label of a group's form, named for the tests; its caption and hint come from
// RetranslateUi.
QLabel* ValueLabel(QFormLayout* Form, const char* Name) {
    auto* label = new QLabel(Dash);
    label->setObjectName(QLatin1String(Name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AddRow(Form, label);
    return label;
}

// The caption and hint of each value label, by object name; a hint's %1 is Degrees.
struct RowText {
    const char* name;
    const char* caption;
    const char* hint;
    double degrees;
};
constexpr double NoDegrees = -1;
const char* const Twilight = QT_TRANSLATE_NOOP(
    "almanix::SkyWindow", "The Sun's centre %1° below the horizon, without refraction");
const char* const Limb =
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun's upper limb on the horizon, with refraction");
const char* const MoonLimb = QT_TRANSLATE_NOOP(
    "almanix::SkyWindow", "The Moon's upper limb on the horizon, with refraction and parallax");
const char* const Depression =
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun's centre %1° below the horizon");
const char* const Gra =
    QT_TRANSLATE_NOOP("almanix::SkyWindow", "Seasonal hours from sunrise to sunset (GRA)");
const char* const Mga = QT_TRANSLATE_NOOP(
    "almanix::SkyWindow", "Seasonal hours from 72 minutes before sunrise to 72 after sunset (MGA)");
const RowText RowTexts[] = {
    {"AstronomicalDawnText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Astronomical dawn"), Twilight,
     18},
    {"NauticalDawnText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Nautical dawn"), Twilight, 12},
    {"CivilDawnText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Civil dawn"), Twilight, 6},
    {"SunriseText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Sunrise"), Limb, NoDegrees},
    {"NoonText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Solar noon"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Sun on the meridian"), NoDegrees},
    {"SunsetText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Sunset"), Limb, NoDegrees},
    {"CivilDuskText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Civil dusk"), Twilight, 6},
    {"NauticalDuskText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Nautical dusk"), Twilight, 12},
    {"AstronomicalDuskText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Astronomical dusk"), Twilight,
     18},
    {"DayLengthText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Day length"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "From sunrise to sunset"), NoDegrees},
    {"MoonriseText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Moonrise"), MoonLimb, NoDegrees},
    {"MoonTransitText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Transit"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "The Moon on the meridian"), NoDegrees},
    {"MoonsetText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Moonset"), MoonLimb, NoDegrees},
    {"IlluminationText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Illuminated"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "At the Moon's transit, or at noon without one"),
     NoDegrees},
    {"MoonAltitudeText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Altitude now"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow",
                       "The Moon's centre above the horizon, with refraction; shown when the day "
                       "is today"),
     NoDegrees},
    {"MoonAzimuthText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Azimuth now"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow",
                       "From north through east; shown when the day is today"),
     NoDegrees},
    {"AlotText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Alot hashachar"), Depression, 16.1},
    {"MisheyakirText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Misheyakir"), Depression, 11.5},
    {"ShmaMgaText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Latest Shema (MGA)"), Mga, NoDegrees},
    {"ShmaGraText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Latest Shema (GRA)"), Gra, NoDegrees},
    {"TfillaMgaText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Latest Tefilla (MGA)"), Mga,
     NoDegrees},
    {"TfillaGraText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Latest Tefilla (GRA)"), Gra,
     NoDegrees},
    {"ChatzotText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Chatzot"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "Midway from sunrise to sunset"), NoDegrees},
    {"MinchaGedolaText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Mincha gedola"), Gra, NoDegrees},
    {"MinchaKetanaText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Mincha ketana"), Gra, NoDegrees},
    {"PlagText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Plag hamincha"), Gra, NoDegrees},
    {"TzeitText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Tzeit hakochavim"), Depression, 8.5},
    {"CandlesText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Candle-lighting"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow",
                       "18 minutes before sunset, or at nightfall after a holy day"),
     NoDegrees},
    {"HavdalahText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Havdalah"), Depression, 8.5},
    {"FastBeginsText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Fast begins"), nullptr, NoDegrees},
    {"FastEndsText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Fast ends"), Depression, 7.083},
    {"ParshaText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Portion"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow", "The weekly portion read on the Sabbath"), NoDegrees},
    {"OmerText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Omer"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow",
                       "The count of the Omer said at nightfall, for the Jewish day that begins"),
     NoDegrees},
    {"MoladText", QT_TRANSLATE_NOOP("almanix::SkyWindow", "Molad"),
     QT_TRANSLATE_NOOP("almanix::SkyWindow",
                       "The molad of the coming month, announced on the Sabbath before it "
                       "(Jerusalem mean time)"),
     NoDegrees},
};

// The caption a form shows beside Field.
void SetRowCaption(QWidget* Field, const QString& Caption) {
    auto* group = Field->parentWidget();
    auto* form = group ? qobject_cast<QFormLayout*>(group->layout()) : nullptr;
    if (!form) return;
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(Field))) label->setText(Caption);
}

}  // namespace

void SkyWindow::CreateSunGroup() {
    SunGroup = new QGroupBox;
    SunGroup->setObjectName(QStringLiteral("SunGroup"));
    auto* form = new QFormLayout(SunGroup);
    AstronomicalDawnText = ValueLabel(form, "AstronomicalDawnText");
    NauticalDawnText = ValueLabel(form, "NauticalDawnText");
    CivilDawnText = ValueLabel(form, "CivilDawnText");
    SunriseText = ValueLabel(form, "SunriseText");
    NoonText = ValueLabel(form, "NoonText");
    SunsetText = ValueLabel(form, "SunsetText");
    CivilDuskText = ValueLabel(form, "CivilDuskText");
    NauticalDuskText = ValueLabel(form, "NauticalDuskText");
    AstronomicalDuskText = ValueLabel(form, "AstronomicalDuskText");
    DayLengthText = ValueLabel(form, "DayLengthText");
    column_->addWidget(SunGroup);
}

void SkyWindow::CreateMoonGroup() {
    MoonGroup = new QGroupBox;
    MoonGroup->setObjectName(QStringLiteral("MoonGroup"));
    auto* form = new QFormLayout(MoonGroup);
    MoonriseText = ValueLabel(form, "MoonriseText");
    MoonTransitText = ValueLabel(form, "MoonTransitText");
    MoonsetText = ValueLabel(form, "MoonsetText");
    IlluminationText = ValueLabel(form, "IlluminationText");
    MoonAltitudeText = ValueLabel(form, "MoonAltitudeText");
    MoonAzimuthText = ValueLabel(form, "MoonAzimuthText");
    column_->addWidget(MoonGroup);
}

void SkyWindow::CreateJewishGroup() {
    JewishCheck = new QCheckBox;
    JewishCheck->setObjectName(QStringLiteral("JewishCheck"));
    JewishGroup = new QGroupBox;
    JewishGroup->setObjectName(QStringLiteral("JewishGroup"));
    JewishForm = new QFormLayout(JewishGroup);
    AlotText = ValueLabel(JewishForm, "AlotText");
    MisheyakirText = ValueLabel(JewishForm, "MisheyakirText");
    ShmaMgaText = ValueLabel(JewishForm, "ShmaMgaText");
    ShmaGraText = ValueLabel(JewishForm, "ShmaGraText");
    TfillaMgaText = ValueLabel(JewishForm, "TfillaMgaText");
    TfillaGraText = ValueLabel(JewishForm, "TfillaGraText");
    ChatzotText = ValueLabel(JewishForm, "ChatzotText");
    MinchaGedolaText = ValueLabel(JewishForm, "MinchaGedolaText");
    MinchaKetanaText = ValueLabel(JewishForm, "MinchaKetanaText");
    PlagText = ValueLabel(JewishForm, "PlagText");
    TzeitText = ValueLabel(JewishForm, "TzeitText");
    CandlesText = ValueLabel(JewishForm, "CandlesText");
    HavdalahText = ValueLabel(JewishForm, "HavdalahText");
    FastBeginsText = ValueLabel(JewishForm, "FastBeginsText");
    FastEndsText = ValueLabel(JewishForm, "FastEndsText");
    ParshaText = ValueLabel(JewishForm, "ParshaText");
    OmerText = ValueLabel(JewishForm, "OmerText");
    MoladText = ValueLabel(JewishForm, "MoladText");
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

void SkyWindow::RetranslateUi() {
    setWindowTitle(tr("Sun and Moon"));
    placeGroup_->setTitle(tr("Place"));
    PlaceBox->setToolTip(tr("A city of the time-zone table: Berlin, new york, Europe/Berlin"));
    LatitudeEdit->setToolTip(tr("Degrees, north positive"));
    LongitudeEdit->setToolTip(tr("Degrees, east positive"));
    ElevationEdit->setSuffix(tr(" m", "metres"));
    ElevationEdit->setToolTip(
        tr("Height above sea level: a higher place sees the Sun rise "
           "earlier and set later"));
    ZoneBox->setToolTip(tr("The time zone the times are written in"));
    SetRowCaption(PlaceBox, tr("City"));
    SetRowCaption(LatitudeEdit, tr("Latitude"));
    SetRowCaption(LongitudeEdit, tr("Longitude"));
    SetRowCaption(ElevationEdit, tr("Elevation"));
    SetRowCaption(ZoneBox, tr("Zone"));
    SunGroup->setTitle(tr("Sun"));
    MoonGroup->setTitle(tr("Moon"));
    JewishCheck->setText(tr("Jewish times"));
    JewishCheck->setToolTip(
        tr("The times of the day by the Sun's depression and the seasonal hours, "
           "candle-lighting and the Sabbath's portion (Israel's schedule in the zone "
           "Asia/Jerusalem)"));
    JewishGroup->setTitle(tr("Jewish times"));
    // Each value wide enough for the longest reason, so that the window keeps its size from
    // day to day.
    const QString widest = ReasonText("The Sun stays above -18° all day");
    for (const RowText& row : RowTexts) {
        auto* label = findChild<QLabel*>(QLatin1String(row.name));
        if (!label) continue;
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
        // Beside their captions, also where a value holds only digits and Latin letters.
        label->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                            (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
        SetRowCaption(label, tr(row.caption));
        QString hint = row.hint ? tr(row.hint) : QString();
        if (row.degrees != NoDegrees) hint = hint.arg(DegreesArg(row.degrees));
        label->setToolTip(hint);
    }
}

void SkyWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    if (!date_.isNull()) Recompute();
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
        ShowError(tr("Unknown time zone '%1'").arg(id));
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
    return Isolated(QString::asprintf("%02d:%02d ", static_cast<int>(minute / 60),
                                      static_cast<int>(minute % 60)) +
                    QString::fromStdString(zone_->TypeAt(second).Abbreviation));
}

void SkyWindow::Recompute() {
    date_ = DateTimeToQDate(day_.ShownDate);
    // In English the program's own pattern; in a translated interface the language's.
    const QString date = InterfaceTranslated()
                             ? InterfaceLocale().toString(date_, QLocale::LongFormat)
                             : date_.toString(QStringLiteral("dddd d MMMM yyyy"));
    DayText->setText(tr("%1, times in %2").arg(Isolated(date), Isolated(place_.Zone)));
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
        return Event.Happens ? ZoneTime(Event.Instant) : ReasonText(Event.Reason);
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
        // In Hebrew the portion's own name alone; elsewhere its transliteration and the name.
        if (parsha && InterfaceLanguage() == QLatin1String(HebrewLanguage))
            ParshaText->setText(QString::fromStdString(parsha->Native));
        else if (parsha)
            ParshaText->setText(QString::fromStdString(parsha->Name) + QStringLiteral(" (") +
                                QString::fromStdString(parsha->Native) + QLatin1Char(')'));
        ShowOmerAndMolad(date, options.Israel);
    } catch (const std::exception& e) {
        for (QLabel* label : JewishGroup->findChildren<QLabel*>(QRegularExpression("Text$")))
            label->setText(Dash);
        ShowError(QString::fromUtf8(e.what()));
    }
}

void SkyWindow::ShowOmerAndMolad(TDateTime Date, bool Israel) {
    // The count said this evening is that of the Jewish day the evening begins; the molad is
    // announced on the Sabbath that blesses the coming month.
    const TJewishDay today = JewishDayOf(Date, Israel);
    const std::optional<TOmer> omer = OmerOn(NextJewishDay(today, Israel));
    std::optional<TMolad> molad;
    if (const std::uint16_t month = MonthBlessedOn(today)) molad = MoladOf(today.Year.Year, month);
    JewishForm->setRowVisible(OmerText, omer.has_value());
    if (omer) {
        OmerText->setText(
            tr("Tonight: day %1 of the Omer").arg(Isolated(QString::number(omer->Day))));
        // The hint, and the count as it is said.
        OmerText->setToolTip(
            tr("The count of the Omer said at nightfall, for the Jewish day that begins") +
            QLatin1Char('\n') + QString::fromStdString(HebrewOmerCount(omer->Day)));
    }
    JewishForm->setRowVisible(MoladText, molad.has_value());
    if (!molad) return;
    if (InterfaceLanguage() == QLatin1String(EnglishLanguage)) {
        MoladText->setText(QString::fromStdString(molad->Text()));
        return;
    }
    // The weekday (Monday 1 .. Sunday 7 in Qt, Sunday 1 in TWeekDay) in the interface's
    // language, a 24-hour clock and the parts of the minute.
    const int qtDay = molad->WeekDay == wdSunday ? 7 : static_cast<int>(molad->WeekDay);
    const QString time =
        QStringLiteral("%1:%2").arg(molad->Hour).arg(molad->Minute, 2, 10, QLatin1Char('0'));
    MoladText->setText(tr("%1, %2 and %3 chalakim", "molad: weekday, time, parts of 1/1080 hour")
                           .arg(InterfaceLocale().dayName(qtDay), Isolated(time),
                                Isolated(QString::number(molad->Chalakim))));
}

void SkyWindow::ShowSkyDay(const TSkyDay& Sky) {
    const auto write = [this](QLabel* Label, const TSkyEvent& Event) {
        Label->setText(Event.Happens ? ZoneTime(Event.Instant) : ReasonText(Event.Reason));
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
    DayLengthText->setText(
        tr("%1 h %2 min", "hours and minutes")
            .arg(Isolated(QString::number(minutes / 60)), Isolated(QString::number(minutes % 60))));
    IlluminationText->setText(tr("%1 %", "per cent illuminated")
                                  .arg(Isolated(QString::number(
                                      static_cast<double>(Sky.MoonIllumination) * 100, 'f', 0))));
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
        const QString altitude =
            Isolated(QString::number(static_cast<double>(apparent), 'f', 1) + QStringLiteral("°"));
        MoonAltitudeText->setText(apparent < 0 ? tr("%1 (below the horizon)").arg(altitude)
                                               : altitude);
        MoonAzimuthText->setText(
            tr("%1 (%2)", "azimuth and compass point")
                .arg(Isolated(QString::number(static_cast<double>(moon.Azimuth), 'f', 1) +
                              QStringLiteral("°")),
                     CompassPoint(moon.Azimuth)));
    } catch (const std::exception& e) {
        MoonAltitudeText->setText(Dash);
        MoonAzimuthText->setText(Dash);
        ShowError(QString::fromUtf8(e.what()));
    }
    if (isVisible() && !MinuteTimer->isActive()) MinuteTimer->start();
}

}  // namespace almanix
