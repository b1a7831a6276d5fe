// almanix-cli sky and ics --sun as scripts see them: the built program run on a table of days.
// Expected instants are astronomy-engine 2.1.19's (SearchRiseSet, SearchAltitude) for the same
// place, within a minute; the reasons are the program's own texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <utility>
#include <vector>

#include "run_cli.h"

namespace {

using almanix::cli_test::Cli;
using almanix::cli_test::Result;
using almanix::cli_test::Split;

std::vector<QJsonObject> Records(const QString& Args) {
    const Result r = Cli(Split(Args + QStringLiteral(" --format json")));
    EXPECT_EQ(r.Code, 0) << Args.toStdString() << ": " << r.Err.toStdString();
    std::vector<QJsonObject> records;
    for (const QString& line : r.Out.split('\n', Qt::SkipEmptyParts))
        records.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    return records;
}

TEST(CliSky, DaysAcrossLatitudesZonesAndPolarStates) {
    struct Case {
        const char* Args;
        const char* Sun;
        // An ISO instant (within a minute) or the reason the event is null.
        std::vector<std::pair<const char*, const char*>> Events;
        int DayLength = -1;  // seconds, when checked
    };
    const Case cases[] = {
        // Quito: on the equator, twelve hours and a few minutes.
        {"sky 2024-03-20 --at -0.22,-78.51 --zone America/Guayaquil",
         "rises_and_sets",
         {{"sunrise", "2024-03-20T06:18:01-05:00"},
          {"sunset", "2024-03-20T18:24:31-05:00"},
          {"moonrise", "2024-03-20T15:24:53-05:00"},
          {"moonset", "2024-03-20T02:59:50-05:00"}}},
        {"sky 2024-06-21 --place New_York",
         "rises_and_sets",
         {{"sunrise", "2024-06-21T05:25:09-04:00"},
          {"sunset", "2024-06-21T20:30:48-04:00"},
          {"civil_dawn", "2024-06-21T04:51:41-04:00"},
          {"civil_dusk", "2024-06-21T21:04:15-04:00"},
          {"moonrise", "2024-06-21T20:49:05-04:00"}}},
        // Southern summer; the Moon rises just after midnight of the next day.
        {"sky 2024-12-21 --place sydney",
         "rises_and_sets",
         {{"sunrise", "2024-12-21T05:40:48+11:00"},
          {"sunset", "2024-12-21T20:05:37+11:00"},
          {"moonrise", "No moonrise on this day"},
          {"moonset", "2024-12-21T11:10:03+11:00"}}},
        // Tromsø: the midnight sun, and the polar night with its civil twilight.
        {"sky 2024-06-21 --at 69.65,18.96 --zone Europe/Oslo",
         "up_all_day",
         {{"sunrise", "The Sun is up all day"},
          {"sunset", "The Sun is up all day"},
          {"civil_dawn", "The Sun stays above -6° all day"},
          {"astronomical_dusk", "The Sun stays above -18° all day"}},
         86400},
        {"sky 2024-12-21 --at 69.65,18.96 --zone Europe/Oslo",
         "down_all_day",
         {{"sunrise", "The Sun is down all day"},
          {"civil_dawn", "2024-12-21T09:31:31+01:00"},
          {"civil_dusk", "2024-12-21T13:53:19+01:00"},
          {"moonrise", "2024-12-21T22:04:10+01:00"}},
         0},
        {"sky 2024-03-30 --place Berlin",
         "rises_and_sets",
         {{"moonrise", "No moonrise on this day"}, {"moonset", "2024-03-30T07:12:36+01:00"}}},
        // A day of 23 hours: the Moon rises before the clocks go forward, the Sun after.
        {"sky 2024-03-31 --place Berlin",
         "rises_and_sets",
         {{"moonrise", "2024-03-31T01:11:50+01:00"},
          {"sunrise", "2024-03-31T06:42:25+02:00"},
          {"sunset", "2024-03-31T19:39:45+02:00"}}},
        // UTC+14: the civil day starts at 10:00 UT of the day before.
        {"sky 2024-01-01 --place Kiritimati",
         "rises_and_sets",
         {{"sunrise", "2024-01-01T06:31:48+14:00"},
          {"sunset", "2024-01-01T18:32:57+14:00"},
          {"moonrise", "2024-01-01T22:38:24+14:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        const std::vector<QJsonObject> records = Records(QString::fromUtf8(c.Args));
        ASSERT_EQ(records.size(), 1u);
        const QJsonObject& r = records[0];
        EXPECT_EQ(r.value("sun").toString(), QString::fromUtf8(c.Sun));
        for (const auto& [name, expected] : c.Events) {
            SCOPED_TRACE(name);
            const QString text = QString::fromUtf8(expected);
            if (text[0].isDigit()) {
                const QDateTime want = QDateTime::fromString(text, Qt::ISODate);
                const QString iso = r.value(name).toObject().value("iso").toString();
                EXPECT_LE(std::abs(QDateTime::fromString(iso, Qt::ISODate).secsTo(want)), 60)
                    << iso.toStdString();
                EXPECT_EQ(iso.left(10), text.left(10));
            } else {
                EXPECT_TRUE(r.value(name).isNull());
                EXPECT_EQ(r.value("errors").toObject().value(name).toString(), text);
            }
        }
        if (c.DayLength >= 0) {
            EXPECT_EQ(r.value("day_length").toInt(), c.DayLength);
        }
        // Every event found falls on the record's civil date.
        for (const QString& key : r.keys()) {
            const QJsonValue v = r.value(key);
            if (v.isObject() && v.toObject().contains("iso")) {
                EXPECT_EQ(v.toObject().value("iso").toString().left(10), r.value("date").toString())
                    << key.toStdString();
            }
        }
    }
}

TEST(CliSky, PlaceNamesAndTheirErrors) {
    struct Case {
        const char* Args;
        int Code;
        const char* Expected;  // place.zone, or a part of the error line
    };
    const Case cases[] = {
        {"--place Berlin", 0, "Europe/Berlin"},
        {"--place BERLIN", 0, "Europe/Berlin"},
        {"--place europe/berlin", 0, "Europe/Berlin"},
        {"--place new|york", 0, "America/New_York"},
        {"--place |New_York|", 0, "America/New_York"},
        {"--place new||york --zone utc", 0, "UTC"},
        {"--place Berln", 2, "Unknown place 'Berln'; close matches: Europe/Berlin"},
        {"--place Atlantis", 2, "Unknown place 'Atlantis' (try"},
        {"--place San", 2, "Ambiguous place 'San': America/"},
        {"--at 91,0", 2, "--at: latitude '91' is not a number from -90 to 90"},
        {"--at 10", 2, "--at takes LAT,LON[,ELEVATION_M], not '10'"},
        {"--at -33.9,abc", 2, "--at: longitude 'abc'"},
        {"--at 1,2 --place Berlin", 2, "or --place NAME, not both (try"},
        {"--place Berlin --place Paris", 2, "--place is given more than once"},
        {"--at 1,2 --at 3,4", 2, "--at is given more than once"},
        {"", 2, "give the place with --at LAT,LON[,ELEVATION_M] or --place NAME (try"},
        // A negative number is an argument wherever it stands.
        {"--at -33.9,151.2 --zone Australia/Sydney", 0, "Australia/Sydney"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        const Result r = Cli(
            Split(QStringLiteral("sky 2024-01-01 ") + c.Args + QStringLiteral(" --format json")));
        ASSERT_EQ(r.Code, c.Code) << r.Err.toStdString();
        if (c.Code == 0) {
            const QJsonObject place =
                QJsonDocument::fromJson(r.Out.toUtf8()).object().value("place").toObject();
            EXPECT_EQ(place.value("zone").toString(), QString::fromUtf8(c.Expected));
        } else {
            EXPECT_TRUE(r.Err.contains(QString::fromUtf8(c.Expected))) << r.Err.toStdString();
        }
    }
}

TEST(CliSky, RangesStreamOneRecordPerDateInEveryFormat) {
    const std::vector<QJsonObject> days = Records("sky 2024-10-26 --to 2024-10-28 --place Berlin");
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1].value("date").toString(), "2024-10-27");  // 25 hours
    const Result csv =
        Cli(Split("sky 2024-10-26 --to 2024-10-28 --at 52.5,13.4,100 --zone utc --format csv"));
    ASSERT_EQ(csv.Code, 0);
    const QStringList lines = csv.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(
        lines[0].startsWith("date,place.name,place.latitude,place.longitude,"
                            "place.elevation_m,place.zone,sunrise.iso,"));
    EXPECT_TRUE(lines[1].startsWith("2024-10-26,,52.5,13.4,100,UTC,2024-10-26T"));
    const Result text = Cli(Split("sky 2024-10-26 --to 2024-10-28 --place Berlin"));
    EXPECT_TRUE(text.Out.startsWith("Date        Sunrise  Sunset  Noon   Length"))
        << text.Out.toStdString();
}

TEST(CliSky, IcsSunAddsSunriseAndSunset) {
    const Result r = Cli(Split("ics 2024 --sun --place Berlin"));
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(r.Out.count("BEGIN:VEVENT"), 2 * 366);
    // 1 January 2024: sunrise 07:17:16 UTC (astronomy-engine).
    EXPECT_TRUE(r.Out.contains("SUMMARY:Sunrise (Berlin)\r\n"));
    EXPECT_TRUE(r.Out.contains(QRegularExpression("DTSTART:20240101T0717[01]\\dZ")));
    EXPECT_TRUE(r.Out.contains("UID:sunset-20241231-berlin@almanix\r\n"));
    // A UID is text: no comma from the coordinates of --at.
    EXPECT_TRUE(Cli(Split("ics 2024 --sun --at 52.5,13.4"))
                    .Out.contains("UID:sunrise-20240101-52.5_13.4@almanix\r\n"));
    EXPECT_EQ(Cli(Split("ics 2024 --place Berlin")).Code, 2);
    EXPECT_EQ(Cli(Split("ics 2024 --sun")).Code, 2);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
