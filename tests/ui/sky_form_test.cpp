// The Sun and Moon window: a place by name or by coordinates, the day's times in the place's
// zone, polar days in words, the place kept between runs, the converter's day and buttons.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "almanac/jewish_year.h"
#include "almanac/places.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "sky_controls.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

ConverterDay DayOf(int Year, int Month, int Day) {
    ConverterDay d;
    d.GYear = Year;
    d.GMonth = Month;
    d.GDay = Day;
    d.ShownDate = EncodeDate(Year, Month, Day) + 0.5;
    return d;
}

// The window over a settings file in a scratch folder.
struct Window {
    std::unique_ptr<SkyWindow> Form;
    std::unique_ptr<SkyControls> Ui;

    Window(QSettings* Settings, const ConverterDay& Day) {
        Form = std::make_unique<SkyWindow>(nullptr, Day, Settings);
        Ui = std::make_unique<SkyControls>(*Form);
    }

    // Types Text into an editable box and presses Enter.
    static void Type(QComboBox* Box, const QString& Text) {
        Box->lineEdit()->selectAll();
        Box->lineEdit()->setText(Text);
        QTest::keyClick(Box->lineEdit(), Qt::Key_Return);
    }
};

// Minutes after midnight of "HH:MM ABBR", -1 when the text is no time in that zone.
int MinutesOf(const QString& Text, const QString& Abbreviation) {
    static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d) (\\S+)$"));
    const QRegularExpressionMatch m = form.match(Text);
    if (!m.hasMatch() || m.captured(3) != Abbreviation) return -1;
    return m.captured(1).toInt() * 60 + m.captured(2).toInt();
}

}  // namespace

class TestSkyForm : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    std::unique_ptr<QSettings> settings_;

private slots:
    void init() {
        QVERIFY(scratch_.isValid());
        QFile::remove(scratch_.filePath("almanix.conf"));
        settings_ =
            std::make_unique<QSettings>(scratch_.filePath("almanix.conf"), QSettings::IniFormat);
    }
    void cleanup() {
        settings_.reset();
        SetLocalClock({});
        InstallLanguage(QString::fromLatin1(EnglishLanguage));
    }

    // Published times (U.S. Naval Observatory, one-day tables for 2024) to the minute, which
    // the window may miss by one.
    void placeByName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("sunrise");
        QTest::addColumn<QString>("sunset");
        QTest::newRow("Berlin midsummer") << "Berlin"
                                          << "Berlin"
                                          << "Europe/Berlin" << 6 << "CEST"
                                          << "04:43"
                                          << "21:33";
        QTest::newRow("berlin midwinter, by zone") << "europe/berlin"
                                                   << "Berlin"
                                                   << "Europe/Berlin" << 12 << "CET"
                                                   << "08:15"
                                                   << "15:54";
        QTest::newRow("new york, lower case") << "new york"
                                              << "New York"
                                              << "America/New_York" << 6 << "EDT"
                                              << "05:25"
                                              << "20:31";
    }
    void placeByName() {
        QFETCH(QString, typed);
        QFETCH(QString, city);
        QFETCH(QString, zone);
        QFETCH(int, month);
        QFETCH(QString, abbreviation);
        QFETCH(QString, sunrise);
        QFETCH(QString, sunset);
        Window w(settings_.get(), DayOf(2024, month, 21));
        Window::Type(w.Ui->PlaceBox, typed);
        QCOMPARE(w.Form->Place().City, city);
        QCOMPARE(w.Ui->ZoneBox->currentText(), zone);
        QVERIFY(w.Ui->ErrorText->isHidden());
        const TPlace p = FindPlace(SystemPlaces(), city.toStdString());
        QCOMPARE(w.Ui->LatitudeEdit->value(),
                 std::round(static_cast<double>(p.Latitude) * 1e4) / 1e4);
        QCOMPARE(w.Ui->LongitudeEdit->value(),
                 std::round(static_cast<double>(p.Longitude) * 1e4) / 1e4);
        const auto near = [&](QLabel* Label, const QString& Expected) {
            const int got = MinutesOf(Label->text(), abbreviation);
            const int want = MinutesOf(Expected + ' ' + abbreviation, abbreviation);
            if (got < 0 || std::abs(got - want) > 1)
                qWarning("%s: %s, expected %s", qPrintable(Label->objectName()),
                         qPrintable(Label->text()), qPrintable(Expected));
            return got >= 0 && std::abs(got - want) <= 1;
        };
        QVERIFY(near(w.Ui->SunriseText, sunrise));
        QVERIFY(near(w.Ui->SunsetText, sunset));
        for (QLabel* label : {w.Ui->CivilDawnText, w.Ui->NauticalDuskText, w.Ui->NoonText})
            QVERIFY2(MinutesOf(label->text(), abbreviation) >= 0, qPrintable(label->text()));
    }

    // Days of a daylight-saving change: 23 and 25 hours, each event in the zone's time of
    // its instant (as almanix-cli sky gives them); Beirut skips midnight on 31 March.
    void daylightSavingDays_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        const QDate spring(2024, 3, 31), autumn(2024, 10, 27);
        QTest::newRow("Berlin spring, before the change") << "Berlin" << spring << "MoonriseText"
                                                          << "01:12 CET";
        QTest::newRow("Berlin spring, after it") << "Berlin" << spring << "MoonsetText"
                                                 << "08:45 CEST";
        QTest::newRow("Berlin autumn, in the repeated hour") << "Berlin" << autumn << "MoonriseText"
                                                             << "02:04 CEST";
        QTest::newRow("Berlin autumn, after it") << "Berlin" << autumn << "SunriseText"
                                                 << "06:54 CET";
        QTest::newRow("Beirut, midnight skipped") << "Beirut" << spring << "SunriseText"
                                                  << "06:26 EEST";
        QTest::newRow("Beirut, no moonrise") << "Beirut" << spring << "MoonriseText"
                                             << "No moonrise on this day";
    }
    void daylightSavingDays() {
        QFETCH(QString, city);
        QFETCH(QDate, date);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        Window w(settings_.get(), DayOf(date.year(), date.month(), date.day()));
        Window::Type(w.Ui->PlaceBox, city);
        QCOMPARE(Child<QLabel>(*w.Form, qPrintable(field))->text(), expected);
        QVERIFY(w.Ui->ErrorText->isHidden());
    }

    void unknownPlaceIsReportedAndKeepsThePlace() {
        Window w(settings_.get(), DayOf(2024, 6, 21));
        const SkyWindowPlace before = w.Form->Place();
        Window::Type(w.Ui->PlaceBox, QStringLiteral("Atlantis"));
        QVERIFY(w.Ui->ErrorText->isVisibleTo(w.Form.get()));
        QVERIFY2(w.Ui->ErrorText->text().startsWith(QStringLiteral("Unknown place 'Atlantis'")),
                 qPrintable(w.Ui->ErrorText->text()));
        QCOMPARE(w.Form->Place().City, before.City);
        QCOMPARE(w.Ui->LatitudeEdit->value(), static_cast<double>(before.Observer.Latitude));
        Window::Type(w.Ui->ZoneBox, QStringLiteral("Mars/Olympus"));
        QCOMPARE(w.Ui->ErrorText->text(), QStringLiteral("Unknown time zone 'Mars/Olympus'"));
        QCOMPARE(w.Form->Place().Zone, before.Zone);
    }

    // Tromsø, typed as coordinates with its zone: the midnight Sun, and the polar night with
    // twilight at noon.
    void typedCoordinatesAtThePolarCircle_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("sunrise");
        QTest::addColumn<QString>("dayLength");
        QTest::addColumn<QString>("civilDawn");  // a time's abbreviation, or the reason
        QTest::newRow("midsummer") << 6 << "The Sun is up all day"
                                   << "24 h 0 min"
                                   << "The Sun stays above -6° all day";
        QTest::newRow("midwinter") << 12 << "The Sun is down all day"
                                   << "0 h 0 min"
                                   << "CET";
    }
    void typedCoordinatesAtThePolarCircle() {
        QFETCH(int, month);
        QFETCH(QString, sunrise);
        QFETCH(QString, dayLength);
        QFETCH(QString, civilDawn);
        Window w(settings_.get(), DayOf(2024, month, 21));
        Window::Type(w.Ui->PlaceBox, QStringLiteral("Berlin"));
        w.Ui->LatitudeEdit->setValue(69.65);
        w.Ui->LongitudeEdit->setValue(18.96);
        Window::Type(w.Ui->ZoneBox, QStringLiteral("Europe/Oslo"));
        QCOMPARE(w.Form->Place().City, QString());
        QCOMPARE(w.Ui->PlaceBox->currentText(), QString());
        QCOMPARE(static_cast<double>(w.Form->Place().Observer.Latitude), 69.65);
        QCOMPARE(w.Ui->SunriseText->text(), sunrise);
        QCOMPARE(w.Ui->SunsetText->text(), sunrise);
        QCOMPARE(w.Ui->DayLengthText->text(), dayLength);
        if (civilDawn == QLatin1String("CET"))
            QVERIFY2(MinutesOf(w.Ui->CivilDawnText->text(), civilDawn) > 0,
                     qPrintable(w.Ui->CivilDawnText->text()));
        else
            QCOMPARE(w.Ui->CivilDawnText->text(), civilDawn);
    }

    void elevationKeepsTheCityAndMovesSunrise() {
        Window w(settings_.get(), DayOf(2024, 6, 21));
        Window::Type(w.Ui->PlaceBox, QStringLiteral("Berlin"));
        const QString seaLevel = w.Ui->SunriseText->text();
        w.Ui->ElevationEdit->setValue(2000);
        QCOMPARE(w.Form->Place().City, QStringLiteral("Berlin"));
        // The dip of 1.6 degrees brings sunrise some ten minutes earlier.
        QVERIFY(MinutesOf(w.Ui->SunriseText->text(), "CEST") < MinutesOf(seaLevel, "CEST") - 5);
    }

    void placeIsKeptBetweenRuns() {
        {
            Window first(settings_.get(), DayOf(2024, 6, 21));
            Window::Type(first.Ui->PlaceBox, QStringLiteral("Berlin"));
            first.Ui->ElevationEdit->setValue(120);
        }
        Window second(settings_.get(), DayOf(2024, 6, 21));
        QCOMPARE(second.Form->Place().City, QStringLiteral("Berlin"));
        QCOMPARE(second.Ui->PlaceBox->currentText(), QStringLiteral("Berlin"));
        QCOMPARE(second.Ui->ElevationEdit->value(), 120.0);
        QCOMPARE(second.Ui->ZoneBox->currentText(), QStringLiteral("Europe/Berlin"));

        // A damaged file gives the first run's place.
        settings_->setValue(QStringLiteral("SunAndMoon/Latitude"), QStringLiteral("north"));
        Window third(settings_.get(), DayOf(2024, 6, 21));
        QCOMPARE(third.Form->Place().City, DefaultSkyPlace(SystemPlaces()).City);
        // No settings: the default, and nothing kept.
        Window none(nullptr, DayOf(2024, 6, 21));
        QCOMPARE(none.Form->Place().City, DefaultSkyPlace(SystemPlaces()).City);
    }

    // The Jewish section, switched on and kept: Berlin in the week of 21 June 2024 (the times
    // as almanix-cli zmanim gives them), where the Sun does not sink 16.1 degrees.
    void jewishTimes_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("candles");   // empty: no such row that day
        QTest::addColumn<QString>("havdalah");  // empty: no such row
        QTest::addColumn<QString>("parsha");    // empty: no such row
        QTest::newRow("Thursday") << 20 << ""
                                  << ""
                                  << "";
        QTest::newRow("Friday") << 21 << "21:15 CEST"
                                << ""
                                << "Beha'alotcha";
        QTest::newRow("Sabbath") << 22 << ""
                                 << "22:53 CEST"
                                 << "Beha'alotcha";
    }
    void jewishTimes() {
        QFETCH(int, day);
        QFETCH(QString, candles);
        QFETCH(QString, havdalah);
        QFETCH(QString, parsha);
        {
            Window first(settings_.get(), DayOf(2024, 6, day));
            QVERIFY(first.Ui->JewishGroup->isHidden());
            Window::Type(first.Ui->PlaceBox, QStringLiteral("Berlin"));
            first.Ui->JewishCheck->setChecked(true);
        }
        Window w(settings_.get(), DayOf(2024, 6, day));
        QVERIFY(!w.Ui->JewishGroup->isHidden());
        const auto row = [&](const char* Name) { return Child<QLabel>(*w.Form, Name); };
        QCOMPARE(row("MisheyakirText")->text(), day == 20 ? "02:39 CEST" : "02:40 CEST");
        QCOMPARE(row("ShmaGraText")->text(), QStringLiteral("08:56 CEST"));
        QVERIFY2(row("AlotText")->text().startsWith(QStringLiteral("The Sun does not reach 16.1°")),
                 qPrintable(row("AlotText")->text()));
        for (const auto& [name, expected] : {std::pair{"CandlesText", candles},
                                             {"HavdalahText", havdalah},
                                             {"ParshaText", parsha}}) {
            QCOMPARE(row(name)->isHidden(), expected.isEmpty());
            if (!expected.isEmpty()) QVERIFY2(row(name)->text().startsWith(expected), name);
        }
    }

    // On the evenings of the Omer the count of the Jewish day they begin, on the Sabbath
    // before a new month its molad (Berlin, 2024: Pesach I on 23 April, Shavuot on 12 June,
    // the Sabbath that blesses Tammuz on 29 June, its molad Saturday 13:09 and 10 chalakim).
    void omerAndMolad_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("omer");   // empty: no such row that day
        QTest::addColumn<QString>("molad");  // empty: no such row; without isolates
        QTest::newRow("Pesach I, the first evening")
            << "en" << QDate(2024, 4, 23) << "Tonight: day 1 of the Omer"
            << "";
        QTest::newRow("the eve of Lag BaOmer, a Sabbath")
            << "en" << QDate(2024, 5, 25) << "Tonight: day 33 of the Omer"
            << "";
        QTest::newRow("the last evening")
            << "en" << QDate(2024, 6, 10) << "Tonight: day 49 of the Omer"
            << "";
        QTest::newRow("the eve of Shavuot") << "en" << QDate(2024, 6, 11) << ""
                                            << "";
        QTest::newRow("Shabbat Mevarchim Tammuz") << "en" << QDate(2024, 6, 29) << ""
                                                  << "Saturday, 1:09pm and 10 chalakim";
        QTest::newRow("Shabbat Mevarchim Tammuz, Hebrew")
            << "he" << QDate(2024, 6, 29) << "" << QStringLiteral("יום שבת, 13:09 ו־10 חלקים");
        QTest::newRow("the Sabbath before, Hebrew") << "he" << QDate(2024, 6, 22) << ""
                                                    << "";
    }
    void omerAndMolad() {
        QFETCH(QString, language);
        QFETCH(QDate, day);
        QFETCH(QString, omer);
        QFETCH(QString, molad);
        settings_->setValue(QStringLiteral("SunAndMoon/Jewish"), true);
        InstallLanguage(language);
        Window w(settings_.get(), DayOf(day.year(), day.month(), day.day()));
        QLabel* omerText = Child<QLabel>(*w.Form, "OmerText");
        QLabel* moladText = Child<QLabel>(*w.Form, "MoladText");
        QCOMPARE(omerText->isHidden(), omer.isEmpty());
        if (!omer.isEmpty()) {
            QCOMPARE(omerText->text(), omer);
            // The count as it is said, in the hint.
            QVERIFY(omerText->toolTip().contains(
                QString::fromStdString(HebrewOmerCount(omer.section(' ', 2, 2).toInt()))));
        }
        QCOMPARE(moladText->isHidden(), molad.isEmpty());
        QString shown = moladText->text();
        shown.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
        if (!molad.isEmpty()) QCOMPARE(shown, molad);
    }

    // With the day today, the Moon's place now, refreshed by the minute timer while shown; on
    // another day a dash and no timer.
    void moonNowOnlyToday() {
        TDateTime clock = EncodeDate(2024, 6, 21) + EncodeTime(22, 0, 0, 0);  // TZ=UTC
        SetLocalClock([&clock] { return clock; });
        Window w(settings_.get(), DayOf(2024, 6, 21));
        Window::Type(w.Ui->PlaceBox, QStringLiteral("London"));
        w.Form->Open();
        const QString altitude = w.Ui->MoonAltitudeText->text();
        QVERIFY2(altitude.contains(QStringLiteral("°")), qPrintable(altitude));
        QVERIFY(w.Ui->MinuteTimer->isActive());
        clock += 1.0 / 24;
        QMetaObject::invokeMethod(w.Ui->MinuteTimer, "timeout");
        QVERIFY(w.Ui->MoonAltitudeText->text() != altitude);
        w.Form->ShowConverterDay(DayOf(2024, 6, 20));
        QCOMPARE(w.Ui->MoonAltitudeText->text(), QStringLiteral("–"));
        QVERIFY(!w.Ui->MinuteTimer->isActive());
        w.Form->hide();
    }

    // The converter's toolbar button and menu entry, the day it announces.
    void opensFromTheConverterAndFollowsItsDay() {
        const TDateTime now = EncodeDate(2024, 6, 21) + 0.5;
        const LocalClock old = SetLocalClock([now] { return now; });
        const MessageBoxFunction oldBox =
            SetMessageBoxFunction([](const QString&, const QString&, MsgIcon) {});
        {
            TMainForm form;
            FormatSettings = TFormatSettings{};
            form.FillPanelsWithToday();
            form.AttachToolWindows(CreateToolWindows(form, settings_.get()));
            ConverterControls c(form);
            auto* skyBtn = Child<QToolButton>(form, "SkyBtn");
            auto* toolSky = Child<QAction>(form, "ToolSky");
            SkyWindow* sky = form.ToolWindows().SkyForm;
            SkyControls s(*sky);
            form.show();

            QTest::mouseClick(skyBtn, Qt::LeftButton);
            QVERIFY(sky->isVisible());
            QVERIFY(s.DayText->text().startsWith(QStringLiteral("Friday 21 June 2024")));
            QTest::mouseClick(skyBtn, Qt::LeftButton);
            QVERIFY(!sky->isVisible());
            QVERIFY(!skyBtn->isChecked());

            toolSky->trigger();  // the menu leaves the button up
            QVERIFY(sky->isVisible());
            QVERIFY(!skyBtn->isChecked());
            QTest::mouseClick(skyBtn, Qt::LeftButton);
            QVERIFY(skyBtn->isChecked());
            sky->close();  // the window's own close box releases the button
            QVERIFY(!skyBtn->isChecked());

            const QString summer = s.SunriseText->text();
            c.GDay->SetValue(21);
            c.GMonth->SetValue(12);
            c.GYear->SetValue(2024);
            QTest::mouseClick(c.GConvert, Qt::LeftButton);
            QVERIFY2(s.DayText->text().startsWith(QStringLiteral("Saturday 21 December 2024")),
                     qPrintable(s.DayText->text()));
            QVERIFY(s.SunriseText->text() != summer);
        }
        SetLocalClock(old);
        SetMessageBoxFunction(oldBox);
    }
};

QTEST_MAIN(TestSkyForm)
#include "sky_form_test.moc"
