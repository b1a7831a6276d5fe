#include "almanac/native_dates.h"

#include "calendar/jewish.h"
#include "rtl/exceptions.h"

namespace almanix {

namespace {

// ---- Chinese ---------------------------------------------------------------------------

constexpr std::array<std::string_view, 11> NumberChars = {"〇", "一", "二", "三", "四", "五",
                                                          "六", "七", "八", "九", "十"};

// ---- Hebrew ----------------------------------------------------------------------------

constexpr std::string_view Geresh = "\u05F3";     // ׳
constexpr std::string_view Gershayim = "\u05F4";  // ״
constexpr std::array<std::string_view, 10> Units = {"",  "א", "ב", "ג", "ד",
                                                    "ה", "ו", "ז", "ח", "ט"};
constexpr std::array<std::string_view, 10> Tens = {"", "י", "כ", "ל", "מ", "נ", "ס", "ע", "פ", "צ"};
constexpr std::array<std::string_view, 5> Hundreds = {"", "ק", "ר", "ש", "ת"};
constexpr std::string_view Tav = "ת";

// Appends the letters of 1..999 and punctuates them: a geresh after a single letter, a
// gershayim before the last of several (every Hebrew letter takes two bytes of UTF-8). 15 and
// 16 are written 9 + 6 and 9 + 7, so that no number spells a divine name.
void AppendNumeral(std::string& Out, int Value) {
    const std::size_t from = Out.size();
    int hundreds = Value / 100;
    for (; hundreds > 4; hundreds -= 4) Out += Tav;
    Out += Hundreds[static_cast<std::size_t>(hundreds)];
    const int rest = Value % 100;
    if (rest == 15 || rest == 16) {
        Out += Units[9];
        Out += Units[static_cast<std::size_t>(rest - 9)];
    } else {
        Out += Tens[static_cast<std::size_t>(rest / 10)];
        Out += Units[static_cast<std::size_t>(rest % 10)];
    }
    if (Out.size() - from <= 2)
        Out += Geresh;
    else
        Out.insert(Out.size() - 2, Gershayim);
}

constexpr std::array<std::string_view, 13> HebrewMonths = {
    "ניסן", "אייר", "סיון", "תמוז", "אב",  "אלול",       "תשרי",
    "חשון", "כסלו", "טבת",  "שבט",  "אדר", "אדר ב\u05F3"};

}  // namespace

std::string ChineseSexagenary(long long Index) {
    const long long i = ((Index % 60) + 60) % 60;
    std::string out(ChineseStemChars[static_cast<std::size_t>(i % 10)]);
    out += ChineseBranchChars[static_cast<std::size_t>(i % 12)];
    return out;
}

namespace {

void AppendMonthWord(std::string& Out, int Month, bool Leap, bool Traditional) {
    if (Month < 1 || Month > 12) throw EConvertError("Invalid month");
    if (Leap) Out += Traditional ? "閏" : "闰";
    if (Month == 1)
        Out += "正";
    else if (Month == 11)
        Out += "冬";
    else if (Month == 12)
        Out += Traditional ? "臘" : "腊";
    else
        Out += NumberChars[static_cast<std::size_t>(Month)];
    Out += "月";
}

void AppendDayWord(std::string& Out, int Day) {
    if (Day < 1 || Day > 30) throw EConvertError("Invalid day");
    if (Day == 20 || Day == 30) {
        Out += NumberChars[static_cast<std::size_t>(Day / 10)];
        Out += NumberChars[10];
        return;
    }
    Out += Day <= 10 ? "初" : Day < 20 ? "十" : "廿";
    Out += NumberChars[static_cast<std::size_t>(Day <= 10 ? Day : Day % 10)];
}

}  // namespace

std::string ChineseMonthWord(int Month, bool Leap, bool Traditional) {
    std::string out;
    AppendMonthWord(out, Month, Leap, Traditional);
    return out;
}

std::string ChineseDayWord(int Day) {
    std::string out;
    AppendDayWord(out, Day);
    return out;
}

std::string ChineseDateNative(const TChineseDate& D, bool Traditional) {
    if (D.YearStem >= ChineseStemChars.size() || D.YearZodiac >= ChineseBranchChars.size())
        throw EConvertError("Invalid year");
    std::string out;
    out.reserve(32);
    out += ChineseStemChars[D.YearStem];
    out += ChineseBranchChars[D.YearZodiac];
    out += "年";
    AppendMonthWord(out, D.Month, D.LeapMonth, Traditional);
    AppendDayWord(out, D.Day);
    return out;
}

std::string HebrewNumeral(int Value) {
    if (Value < 1 || Value > 9999) throw EConvertError("Invalid number");
    const int thousands = Value / 1000, rest = Value % 1000;
    std::string out;
    if (thousands > 0) {
        out += Units[static_cast<std::size_t>(thousands)];
        out += Geresh;
    }
    if (rest > 0) AppendNumeral(out, rest);
    return out;
}

std::string HebrewYearNumeral(int Year) {
    if (Year < 1) throw EConvertError("Invalid year");
    std::string out;
    AppendNumeral(out, Year % 1000 > 0 ? Year % 1000 : Year / 1000 % 1000);
    return out;
}

std::string HebrewMonthName(int Month, bool LeapYear) {
    if (Month < 1 || Month > 13 || (Month == 13 && !LeapYear)) throw EConvertError("Invalid month");
    if (Month == 12 && LeapYear) return "אדר א\u05F3";
    return std::string(HebrewMonths[static_cast<std::size_t>(Month - 1)]);
}

std::string JewishDateNative(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    if (Day < 1 || Day > 30) throw EConvertError("Invalid day");
    const bool leap = Month >= 12 && Month <= 13 && JewishYearType(Year) >= 3;
    std::string out;
    out.reserve(40);
    AppendNumeral(out, Day);
    out += ' ';
    out += HebrewMonthName(Month, leap);
    out += ' ';
    AppendNumeral(out, Year % 1000 > 0 ? Year % 1000 : Year / 1000 % 1000);
    return out;
}

}  // namespace almanix
