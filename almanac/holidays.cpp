// Holidays of the Jewish, Chinese and Christian calendars for one Gregorian year.
#include "almanac/holidays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/solar_terms.h"
#include "calendar/easter.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "time/reformed.h"

namespace almanix {

namespace {

// Day of the week of a whole TDateTime, 0 = Sunday ... 6 = Saturday (day 1, 31 December
// 1899, was a Sunday; the count runs on unbroken across 1582).
int WeekDay(TDateTime Day) {
    const auto n = static_cast<std::int64_t>(std::floor(Day));
    return static_cast<int>(((n - 1) % 7 + 7) % 7);
}
constexpr int Sunday = 0, Saturday = 6;

// The days of one Gregorian year: [From, To).
struct TYearSpan {
    TDateTime From, To;
    bool Holds(TDateTime Day) const { return Day >= From && Day < To; }
};

std::string Roman(int n) {
    static constexpr std::array<const char*, 8> numerals = {"I", "II", "III", "IV",
                                                            "V", "VI", "VII", "VIII"};
    return numerals.at(static_cast<std::size_t>(n - 1));
}

// ---- Jewish ---------------------------------------------------------------------------------

// Hebrew letters for day numbers 1 to 8, with geresh: "א׳" ... "ח׳".
std::string HebrewNumeral(int n) {
    static constexpr std::array<const char*, 8> letters = {"א׳", "ב׳", "ג׳", "ד׳",
                                                           "ה׳", "ו׳", "ז׳", "ח׳"};
    return letters.at(static_cast<std::size_t>(n - 1));
}

struct TJewishHoliday {
    const char* Key;
    const char* Name;
    const char* Native;
};

constexpr TJewishHoliday RoshHashana{"rosh_hashana", "Rosh Hashana", "ראש השנה"};
constexpr TJewishHoliday TzomGedaliah{"tzom_gedaliah", "Tzom Gedaliah", "צום גדליה"};
constexpr TJewishHoliday YomKippur{"yom_kippur", "Yom Kippur", "יום כיפור"};
constexpr TJewishHoliday Sukkot{"sukkot", "Sukkot", "סוכות"};
constexpr TJewishHoliday HoshanaRaba{"hoshana_raba", "Hoshana Raba", "הושענא רבה"};
constexpr TJewishHoliday SheminiAtzeret{"shemini_atzeret", "Shemini Atzeret", "שמיני עצרת"};
constexpr TJewishHoliday SimchatTorah{"simchat_torah", "Simchat Torah", "שמחת תורה"};
constexpr TJewishHoliday Chanukah{"chanukah", "Chanukah", "חנוכה"};
constexpr TJewishHoliday AsaraBTevet{"asara_btevet", "Asara B'Tevet", "עשרה בטבת"};
constexpr TJewishHoliday TuBiShvat{"tu_bishvat", "Tu BiShvat", "ט״ו בשבט"};
constexpr TJewishHoliday TaanitEsther{"taanit_esther", "Ta'anit Esther", "תענית אסתר"};
constexpr TJewishHoliday Purim{"purim", "Purim", "פורים"};
constexpr TJewishHoliday ShushanPurim{"shushan_purim", "Shushan Purim", "שושן פורים"};
constexpr TJewishHoliday Pesach{"pesach", "Pesach", "פסח"};
constexpr TJewishHoliday LagBaOmer{"lag_baomer", "Lag BaOmer", "ל״ג בעומר"};
constexpr TJewishHoliday Shavuot{"shavuot", "Shavuot", "שבועות"};
constexpr TJewishHoliday TzomTammuz{"tzom_tammuz", "Tzom Tammuz", "צום תמוז"};
constexpr TJewishHoliday TishaBAv{"tisha_bav", "Tisha B'Av", "תשעה באב"};

// Month numbers of calendar/jewish.h.
constexpr std::uint16_t Nisan = 1, Iyar = 2, Sivan = 3, Tammuz = 4, Av = 5, Tishri = 7, Kislev = 9,
                        Tevet = 10, Shevat = 11, Adar = 12, Adar2 = 13;

// The holidays of the Jewish year Year (1 Tishri to 29 Elul) that fall in Span.
void AddJewishYear(std::uint16_t Year, bool Israel, const TYearSpan& Span,
                   std::vector<THoliday>& Out) {
    const bool leap = JewishYearType(Year) >= 3;
    const std::uint16_t lastAdar = leap ? Adar2 : Adar;

    // Day DayOfHoliday (0 for a one-day holiday) of H on Day.Month, moved by Shift days.
    const auto add = [&](const TJewishHoliday& H, int DayOfHoliday, std::uint16_t Month,
                         std::uint16_t Day, int Shift = 0) {
        const TDateTime date = JewishToDate(Year, Month, Day) + Shift;
        if (!Span.Holds(date)) return;
        THoliday h;
        h.Date = date;
        h.Calendar = hcJewish;
        h.Key = H.Key;
        h.Name = H.Name;
        h.Native = H.Native;
        if (DayOfHoliday > 0) {
            h.Name += ' ' + Roman(DayOfHoliday);
            h.Native += ' ' + HebrewNumeral(DayOfHoliday);
        }
        DateToJewish(date, h.JewishYear, h.JewishMonth, h.JewishDay);
        Out.push_back(std::move(h));
    };
    // A fast that would fall on the Sabbath is kept on the Sunday after it.
    const auto addFast = [&](const TJewishHoliday& H, std::uint16_t Month, std::uint16_t Day) {
        add(H, 0, Month, Day, WeekDay(JewishToDate(Year, Month, Day)) == Saturday ? 1 : 0);
    };

    add(RoshHashana, 1, Tishri, 1);
    add(RoshHashana, 2, Tishri, 2);
    addFast(TzomGedaliah, Tishri, 3);
    add(YomKippur, 0, Tishri, 10);
    add(Sukkot, 1, Tishri, 15);
    if (!Israel) add(Sukkot, 2, Tishri, 16);
    add(HoshanaRaba, 0, Tishri, 21);
    add(SheminiAtzeret, 0, Tishri, 22);
    add(SimchatTorah, 0, Tishri, Israel ? 22 : 23);
    for (int d = 0; d < 8; ++d) add(Chanukah, d + 1, Kislev, 25, d);  // runs into Tevet
    add(AsaraBTevet, 0, Tevet, 10);  // never on a Sabbath, but may fall on a Friday
    add(TuBiShvat, 0, Shevat, 15);
    // Purim never falls on a Sabbath; when it is on a Sunday, the fast of the 13th would be
    // on the Sabbath and is brought forward to the Thursday.
    const bool estherOnSabbath = WeekDay(JewishToDate(Year, lastAdar, 13)) == Saturday;
    add(TaanitEsther, 0, lastAdar, 13, estherOnSabbath ? -2 : 0);
    add(Purim, 0, lastAdar, 14);
    add(ShushanPurim, 0, lastAdar, 15);
    add(Pesach, 1, Nisan, 15);
    if (!Israel) add(Pesach, 2, Nisan, 16);
    add(Pesach, 7, Nisan, 21);
    if (!Israel) add(Pesach, 8, Nisan, 22);
    add(LagBaOmer, 0, Iyar, 18);
    if (Israel) {
        add(Shavuot, 0, Sivan, 6);
    } else {
        add(Shavuot, 1, Sivan, 6);
        add(Shavuot, 2, Sivan, 7);
    }
    addFast(TzomTammuz, Tammuz, 17);
    addFast(TishaBAv, Av, 9);
}

// ---- Chinese --------------------------------------------------------------------------------

struct TChineseFestival {
    std::int32_t Month, Day;
    const char* Key;
    const char* Name;
    const char* Native;
};

constexpr std::array<TChineseFestival, 9> ChineseFestivals = {{
    {1, 1, "spring_festival", "Spring Festival", "春节"},
    {1, 15, "lantern_festival", "Lantern Festival", "元宵节"},
    {2, 2, "longtaitou", "Longtaitou", "龙抬头"},
    {5, 5, "dragon_boat", "Dragon Boat Festival", "端午节"},
    {7, 7, "qixi", "Qixi Festival", "七夕"},
    {7, 15, "ghost_festival", "Ghost Festival", "中元节"},
    {8, 15, "mid_autumn", "Mid-Autumn Festival", "中秋节"},
    {9, 9, "double_ninth", "Double Ninth Festival", "重阳节"},
    {12, 8, "laba", "Laba Festival", "腊八节"},
}};

constexpr std::array<TSolarTermName, 24> SolarTermNames = {{
    {"chunfen", "Chunfen", "春分", "Spring Equinox"},
    {"qingming", "Qingming", "清明", "Pure Brightness"},
    {"guyu", "Guyu", "谷雨", "Grain Rain"},
    {"lixia", "Lixia", "立夏", "Start of Summer"},
    {"xiaoman", "Xiaoman", "小满", "Grain Buds"},
    {"mangzhong", "Mangzhong", "芒种", "Grain in Ear"},
    {"xiazhi", "Xiazhi", "夏至", "Summer Solstice"},
    {"xiaoshu", "Xiaoshu", "小暑", "Minor Heat"},
    {"dashu", "Dashu", "大暑", "Major Heat"},
    {"liqiu", "Liqiu", "立秋", "Start of Autumn"},
    {"chushu", "Chushu", "处暑", "End of Heat"},
    {"bailu", "Bailu", "白露", "White Dew"},
    {"qiufen", "Qiufen", "秋分", "Autumn Equinox"},
    {"hanlu", "Hanlu", "寒露", "Cold Dew"},
    {"shuangjiang", "Shuangjiang", "霜降", "Frost's Descent"},
    {"lidong", "Lidong", "立冬", "Start of Winter"},
    {"xiaoxue", "Xiaoxue", "小雪", "Minor Snow"},
    {"daxue", "Daxue", "大雪", "Major Snow"},
    {"dongzhi", "Dongzhi", "冬至", "Winter Solstice"},
    {"xiaohan", "Xiaohan", "小寒", "Minor Cold"},
    {"dahan", "Dahan", "大寒", "Major Cold"},
    {"lichun", "Lichun", "立春", "Start of Spring"},
    {"yushui", "Yushui", "雨水", "Rain Water"},
    {"jingzhe", "Jingzhe", "惊蛰", "Awakening of Insects"},
}};

THoliday ChineseHoliday(TDateTime Day, std::string_view Key, std::string_view Name,
                        std::string_view Native, TChineseReckoning Reckoning) {
    THoliday h;
    h.Date = Day;
    h.Calendar = hcChinese;
    h.Key = Key;
    h.Name = Name;
    h.Native = Native;
    h.Chinese = DateToChinese(Day, Reckoning);
    return h;
}

// The Chinese festivals and solar terms of Span. The months are walked from the one that
// holds the first day of the year; each month start is converted once for its number, and
// each holiday day once for its record (so the record is exactly what the converter shows).
void AddChineseYear(int Year, const TYearSpan& Span, TChineseReckoning Reckoning,
                    std::vector<THoliday>& Out) {
    // A year holds at most 13 month starts and part of the month before the first.
    constexpr int maxMonths = 15;
    TDateTime start = chinese::NewMoonDayOnOrBefore(Span.From + 1, Reckoning);
    int months = 0;
    for (; start < Span.To && months < maxMonths; ++months) {
        const TChineseDate month = DateToChinese(start, Reckoning);
        const TDateTime next = chinese::NewMoonDayOnOrAfter(start + 1, Reckoning);
        if (!(next > start + 27)) throw E_OutOfAlgorithmRange("No progress in the month search");
        if (!month.LeapMonth) {
            if (month.Month == 1 && Span.Holds(start - 1))
                Out.push_back(ChineseHoliday(start - 1, "new_years_eve", "New Year's Eve", "除夕",
                                             Reckoning));
            for (const TChineseFestival& f : ChineseFestivals) {
                const TDateTime day = start + (f.Day - 1);
                if (f.Month == month.Month && day < next && Span.Holds(day))
                    Out.push_back(ChineseHoliday(day, f.Key, f.Name, f.Native, Reckoning));
            }
        }
        start = next;
    }
    if (start < Span.To) throw E_OutOfAlgorithmRange("No progress in the month search");

    for (unsigned k = 0; k < SolarTermNames.size(); ++k) {
        const TDateTime instant = SolarTermInstant(Year, static_cast<std::uint8_t>(k));
        const TDateTime day = std::floor(chinese::ToChinaTime(instant, Reckoning));
        const TSolarTermName& n = SolarTermNames[k];
        if (Span.Holds(day)) Out.push_back(ChineseHoliday(day, n.Key, n.Name, n.Native, Reckoning));
    }
}

// ---- Christian ------------------------------------------------------------------------------

THoliday ChristianHoliday(TDateTime Day, const char* Key, const char* Name) {
    THoliday h;
    h.Date = Day;
    h.Calendar = hcChristian;
    h.Key = Key;
    h.Name = Name;
    return h;
}

// Epiphany, All Saints', Advent and Christmas of the reformed-calendar year Year.
void AddFixedFeasts(std::uint16_t Year, const TYearSpan& Span, std::vector<THoliday>& Out) {
    const auto add = [&](TDateTime Day, const char* Key, const char* Name) {
        if (Span.Holds(Day)) Out.push_back(ChristianHoliday(Day, Key, Name));
    };
    const TDateTime christmas = EncodeReformedDate(Year, 12, 25);
    // The fourth Sunday of Advent is the last Sunday before Christmas Day.
    const int back = WeekDay(christmas) == Sunday ? 7 : WeekDay(christmas);
    const TDateTime advent4 = christmas - back;
    add(EncodeReformedDate(Year, 1, 6), "epiphany", "Epiphany");
    add(EncodeReformedDate(Year, 11, 1), "all_saints", "All Saints' Day");
    add(advent4 - 21, "advent_1", "First Sunday of Advent");
    add(advent4 - 14, "advent_2", "Second Sunday of Advent");
    add(advent4 - 7, "advent_3", "Third Sunday of Advent");
    add(advent4, "advent_4", "Fourth Sunday of Advent");
    add(christmas, "christmas", "Christmas Day");
}

// The feasts that follow Easter Sunday of Year. They all lie in March to June, so they fall
// in the same Gregorian year also when Easter is a Julian-calendar date.
void AddMovableFeasts(int Year, const TYearSpan& Span, std::vector<THoliday>& Out) {
    struct TMovable {
        int Offset;  // days from Easter Sunday
        const char* Key;
        const char* Name;
    };
    static constexpr std::array<TMovable, 9> feasts = {{
        {-46, "ash_wednesday", "Ash Wednesday"},
        {-7, "palm_sunday", "Palm Sunday"},
        {-2, "good_friday", "Good Friday"},
        {0, "easter", "Easter Sunday"},
        {1, "easter_monday", "Easter Monday"},
        {39, "ascension", "Ascension Day"},
        {49, "pentecost", "Pentecost"},
        {56, "trinity_sunday", "Trinity Sunday"},
        {60, "corpus_christi", "Corpus Christi"},
    }};
    const TDateTime easter = EasterSunday(Year);
    for (const TMovable& f : feasts)
        if (Span.Holds(easter + f.Offset))
            Out.push_back(ChristianHoliday(easter + f.Offset, f.Key, f.Name));
}

// ---- The year -------------------------------------------------------------------------------

// Runs Add into a buffer; on an Exception the buffer is dropped and a warning names What.
template <typename F>
void Guarded(int Year, THolidayCalendar Calendar, const std::string& What,
             std::vector<THoliday>& Out, std::vector<THolidayWarning>* Warnings, F Add) {
    std::vector<THoliday> part;
    try {
        Add(part);
    } catch (const Exception& e) {
        if (Warnings)
            Warnings->push_back(
                {Year, Calendar,
                 std::to_string(Year) + ": " + What + " left out (" + e.Message() + ")"});
        return;
    }
    Out.insert(Out.end(), std::make_move_iterator(part.begin()),
               std::make_move_iterator(part.end()));
}

int CalendarRank(THolidayCalendar Calendar) {
    return Calendar == hcJewish ? 0 : Calendar == hcChinese ? 1 : 2;
}

}  // namespace

std::string_view HolidayCalendarName(THolidayCalendar Calendar) {
    switch (Calendar) {
        case hcJewish:
            return "jewish";
        case hcChinese:
            return "chinese";
        case hcChristian:
            return "christian";
    }
    return "";
}

const TSolarTermName& SolarTermName(unsigned Index) {
    if (Index >= SolarTermNames.size()) throw EConvertError("Invalid solar term index");
    return SolarTermNames[Index];
}

std::vector<THoliday> HolidaysOfYear(int Year, unsigned Calendars, bool Israel,
                                     std::vector<THolidayWarning>* Warnings,
                                     TChineseReckoning Reckoning) {
    std::vector<THoliday> out;
    if (Year < 1 || Year > 9999) {
        for (const THolidayCalendar c : {hcJewish, hcChinese, hcChristian})
            if ((Calendars & c) && Warnings)
                Warnings->push_back({Year, c,
                                     std::to_string(Year) + ": " +
                                         std::string(HolidayCalendarName(c)) +
                                         " holidays left out (Invalid year)"});
        return out;
    }
    const auto year = static_cast<std::uint16_t>(Year);
    const TDateTime from = EncodeDate(year, 1, 1);
    const TYearSpan span{from, from + (IsLeapYear(year) ? 366 : 365)};

    if (Calendars & hcJewish) {
        // Jewish year Year + 3760 runs from autumn Year - 1 to autumn Year; its Chanukah and
        // Asara B'Tevet may fall in January. The next year begins in the autumn of Year.
        for (const int jewishYear : {Year + 3760, Year + 3761})
            Guarded(Year, hcJewish, "Jewish holidays of the year " + std::to_string(jewishYear),
                    out, Warnings, [&](std::vector<THoliday>& part) {
                        AddJewishYear(static_cast<std::uint16_t>(jewishYear), Israel, span, part);
                    });
    }
    if (Calendars & hcChinese)
        Guarded(Year, hcChinese, "Chinese festivals and solar terms", out, Warnings,
                [&](std::vector<THoliday>& part) { AddChineseYear(Year, span, Reckoning, part); });
    if (Calendars & hcChristian) {
        // Before the reform the Christmas of the year before, on 25 December Julian, can be a
        // day of January in the Gregorian calendar.
        Guarded(Year, hcChristian, "Christian feasts with fixed dates", out, Warnings,
                [&](std::vector<THoliday>& part) {
                    if (Year > 1) AddFixedFeasts(static_cast<std::uint16_t>(Year - 1), span, part);
                    AddFixedFeasts(year, span, part);
                });
        Guarded(Year, hcChristian, "Christian feasts that depend on Easter", out, Warnings,
                [&](std::vector<THoliday>& part) { AddMovableFeasts(Year, span, part); });
    }
    std::stable_sort(out.begin(), out.end(), [](const THoliday& a, const THoliday& b) {
        if (a.Date != b.Date) return a.Date < b.Date;
        return CalendarRank(a.Calendar) < CalendarRank(b.Calendar);
    });
    return out;
}

}  // namespace almanix
