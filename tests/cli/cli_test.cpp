// almanix-cli as scripts see it: each test runs the built program and reads what it prints.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

struct Result {
    int Code = -1;
    QString Out, Err;
};

// Standard output to File instead of a pipe when File is given. With MaxFileSize, the
// program may write no more than that many bytes into a file (RLIMIT_FSIZE), and a write
// beyond fails with EFBIG instead of ending it with SIGXFSZ.
Result Cli(const QStringList& Args, const QString& File = QString(), int MaxFileSize = -1) {
    QProcess process;
    if (!File.isEmpty()) process.setStandardOutputFile(File);
    if (MaxFileSize >= 0)
        process.setChildProcessModifier([MaxFileSize] {
            const struct rlimit limit {
                static_cast<rlim_t>(MaxFileSize), static_cast<rlim_t>(MaxFileSize)
            };
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        });
    process.start(QStringLiteral(ALMANIX_CLI), Args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A run with more control: Dir as the working folder, Env added to the environment, and
// Shell, when given, a sh -c script run instead in which "$CLI" is the program.
Result RunIn(const QStringList& Args, const QString& Dir, const QStringList& Env = {},
             const QString& Shell = QString()) {
    QProcess process;
    if (!Dir.isEmpty()) process.setWorkingDirectory(Dir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLI"), QStringLiteral(ALMANIX_CLI));
    for (const QString& e : Env) environment.insert(e.section('=', 0, 0), e.section('=', 1));
    process.setProcessEnvironment(environment);
    if (Shell.isEmpty())
        process.start(QStringLiteral(ALMANIX_CLI), Args);
    else
        process.start(QStringLiteral("sh"), QStringList{"-c", Shell, "sh"} + Args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList Split(const QString& Args) {
    return Args.split(' ', Qt::SkipEmptyParts);
}

// The JSON records of a command, one per line.
std::vector<QJsonObject> Records(const QString& Args) {
    const Result r = Cli(Split(Args + QStringLiteral(" --format json")));
    EXPECT_EQ(r.Code, 0) << r.Err.toStdString();
    std::vector<QJsonObject> records;
    for (const QString& line : r.Out.split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        records.push_back(doc.object());
    }
    return records;
}

double At(const QJsonObject& O, const QString& Path) {
    QJsonValue v = O;
    for (const QString& key : Path.split('.')) v = v.toObject().value(key);
    return v.toDouble();
}
QString Text(const QJsonObject& O, const QString& Path) {
    QJsonValue v = O;
    for (const QString& key : Path.split('.')) v = v.toObject().value(key);
    return v.toString();
}

const QString DayHeader = QStringLiteral(
    "date,tdatetime,julian_day,reformed.year,reformed.month,reformed.day,jewish.year,jewish.month,"
    "jewish.day,"
    "jewish.month_name,chinese.cycle,chinese.year_of_cycle,chinese.year_count,chinese.month,"
    "chinese.leap_month,"
    "chinese.leap_year,chinese.year_has_leap_month,chinese.day,chinese.zodiac,chinese.stem,"
    "errors.jewish,errors.chinese,chinese.native,chinese.native_traditional,jewish.native\n");

// Outputs with no floating-point digits beyond what the calendars fix exactly.
TEST(CliGolden, CalendarCommandsInEveryFormat) {
    struct Case {
        const char* Args;
        QString Out;
    };
    const Case cases[] = {
        {"day 2002-02-12 --format csv",
         DayHeader + "2002-02-12,37299,2452317.5,2002,2,12,5762,11,30,Shevat,78,19,4639,1,false,"
                     "false,false,1,Horse,Ren,,,壬午年正月初一,壬午年正月初一,ל׳ שבט תשס״ב\n"},
        {"from-jewish 5763 7 1 --format csv",
         DayHeader + "2002-09-07,37506,2452524.5,2002,9,7,5763,7,1,Tishri,78,19,4639,8,false,false,"
                     "false,1,Horse,Ren,,,壬午年八月初一,壬午年八月初一,א׳ תשרי תשס״ג\n"},
        // The leap fourth month of 2001; keys come out in alphabetical order.
        {"from-chinese 78 18 4 29 --leap --format json",
         "{\"chinese\":{\"cycle\":78,\"day\":29,\"leap_month\":true,\"leap_year\":true,\"month\":4,"
         "\"native\":\"辛巳年闰四月廿九\",\"native_traditional\":\"辛巳年閏四月廿九\","
         "\"stem\":\"Xin\","
         "\"year_count\":4638,\"year_has_leap_month\":true,\"year_of_cycle\":18,\"zodiac\":"
         "\"Snake\"},\"date\":\"2001-06-20\","
         "\"jewish\":{\"day\":29,"
         "\"month\":3,\"month_name\":\"Sivan\",\"native\":\"כ״ט סיון "
         "תשס״א\",\"year\":5761},\"julian_day\":2452080.5,"
         "\"reformed\":{\"day\":20,"
         "\"month\":6,\"year\":2001},\"tdatetime\":37062}\n"},
        // Before 359 the Jewish part is null and says why; the rest is still there.
        {"day 0200-01-01 --format json",
         "{\"chinese\":{\"cycle\":48,\"day\":29,\"leap_month\":false,\"leap_year\":false,\"month\":"
         "11,\"native\":\"己卯年冬月廿九\",\"native_traditional\":\"己卯年冬月廿九\",\"stem\":"
         "\"Ji\","
         "\"year_count\":2836,\"year_has_leap_month\":false,\"year_of_cycle\":16,\"zodiac\":"
         "\"Rabbit\"},\"date\":\"0200-01-01\","
         "\"errors\":{\"jewish\":"
         "\"Out of range of the "
         "algorithm\"},\"jewish\":null,\"julian_day\":1794108.5,\"reformed\":{\"day\":2,\"month\":"
         "1,"
         "\"year\":200},\"tdatetime\":-620910}\n"},
        // Across the calendar reform: the reformed date jumps from 4 to 15 October.
        {"day 1582-10-14 --to 1582-10-15",
         "Date        Julian day  Reformed    Jewish            Chinese                            "
         "                      Chinese native    Jewish native\n"
         "1582-10-14   2299159.5  1582-10-04  18 Tishri 5343    cycle 71 year 19, month 9, day 18 "
         "(Ren Horse)            壬午年九月十八    י״ח תשרי שמ״ג\n"
         "1582-10-15   2299160.5  1582-10-15  19 Tishri 5343    cycle 71 year 19, month 9, day 19 "
         "(Ren Horse)            壬午年九月十九    י״ט תשרי שמ״ג\n"},
        {"feasts 2002 --format json",
         "{\"all_saints\":\"2002-11-01\",\"chinese_new_year\":\"2002-02-12\",\"christmas\":\"2002-"
         "12-25\",\"easter\":"
         "\"2002-03-31\",\"jewish_new_year\":\"2002-09-07\",\"new_year\":\"2002-01-01\",\"palm_"
         "sunday\":\"2002-03-24\","
         "\"pesach\":\"2002-03-28\",\"whitsun\":\"2002-05-19\",\"year\":2002}\n"},
        // Julian Easter 19 April 1500 is 29 April in the proleptic Gregorian calendar.
        {"feasts 1500",
         "Year  New Year    Easter Sunday  Palm Sunday  Whitsun     All Saints' Day  Christmas   "
         "Jewish New Year  "
         "Pesach      Chinese New Year\n"
         "1500  1500-01-01  1500-04-29     1500-04-22   1500-06-17  1500-11-01       1500-12-25  "
         "1500-09-04       "
         "1500-03-25  1500-02-09\n"},
        {"feasts 2400 --format csv",
         "year,new_year,easter,palm_sunday,whitsun,all_saints,christmas,jewish_new_year,pesach,"
         "chinese_new_year,"
         "errors.easter,errors.palm_sunday,errors.whitsun,errors.jewish_new_year,errors.pesach,"
         "errors.chinese_new_year\n"
         "2400,2400-01-01,,,,2400-11-01,2400-12-25,2400-09-21,2400-04-11,2400-01-27,Out of range "
         "of the algorithm,"
         "Out of range of the algorithm,Out of range of the algorithm,,,\n"},
        {"month 2002 2",
         "February 2002\n"
         "Week  Mo  Tu  We  Th  Fr  Sa  Su\n"
         "   5                   1   2   3\n"
         "   6   4   5   6   7   8   9  10\n"
         "   7  11  12  13  14  15  16  17\n"
         "   8  18  19  20  21  22  23  24\n"
         "   9  25  26  27  28\n"
         "2002 is not a leap year\n"},
        // Week 53 of 2004 opens January 2005; 1500 is a Julian leap year though February shows 28
        // days.
        {"month 2005 1 --format csv",
         "year,month,week,monday,tuesday,wednesday,thursday,friday,saturday,sunday,leap_year,leap_"
         "line\n"
         "2005,1,53,,,,,,1,2,false,2005 is not a leap year\n"
         "2005,1,1,3,4,5,6,7,8,9,false,2005 is not a leap year\n"
         "2005,1,2,10,11,12,13,14,15,16,false,2005 is not a leap year\n"
         "2005,1,3,17,18,19,20,21,22,23,false,2005 is not a leap year\n"
         "2005,1,4,24,25,26,27,28,29,30,false,2005 is not a leap year\n"
         "2005,1,5,31,,,,,,,false,2005 is not a leap year\n"},
        {"month 1500 2 --format json",
         "{\"friday\":2,\"leap_line\":\"1500 is a leap "
         "year\",\"leap_year\":true,\"monday\":null,\"month\":2,"
         "\"saturday\":3,\"sunday\":4,\"thursday\":1,\"tuesday\":null,\"wednesday\":null,\"week\":"
         "5,\"year\":1500}\n"
         "{\"friday\":9,\"leap_line\":\"1500 is a leap "
         "year\",\"leap_year\":true,\"monday\":5,\"month\":2,"
         "\"saturday\":10,\"sunday\":11,\"thursday\":8,\"tuesday\":6,\"wednesday\":7,\"week\":6,"
         "\"year\":1500}\n"
         "{\"friday\":16,\"leap_line\":\"1500 is a leap "
         "year\",\"leap_year\":true,\"monday\":12,\"month\":2,"
         "\"saturday\":17,\"sunday\":18,\"thursday\":15,\"tuesday\":13,\"wednesday\":14,\"week\":7,"
         "\"year\":1500}\n"
         "{\"friday\":23,\"leap_line\":\"1500 is a leap "
         "year\",\"leap_year\":true,\"monday\":19,\"month\":2,"
         "\"saturday\":24,\"sunday\":25,\"thursday\":22,\"tuesday\":20,\"wednesday\":21,\"week\":8,"
         "\"year\":1500}\n"
         "{\"friday\":null,\"leap_line\":\"1500 is a leap "
         "year\",\"leap_year\":true,\"monday\":26,\"month\":2,"
         "\"saturday\":null,\"sunday\":null,\"thursday\":null,\"tuesday\":27,\"wednesday\":28,"
         "\"week\":9,\"year\":1500}\n"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, 0) << c.Args << ": " << r.Err.toStdString();
        EXPECT_EQ(r.Out.toStdString(), c.Out.toStdString()) << c.Args;
    }
}

// The Moon window's fields against the worked values of the lunar routines.
TEST(CliGolden, MoonShowsTheWindowsFields) {
    const QJsonObject april = Records("moon 1992-04-12").at(0);
    EXPECT_EQ(Text(april, "instant.iso"), "1992-04-12T00:00:00");
    EXPECT_EQ(At(april, "instant.tdatetime"), 33706.0);
    EXPECT_NEAR(At(april, "phase_angle"), 69.0756, 1e-4);
    EXPECT_NEAR(At(april, "illumination"), 0.67857, 1e-5);
    EXPECT_NEAR(At(april, "distance_km"), 368409.68, 0.01);
    EXPECT_NEAR(At(april, "diameter_arcsec"), 1946.06, 0.01);
    EXPECT_EQ(Text(april, "next_full_moon.eclipse"), "None");

    const QJsonObject january = Records("moon 2000-01-10 --time 00:00").at(0);
    EXPECT_EQ(At(january, "lunation"), 953);
    // The full moon as phases lists it (04:41), not the eclipse routine's instant (04:45:02).
    EXPECT_EQ(Text(january, "next_full_moon.iso").left(16), "2000-01-21T04:41");
    EXPECT_EQ(Text(january, "next_full_moon.eclipse"), "Total");
    EXPECT_EQ(Text(january, "next_blue_moon.iso").left(10), "2001-11-30");
    EXPECT_EQ(Text(january, "seasons.spring.iso").left(16), "2000-03-20T07:36");
    EXPECT_EQ(Text(january, "seasons.winter.iso").left(7),
              "2000-12");  // the December of the date's year

    // The time of day moves the instant; the text listing and CSV carry the same numbers.
    const QJsonObject evening = Records("moon 2000-01-10 --time 18:30:15").at(0);
    EXPECT_EQ(Text(evening, "instant.iso"), "2000-01-10T18:30:15");
    const Result text = Cli(Split("moon 2000-01-10"));
    EXPECT_TRUE(text.Out.contains(QRegularExpression("\nnext_full_moon\\.eclipse +Total\n")))
        << text.Out.toStdString();
    const QStringList csv =
        Cli(Split("moon 2000-01-10 --format csv")).Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 2);
    const QStringList header = csv[0].split(','), row = csv[1].split(',');
    ASSERT_EQ(header.size(), row.size());
    EXPECT_EQ(row[header.indexOf("lunation")], "953");
    EXPECT_EQ(row[header.indexOf("seasons.winter.tdatetime")].toDouble(),
              At(january, "seasons.winter.tdatetime"));
}

TEST(CliGolden, PhasesTermsAndEclipses) {
    const auto phases = Records("phases 2000-01-01 2000-02-01");
    ASSERT_EQ(phases.size(), 4u);
    const char* order[] = {"new_moon", "first_quarter", "full_moon", "last_quarter"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(phases[i], "phase"), order[i]);
    EXPECT_EQ(Text(phases[2], "iso").left(16), "2000-01-21T04:41");
    // [FROM, TO): a range ending at the full moon's day still holds it, one starting after it not.
    EXPECT_EQ(Records("phases 2000-01-21 2000-01-22").size(), 1u);
    EXPECT_EQ(Records("phases 2000-01-22 2000-01-28").size(), 0u);

    const auto terms = Records("terms 2000");
    ASSERT_EQ(terms.size(), 24u);
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(At(terms[k], "index"), k);
        EXPECT_EQ(At(terms[k], "longitude"), 15 * k);
    }
    EXPECT_EQ(Text(terms[0], "name"), "Chunfen");
    EXPECT_EQ(Text(terms[0], "native"), "春分");
    EXPECT_EQ(Text(terms[21], "name"), "Lichun");
    EXPECT_EQ(Text(terms[21], "native"), "立春");
    const QJsonObject moon = Records("moon 2000-06-01").at(0);
    EXPECT_EQ(At(terms[0], "tdatetime"), At(moon, "seasons.spring.tdatetime"));
    EXPECT_EQ(At(terms[18], "tdatetime"), At(moon, "seasons.winter.tdatetime"));
    EXPECT_EQ(Text(terms[19], "iso").left(7), "2000-01");
    // Year 1 keeps the terms it has; the five searched from year 0 name their error.
    const auto first = Records("terms 1");
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(Text(first[18], "iso").left(7), "0001-12");
    EXPECT_TRUE(first[19].value("instant").isNull());
    EXPECT_EQ(first[19]["errors"]["instant"].toString(),
              "it is searched from the year before, year 0, outside the years 1 to 9999");

    // Several years in one call, each year's 24 terms in index order.
    const auto years = Records("terms 2000 --to 2001");
    ASSERT_EQ(years.size(), 48u);
    for (int k = 0; k < 48; ++k) {
        EXPECT_EQ(At(years[k], "year"), 2000 + k / 24);
        EXPECT_EQ(At(years[k], "index"), k % 24);
    }
    EXPECT_EQ(At(years[5], "tdatetime"), At(terms[5], "tdatetime"));

    const auto lunar = Records("eclipses 2000-01-01 2001-01-01");
    ASSERT_EQ(lunar.size(), 2u);
    EXPECT_EQ(Text(lunar[0], "iso"), "2000-01-21T04:45:02");
    EXPECT_EQ(Text(lunar[1], "iso").left(10), "2000-07-16");
    const auto solar = Records("eclipses 2000-01-01 2001-01-01 --solar");
    ASSERT_EQ(solar.size(), 4u);
    for (const QJsonObject& e : solar) EXPECT_EQ(Text(e, "kind"), "Partial");
}

// The day a record names converts back to the same record through from-chinese and from-jewish,
// here across the leap fourth month of 2001 and a Chinese New Year.
TEST(CliRoundTrip, DayThroughChineseAndJewish) {
    for (const char* range : {"day 2001-05-21 --to 2001-05-24", "day 2001-06-19 --to 2001-06-22",
                              "day 2002-02-11 --to 2002-02-12"}) {
        for (const QJsonObject& day : Records(range)) {
            const QJsonObject c = day["chinese"].toObject();
            QString args = QStringLiteral("from-chinese %1 %2 %3 %4")
                               .arg(c["cycle"].toInt())
                               .arg(c["year_of_cycle"].toInt())
                               .arg(c["month"].toInt())
                               .arg(c["day"].toInt());
            if (c["leap_month"].toBool()) args += QStringLiteral(" --leap");
            EXPECT_EQ(Records(args).at(0), day) << args.toStdString();
            const QJsonObject j = day["jewish"].toObject();
            const QString jewish = QStringLiteral("from-jewish %1 %2 %3")
                                       .arg(j["year"].toInt())
                                       .arg(j["month"].toInt())
                                       .arg(j["day"].toInt());
            EXPECT_EQ(Records(jewish).at(0), day) << jewish.toStdString();
        }
    }
}

// Civil output reckons China's days on its civil clock (UT + 8 h): the December solstice of
// 2021 at 23:59:17 China time is Dongzhi on 21 December there, on 22 December on TT (the
// windows' reckoning, --zone tt). ICS is always civil. from-chinese reads a date in the same
// reckoning as day writes it.
TEST(CliChinese, CivilZonesReckonChinasCivilDays) {
    const auto terms = Records("terms 2021 --zone Asia/Shanghai");
    ASSERT_EQ(terms.size(), 24u);
    EXPECT_EQ(Text(terms[18], "iso"), "2021-12-21T23:59:17+08:00");

    struct Case {
        const char* Args;
        const char* Dongzhi;
    };
    const Case cases[] = {{"holidays 2021 --calendar chinese", "2021-12-22"},
                          {"holidays 2021 --calendar chinese --zone Asia/Shanghai", "2021-12-21"},
                          {"holidays 2021 --calendar chinese --zone utc", "2021-12-21"}};
    for (const Case& c : cases) {
        int found = 0;
        for (const QJsonObject& h : Records(c.Args))
            if (Text(h, "key") == "dongzhi") {
                EXPECT_EQ(Text(h, "date"), c.Dongzhi) << c.Args;
                ++found;
            }
        EXPECT_EQ(found, 1) << c.Args;
    }
    const Result ics = Cli(Split("ics 2021 --holidays --calendar chinese"));
    EXPECT_TRUE(ics.Out.contains("UID:chinese-dongzhi-20211221@almanix"));

    // Month 7 of 2097 begins on 7 August on China's clock, on 8 August on TT.
    const QJsonObject civil = Records("day 2097-08-07 --zone Asia/Shanghai").at(0);
    EXPECT_EQ(At(civil, "chinese.month"), 7);
    EXPECT_EQ(At(civil, "chinese.day"), 1);
    EXPECT_EQ(At(Records("day 2097-08-07").at(0), "chinese.day"), 30);
    EXPECT_EQ(Records("from-chinese 79 54 7 1 --zone Asia/Shanghai").at(0), civil);
}

TEST(CliJewish, AdarNames) {
    struct Case {
        const char* Args;
        const char* Name;
    };
    const Case cases[] = {{"day 2024-03-10", "Adar 1"},  // 30 Adar 1 5784, a leap year
                          {"day 2024-03-11", "Adar 2"},
                          {"day 2023-03-10", "Adar"},  // 5783, a common year
                          {"from-jewish 5784 12 1", "Adar 1"}};
    for (const Case& c : cases)
        EXPECT_EQ(Text(Records(c.Args).at(0), "jewish.month_name"), c.Name) << c.Args;
}

// The days early in the year 2 that belong to the Chinese year begun in the year 1 cannot be
// converted back: day marks them outside the range; every later day converts back.
TEST(CliRoundTrip, ChineseDatesOfTheYear2) {
    const auto days = Records("day 0002-01-01 --to 0002-03-31");
    ASSERT_EQ(days.size(), 90u);
    std::size_t first = 0;
    while (first < days.size() && days[first]["chinese"].isNull()) {
        EXPECT_FALSE(Text(days[first], "errors.chinese").isEmpty());
        ++first;
    }
    EXPECT_GT(first, 0u);  // 0002-01-08 among them
    ASSERT_LT(first, days.size());
    for (std::size_t i = first; i < days.size(); ++i)
        EXPECT_FALSE(days[i]["chinese"].isNull()) << i;
    for (const std::size_t i : {first, days.size() - 1}) {
        const QJsonObject c = days[i]["chinese"].toObject();
        const QString args = QStringLiteral("from-chinese %1 %2 %3 %4")
                                 .arg(c["cycle"].toInt())
                                 .arg(c["year_of_cycle"].toInt())
                                 .arg(c["month"].toInt())
                                 .arg(c["day"].toInt());
        EXPECT_EQ(Text(Records(args).at(0), "date"), Text(days[i], "date")) << args.toStdString();
    }
}

TEST(CliErrors, ExitCodesAndMessages) {
    struct Case {
        const char* Args;
        int Code;
        const char* Err;  // the start of standard error
    };
    const Case cases[] = {
        {"from-chinese 78 18 4 30 --leap", 1, "almanix-cli: Invalid chinese date\n"},
        {"from-chinese 78 19 1 1 --leap", 1, "almanix-cli: Invalid chinese date\n"},
        {"from-jewish 5762 6 30", 1, "almanix-cli: Invalid day\n"},
        {"from-jewish 5762 13 1", 1, "almanix-cli: Invalid month\n"},
        {"from-jewish 300 1 1", 1,
         "almanix-cli: Jewish date 300-1-1: Out of range of the algorithm (the Jewish calendar "
         "converts "
         "the days 0359-09-10 to 9999-11-03)\n"},
        {"from-chinese 1 1 1 1", 1,
         "almanix-cli: Chinese date 1/1/1/1: Invalid year (the Chinese calendar converts the days "
         "0002-01-30 to 9998-12-31)\n"},
        {"day 2002-02-30", 1, "almanix-cli: '2002-02-30' is not a valid date"},
        {"day 0000-01-01", 1, "almanix-cli: '0000-01-01' is not a valid date"},
        {"day 2002-02-12 --to 2002-02-11", 1,
         "almanix-cli: The end date lies before the start date"},
        {"moon 2002-01-01 --time 24:00", 1, "almanix-cli: '24:00' is not a valid time"},
        {"feasts 10000", 1, "almanix-cli: Year 10000 is outside 1 to 9999"},
        {"month 2002 13", 1, "almanix-cli: Month 13 is outside 1 to 12"},
        {"terms two", 1, "almanix-cli: 'two' is not a valid integer value"},
        // Negative numbers are numbers: the range check or the routine answers.
        {"from-jewish -1 1 1", 1, "almanix-cli: Year -1 is outside 0 to 65535"},
        {"from-chinese 78 -1 1 1", 1, "almanix-cli: Invalid chinese date"},
        {"terms -5", 1, "almanix-cli: Year -5 is outside 1 to 9999"},
        {"day --to -5", 1, "almanix-cli: '-5' is not a valid date"},
        // Bounds are the real ones; an option given twice is named once.
        {"from-jewish 5784 -1 1", 1, "almanix-cli: Month -1 is outside 1 to 13\n"},
        {"from-jewish 5784 1 31", 1, "almanix-cli: Day 31 is outside 1 to 30\n"},
        {"day --time 1 --time 2", 2, "almanix-cli: Unknown option 'time' (try"},
        {"day --time 1 --bogus --time 2", 2, "almanix-cli: Unknown options: time, bogus (try"},
        {"", 2, "almanix-cli: no command given"},
        {"dya", 2, "almanix-cli: unknown command 'dya'"},
        {"day --bogus", 2, "almanix-cli: Unknown option 'bogus' (try 'almanix-cli day --help')"},
        {"day 2002-01-01 2002-01-02", 2, "almanix-cli: day takes [DATE]"},
        {"phases 2000-01-01", 2, "almanix-cli: phases takes FROM TO"},
        {"day --format xml", 2, "almanix-cli: --format takes text|json|csv"},
        {"picture 2000-01-01", 2, "almanix-cli: picture needs --output"},
        {"picture --size 48 --output x.png", 2, "almanix-cli: --size takes 64|32|16"},
        {"holidays 2025 --to 2024", 1, "almanix-cli: The end year lies before the start year"},
        {"holidays 2024 --calendar jews", 2,
         "almanix-cli: --calendar takes jewish, chinese and christian, separated by commas, "
         "not 'jews'"},
        {"holidays 2024 --calendar jewish,", 2, "almanix-cli: --calendar takes"},
        {"ics 2024 --israel", 2, "almanix-cli: --calendar and --israel choose the --holidays"},
        // A quoted argument's line break stays on the message's one line.
        {"day 2000\n01", 1, "almanix-cli: '2000\\x0A01' is not a valid date"},
        {"da\ny", 2, "almanix-cli: unknown command 'da\\x0Ay'"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, c.Code) << c.Args;
        EXPECT_TRUE(r.Err.startsWith(c.Err)) << c.Args << ": " << r.Err.toStdString();
        EXPECT_EQ(r.Err.count('\n'), 1) << c.Args;  // one line
        EXPECT_TRUE(r.Out.isEmpty()) << c.Args;
    }
    for (const char* help : {"--help", "day --help", "picture --help"}) {
        const Result r = Cli(Split(help));
        EXPECT_EQ(r.Code, 0) << help;
        EXPECT_TRUE(r.Out.contains("almanix-cli")) << help;
    }
    // The usage line of a command's help (and the manual page's synopsis) names the program as
    // it was called.
    EXPECT_TRUE(
        Cli(Split("day --help"))
            .Out.contains(QStringLiteral("\nUsage: " ALMANIX_CLI " [options] day [DATE]\n")));
    // The arguments of a command's help (and of the manual page made from it) are its
    // arguments, not the command word; a command without any has no such list.
    EXPECT_TRUE(Cli(Split("day --help"))
                    .Out.endsWith("\nArguments:\n  DATE                      optional\n"));
    EXPECT_FALSE(Cli(Split("month --help")).Out.contains(QRegularExpression("\n  month *\n")));
    // A part's date beyond the years the program writes says which value and which range.
    const QJsonObject late = Records("moon 9999-12-31 --time 23:59").at(0);
    EXPECT_TRUE(late["errors"]["next_full_moon"].toString().contains(
        QRegularExpression("^TDateTime 2958481\\.\\d+ falls after 9999-12-31, outside the years 1 "
                           "to 9999$")))
        << late["errors"]["next_full_moon"].toString().toStdString();
}

// The content lines of an iCalendar file, unfolded, after checking its physical lines: CRLF
// ends, at most 75 octets, each whole UTF-8 by itself, continuations starting with a blank.
void Unfold(const QByteArray& Bytes, QList<QByteArray>& Physical, QStringList& Lines) {
    ASSERT_TRUE(Bytes.endsWith("\r\n"));
    Physical = Bytes.chopped(1).split('\n');
    for (const QByteArray& raw : Physical) {
        ASSERT_TRUE(raw.endsWith('\r')) << raw.toStdString();
        const QByteArray line = raw.chopped(1);
        EXPECT_LE(line.size(), 75) << line.toStdString();
        EXPECT_FALSE(line.contains('\r'));
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(line);
        EXPECT_FALSE(decoder.hasError()) << line.toStdString();
        if (line.startsWith(' ')) {
            ASSERT_FALSE(Lines.isEmpty());
            Lines.last() += text.mid(1);
        } else {
            Lines << text;
        }
    }
}

// The events of unfolded Lines, each as its property lines.
std::vector<QStringList> Events(const QStringList& Lines) {
    std::vector<QStringList> events;
    for (const QString& line : Lines) {
        if (line == "BEGIN:VEVENT")
            events.emplace_back();
        else if (line != "END:VEVENT" && !events.empty())
            events.back() << line;
    }
    return events;
}

QString Property(const QStringList& Event, const QString& Name) {
    for (const QString& l : Event)
        if (l.startsWith(Name + ':') || l.startsWith(Name + ';')) return l;
    return QString();
}

// RFC 5545: CRLF line ends, lines of at most 75 octets folded with a leading blank, the
// required properties, unique UIDs, instants as timed events in UTC and feasts all day.
TEST(CliIcs, FileFollowsRfc5545) {
    const Result r = Cli(Split("ics 2000"));
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    QList<QByteArray> physical;
    QStringList lines;  // unfolded
    Unfold(r.Out.toUtf8(), physical, lines);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(std::any_of(physical.begin(), physical.end(), [](const QByteArray& l) {
        return l.startsWith(' ');
    })) << "no folded line to check";
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.last(), "END:VCALENDAR");
    EXPECT_TRUE(lines.contains("VERSION:2.0"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith("PRODID:"); }));

    QSet<QString> uids;
    int events = 0;
    QStringList event;
    bool fullMoonOn21st = false;
    for (const QString& line : lines) {
        if (line == "BEGIN:VEVENT") {
            event.clear();
            continue;
        }
        if (line != "END:VEVENT") {
            event << line;
            continue;
        }
        ++events;
        auto property = [&event](const QString& name) {
            for (const QString& l : event)
                if (l.startsWith(name + ':') || l.startsWith(name + ';')) return l;
            return QString();
        };
        EXPECT_TRUE(property("DTSTAMP").contains(QRegularExpression("^DTSTAMP:\\d{8}T\\d{6}Z$")));
        // Instants are timed events in UTC; feasts are all-day events.
        const bool timed =
            property("DTSTART").contains(QRegularExpression("^DTSTART:\\d{8}T\\d{6}Z$"));
        EXPECT_TRUE(timed ||
                    property("DTSTART").contains(QRegularExpression("^DTSTART;VALUE=DATE:\\d{8}$")))
            << property("DTSTART").toStdString();
        EXPECT_EQ(timed, property("DURATION").isEmpty());
        const QString uid = property("UID");
        EXPECT_FALSE(uid.isEmpty());
        EXPECT_FALSE(uids.contains(uid)) << uid.toStdString();
        uids.insert(uid);
        // 04:41 TT is 04:40 UT (delta T about 64 s in 2000).
        if (property("SUMMARY") == "SUMMARY:Full moon" &&
            property("DTSTART").startsWith("DTSTART:20000121T"))
            fullMoonOn21st = property("DTSTART").startsWith("DTSTART:20000121T0440");
    }
    // 2000: 49 or so principal phases, 4 seasons, 9 feasts, 2 lunar and 4 solar eclipses.
    EXPECT_EQ(events, static_cast<int>(uids.size()));
    EXPECT_EQ(Cli(Split("ics 2000 --eclipses")).Out.count("BEGIN:VEVENT"), 6);
    EXPECT_EQ(Cli(Split("ics 2000 --feasts --seasons")).Out.count("BEGIN:VEVENT"), 13);
    EXPECT_GT(events, 60);
    EXPECT_TRUE(fullMoonOn21st);
}

// The picture has the asked size and turns as asked: a half turn is the unturned picture
// turned by 180 degrees.
TEST(CliPicture, SizesAndRotation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* size : {"64", "32", "16"}) {
        const QString file = dir.filePath(QStringLiteral("moon%1.png").arg(size));
        const Result r = Cli({"picture", "1992-04-12", "--size", size, "--output", file});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_TRUE(r.Out.isEmpty());
        const QImage image(file);
        EXPECT_EQ(image.width(), QString(size).toInt());
        EXPECT_EQ(image.height(), QString(size).toInt());
    }
    const QString plain = dir.filePath("plain.png"), turned = dir.filePath("turned.png");
    ASSERT_EQ(Cli({"picture", "2000-01-14", "--time", "12:00", "--output", plain}).Code, 0);
    ASSERT_EQ(
        Cli({"picture", "2000-01-14", "--time", "12:00", "--rotation", "180", "--output", turned})
            .Code,
        0);
    const QImage a = QImage(plain).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(turned).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.transformed(QTransform().rotate(180)).convertToFormat(QImage::Format_RGB32), b);
}

// A failed write, a failed command and a wrong option all end with one line on standard error,
// nothing on standard output, no new file and an existing file untouched.
TEST(CliOutput, FailuresLeaveNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kept = dir.filePath("kept.txt");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("before\n");
    }
    // A standard output that fails on the first write: as root, a full device (1, 7) made in
    // a scratch folder of its own; otherwise a file the program may not make any larger.
    QTemporaryDir device;
    ASSERT_TRUE(device.isValid());
    const bool root = ::geteuid() == 0;
    const QString full = device.filePath(root ? "full" : "limited");
    if (root) {
        ASSERT_EQ(::mknod(QFile::encodeName(full), S_IFCHR | 0666, makedev(1, 7)), 0);
    }
    const QString fullError = root ? "No space left on device" : "File too large";
    struct Case {
        QStringList Args;
        bool Full;  // standard output fails; a pipe otherwise
        int Code;
        QString Err;  // the start of standard error
    };
    const QString missing = dir.filePath("none/moon.png");
    const Case cases[] = {
        {{"ics", "2000", "--seasons"},
         true,
         1,
         "almanix-cli: cannot write standard output: " + fullError + "\n"},
        {{"day", "2000-01-01", "--to", "2000-12-31", "--format", "csv"},
         true,
         1,
         "almanix-cli: cannot write standard output: " + fullError + "\n"},
        {{"picture", "2000-01-01", "--output", missing},
         false,
         1,
         "almanix-cli: cannot write '" + missing + "': No such file or directory\n"},
        {{"from-jewish", "300", "1", "1", "--output", kept},
         false,
         1,
         "almanix-cli: Jewish date 300-1-1: Out of range of the algorithm (the Jewish calendar "
         "converts "
         "the days 0359-09-10 to 9999-11-03)\n"},
        {{"picture", "--size", "48", "--output", kept},
         false,
         2,
         "almanix-cli: --size takes 64|32|16"},
        {{"day", "--output", ""}, false, 2, "almanix-cli: --output needs a file name"},
        {{"phases", "2000-01-01", "2000-02-01", "--zone", "Mars/Olympus"},
         false,
         2,
         "almanix-cli: unknown time zone 'Mars/Olympus'"},
        {{"moon", "2024-03-10", "--time", "02:30", "--zone", "America/New_York", "--output", kept},
         false,
         1,
         "almanix-cli: 2024-03-10 02:30:00 does not exist in America/New_York"},
    };
    for (const Case& c : cases) {
        const QString call = c.Args.join(' ');
        const Result r = !c.Full ? Cli(c.Args) : root ? Cli(c.Args, full) : Cli(c.Args, full, 0);
        EXPECT_EQ(r.Code, c.Code) << call.toStdString();
        EXPECT_TRUE(r.Err.startsWith(c.Err)) << call.toStdString() << ": " << r.Err.toStdString();
        EXPECT_EQ(r.Err.count('\n'), 1) << call.toStdString();
        EXPECT_TRUE(r.Out.isEmpty()) << call.toStdString();
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"kept.txt"})
            << call.toStdString();
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "before\n") << call.toStdString();
    }
}

TEST(CliOutput, OutputFileAndClosedPipe) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // --output replaces the file with what standard output would get, leaving no temporary file.
    const QString file = dir.filePath("terms.csv");
    for (int run = 0; run < 2; ++run) {
        const Result r = Cli({"terms", "2000", "--format", "csv", "--output", file});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_TRUE(r.Out.isEmpty());
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), Cli(Split("terms 2000 --format csv")).Out);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"terms.csv"});

    // A reader that leaves early ends a long range quietly.
    QProcess shell;
    shell.start(
        "sh",
        {"-c", QStringLiteral("'%1' day 1900-01-01 --to 2100-12-31 | head -n 2").arg(ALMANIX_CLI)});
    ASSERT_TRUE(shell.waitForFinished(120000));
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).count('\n'), 2);
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardError()), QString());
}

QString ReadAll(const QString& File) {
    QFile file(File);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteText(const QString& File, const char* Text) {
    QFile file(File);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Text);
}

QStringList Entries(const QString& Dir) {
    return QDir(Dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct stat Status(const QString& Path) {
    struct stat status {};
    ::lstat(QFile::encodeName(Path).constData(), &status);
    return status;
}

// --output writes where a shell redirect would and never harms what it writes into; all in a
// scratch folder. Each case prepares the folder, runs, and looks at what is left.
TEST(CliOutput, TargetsAsAShellRedirect) {
    const bool root = ::geteuid() == 0;
    const QString terms = Cli(Split("terms 2000 --format csv")).Out;
    struct Case {
        const char* What;
        std::function<void(const QString& Dir)> Prepare;
        QStringList Args;  // "DIR/" stands for the scratch folder
        QString Shell;     // a sh -c script instead of a plain run
        int Code;
        QString Err;  // the start of standard error
        std::function<void(const QString& Dir, const Result& R)> Check;
        bool RootOnly = false;  // skipped unless the tests run as root
    };
    const QStringList termsTo{"terms", "2000", "--format", "csv", "--output"};
    const Case cases[] = {
        {"a symbolic link: its final target replaced, the link kept",
         [](const QString& d) {
             QDir(d).mkdir("sub");
             WriteText(d + "/sub/target", "before\n");
             QFile::link("sub/target", d + "/link");
         },
         termsTo + QStringList{"DIR/link"},
         {},
         0,
         {},
         [&](const QString& d, const Result&) {
             EXPECT_TRUE(S_ISLNK(Status(d + "/link").st_mode));
             EXPECT_EQ(ReadAll(d + "/sub/target"), terms);
             EXPECT_EQ(Entries(d + "/sub"), QStringList{"target"});
         }},
        {"a dangling link: its target made",
         [](const QString& d) { QFile::link("made", d + "/dangling"); },
         termsTo + QStringList{"DIR/dangling"},
         {},
         0,
         {},
         [&](const QString& d, const Result&) {
             EXPECT_TRUE(S_ISLNK(Status(d + "/dangling").st_mode));
             EXPECT_EQ(ReadAll(d + "/made"), terms);
         }},
        {"a FIFO: written directly for its reader, and still a FIFO",
         [](const QString& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/fifo"), 0600), 0); },
         {"DIR/fifo"},
         "cat \"$1\" > \"$1.read\" & \"$CLI\" terms 2000 --format csv --output \"$1\"; s=$?; wait; "
         "exit $s",
         0,
         {},
         [&](const QString& d, const Result&) {
             EXPECT_TRUE(S_ISFIFO(Status(d + "/fifo").st_mode));
             EXPECT_EQ(ReadAll(d + "/fifo.read"), terms);
         }},
        {"a full device (made here, as root): its error, and still the device",
         [](const QString& d) {
             ASSERT_EQ(::mknod(QFile::encodeName(d + "/full"), S_IFCHR | 0666, makedev(1, 7)), 0);
         },
         termsTo + QStringList{"DIR/full"},
         {},
         1,
         "almanix-cli: cannot write 'DIR/full': No space left on device\n",
         [](const QString& d, const Result&) { EXPECT_TRUE(S_ISCHR(Status(d + "/full").st_mode)); },
         true},
        {"a file kept by another owner with its mode (owner and group as root)",
         [&](const QString& d) {
             WriteText(d + "/owned", "before\n");
             QFile::setPermissions(d + "/owned",
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
             if (root) {
                 ASSERT_EQ(::chown(QFile::encodeName(d + "/owned"), 65534, 65534), 0);
             }
         },
         termsTo + QStringList{"DIR/owned"},
         {},
         0,
         {},
         [&](const QString& d, const Result&) {
             const struct stat st = Status(d + "/owned");
             EXPECT_EQ(st.st_mode & 07777, 0640u);
             if (root) {
                 EXPECT_EQ(st.st_uid, 65534u);
                 EXPECT_EQ(st.st_gid, 65534u);
             }
             EXPECT_EQ(ReadAll(d + "/owned"), terms);
         }},
        {"a read-only file refused, as a shell refuses it (as root: run as nobody)",
         [](const QString& d) {
             WriteText(d + "/readonly", "before\n");
             QFile::setPermissions(d + "/readonly",
                                   QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
         },
         {"DIR/readonly"},
         root ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$CLI\" terms 2000 "
                "--output \"$1\""
              : "exec \"$CLI\" terms 2000 --output \"$1\"",
         1,
         "almanix-cli: cannot write 'DIR/readonly': Permission denied\n",
         [](const QString& d, const Result&) { EXPECT_EQ(ReadAll(d + "/readonly"), "before\n"); }},
        {"a directory answered before computing (the command would fail later)",
         [](const QString& d) { QDir(d).mkdir("folder"); },
         {"from-jewish", "300", "1", "1", "--output", "DIR/folder"},
         {},
         1,
         "almanix-cli: cannot write 'DIR/folder': Is a directory\n",
         {}},
        {"a missing folder answered before computing",
         {},
         {"from-jewish", "300", "1", "1", "--output", "DIR/none/file"},
         {},
         1,
         "almanix-cli: cannot write 'DIR/none/file': No such file or directory\n",
         {}},
        {"- is standard output",
         {},
         termsTo + QStringList{"-"},
         {},
         0,
         {},
         [&](const QString&, const Result& r) { EXPECT_EQ(r.Out, terms); }},
        {"a closed standard output",
         {},
         {},
         "exec \"$CLI\" terms 2000 >&-",
         1,
         "almanix-cli: standard output is closed\n",
         {}},
        {"a closed standard output does not matter to --output",
         {},
         {"DIR/file"},
         "exec \"$CLI\" terms 2000 --format csv --output \"$1\" >&-",
         0,
         {},
         [&](const QString& d, const Result&) { EXPECT_EQ(ReadAll(d + "/file"), terms); }},
    };
    for (const Case& c : cases) {
        if (c.RootOnly && !root) continue;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString d = dir.path();
        if (c.Prepare) c.Prepare(d);
        if (HasFatalFailure()) return;
        const QStringList before = Entries(d);
        QStringList args;
        for (const QString& a : c.Args) args << QString(a).replace("DIR/", d + '/');
        const Result r = RunIn(args, d, {}, c.Shell);
        EXPECT_EQ(r.Code, c.Code) << c.What << ": " << r.Err.toStdString();
        EXPECT_TRUE(r.Err.startsWith(QString(c.Err).replace("DIR/", d + '/')))
            << c.What << ": " << r.Err.toStdString();
        if (c.Check) c.Check(d, r);
        // No temporary file left, and a file only where one was written.
        for (const QString& name : Entries(d))
            EXPECT_FALSE(name.startsWith('.')) << c.What << ": " << name.toStdString();
        if (c.Code != 0) {
            EXPECT_EQ(Entries(d), before) << c.What;
        }
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A signal whose default ends the program, during a long write, removes the temporary file
// and ends the program with 128 + the signal.
TEST(CliOutput, SignalsRemoveTheTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QProcess process;
        process.start(QStringLiteral(ALMANIX_CLI), {"day", "0001-01-01", "--to", "9999-12-31",
                                                    "--output", dir.filePath("days")});
        ASSERT_TRUE(process.waitForStarted());
        // The temporary file exists from before the first record on.
        bool writing = false;
        for (int wait = 0; wait < 2000 && !writing; ++wait) {
            writing = Entries(dir.path()).size() == 1;
            if (!writing) QThread::msleep(5);
        }
        ASSERT_TRUE(writing) << "no temporary file within 10 s";
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(process.exitCode(), 128 + signal);
        EXPECT_EQ(Entries(dir.path()), QStringList()) << signal;
    }
}

// Instants in a zone: delta T (69 s in 2024) and the zone's offset, summer time included;
// tdatetime stays the TT value. The last quarter of 4 January 2024 is 03:31:38 TT.
TEST(CliZone, InstantsInCivilTime) {
    struct Case {
        const char* Args;
        const char* Iso;
    };
    const Case cases[] = {
        {"phases 2024-01-04 2024-01-05", "2024-01-04T03:31:38"},
        {"phases 2024-01-04 2024-01-05 --zone utc", "2024-01-04T03:30:29+00:00"},
        {"phases 2024-01-03 2024-01-04 --zone America/New_York", "2024-01-03T22:30:29-05:00"},
        {"phases 2024-01-04 2024-01-05 --zone Asia/Kathmandu", "2024-01-04T09:15:29+05:45"},
        {"phases 2024-01-04 2024-01-05 --zone Pacific/Chatham", "2024-01-04T17:15:29+13:45"},
        // Read and written in the zone: summer and winter offsets, and 01:30 on the night the
        // clocks go back is the earlier of the two.
        {"moon 2024-07-04 --time 12:00 --zone America/New_York", "2024-07-04T12:00:00-04:00"},
        {"moon 2024-12-04 --time 12:00 --zone America/New_York", "2024-12-04T12:00:00-05:00"},
        {"moon 2024-11-03 --time 01:30 --zone America/New_York", "2024-11-03T01:30:00-04:00"},
        {"moon 2024-07-04 --time 12:00 --zone Pacific/Chatham", "2024-07-04T12:00:00+12:45"},
    };
    const double lastQuarter = At(Records("phases 2024-01-04 2024-01-05").at(0), "tdatetime");
    for (const Case& c : cases) {
        const auto records = Records(c.Args);
        ASSERT_EQ(records.size(), 1u) << c.Args;
        const bool moon = QString(c.Args).startsWith("moon");
        EXPECT_EQ(Text(records[0], moon ? "instant.iso" : "iso"), c.Iso) << c.Args;
        if (!moon) {
            EXPECT_EQ(At(records[0], "tdatetime"), lastQuarter) << c.Args;
        }
    }
    // The instant read in a zone is that zone's time: the last quarter's UTC second is its instant.
    const QJsonObject utc = Records("moon 2024-01-04 --time 03:30:29 --zone utc").at(0);
    EXPECT_NEAR(At(utc, "instant.tdatetime"), lastQuarter, 1.0 / 86400);
}

// Zone names: the keywords in any case and this system's IANA ids; abbreviations and other
// text that QTimeZone would read as a rule are usage errors naming the zone. A zone that
// cannot be read is exit 1 with its cause.
TEST(CliZone, NamesAndTheirFaults) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A zone file the user may not read (the tests run it as nobody when they run as root).
    ASSERT_TRUE(QDir(dir.path()).mkpath("US"));
    WriteText(dir.filePath("US/Pacific"), "TZif");
    QFile::setPermissions(dir.filePath("US/Pacific"), {});
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dir.path(), open);
    QFile::setPermissions(dir.filePath("US"), open);
    const QString asUser =
        ::geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$CLI\" \"$@\""
                         : "exec \"$CLI\" \"$@\"";
    struct Case {
        const char* Zone;
        QStringList Env;
        int Code;
        QString Err;  // the start of standard error
        const char* Iso;
    };
    const Case cases[] = {
        {"PST", {}, 2, "almanix-cli: unknown time zone 'PST' (try", nullptr},
        {"CEST", {}, 2, "almanix-cli: unknown time zone 'CEST' (try", nullptr},
        {"Berlin", {}, 2, "almanix-cli: unknown time zone 'Berlin' (try", nullptr},
        {"../zoneinfo/UTC",
         {},
         2,
         "almanix-cli: unknown time zone '../zoneinfo/UTC' (try",
         nullptr},
        {"UTC", {}, 0, {}, "2024-01-01T00:00:00+00:00"},
        {"Tt", {}, 0, {}, "2024-01-01T00:00:00"},
        {"LOCAL", {"TZ=Asia/Tokyo"}, 0, {}, "2024-01-01T00:00:00+09:00"},
        {"Europe/Berlin", {}, 0, {}, "2024-01-01T00:00:00+01:00"},
        {"US/Pacific", {}, 0, {}, "2024-01-01T00:00:00-08:00"},  // a link of the backward file
        {"local",
         {"TZ=" + dir.path()},
         1,
         "almanix-cli: cannot read the system time zone (TZ=" + dir.path() + ") from " +
             dir.path() + ": Is a directory\n",
         nullptr},
        {"US/Pacific",
         {"TZDIR=" + dir.path()},
         1,
         "almanix-cli: cannot read time zone 'US/Pacific' from " + dir.path() +
             "/US/Pacific: Permission denied\n",
         nullptr},
        {"America", {}, 2, "almanix-cli: unknown time zone 'America' (try", nullptr},  // a folder
    };
    for (const Case& c : cases) {
        const Result r =
            RunIn({"moon", "2024-01-01", "--zone", c.Zone, "--format", "csv"}, {}, c.Env, asUser);
        EXPECT_EQ(r.Code, c.Code) << c.Zone << ": " << r.Err.toStdString();
        EXPECT_TRUE(r.Err.startsWith(c.Err)) << c.Zone << ": " << r.Err.toStdString();
        if (c.Iso != nullptr) {
            EXPECT_TRUE(r.Out.section('\n', 1, 1).startsWith(QString(c.Iso) + ',')) << c.Zone;
        }
    }
}

// A date alone is the first instant of its civil day in the zone, also where a daylight-saving
// change skips midnight (Beirut 2024-03-31, Santiago 2024-09-08: 00:00 becomes 01:00), for the
// Moon's instant and for both ends of a range.
TEST(CliZone, DaysWhoseMidnightIsSkipped) {
    struct Case {
        const char* Args;
        std::vector<const char*> Isos;  // of the records, in order (of phases: day and offset)
    };
    const Case cases[] = {
        {"moon 2024-03-31 --zone Asia/Beirut", {"2024-03-31T01:00:00+03:00"}},
        {"moon 2024-09-08 --zone America/Santiago", {"2024-09-08T01:00:00-03:00"}},
        {"phases 2024-03-01 2024-03-31 --zone Asia/Beirut",
         {"2024-03-03 +02:00", "2024-03-10 +02:00", "2024-03-17 +02:00", "2024-03-25 +02:00"}},
        {"phases 2024-03-31 2024-04-05 --zone Asia/Beirut", {"2024-04-02 +03:00"}},
        {"phases 2024-09-08 2024-09-12 --zone America/Santiago", {"2024-09-11 -03:00"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> isos;
        for (const QJsonObject& r : Records(c.Args))
            isos.push_back(
                r.contains("instant")
                    ? Text(r, "instant.iso").toStdString()
                    : (Text(r, "iso").left(10) + ' ' + Text(r, "iso").right(6)).toStdString());
        EXPECT_EQ(isos, std::vector<std::string>(c.Isos.begin(), c.Isos.end())) << c.Args;
    }
    // A time given on that day is read as given: 00:00 does not exist there.
    const Result r = Cli(Split("moon 2024-03-31 --time 00:00 --zone Asia/Beirut"));
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Err.startsWith("almanix-cli: 2024-03-31 00:00:00 does not exist in Asia/Beirut"));
}

// The first full moon at or after the instant is the one phases lists, also where the eclipse
// routine's instant is hours away: already past (2000-06-17) or skipping one (2005-02-24).
TEST(CliMoon, NextFullMoonIsThePhasesOne) {
    for (const char* date : {"2000-01-10", "2000-06-17", "2005-02-24"}) {
        const QJsonObject moon = Records(QStringLiteral("moon %1").arg(date)).at(0);
        const QDate day = QDate::fromString(date, Qt::ISODate);
        double first = 0;
        for (const QJsonObject& p : Records(
                 QStringLiteral("phases %1 %2").arg(date, day.addDays(31).toString(Qt::ISODate))))
            if (Text(p, "phase") == "full_moon" && first == 0) first = At(p, "tdatetime");
        EXPECT_EQ(At(moon, "next_full_moon.tdatetime"), first) << date;
    }
}

// Lunar eclipses by Meeus's magnitudes, in the records and in the calendar (NASA: umbral
// 0.085 on 2024-09-18, penumbral 0.956 on 2024-03-25, umbral 1.178 on 2025-03-14).
TEST(CliEclipses, LunarKindsByMagnitudes) {
    struct Case {
        const char* From;
        const char* Kind;
        double Umbral;
    };
    const Case cases[] = {{"2024-09-01", "Partial", 0.085},
                          {"2024-03-01", "Penumbral", -0.132},
                          {"2025-03-01", "Total", 1.178},
                          {"2008-08-01", "Partial", 0.806}};
    for (const Case& c : cases) {
        const QDate from = QDate::fromString(c.From, Qt::ISODate);
        const auto records = Records(
            QStringLiteral("eclipses %1 %2").arg(c.From, from.addMonths(1).toString(Qt::ISODate)));
        ASSERT_EQ(records.size(), 1u) << c.From;
        EXPECT_EQ(Text(records[0], "kind"), c.Kind) << c.From;
        EXPECT_NEAR(At(records[0], "umbral_magnitude"), c.Umbral, 0.02) << c.From;
        EXPECT_GT(At(records[0], "penumbral_magnitude"), 0) << c.From;
    }
    EXPECT_TRUE(
        Cli(Split("ics 2024 --eclipses")).Out.contains("SUMMARY:Lunar eclipse (Partial)\r\n"));
}

// The holidays of the three calendars, for days chosen for their rules: a leap year's Purim
// in Adar 2, Simchat Torah by both schedules, a solar term in the twelfth month, an Easter
// before the reform (Julian 19 April 1500, shown as its proleptic Gregorian day).
TEST(CliHolidays, RecordsOfTheThreeCalendars) {
    struct Case {
        const char* Args;
        const char* Date;
        const char* Key;
        const char* Name;
        const char* Native;      // null: none
        const char* NativeDate;  // jewish "Y-M-D" or chinese "M/D", null for the Christian ones
    };
    const Case cases[] = {
        {"holidays 2024", "2024-10-12", "yom_kippur", "Yom Kippur", "יום כיפור", "5785-7-10"},
        {"holidays 2024", "2024-03-24", "purim", "Purim", "פורים", "5784-13-14"},
        {"holidays 2024", "2024-04-24", "pesach", "Pesach II", "פסח ב׳", "5784-1-16"},
        {"holidays 2024", "2024-10-25", "simchat_torah", "Simchat Torah", "שמחת תורה", "5785-7-23"},
        {"holidays 2024 --israel", "2024-10-24", "simchat_torah", "Simchat Torah", "שמחת תורה",
         "5785-7-22"},
        {"holidays 2024", "2024-09-17", "mid_autumn", "Mid-Autumn Festival", "中秋节", "8/15"},
        {"holidays 2024 --calendar chinese", "2024-02-04", "lichun", "Lichun", "立春", "12/25"},
        {"holidays 2024", "2024-02-09", "new_years_eve", "New Year's Eve", "除夕", "12/30"},
        {"holidays 2024", "2024-03-31", "easter", "Easter Sunday", nullptr, nullptr},
        {"holidays 1500 --calendar christian", "1500-04-29", "easter", "Easter Sunday", nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        const auto records = Records(c.Args);
        const auto found = std::find_if(records.begin(), records.end(), [&](const QJsonObject& o) {
            return Text(o, "date") == c.Date && Text(o, "key") == c.Key;
        });
        ASSERT_NE(found, records.end()) << c.Args << ": " << c.Date << " " << c.Key;
        const QJsonObject& h = *found;
        EXPECT_EQ(Text(h, "name"), c.Name) << c.Key;
        EXPECT_EQ(h["native"].toString(), c.Native ? c.Native : "") << c.Key;
        EXPECT_EQ(h["native"].isNull(), c.Native == nullptr) << c.Key;
        const QString calendar = Text(h, "calendar");
        QString nativeDate;
        if (calendar == "jewish")
            nativeDate = QStringLiteral("%1-%2-%3")
                             .arg(At(h, "jewish.year"))
                             .arg(At(h, "jewish.month"))
                             .arg(At(h, "jewish.day"));
        if (calendar == "chinese")
            nativeDate =
                QStringLiteral("%1/%2").arg(At(h, "chinese.month")).arg(At(h, "chinese.day"));
        EXPECT_EQ(nativeDate, c.NativeDate ? c.NativeDate : "") << c.Key;
        EXPECT_EQ(h.contains("jewish"), calendar == "jewish") << c.Key;
        EXPECT_EQ(h.contains("chinese"), calendar == "chinese") << c.Key;
    }

    // Israel keeps one first and one last day of Pesach, the diaspora two of each.
    for (const auto& [args, days] : {std::pair{"holidays 2024 --calendar jewish", 4},
                                     std::pair{"holidays 2024 --calendar jewish --israel", 2}}) {
        const auto records = Records(args);
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [](const QJsonObject& o) { return Text(o, "key") == "pesach"; }),
                  days)
            << args;
    }

    // All three calendars by default, in date order across years; --calendar picks.
    for (const auto& [args, calendars] :
         {std::pair{"holidays 2023 --to 2024", QSet<QString>{"jewish", "chinese", "christian"}},
          std::pair{"holidays 2023 --to 2024 --calendar christian,jewish",
                    QSet<QString>{"jewish", "christian"}}}) {
        const auto records = Records(args);
        QSet<QString> seen;
        for (std::size_t i = 0; i < records.size(); ++i) {
            seen.insert(Text(records[i], "calendar"));
            if (i > 0) {
                EXPECT_LE(Text(records[i - 1], "date"), Text(records[i], "date")) << i;
            }
        }
        EXPECT_EQ(seen, calendars) << args;
        EXPECT_EQ(Text(records.front(), "date").left(4), "2023") << args;
        EXPECT_EQ(Text(records.back(), "date").left(4), "2024") << args;
    }
}

// The names in their own scripts come through every format as UTF-8.
TEST(CliHolidays, FormatsCarryNativeNames) {
    struct Case {
        const char* Args;
        QString Lines;  // consecutive lines of the output
    };
    const Case cases[] = {
        {"holidays 2024 --calendar jewish",
         "Date        Calendar   Key               Name                     Native date        "
         "    Native name       Native form\n"
         "2024-01-25  jewish     tu_bishvat        Tu BiShvat               15 Shevat 5784     "
         "    ט״ו בשבט          ט״ו שבט תשפ״ד\n"},
        {"holidays 2024 --format csv",
         "2024-09-17,chinese,mid_autumn,Mid-Autumn Festival,中秋节,,,,,78,41,4661,8,false,false,"
         "false,15,Dragon,Jia,甲辰年八月十五,甲辰年八月十五,\n"
         "2024-09-22,chinese,qiufen,Qiufen,秋分,,,,,78,41,4661,8,false,false,false,20,Dragon,Jia,"
         "甲辰年八月二十,甲辰年八月二十,\n"
         "2024-10-03,jewish,rosh_hashana,Rosh Hashana I,ראש השנה א׳,5785,7,1,Tishri,,,,,,,,,,,,,"
         "א׳ תשרי תשפ״ה\n"},
        {"holidays 2024 --calendar christian --format csv",
         "date,calendar,key,name,native,jewish.year,jewish.month,jewish.day,jewish.month_name,"
         "chinese.cycle,chinese.year_of_cycle,chinese.year_count,chinese.month,chinese.leap_month,"
         "chinese.leap_year,chinese.year_has_leap_month,chinese.day,chinese.zodiac,chinese.stem,"
         "chinese.native,chinese.native_traditional,jewish.native\n"
         "2024-01-06,christian,epiphany,Epiphany,,,,,,,,,,,,,,,,,,\n"},
        {"terms 2024 --format csv",
         "year,index,longitude,name,native,iso,tdatetime,errors.instant\n"
         "2024,0,0,Chunfen,春分,2024-03-20T03:07:32,45371.13023601638,\n"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, 0) << c.Args << ": " << r.Err.toStdString();
        EXPECT_TRUE(r.Out.contains(c.Lines)) << c.Args;
    }
}

// A calendar that cannot do a year is left out of it with a warning line; the rest stays and
// the exit status is 0, for the list and for the iCalendar file alike.
TEST(CliHolidays, YearsACalendarCannotDo) {
    struct Case {
        const char* Args;
        QString Err;
        const char* Kept;  // still in the output
    };
    const Case cases[] = {
        {"holidays 2400 --calendar christian",
         "almanix-cli: 2400: Christian feasts that depend on Easter left out (Out of range of the "
         "algorithm)\n",
         "christmas"},
        {"ics 2400 --holidays --calendar christian",
         "almanix-cli: 2400: Christian feasts that depend on Easter left out (Out of range of the "
         "algorithm)\n",
         "SUMMARY:Christmas Day"},
        {"holidays 9999 --calendar chinese,christian",
         "almanix-cli: 9999: Chinese festivals and solar terms left out (Invalid year)\n"
         "almanix-cli: 9999: Christian feasts that depend on Easter left out (Out of range of the "
         "algorithm)\n",
         "christmas"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        EXPECT_EQ(r.Code, 0) << c.Args;
        EXPECT_EQ(r.Err, c.Err) << c.Args;
        EXPECT_TRUE(r.Out.contains(c.Kept)) << c.Args;
        EXPECT_FALSE(r.Out.contains("easter")) << c.Args;
    }
}

// Each holiday an all-day event named in English and in its own script, with a UID that is
// the same in every run and unique also next to the feasts.
TEST(CliIcs, HolidaysAsAllDayEvents) {
    const Result r = Cli(Split("ics 2024 --holidays"));
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    QList<QByteArray> physical;
    QStringList lines;
    Unfold(r.Out.toUtf8(), physical, lines);
    if (HasFatalFailure()) return;
    const std::vector<QStringList> events = Events(lines);
    EXPECT_EQ(events.size(), Records("holidays 2024").size());
    QStringList uids;
    for (const QStringList& e : events) {
        EXPECT_TRUE(Property(e, "DTSTART").startsWith("DTSTART;VALUE=DATE:"))
            << e.join(' ').toStdString();
        uids << Property(e, "UID");
    }
    const auto has = [&](const QString& uid, const QString& summary, const QString& description) {
        return std::any_of(events.begin(), events.end(), [&](const QStringList& e) {
            return Property(e, "UID") == "UID:" + uid && Property(e, "SUMMARY") == summary &&
                   Property(e, "DESCRIPTION") == description;
        });
    };
    EXPECT_TRUE(has("jewish-yom-kippur-20241012@almanix", "SUMMARY:Yom Kippur (יום כיפור)",
                    "DESCRIPTION:Jewish calendar: 10 Tishri 5785"));
    EXPECT_TRUE(has("chinese-mid-autumn-20240917@almanix", "SUMMARY:Mid-Autumn Festival (中秋节)",
                    "DESCRIPTION:Chinese calendar: month 8\\, day 15"));
    EXPECT_TRUE(has("christian-easter-20240331@almanix", "SUMMARY:Easter Sunday", QString()));

    // Stable: another run (another DTSTAMP) gives the same UIDs; unique next to the feasts.
    const auto uidsOf = [](const char* Args) {
        QList<QByteArray> physical;
        QStringList lines, uids;
        Unfold(Cli(Split(Args)).Out.toUtf8(), physical, lines);
        for (const QStringList& e : Events(lines)) uids << Property(e, "UID");
        return uids;
    };
    EXPECT_EQ(uidsOf("ics 2024 --holidays"), uids);
    const QStringList both = uidsOf("ics 2024 --holidays --feasts");
    EXPECT_EQ(both.size(), QSet<QString>(both.begin(), both.end()).size());
    // Of the nine feasts only New Year has no holiday of the same meaning and day.
    EXPECT_EQ(both.size(), uids.size() + 1);
}

// Feasts and holidays together: one event per day and meaning, the holiday's (with its native
// name); a feast whose holiday calendar is not chosen stays.
TEST(CliIcs, FeastsGiveWayToHolidays) {
    struct Case {
        const char* Args;
        QStringList Kept, Gone;  // UIDs
    };
    const Case cases[] = {
        {"ics 2024 --feasts --holidays",
         {"new-year-20240101@almanix", "christian-easter-20240331@almanix",
          "christian-pentecost-20240519@almanix", "chinese-spring-festival-20240210@almanix",
          "jewish-pesach-20240423@almanix", "jewish-rosh-hashana-20241003@almanix"},
         {"easter-20240331@almanix", "palm-sunday-20240324@almanix", "whitsun-20240519@almanix",
          "all-saints-20241101@almanix", "christmas-20241225@almanix",
          "chinese-new-year-20240210@almanix", "pesach-20240423@almanix",
          "jewish-new-year-20241003@almanix"}},
        {"ics 2024 --feasts --holidays --calendar jewish",
         {"easter-20240331@almanix", "chinese-new-year-20240210@almanix",
          "jewish-pesach-20240423@almanix"},
         {"pesach-20240423@almanix", "jewish-new-year-20241003@almanix"}},
    };
    for (const Case& c : cases) {
        const Result r = Cli(Split(c.Args));
        ASSERT_EQ(r.Code, 0) << c.Args << ": " << r.Err.toStdString();
        QList<QByteArray> physical;
        QStringList lines;
        Unfold(r.Out.toUtf8(), physical, lines);
        QSet<QString> uids;
        QSet<QPair<QString, QString>> days;  // start and summary
        for (const QStringList& e : Events(lines)) {
            uids.insert(Property(e, "UID").mid(4));
            days.insert({Property(e, "DTSTART"), Property(e, "SUMMARY")});
        }
        for (const QString& uid : c.Kept)
            EXPECT_TRUE(uids.contains(uid)) << c.Args << ": " << uid.toStdString();
        for (const QString& uid : c.Gone)
            EXPECT_FALSE(uids.contains(uid)) << c.Args << ": " << uid.toStdString();
        EXPECT_EQ(days.size(), uids.size()) << c.Args;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
