// One Jewish day: what the calendar alone says about a date, by the diaspora's or Israel's
// schedule. The holidays of a year (holidays.h), the Jewish times (zmanim.h) and the weekly
// portion (parsha.h) all read their rules here: which days are holy (no work), which are
// festival days, which fast is kept on a day with its postponement, which days are Rosh
// Chodesh, a festival's eve or a special Sabbath.
//
// Months are numbered as calendar/jewish.h numbers them (TJewishMonth: Nisan 1 .. Adar 2 13);
// weekdays 0 = Sunday .. 6 = Saturday.
//
// Reference: Reingold & Dershowitz, Calendrical Calculations, ch. "The Hebrew Calendar"
// (holidays, fasts and their postponements); Shulchan Arukh, Orach Chayim 685 (the four
// special Sabbaths), 430 (Shabbat HaGadol), 428 (the portions).
#pragma once

#include <array>
#include <cstdint>

#include "calendar/jewish.h"
#include "rtl/types.h"

namespace almanix {

// Weekdays of a whole TDateTime, 0 = Sunday .. 6 = Saturday.
enum TWeekDay : int {
    wdSunday = 0,
    wdMonday,
    wdTuesday,
    wdWednesday,
    wdThursday,
    wdFriday,
    wdSaturday
};

// Given:    Day   a TDateTime; its time of day is ignored
// Returned: its weekday (day 1, 31 December 1899, was a Sunday; the count runs on unbroken
//           across 1582)
TWeekDay WeekDayOf(TDateTime Day);

// English names of the weekdays, entry TWeekDay: "Sunday" .. "Saturday".
inline constexpr std::array<const char*, 7> WeekDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

enum class TFastKind { None, Minor, TishaBAv, YomKippur };

// The special Sabbaths: the four before Pesach (Shekalim on or before 1 Adar, Zachor before
// Purim, Parah before HaChodesh, HaChodesh on or before 1 Nisan; the Adar of Purim in a leap
// year), HaGadol before Pesach, Shuva between Rosh Hashana and Yom Kippur, Shira (the
// Sabbath of Beshalach), Chazon before and Nachamu after Tisha B'Av.
enum class TSpecialSabbath {
    None,
    Shekalim,
    Zachor,
    Parah,
    HaChodesh,
    HaGadol,
    Shuva,
    Shira,
    Chazon,
    Nachamu
};

struct TJewishDay {
    TDateTime Date = 0;  // 00:00 of the civil day (the evening before belongs to it)
    TJewishYear Year;    // the Jewish year that holds it
    std::uint16_t Month = 0, Day = 0;
    int DayOfYear = 0;  // days from 1 Tishri
    TWeekDay WeekDay = wdSunday;
    bool YomTov = false;    // a festival day on which work is forbidden (not the Sabbath as such)
    bool Holy = false;      // the Sabbath or a yom tov
    bool Festival = false;  // a yom tov or an intermediate day: a Sabbath then reads no portion
    bool RoshChodesh = false;
    bool FestivalEve = false;          // no yom tov itself, and a yom tov begins this evening
    TFastKind Fast = TFastKind::None;  // the fast kept on this day, postponements applied
    TSpecialSabbath Special = TSpecialSabbath::None;
};

// Given:    Date     a whole TDateTime of the reformed calendar (time of day ignored)
//           Israel   Israel's schedule (one festival day where the diaspora keeps two)
// Returned: the day's rules, from one conversion of the date
// Notes:    Raises the errors of DateToJewish outside its range.
TJewishDay JewishDayOf(TDateTime Date, bool Israel);

// The same for a date whose Jewish year and day of that year are known (no conversion).
// Raises E_OutOfAlgorithmRange "Out of range of the algorithm" for a DayOfYear outside Year.
TJewishDay JewishDayOf(const TJewishYear& Year, int DayOfYear, bool Israel);

// The day after Day (the next year converted only when Day is 29 Elul).
TJewishDay NextJewishDay(const TJewishDay& Day, bool Israel);

// The schedules a day of the table below is kept in.
enum class TJewishSchedule : std::uint8_t { Both, Diaspora, Israel };

// The fasts as the holidays list them, in the order of the year. The fast of the firstborn
// (14 Nisan) is kept as the Jewish times keep it but listed among no holidays.
enum class TFast {
    TzomGedaliah,
    YomKippur,
    AsaraBTevet,
    TaanitEsther,
    TaanitBechorot,
    TzomTammuz,
    TishaBAv
};

// Given:    Year   a Jewish year
//           Fast   one of the fasts
// Returned: the day it is kept in Year: a fast falling on a Sabbath moves to the Sunday after
//           it (Tzom Gedaliah, Tzom Tammuz, Tisha B'Av); Ta'anit Esther (13 of the Adar of
//           Purim) and Ta'anit Bechorot (14 Nisan) move back to the Thursday before
TDateTime FastDay(const TJewishYear& Year, TFast Fast);

// The major holidays, fasts and festival days of a year, in the order of the year: the one
// table from which the holidays are listed and the holy days and fasts of JewishDayOf are
// told. A holiday of several days has one entry per day.
struct TJewishFeastDay {
    const char* Key;      // stable ASCII key: "yom_kippur"
    const char* Name;     // English: "Pesach"
    const char* Native;   // Hebrew: "פסח"
    int DayOfFeast;       // 1.. for a day of a holiday of several days ("Pesach VII"), else 0
    std::uint16_t Month;  // TJewishMonth; 0 for the Adar of Purim (Adar 2 in a leap year)
    std::uint16_t Day;
    int Offset;  // days added to Day.Month (the days of Chanukah)
    TJewishSchedule Schedule;
    bool YomTov;  // no work
    bool IsFast;  // the date is FastDay(Year, Fast)
    TFast Fast;
};
extern const std::array<TJewishFeastDay, 33> JewishFeastDays;

// Given:    Year    a Jewish year
//           Entry   an entry of JewishFeastDays
// Returned: the day it is kept in Year (fasts with their postponements)
// Notes:    Raises the errors of JewishToDate.
TDateTime JewishFeastDate(const TJewishYear& Year, const TJewishFeastDay& Entry);

// Whether Entry is kept in the diaspora (Israel false) or in Israel.
inline bool KeptIn(const TJewishFeastDay& Entry, bool Israel) {
    return Entry.Schedule == TJewishSchedule::Both ||
           (Entry.Schedule == TJewishSchedule::Israel) == Israel;
}

}  // namespace almanix
