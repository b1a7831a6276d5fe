// The Moon and seasons window: the fields of one update, invalid input and its fall-back to
// the clock, the time field, the picture's viewing locations and the converter's button.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "lunar_controls.h"
#include "mooncomp/moon_control.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/controls/message_box.h"
#include "ui/lunar_form.h"

using namespace almanix;

namespace {

struct Box {
    QString Text, Caption;
    MsgIcon Icon;
};

// The day a converter announces, its toolbar button, and the window taking them.
struct Converter {
    QToolButton AstroBtn;
    std::unique_ptr<TLunarForm> Form;
    std::unique_ptr<LunarControls> Controls;

    // The converter shows 10 January 2000 when the window is made, and releases its button
    // when the window says it was hidden.
    Converter() {
        AstroBtn.setCheckable(true);
        Form = std::make_unique<TLunarForm>(nullptr, Day(2000, 1, 10));
        Controls = std::make_unique<LunarControls>(*Form);
        QObject::connect(Form.get(), &TLunarForm::hidden, &AstroBtn,
                         [this] { AstroBtn.setChecked(false); });
    }

    static ConverterDay Day(int Year, int Month, int Day) {
        ConverterDay d;
        d.GYear = Year;
        d.GMonth = Month;
        d.GDay = Day;
        return d;
    }

    // Announces the day, sets the time field and presses "Update".
    void Update(int Year, int Month, int Day, const QString& Time) {
        Form->ShowConverterDay(Converter::Day(Year, Month, Day));
        Controls->TimeEdit->setText(Time);
        QTest::mouseClick(Controls->SetBtn, Qt::LeftButton);
    }
};

// Whether Edit shows the whole of its text, as the eye sees it: the field looks the same
// whether it shows its text from the start or scrolled to the end (a text wider than the field
// scrolls, and the picture changes).
bool ShowsWholeText(QLineEdit* Edit) {
    const int kept = Edit->cursorPosition();
    Edit->setCursorPosition(0);
    const QImage fromStart = Edit->grab().toImage();
    Edit->setCursorPosition(static_cast<int>(Edit->text().size()));
    const QImage fromEnd = Edit->grab().toImage();
    Edit->setCursorPosition(kept);
    return fromStart == fromEnd;
}

}  // namespace

class TestLunarForm : public QObject {
    Q_OBJECT

private:
    std::vector<Box> boxes_;

private slots:
    void init() {
        FormatSettings = TFormatSettings{};
        // 10 January 2000, 07:05.
        SetLocalClock([] { return EncodeDate(2000, 1, 10) + EncodeTime(7, 5, 0, 0); });
        boxes_.clear();
        SetMessageBoxFunction([this](const QString& Text, const QString& Caption, MsgIcon Icon) {
            boxes_.push_back({Text, Caption, Icon});
        });
    }

    void cleanup() {
        SetMessageBoxFunction({});
        SetLocalClock({});
        FormatSettings = TFormatSettings{};
    }

    // Made at 07:05 on the clock: the time field holds it and every field is filled.
    void createFillsFromClock() {
        Converter c;
        QCOMPARE(c.Controls->TimeEdit->text(), QStringLiteral("07:05"));
        QVERIFY(boxes_.empty());
        for (QLineEdit* edit :
             {c.Controls->PhaseEdit, c.Controls->AgeMoonEdit, c.Controls->LunationEdit,
              c.Controls->DiameterEdit, c.Controls->DistanceEdit, c.Controls->EclipseEdit,
              c.Controls->BlueMoonEdit, c.Controls->WinterEdit, c.Controls->SpringEdit,
              c.Controls->SummerEdit, c.Controls->AutomnEdit})
            QVERIFY2(!edit->text().isEmpty(), qPrintable(TLunarForm::EditLabel(edit)->text()));
        QCOMPARE(c.Controls->LunationEdit->text(), QStringLiteral("953"));
        QCOMPARE(c.Form->windowTitle(), QStringLiteral("Moon/Seasons..."));
        QCOMPARE(c.Form->size(), QSize(191, 373));
    }

    // One update for a fixed day and time, each field against published values in the
    // window's formats; a comma locale changes the decimal separator and the month names.
    void fieldsOfOneUpdate_data() {
        QTest::addColumn<QString>("date");  // y-m-d
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("commaLocale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pattern");  // whole text
        // 12 April 1992 00:00: illumination 0.67857, distance 368409.68 km, 1946.06".
        QTest::newRow("1992 phase") << "1992-4-12"
                                    << "00:00" << false << "Phase"
                                    << R"(67\.9%)";
        QTest::newRow("1992 distance") << "1992-4-12"
                                       << "00:00" << false << "Distance"
                                       << R"(36840(9\.[6-7]\d{0,2}))";
        QTest::newRow("1992 diameter") << "1992-4-12"
                                       << "00:00" << false << "Diameter"
                                       << R"(1946\.0[5-7]\d{0,3})";
        // 10 January 2000 00:00: illumination 0.09525, age 2.938 days, lunation 953.
        QTest::newRow("2000 phase") << "2000-1-10"
                                    << "00:00" << false << "Phase"
                                    << R"(9\.5%)";
        QTest::newRow("2000 age") << "2000-1-10"
                                  << "00:00" << false << "Moon's age"
                                  << R"(2\.94)";
        QTest::newRow("2000 lunation") << "2000-1-10"
                                       << "00:00" << false << "Lunation n°"
                                       << "953";
        QTest::newRow("2000 eclipse") << "2000-1-10"
                                      << "00:00" << false << "Next eclipse "
                                      << R"(Jan 21 2000 04:45:02 \(Total\))";
        QTest::newRow("2000 blue moon") << "2000-1-10"
                                        << "00:00" << false << "Blue moon "
                                        << R"(Nov 30 2001 \d\d:\d\d)";
        QTest::newRow("2000 spring") << "2000-1-10"
                                     << "00:00" << false << "Spring"
                                     << R"(Mar 20 2000 7:3\d)";
        QTest::newRow("2000 winter") << "2000-1-10"
                                     << "00:00" << false << "Winter"
                                     << R"(Dec 2[12] 2000 \d{1,2}:\d{1,2})";
        // The full moon of 19 February 2000 is not eclipsed.
        QTest::newRow("no eclipse") << "2000-2-1"
                                    << "12:00" << false << "Next eclipse "
                                    << R"(Feb 19 2000 \d\d:\d\d:\d\d \(None\))";
        QTest::newRow("comma phase") << "2000-1-10"
                                     << "00:00" << true << "Phase"
                                     << R"(9,5%)";
        QTest::newRow("comma eclipse") << "2000-1-10"
                                       << "00:00" << true << "Next eclipse "
                                       << R"(janv\. 21 2000 04:45:02 \(Total\))";
    }

    void fieldsOfOneUpdate() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, commaLocale);
        QFETCH(QString, field);
        QFETCH(QString, pattern);
        Converter c;
        if (commaLocale) {
            FormatSettings.DecimalSeparator = ",";
            FormatSettings.ShortMonthNames[0] = "janv.";
        }
        const QStringList ymd = date.split('-');
        c.Update(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt(), time);
        QVERIFY(boxes_.empty());
        QLineEdit* edit = nullptr;
        for (QLineEdit* e : c.Form->findChildren<QLineEdit*>())
            if (QLabel* label = TLunarForm::EditLabel(e); label && label->text() == field) edit = e;
        QVERIFY(edit);
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(re.match(edit->text()).hasMatch(), qPrintable(edit->text()));
    }

    // An impossible day or time brings the box quoting the text parsed, then the window
    // shows the clock's instant (10 January 2000) while the seasons follow the year field.
    void invalidDateFallsBackToClock_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("empty time") << "1992-4-12"
                                    << ""
                                    << "4/12/1992   :  ";
        QTest::newRow("hour 25") << "1992-4-12"
                                 << "25:00"
                                 << "4/12/1992 25:00";
        QTest::newRow("minute 60") << "1992-4-12"
                                   << "12:60"
                                   << "4/12/1992 12:60";
        QTest::newRow("31 April") << "1992-4-31"
                                  << "12:00"
                                  << "4/31/1992 12:00";
        QTest::newRow("30 February") << "1992-2-30"
                                     << "12:00"
                                     << "2/30/1992 12:00";
    }

    void invalidDateFallsBackToClock() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, quoted);
        Converter c;
        const QStringList ymd = date.split('-');
        c.Update(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt(), time);
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].Text, "Please, note that " + quoted + " is an invalid date.");
        QCOMPARE(boxes_[0].Caption, QStringLiteral("Wrong date !"));
        QVERIFY(boxes_[0].Icon == MsgIcon::Information);
        QCOMPARE(c.Controls->LunationEdit->text(), QStringLiteral("953"));
        QVERIFY(c.Controls->EclipseEdit->text().startsWith(QStringLiteral("Jan 21 2000 ")));
        QVERIFY(c.Controls->SpringEdit->text().startsWith(QStringLiteral("Mar 20 1992 ")));
        QVERIFY(c.Controls->MoonPhaser->Date() == EncodeDate(2000, 1, 10) + EncodeTime(7, 5, 0, 0));
    }

    // A year the seasons cannot have (pasted into the converter, not yet clamped): the date is
    // invalid and the Moon fields show the clock's instant; the seasons raise their error,
    // reported in the program's error box, and keep what the update before wrote.
    void failingSeasonsKeepTheirFields() {
        Converter c;
        c.Update(1992, 4, 12, QStringLiteral("12:00"));
        const QString spring = c.Controls->SpringEdit->text();
        QVERIFY(spring.startsWith(QStringLiteral("Mar 20 1992 ")));
        c.Update(-1, 4, 12, QStringLiteral("12:00"));
        QCOMPARE(boxes_.size(), std::size_t{2});
        QCOMPARE(boxes_[0].Caption, QStringLiteral("Wrong date !"));
        QCOMPARE(boxes_[1].Caption, QStringLiteral("Almanix"));
        QVERIFY(boxes_[1].Icon == MsgIcon::Error);
        QCOMPARE(c.Controls->LunationEdit->text(), QStringLiteral("953"));
        QVERIFY(c.Controls->BlueMoonEdit->text().startsWith(QStringLiteral("Nov 30 2001")));
        for (QLineEdit* season : {c.Controls->WinterEdit, c.Controls->SpringEdit,
                                  c.Controls->SummerEdit, c.Controls->AutomnEdit})
            QVERIFY2(season->text().endsWith(QStringLiteral(" 1992")) ||
                         season->text().contains(QStringLiteral(" 1992 ")),
                     qPrintable(season->text()));
        QCOMPARE(c.Controls->SpringEdit->text(), spring);
    }

    // Late in 9999 the next full moon and blue moon have no date: a box says so and every
    // field, the picture too, keeps the last update's instant.
    void pastTheYear9999KeepsTheFieldsTogether() {
        Converter c;
        c.Update(1992, 4, 12, QStringLiteral("12:00"));
        auto fields = [&c] {
            QStringList texts;
            for (QLineEdit* e : c.Form->findChildren<QLineEdit*>()) texts << e->text();
            return texts;
        };
        const QStringList before = fields();
        const TDateTime picture = c.Controls->MoonPhaser->Date();
        boxes_.clear();
        c.Update(9999, 12, 28, QStringLiteral("12:00"));
        QCOMPARE(boxes_.size(), std::size_t{1});
        QCOMPARE(boxes_[0].Caption, QStringLiteral("Wrong date !"));
        QCOMPARE(boxes_[0].Text, QStringLiteral("Please, note that the Moon and seasons of "
                                                "12/28/9999 12:00 reach past the year 9999 and "
                                                "cannot be shown."));
        c.Controls->TimeEdit->setText(QStringLiteral("12:00"));
        QCOMPARE(fields(), before);
        QVERIFY(c.Controls->MoonPhaser->Date() == picture);
    }

    // Four clicks turn the picture once round and leave the northern-hemisphere hint.
    void clicksTurnThePicture() {
        Converter c;
        TMoon* moon = c.Controls->MoonPhaser;
        QCOMPARE(moon->toolTip(), QStringLiteral("Moon phase viewer: click to change location"));
        const struct {
            TRotate Rotation;
            const char* Hint;
        } steps[] = {{rot_90, "Moon as seen near the equator"},
                     {rot_180, "Moon as seen on the southern hemisphere"},
                     {rot_270, "Moon as seen near the equator"},
                     {rot_none, "Moon as seen on the northern hemisphere"}};
        for (const auto& step : steps) {
            QTest::mouseClick(moon, Qt::LeftButton);
            QCOMPARE(moon->Rotation(), step.Rotation);
            QCOMPARE(moon->toolTip(), QString::fromUtf8(step.Hint));
        }
    }

    // Closing the window releases the converter's button.
    // The longest texts: a penumbral eclipse in the eclipse field, all the others at their widest
    // too; the window keeps its size.
    void fieldsShowTheirWholeText_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("eclipse");
        QTest::newRow("half shadow") << QDate(2001, 12, 28) << "Dec 30 2001 10:30:18 (Half Shadow)";
        QTest::newRow("total") << QDate(2000, 1, 20) << "Jan 21 2000 04:45:02 (Total)";
    }
    void fieldsShowTheirWholeText() {
        QFETCH(QDate, day);
        QFETCH(QString, eclipse);
        Converter c;
        c.Update(day.year(), day.month(), day.day(), QStringLiteral("23:59"));
        QCOMPARE(c.Controls->EclipseEdit->text(), eclipse);
        QCOMPARE(c.Form->size(), QSize(191, 373));
        for (QLineEdit* edit : c.Form->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() || edit == c.Controls->EclipseEdit) continue;
            QVERIFY2(ShowsWholeText(edit), qPrintable(edit->text()));
        }
        // A penumbral eclipse needs about 150 pixels of the narrow face at 11 pixels: more than
        // the window's width leaves beside the label, so the field draws it smaller.
        QVERIFY2(ShowsWholeText(c.Controls->EclipseEdit),
                 qPrintable(c.Controls->EclipseEdit->text()));
        QVERIFY(c.Controls->EclipseEdit->font().pixelSize() >= 8);
    }

    // At a device pixel ratio of 2 (run so by ctest as tst_lunar_form_2x) the window is wider
    // instead, and a penumbral eclipse shows whole at the fields' 11 pixels, the other long
    // fields too.
    void penumbralTextReadableAt2x() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() <= 1.0)
            QSKIP("needs a device pixel ratio above 1 (QT_SCALE_FACTOR=2)");
        Converter c;
        c.Update(2001, 12, 28, QStringLiteral("23:59"));
        QCOMPARE(c.Controls->EclipseEdit->text(),
                 QStringLiteral("Dec 30 2001 10:30:18 (Half Shadow)"));
        QCOMPARE(c.Controls->EclipseEdit->font().pixelSize(), 11);
        QVERIFY(c.Form->width() > 191);
        QCOMPARE(c.Form->height(), 373);
        for (QLineEdit* edit : c.Form->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly()) continue;
            QVERIFY2(ShowsWholeText(edit), qPrintable(edit->text()));
            QVERIFY2(c.Form->rect().contains(edit->mapTo(c.Form.get(), edit->rect().bottomRight())),
                     qPrintable(edit->objectName()));
        }
    }

    // At a device pixel ratio of 2 (tst_lunar_form_2x) the picture is drawn from the 2x art, in
    // every turn: the grabbed control is that picture, not the 1x picture scaled up.
    void moonPictureDrawnAt2x() {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() <= 1.0)
            QSKIP("needs a device pixel ratio above 1 (QT_SCALE_FACTOR=2)");
        Converter c;
        c.Update(2000, 1, 14, QStringLiteral("12:00"));
        TMoon* moon = c.Controls->MoonPhaser;
        QCOMPARE(moon->size(), QSize(64, 64));
        for (TRotate rotation : {rot_90, rot_180, rot_270, rot_none}) {
            QTest::mouseClick(moon, Qt::LeftButton);
            QCOMPARE(moon->Rotation(), rotation);
            QImage shown = moon->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), QSize(128, 128));
            shown.setDevicePixelRatio(1);
            QImage art = DrawMoon(ms64, msColor, rotation, moon->PhaseAngle(), false, 2);
            art.setDevicePixelRatio(1);
            const QImage scaledUp = DrawMoon(ms64, msColor, rotation, moon->PhaseAngle(), false)
                                        .scaled(128, 128)
                                        .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, art);
            QVERIFY(shown != scaledUp);
        }
    }

    void hidingReleasesAstroBtn() {
        Converter c;
        c.AstroBtn.setChecked(true);
        c.Form->show();
        QVERIFY(c.AstroBtn.isChecked());
        c.Form->close();
        QVERIFY(!c.AstroBtn.isChecked());
    }
};

QTEST_MAIN(TestLunarForm)
#include "lunar_form_test.moc"
