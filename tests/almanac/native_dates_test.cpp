// Chinese and Jewish dates in their own scripts, against forms worked out by hand and the
// calendars' published examples (the eve of the Chinese New Year 2024 was the thirtieth of
// the twelfth month, that of 2025 the twenty-ninth; 2020 and 2025 had a leap fourth and sixth
// month; 25 Kislev 5785 = 26 December 2024; Purim 5784 fell in Adar II).
#include "almanac/native_dates.h"

#include <gtest/gtest.h>

#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;

TEST(NativeDates, Chinese) {
    struct Case {
        std::uint16_t y, m, d;  // civil day (China's civil clock)
        const char* simplified;
        const char* traditional;
    };
    const Case cases[] = {
        {2024, 2, 10, "甲辰年正月初一", "甲辰年正月初一"},  // new year
        {2024, 2, 9, "癸卯年腊月三十", "癸卯年臘月三十"},   // day 30, the year before
        {2025, 1, 28, "甲辰年腊月廿九", "甲辰年臘月廿九"},  // a 29-day twelfth month
        {2020, 5, 23, "庚子年闰四月初一", "庚子年閏四月初一"},
        {2025, 7, 25, "乙巳年闰六月初一", "乙巳年閏六月初一"},
        {2024, 12, 11, "甲辰年冬月十一", "甲辰年冬月十一"},
        {2024, 11, 20, "甲辰年十月二十", "甲辰年十月二十"},
        {2024, 3, 1, "甲辰年正月廿一", "甲辰年正月廿一"},
        {2024, 3, 10, "甲辰年二月初一", "甲辰年二月初一"},
    };
    for (const Case& c : cases) {
        const TChineseDate date = DateToChinese(EncodeDate(c.y, c.m, c.d), crCivil);
        EXPECT_EQ(ChineseDateNative(date, false), c.simplified) << c.y << '-' << c.m << '-' << c.d;
        EXPECT_EQ(ChineseDateNative(date, true), c.traditional) << c.y << '-' << c.m << '-' << c.d;
    }
    // A record as the example writes it (2024 itself has no leap month).
    TChineseDate leap;
    leap.YearStem = 0;
    leap.YearZodiac = 4;
    leap.Month = 4;
    leap.LeapMonth = true;
    leap.Day = 29;
    EXPECT_EQ(ChineseDateNative(leap, false), "甲辰年闰四月廿九");
    EXPECT_EQ(ChineseSexagenary(0), "甲子");
    EXPECT_EQ(ChineseSexagenary(-1), "癸亥");
    EXPECT_EQ(ChineseSexagenary(40), "甲辰");
    leap.Day = 31;
    ExpectRaises<EConvertError>([&] { ChineseDateNative(leap, false); }, "Invalid day");
}

TEST(NativeDates, Jewish) {
    struct Case {
        std::uint16_t year, month, day;  // months from Nisan
        const char* native;
    };
    const Case cases[] = {
        {5785, 9, 25, "כ״ה כסלו תשפ״ה"},
        {5785, 11, 15, "ט״ו שבט תשפ״ה"},  // 15 is 9 + 6
        {5785, 11, 16, "ט״ז שבט תשפ״ה"},
        {5661, 7, 5, "ה׳ תשרי תרס״א"},  // a single letter takes a geresh
        {5776, 7, 6, "ו׳ תשרי תשע״ו"},
        {5775, 8, 30, "ל׳ חשון תשע״ה"},
        {5715, 1, 20, "כ׳ ניסן תשט״ו"},  // 715 ends as 15 does
        {5716, 6, 11, "י״א אלול תשט״ז"},
        {5800, 7, 1, "א׳ תשרי ת״ת"},         // 800 = 400 + 400
        {5784, 12, 14, "י״ד אדר א׳ תשפ״ד"},  // leap year
        {5784, 13, 14, "י״ד אדר ב׳ תשפ״ד"},
        {5785, 12, 14, "י״ד אדר תשפ״ה"},  // common year
        {5784, 2, 18, "י״ח אייר תשפ״ד"},
        {5784, 3, 6, "ו׳ סיון תשפ״ד"},
        {5784, 4, 17, "י״ז תמוז תשפ״ד"},
        {5775, 5, 9, "ט׳ אב תשע״ה"},
        {5785, 10, 10, "י׳ טבת תשפ״ה"},
        {5900, 7, 1, "א׳ תשרי תת״ק"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JewishDateNative(c.year, c.month, c.day), c.native)
            << c.year << '/' << c.month << '/' << c.day;
    EXPECT_EQ(HebrewNumeral(5785), "ה׳תשפ״ה");
    EXPECT_EQ(HebrewYearNumeral(6000), "ו׳");
    ExpectRaises<EConvertError>([] { JewishDateNative(5785, 13, 1); }, "Invalid month");
    ExpectRaises<EConvertError>([] { HebrewNumeral(0); }, "Invalid number");
}

}  // namespace
}  // namespace almanix
