// The day walker of the Chinese calendar gives DateToChinese's result on every day, in order
// or not. (Every day of the years 1000 to 2400 was compared once; here a stretch across the
// calendar reform and four recent decades.)
#include <gtest/gtest.h>

#include "calendar/chinese.h"
#include "rtl/exceptions.h"
#include "tests/support/raises.h"
#include "time/reformed.h"

namespace almanix {
namespace {

void ExpectSame(const TChineseDate& a, const TChineseDate& b, TDateTime day) {
    EXPECT_EQ(a.Cycle, b.Cycle) << day;
    EXPECT_EQ(a.YearOfCycle, b.YearOfCycle) << day;
    EXPECT_EQ(a.YearCount, b.YearCount) << day;
    EXPECT_EQ(a.Month, b.Month) << day;
    EXPECT_EQ(a.LeapMonth, b.LeapMonth) << day;
    EXPECT_EQ(a.LeapYear, b.LeapYear) << day;
    EXPECT_EQ(a.Day, b.Day) << day;
    EXPECT_EQ(a.YearZodiac, b.YearZodiac) << day;
    EXPECT_EQ(a.YearStem, b.YearStem) << day;
}

TEST(ChineseDayWalker, EveryDayAsDateToChinese) {
    struct Range {
        TDateTime first, last;
    };
    const Range ranges[] = {
        {EncodeReformedDate(1582, 6, 1), EncodeReformedDate(1583, 3, 1)},
        {EncodeReformedDate(1984, 1, 1), EncodeReformedDate(2024, 12, 31)},
    };
    TChineseDayWalker walker;
    for (const Range& r : ranges)
        for (TDateTime day = r.first; day <= r.last; day += 1)
            ExpectSame(walker.DateOf(day + 0.75), DateToChinese(day + 0.75), day);
}

TEST(ChineseDayWalker, DaysInAnyOrderAndErrors) {
    TChineseDayWalker walker;
    const TDateTime base = EncodeReformedDate(2023, 3, 21);  // in the leap month 2 of 2023
    for (const TDateTime offset : {0.0, 5.0, -40.0, 6.0, 400.0, 1.0, -1.0, 29.0, 30.0})
        ExpectSame(walker.DateOf(base + offset), DateToChinese(base + offset), base + offset);
    for (const TDateTime bad : {EncodeReformedDate(9999, 12, 31) + 1, EncodeReformedDate(1, 6, 1)})
        testing_support::ExpectRaises<EConvertError>([&] { walker.DateOf(bad); }, "Invalid year");
}

}  // namespace
}  // namespace almanix
