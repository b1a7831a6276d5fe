// Date and date-time parsing and pattern formatting.
#include <gtest/gtest.h>

#include <string>

#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/format_settings.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;

// English settings and a clock fixed at 15 June 2024, 10:30, so that neither the machine's
// locale nor its date matters (the century window follows the clock's year).
class RtlDateFormat : public ::testing::Test {
protected:
    // Each test starts from default English settings and a clock fixed in 2024, so Date() and the
    // two-digit-year window both follow 2024.
    void SetUp() override {
        FormatSettings = TFormatSettings{};
        SetClockYear(2024);
    }
    // Puts back the clock saved by the first SetClockYear and resets the settings, so a test that
    // changed either leaves nothing behind for the next.
    void TearDown() override {
        SetLocalClock(previous_);
        FormatSettings = TFormatSettings{};
    }
    // Installs a clock that always answers 15 June of the given year, 10:30; SetLocalClock hands
    // back the clock it replaced.
    void SetClockYear(std::uint16_t year) {
        const TDateTime now = EncodeDate(year, 6, 15) + EncodeTime(10, 30, 0, 0);
        LocalClock before = SetLocalClock([now] { return now; });
        // previous_ is filled only while it is still empty, so a second call within a test (as
        // with 2060 below) does not store the 2024 stub as the clock TearDown restores.
        if (!previous_) previous_ = std::move(before);
    }
    // The clock in place before this fixture's first SetClockYear.
    LocalClock previous_;
};

// A date serial with no time part; adding T's day fraction gives a date-time, since TDateTime
// counts days with the time as the fraction.
TDateTime D(std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    return EncodeDate(y, m, d);
}
// Milliseconds are always 0 here, and seconds default to 0.
TDateTime T(std::uint16_t h, std::uint16_t m, std::uint16_t s = 0) {
    return EncodeTime(h, m, s, 0);
}

// The converter's Gregorian conversion: separator "/" and pattern "mm/dd/yyyy", the text
// built as month/day/year from its spin fields.
TEST_F(RtlDateFormat, StrToDateMonthFirst) {
    FormatSettings.DateSeparator = "/";
    FormatSettings.ShortDateFormat = "mm/dd/yyyy";
    struct Case {
        const char* text;
        TDateTime expected;
    };
    // With the 2024 clock and the default window of 50, two-digit years map into 1974..2073: "74"
    // gives 1974, while "73" would be 1973, before the window, and so gives 2073.
    const Case cases[] = {
        {"2/29/2000", D(2000, 2, 29)},
        {"12/25/2002", D(2002, 12, 25)},
        {"1/1/999", D(999, 1, 1)},
        {"2/29/1600", D(1600, 2, 29)},
        {"12/31/9999", D(9999, 12, 31)},
        {"1/1/0099", D(99, 1, 1)},  // four characters: as written
        {"1/1/100", D(100, 1, 1)},
        {"01/05/2002", D(2002, 1, 5)},
        {" 2 / 29 / 2000", D(2000, 2, 29)},
        {"3/15", D(2024, 3, 15)},  // no year: the current one
        // One or two digits: the year from 1974 to 2073 (50 years before 2024 to 49 after).
        {"1/1/74", D(1974, 1, 1)},
        {"1/1/73", D(2073, 1, 1)},
        {"1/1/99", D(1999, 1, 1)},
        {"1/1/0", D(2000, 1, 1)},
        {"1/1/1", D(2001, 1, 1)},
        {"1/1/24", D(2024, 1, 1)},
    };
    // Each case runs against the month-first pattern and "/" separator set above.
    for (const Case& c : cases) EXPECT_EQ(StrToDate(c.text), c.expected) << c.text;
}

TEST_F(RtlDateFormat, StrToDateRejectsInvalidDatesAndText) {
    FormatSettings.DateSeparator = "/";
    FormatSettings.ShortDateFormat = "mm/dd/yyyy";
    // Covers impossible days (30 February, 29 February in 1900 and 1500, 31 April), out-of-range
    // fields, signs, fractions, trailing text, a wrong separator and missing parts.
    const char* const invalid[] = {
        "2/30/2001", "2/29/2001", "2/29/1900", "2/29/1500", "4/31/2002", "13/1/2000",  "0/1/2000",
        "1/0/2000",  "1/32/2000", "1/1/0000",  "1/1/10000", "",          "abc",        "1-1-2000",
        "1/1/2000x", "1/-5/2000", "-1/1/2000", "1/",        "1/1/",      "1.5/1/2000",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(testing::Message() << '\'' << text << '\'');
        // The message quotes the input as written, including an empty string.
        ExpectRaises<EConvertError>([&] { StrToDate(text); },
                                    "'" + std::string(text) + "' is not a valid date");
    }
}

TEST_F(RtlDateFormat, StrToDateFollowsPatternOrderAndSeparator) {
    struct Case {
        const char* pattern;
        const char* separator;
        const char* text;
        TDateTime expected;
    };
    // The field order comes from the pattern and the separator from DateSeparator; a two-field
    // text still follows the pattern's order and takes the clock's year.
    const Case cases[] = {
        {"dd/mm/yyyy", "/", "25/12/2002", D(2002, 12, 25)},
        {"d.M.yyyy", ".", "25.12.2002", D(2002, 12, 25)},
        {"yyyy-MM-dd", "-", "2002-12-25", D(2002, 12, 25)},
        {"yy-MM-dd", "-", "02-12-25", D(2002, 12, 25)},
        {"'day' dd/mm/yyyy", "/", "25/12/2002", D(2002, 12, 25)},  // first d, m or y decides
        {"dd/mm/yyyy", "/", "5/3", D(2024, 3, 5)},
    };
    for (const Case& c : cases) {
        FormatSettings.ShortDateFormat = c.pattern;
        FormatSettings.DateSeparator = c.separator;
        EXPECT_EQ(StrToDate(c.text), c.expected) << c.pattern << ": " << c.text;
    }
    FormatSettings.DateSeparator = "-";
    // The last pattern set is "dd/mm/yyyy", but with "-" as the separator a "/" in the text is not
    // accepted.
    EXPECT_THROW(StrToDate("2002/12/25"), EConvertError);
}

// Two-digit years against a moving clock and against the window setting.
TEST_F(RtlDateFormat, CenturyWindowFollowsClockAndSetting) {
    FormatSettings.ShortDateFormat = "m/d/yyyy";
    // With window 50 and year 2060 the range is 2010..2109: "10" stays 2010, "09" moves up to
    // 2109.
    SetClockYear(2060);  // window 2010 to 2109
    EXPECT_EQ(StrToDate("1/1/10"), D(2010, 1, 1));
    EXPECT_EQ(StrToDate("1/1/09"), D(2109, 1, 1));
    // A window of 0 places the year in the clock's own century, so "99" becomes 2099 rather than
    // 1999.
    FormatSettings.TwoDigitYearCenturyWindow = 0;  // the current century
    EXPECT_EQ(StrToDate("1/1/09"), D(2009, 1, 1));
    EXPECT_EQ(StrToDate("1/1/99"), D(2099, 1, 1));
}

// The Moon window's update: "M/D/Y hh:mm" from the spin fields and the time mask.
TEST_F(RtlDateFormat, StrToDateTime) {
    FormatSettings.DateSeparator = "/";
    FormatSettings.ShortDateFormat = "m/d/yyyy";
    struct Case {
        const char* text;
        TDateTime expected;
    };
    // Midnight adds nothing to the date; 06:00 is 0.25 day, added to the 1500 serial even though
    // that serial is negative.
    const Case cases[] = {
        {"1/5/2002 10:30", D(2002, 1, 5) + T(10, 30)},
        {"1/5/2002  7:05", D(2002, 1, 5) + T(7, 5)},  // blank first hour digit of the mask
        {"1/5/2002 23:59", D(2002, 1, 5) + T(23, 59)},
        {"1/5/2002 00:00", D(2002, 1, 5)},
        {"1/5/2002 10:30:15", D(2002, 1, 5) + T(10, 30, 15)},
        {"1/5/2002", D(2002, 1, 5)},
        {"1/5/2002 7", D(2002, 1, 5) + T(7, 0)},
        {"1/5/1500 06:00", D(1500, 1, 5) + 0.25},  // before 1899: still date + time
        {"10:30", T(10, 30)},                      // no date: a time alone
    };
    for (const Case& c : cases) EXPECT_EQ(StrToDateTime(c.text), c.expected) << c.text;

    // Time fields follow TimeSeparator, so once it is "." the colon form is refused.
    FormatSettings.TimeSeparator = ".";
    EXPECT_EQ(StrToDateTime("1/5/2002 10.30"), D(2002, 1, 5) + T(10, 30));
    EXPECT_THROW(StrToDateTime("1/5/2002 10:30"), EConvertError);
}

TEST_F(RtlDateFormat, StrToDateTimeRejectsInvalidText) {
    FormatSettings.DateSeparator = "/";
    FormatSettings.ShortDateFormat = "m/d/yyyy";
    // Hours stop at 23 and minutes and seconds at 59; a date with an impossible day fails even
    // when the time is valid.
    const char* const invalid[] = {
        "1/5/2002   :  ",  // the empty time mask
        "1/5/2002 24:00",  "1/5/2002 10:60",  "1/5/2002 10:30:60",
        "2/30/2001 10:00", "4/31/2002 10:00", "1/5/2002 10:",
        "1/5/2002 10:30x", "1/5/2002 :30",    "",
        "25:00",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(testing::Message() << '\'' << text << '\'');
        // The date-time message differs from StrToDate's by "and time".
        ExpectRaises<EConvertError>([&] { StrToDateTime(text); },
                                    "'" + std::string(text) + "' is not a valid date and time");
    }
}

TEST_F(RtlDateFormat, FormatDateTimePatterns) {
    struct Case {
        const char* pattern;
        TDateTime value;
        const char* expected;
    };
    const TDateTime christmas = D(2002, 12, 25) + T(14, 5, 9);
    // Worked values: 0.3 day is 7.2 hours, shown as 7:12; 1500-03-20 minus 0.3 shows 16:48 on the
    // 19th, because 0.7 of the day before is 16.8 hours; 10:29:59.6 is shown as 10:29 since
    // seconds are cut off, not rounded; a value about a microsecond short of midnight lands on 6
    // January at 00:00:00; serial -693593 is 1 January of year 1.
    const Case cases[] = {
        {"mmm dd yyyy", D(2002, 1, 5), "Jan 05 2002"},
        {"mmm d yyyy", D(2002, 1, 5) + 0.5, "Jan 5 2002"},
        {"hh:mm:ss", D(2000, 1, 21) + T(4, 45, 2), "04:45:02"},  // mm after hh: minutes
        {"hh:mm", christmas, "14:05"},
        {"h:m", D(2000, 3, 20) + T(7, 5), "7:5"},
        {"dd/mm/yyyy hh:nn", christmas, "25/12/2002 14:05"},
        {"mm/dd/yyyy", christmas, "12/25/2002"},
        {"m/d/yy", christmas, "12/25/02"},
        {"y yyy", christmas, "02 2002"},
        {"mm", christmas, "12"},              // no hour before: month
        {"h 'h' mm", christmas, "14 h 05"},   // quotes keep the hour token before mm
        {"hh:mm:mm", christmas, "14:05:12"},  // only the m right after h is minutes
        {"'Day' d \"mm\" mm", christmas, "Day 25 mm 12"},
        {"h:nn AMPM", christmas, "2:05 PM"},
        {"h:nn ampm", D(2002, 1, 5) + T(0, 30), "12:30 AM"},
        {"h:nn AMPM", D(2002, 1, 5) + T(12, 0), "12:00 PM"},
        {"hh:nn am/pm", christmas, "02:05 pm"},
        {"h A/P", D(2002, 1, 5) + T(9, 0), "9 A"},
        {"xa ha", D(2002, 1, 5) + T(9, 0), "xa 9a"},  // a lone a is text: 24-hour clock
        {"hh:nn", D(2002, 1, 5) + T(10, 29, 59) + 0.6 / 86400, "10:29"},  // truncated
        {"mmm d yyyy hh:mm:ss", D(2002, 1, 5) + 0.99999999999, "Jan 6 2002 00:00:00"},
        {"mmm d yyyy h:m", D(1500, 3, 20) + 0.3, "Mar 20 1500 7:12"},
        {"mmm d yyyy h:m", D(1500, 3, 20) - 0.3, "Mar 19 1500 16:48"},
        {"yyyy-mm-dd", -693593, "0001-01-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.pattern, c.value), c.expected) << c.pattern;
}

TEST_F(RtlDateFormat, FormatDateTimeUsesTheSettings) {
    const TDateTime christmas = D(2002, 12, 25) + T(14, 5, 9);
    FormatSettings.DateSeparator = ".";
    FormatSettings.TimeSeparator = "h";
    // Index 1 is the second month, February, so "mmm" for 2002-02-01 prints the replaced name.
    FormatSettings.ShortMonthNames[1] = "févr.";
    // In the pattern "/" prints DateSeparator and ":" prints TimeSeparator, not the literal
    // characters.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", christmas), "25.12.2002 14h05");
    EXPECT_EQ(FormatDateTime("d mmm yyyy", D(2002, 2, 1)), "1 févr. 2002");
    TFormatSettings own;
    // Settings passed as an argument override the changed global ones.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", christmas, own), "25/12/2002 14:05");
}

// The splash caption: separator " " and pattern "mmm dd yyyy", today's date.
TEST_F(RtlDateFormat, DateToStrUsesTheShortDateFormat) {
    FormatSettings.DateSeparator = " ";
    FormatSettings.ShortDateFormat = "mmm dd yyyy";
    EXPECT_EQ(DateToStr(D(2002, 1, 5)), "Jan 05 2002");
    // Date() reads the fixed clock, so today is 15 June 2024.
    EXPECT_EQ(DateToStr(Date()), "Jun 15 2024");
    FormatSettings.ShortDateFormat = "m/d/yyyy";
    // "m/d/yyyy" gives unpadded fields and prints each "/" as the separator " ".
    EXPECT_EQ(DateToStr(D(2002, 1, 5)), "1 5 2002");
}

TEST_F(RtlDateFormat, TimeToStrUsesTheLongTimeFormat) {
    const TDateTime value = D(2002, 12, 25) + T(14, 5, 9);
    // The default LongTimeFormat is a 12-hour clock with a unpadded hour and AM/PM.
    EXPECT_EQ(TimeToStr(value), "2:05:09 PM");  // English default
    FormatSettings.LongTimeFormat = "hh:mm:ss";
    EXPECT_EQ(TimeToStr(value), "14:05:09");
    FormatSettings.TimeSeparator = ".";
    // The ":" in LongTimeFormat prints TimeSeparator.
    EXPECT_EQ(TimeToStr(value), "14.05.09");
}

// Date and time of the Moon window: the time is left out exactly at midnight.
TEST_F(RtlDateFormat, DateTimeToStrLeavesOutMidnight) {
    FormatSettings.ShortDateFormat = "mmm d yyyy";
    FormatSettings.LongTimeFormat = "hh:mm:ss";
    EXPECT_EQ(DateTimeToStr(D(2000, 1, 21) + T(4, 45, 2)), "Jan 21 2000 04:45:02");
    EXPECT_EQ(DateTimeToStr(D(2000, 1, 21)), "Jan 21 2000");
    // 0.4/86400 day is 400 ms; with no whole second past midnight the time is still left out.
    EXPECT_EQ(DateTimeToStr(D(2000, 1, 21) + 0.4 / 86400), "Jan 21 2000");  // milliseconds only
    FormatSettings.LongTimeFormat = "h:m";
    EXPECT_EQ(DateTimeToStr(D(2000, 3, 20) + T(7, 5)), "Mar 20 2000 7:5");
}

TEST_F(RtlDateFormat, FormatDateTimeFailures) {
    // Each of these tokens, though a known date token elsewhere, raises with the pattern quoted in
    // the message.
    const char* const unsupported[] = {"ddd", "dddd",         "dddddd", "mmmm",
                                       "t",   "hh:nn:ss.zzz", "aaa",    "gg"};
    for (const char* pattern : unsupported) {
        SCOPED_TRACE(pattern);
        ExpectRaises<EConvertError>([&] { FormatDateTime(pattern, 36526.5); },
                                    "Unsupported date format '" + std::string(pattern) + "'");
    }
    // -700000 lies before 1 January of year 1 (serial -693593) and 3e6 lies after year 9999, so
    // both raise.
    EXPECT_THROW(FormatDateTime("yyyy", -700000), EConvertError);
    EXPECT_THROW(FormatDateTime("yyyy", 3e6), EConvertError);
    // A short date format naming itself stops after two levels instead of recursing.
    FormatSettings.ShortDateFormat = "ddddd";
    // "ddddd" as a pattern refers back to ShortDateFormat, which here is "ddddd" itself.
    EXPECT_EQ(DateToStr(36526), "");
}

}  // namespace
}  // namespace almanix
