// Anniversaries kept by the Jewish or the Chinese calendar: birthdays and yahrzeits (the
// anniversary of a death), their Gregorian dates over a window of Gregorian years, and the
// personal file of dates that lists them.
//
// The Jewish rules (Reingold & Dershowitz, Calendrical Calculations, ch. "The Hebrew
// Calendar", hebrew-birthday and yahrzeit):
//  - Birthday: one born in Adar of a common year or in Adar 2 of a leap year keeps the year's
//    last Adar (Adar 2 in a leap year); otherwise the same month and day, a day missing from
//    the month running on into the next: 30 Cheshvan or 30 Kislev becomes the 1st of the next
//    month in a year without it, 30 Adar 1 becomes 1 Nisan in a common year.
//  - Yahrzeit: a death on 30 Cheshvan (30 Kislev) whose first anniversary year lacks that day
//    is kept on the day before 1 Kislev (1 Tevet) in every year; a death in Adar 2 in the
//    last Adar; a death on 30 Adar 1 on 30 Shevat in a common year; a death in Adar of a
//    common year in Adar 1 of a leap year (TAdarCustom::First: Reingold & Dershowitz, and the
//    Rema's gloss on Shulchan Arukh, Orach Chayim 568:7), in Adar 2 (Second: the Shulchan
//    Arukh there) or in both (Both: the custom of keeping it in each Adar, Magen Avraham
//    568:20); otherwise as a birthday.
// The Chinese rule (the custom of the lunar birthday): the same month and day; a birthday in a
// leap month is kept in that leap month in a year that has it and in the ordinary month of
// the same number otherwise; day 30 in a month of 29 days on day 29. A birthday in an
// ordinary month is kept in the ordinary month only, never in a leap month of its number.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "calendar/chinese.h"
#include "rtl/types.h"

namespace almanix {

enum class TAnniversaryKind { Birthday, Yahrzeit };
enum class TAnniversaryCalendar { Jewish, Chinese };
// Where a yahrzeit of Adar of a common year is kept in a leap year.
enum class TAdarCustom { First, Second, Both };

// "birthday", "yahrzeit"; "jewish", "chinese".
const char* AnniversaryKindName(TAnniversaryKind Kind);
const char* AnniversaryCalendarName(TAnniversaryCalendar Calendar);

struct TJewishYmd {
    std::uint16_t Year = 0, Month = 0, Day = 0;  // calendar/jewish.h numbering
};

// One event: a birth or a death, on a day of the calendar it is kept by.
struct TAnniversaryEvent {
    std::optional<std::string> Name;  // none: written as null
    TAnniversaryKind Kind = TAnniversaryKind::Birthday;
    TAnniversaryCalendar Calendar = TAnniversaryCalendar::Jewish;
    TJewishYmd Jewish;       // the day of the event (Calendar Jewish)
    TChineseDate Chinese{};  // the day of the event (Calendar Chinese): Cycle, YearOfCycle,
                             // Month, LeapMonth, Day
    TDateTime Original = 0;  // the Gregorian (civil) day of the event, 00:00
};

// Given:    Year, Month, Day   a Jewish date (checked as JewishToDate checks it)
// Returned: the event, Original the civil day whose daytime has that date
TAnniversaryEvent JewishEvent(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day,
                              TAnniversaryKind Kind,
                              std::optional<std::string> Name = std::nullopt);
// Given:    Day          the civil day of the birth or death (time of day ignored)
//           AfterSunset  the event was after sunset: it belongs to the next Jewish date
// Returned: the event kept by the Jewish calendar; Original is Day
// Notes:    Raises the errors of DateToJewish.
TAnniversaryEvent GregorianEvent(TDateTime Day, bool AfterSunset, TAnniversaryKind Kind,
                                 std::optional<std::string> Name = std::nullopt);
// Given:    Date   Cycle, YearOfCycle, Month, LeapMonth, Day (checked by ChineseToDate)
TAnniversaryEvent ChineseEvent(const TChineseDate& Date, TAnniversaryKind Kind,
                               std::optional<std::string> Name = std::nullopt,
                               TChineseReckoning Reckoning = crDynamical);

// Given:    Event   the Jewish date of a birth or death
//           Kind, Adar
//           Year    the Jewish year of the anniversary
// Returned: the civil days kept in Year: one, or two for Adar TAdarCustom::Both in a leap
//           year; in date order
// Notes:    Raises the errors of JewishYearOf for Year and for Event.Year + 1.
std::vector<TDateTime> JewishAnniversaryDays(const TJewishYmd& Event, TAnniversaryKind Kind,
                                             std::uint16_t Year, TAdarCustom Adar);

// Given:    Event       a Chinese date (Month, LeapMonth, Day are read)
//           YearCount   the Chinese year of the anniversary (TChineseDate::YearCount)
// Returned: the civil day kept that year
// Notes:    Raises the errors of ChineseToDate outside its years.
TDateTime ChineseAnniversaryDay(const TChineseDate& Event, std::int32_t YearCount,
                                TChineseReckoning Reckoning = crDynamical);

// One anniversary.
struct TAnniversary {
    std::optional<std::string> Name;
    TAnniversaryKind Kind = TAnniversaryKind::Birthday;
    TAnniversaryCalendar Calendar = TAnniversaryCalendar::Jewish;
    TDateTime Date = 0;      // the civil day kept, 00:00; printed in the Gregorian calendar
    TJewishYmd Jewish;       // the Jewish date of Date (Calendar Jewish)
    TChineseDate Chinese{};  // the Chinese date of Date (Calendar Chinese), as DateToChinese
    TDateTime Original = 0;  // the civil day of the event
    int Years = 0;           // the anniversary's number: years of its calendar since the event
};

// Given:    Events          the events
//           FromYear, ToYear  a window of proleptic Gregorian years (1..9999), both included
//           Adar            the custom for yahrzeits of Adar of a common year
// Returned: every anniversary (the event's years after it only) whose civil day falls in the
//           window, in date order; on one day in the order of Events. A Jewish date can fall
//           twice in one Gregorian year and once in none.
// Notes:    Raises EConvertError "Invalid year" for a window outside 1..9999 or ending before
//           it begins, and the errors of the calendar routines for years they cannot reckon.
std::vector<TAnniversary> AnniversariesOf(const std::vector<TAnniversaryEvent>& Events,
                                          int FromYear, int ToYear,
                                          TAdarCustom Adar = TAdarCustom::First,
                                          TChineseReckoning Reckoning = crDynamical);

// The personal file of dates: CSV (RFC 4180 quoting) with the header
//   name,calendar,date,kind,after_sunset
// calendar "jewish" with YEAR/MONTH/DAY (Nisan = 1 .. Adar 2 = 13), "chinese" with
// CYCLE/YEAR/MONTH/DAY ("L" before a leap month: 78/41/L4/29), "gregorian" with YYYY-MM-DD kept
// by the Jewish calendar; kind "birthday" or "yahrzeit"; after_sunset "yes" or empty
// (gregorian only). An empty name is none; blank lines are skipped.
//
// Given:    In        the text
//           FileName  the name used in messages
// Returned: the events, in the order of the file
// Notes:    Raises EConvertError "FILE:LINE: what is wrong" at the first bad line (the header is
//           line 1), and "FILE: ..." for an empty file or a wrong header.
std::vector<TAnniversaryEvent> ParseDatesFile(std::istream& In, const std::string& FileName,
                                              TChineseReckoning Reckoning = crDynamical);
// The same from a file; raises EConvertError "FILE: cannot be read" when it cannot be opened.
std::vector<TAnniversaryEvent> ReadDatesFile(const std::string& Path,
                                             TChineseReckoning Reckoning = crDynamical);

}  // namespace almanix
