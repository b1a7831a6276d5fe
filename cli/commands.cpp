#include "cli/commands.h"

#include <QDate>
#include <QDateTime>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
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
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"
#include "time/reformed.h"

namespace almanix::cli {

namespace {

QString S(const char* Text) {
    return QString::fromUtf8(Text);
}
QString S(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The text of Path, or "-" when it is null.
QString Show(const Record& R, const QString& Path) {
    const QJsonValue value = R.Value(Path);
    return value.isNull() ? QStringLiteral("-") : ScalarText(value);
}

TextColumn Field(const QString& Title, int Width, const QString& Path) {
    return {Title, Width, [Path](const Record& R) { return Show(R, Path); }};
}

// A number with four decimals, or "-" when it is null.
TextColumn Fixed4(const QString& Title, const QString& Path) {
    return {Title, 9, [Path](const Record& R) {
                const QJsonValue value = R.Value(Path);
                return value.isNull() ? QStringLiteral("-")
                                      : QString::number(value.toDouble(), 'f', 4);
            }};
}

// The instant columns of a table: the ISO text in the zone and the raw TDateTime.
std::vector<TextColumn> InstantColumns(const Zone& In) {
    const QString title = QStringLiteral("Instant (%1)").arg(In.Label());
    const int width = std::max(In.Dynamical() ? 19 : 25, static_cast<int>(title.size()));
    return {Field(title, width, "iso"), Field("TDateTime", 18, "tdatetime")};
}

// ---- Days in every reckoning ----------------------------------------------------------

// The jewish.* and chinese.* columns, shared by day and holiday records.
const QStringList JewishColumns = {"jewish.year", "jewish.month", "jewish.day",
                                   "jewish.month_name"};
const QStringList ChineseColumns = {
    "chinese.cycle",      "chinese.year_of_cycle", "chinese.year_count",          "chinese.month",
    "chinese.leap_month", "chinese.leap_year",     "chinese.year_has_leap_month", "chinese.day",
    "chinese.zodiac",     "chinese.stem"};

// The dates in their own scripts (almanac/native_dates.h), last in every format.
const QStringList NativeColumns = {"chinese.native", "chinese.native_traditional", "jewish.native"};

const QStringList DayColumns = QStringList{"date",          "tdatetime",      "julian_day",
                                           "reformed.year", "reformed.month", "reformed.day"} +
                               JewishColumns + ChineseColumns +
                               QStringList{"errors.jewish", "errors.chinese"} + NativeColumns;

// The jewish.* and chinese.* fields of a day record (and of a holiday's).
// The CLI's name of a Jewish month: month 12 is "Adar 1" in a leap year and "Adar" in a
// common one, month 13 "Adar 2" (the windows keep the names of calendar/jewish.h).
QString JewishMonthName(std::uint16_t Year, std::uint16_t Month) {
    if (Month == 12)
        return JewishYearType(Year) >= 3 ? QStringLiteral("Adar 1") : QStringLiteral("Adar");
    return S(JewishMonthNames.at(Month - 1));
}

void SetJewish(Record& R, std::uint16_t Year, std::uint16_t Month, std::uint16_t Day) {
    R.Set("jewish.year", Year);
    R.Set("jewish.month", Month);
    R.Set("jewish.day", Day);
    R.Set("jewish.month_name", JewishMonthName(Year, Month));
    R.Set("jewish.native", S(JewishDateNative(Year, Month, Day)));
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
    R.Set("chinese.zodiac", S(ChineseZodiacNames.at(C.YearZodiac)));
    R.Set("chinese.stem", S(ChineseStemNames.at(C.YearStem)));
    R.Set("chinese.native", S(ChineseDateNative(C, false)));
    R.Set("chinese.native_traditional", S(ChineseDateNative(C, true)));
}

QString JewishText(const Record& R) {
    if (R.Value("jewish.year").isNull()) return R.Value("errors.jewish").toString();
    return QStringLiteral("%1 %2 %3")
        .arg(R.Value("jewish.day").toInt())
        .arg(R.Value("jewish.month_name").toString())
        .arg(R.Value("jewish.year").toInt());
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

// The CLI's name of a Jewish month, as JewishMonthName.
std::string_view JewishMonthLabel(std::uint16_t Year, std::uint16_t Month) {
    if (Month == 12) return JewishYearType(Year) >= 3 ? "Adar 1" : "Adar";
    return JewishMonthNames.at(Month - 1);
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
        cells[dcJewishMonthName] = Cell::Of(JewishMonthLabel(c.Year, c.Month));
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

// Text padded with spaces to Width on the right (Right: on the left), as QString's
// leftJustified and rightJustified pad it; the cells are ASCII.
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

const QStringList HolidayColumns = QStringList{"date", "calendar", "key", "name", "native"} +
                                   JewishColumns + ChineseColumns + NativeColumns;

// A holiday's day in its own calendar, short: "10 Tishri 5785", "leap month 4, day 29";
// empty for the Christian feasts.
QString NativeDateText(const Record& R) {
    if (!R.Value("jewish.year").isNull()) return JewishText(R);
    if (R.Value("chinese.month").isNull()) return QString();
    return QStringLiteral("%1month %2, day %3")
        .arg(R.Value("chinese.leap_month").toBool() ? QStringLiteral("leap ") : QString())
        .arg(R.Value("chinese.month").toInt())
        .arg(R.Value("chinese.day").toInt());
}

// Text padded with spaces to Width columns of a terminal, where a Chinese character takes two.
QString TerminalPadded(const QString& Text, int Width) {
    int columns = 0;
    for (const QChar c : Text) columns += c.unicode() >= 0x2E80 && c.unicode() <= 0xFFEF ? 2 : 1;
    return Text + QString(std::max(0, Width - columns), ' ');
}

// The native name and the date in its own script come last: Chinese characters take two
// columns of a terminal each, so the name is padded here, by the columns it takes.
const std::vector<TextColumn> HolidayTable = {
    Field("Date", 10, "date"),
    Field("Calendar", 9, "calendar"),
    Field("Key", 16, "key"),
    Field("Name", 23, "name"),
    {"Native date", 21, NativeDateText},
    {TerminalPadded("Native name", 16), 0,
     [](const Record& R) { return TerminalPadded(R.Value("native").toString(), 16); }},
    {"Native form", 0,
     [](const Record& R) {
         const QJsonValue jewish = R.Value("jewish.native");
         return jewish.isNull() ? R.Value("chinese.native").toString() : jewish.toString();
     }},
};

Record HolidayRecord(const THoliday& H, ChineseYearLeap& Leap) {
    Record r;
    r.Set("date", IsoDate(H.Date));
    r.Set("calendar", S(HolidayCalendarName(H.Calendar)));
    r.Set("key", S(H.Key));
    r.Set("name", S(H.Name));
    r.Set("native", H.Native.empty() ? QJsonValue() : QJsonValue(S(H.Native)));
    if (H.Calendar == hcJewish) SetJewish(r, H.JewishYear, H.JewishMonth, H.JewishDay);
    if (H.Calendar == hcChinese) r.Part("chinese", [&] { SetChinese(r, H.Chinese, Leap); });
    return r;
}

// The holidays of Year, with a warning line for each calendar (or part of one) left out.
std::vector<THoliday> Holidays(int Year, unsigned Calendars, bool Israel,
                               TChineseReckoning Reckoning, Sink& Out) {
    std::vector<THolidayWarning> warnings;
    std::vector<THoliday> holidays = HolidaysOfYear(Year, Calendars, Israel, &warnings, Reckoning);
    for (const THolidayWarning& w : warnings) Out.Warn(S(w.Text));
    return holidays;
}

// ---- Instants --------------------------------------------------------------------------

QString CompactIso(TDateTime Instant) {
    return IsoDateTime(Instant).remove('-').remove(':');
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
void SetEclipse(Record& R, const QString& Prefix, bool Solar, TEclipseKind Kind,
                TDateTime Instant) {
    if (Solar) {
        R.Set(Prefix + "kind", S(EclipseKindName(Kind)));
        return;
    }
    const TLunarEclipse lunar = LunarEclipseOf(Instant);
    R.Set(Prefix + "kind", S(lunar.Kind));
    R.Set(Prefix + "umbral_magnitude",
          lunar.Possible ? QJsonValue(static_cast<double>(lunar.Umbral)) : QJsonValue());
    R.Set(Prefix + "penumbral_magnitude",
          lunar.Possible ? QJsonValue(static_cast<double>(lunar.Penumbral)) : QJsonValue());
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
    QStringList columns{"year"};
    std::vector<TextColumn> table{Field("Year", 4, "year")};
    for (const FeastInfo& f : Feasts) {
        columns << f.Name;
        table.push_back(
            Field(f.Title, std::max<int>(10, static_cast<int>(strlen(f.Title))), f.Name));
    }
    for (const FeastInfo& f : Feasts)
        if (f.Feast != TFeast::NewYear && f.Feast != TFeast::AllSaints &&
            f.Feast != TFeast::Christmas)
            columns << QStringLiteral("errors.") + f.Name;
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
        r.Set("next_full_moon.eclipse", S(eclipse.Kind));
        r.Set("next_full_moon.umbral_magnitude",
              eclipse.Possible ? QJsonValue(static_cast<double>(eclipse.Umbral)) : QJsonValue());
        r.Set("next_full_moon.penumbral_magnitude",
              eclipse.Possible ? QJsonValue(static_cast<double>(eclipse.Penumbral)) : QJsonValue());
    });
    r.Part("next_blue_moon",
           [&] { r.SetInstant("next_blue_moon", view.NextBlueMoon.Get(), zone); });
    r.Part("seasons", [&] {
        for (int s = 0; s < 4; ++s)
            r.SetInstant(QStringLiteral("seasons.") + SeasonNames[s], view.Seasons[s].Get(), zone);
    });

    QStringList columns{"instant.iso",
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
    for (const char* season : SeasonNames)
        columns << QStringLiteral("seasons.%1.iso").arg(season)
                << QStringLiteral("seasons.%1.tdatetime").arg(season);
    columns << "errors.next_full_moon"
            << "errors.next_blue_moon"
            << "errors.seasons";
    Out.Layout(columns);
    Out.Add(r);
}

void PhasesCommand(TDateTime From, TDateTime To, Sink& Out) {
    std::vector<TextColumn> table{Field("Phase", 13, "phase")};
    for (TextColumn& c : InstantColumns(Out.In())) table.push_back(std::move(c));
    Out.Layout({"phase", "iso", "tdatetime"}, table);
    ForEachPrincipalPhase(From, To, [&](const TPhaseEvent& e) {
        Record r;
        r.Set("phase", S(PhaseName(e.Phase)));
        r.SetInstant("", e.Instant, Out.In());
        Out.Add(r);
    });
}

void TermsCommand(int FromYear, int ToYear, Sink& Out) {
    std::vector<TextColumn> table{Field("Year", 4, "year"), Field("Index", 5, "index"),
                                  Field("Longitude", 9, "longitude"), Field("Name", 11, "name")};
    for (TextColumn& c : InstantColumns(Out.In())) table.push_back(std::move(c));
    table.push_back({"Native", 0, [](const Record& R) { return R.Value("native").toString(); }});
    Out.Layout(
        {"year", "index", "longitude", "name", "native", "iso", "tdatetime", "errors.instant"},
        table);
    for (int year = FromYear; year <= ToYear; ++year)
        for (std::uint8_t k = 0; k < 24; ++k) {
            Record r;
            r.Set("year", year);
            r.Set("index", k);
            r.Set("longitude", 15 * k);
            r.Set("name", S(SolarTermName(k).Name));
            r.Set("native", S(SolarTermName(k).Native));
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
    QStringList columns{"kind", "iso", "tdatetime"};
    if (!Solar) {
        columns << "umbral_magnitude"
                << "penumbral_magnitude";
        table.push_back(Fixed4("Umbral", "umbral_magnitude"));
        table.push_back(Fixed4("Penumbral", "penumbral_magnitude"));
    }
    Out.Layout(columns, table);
    ForEachEclipse(From, To, Solar, [&](const TEclipseEvent& e) {
        Record r;
        SetEclipse(r, QString(), Solar, e.Kind, e.Instant);
        r.SetInstant("", e.Instant, Out.In());
        Out.Add(r);
    });
}

void MonthCommand(int Year, int Month, Sink& Out) {
    // The month calendar of the calendar window: proleptic Gregorian days in ISO weeks.
    const QDate first(Year, Month, 1);
    const int days = first.daysInMonth();
    const QString leapLine = S(LeapYearLine(static_cast<std::uint16_t>(Year)));
    QStringList columns{"year", "month", "week"};
    for (const char* name : WeekdayNames) columns << name;
    columns << "leap_year"
            << "leap_line";
    Out.Layout(columns);
    std::vector<Record> records;

    QString sheet = QStringLiteral("%1 %2\n").arg(S(MonthNames[Month - 1])).arg(Year);
    sheet += QStringLiteral("Week  Mo  Tu  We  Th  Fr  Sa  Su\n");
    for (QDate monday = first.addDays(1 - first.dayOfWeek()); monday <= first.addDays(days - 1);
         monday = monday.addDays(7)) {
        Record r;
        r.Set("year", Year);
        r.Set("month", Month);
        r.Set("week", monday.addDays(3).weekNumber());  // the week's Thursday names it
        QString line = QStringLiteral("%1").arg(monday.addDays(3).weekNumber(), 4);
        for (int i = 0; i < 7; ++i) {
            const QDate day = monday.addDays(i);
            const bool inMonth = day.month() == Month && day.year() == Year;
            r.Set(WeekdayNames[i], inMonth ? QJsonValue(day.day()) : QJsonValue(QJsonValue::Null));
            line += inMonth ? QStringLiteral("%1").arg(day.day(), 4) : QStringLiteral("    ");
        }
        r.Set("leap_year", IsReformedLeapYear(static_cast<std::uint16_t>(Year)));
        r.Set("leap_line", leapLine);
        while (line.endsWith(' ')) line.chop(1);
        sheet += line + '\n';
        records.push_back(std::move(r));
    }
    if (Out.Fmt() == Format::Text) {
        Out.Text(sheet + leapLine + '\n');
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
                                         const QJsonValue t = R.Value("time.iso");
                                         if (t.isNull()) return QString();
                                         const QDateTime d =
                                             QDateTime::fromString(t.toString(), Qt::ISODate);
                                         if (!d.isValid()) return t.toString().mid(11, 5);
                                         return d.addSecs(30).toString(QStringLiteral("HH:mm"));
                                     }});
    Out.Layout(HolidayColumns + QStringList{"time.iso", "time.tdatetime"}, table);
    for (int year = FromYear; year <= ToYear; ++year) {
        std::vector<Record> records;
        for (const THoliday& h : Holidays(year, Calendars, Israel, leap.Reckoning(), Out))
            records.push_back(HolidayRecord(h, leap));
        for (Record& r : Times(year)) records.push_back(std::move(r));
        // Dates as YYYY-MM-DD sort as text; a day's holidays before its timed records.
        std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
            const QString da = a.Value("date").toString(), db = b.Value("date").toString();
            if (da != db) return da < db;
            const QJsonValue ta = a.Value("time.tdatetime"), tb = b.Value("time.tdatetime");
            if (ta.isNull() || tb.isNull()) return ta.isNull() && !tb.isNull();
            return ta.toDouble() < tb.toDouble();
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
    void AddInstant(TDateTime Instant, const QString& Title, const QString& Slug,
                    const QString& More) {
        const TDateTime ut = UniversalFromDynamical(Instant);
        Events.push_back(
            {true, ut, Title,
             IsoDateTime(Instant) + QStringLiteral(" TT, ") + IsoDateTime(ut) +
                 QStringLiteral(" UT (delta T ") +
                 QString::number(static_cast<double>(DeltaT(DecimalYear(Instant))), 'f', 0) +
                 QStringLiteral(" s)") + More,
             Slug + '-' + CompactIso(Instant) + QStringLiteral("@almanix")});
    }
};

QString FeastUid(const FeastInfo& F, TDateTime Day) {
    return S(F.Name).replace('_', '-') + '-' + IsoDate(Day).remove('-') +
           QStringLiteral("@almanix");
}

void AddPhases(IcsYear& Y, const IcsParts&, Sink&) {
    for (const TPhaseEvent& e : PrincipalPhasesBetween(Y.From, Y.To))
        Y.AddInstant(e.Instant, S(PhaseTitle(e.Phase)), S(PhaseName(e.Phase)).replace('_', '-'),
                     QString());
}

void AddSeasons(IcsYear& Y, const IcsParts&, Sink&) {
    const std::array<TDateTime, 4> starts = SeasonStartsOfYear(Y.Year);
    for (int s = 0; s < 4; ++s)
        Y.AddInstant(starts[s], S(SeasonTitles[s]) + QStringLiteral(" starts"), S(SeasonNames[s]),
                     QString());
}

void AddEclipses(IcsYear& Y, const IcsParts&, Sink&) {
    for (const bool solar : {false, true})
        for (const TEclipseEvent& e : EclipsesBetween(Y.From, Y.To, solar)) {
            Record r;
            SetEclipse(r, QString(), solar, e.Kind, e.Instant);
            QString more;
            if (!solar && !r.Value("umbral_magnitude").isNull())
                more = QStringLiteral("; umbral magnitude %1, penumbral magnitude %2")
                           .arg(r.Value("umbral_magnitude").toDouble(), 0, 'f', 3)
                           .arg(r.Value("penumbral_magnitude").toDouble(), 0, 'f', 3);
            Y.AddInstant(
                e.Instant,
                (solar ? QStringLiteral("Solar eclipse (") : QStringLiteral("Lunar eclipse (")) +
                    r.Value("kind").toString() + ')',
                solar ? QStringLiteral("solar-eclipse") : QStringLiteral("lunar-eclipse"), more);
        }
}

void AddFeasts(IcsYear& Y, const IcsParts&, Sink& Out) {
    for (const FeastInfo& f : Feasts) {
        try {
            // The file's days are civil days: China's days on its civil clock.
            const TDateTime day = FeastDate(f.Feast, Y.Year, crCivil);
            Y.Events.push_back({false, day, S(f.Title), QString(), FeastUid(f, day)});
        } catch (const Exception& e) {
            Out.Warn(QStringLiteral("%1 %2: %3").arg(S(f.Title)).arg(Y.Year).arg(S(e.Message())));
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
                const QString uid = FeastUid(f, h.Date);
                std::erase_if(Y.Events, [&](const IcsEvent& e) { return e.Uid == uid; });
            }
        const Record r = HolidayRecord(h, leap);
        const QString calendar = S(HolidayCalendarName(h.Calendar));
        QString summary = r.Value("name").toString();
        if (!h.Native.empty()) summary += QStringLiteral(" (") + S(h.Native) + ')';
        const QString nativeDate = NativeDateText(r);
        Y.Events.push_back({false, h.Date, summary,
                            nativeDate.isEmpty() ? QString()
                                                 : calendar.left(1).toUpper() + calendar.mid(1) +
                                                       QStringLiteral(" calendar: ") + nativeDate,
                            calendar + '-' + S(h.Key).replace('_', '-') + '-' +
                                IsoDate(h.Date).remove('-') + QStringLiteral("@almanix")});
    }
}

// The parts in the order their events were always added (it orders events of one start).
struct IcsPart {
    bool IcsParts::*Chosen;
    void (*Add)(IcsYear&, const IcsParts&, Sink&);
};
const std::array<IcsPart, 5> IcsPartTable = {{
    {&IcsParts::Phases, AddPhases},
    {&IcsParts::Seasons, AddSeasons},
    {&IcsParts::Eclipses, AddEclipses},
    {&IcsParts::Feasts, AddFeasts},
    {&IcsParts::Holidays, AddHolidays},
}};

}  // namespace

void IcsCommand(int FromYear, int ToYear, IcsParts Parts, Sink& Out) {
    const QString stamp = IcsStamp(QDateTime::currentDateTimeUtc());
    Out.Bytes(IcsHeader());
    for (int year = FromYear; year <= ToYear; ++year) {
        IcsYear y{year,
                  EncodeDate(static_cast<std::uint16_t>(year), 1, 1),
                  year < 9999 ? EncodeDate(static_cast<std::uint16_t>(year + 1), 1, 1)
                              : EncodeDate(9999, 12, 31) + 1.0,
                  {}};
        for (const IcsPart& part : IcsPartTable)
            if (Parts.*part.Chosen) part.Add(y, Parts, Out);
        if (Parts.MoreEvents)
            for (IcsEvent& e : Parts.MoreEvents(year)) y.Events.push_back(std::move(e));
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
                    " is missing (looked for " + tried + ")");
}

struct PictureResult {
    QByteArray Png;
    std::string Message;
};

void TakePng(void* Context, const char* Data, std::size_t Size) {
    static_cast<PictureResult*>(Context)->Png = QByteArray(Data, static_cast<qsizetype>(Size));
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
