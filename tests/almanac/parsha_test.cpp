// The weekly Torah portion: Sabbaths chosen for the rules that decide them, as @hebcal/core
// gives them; the lists of a year and of a range; the cycle read in order over the whole
// calendar; the days the calendar refuses.
#include "almanac/parsha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/jewish.h"
#include "rtl/exceptions.h"
#include "tests/support/civil_date.h"
#include "tests/support/raises.h"

namespace almanix {
namespace {

using testing_support::ExpectRaises;
using testing_support::Ymd;

constexpr bool Diaspora = false, Israel = true;

TEST(Parsha, ReadingsOfChosenSabbaths) {
    struct Case {
        Ymd date;
        bool israel;
        const char* name;  // "" where no weekly portion is read
        const char* why;
    };
    const Case cases[] = {
        // 5784, a leap year: every pair read apart but Matot-Masei.
        {{2024, 3, 9}, Diaspora, "Vayakhel", "leap year"},
        {{2024, 3, 16}, Diaspora, "Pekudei", "leap year"},
        {{2024, 4, 20}, Diaspora, "Metzora", "leap year: Metzora before Pesach"},
        {{2024, 8, 3}, Diaspora, "Matot-Masei", "joined in a leap year too"},
        // 5786 and 5785, common years.
        {{2026, 3, 14}, Diaspora, "Vayakhel-Pekudei", "common year"},
        {{2025, 3, 22}, Diaspora, "Vayakhel", "common year of 355 days from a Thursday"},
        {{2025, 3, 29}, Diaspora, "Pekudei", "common year of 355 days from a Thursday"},
        {{2025, 4, 12}, Diaspora, "Tzav", "common year: Tzav before Pesach"},
        {{2025, 5, 3}, Diaspora, "Tazria-Metzora", "common year"},
        {{2025, 5, 10}, Diaspora, "Achrei Mot-Kedoshim", "common year"},
        {{2025, 5, 24}, Diaspora, "Behar-Bechukotai", "common year"},
        {{2025, 5, 31}, Diaspora, "Bamidbar", "before Shavuot"},
        {{2025, 8, 2}, Diaspora, "Devarim", "before Tisha B'Av"},
        {{2025, 8, 9}, Diaspora, "Vaetchanan", "after Tisha B'Av"},
        // Nitzavim and Vayeilech apart when Rosh Hashana is on a Monday or Tuesday.
        {{2025, 9, 20}, Diaspora, "Nitzavim", "Rosh Hashana 5786 on a Tuesday"},
        {{2025, 9, 27}, Diaspora, "Vayeilech", "between Rosh Hashana and Yom Kippur"},
        {{2025, 10, 4}, Diaspora, "Ha'azinu", "between Yom Kippur and Sukkot"},
        {{2024, 9, 28}, Diaspora, "Nitzavim-Vayeilech", "Rosh Hashana 5785 on a Thursday"},
        {{2024, 10, 5}, Diaspora, "Ha'azinu", "between Rosh Hashana and Yom Kippur"},
        {{2023, 9, 9}, Israel, "Nitzavim-Vayeilech", "Rosh Hashana 5784 on a Sabbath"},
        {{2023, 9, 23}, Israel, "Ha'azinu", ""},
        // Sabbaths of a festival read none, in both schedules.
        {{2023, 9, 16}, Diaspora, "", "Rosh Hashana"},
        {{2024, 10, 12}, Israel, "", "Yom Kippur"},
        {{2024, 10, 19}, Diaspora, "", "Sukkot, intermediate day"},
        {{2023, 10, 7}, Diaspora, "", "Shemini Atzeret"},
        {{2023, 10, 7}, Israel, "", "Shemini Atzeret and Simchat Torah"},
        {{2018, 3, 31}, Israel, "", "Pesach I"},
        {{2025, 4, 19}, Israel, "", "Pesach, intermediate day"},
        // Bereshit, the Sabbath after Simchat Torah.
        {{2023, 10, 14}, Diaspora, "Bereshit", "29 Tishri, Rosh Hashana on a Sabbath"},
        {{2024, 10, 26}, Diaspora, "Bereshit", "24 Tishri, the day after Simchat Torah"},
        {{2024, 10, 26}, Israel, "Bereshit", ""},
        {{2025, 10, 18}, Israel, "Bereshit", "26 Tishri"},
        // 5782, a leap year with Pesach VIII on a Sabbath: Israel a week ahead until the
        // diaspora joins Matot and Masei.
        {{2022, 4, 23}, Diaspora, "", "Pesach VIII"},
        {{2022, 4, 23}, Israel, "Achrei Mot", "a plain Sabbath in Israel"},
        {{2022, 6, 4}, Diaspora, "Bamidbar", ""},
        {{2022, 6, 4}, Israel, "Nasso", "Israel reads Nasso before Shavuot"},
        {{2022, 7, 30}, Diaspora, "Matot-Masei", ""},
        {{2022, 7, 30}, Israel, "Masei", ""},
        {{2022, 8, 6}, Israel, "Devarim", "in step again"},
        // 5778, a common year with Pesach VIII on a Sabbath: in step again at Behar.
        {{2018, 4, 7}, Israel, "Shmini", ""},
        {{2018, 5, 5}, Diaspora, "Emor", ""},
        {{2018, 5, 5}, Israel, "Behar", ""},
        {{2018, 5, 12}, Diaspora, "Behar-Bechukotai", ""},
        {{2018, 5, 12}, Israel, "Bechukotai", ""},
        // 5760, Shavuot II on a Sabbath: in step again at Chukat-Balak.
        {{2000, 6, 10}, Diaspora, "", "Shavuot II"},
        {{2000, 6, 10}, Israel, "Nasso", ""},
        {{2000, 7, 15}, Diaspora, "Chukat-Balak", ""},
        {{2000, 7, 15}, Israel, "Balak", ""},
        {{2000, 7, 29}, Israel, "Matot-Masei", ""},
        // No Sabbath.
        {{2024, 3, 8}, Diaspora, "", "a Friday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.date << (c.israel ? " Israel " : " diaspora ") << c.why);
        // The time of day is ignored.
        const auto p = ParshaOn(c.date.Date() + 0.75, c.israel);
        if (*c.name == '\0') {
            EXPECT_FALSE(p.has_value()) << p->Name;
            continue;
        }
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->Name, c.name);
        EXPECT_EQ(p->Date, c.date.Date());
    }
}

TEST(Parsha, HebrewNames) {
    const auto joined = ParshaOn(Ymd{2026, 3, 14}.Date(), Diaspora);
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(joined->Native, "ויקהל-פקודי");
    EXPECT_EQ(joined->First, 21);
    EXPECT_EQ(joined->Count, 2);
    const auto single = ParshaOn(Ymd{2025, 10, 18}.Date(), Diaspora);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->Native, "בראשית");
    EXPECT_EQ(single->First, 0);
    EXPECT_EQ(single->Count, 1);
}

// A year's list runs from 1 Tishri to 29 Elul: its first Sabbaths close the cycle of the
// year before, its last ones lie before the next Rosh Hashana.
TEST(Parsha, ListsOfAYearAndOfARange) {
    const auto year = ParshiyotOfJewishYear(5784, Diaspora);  // 16 Sep 2023 - 2 Oct 2024
    ASSERT_FALSE(year.empty());
    EXPECT_EQ(year.front().Name, "Ha'azinu");
    EXPECT_EQ(year.front().Date, (Ymd{2023, 9, 23}.Date()));
    EXPECT_EQ(year.back().Name, "Nitzavim-Vayeilech");
    EXPECT_EQ(year.back().Date, (Ymd{2024, 9, 28}.Date()));
    for (const TParsha& p : year) {
        const auto one = ParshaOn(p.Date, Diaspora);
        ASSERT_TRUE(one.has_value());
        EXPECT_EQ(one->Name, p.Name);
    }

    // Both ends included, times of day ignored.
    const auto range =
        ParshiyotBetween(Ymd{2024, 10, 26}.Date() + 0.5, Ymd{2024, 11, 2}.Date(), Israel);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0].Name, "Bereshit");
    EXPECT_EQ(range[1].Name, "Noach");
    // Across the turn of a Jewish year, with the festival Sabbaths left out.
    const auto autumn = ParshiyotBetween(Ymd{2023, 9, 9}.Date(), Ymd{2023, 10, 14}.Date(), Israel);
    ASSERT_EQ(autumn.size(), 3u);
    EXPECT_EQ(autumn[0].Name, "Nitzavim-Vayeilech");
    EXPECT_EQ(autumn[1].Name, "Ha'azinu");
    EXPECT_EQ(autumn[2].Name, "Bereshit");
    EXPECT_TRUE(
        ParshiyotBetween(Ymd{2024, 11, 2}.Date(), Ymd{2024, 10, 26}.Date(), Israel).empty());
}

// Every year the calendar holds, in both schedules: the Sabbaths read the 53 portions in
// order, cycle after cycle, a pair at most on one Sabbath, and no more than two Sabbaths in a
// row read a festival portion. The first year's early Tishri and the last year's Elul need
// the years outside the calendar's range and must do without them.
TEST(Parsha, WholeRangeReadsTheCycleInOrder) {
    for (const bool israel : {Diaspora, Israel}) {
        SCOPED_TRACE(israel ? "Israel" : "diaspora");
        const TParsha* previous = nullptr;
        std::vector<TParsha> year, last;
        for (int y = 4120; y <= 13759; ++y) {
            year = ParshiyotOfJewishYear(static_cast<std::uint16_t>(y), israel);
            for (const TParsha& p : year) {
                ASSERT_TRUE(p.Count == 1 || p.Count == 2) << y;
                if (previous) {
                    const TDateTime gap = p.Date - previous->Date;
                    ASSERT_TRUE(gap == 7 || gap == 14 || gap == 21) << y << ' ' << p.Name;
                    const int expected = previous->First + previous->Count;
                    ASSERT_EQ(p.First, expected == 53 ? 0 : expected) << y << ' ' << p.Name;
                }
                previous = &p;
            }
            last.swap(year);  // keeps the last entry that previous points to alive
            previous = &last.back();
        }
    }
    // The range's ends through ParshaOn, which takes the other road into a cycle.
    const TDateTime first = JewishToDate(4120, 7, 1), lastDay = JewishToDate(13759, 6, 29);
    for (const bool israel : {Diaspora, Israel}) {
        const auto early = ParshiyotBetween(first, first + 13, israel);
        ASSERT_FALSE(early.empty());
        const auto viaDay = ParshaOn(early.front().Date, israel);
        ASSERT_TRUE(viaDay.has_value());
        EXPECT_EQ(viaDay->Name, early.front().Name);
        const auto late = ParshiyotBetween(lastDay - 13, lastDay, israel);
        ASSERT_FALSE(late.empty());
        EXPECT_EQ(late.back().First, 50);  // Nitzavim, alone or with Vayeilech
    }
}

TEST(Parsha, OutsideTheCalendarRaises) {
    const TDateTime first = JewishToDate(4120, 7, 1);  // 9 September 359
    const TDateTime afterLast = EncodeReformedDate(9999, 12, 31) + 1;
    ExpectRaises<E_OutOfAlgorithmRange>([&] { ParshaOn(first - 1, Diaspora); },
                                        "Out of range of the algorithm");
    ExpectRaises<EConvertError>([&] { ParshaOn(afterLast, Israel); }, "Invalid year");
    ExpectRaises<E_OutOfAlgorithmRange>([] { ParshiyotOfJewishYear(4119, Diaspora); },
                                        "Out of range of the algorithm");
    ExpectRaises<EConvertError>([] { ParshiyotOfJewishYear(13760, Israel); }, "Invalid year");
    ExpectRaises<E_OutOfAlgorithmRange>([&] { ParshiyotBetween(first - 7, first + 30, Diaspora); },
                                        "Out of range of the algorithm");
    ExpectRaises<EConvertError>([&] { ParshiyotBetween(afterLast - 30, afterLast, Israel); },
                                "Invalid year");
}

}  // namespace
}  // namespace almanix
