// The records of almanix-cli huangli, written directly: JSON keys in alphabetical order at
// every level, as the CLI's other JSON records; the Chinese text line; a year past the holiday
// table said in errors.
#include "cli/huangli_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "almanac/huangli.h"
#include "rtl/datetime.h"

namespace almanix::cli {
namespace {

TDateTime Day(std::uint16_t Y, std::uint16_t M, std::uint16_t D) {
    return EncodeDate(Y, M, D);
}

// The record almanix-cli writes: keys in alphabetical order at every level, as its other
// JSON records; a year past the holiday table says so in errors.
TEST(HuangliRecord, EveryFormat) {
    THuangliCalendar calendar;
    std::string json;
    AppendHuangliRecord(json, calendar.DayOf(Day(2024, 2, 10)), THuangliFormat::Json);
    EXPECT_EQ(json,
              "{\"clash\":{\"animal\":\"狗\",\"branch\":\"戌\"},\"date\":\"2024-02-10\","
              "\"dog_days\":null,\"hour_pillars\":[{\"branch\":\"子\",\"from\":\"23:00\","
              "\"pillar\":\"甲子\",\"to\":\"00:59\"},{\"branch\":\"丑\",\"from\":\"01:00\","
              "\"pillar\":\"乙丑\",\"to\":\"02:59\"},{\"branch\":\"寅\",\"from\":\"03:00\","
              "\"pillar\":\"丙寅\",\"to\":\"04:59\"},{\"branch\":\"卯\",\"from\":\"05:00\","
              "\"pillar\":\"丁卯\",\"to\":\"06:59\"},{\"branch\":\"辰\",\"from\":\"07:00\","
              "\"pillar\":\"戊辰\",\"to\":\"08:59\"},{\"branch\":\"巳\",\"from\":\"09:00\","
              "\"pillar\":\"己巳\",\"to\":\"10:59\"},{\"branch\":\"午\",\"from\":\"11:00\","
              "\"pillar\":\"庚午\",\"to\":\"12:59\"},{\"branch\":\"未\",\"from\":\"13:00\","
              "\"pillar\":\"辛未\",\"to\":\"14:59\"},{\"branch\":\"申\",\"from\":\"15:00\","
              "\"pillar\":\"壬申\",\"to\":\"16:59\"},{\"branch\":\"酉\",\"from\":\"17:00\","
              "\"pillar\":\"癸酉\",\"to\":\"18:59\"},{\"branch\":\"戌\",\"from\":\"19:00\","
              "\"pillar\":\"甲戌\",\"to\":\"20:59\"},{\"branch\":\"亥\",\"from\":\"21:00\","
              "\"pillar\":\"乙亥\",\"to\":\"22:59\"}],\"lunar\":{\"day\":1,\"leap_month\":false,"
              "\"month\":1,\"native\":\"甲辰年正月初一\"},\"mansion\":\"氐\",\"nayin\":\"覆灯火\","
              "\"nine_nines\":\"六九第6天\",\"officer\":\"满\",\"peng_zu\":\"甲不开仓财物耗散 "
              "辰不哭泣必主重丧\",\"pillars\":{\"day\":\"甲辰\",\"hour\":\"庚午\",\"month\":"
              "\"丙寅\",\"year\":\"甲辰\"},\"public_holiday\":{\"name\":\"春节\",\"off\":true},"
              "\"school\":\"midnight\",\"sha\":\"南\",\"solar_term\":null,\"zodiac\":\"龙\"}\n");

    std::string text;
    AppendHuangliRecord(text, calendar.DayOf(Day(2024, 2, 4)), THuangliFormat::Text);
    EXPECT_EQ(text,
              "2024-02-04  癸卯年腊月廿五  癸卯年 乙丑月 戊戌日 戊午时（子正换日）  属兔  "
              "纳音平地木  星宿  成日  冲龙（辰）  煞北  彭祖百忌：戊不受田田主不祥 "
              "戌不吃犬作怪上床  五九第9天  立春  春节 班\n");

    std::string csv;
    AppendHuangliRecord(csv, calendar.DayOf(Day(2027, 1, 1)), THuangliFormat::Csv);
    EXPECT_TRUE(
        csv.ends_with(",,,midnight,no announcement of China's public holidays is known "
                      "for 2027 (the table holds 2006 to 2026)\n"))
        << csv;
    const std::string header = HuangliCsvHeader();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), ','),
              std::count(header.begin(), header.end(), ','));
}

}  // namespace
}  // namespace almanix::cli
