// Chinese and Jewish dates written in their own scripts, computed from the calendars' records:
// "甲辰年闰四月廿九" (Simplified or Traditional characters) and "כ״ה כסלו תשפ״ה" (Hebrew letters by
// gematria, without vowel points). The windows and almanix-cli share these writers. All texts
// are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/chinese.h"

namespace almanix {

// ---- Chinese ---------------------------------------------------------------------------

// The heavenly stems 甲 … 癸 and earthly branches 子 … 亥, in the order of TChineseDate's
// YearStem and YearZodiac (the same in Simplified and Traditional characters).
inline constexpr std::array<std::string_view, 10> ChineseStemChars = {"甲", "乙", "丙", "丁", "戊",
                                                                      "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> ChineseBranchChars = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// Given:    Index   position in the sixty-day (or sixty-year) cycle, any integer; 0 is 甲子
// Returned: its stem and branch, "甲子" … "癸亥"
std::string ChineseSexagenary(long long Index);

// Given:    Month         1..12
//           Leap          the month is a leap month
//           Traditional   Traditional characters (閏, 臘) instead of Simplified (闰, 腊)
// Returned: "正月", "二月" … "十月", "冬月", "腊月", with "闰" before a leap month: "闰四月"
// Notes:    Raises EConvertError "Invalid month" outside 1..12.
std::string ChineseMonthWord(int Month, bool Leap, bool Traditional);

// Given:    Day   1..30
// Returned: "初一" … "初十", "十一" … "二十", "廿一" … "廿九", "三十" (the same in both scripts)
// Notes:    Raises EConvertError "Invalid day" outside 1..30.
std::string ChineseDayWord(int Day);

// Given:    D             a Chinese date as DateToChinese fills it (YearStem, YearZodiac,
//                         Month, LeapMonth and Day are read)
//           Traditional   Traditional characters instead of Simplified
// Returned: the year by stem and branch (counted from its new year, as YearStem and
//           YearZodiac are), month and day: "甲辰年正月初一", "甲辰年闰四月廿九"
// Notes:    Raises the errors of ChineseMonthWord and ChineseDayWord, and EConvertError
//           "Invalid year" for a stem or branch out of range.
std::string ChineseDateNative(const TChineseDate& D, bool Traditional);

// ---- Hebrew ----------------------------------------------------------------------------

// Given:    Value   1..9999
// Returned: Value in Hebrew letters (gematria): hundreds beyond 400 as ת followed by the
//           rest (תת = 800, תתק = 900), 15 and 16 as ט״ו and ט״ז (also inside larger numbers:
//           תשט״ו), a thousands digit as its letter with a geresh in front of the rest
//           (ה׳תשפ״ה); a gershayim (U+05F4) before the last letter of a group of two letters or
//           more, a geresh (U+05F3) after a single letter: "ה׳", "כ״ה", "ת״ת"
// Notes:    Raises EConvertError "Invalid number" outside 1..9999.
std::string HebrewNumeral(int Value);

// Given:    Year   Jewish year (anno mundi), 1..99999
// Returned: the year as it is written, the thousands left out: 5785 -> "תשפ״ה", 5800 -> "ת״ת";
//           a year with no hundreds, tens or units (6000) keeps its thousands: "ו׳"
// Notes:    Raises EConvertError "Invalid year" below 1.
std::string HebrewYearNumeral(int Year);

// Given:    Month      1 (Nisan) .. 13 (Adar 2), the numbering of calendar/jewish.h
//           LeapYear   the year has thirteen months
// Returned: the month's name without vowel points: "ניסן" … "אלול", "תשרי" … "אדר"; in a
//           leap year month 12 is "אדר א׳" and month 13 "אדר ב׳"
// Notes:    Raises EConvertError "Invalid month" outside 1..13, or 13 in a common year.
std::string HebrewMonthName(int Month, bool LeapYear);

// Given:    Year, Month, Day   a Jewish date as DateToJewish gives it (months from Nisan)
// Returned: day, month and year in Hebrew letters: "כ״ה כסלו תשפ״ה", "ה׳ תשרי תרס״א",
//           "י״ד אדר ב׳ תשפ״ד"
// Notes:    Whether Year is a leap year is asked of JewishYearType (months 12 and 13 only), with
//           its errors (for months 12 and 13 only); raises the errors of HebrewNumeral for a day
//           outside 1..30 and of HebrewMonthName.
std::string JewishDateNative(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day);

}  // namespace almanix
