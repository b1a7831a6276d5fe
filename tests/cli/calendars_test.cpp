// almanix-cli huangli, holidays of China and of the Jewish year, anniversary and the calendar
// files of ics, as scripts see them: the built program run on tables of chosen days.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "run_cli.h"

namespace {

using almanix::cli_test::Cli;
using almanix::cli_test::Result;
using almanix::cli_test::Split;

// The JSON records of a command, one per line.
std::vector<QJsonObject> Records(const QString& Args) {
    const Result r = Cli(Split(Args + QStringLiteral(" --format json")));
    EXPECT_EQ(r.Code, 0) << Args.toStdString() << ": " << r.Err.toStdString();
    std::vector<QJsonObject> records;
    for (const QString& line : r.Out.split('\n', Qt::SkipEmptyParts))
        records.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    return records;
}

QJsonValue At(const QJsonObject& Record, const QString& Path) {
    QJsonValue v = Record;
    for (const QString& part : Path.split('.')) v = v.toObject().value(part);
    return v;
}

// A field as text to compare with: strings as they are, numbers and flags written out,
// "null" for null or absent.
QString Shown(const QJsonValue& V) {
    if (V.isString()) return V.toString();
    if (V.isBool()) return V.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (V.isDouble()) return QString::number(V.toDouble());
    return QStringLiteral("null");
}

using Fields = std::vector<std::pair<const char*, const char*>>;

void ExpectFields(const QJsonObject& Record, const Fields& Expected, const char* Args) {
    for (const auto& [path, want] : Expected)
        EXPECT_EQ(Shown(At(Record, QString::fromUtf8(path))), QString::fromUtf8(want))
            << Args << ": " << path;
}

// ---- huangli ---------------------------------------------------------------------------

// The day's almanac through the command line: the clock of --zone moves the instant of
// Lichun (16:27 China time on 2024-02-04, 09:27 in Berlin) and the day of the solstice
// (23:59 China time on 2021-12-21); --time and --early-rat move the day pillar at 23:30.
TEST(CliHuangli, OptionsReachTheAlmanac) {
    struct Case {
        const char* Args;
        Fields Expected;
    };
    const Case cases[] = {
        {"huangli 2024-02-10",
         {{"lunar.native", "甲辰年正月初一"},
          {"lunar.month", "1"},
          {"pillars.day", "甲辰"},
          {"pillars.hour", "庚午"},  // 12:00
          {"public_holiday.name", "春节"},
          {"public_holiday.off", "true"},
          {"school", "midnight"}}},
        {"huangli 2024-02-04", {{"public_holiday.off", "false"}, {"solar_term", "立春"}}},
        {"huangli 2024-02-04 --time 10:00", {{"pillars.year", "癸卯"}, {"zodiac", "兔"}}},
        {"huangli 2024-02-04 --time 10:00 --zone Europe/Berlin",
         {{"pillars.year", "甲辰"}, {"zodiac", "龙"}}},
        {"huangli 2027-01-01 --time 23:30",
         {{"pillars.day", "庚辰"},
          {"pillars.hour", "戊子"},
          {"clash.branch", "戌"},
          {"school", "midnight"}}},
        {"huangli 2027-01-01 --time 23:30 --early-rat",
         {{"pillars.day", "辛巳"},
          {"pillars.hour", "戊子"},
          {"clash.branch", "亥"},  // 巳 + 6: the day shown, not the civil day
          {"school", "early_rat"}}},
        {"huangli 2021-12-21", {{"solar_term", "冬至"}, {"nine_nines", "一九第1天"}}},
        {"huangli 2021-12-21 --zone tt", {{"solar_term", "null"}, {"nine_nines", "null"}}},
        {"huangli 2027-01-01",
         {{"public_holiday", "null"},
          {"errors.public_holiday",
           "no announcement of China's public holidays is known for "
           "2027 (the table holds 2006 to 2026)"}}},
    };
    for (const Case& c : cases) {
        const std::vector<QJsonObject> records = Records(QString::fromUtf8(c.Args));
        ASSERT_EQ(records.size(), 1u) << c.Args;
        ExpectFields(records[0], c.Expected, c.Args);
    }
    const QJsonValue hours = Records("huangli 2024-02-10")[0]["hour_pillars"];
    ASSERT_EQ(hours.toArray().size(), 12);
    EXPECT_EQ(Shown(hours[0]["pillar"]), "甲子");
    EXPECT_EQ(Shown(hours[0]["from"]), "23:00");
}

// A record per date in every format, nothing at all for a range that leaves the almanac's
// years, and the usual usage errors.
TEST(CliHuangli, RangesFormatsAndErrors) {
    const Result csv = Cli(Split("huangli 2024-02-04 --to 2024-02-10 --format csv"));
    ASSERT_EQ(csv.Code, 0) << csv.Err.toStdString();
    const QStringList rows = csv.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_TRUE(rows[0].startsWith("date,lunar.month,lunar.day,lunar.leap_month,lunar.native,"));
    EXPECT_TRUE(rows[7].startsWith("2024-02-10,1,1,false,甲辰年正月初一,甲辰,丙寅,甲辰,庚午,"));

    const Result text = Cli(Split("huangli 2024-02-09 --to 2024-02-10"));
    ASSERT_EQ(text.Code, 0) << text.Err.toStdString();
    const QStringList lines = text.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("2024-02-10  甲辰年正月初一  甲辰年 丙寅月 甲辰日 庚午时"));
    EXPECT_TRUE(lines[1].endsWith("春节 休"));

    struct Case {
        const char* Args;
        int Code;
        const char* Err;
    };
    const Case errors[] = {
        {"huangli 0002-12-31", 1,
         "almanix-cli: 0002-12-31: the almanac covers the dates 0003-01-01 to 9998-12-31\n"},
        {"huangli 9998-12-30 --to 9999-01-01 --format csv", 1,
         "almanix-cli: 9999-01-01: the almanac covers the dates 0003-01-01 to 9998-12-31\n"},
        {"huangli 2024-02-10 --to 2024-02-09", 1,
         "almanix-cli: The end date lies before the start date\n"},
        {"huangli 2024-02-10 --time 25:00", 1,
         "almanix-cli: '25:00' is not a valid time (HH:MM or HH:MM:SS)\n"},
        {"huangli 2024-02-10 --zone Mars/Base", 2,
         "almanix-cli: unknown time zone 'Mars/Base' (try 'almanix-cli huangli --help')\n"},
    };
    for (const Case& c : errors) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, c.Code) << c.Args;
        EXPECT_EQ(r.Err, QString::fromUtf8(c.Err)) << c.Args;
        EXPECT_EQ(r.Out, QString()) << c.Args;
    }
}

// ---- China's public holidays -----------------------------------------------------------

// The days of the announcements as records of the calendar "china", after the calendars'
// own holidays of their date; a year no announcement covers is left out with a warning, and
// the three calendars of the default leave China out.
TEST(CliChina, PublicHolidaysAndMakeUpWorkdays) {
    struct Case {
        const char* Args;
        const char* Date;
        Fields Expected;  // of the first record of calendar china on Date
    };
    const Case cases[] = {
        {"holidays 2024 --calendar china",
         "2024-02-04",
         {{"key", "makeup_workday"},
          {"name", "Spring Festival make-up working day"},
          {"native", "春节补班"}}},
        {"holidays 2024 --calendar china",
         "2024-02-10",
         {{"key", "public_holiday"}, {"name", "Spring Festival"}, {"native", "春节"}}},
        {"holidays 2023 --calendar china",
         "2023-09-29",
         {{"key", "public_holiday"},
          {"name", "Mid-Autumn Festival and National Day"},
          {"native", "中秋节、国庆节"}}},
        {"holidays 2015 --calendar china",
         "2015-09-03",
         {{"key", "public_holiday"}, {"name", "Victory Day (70th anniversary)"}}},
    };
    for (const Case& c : cases) {
        const std::vector<QJsonObject> records = Records(QString::fromUtf8(c.Args));
        const auto found = std::find_if(records.begin(), records.end(), [&](const QJsonObject& o) {
            return o["date"].toString() == c.Date && o["calendar"].toString() == "china";
        });
        ASSERT_NE(found, records.end()) << c.Args << " " << c.Date;
        ExpectFields(*found, c.Expected, c.Args);
    }

    QStringList keys;
    for (const QJsonObject& o : Records("holidays 2024 --calendar chinese,china"))
        if (o["date"].toString() == "2024-02-10")
            keys << o["calendar"].toString() + ' ' + o["key"].toString();
    EXPECT_EQ(keys, (QStringList{"chinese spring_festival", "china public_holiday"}));
    for (const QJsonObject& o : Records("holidays 2024"))
        EXPECT_NE(o["calendar"].toString(), "china") << o["date"].toString().toStdString();

    const Result none = Cli(Split("holidays 2027 --calendar china,christian --format csv"));
    EXPECT_EQ(none.Code, 0);
    EXPECT_EQ(none.Err,
              "almanix-cli: 2027: China's public holidays left out (no announcement "
              "is known for the year; the table holds 2006 to 2026)\n");
    EXPECT_TRUE(none.Out.contains("2027-12-25,christian,christmas,"));
    EXPECT_FALSE(none.Out.contains(",china,"));

    const Result ics = Cli(Split("ics 2024 --holidays --calendar china"));
    ASSERT_EQ(ics.Code, 0) << ics.Err.toStdString();
    EXPECT_TRUE(ics.Out.contains("UID:china-makeup-workday-20240204@almanix\r\n"));
    EXPECT_TRUE(
        ics.Out.contains("SUMMARY:Spring Festival make-up working day (春节补班)\r\n"
                         "DESCRIPTION:China's public holidays: a make-up working day\r\n"));
    EXPECT_EQ(ics.Out.count("BEGIN:VEVENT"),
              static_cast<int>(Records("holidays 2024 --calendar china").size()));
}

// ---- The Jewish year ------------------------------------------------------------------

// The record of Key on Date in the output of Args, or an empty object.
QJsonObject RecordOf(const std::vector<QJsonObject>& Records, const char* Date, const char* Key) {
    for (const QJsonObject& o : Records)
        if (o["date"].toString() == Date && o["key"].toString() == Key) return o;
    return {};
}

// The year's days come with every Jewish listing; the counts and the molad with their
// options, carrying their fields (and CSV columns) only then. 2024: Yom HaShoah moves from
// Sunday 27 Nisan to the Monday, Yom HaAtzma'ut from Monday 5 Iyar to the Tuesday.
TEST(CliJewishYear, DaysCountsAndMolad) {
    struct Case {
        const char* Args;
        const char* Date;
        const char* Key;
        Fields Expected;
    };
    const Case cases[] = {
        {"holidays 2024 --calendar jewish",
         "2024-03-09",
         "shabbat_shekalim",
         {{"native", "שבת שקלים"}, {"jewish.day", "29"}, {"omer", "null"}}},
        {"holidays 2024", "2024-02-10", "rosh_chodesh", {{"name", "Rosh Chodesh Adar 1"}}},
        {"holidays 2024 --israel", "2024-05-06", "yom_hashoah", {{"jewish.day", "28"}}},
        {"holidays 2024", "2024-05-14", "yom_haatzmaut", {{"jewish.day", "6"}}},
        {"holidays 2025 --calendar jewish --omer",
         "2025-05-16",
         "omer",
         {{"omer.day", "33"},
          {"omer.week", "4"},
          {"omer.day_of_week", "5"},
          {"native", "היום שלשה ושלשים יום שהם ארבעה שבועות וחמשה ימים לעומר"}}},
        {"holidays 2025 --calendar jewish --molad",
         "2025-01-25",
         "shabbat_mevarchim",
         {{"name", "Shabbat Mevarchim Shevat"},
          {"molad.weekday", "Wednesday"},
          {"molad.hour", "6"},
          {"molad.minute", "17"},
          {"molad.chalakim", "17"},
          {"molad.text", "Wednesday, 6:17am and 17 chalakim"}}},
        {"holidays 2025 --calendar jewish --molad",
         "2025-02-22",
         "shabbat_mevarchim",
         {{"molad.chalakim", "0"}, {"molad.text", "Thursday, 7:02pm"}}},
        {"holidays 2020 --calendar jewish --daf-yomi",
         "2020-01-05",
         "daf_yomi",
         {{"daf_yomi.tractate", "Berachot"}, {"daf_yomi.page", "2"}, {"native", "ברכות דף ב׳"}}},
    };
    for (const Case& c : cases) {
        const QJsonObject found = RecordOf(Records(QString::fromUtf8(c.Args)), c.Date, c.Key);
        ASSERT_FALSE(found.isEmpty()) << c.Args << ": " << c.Date << " " << c.Key;
        ExpectFields(found, c.Expected, c.Args);
    }

    const Result csv = Cli(Split("holidays 2025 --calendar jewish --omer --daf-yomi --format csv"));
    ASSERT_EQ(csv.Code, 0) << csv.Err.toStdString();
    EXPECT_TRUE(csv.Out.startsWith("date,calendar,key,name,native,"));
    EXPECT_TRUE(csv.Out.section('\n', 0, 0)
                    .endsWith(",jewish.native,omer.day,omer.week,omer.day_of_week,daf_yomi."
                              "tractate,daf_yomi.page"));
    EXPECT_EQ(csv.Out.count(",jewish,daf_yomi,"), 365);
    EXPECT_EQ(csv.Out.count(",jewish,omer,"), 49);

    const Result wrong = Cli(Split("holidays 2025 --calendar chinese --molad"));
    EXPECT_EQ(wrong.Code, 2);
    EXPECT_TRUE(wrong.Err.startsWith(
        "almanix-cli: --omer, --molad and --daf-yomi belong to the Jewish calendar"));
}

// ---- anniversary -----------------------------------------------------------------------

// "DATE JEWISH-Y-M-D" or "DATE CHINESE-M-D[L]" of each record, in order.
QStringList Kept(const QString& Args) {
    QStringList out;
    for (const QJsonObject& o : Records(Args)) {
        const QString date = o["date"].toString();
        if (o.contains("jewish"))
            out << date + ' ' + Shown(At(o, "jewish.year")) + '-' + Shown(At(o, "jewish.month")) +
                       '-' + Shown(At(o, "jewish.day"));
        else
            out << date + ' ' + Shown(At(o, "chinese.month")) + '-' + Shown(At(o, "chinese.day")) +
                       (At(o, "chinese.leap_month").toBool() ? "L" : "");
    }
    return out;
}

// The rules of the days kept, through the command line: 5785 has 30 Cheshvan, 5786 has not,
// 5787 has again (and is a leap year); 5784 is a leap year; month 2 of the Chinese year 78/41
// has 30 days, of 78/42 and 78/43 29.
TEST(CliAnniversary, DaysKeptByTheRules) {
    struct Case {
        const char* Args;
        QStringList Kept;
    };
    const Case cases[] = {
        // A yahrzeit of 30 Cheshvan whose first year lacks it: the last day of Cheshvan.
        {"--jewish 5785 8 30 --kind yahrzeit --from 2025 --to 2026",
         {"2025-11-20 5786-8-29", "2026-11-10 5787-8-30"}},
        // A birthday of 30 Cheshvan runs on to 1 Kislev.
        {"--jewish 5785 8 30 --kind birthday --from 2025 --to 2026",
         {"2025-11-21 5786-9-1", "2026-11-10 5787-8-30"}},
        // 30 Adar 1: a yahrzeit on 30 Shevat in a common year, a birthday on 1 Nisan.
        {"--jewish 5784 12 30 --kind yahrzeit --from 2025 --to 2027",
         {"2025-02-28 5785-11-30", "2026-02-17 5786-11-30", "2027-03-09 5787-12-30"}},
        {"--jewish 5784 12 30 --kind birthday --from 2025 --to 2025", {"2025-03-30 5785-1-1"}},
        // Adar 2: in the last Adar.
        {"--jewish 5784 13 10 --kind yahrzeit --from 2026 --to 2027",
         {"2026-02-27 5786-12-10", "2027-03-19 5787-13-10"}},
        // Adar of a common year in a leap year: Adar 1, Adar 2 or both.
        {"--jewish 5785 12 10 --kind yahrzeit --from 2027 --to 2027", {"2027-02-17 5787-12-10"}},
        {"--jewish 5785 12 10 --kind yahrzeit --from 2027 --to 2027 --adar 2",
         {"2027-03-19 5787-13-10"}},
        {"--jewish 5785 12 10 --kind yahrzeit --from 2027 --to 2027 --adar both",
         {"2027-02-17 5787-12-10", "2027-03-19 5787-13-10"}},
        // 1 Tevet falls twice in 2025.
        {"--jewish 5750 10 1 --kind birthday --from 2025 --to 2025",
         {"2025-01-01 5785-10-1", "2025-12-21 5786-10-1"}},
        // After sunset: the next Jewish date.
        {"--date 1990-03-05 --kind yahrzeit --from 2025", {"2025-03-08 5785-12-8"}},
        {"--date 1990-03-05 --after-sunset --kind yahrzeit --from 2025", {"2025-03-09 5785-12-9"}},
        // A leap month's birthday in the month of its number; day 30 on day 29.
        {"--chinese 78 37 4 29 --leap --kind birthday --from 2021 --to 2021", {"2021-06-09 4-29"}},
        {"--chinese 78 41 2 30 --kind birthday --from 2025 --to 2027 --zone utc",
         {"2025-03-28 2-29", "2026-04-16 2-29", "2027-04-06 2-30"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kept(QStringLiteral("anniversary ") + QString::fromUtf8(c.Args)), c.Kept)
            << c.Args;

    const QJsonObject record =
        Records("anniversary --date 1990-03-05 --kind yahrzeit --from 2025 --name Miriam")[0];
    ExpectFields(record,
                 {{"name", "Miriam"},
                  {"kind", "yahrzeit"},
                  {"calendar", "jewish"},
                  {"years", "35"},
                  {"original", "1990-03-05"},
                  {"jewish.month_name", "Adar"},
                  {"jewish.native", "ח׳ אדר תשפ״ה"}},
                 "anniversary --name");
}

// The file of dates lists every line's anniversaries in date order; a bad line, a window past
// the calendars and a wrong command line write nothing.
TEST(CliAnniversary, FileOfDatesAndErrors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& Name, const QByteArray& Text) {
        QFile file(dir.filePath(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
        return file.fileName();
    };
    const QString good = write("good.csv",
                               "name,calendar,date,kind,after_sunset\n"
                               "Sarah,jewish,5785/8/30,yahrzeit,\n"
                               "\"Li, Wei\",chinese,78/37/L4/29,birthday,\n"
                               "David,gregorian,1990-03-05,birthday,yes\n");
    const QString bad = write("bad.csv",
                              "name,calendar,date,kind,after_sunset\n"
                              "Sarah,jewish,5785/8/30,yahrzeit,\n"
                              "Bad,gregorian,1990-02-30,birthday,\n");
    QStringList names;
    for (const QJsonObject& o : Records("anniversary --from 2025 --to 2026 --dates " + good))
        names << o["date"].toString() + ' ' + o["name"].toString();
    EXPECT_EQ(names, (QStringList{"2025-03-09 David", "2025-05-26 Li, Wei", "2025-11-20 Sarah",
                                  "2026-02-26 David", "2026-06-14 Li, Wei", "2026-11-10 Sarah"}));

    struct Case {
        QString Args;
        int Code;
        QString Err;  // the start of the message
    };
    const Case cases[] = {
        {"anniversary --from 2025 --dates " + bad, 1,
         "almanix-cli: " + bad + ":3: gregorian date '1990-02-30' is not a day YYYY-MM-DD\n"},
        {"anniversary --from 2025 --to 9999 --dates " + good, 1,
         "almanix-cli: --to 9999: anniversaries by the Jewish calendar can be listed up to "
         "9998 (it reckons no day after 9999-11-03)\n"},
        {"anniversary --chinese 78 37 4 29 --leap --kind birthday --from 9990 --to 9999", 1,
         "almanix-cli: --to 9999: anniversaries by the Chinese calendar can be listed up to 9998"},
        {"anniversary --jewish 5786 8 30 --kind yahrzeit", 1,
         "almanix-cli: Jewish date 5786 8 30: Invalid day\n"},
        {"anniversary --jewish 5785 8 30", 2, "almanix-cli: --kind birthday or --kind yahrzeit"},
        {"anniversary --jewish 5785 8 --kind birthday", 2,
         "almanix-cli: --jewish takes YEAR MONTH DAY"},
        {"anniversary --date 1990-03-05 --jewish 5785 8 30 --kind birthday", 2,
         "almanix-cli: give one of --jewish, --chinese, --date and --dates"},
        {"anniversary --dates " + good + " --kind birthday", 2,
         "almanix-cli: --kind does not apply to --dates"},
        {"anniversary --jewish 5785 8 30 --kind birthday --leap", 2,
         "almanix-cli: --leap belongs to --chinese"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, c.Code) << c.Args.toStdString();
        EXPECT_TRUE(r.Err.startsWith(c.Err)) << c.Args.toStdString() << ": " << r.Err.toStdString();
        EXPECT_EQ(r.Out, QString()) << c.Args.toStdString();
    }
}

// ---- iCalendar -------------------------------------------------------------------------

// The content lines of a calendar file, unfolded; a fault of its line structure (a line not
// ended by CRLF, longer than 75 octets, or components that do not nest) fails the test.
QStringList ContentLines(const QByteArray& File) {
    EXPECT_TRUE(File.endsWith("\r\n"));
    QStringList lines;
    for (const QByteArray& physical : File.split('\n')) {
        if (physical.isEmpty()) continue;
        EXPECT_TRUE(physical.endsWith('\r')) << physical.toStdString();
        const QByteArray line = physical.chopped(1);
        EXPECT_LE(line.size(), 75) << line.toStdString();
        if (line.startsWith(' ') && !lines.isEmpty())
            lines.last() += QString::fromUtf8(line.mid(1));
        else
            lines << QString::fromUtf8(line);
    }
    QStringList open;
    for (const QString& l : lines) {
        if (l.startsWith("BEGIN:")) open << l.mid(6);
        if (l.startsWith("END:")) {
            EXPECT_TRUE(!open.isEmpty() && open.takeLast() == l.mid(4)) << l.toStdString();
        }
    }
    EXPECT_TRUE(open.isEmpty());
    return lines;
}

// The events of a calendar, each as its content lines, by UID.
std::map<QString, QStringList> EventsByUid(const QStringList& Lines) {
    std::map<QString, QStringList> events;
    QStringList event;
    for (const QString& l : Lines) {
        if (l == "BEGIN:VEVENT") event.clear();
        event << l;
        if (l == "END:VEVENT") {
            const auto uid = std::find_if(event.begin(), event.end(),
                                          [](const QString& e) { return e.startsWith("UID:"); });
            EXPECT_NE(uid, event.end());
            if (uid != event.end()) {
                EXPECT_EQ(events.count(uid->mid(4)), 0u) << uid->toStdString();
                events[uid->mid(4)] = event;
            }
        }
    }
    return events;
}

// A calendar of every Jewish part, anniversaries and reminders: published, refreshed weekly,
// every event with categories and a class, the yom tov busy, reminders on candle-lighting and
// anniversaries only, and the same file but for DTSTAMP in every run.
TEST(CliIcsCalendar, PublishedEventsAndReminders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile dates(dir.filePath("family.csv"));
    ASSERT_TRUE(dates.open(QIODevice::WriteOnly));
    dates.write("name,calendar,date,kind,after_sunset\nSarah,jewish,5785/8/30,yahrzeit,\n");
    dates.close();
    const QString args =
        "ics 2025 --holidays --calendar jewish --omer --molad --daf-yomi "
        "--candles --place Berlin --alarm 20 --dates " +
        dates.fileName();
    const Result first = Cli(Split(args));
    ASSERT_EQ(first.Code, 0) << first.Err.toStdString();
    const QStringList lines = ContentLines(first.Out.toUtf8());
    if (HasFailure()) return;
    const qsizetype events = lines.indexOf("BEGIN:VEVENT");
    for (const char* property :
         {"METHOD:PUBLISH", "X-WR-CALNAME:Almanix 2025", "REFRESH-INTERVAL;VALUE=DURATION:P7D",
          "X-PUBLISHED-TTL:P7D",
          "X-WR-CALDESC:Almanix 2025: holidays of the Jewish calendar\\, the Omer\\, Shabbat "
          "Mevarchim with the molad\\, Daf Yomi\\, the anniversaries of family.csv and "
          "candle-lighting\\, havdalah and fasts at Berlin."}) {
        const qsizetype at = lines.indexOf(property);
        EXPECT_TRUE(at > 0 && at < events) << property;
        EXPECT_EQ(at, lines.lastIndexOf(property)) << property;
    }

    const std::map<QString, QStringList> byUid = EventsByUid(lines);
    for (const auto& [uid, event] : byUid) {
        EXPECT_TRUE(event.contains("CLASS:PUBLIC")) << uid.toStdString();
        EXPECT_EQ(event.filter(QRegularExpression("^CATEGORIES:.+")).size(), 1)
            << uid.toStdString();
        EXPECT_EQ(event.filter(QRegularExpression("^TRANSP:(OPAQUE|TRANSPARENT)$")).size(), 1);
        EXPECT_TRUE(event.filter("DURATION").isEmpty()) << uid.toStdString();
    }
    struct Case {
        const char* Uid;  // or its start
        const char* Categories;
        bool Opaque;
        const char* Trigger;  // of the VALARM; nullptr: none
    };
    const Case cases[] = {
        {"jewish-yom-kippur-20251002@almanix", "Holiday,Fast", true, nullptr},
        {"jewish-pesach-20250413@almanix", "Holiday", true, nullptr},
        {"jewish-tzom-gedaliah-20250925@almanix", "Fast", false, nullptr},
        {"jewish-purim-20250314@almanix", "Holiday", false, nullptr},
        {"jewish-rosh-chodesh-20250130@almanix", "Rosh Chodesh", false, nullptr},
        {"jewish-shabbat-shekalim-20250301@almanix", "Shabbat", false, nullptr},
        {"jewish-shabbat-mevarchim-20250125@almanix", "Shabbat", false, nullptr},
        {"jewish-omer-20250516@almanix", "Omer", false, nullptr},
        {"jewish-daf-yomi-20250101@almanix", "Daf Yomi", false, nullptr},
        {"candle-lighting-20250103-berlin@almanix", "Candle lighting", false, "TRIGGER:-PT20M"},
        {"havdalah-20250104-berlin@almanix", "Havdalah", false, nullptr},
        {"anniversary-yahrzeit-jewish-20241201-20251120-", "Anniversary,Yahrzeit", false,
         "TRIGGER:-PT12H"},
    };
    for (const Case& c : cases) {
        const auto found = std::find_if(byUid.begin(), byUid.end(),
                                        [&](const auto& e) { return e.first.startsWith(c.Uid); });
        ASSERT_NE(found, byUid.end()) << c.Uid;
        const QStringList& event = found->second;
        EXPECT_TRUE(event.contains(QStringLiteral("CATEGORIES:") + c.Categories)) << c.Uid;
        EXPECT_TRUE(event.contains(c.Opaque ? "TRANSP:OPAQUE" : "TRANSP:TRANSPARENT")) << c.Uid;
        EXPECT_EQ(event.contains("BEGIN:VALARM"), c.Trigger != nullptr) << c.Uid;
        if (c.Trigger != nullptr) {
            EXPECT_TRUE(event.contains(c.Trigger)) << c.Uid;
        }
    }
    EXPECT_TRUE(byUid.at("jewish-shabbat-mevarchim-20250125@almanix")
                    .contains("DESCRIPTION:Jewish calendar: 25 Tevet 5785\\; the molad: "
                              "Wednesday\\, 6:17am and 17 chalakim"));
    EXPECT_TRUE(byUid.at("jewish-omer-20250516@almanix").contains("SUMMARY:Omer day 33"));

    // Imported again, the calendar replaces its events: the same file but for DTSTAMP.
    const Result second = Cli(Split(args));
    const QRegularExpression stamp("DTSTAMP:\\d{8}T\\d{6}Z\r\n");
    EXPECT_EQ(QString(second.Out).remove(stamp), QString(first.Out).remove(stamp));
}

// The counts alone, without the holidays; and what stops a calendar before anything is
// written.
TEST(CliIcsCalendar, PartsAndErrors) {
    const Result omer = Cli(Split("ics 2025 --omer"));
    ASSERT_EQ(omer.Code, 0) << omer.Err.toStdString();
    EXPECT_EQ(omer.Out.count("BEGIN:VEVENT"), 49);
    EXPECT_EQ(omer.Out.count("CATEGORIES:Omer\r\n"), 49);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile bad(dir.filePath("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("name,calendar,date,kind,after_sunset\nX,jewish,5785/14/1,birthday,\n");
    bad.close();
    struct Case {
        QString Args;
        int Code;
        QString Err;  // its start
    };
    const Case cases[] = {
        {"ics 2025 --dates " + bad.fileName(), 1, "almanix-cli: " + bad.fileName() + ":2: "},
        {"ics 2025 --holidays --calendar christian --omer", 2,
         "almanix-cli: --omer, --molad and --daf-yomi belong to the Jewish calendar"},
        {"ics 2025 --holidays --adar 2", 2, "almanix-cli: --adar belongs to --dates"},
        {"ics 2025 --candles --place Berlin --alarm soon", 1,
         "almanix-cli: 'soon' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, c.Code) << c.Args.toStdString();
        EXPECT_TRUE(r.Err.startsWith(c.Err)) << c.Args.toStdString() << ": " << r.Err.toStdString();
        EXPECT_EQ(r.Out, QString()) << c.Args.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
