// The weekly Torah portion (parsha) read on a Sabbath, by the diaspora's or Israel's
// schedule, derived from the structure of the Jewish year (calendar/jewish.h).
//
// The Torah is read in 53 weekly portions from Bereshit, on the Sabbath after Simchat Torah,
// to Ha'azinu in the following Tishri (the 54th, Vezot Haberakhah, is read on Simchat Torah
// itself, never on a Sabbath). A Sabbath that falls on a festival (Rosh Hashana, Yom Kippur,
// Sukkot with its intermediate days, Shemini Atzeret, Simchat Torah, Pesach with its
// intermediate days, Shavuot) reads a festival portion instead. Where a year has fewer free
// Sabbaths than portions, pairs of portions are read together on one Sabbath.
//
// Days are whole TDateTime values (00:00) of the reformed calendar, as in calendar/jewish.h.
//
// Reference: Shulchan Arukh, Orach Chayim 428:4 (the fixed points of the cycle: Tzav before
// Pesach in a common year, Metzora in a leap year, Bamidbar before Shavuot, Devarim before
// and Vaetchanan after Tisha B'Av, Nitzavim before Rosh Hashana) with the pairs that may be
// joined; almanac/parsha.cpp states the rule built from them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/jewish_day.h"
#include "rtl/types.h"

namespace almanix {

// The name of one portion: transliterated ("Lech-Lecha") and Hebrew without vowel points.
struct TParshaName {
    std::string_view Name;
    std::string_view Native;
};

// The 53 portions read on Sabbaths, in the order of the cycle: entry 0 is Bereshit,
// entry 52 Ha'azinu.
inline constexpr std::array<TParshaName, 53> ParshaNames = {{
    {"Bereshit", "בראשית"},
    {"Noach", "נח"},
    {"Lech-Lecha", "לך־לך"},
    {"Vayera", "וירא"},
    {"Chayei Sara", "חיי שרה"},
    {"Toldot", "תולדות"},
    {"Vayetzei", "ויצא"},
    {"Vayishlach", "וישלח"},
    {"Vayeshev", "וישב"},
    {"Miketz", "מקץ"},
    {"Vayigash", "ויגש"},
    {"Vayechi", "ויחי"},
    {"Shemot", "שמות"},
    {"Vaera", "וארא"},
    {"Bo", "בא"},
    {"Beshalach", "בשלח"},
    {"Yitro", "יתרו"},
    {"Mishpatim", "משפטים"},
    {"Terumah", "תרומה"},
    {"Tetzaveh", "תצוה"},
    {"Ki Tisa", "כי תשא"},
    {"Vayakhel", "ויקהל"},
    {"Pekudei", "פקודי"},
    {"Vayikra", "ויקרא"},
    {"Tzav", "צו"},
    {"Shmini", "שמיני"},
    {"Tazria", "תזריע"},
    {"Metzora", "מצרע"},
    {"Achrei Mot", "אחרי מות"},
    {"Kedoshim", "קדשים"},
    {"Emor", "אמור"},
    {"Behar", "בהר"},
    {"Bechukotai", "בחקתי"},
    {"Bamidbar", "במדבר"},
    {"Nasso", "נשא"},
    {"Beha'alotcha", "בהעלתך"},
    {"Sh'lach", "שלח־לך"},
    {"Korach", "קורח"},
    {"Chukat", "חוקת"},
    {"Balak", "בלק"},
    {"Pinchas", "פינחס"},
    {"Matot", "מטות"},
    {"Masei", "מסעי"},
    {"Devarim", "דברים"},
    {"Vaetchanan", "ואתחנן"},
    {"Eikev", "עקב"},
    {"Re'eh", "ראה"},
    {"Shoftim", "שופטים"},
    {"Ki Teitzei", "כי־תצא"},
    {"Ki Tavo", "כי־תבוא"},
    {"Nitzavim", "נצבים"},
    {"Vayeilech", "וילך"},
    {"Ha'azinu", "האזינו"},
}};

// The reading of one Sabbath.
struct TParsha {
    TDateTime Date = 0;  // the Sabbath, 00:00
    int First = 0;       // index in ParshaNames of the (first) portion read
    int Count = 1;       // 1, or 2 where two portions are read together
    std::string Name;    // "Bereshit"; a pair joined by a hyphen: "Vayakhel-Pekudei"
    std::string Native;  // Hebrew, a pair joined by a hyphen: "ויקהל-פקודי"
};

// The portion read on one day.
//
// Given:
//   Day     a TDateTime of the reformed calendar; its time of day is ignored
//   Israel  Israel's schedule instead of the diaspora's
// Returned:
//   the portion read on Day, or none when Day is no Sabbath or a Sabbath that reads a
//   festival portion
// Notes:
//   The schedules part where the diaspora keeps a second festival day on a Sabbath (the
//   eighth day of Pesach, the second day of Shavuot): Israel reads the next portion that
//   Sabbath and stays a week ahead until the diaspora reads two portions together that
//   Israel reads apart. Raises the errors of DateToJewish outside its range (before
//   9 September 359, after 31 December 9999).
std::optional<TParsha> ParshaOn(TDateTime Day, bool Israel);

// The same for a day already converted (JewishDayOf with the same Israel); no conversion.
std::optional<TParsha> ParshaOn(const TJewishDay& Day, bool Israel);

// The portions of the Sabbaths of one Jewish year, 1 Tishri to 29 Elul, in date order
// (Sabbaths that read a festival portion left out).
//
// Given:    Year    Jewish year (anno mundi), 4120..13759
//           Israel  Israel's schedule instead of the diaspora's
// Notes:    Raises the errors of JewishYearType for Year outside its range.
std::vector<TParsha> ParshiyotOfJewishYear(std::uint16_t Year, bool Israel);

// The portions of the Sabbaths from From to To, both days included (times of day ignored),
// in date order; empty when To is before From.
//
// Notes:    Raises the errors of DateToJewish when From or To lies outside its range.
std::vector<TParsha> ParshiyotBetween(TDateTime From, TDateTime To, bool Israel);

}  // namespace almanix
