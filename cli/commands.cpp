#include "cli/commands.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "almanac/almanac.h"
#include "almanac/day_view.h"
#include "almanac/moon_view.h"
#include "almanac/native_dates.h"
#include "astro/delta_t.h"
#include "calendar/chinese.h"
#include "calendar/jewish.h"
#include "cli/fixed_record.h"
#include "cli/ics.h"
#include "cli/picture_module.h"
#include "cli/text.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"
#include "time/reformed.h"

namespace almanix::cli {

namespace {

// The text of Path, or "-" when it is null.
std::string Show(const Record& R, const std::string& Path) {
    const Value& value = R.Get(Path);
    return value.IsNull() ? std::string("-") : ScalarText(value);
}

TextColumn Field(const std::string& Title, int Width, const std::string& Path) {
    return {Title, Width, [Path](const Record& R) { return Show(R, Path); }};
}

// A number with four decimals, or "-" when it is null.
TextColumn Fixed4(const std::string& Title, const std::string& Path) {
    return {Title, 9, [Path](const Record& R) {
                const Value& value = R.Get(Path);
                return value.IsNull() ? std::string("-") : FixedNumber(value.ToDouble(), 4);
            }};
}

// The instant columns of a table: the ISO text in the zone and the raw TDateTime.
std::vector<TextColumn> InstantColumns(const Zone& In) {
    const std::string title = "Instant (" + In.Label() + ")";
    const int width = std::max(In.Dynamical() ? 19 : 25, static_cast<int>(title.size()));
    return {Field(title, width, "iso"), Field("TDateTime", 18, "tdatetime")};
}

// ---- Days in every reckoning ----------------------------------------------------------

// The jewish.* and chinese.* columns, shared by day and holiday records.
const ColumnList JewishColumns = {"jewish.year", "jewish.month", "jewish.day", "jewish.month_name"};
const ColumnList ChineseColumns = {
    "chinese.cycle",      "chinese.year_of_cycle", "chinese.year_count",          "chinese.month",
    "chinese.leap_month", "chinese.leap_year",     "chinese.year_has_leap_month", "chinese.day",
    "chinese.zodiac",     "chinese.stem"};

// The columns Parts, one after the other.
ColumnList Joined(std::initializer_list<ColumnList> Parts) {
    ColumnList all;
    for (const ColumnList& part : Parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The dates in their own scripts (almanac/native_dates.h), last in every format.
const ColumnList NativeColumns = {"chinese.native", "chinese.native_traditional", "jewish.native"};

const ColumnList DayColumns =
    Joined({{"date", "tdatetime", "julian_day", "reformed.year", "reformed.month", "reformed.day"},
            JewishColumns,
            ChineseColumns,
            {"errors.jewish", "errors.chinese"},
            NativeColumns});

// The jewish.* and chinese.* fields of a day record (and of a holiday's).
// The CLI's name of a Jewish month: month 12 is "Adar 1" in a leap year and "Adar" in a
// common one, month 13 "Adar 2" (the windows keep the names of calendar/jewish.h).
std::string_view JewishMonthName(std::uint16_t Year, std::uint16_t Month) {
    if (Month == 12) return JewishYearType(Year) >= 3 ? "Adar 1" : "Adar";
    return JewishMonthNames.at(Month - 1);
}

void SetJewish(Record& R, std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    R.Set("jewish.year", Year);
    R.Set("jewish.month", Month);
    R.Set("jewish.day", Day);
    R.Set("jewish.month_name", JewishMonthName(Year, Month));
    R.Set("jewish.native", JewishDateNative(Year, Month, Day));
}

// The reckoning of China's days for output in the zone In: the windows' own on TT, China's
// civil clock (UT = TT - delta T) for every civil zone.
TChineseReckoning ReckoningOf(const Zone& In) {
    return In.Dynamical() ? crDynamical : crCivil;
}

// Whether the Chinese year of a date has a leap month, kept for the year last asked: the days
// of a range ask for the same year again and again.
class ChineseYearLeap {
public:
    explicit ChineseYearLeap(TChineseReckoning Reckoning) : reckoning_(Reckoning) {}
    TChineseReckoning Reckoning() const { return reckoning_; }
    // Raises the error of ChineseYearHasLeapMonth (a year that begins in the year 1).
    bool Of(const TChineseDate& C) {
        if (C.YearCount != yearCount_) {
            has_ = ChineseYearHasLeapMonth(C, reckoning_);
            yearCount_ = C.YearCount;
        }
        return has_;
    }

private:
    TChineseReckoning reckoning_;
    std::int32_t yearCount_ = 0;  // none yet: every year count is above 2600
    bool has_ = false;
};

// The chinese.* fields. A date whose Chinese year begins outside the years the calendar can
// reckon raises (ChineseYearHasLeapMonth): it could not be converted back.
void SetChinese(Record& R, const TChineseDate& C, ChineseYearLeap& Leap) {
    const bool yearHasLeapMonth = Leap.Of(C);
    R.Set("chinese.cycle", C.Cycle);
    R.Set("chinese.year_of_cycle", C.YearOfCycle);
    R.Set("chinese.year_count", C.YearCount);
    R.Set("chinese.month", C.Month);
    R.Set("chinese.leap_month", C.LeapMonth);
    R.Set("chinese.leap_year", C.LeapYear);
    R.Set("chinese.year_has_leap_month", yearHasLeapMonth);
    R.Set("chinese.day", C.Day);
    R.Set("chinese.zodiac", ChineseZodiacNames.at(C.YearZodiac));
    R.Set("chinese.stem", ChineseStemNames.at(C.YearStem));
    R.Set("chinese.native", ChineseDateNative(C, false));
    R.Set("chinese.native_traditional", ChineseDateNative(C, true));
}

std::string JewishText(const Record& R) {
    if (R.Get("jewish.year").IsNull()) return R.Get("errors.jewish").ToString();
    return std::to_string(R.Get("jewish.day").ToInt()) + ' ' +
           R.Get("jewish.month_name").ToString() + ' ' +
           std::to_string(R.Get("jewish.year").ToInt());
}

// The day record as a row of cells (fixed_record.h): the columns of DayColumns, then the error
// of the reformed date, which only JSON shows (no day of the years 1 to 9999 has one).
enum DayColumn : int {
    dcDate,
    dcTDateTime,
    dcJulianDay,
    dcReformedYear,
    dcReformedMonth,
    dcReformedDay,
    dcJewishYear,
    dcJewishMonth,
    dcJewishDay,
    dcJewishMonthName,
    dcChineseCycle,
    dcChineseYearOfCycle,
    dcChineseYearCount,
    dcChineseMonth,
    dcChineseLeapMonth,
    dcChineseLeapYear,
    dcChineseYearHasLeapMonth,
    dcChineseDay,
    dcChineseZodiac,
    dcChineseStem,
    dcErrorsJewish,
    dcErrorsChinese,
    dcChineseNative,
    dcChineseNativeTraditional,
    dcJewishNative,
    dcErrorsReformed,
    dcCount
};

const FixedLayout& DayLayout() {
    static const FixedLayout layout(DayColumns, {"errors.reformed"});
    return layout;
}

// One day's cells and the texts they view.
struct DayRow {
    std::array<Cell, dcCount> Cells;
    char Date[10];
    std::string JewishError, ChineseError, ReformedError;
    std::string ChineseNative, ChineseNativeTraditional, JewishNative;
};

// The message that Record::Part records for a part whose routine raised Error: that of an
// almanix Exception (UserMessage); any other error passes on.
std::string PartMessage(const std::exception_ptr& Error) {
    try {
        std::rethrow_exception(Error);
    } catch (const Exception& e) {
        return UserMessage(e);
    }
}

// The row of the day of View: the fields and errors of the record DayRecord makes. Raises
// as IsoDate for a day outside the years 1 to 9999.
void FillDayRow(DayRow& Row, const TDayView& View, ChineseYearLeap& Leap) {
    auto& cells = Row.Cells;
    cells.fill(Cell{});
    PutCheckedIsoDate(Row.Date, View.Day);
    cells[dcDate] = Cell::Of(std::string_view(Row.Date, sizeof Row.Date));
    cells[dcTDateTime] = Cell::Of(static_cast<double>(View.Day));
    cells[dcJulianDay] = Cell::Of(static_cast<double>(View.JulianDay.Get()));
    if (View.Reformed.Ok()) {
        const TCivilDate& c = View.Reformed.Get();
        cells[dcReformedYear] = Cell::Of(static_cast<double>(c.Year));
        cells[dcReformedMonth] = Cell::Of(static_cast<double>(c.Month));
        cells[dcReformedDay] = Cell::Of(static_cast<double>(c.Day));
    } else {
        Row.ReformedError = PartMessage(View.Reformed.Error());
        cells[dcErrorsReformed] = Cell::Of(std::string_view(Row.ReformedError));
    }
    if (View.Jewish.Ok()) {
        const TCivilDate& c = View.Jewish.Get();
        cells[dcJewishYear] = Cell::Of(static_cast<double>(c.Year));
        cells[dcJewishMonth] = Cell::Of(static_cast<double>(c.Month));
        cells[dcJewishDay] = Cell::Of(static_cast<double>(c.Day));
        cells[dcJewishMonthName] = Cell::Of(JewishMonthName(c.Year, c.Month));
        Row.JewishNative = JewishDateNative(c.Year, c.Month, c.Day);
        cells[dcJewishNative] = Cell::Of(std::string_view(Row.JewishNative));
    } else {
        Row.JewishError = PartMessage(View.Jewish.Error());
        cells[dcErrorsJewish] = Cell::Of(std::string_view(Row.JewishError));
    }
    std::exception_ptr chineseError = View.Chinese.Error();
    if (!chineseError) {
        const TChineseDate& c = View.Chinese.Get();
        try {
            cells[dcChineseYearHasLeapMonth] = Cell::Of(Leap.Of(c));
        } catch (const Exception&) {
            chineseError = std::current_exception();
        }
        if (!chineseError) {
            cells[dcChineseCycle] = Cell::Of(static_cast<double>(c.Cycle));
            cells[dcChineseYearOfCycle] = Cell::Of(static_cast<double>(c.YearOfCycle));
            cells[dcChineseYearCount] = Cell::Of(static_cast<double>(c.YearCount));
            cells[dcChineseMonth] = Cell::Of(static_cast<double>(c.Month));
            cells[dcChineseLeapMonth] = Cell::Of(c.LeapMonth);
            cells[dcChineseLeapYear] = Cell::Of(c.LeapYear);
            cells[dcChineseDay] = Cell::Of(static_cast<double>(c.Day));
            cells[dcChineseZodiac] = Cell::Of(ChineseZodiacNames.at(c.YearZodiac));
            cells[dcChineseStem] = Cell::Of(ChineseStemNames.at(c.YearStem));
            Row.ChineseNative = ChineseDateNative(c, false);
            Row.ChineseNativeTraditional = ChineseDateNative(c, true);
            cells[dcChineseNative] = Cell::Of(std::string_view(Row.ChineseNative));
            cells[dcChineseNativeTraditional] =
                Cell::Of(std::string_view(Row.ChineseNativeTraditional));
        }
    }
    if (chineseError) {
        cells[dcChineseYearHasLeapMonth] = Cell{};
        Row.ChineseError = PartMessage(chineseError);
        cells[dcErrorsChinese] = Cell::Of(std::string_view(Row.ChineseError));
    }
}

void AppendInt(std::string& Out, const Cell& C) {
    char text[16];
    Out.append(text, std::to_chars(text, text + sizeof text, static_cast<int>(C.Number)).ptr);
}

// Text padded with spaces to Width on the right (Right: on the left), as Padded pads it;
// the cells are ASCII.
void AppendPadded(std::string& Out, std::string_view Text, std::size_t Width, bool Right = false) {
    const std::size_t pad = Text.size() < Width ? Width - Text.size() : 0;
    if (Right) Out.append(pad, ' ');
    Out += Text;
    if (!Right) Out.append(pad, ' ');
}

// The table of a range of days: the columns and widths of the title, each row as TableRow
// would make it (numbers right-aligned: only the Julian day reads as one). Widths hold every
// value of the years 1 to 9999 ("30 Heshvan 13760", "cycle 211 year 60, month 12 leap, day 30
// (Geng Chicken)"); an error text is wider. The native forms come last, the Chinese one padded
// to the 16 terminal columns of its longest form (each character takes two).
const std::vector<TextColumn> DayTable = {
    {"Date", 10, {}},    {"Julian day", 10, {}},     {"Reformed", 10, {}},     {"Jewish", 16, {}},
    {"Chinese", 55, {}}, {"Chinese native", 16, {}}, {"Jewish native", 0, {}},
};

void AppendDayTableRow(std::string& Out, const DayRow& Row) {
    const auto& cells = Row.Cells;
    std::string cell;
    AppendPadded(Out, cells[dcDate].Text, 10);
    Out += "  ";
    char number[32];
    AppendPadded(Out, std::string_view(number, PutNumber(number, cells[dcJulianDay].Number)), 10,
                 true);
    Out += "  ";
    if (cells[dcReformedYear].IsNull()) {
        cell = "-";
    } else {
        char date[16];
        cell.assign(date, PutCivilDate(date, static_cast<int>(cells[dcReformedYear].Number),
                                       static_cast<int>(cells[dcReformedMonth].Number),
                                       static_cast<int>(cells[dcReformedDay].Number)));
    }
    AppendPadded(Out, cell, 10);
    Out += "  ";
    cell.clear();
    if (cells[dcJewishYear].IsNull()) {
        cell = cells[dcErrorsJewish].Text;
    } else {
        AppendInt(cell, cells[dcJewishDay]);
        cell += ' ';
        cell += cells[dcJewishMonthName].Text;
        cell += ' ';
        AppendInt(cell, cells[dcJewishYear]);
    }
    AppendPadded(Out, cell, 16);
    Out += "  ";
    const std::size_t chinese = Out.size();
    if (cells[dcChineseCycle].IsNull()) {
        Out += cells[dcErrorsChinese].Text;
    } else {
        Out += "cycle ";
        AppendInt(Out, cells[dcChineseCycle]);
        Out += " year ";
        AppendInt(Out, cells[dcChineseYearOfCycle]);
        Out += ", month ";
        AppendInt(Out, cells[dcChineseMonth]);
        if (cells[dcChineseLeapMonth].Flag) Out += " leap";
        Out += ", day ";
        AppendInt(Out, cells[dcChineseDay]);
        Out += " (";
        Out += cells[dcChineseStem].Text;
        Out += ' ';
        Out += cells[dcChineseZodiac].Text;
        Out += ')';
    }
    // Pad the Chinese column: its text is ASCII.
    Out.append(std::max<std::ptrdiff_t>(0, 55 - static_cast<std::ptrdiff_t>(Out.size() - chinese)),
               ' ');
    Out += "  ";
    if (cells[dcChineseNative].IsNull()) {
        AppendPadded(Out, "-", 16);
    } else {
        // Three bytes of UTF-8 and two terminal columns a character.
        Out += cells[dcChineseNative].Text;
        Out.append(16 - cells[dcChineseNative].Text.size() / 3 * 2, ' ');
    }
    Out += "  ";
    Out += cells[dcJewishNative].IsNull() ? "-" : cells[dcJewishNative].Text;
    while (!Out.empty() && Out.back() == ' ') Out.pop_back();
    Out += '\n';
}

// ---- Holidays ---------------------------------------------------------------------------

const ColumnList HolidayColumns = Joined(
    {{"date", "calendar", "key", "name", "native"}, JewishColumns, ChineseColumns, NativeColumns});

// A holiday's day in its own calendar, short: "10 Tishri 5785", "leap month 4, day 29";
// empty for the Christian feasts.
std::string NativeDateText(const Record& R) {
    if (!R.Get("jewish.year").IsNull()) return JewishText(R);
    if (R.Get("chinese.month").IsNull()) return {};
    return (R.Get("chinese.leap_month").ToBool() ? "leap month " : "month ") +
           std::to_string(R.Get("chinese.month").ToInt()) + ", day " +
           std::to_string(R.Get("chinese.day").ToInt());
}

// Text padded with spaces to Width columns of a terminal, where a Chinese character takes two.
std::string TerminalPadded(std::string_view Text, std::size_t Width) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < Text.size();) {
        const auto u = static_cast<unsigned char>(Text[i]);
        const std::size_t octets = u < 0x80             ? 1
                                   : (u & 0xE0) == 0xC0 ? 2
                                   : (u & 0xF0) == 0xE0 ? 3
                                                        : 4;
        std::uint32_t code = octets == 1 ? u : u & (0xFF >> (octets + 1));
        for (std::size_t k = 1; k < octets && i + k < Text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(Text[i + k]) & 0x3F);
        columns += code >= 0x2E80 && code <= 0xFFEF ? 2 : 1;
        i += octets;
    }
    std::string out(Text);
    if (columns < Width) out.append(Width - columns, ' ');
    return out;
}

// The native name and the date in its own script come last: Chinese characters take two
// columns of a terminal each, so the name is padded here, by the columns it takes.
const std::vector<TextColumn> HolidayTable = {
    Field("Date", 10, "date"),
    Field("Calendar", 9, "calendar"),
    Field("Key", 16, "key"),
    Field("Name", 23, "name"),
    {"Native date", 21, NativeDateText},
    {Padded("Native name", 16), 0,
     [](const Record& R) { return TerminalPadded(R.Get("native").ToString(), 16); }},
    {"Native form", 0,
     [](const Record& R) {
         const Value& jewish = R.Get("jewish.native");
         return jewish.IsNull() ? R.Get("chinese.native").ToString() : jewish.ToString();
     }},
};

Record HolidayRecord(const THoliday& H, ChineseYearLeap& Leap) {
    Record r;
    r.Set("date", IsoDate(H.Date));
    r.Set("calendar", HolidayCalendarName(H.Calendar));
    r.Set("key", H.Key);
    r.Set("name", H.Name);
    r.Set("native", H.Native.empty() ? Value() : Value(H.Native));
    if (H.Calendar == hcJewish) SetJewish(r, H.JewishYear, H.JewishMonth, H.JewishDay);
    if (H.Calendar == hcChinese) r.Part("chinese", [&] { SetChinese(r, H.Chinese, Leap); });
    return r;
}

// The holidays of Year, with a warning line for each calendar (or part of one) left out.
std::vector<THoliday> Holidays(int Year, unsigned Calendars, bool Israel,
                               TChineseReckoning Reckoning, Sink& Out) {
    std::vector<THolidayWarning> warnings;
    std::vector<THoliday> holidays = HolidaysOfYear(Year, Calendars, Israel, &warnings, Reckoning);
    for (const THolidayWarning& w : warnings) Out.Warn(w.Text);
    return holidays;
}

// ---- Instants --------------------------------------------------------------------------

// Text without the characters of Of.
std::string Without(std::string Text, std::string_view Of) {
    std::erase_if(Text, [Of](char C) { return Of.find(C) != std::string_view::npos; });
    return Text;
}

std::string CompactIso(TDateTime Instant) {
    return Without(IsoDateTime(Instant), "-:");
}

// The names of the phases: the record field value and the title of a calendar event, for the
// four principal phases in order; any other phase is an intermediate one.
struct PhaseNames {
    const char* Name;
    const char* Title;
};
const std::array<PhaseNames, 4> PrincipalPhaseNames = {{
    {"new_moon", "New moon"},
    {"first_quarter", "First quarter"},
    {"full_moon", "Full moon"},
    {"last_quarter", "Last quarter"},
}};
const PhaseNames IntermediatePhaseNames = {"intermediate", "Intermediate phase"};

const PhaseNames& NamesOf(TMoonPhase Phase) {
    if (Phase % 2 != 0 || Phase > mpLastQuarter) return IntermediatePhaseNames;
    return PrincipalPhaseNames[Phase / 2];
}

const char* PhaseName(TMoonPhase Phase) {
    return NamesOf(Phase).Name;
}
const char* PhaseTitle(TMoonPhase Phase) {
    return NamesOf(Phase).Title;
}

const std::array<const char*, 4> SeasonNames = {"winter", "spring", "summer", "autumn"};
const std::array<const char*, 4> SeasonTitles = {"Winter", "Spring", "Summer", "Autumn"};

// ---- Feasts ----------------------------------------------------------------------------

struct FeastInfo {
    TFeast Feast;
    const char* Name;   // record field
    const char* Title;  // text and calendar
    // The holiday of the same meaning, which replaces the feast in a calendar file that has
    // both: its calendar and key (none for New Year).
    THolidayCalendar Calendar;
    const char* HolidayKey;
};

const std::array<FeastInfo, 9> Feasts = {{
    {TFeast::NewYear, "new_year", "New Year", hcChristian, nullptr},
    {TFeast::Easter, "easter", "Easter Sunday", hcChristian, "easter"},
    {TFeast::PalmSunday, "palm_sunday", "Palm Sunday", hcChristian, "palm_sunday"},
    {TFeast::Whitsun, "whitsun", "Whitsun", hcChristian, "pentecost"},
    {TFeast::AllSaints, "all_saints", "All Saints' Day", hcChristian, "all_saints"},
    {TFeast::Christmas, "christmas", "Christmas", hcChristian, "christmas"},
    {TFeast::JewishNewYear, "jewish_new_year", "Jewish New Year", hcJewish, "rosh_hashana"},
    {TFeast::Pesach, "pesach", "Pesach", hcJewish, "pesach"},
    {TFeast::ChineseNewYear, "chinese_new_year", "Chinese New Year", hcChinese, "spring_festival"},
}};

const char* const MonthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
const char* const WeekdayNames[7] = {"monday", "tuesday",  "wednesday", "thursday",
                                     "friday", "saturday", "sunday"};

// The kind of an eclipse as the CLI names it: a lunar one by its magnitudes, with them.
void SetEclipse(Record& R, bool Solar, TEclipseKind Kind, TDateTime Instant) {
    if (Solar) {
        R.Set("kind", EclipseKindName(Kind));
        return;
    }
    const TLunarEclipse lunar = LunarEclipseOf(Instant);
    R.Set("kind", lunar.Kind);
    R.Set("umbral_magnitude", lunar.Possible ? Value(static_cast<double>(lunar.Umbral)) : Value());
    R.Set("penumbral_magnitude",
          lunar.Possible ? Value(static_cast<double>(lunar.Penumbral)) : Value());
}

}  // namespace

// ---- Commands ----------------------------------------------------------------------------

namespace {

// Writes the days From to To of Walker to Out, each as its format renders it, the days of a
// range as a table in the text format.
void WriteDays(TDateTime From, TDateTime To, TChineseDayWalker& Walker, ChineseYearLeap& Leap,
               Sink& Out) {
    const bool table = To > From;
    Out.Layout(DayColumns, table ? DayTable : std::vector<TextColumn>{});
    const FixedLayout& layout = DayLayout();
    DayRow row;
    std::string text;
    for (TDateTime day = From; day <= To; day += 1.0) {
        FillDayRow(row, DayViewOf(day, Walker), Leap);
        text.clear();
        switch (Out.Fmt()) {
            case Format::Csv:
                layout.AppendCsv(text, row.Cells.data());
                break;
            case Format::Json:
                layout.AppendJson(text, row.Cells.data());
                break;
            case Format::Text:
                if (table)
                    AppendDayTableRow(text, row);
                else
                    layout.AppendListing(text, row.Cells.data());
                break;
        }
        Out.AddRendered(text);
    }
}

}  // namespace

Record DayRecord(TDateTime Day, TChineseReckoning Reckoning) {
    TChineseDayWalker walker(Reckoning);
    ChineseYearLeap leap(Reckoning);
    DayRow row;
    FillDayRow(row, DayViewOf(Day, walker), leap);
    return DayLayout().ToRecord(row.Cells.data());
}

void DaysCommand(TDateTime From, TDateTime To, Sink& Out) {
    const TChineseReckoning reckoning = ReckoningOf(Out.In());
    TChineseDayWalker walker(reckoning);
    ChineseYearLeap leap(reckoning);
    WriteDays(From, To, walker, leap, Out);
}

namespace {

// Converts Date with Convert. A date outside the years the calendar can reckon ("Invalid year",
// "Out of range of the algorithm") raises the calendar's error, of the same class, naming the
// date given and the days the calendar converts; its other errors (an invalid month or day)
// pass as they are.
template <typename Conversion>
TDateTime ConvertNamed(const std::string& Date, const char* Range, Conversion Convert) {
    const auto named = [&](const Exception& E) {
        return Date + ": " + E.Message() + " (" + Range + ")";
    };
    try {
        return Convert();
    } catch (const EConvertError& e) {
        if (e.Message() != "Invalid year") throw;
        throw EConvertError(named(e));
    } catch (const E_OutOfAlgorithmRange& e) {
        throw E_OutOfAlgorithmRange(named(e));
    }
}

}  // namespace

void FromJewishCommand(std::uint16_t Year, std::uint16_t Month, std::uint16_t Day, Sink& Out) {
    const TDateTime day =
        ConvertNamed("Jewish date " + std::to_string(Year) + "-" + std::to_string(Month) + "-" +
                         std::to_string(Day),
                     "the Jewish calendar converts the days 0359-09-10 to 9999-11-03",
                     [&] { return JewishToDate(Year, Month, Day); });
    DaysCommand(day, day, Out);
}

void FromChineseCommand(std::int32_t Cycle, std::int32_t Year, std::int32_t Month, std::int32_t Day,
                        bool Leap, Sink& Out) {
    TChineseDate c;
    c.Cycle = Cycle;
    c.YearOfCycle = Year;
    c.Month = Month;
    c.LeapMonth = Leap;
    c.Day = Day;
    const TChineseReckoning reckoning = ReckoningOf(Out.In());
    const TDateTime day =
        ConvertNamed("Chinese date " + std::to_string(Cycle) + "/" + std::to_string(Year) + "/" +
                         std::to_string(Month) + (Leap ? " (leap)/" : "/") + std::to_string(Day),
                     "the Chinese calendar converts the days 0002-01-30 to 9998-12-31",
                     [&] { return ChineseToDate(c, reckoning); });
    DaysCommand(day, day, Out);
}

void FeastsCommand(int FromYear, int ToYear, Sink& Out) {
    ColumnList columns{"year"};
    std::vector<TextColumn> table{Field("Year", 4, "year")};
    for (const FeastInfo& f : Feasts) {
        columns.push_back(f.Name);
        table.push_back(
            Field(f.Title, std::max<int>(10, static_cast<int>(strlen(f.Title))), f.Name));
    }
    for (const FeastInfo& f : Feasts)
        if (f.Feast != TFeast::NewYear && f.Feast != TFeast::AllSaints &&
            f.Feast != TFeast::Christmas)
            columns.push_back(std::string("errors.") + f.Name);
    Out.Layout(columns, table);
    for (int year = FromYear; year <= ToYear; ++year) {
        Record r;
        r.Set("year", year);
        for (const FeastInfo& f : Feasts)
            r.Part(f.Name, [&] {
                r.Set(f.Name, IsoDate(FeastDate(f.Feast, year, ReckoningOf(Out.In()))));
            });
        Out.Add(r);
    }
}

void MoonCommand(TDateTime Instant, int SeasonYear, Sink& Out) {
    const Zone& zone = Out.In();
    // The values the Moon and seasons window shows, from the same view.
    const TMoonView view = MoonViewAt(Instant, SeasonYear);
    Record r;
    r.SetInstant("instant", Instant, zone);
    r.Set("illumination", static_cast<double>(view.Illumination.Get()));
    r.Set("phase_angle", static_cast<double>(view.PhaseAngle.Get()));
    r.Set("age_days", static_cast<double>(view.Age.Get()));
    r.Set("lunation", view.Lunation.Get());
    r.Set("diameter_arcsec", static_cast<double>(view.Diameter.Get()));
    r.Set("distance_km", static_cast<double>(view.Distance.Get()));
    r.Part("next_full_moon", [&] {
        // The full moon phases lists, with the eclipse of its lunation.
        const TFullMoon& fullMoon = view.NextFullMoon.Get();
        const TLunarEclipse& eclipse = fullMoon.Eclipse;
        r.SetInstant("next_full_moon", fullMoon.Instant, zone);
        r.Set("next_full_moon.eclipse", eclipse.Kind);
        r.Set("next_full_moon.umbral_magnitude",
              eclipse.Possible ? Value(static_cast<double>(eclipse.Umbral)) : Value());
        r.Set("next_full_moon.penumbral_magnitude",
              eclipse.Possible ? Value(static_cast<double>(eclipse.Penumbral)) : Value());
    });
    r.Part("next_blue_moon",
           [&] { r.SetInstant("next_blue_moon", view.NextBlueMoon.Get(), zone); });
    r.Part("seasons", [&] {
        for (int s = 0; s < 4; ++s)
            r.SetInstant(std::string("seasons.") + SeasonNames[s], view.Seasons[s].Get(), zone);
    });

    ColumnList columns{"instant.iso",
                       "instant.tdatetime",
                       "illumination",
                       "phase_angle",
                       "age_days",
                       "lunation",
                       "diameter_arcsec",
                       "distance_km",
                       "next_full_moon.iso",
                       "next_full_moon.tdatetime",
                       "next_full_moon.eclipse",
                       "next_full_moon.umbral_magnitude",
                       "next_full_moon.penumbral_magnitude",
                       "next_blue_moon.iso",
                       "next_blue_moon.tdatetime"};
    for (const char* season : SeasonNames) {
        columns.push_back(std::string("seasons.") + season + ".iso");
        columns.push_back(std::string("seasons.") + season + ".tdatetime");
    }
    columns.insert(columns.end(),
                   {"errors.next_full_moon", "errors.next_blue_moon", "errors.seasons"});
    Out.Layout(columns);
    Out.Add(r);
}

void PhasesCommand(TDateTime From, TDateTime To, Sink& Out) {
    std::vector<TextColumn> table{Field("Phase", 13, "phase")};
    for (TextColumn& c : InstantColumns(Out.In())) table.push_back(std::move(c));
    Out.Layout({"phase", "iso", "tdatetime"}, table);
    ForEachPrincipalPhase(From, To, [&](const TPhaseEvent& e) {
        Record r;
        r.Set("phase", PhaseName(e.Phase));
        r.SetInstant("", e.Instant, Out.In());
        Out.Add(r);
    });
}

void TermsCommand(int FromYear, int ToYear, Sink& Out) {
    std::vector<TextColumn> table{Field("Year", 4, "year"), Field("Index", 5, "index"),
                                  Field("Longitude", 9, "longitude"), Field("Name", 11, "name")};
    for (TextColumn& c : InstantColumns(Out.In())) table.push_back(std::move(c));
    table.push_back({"Native", 0, [](const Record& R) { return R.Get("native").ToString(); }});
    Out.Layout(
        {"year", "index", "longitude", "name", "native", "iso", "tdatetime", "errors.instant"},
        table);
    for (int year = FromYear; year <= ToYear; ++year)
        for (std::uint8_t k = 0; k < 24; ++k) {
            Record r;
            r.Set("year", year);
            r.Set("index", k);
            r.Set("longitude", 15 * k);
            r.Set("name", SolarTermName(k).Name);
            r.Set("native", SolarTermName(k).Native);
            // Terms 19 to 23 are searched from the year before: in year 1 they cannot be.
            r.Part("instant", [&] {
                try {
                    r.SetInstant("", SolarTermInstant(year, k), Out.In());
                } catch (const EConvertError&) {
                    if (year != 1 || k < 19) throw;
                    throw EConvertError(
                        "it is searched from the year before, year 0, outside the years 1 to 9999");
                }
            });
            Out.Add(r);
        }
}

void EclipsesCommand(TDateTime From, TDateTime To, bool Solar, Sink& Out) {
    std::vector<TextColumn> table{Field("Kind", 14, "kind")};
    for (TextColumn& c : InstantColumns(Out.In())) table.push_back(std::move(c));
    ColumnList columns{"kind", "iso", "tdatetime"};
    if (!Solar) {
        columns.insert(columns.end(), {"umbral_magnitude", "penumbral_magnitude"});
        table.push_back(Fixed4("Umbral", "umbral_magnitude"));
        table.push_back(Fixed4("Penumbral", "penumbral_magnitude"));
    }
    Out.Layout(columns, table);
    ForEachEclipse(From, To, Solar, [&](const TEclipseEvent& e) {
        Record r;
        SetEclipse(r, Solar, e.Kind, e.Instant);
        r.SetInstant("", e.Instant, Out.In());
        Out.Add(r);
    });
}

namespace {

// The ISO day of the week of Day: 1 Monday .. 7 Sunday (1899-12-30, day 0, was a Saturday).
int IsoWeekday(std::int64_t Day) {
    return static_cast<int>(((Day + 5) % 7 + 7) % 7) + 1;
}

// The ISO week number of the week whose Thursday is Thursday.
int IsoWeekOfThursday(std::int64_t Thursday) {
    std::uint16_t y, m, d;
    DecodeDate(static_cast<TDateTime>(Thursday), y, m, d);
    const auto first = static_cast<std::int64_t>(EncodeDate(y, 1, 1));
    return static_cast<int>((Thursday - first) / 7) + 1;
}

}  // namespace

void MonthCommand(int Year, int Month, Sink& Out) {
    // The month calendar of the calendar window: proleptic Gregorian days in ISO weeks.
    const auto year = static_cast<std::uint16_t>(Year), month = static_cast<std::uint16_t>(Month);
    const auto first = static_cast<std::int64_t>(EncodeDate(year, month, 1));
    const std::int64_t last = first + DaysInAMonth(year, month) - 1;
    const std::string leapLine = LeapYearLine(year);
    ColumnList columns{"year", "month", "week"};
    for (const char* name : WeekdayNames) columns.push_back(name);
    columns.insert(columns.end(), {"leap_year", "leap_line"});
    Out.Layout(columns);
    std::vector<Record> records;

    std::string sheet = std::string(MonthNames[Month - 1]) + ' ' + std::to_string(Year) + '\n';
    sheet += "Week  Mo  Tu  We  Th  Fr  Sa  Su\n";
    for (std::int64_t monday = first + 1 - IsoWeekday(first); monday <= last; monday += 7) {
        Record r;
        r.Set("year", Year);
        r.Set("month", Month);
        const int week = IsoWeekOfThursday(monday + 3);  // the week's Thursday names it
        r.Set("week", week);
        std::string line = Padded(std::to_string(week), 4, true);
        for (int i = 0; i < 7; ++i) {
            const std::int64_t day = monday + i;
            const bool inMonth = day >= first && day <= last;
            const int dayOfMonth = static_cast<int>(day - first) + 1;
            r.Set(WeekdayNames[i], inMonth ? Value(dayOfMonth) : Value());
            line += inMonth ? Padded(std::to_string(dayOfMonth), 4, true) : std::string(4, ' ');
        }
        r.Set("leap_year", IsReformedLeapYear(year));
        r.Set("leap_line", leapLine);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        sheet += line + '\n';
        records.push_back(std::move(r));
    }
    if (Out.Fmt() == Format::Text) {
        Out.Bytes(sheet + leapLine + '\n');
        return;
    }
    for (const Record& r : records) Out.Add(r);
}

void HolidaysCommand(int FromYear, int ToYear, unsigned Calendars, bool Israel, Sink& Out,
                     const std::function<std::vector<Record>(int Year)>& Times) {
    ChineseYearLeap leap(ReckoningOf(Out.In()));
    if (!Times) {
        Out.Layout(HolidayColumns, HolidayTable);
        for (int year = FromYear; year <= ToYear; ++year)
            for (const THoliday& h : Holidays(year, Calendars, Israel, leap.Reckoning(), Out))
                Out.Add(HolidayRecord(h, leap));
        return;
    }
    std::vector<TextColumn> table = HolidayTable;
    // HH:MM in the zone the record's time is written in, rounded to the minute.
    table.insert(table.begin() + 1, {"Time", 5, [](const Record& R) {
                                         // HH:MM:SS of "YYYY-MM-DDTHH:MM:SS+HH:MM" rounded.
                                         const std::string& iso = R.Get("time.iso").ToString();
                                         if (iso.size() < 19) return std::string();
                                         const int second = std::stoi(iso.substr(11, 2)) * 3600 +
                                                            std::stoi(iso.substr(14, 2)) * 60 +
                                                            std::stoi(iso.substr(17, 2)) + 30;
                                         char clock[16];
                                         PutClock(clock, second % 86400);
                                         return std::string(clock + 1, 5);
                                     }});
    Out.Layout(Joined({HolidayColumns, {"time.iso", "time.tdatetime"}}), table);
    for (int year = FromYear; year <= ToYear; ++year) {
        std::vector<Record> records;
        for (const THoliday& h : Holidays(year, Calendars, Israel, leap.Reckoning(), Out))
            records.push_back(HolidayRecord(h, leap));
        // A year the Jewish calendar cannot do has no times either: left out with a warning,
        // as the calendar itself is.
        try {
            for (Record& r : Times(year)) records.push_back(std::move(r));
        } catch (const Exception& e) {
            Out.Warn(std::to_string(year) + ": Jewish times at the place left out (" +
                     UserMessage(e) + ")");
        }
        // Dates as YYYY-MM-DD sort as text; a day's holidays before its timed records.
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            const std::string &da = a.Get("date").ToString(), &db = b.Get("date").ToString();
            if (da != db) return da < db;
            const Value &ta = a.Get("time.tdatetime"), &tb = b.Get("time.tdatetime");
            if (ta.IsNull() || tb.IsNull()) return ta.IsNull() && !tb.IsNull();
            return ta.ToDouble() < tb.ToDouble();
        });
        for (const Record& r : records) Out.Add(r);
    }
}

namespace {

// ---- The parts of a calendar file ---------------------------------------------------------

// The events of one year of a calendar file, as its parts add them.
struct IcsYear {
    int Year;
    TDateTime From, To;  // [1 January, 1 January of the next year)
    std::vector<IcsEvent> Events;

    // An instant: a timed event in UTC; the UID names the TT instant, as it always did.
    void AddInstant(TDateTime Instant, const std::string& Title, const std::string& Slug,
                    const std::string& More) {
        const TDateTime ut = UniversalFromDynamical(Instant);
        Events.push_back({true, ut, Title,
                          IsoDateTime(Instant) + " TT, " + IsoDateTime(ut) + " UT (delta T " +
                              FixedNumber(static_cast<double>(DeltaT(DecimalYear(Instant))), 0) +
                              " s)" + More,
                          Slug + '-' + CompactIso(Instant) + "@almanix"});
    }
};

// Text with every underscore a hyphen.
std::string Hyphenated(std::string_view Text) {
    std::string out(Text);
    std::replace(out.begin(), out.end(), '_', '-');
    return out;
}

std::string FeastUid(const FeastInfo& F, TDateTime Day) {
    return Hyphenated(F.Name) + '-' + Without(IsoDate(Day), "-") + "@almanix";
}

void AddPhases(IcsYear& Y, const IcsParts&, Sink&) {
    for (const TPhaseEvent& e : PrincipalPhasesBetween(Y.From, Y.To))
        Y.AddInstant(e.Instant, PhaseTitle(e.Phase), Hyphenated(PhaseName(e.Phase)), {});
}

void AddSeasons(IcsYear& Y, const IcsParts&, Sink&) {
    const std::array<TDateTime, 4> starts = SeasonStartsOfYear(Y.Year);
    for (int s = 0; s < 4; ++s)
        Y.AddInstant(starts[s], std::string(SeasonTitles[s]) + " starts", SeasonNames[s], {});
}

void AddEclipses(IcsYear& Y, const IcsParts&, Sink&) {
    for (const bool solar : {false, true})
        for (const TEclipseEvent& e : EclipsesBetween(Y.From, Y.To, solar)) {
            Record r;
            SetEclipse(r, solar, e.Kind, e.Instant);
            std::string more;
            if (!solar && !r.Get("umbral_magnitude").IsNull())
                more = "; umbral magnitude " +
                       FixedNumber(r.Get("umbral_magnitude").ToDouble(), 3) +
                       ", penumbral magnitude " +
                       FixedNumber(r.Get("penumbral_magnitude").ToDouble(), 3);
            Y.AddInstant(
                e.Instant,
                (solar ? "Solar eclipse (" : "Lunar eclipse (") + r.Get("kind").ToString() + ')',
                solar ? "solar-eclipse" : "lunar-eclipse", more);
        }
}

void AddFeasts(IcsYear& Y, const IcsParts&, Sink& Out) {
    for (const FeastInfo& f : Feasts) {
        try {
            // The file's days are civil days: China's days on its civil clock.
            const TDateTime day = FeastDate(f.Feast, Y.Year, crCivil);
            Y.Events.push_back({false, day, f.Title, {}, FeastUid(f, day)});
        } catch (const Exception& e) {
            Out.Warn(std::string(f.Title) + ' ' + std::to_string(Y.Year) + ": " + e.Message());
        }
    }
}

// Each holiday "Yom Kippur (יום כיפור)", described by its day in its own calendar. A feast
// of the same meaning on the same day gives way to it: one event per day and meaning.
void AddHolidays(IcsYear& Y, const IcsParts& Parts, Sink& Out) {
    ChineseYearLeap leap(crCivil);
    for (const THoliday& h :
         Holidays(Y.Year, Parts.HolidayCalendars, Parts.Israel, leap.Reckoning(), Out)) {
        for (const FeastInfo& f : Feasts)
            if (f.HolidayKey != nullptr && f.Calendar == h.Calendar && h.Key == f.HolidayKey) {
                const std::string uid = FeastUid(f, h.Date);
                std::erase_if(Y.Events, [&](const IcsEvent& e) { return e.Uid == uid; });
            }
        const Record r = HolidayRecord(h, leap);
        const std::string calendar(HolidayCalendarName(h.Calendar));
        std::string summary = r.Get("name").ToString();
        if (!h.Native.empty()) summary += " (" + std::string(h.Native) + ')';
        const std::string nativeDate = NativeDateText(r);
        std::string capitalized = calendar;
        if (!capitalized.empty() && capitalized[0] >= 'a' && capitalized[0] <= 'z')
            capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
        Y.Events.push_back(
            {false, h.Date, summary,
             nativeDate.empty() ? std::string() : capitalized + " calendar: " + nativeDate,
             calendar + '-' + Hyphenated(h.Key) + '-' + Without(IsoDate(h.Date), "-") +
                 "@almanix"});
    }
}

// The parts in the order their events were always added (it orders events of one start).
struct IcsPart {
    bool IcsParts::*Chosen;
    void (*Add)(IcsYear&, const IcsParts&, Sink&);
    const char* What;
};
const std::array<IcsPart, 5> IcsPartTable = {{
    {&IcsParts::Phases, AddPhases, "phases"},
    {&IcsParts::Seasons, AddSeasons, "seasons"},
    {&IcsParts::Eclipses, AddEclipses, "eclipses"},
    {&IcsParts::Feasts, AddFeasts, "feasts"},
    {&IcsParts::Holidays, AddHolidays, "holidays"},
}};

// Runs Add, which adds a part's events to Y; when it fails, the events are as before and a
// warning says which year and part were left out.
void AddPart(IcsYear& Y, const std::string& What, Sink& Out, const std::function<void()>& Add) {
    std::vector<IcsEvent> before = Y.Events;
    try {
        Add();
    } catch (const Exception& e) {
        Y.Events = std::move(before);
        Out.Warn(std::to_string(Y.Year) + ": " + What + " left out (" + UserMessage(e) + ")");
    }
}

}  // namespace

void IcsCommand(int FromYear, int ToYear, IcsParts Parts, Sink& Out) {
    const std::string stamp = IcsStamp(std::time(nullptr));
    Out.Bytes(IcsHeader());
    for (int year = FromYear; year <= ToYear; ++year) {
        IcsYear y{year,
                  EncodeDate(static_cast<std::uint16_t>(year), 1, 1),
                  year < 9999 ? EncodeDate(static_cast<std::uint16_t>(year + 1), 1, 1)
                              : EncodeDate(9999, 12, 31) + 1.0,
                  {}};
        for (const IcsPart& part : IcsPartTable)
            if (Parts.*part.Chosen) AddPart(y, part.What, Out, [&] { part.Add(y, Parts, Out); });
        for (const IcsParts::More& more : Parts.MoreParts)
            AddPart(y, more.What, Out, [&] {
                for (IcsEvent& e : more.Events(year)) y.Events.push_back(std::move(e));
            });
        std::stable_sort(y.Events.begin(), y.Events.end(),
                         [](const IcsEvent& a, const IcsEvent& b) { return a.Start < b.Start; });
        for (const IcsEvent& e : y.Events) Out.Bytes(IcsEventText(e, stamp));
    }
    Out.Bytes(IcsFooter());
}

namespace {

// The folder of the running program, after symbolic links ("" when the system does not say).
std::string ProgramFolder() {
    char path[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", path, PATH_MAX);
    if (n <= 0) return {};
    const std::string program(path, static_cast<std::size_t>(n));
    return program.substr(0, program.rfind('/') + 1);
}

// The picture module's function, from beside the program (the build tree) or from
// ../lib/almanix/modules/ (an installation); loaded once and kept for the process.
AlmanixMoonPngFunction PictureFunction() {
    static AlmanixMoonPngFunction function = nullptr;
    if (function != nullptr) return function;
    const std::string folder = ProgramFolder();
    std::string tried;
    for (const char* place : {"", "../lib/almanix/modules/"}) {
        const std::string file = folder + place + AlmanixPictureModule;
        if (::access(file.c_str(), F_OK) != 0) {
            tried += (tried.empty() ? "" : ", ") + file;
            continue;
        }
        void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        const char* error = module == nullptr ? ::dlerror() : nullptr;
        if (module == nullptr)
            throw Exception("cannot load the picture module " + file + ": " +
                            (error != nullptr ? error : "unknown error"));
        function = reinterpret_cast<AlmanixMoonPngFunction>(::dlsym(module, AlmanixMoonPngSymbol));
        if (function == nullptr)
            throw Exception("the picture module " + file + " lacks " + AlmanixMoonPngSymbol);
        return function;
    }
    throw Exception("cannot draw the picture: the module " + std::string(AlmanixPictureModule) +
                    " is missing (looked for " + tried +
                    "); it comes with the windows, Debian's package almanix");
}

struct PictureResult {
    std::string Png;
    std::string Message;
};

void TakePng(void* Context, const char* Data, std::size_t Size) {
    static_cast<PictureResult*>(Context)->Png.assign(Data, Size);
}

void TakeMessage(void* Context, const char* Message, std::size_t Size) {
    static_cast<PictureResult*>(Context)->Message.assign(Message, Size);
}

}  // namespace

void PictureCommand(TDateTime Instant, int Size, int Style, int Rotation, bool Apollo, Sink& Out) {
    PictureResult result;
    const AlmanixPictureOut out{&result, TakePng, TakeMessage};
    switch (PictureFunction()(Instant, Size, Style, Rotation, Apollo ? 1 : 0, &out)) {
        case AlmanixPictureDone:
            Out.Bytes(result.Png);
            return;
        case AlmanixPictureRejected:
            throw Exception(result.Message);
        case AlmanixPictureNoMemory:
            throw std::bad_alloc();
        default:
            throw std::runtime_error(result.Message);
    }
}

}  // namespace almanix::cli
