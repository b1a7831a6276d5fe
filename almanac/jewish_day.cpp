// One Jewish day: the table of the year's holy days and fasts, and the rules read from it.
#include "almanac/jewish_day.h"

#include <cmath>

#include "rtl/exceptions.h"

namespace almanix {

namespace {

using S = TJewishSchedule;

constexpr TFast NoFast = TFast::TzomGedaliah;  // read only where IsFast is set

// A one-day entry that is no fast.
constexpr TJewishFeastDay Entry(const char* Key, const char* Name, const char* Native,
                                int DayOfFeast, std::uint16_t Month, std::uint16_t D, S Schedule,
                                bool YomTov, int Offset = 0) {
    return {Key, Name, Native, DayOfFeast, Month, D, Offset, Schedule, YomTov, false, NoFast};
}
constexpr TJewishFeastDay FastEntry(const char* Key, const char* Name, const char* Native,
                                    std::uint16_t Month, std::uint16_t D, TFast Fast,
                                    bool YomTov = false) {
    return {Key, Name, Native, 0, Month, D, 0, S::Both, YomTov, true, Fast};
}

constexpr const char* ChanukahKey = "chanukah";
constexpr const char* ChanukahName = "Chanukah";
constexpr const char* ChanukahNative = "חנוכה";

}  // namespace

const std::array<TJewishFeastDay, 33> JewishFeastDays = {{
    Entry("rosh_hashana", "Rosh Hashana", "ראש השנה", 1, jmTishri, 1, S::Both, true),
    Entry("rosh_hashana", "Rosh Hashana", "ראש השנה", 2, jmTishri, 2, S::Both, true),
    FastEntry("tzom_gedaliah", "Tzom Gedaliah", "צום גדליה", jmTishri, 3, TFast::TzomGedaliah),
    FastEntry("yom_kippur", "Yom Kippur", "יום כיפור", jmTishri, 10, TFast::YomKippur, true),
    Entry("sukkot", "Sukkot", "סוכות", 1, jmTishri, 15, S::Both, true),
    Entry("sukkot", "Sukkot", "סוכות", 2, jmTishri, 16, S::Diaspora, true),
    Entry("hoshana_raba", "Hoshana Raba", "הושענא רבה", 0, jmTishri, 21, S::Both, false),
    Entry("shemini_atzeret", "Shemini Atzeret", "שמיני עצרת", 0, jmTishri, 22, S::Both, true),
    Entry("simchat_torah", "Simchat Torah", "שמחת תורה", 0, jmTishri, 22, S::Israel, true),
    Entry("simchat_torah", "Simchat Torah", "שמחת תורה", 0, jmTishri, 23, S::Diaspora, true),
    // Chanukah: eight days from 25 Kislev, into Tevet.
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 1, jmKislev, 25, S::Both, false, 0),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 2, jmKislev, 25, S::Both, false, 1),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 3, jmKislev, 25, S::Both, false, 2),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 4, jmKislev, 25, S::Both, false, 3),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 5, jmKislev, 25, S::Both, false, 4),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 6, jmKislev, 25, S::Both, false, 5),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 7, jmKislev, 25, S::Both, false, 6),
    Entry(ChanukahKey, ChanukahName, ChanukahNative, 8, jmKislev, 25, S::Both, false, 7),
    // Never on a Sabbath, but may fall on a Friday.
    FastEntry("asara_btevet", "Asara B'Tevet", "עשרה בטבת", jmTevet, 10, TFast::AsaraBTevet),
    Entry("tu_bishvat", "Tu BiShvat", "ט״ו בשבט", 0, jmShevat, 15, S::Both, false),
    FastEntry("taanit_esther", "Ta'anit Esther", "תענית אסתר", 0, 13, TFast::TaanitEsther),
    Entry("purim", "Purim", "פורים", 0, 0, 14, S::Both, false),
    Entry("shushan_purim", "Shushan Purim", "שושן פורים", 0, 0, 15, S::Both, false),
    Entry("pesach", "Pesach", "פסח", 1, jmNisan, 15, S::Both, true),
    Entry("pesach", "Pesach", "פסח", 2, jmNisan, 16, S::Diaspora, true),
    Entry("pesach", "Pesach", "פסח", 7, jmNisan, 21, S::Both, true),
    Entry("pesach", "Pesach", "פסח", 8, jmNisan, 22, S::Diaspora, true),
    Entry("lag_baomer", "Lag BaOmer", "ל״ג בעומר", 0, jmIyar, 18, S::Both, false),
    Entry("shavuot", "Shavuot", "שבועות", 0, jmSivan, 6, S::Israel, true),
    Entry("shavuot", "Shavuot", "שבועות", 1, jmSivan, 6, S::Diaspora, true),
    Entry("shavuot", "Shavuot", "שבועות", 2, jmSivan, 7, S::Diaspora, true),
    FastEntry("tzom_tammuz", "Tzom Tammuz", "צום תמוז", jmTammuz, 17, TFast::TzomTammuz),
    FastEntry("tisha_bav", "Tisha B'Av", "תשעה באב", jmAv, 9, TFast::TishaBAv),
}};

namespace {

// The fasts: where each falls, and where it goes when that day is a Sabbath.
struct TFastRule {
    std::uint16_t Month;  // 0: the Adar of Purim
    std::uint16_t Day;
    int ShiftFromSabbath;  // +1: the Sunday after; -2: the Thursday before
    TFastKind Kind;
};
constexpr std::array<TFastRule, 7> FastRules = {{
    {jmTishri, 3, 1, TFastKind::Minor},       // Tzom Gedaliah
    {jmTishri, 10, 0, TFastKind::YomKippur},  // never on a Friday or Sunday, kept on a Sabbath
    {jmTevet, 10, 0, TFastKind::Minor},       // Asara B'Tevet, never on a Sabbath
    {0, 13, -2, TFastKind::Minor},            // Ta'anit Esther
    {jmNisan, 14, -2, TFastKind::Minor},      // Ta'anit Bechorot, the firstborn's
    {jmTammuz, 17, 1, TFastKind::Minor},      // Tzom Tammuz
    {jmAv, 9, 1, TFastKind::TishaBAv},        // Tisha B'Av
}};

std::uint16_t MonthOf(const TJewishYear& Year, std::uint16_t Month) {
    return Month == 0 ? Year.LastAdar() : Month;
}

int Mod7(int n) {
    return ((n % 7) + 7) % 7;
}

bool IsYomTov(std::uint16_t Month, std::uint16_t DayOfMonth, bool Israel) {
    for (const TJewishFeastDay& f : JewishFeastDays)
        if (f.YomTov && f.Month == Month && f.Day == DayOfMonth && f.Offset == 0 &&
            KeptIn(f, Israel))
            return true;
    return false;
}

// The fast kept on Day.Month (weekday WeekDay) of Year.
TFastKind FastOn(const TJewishYear& Year, std::uint16_t Month, std::uint16_t DayOfMonth,
                 int WeekDay) {
    for (const TFastRule& r : FastRules) {
        if (MonthOf(Year, r.Month) != Month) continue;
        const int nominalWeekDay = Mod7(WeekDay - (DayOfMonth - r.Day));
        const int kept = r.Day + (nominalWeekDay == wdSaturday ? r.ShiftFromSabbath : 0);
        if (DayOfMonth == kept) return r.Kind;
    }
    return TFastKind::None;
}

// The day of the year of the Sabbath of Beshalach: the sixteenth after Simchat Torah of the
// diaspora (23 Tishri, never a Sabbath, so both schedules read Bereshit on the same day), as
// no festival and no joined pair comes before it.
int ShiraDayOfYear(int DayOfYear, int WeekDay) {
    constexpr int simchatTorah = 22;  // 23 Tishri
    const int weekDay23 = Mod7(WeekDay - (DayOfYear - simchatTorah));
    int toSabbath = Mod7(wdSaturday - weekDay23);
    if (toSabbath == 0) toSabbath = 7;
    return simchatTorah + toSabbath + 15 * 7;
}

TSpecialSabbath SpecialOf(const TJewishDay& D) {
    if (D.WeekDay != wdSaturday) return TSpecialSabbath::None;
    const std::uint16_t m = D.Month, d = D.Day, adar = D.Year.LastAdar();
    const auto in = [&](std::uint16_t Month, int From, int To) {
        return m == Month && d >= From && d <= To;
    };
    if (in(adar - 1u, 25, 30) || in(adar, 1, 1)) return TSpecialSabbath::Shekalim;
    if (in(adar, 8, 13)) return TSpecialSabbath::Zachor;
    if (in(adar, 17, 23)) return TSpecialSabbath::Parah;
    if (in(adar, 24, 29) || in(jmNisan, 1, 1)) return TSpecialSabbath::HaChodesh;
    if (in(jmNisan, 8, 14)) return TSpecialSabbath::HaGadol;
    if (in(jmTishri, 3, 9)) return TSpecialSabbath::Shuva;
    if (in(jmAv, 3, 9)) return TSpecialSabbath::Chazon;
    if (in(jmAv, 10, 16)) return TSpecialSabbath::Nachamu;
    if (D.DayOfYear == ShiraDayOfYear(D.DayOfYear, D.WeekDay)) return TSpecialSabbath::Shira;
    return TSpecialSabbath::None;
}

}  // namespace

TWeekDay WeekDayOf(TDateTime Day) {
    const auto n = static_cast<std::int64_t>(std::floor(Day));
    return static_cast<TWeekDay>(((n - 1) % 7 + 7) % 7);
}

TDateTime FastDay(const TJewishYear& Year, TFast Fast) {
    const TFastRule& r = FastRules[static_cast<std::size_t>(Fast)];
    const TDateTime nominal = Year.Start + JewishDayOfYear(Year, MonthOf(Year, r.Month), r.Day);
    return nominal + (WeekDayOf(nominal) == wdSaturday ? r.ShiftFromSabbath : 0);
}

TDateTime JewishFeastDate(const TJewishYear& Year, const TJewishFeastDay& Entry) {
    if (Entry.IsFast) return FastDay(Year, Entry.Fast);
    return Year.Start + JewishDayOfYear(Year, MonthOf(Year, Entry.Month), Entry.Day) + Entry.Offset;
}

TJewishDay JewishDayOf(const TJewishYear& Year, int DayOfYear, bool Israel) {
    TJewishDay r;
    r.Year = Year;
    r.DayOfYear = DayOfYear;
    JewishDateOfDayOfYear(Year, DayOfYear, r.Month, r.Day);
    r.Date = Year.Start + DayOfYear;
    r.WeekDay = WeekDayOf(r.Date);
    r.YomTov = IsYomTov(r.Month, r.Day, Israel);
    r.Holy = r.YomTov || r.WeekDay == wdSaturday;
    r.Festival =
        r.YomTov || ((r.Month == jmTishri || r.Month == jmNisan) && r.Day >= 15 && r.Day <= 21);
    r.RoshChodesh = r.Day == 30 || (r.Day == 1 && r.Month != jmTishri);
    if (!r.YomTov) {
        if (DayOfYear + 1 == Year.Length()) {
            r.FestivalEve = true;  // Rosh Hashana
        } else {
            std::uint16_t month = 0, day = 0;
            JewishDateOfDayOfYear(Year, DayOfYear + 1, month, day);
            r.FestivalEve = IsYomTov(month, day, Israel);
        }
    }
    r.Fast = FastOn(Year, r.Month, r.Day, r.WeekDay);
    r.Special = SpecialOf(r);
    return r;
}

TJewishDay JewishDayOf(TDateTime Date, bool Israel) {
    const TDateTime day = std::floor(Date);
    std::uint16_t month = 0, dayOfMonth = 0;
    const TJewishYear year = DateToJewishYear(day, month, dayOfMonth);
    return JewishDayOf(year, static_cast<int>(day - year.Start), Israel);
}

TJewishDay NextJewishDay(const TJewishDay& Day, bool Israel) {
    if (Day.DayOfYear + 1 < Day.Year.Length())
        return JewishDayOf(Day.Year, Day.DayOfYear + 1, Israel);
    return JewishDayOf(JewishYearOf(static_cast<std::uint16_t>(Day.Year.Year + 1)), 0, Israel);
}

}  // namespace almanix
