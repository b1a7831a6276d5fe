// The Jewish times of a day: which days light candles, make havdalah and fast (by the calendar
// alone, both schedules), and the times the Sun does not reach at high latitudes, with their
// reasons and the times derived from them.
#include "almanac/zmanim.h"

#include <gtest/gtest.h>

#include "tests/support/civil_date.h"

namespace almanix {
namespace {

using testing_support::Ymd;

constexpr bool Diaspora = false, Israel = true;
constexpr auto None = TCandleKind::None, BeforeSunset = TCandleKind::BeforeSunset,
               AtNightfall = TCandleKind::AtNightfall;
constexpr auto NoStart = TFastStart::None, AtDawn = TFastStart::AtDawn,
               AtSunset = TFastStart::AtSunset;
constexpr auto NoFast = TFastKind::None, Minor = TFastKind::Minor, TishaBAv = TFastKind::TishaBAv,
               YomKippur = TFastKind::YomKippur;

TEST(Zmanim, RulesOfTheDay) {
    struct Case {
        Ymd date;
        bool israel;
        TCandleKind candles;
        bool havdalah;
        TFastStart fastBegins;
        TFastKind fastEnds;
        const char* why;
    };
    const Case cases[] = {
        {{2025, 1, 3}, Diaspora, BeforeSunset, false, NoStart, NoFast, "a winter Friday"},
        {{2025, 1, 4}, Diaspora, None, true, NoStart, NoFast, "its Sabbath"},
        {{2025, 6, 20}, Diaspora, BeforeSunset, false, NoStart, NoFast, "a summer Friday"},
        {{2025, 1, 10},
         Diaspora,
         BeforeSunset,
         false,
         AtDawn,
         Minor,
         "Asara B'Tevet on a Friday: kept to nightfall"},
        // Pesach 5786 begins on Thursday 2 April 2026: the diaspora's second day is the
        // Friday, and the Sabbath follows it; in Israel the Friday is a weekday.
        {{2026, 4, 1},
         Diaspora,
         BeforeSunset,
         false,
         AtDawn,
         Minor,
         "eve of Pesach, the firstborn's fast"},
        {{2026, 4, 2},
         Diaspora,
         AtNightfall,
         false,
         NoStart,
         NoFast,
         "second festival evening in the diaspora"},
        {{2026, 4, 2}, Israel, None, true, NoStart, NoFast, "Israel: one festival day"},
        {{2026, 4, 3},
         Diaspora,
         BeforeSunset,
         false,
         NoStart,
         NoFast,
         "festival on Friday, the Sabbath follows: before sunset"},
        {{2026, 4, 3}, Israel, BeforeSunset, false, NoStart, NoFast, "Israel: a plain Friday"},
        {{2026, 4, 4}, Diaspora, None, true, NoStart, NoFast, "that Sabbath ends"},
        // Pesach 5785 begins on Sunday 13 April 2025: its candles after the Sabbath.
        {{2025, 4, 12},
         Diaspora,
         AtNightfall,
         false,
         NoStart,
         NoFast,
         "festival after the Sabbath: at nightfall, no havdalah"},
        {{2025, 4, 10}, Diaspora, None, false, AtDawn, Minor, "firstborn's fast moved to Thursday"},
        {{2025, 4, 11},
         Diaspora,
         BeforeSunset,
         false,
         NoStart,
         NoFast,
         "14 Nisan on the Sabbath: no fast that Friday"},
        // Rosh Hashana 5786: Tuesday and Wednesday 23-24 September 2025.
        {{2025, 9, 22}, Israel, BeforeSunset, false, NoStart, NoFast, "eve of Rosh Hashana"},
        {{2025, 9, 23}, Israel, AtNightfall, false, NoStart, NoFast, "two days in Israel too"},
        {{2025, 9, 24}, Israel, None, true, NoStart, NoFast, "Rosh Hashana ends"},
        {{2025, 9, 25}, Diaspora, None, false, AtDawn, Minor, "Tzom Gedaliah"},
        {{2025, 10, 1}, Diaspora, BeforeSunset, false, AtSunset, NoFast, "eve of Yom Kippur"},
        {{2025, 10, 2}, Diaspora, None, true, NoStart, YomKippur, "Yom Kippur ends"},
        // Tisha B'Av 5785: 9 Av on the Sabbath, kept on Sunday 3 August 2025.
        {{2025, 8, 2},
         Diaspora,
         None,
         true,
         AtSunset,
         NoFast,
         "the postponed fast begins at sunset on the Sabbath"},
        {{2025, 8, 3}, Diaspora, None, false, NoStart, TishaBAv, "the postponed fast"},
        {{2024, 3, 21},
         Diaspora,
         None,
         false,
         AtDawn,
         Minor,
         "Ta'anit Esther on 11 Adar 2, 13 being a Sabbath"},
        {{2024, 3, 23}, Diaspora, None, true, NoStart, NoFast, "no fast on the Sabbath"},
        {{2025, 7, 13}, Diaspora, None, false, AtDawn, Minor, "Tzom Tammuz moved to Sunday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const TJewishDayRules r = JewishDayRules(c.date.Date(), c.israel);
        EXPECT_EQ(r.Candles, c.candles);
        EXPECT_EQ(r.Havdalah, c.havdalah);
        EXPECT_EQ(r.FastBegins, c.fastBegins);
        EXPECT_EQ(r.FastEnds, c.fastEnds);
    }
}

// The civil day of Date at a zone's fixed offset (hours east of Greenwich).
TCivilDay DayAt(const Ymd& Date, double Offset) {
    const TDateTime start = Date.Date() - Offset / 24;
    return {start, start + 1, start + 0.5};
}

TEST(Zmanim, TimesTheSunDoesNotReach) {
    // Berlin on the Sabbath nearest midsummer: no 16.1° that night, but 11.5° and 8.5°.
    const TZmanimDay berlin =
        ZmanimOfDay({52.5, 13.3667, 0}, DayAt({2025, 6, 21}, 2), Ymd{2025, 6, 21}.Date(), {});
    EXPECT_FALSE(berlin.AlotHashachar.Happens);
    EXPECT_EQ(berlin.AlotHashachar.Reason,
              "The Sun does not reach 16.1° below the horizon this night");
    EXPECT_TRUE(berlin.Misheyakir.Happens);
    ASSERT_TRUE(berlin.Havdalah && berlin.Havdalah->Happens);
    EXPECT_EQ(berlin.Havdalah->Instant, berlin.Tzeit.Instant);
    // @hebcal/core 6.9.3 gives tzeit (8.5°) at 22:52:42 CEST.
    const TDateTime hebcalTzeit = Ymd{2025, 6, 21}.Date() + (20 * 60 + 52.7) / 1440;  // UT
    EXPECT_NEAR(berlin.Tzeit.Instant, hebcalTzeit, 1.0 / 1440);

    // Tromsø at midsummer: no sunrise, and none of the hours; havdalah due but absent.
    TZmanimOptions options;
    options.HavdalahByMinutes = true;
    options.HavdalahMinutes = 50;
    const TZmanimDay tromso =
        ZmanimOfDay({69.65, 18.96, 0}, DayAt({2025, 6, 21}, 2), Ymd{2025, 6, 21}.Date(), options);
    EXPECT_FALSE(tromso.Sunrise.Happens);
    EXPECT_EQ(tromso.Sunrise.Reason, "The Sun is up all day");
    EXPECT_FALSE(tromso.SofZmanShmaMga.Happens);
    EXPECT_EQ(tromso.SofZmanShmaMga.Reason, "The Sun is up all day");
    EXPECT_EQ(tromso.Tzeit.Reason, "The Sun does not reach 8.5° below the horizon this night");
    ASSERT_TRUE(tromso.Havdalah);
    EXPECT_FALSE(tromso.Havdalah->Happens);
    EXPECT_EQ(tromso.Havdalah->Reason, "The Sun is up all day");

    // Tromsø in December: the Sun stays down, yet dawn and nightfall by depression exist.
    const TZmanimDay winter =
        ZmanimOfDay({69.65, 18.96, 0}, DayAt({2025, 12, 19}, 1), Ymd{2025, 12, 19}.Date(), {});
    EXPECT_EQ(winter.Sunset.Reason, "The Sun is down all day");
    ASSERT_TRUE(winter.CandleLighting);
    EXPECT_EQ(winter.CandleLighting->Reason, "The Sun is down all day");
    EXPECT_TRUE(winter.AlotHashachar.Happens);
    EXPECT_TRUE(winter.Tzeit.Happens);
}

}  // namespace
}  // namespace almanix
