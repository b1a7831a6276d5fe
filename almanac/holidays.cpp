// Holidays of the Jewish, Chinese and Christian calendars for one Gregorian year.
#include "almanac/holidays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "almanac/jewish_day.h"
#include "almanac/native_dates.h"
#include "astro/solar_terms.h"
#include "calendar/easter.h"
#include "calendar/jewish.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "time/reformed.h"

namespace almanix {

namespace {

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

// The holidays of the Jewish year Year (1 Tishri to 29 Elul) that fall in Span, from the one
// table of the year's days (almanac/jewish_day.h).
void AddJewishYear(std::uint16_t Year, bool Israel, const TYearSpan& Span,
                   std::vector<THoliday>& Out) {
    const TJewishYear year = JewishYearOf(Year);
    for (const TJewishFeastDay& f : JewishFeastDays) {
        if (!KeptIn(f, Israel)) continue;
        const TDateTime date = JewishFeastDate(year, f);
        if (!Span.Holds(date)) continue;
        THoliday h;
        h.Date = date;
        h.Calendar = hcJewish;
        h.Key = f.Key;
        h.Name = f.Name;
        h.Native = f.Native;
        if (f.DayOfFeast > 0) {
            h.Name += ' ' + Roman(f.DayOfFeast);
            h.Native += ' ' + HebrewNumeral(f.DayOfFeast);
        }
        h.JewishYear = Year;
        JewishDateOfDayOfYear(year, static_cast<int>(date - year.Start), h.JewishMonth,
                              h.JewishDay);
        Out.push_back(std::move(h));
    }
}

// The names of the days of the Jewish year beyond the major holidays.
struct TYearDayName {
    const char* Key;
    const char* Name;
    const char* Native;
};

constexpr std::array<TYearDayName, 10> SpecialSabbathNames = {{
    {"", "", ""},
    {"shabbat_shekalim", "Shabbat Shekalim", "שבת שקלים"},
    {"shabbat_zachor", "Shabbat Zachor", "שבת זכור"},
    {"shabbat_parah", "Shabbat Parah", "שבת פרה"},
    {"shabbat_hachodesh", "Shabbat HaChodesh", "שבת החודש"},
    {"shabbat_hagadol", "Shabbat HaGadol", "שבת הגדול"},
    {"shabbat_shuva", "Shabbat Shuva", "שבת שובה"},
    {"shabbat_shira", "Shabbat Shira", "שבת שירה"},
    {"shabbat_chazon", "Shabbat Chazon", "שבת חזון"},
    {"shabbat_nachamu", "Shabbat Nachamu", "שבת נחמו"},
}};
constexpr TYearDayName PesachSheni{"pesach_sheni", "Pesach Sheni", "פסח שני"};
constexpr TYearDayName TuBAv{"tu_bav", "Tu B'Av", "ט״ו באב"};
constexpr TYearDayName PurimKatan{"purim_katan", "Purim Katan", "פורים קטן"};
constexpr TYearDayName ShushanPurimKatan{"shushan_purim_katan", "Shushan Purim Katan",
                                         "שושן פורים קטן"};
constexpr TYearDayName LeilSelichot{"leil_selichot", "Leil Selichot", "ליל סליחות"};
constexpr TYearDayName YomHaShoah{"yom_hashoah", "Yom HaShoah", "יום השואה"};
constexpr TYearDayName YomHaZikaron{"yom_hazikaron", "Yom HaZikaron", "יום הזיכרון"};
constexpr TYearDayName YomHaAtzmaut{"yom_haatzmaut", "Yom HaAtzma'ut", "יום העצמאות"};
constexpr TYearDayName YomYerushalayim{"yom_yerushalayim", "Yom Yerushalayim", "יום ירושלים"};

// The years the national days were instituted (anno mundi) and the one from which a Monday
// Yom HaAtzma'ut moves to the Tuesday.
constexpr std::uint16_t IndependenceFrom = 5708, ShoahFrom = 5711, JerusalemFrom = 5728,
                        MondayMoveFrom = 5764;

// Yom HaZikaron's day of Iyar (Yom HaAtzma'ut is the next), kept off the Sabbath, Friday and,
// from 5764, Sunday evening after the Sabbath (Monday Yom HaAtzma'ut).
std::uint16_t ZikaronDay(const TJewishYear& Year) {
    const TWeekDay fifth = WeekDayOf(Year.Start + JewishDayOfYear(Year, jmIyar, 5));
    if (fifth == wdFriday) return 3;
    if (fifth == wdSaturday) return 2;
    if (fifth == wdMonday && Year.Year >= MondayMoveFrom) return 5;
    return 4;
}

// Yom HaShoah's day of Nisan: 27, off Friday and Sunday.
std::uint16_t ShoahDay(const TJewishYear& Year) {
    const TWeekDay w = WeekDayOf(Year.Start + JewishDayOfYear(Year, jmNisan, 27));
    return w == wdFriday ? 26 : w == wdSunday ? 28 : 27;
}

// The Saturday whose night begins the selichot before the Rosh Hashana on NextRoshHashana: at
// least four days of them, so a week earlier when Rosh Hashana falls on a Monday or Tuesday.
TDateTime SelichotBefore(TDateTime NextRoshHashana) {
    const TWeekDay w = WeekDayOf(NextRoshHashana);
    int back = (w - wdSaturday + 7) % 7;
    if (back == 0) back = 7;
    if (w == wdMonday || w == wdTuesday) back += 7;
    return NextRoshHashana - back;
}

// The days of JewishDays of the Jewish year Year that fall in Span.
void AddJewishYearDays(std::uint16_t Year, bool Israel, unsigned JewishDays, const TYearSpan& Span,
                       std::vector<THoliday>& Out) {
    const TJewishYear year = JewishYearOf(Year);
    const auto add = [&](TDateTime Date, const std::string& Key, const std::string& Name,
                         const std::string& Native) -> THoliday* {
        if (!Span.Holds(Date)) return nullptr;
        THoliday h;
        h.Date = Date;
        h.Calendar = hcJewish;
        h.Key = Key;
        h.Name = Name;
        h.Native = Native;
        h.JewishYear = Year;
        JewishDateOfDayOfYear(year, static_cast<int>(Date - year.Start), h.JewishMonth,
                              h.JewishDay);
        Out.push_back(std::move(h));
        return &Out.back();
    };
    const auto addName = [&](TDateTime Date, const TYearDayName& N) {
        add(Date, N.Key, N.Name, N.Native);
    };
    const auto dayOf = [&](std::uint16_t Month, std::uint16_t Day) {
        return year.Start + JewishDayOfYear(year, Month, Day);
    };

    for (int doy = 0; doy < year.Length(); ++doy) {
        if (!Span.Holds(year.Start + doy)) continue;
        const TJewishDay d = JewishDayOf(year, doy, Israel);
        if ((JewishDays & jdYearDays) && d.RoshChodesh) {
            std::uint16_t month = d.Month, day = 0;
            if (d.Day == 30) JewishDateOfDayOfYear(year, doy + 1, month, day);
            add(d.Date, "rosh_chodesh", "Rosh Chodesh " + EnglishMonthName(month, year.Leap()),
                "ראש חודש " + HebrewMonthName(month, year.Leap()));
        }
        if ((JewishDays & jdYearDays) && d.Special != TSpecialSabbath::None)
            addName(d.Date, SpecialSabbathNames[static_cast<std::size_t>(d.Special)]);
        if (const std::uint16_t next = MonthBlessedOn(d); (JewishDays & jdMolad) && next) {
            THoliday* h = add(d.Date, "shabbat_mevarchim",
                              "Shabbat Mevarchim " + EnglishMonthName(next, year.Leap()),
                              "שבת מברכים " + HebrewMonthName(next, year.Leap()));
            if (h) h->Molad = MoladOf(Year, next);
        }
    }
    if (JewishDays & jdYearDays) {
        addName(dayOf(jmIyar, 14), PesachSheni);
        addName(dayOf(jmAv, 15), TuBAv);
        if (year.Leap()) {
            addName(dayOf(jmAdar, 14), PurimKatan);
            addName(dayOf(jmAdar, 15), ShushanPurimKatan);
        }
        addName(SelichotBefore(year.Start + year.Length()), LeilSelichot);
        if (Year >= ShoahFrom) addName(dayOf(jmNisan, ShoahDay(year)), YomHaShoah);
        if (Year >= IndependenceFrom) {
            const std::uint16_t zikaron = ZikaronDay(year);
            addName(dayOf(jmIyar, zikaron), YomHaZikaron);
            addName(dayOf(jmIyar, static_cast<std::uint16_t>(zikaron + 1)), YomHaAtzmaut);
        }
        if (Year >= JerusalemFrom) addName(dayOf(jmIyar, 28), YomYerushalayim);
    }
    if (JewishDays & jdOmer) {
        const TDateTime pesach = dayOf(jmNisan, 15);
        for (int n = 1; n <= 49; ++n) {
            THoliday* h =
                add(pesach + n, "omer", "Omer day " + std::to_string(n), HebrewOmerCount(n));
            if (h) h->Omer = OmerOf(n);
        }
    }
}

// Daf Yomi on the days of Span from the first cycle on.
void AddDafYomi(const TYearSpan& Span, std::vector<THoliday>& Out) {
    for (TDateTime day = std::max(Span.From, DafYomiStart); day < Span.To; day += 1) {
        THoliday h;
        h.Date = day;
        h.Calendar = hcJewish;
        h.Key = "daf_yomi";
        h.DafYomi = DafYomiOn(day);
        h.Name = h.DafYomi->Name;
        h.Native = h.DafYomi->Native;
        DateToJewish(day, h.JewishYear, h.JewishMonth, h.JewishDay);
        Out.push_back(std::move(h));
    }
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
    const int back = WeekDayOf(christmas) == wdSunday ? 7 : WeekDayOf(christmas);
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
                                     TChineseReckoning Reckoning, unsigned JewishDays) {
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
                        if (JewishDays & (jdYearDays | jdOmer | jdMolad))
                            AddJewishYearDays(static_cast<std::uint16_t>(jewishYear), Israel,
                                              JewishDays, span, part);
                    });
        if (JewishDays & jdDafYomi)
            Guarded(Year, hcJewish, "Daf Yomi", out, Warnings,
                    [&](std::vector<THoliday>& part) { AddDafYomi(span, part); });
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
