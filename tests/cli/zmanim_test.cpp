// almanix-cli zmanim, holidays --place and ics --candles / --parsha as scripts see them. Expected
// instants are @hebcal/core 6.9.3's for the same coordinates (its candle-lighting rounded down to
// the minute, havdalah to the nearest), within a minute.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <utility>
#include <vector>

#include "run_cli.h"

namespace {

using almanix::cli_test::Cli;
using almanix::cli_test::Result;
using almanix::cli_test::Split;

QJsonObject Record(const QString& Args) {
    const Result r = Cli(Split(Args + QStringLiteral(" --format json")));
    EXPECT_EQ(r.Code, 0) << Args.toStdString() << ": " << r.Err.toStdString();
    return QJsonDocument::fromJson(r.Out.toUtf8()).object();
}

QJsonValue At(const QJsonObject& Record, const QString& Path) {
    QJsonValue v = Record;
    for (const QString& part : Path.split('.')) v = v.toObject().value(part);
    return v;
}

TEST(CliZmanim, TimesOfChosenDays) {
    struct Case {
        const char* Args;
        // field: an ISO instant (within a minute), "null", or "null: reason"
        std::vector<std::pair<const char*, const char*>> Fields;
    };
    const Case cases[] = {
        // A winter Friday in New York: 18 minutes.
        {"zmanim 2025-01-03 --place new_york",
         {{"sunrise", "2025-01-03T07:20:13-05:00"},
          {"sof_zman_shma_mga", "2025-01-03T09:04:30-05:00"},
          {"sunset", "2025-01-03T16:41:23-05:00"},
          {"candle_lighting", "2025-01-03T16:23:00-05:00"},
          {"havdalah", "null"},
          {"parsha", "null"}}},
        {"zmanim 2025-01-04 --place new_york",
         {{"tzeit", "2025-01-04T17:27:25-05:00"},
          {"havdalah", "2025-01-04T17:27:00-05:00"},
          {"candle_lighting", "null"}}},
        // Jerusalem's 40 minutes.
        {"zmanim 2025-01-03 --place Jerusalem --israel --candles 40",
         {{"candle_lighting", "2025-01-03T16:07:00+02:00"}}},
        // A summer Friday in Berlin: no dawn at 16.1 degrees, plag and candles late.
        {"zmanim 2025-06-20 --place Berlin",
         {{"alot_hashachar", "null: The Sun does not reach 16.1° below the horizon this night"},
          {"sunrise", "2025-06-20T04:43:12+02:00"},
          {"plag_hamincha", "2025-06-20T19:47:58+02:00"},
          {"candle_lighting", "2025-06-20T21:15:00+02:00"}}},
        // Pesach 5786 from Thursday 2 April 2026: the second evening at nightfall, then the
        // Friday's candles before sunset for the Sabbath.
        {"zmanim 2026-04-02 --place Berlin",
         {{"candle_lighting", "2026-04-02T20:34:40+02:00"}, {"havdalah", "null"}}},
        {"zmanim 2026-04-03 --place Berlin", {{"candle_lighting", "2026-04-03T19:26:11+02:00"}}},
        // Tisha B'Av 5785, postponed from the Sabbath: the fast begins at its sunset.
        {"zmanim 2025-08-02 --place Berlin",
         {{"fast_begins", "2025-08-02T20:56:26+02:00"}, {"havdalah", "2025-08-02T22:00:00+02:00"}}},
        // Havdalah by minutes; the dip for 800 m (1.0 degree) brings sunrise six minutes earlier
        // and sunset six minutes later than at sea level (07:20:10 and 16:42:20).
        {"zmanim 2025-01-04 --at 40.7142,-74.0064,800 --zone America/New_York --havdalah-minutes "
         "42 --elevation",
         {{"havdalah", "2025-01-04T17:30:21-05:00"}, {"sunrise", "2025-01-04T07:14:12-05:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        const QJsonObject r = Record(QString::fromUtf8(c.Args));
        for (const auto& [field, expected] : c.Fields) {
            SCOPED_TRACE(field);
            const QString want = QString::fromUtf8(expected);
            if (want.startsWith("null")) {
                EXPECT_TRUE(At(r, field).isNull());
                if (want.size() > 4) {
                    EXPECT_EQ(At(r, QStringLiteral("errors.") + field).toString(), want.mid(6));
                }
                continue;
            }
            const QDateTime got = QDateTime::fromString(
                At(r, QStringLiteral("%1.iso").arg(field)).toString(), Qt::ISODate);
            ASSERT_TRUE(got.isValid());
            EXPECT_LE(std::abs(got.secsTo(QDateTime::fromString(want, Qt::ISODate))), 60)
                << got.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}

TEST(CliZmanim, PortionsInIsraelAndTheDiaspora) {
    // 5782: the diaspora keeps the eighth day of Pesach on the Sabbath of 23 April 2022 and
    // reads Achrei Mot a week after Israel, until it joins Matot-Masei on 30 July.
    const struct {
        const char* Date;
        const char* Diaspora;  // "" for a festival reading
        const char* Israel;
    } cases[] = {
        {"2022-04-23", "", "Achrei Mot"},
        {"2022-04-30", "Achrei Mot", "Kedoshim"},
        {"2022-07-30", "Matot-Masei", "Masei"},
        {"2022-08-06", "Devarim", "Devarim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date);
        for (const bool israel : {false, true}) {
            const QJsonObject r =
                Record(QStringLiteral("zmanim %1 --place Jerusalem%2")
                           .arg(c.Date, israel ? QStringLiteral(" --israel") : QString()));
            const QString want = QString::fromUtf8(israel ? c.Israel : c.Diaspora);
            EXPECT_EQ(At(r, "parsha.name").toString(), want);
            EXPECT_EQ(At(r, "parsha").isNull(), want.isEmpty());
        }
    }
    EXPECT_EQ(At(Record("zmanim 2022-07-30 --place Jerusalem"), "parsha.native").toString(),
              QString::fromUtf8("מטות-מסעי"));
}

TEST(CliZmanim, WrongArguments) {
    for (const char* args :
         {"zmanim 2025-01-03",
          "zmanim 2025-01-03 --place Berlin --havdalah 8 --havdalah-minutes 50",
          "zmanim 2025-01-03 --place Berlin --candles -5",
          "zmanim 2025-01-03 --place Berlin --havdalah lots", "ics 2025 --parsha --place Berlin"}) {
        const Result r = Cli(Split(QString::fromUtf8(args)));
        EXPECT_EQ(r.Code, 2) << args << ": " << r.Err.toStdString();
    }
}

// A year the Jewish calendar cannot do loses its Jewish times with a warning, as holidays loses
// the calendar itself, and the run goes on to a whole output; --calendar without the Jewish
// calendar leaves the times out.
TEST(CliZmanim, YearsWithoutJewishTimes) {
    struct Case {
        const char* Args;
        const char* Warning;  // a part of the error output; nullptr: none
        const char* Ends;     // how the output ends
    };
    const Case cases[] = {
        {"ics 1 --parsha", "almanix-cli: 1: weekly portions left out (", "END:VCALENDAR\r\n"},
        {"ics 9998 9999 --candles --place Auckland",
         "almanix-cli: 9999: candle-lighting, havdalah and fasts left out (", "END:VCALENDAR\r\n"},
        {"holidays 359 --place Berlin --calendar christian", nullptr, "Christmas Day\n"},
        {"holidays 9999 --place Berlin --format csv",
         "almanix-cli: 9999: Jewish times at the place left out (", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        const Result r = Cli(Split(QString::fromUtf8(c.Args)));
        EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
        if (c.Warning != nullptr)
            EXPECT_TRUE(r.Err.contains(QString::fromUtf8(c.Warning))) << r.Err.toStdString();
        else
            EXPECT_EQ(r.Err, QString());
        EXPECT_TRUE(r.Out.endsWith(QString::fromUtf8(c.Ends)));
    }
    const Result chinese =
        Cli(Split("holidays 2024 --calendar chinese --place Berlin --format csv"));
    ASSERT_EQ(chinese.Code, 0) << chinese.Err.toStdString();
    EXPECT_FALSE(chinese.Out.contains(",jewish,"));
    EXPECT_TRUE(chinese.Out.contains(",chinese,"));
}

// Where the Jewish calendar cannot reckon a date (or the evening's next one), the Sun's times
// stay and each Jewish part is null with the calendar's reason.
TEST(CliZmanim, DatesOutsideTheJewishCalendar) {
    struct Case {
        const char* Date;
        bool Jewish;       // the Jewish date is given
        bool Observances;  // whether the observances are known (else null with an error)
    };
    const Case cases[] = {
        {"0359-09-09", false, false},
        {"0359-09-10", true, true},  // 1 Tishri 4120: candles tonight for the second day
        {"9999-11-03", true, false},
        {"9999-11-04", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Date);
        const QJsonObject r = Record(QString("zmanim ") + c.Date + " --place Jerusalem");
        EXPECT_FALSE(r.contains("zmanim"));
        for (const char* time : {"sunrise", "chatzot", "sunset", "tzeit"})
            EXPECT_TRUE(At(r, QString(time) + ".iso").isString()) << time;
        EXPECT_EQ(At(r, "jewish").isNull(), !c.Jewish);
        EXPECT_EQ(At(r, "errors.jewish").isString(), !c.Jewish);
        EXPECT_EQ(At(r, "errors.parsha").isString(), !c.Jewish);
        for (const char* part : {"candle_lighting", "havdalah", "fast_begins", "fast_ends"}) {
            if (!c.Observances) EXPECT_TRUE(At(r, part).isNull()) << part;
            EXPECT_EQ(At(r, QString("errors.") + part).isString(), !c.Observances) << part;
        }
    }
}

TEST(CliZmanim, TimedEventsInHolidaysAndIcs) {
    // Asara B'Tevet 5785 on Friday 10 January 2025: the fast and the Sabbath's candles.
    // astronomy-engine's topocentric Sun at 52.5 N, 13.37 E: -16.1 degrees at 05:21:41.6 UT,
    // -0.8333 at 15:14:59.7 (candles 18 minutes before), -7.083 at 16:03:20.0.
    const Result h = Cli(Split("holidays 2025 --calendar jewish --place Berlin --format csv"));
    ASSERT_EQ(h.Code, 0) << h.Err.toStdString();
    const QStringList lines = h.Out.split('\n');
    ASSERT_TRUE(lines[0].endsWith(",time.iso,time.tdatetime"));
    QStringList day;
    for (const QString& l : lines)
        if (l.startsWith("2025-01-10")) day << l.section(',', 2, 2) + ' ' + l.section(',', -2, -2);
    EXPECT_EQ(day, (QStringList{"asara_btevet ", "fast_begins 2025-01-10T06:21:42+01:00",
                                "candle_lighting 2025-01-10T15:57:00+01:00",
                                "fast_ends 2025-01-10T17:03:20+01:00"}));

    const Result ics = Cli(Split("ics 2025 --candles --parsha --place Berlin"));
    ASSERT_EQ(ics.Code, 0) << ics.Err.toStdString();
    // Sunset on 3 January by astronomy-engine 15:05:39.8 UT.
    EXPECT_TRUE(ics.Out.contains("DTSTART:20250103T144740Z\r\nSUMMARY:Candle lighting (Berlin)"));
    EXPECT_TRUE(ics.Out.contains("UID:candle-lighting-20250103-berlin@almanix"));
    EXPECT_TRUE(
        ics.Out.contains("DTSTART;VALUE=DATE:20250322\r\nDTEND;VALUE=DATE:20250323\r\n"
                         "SUMMARY:Parashat Vayakhel (ויקהל)"));
    EXPECT_TRUE(ics.Out.contains("UID:parsha-diaspora-20250322@almanix"));
    EXPECT_EQ(ics.Out.count("SUMMARY:Parashat"), 50);
    EXPECT_FALSE(ics.Out.contains("SUMMARY:Full moon"));  // a part option given: no defaults
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
