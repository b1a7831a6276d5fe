// One output record of almanix-cli and its three renderings. A record is an ordered list of
// fields whose names are dotted paths ("chinese.month"); JSON nests them into objects (keys
// sorted, as JSON writers with sorted objects write them), CSV and text keep the dotted names
// as column names. A part that cannot be computed is a single null field under the part's name
// plus an "errors.<part>" field with the routine's message. All text is UTF-8.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/exceptions.h"
#include "rtl/types.h"

namespace almanix::cli {

class Zone;

// The message of E as the user reads it: the run-time library's "Invalid argument to date
// encode" and "... decode", which name no date, become "a date it needs lies outside the
// years 1 to 9999"; other messages stay.
std::string UserMessage(const Exception& E);

// A field's value: null, a number (a double, whole numbers included), a flag or a text.
class Value {
public:
    enum class Kind : unsigned char { Null, Number, Bool, Text };
    Value() = default;
    Value(std::nullptr_t) {}
    Value(double V) : kind_(Kind::Number), number_(V) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I V)
        : kind_(Kind::Number), number_(static_cast<double>(V)) {}
    Value(bool V) : kind_(Kind::Bool), flag_(V) {}
    Value(std::string V) : kind_(Kind::Text), text_(std::move(V)) {}
    Value(std::string_view V) : kind_(Kind::Text), text_(V) {}
    Value(const char* V) : kind_(Kind::Text), text_(V) {}

    Kind Type() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    double ToDouble() const { return kind_ == Kind::Number ? number_ : 0; }
    int ToInt() const { return kind_ == Kind::Number ? static_cast<int>(number_) : 0; }
    bool ToBool() const { return kind_ == Kind::Bool && flag_; }
    // The text; empty for any other kind.
    const std::string& ToString() const { return text_; }

private:
    Kind kind_ = Kind::Null;
    bool flag_ = false;
    double number_ = 0;
    std::string text_;
};

class Record {
public:
    void Set(std::string_view Path, Value V);

    // Path.iso (Zone::Iso: proleptic Gregorian, rounded to the second, in the zone) and
    // Path.tdatetime (the raw TT value); plain iso and tdatetime for an empty Path.
    // Raises EConvertError (OutsideTheYears) outside the years 1..9999.
    void SetInstant(std::string_view Path, TDateTime Instant, const Zone& In);

    // Runs Fill, which sets the fields of the part Name. When it raises an almanix Exception,
    // the fields it set are dropped, Name becomes null and errors.Name holds the message
    // (UserMessage).
    void Part(std::string_view Name, const std::function<void()>& Fill);

    // The value at Path: the field itself, or null when the field (or its part) is absent.
    const Value& Get(std::string_view Path) const;
    bool HasErrors() const;
    // The record as one compact JSON object (no line end).
    std::string Json() const;

private:
    std::vector<std::pair<std::string, Value>> fields_;
    mutable std::size_t next_ = 0;  // where Get starts looking: after the last field found
};

// The first and the last day the program writes: 0001-01-01 and 9999-12-31.
inline constexpr TDateTime FirstDay = -693593, LastDay = 2958465;

// "YYYY-MM-DD" of the day holding Instant, and "YYYY-MM-DDTHH:MM:SS" of Instant rounded to
// the second (proleptic Gregorian). Raise EConvertError outside the years 1..9999, naming the
// value ("TDateTime 2958481.7 falls after 9999-12-31, outside the years 1 to 9999").
std::string IsoDate(TDateTime Instant);
// The error of those: Instant (its TDateTime, TT) is outside the years 1 to 9999, After the
// last day or before the first, in Zone's civil time when Zone is not empty.
[[noreturn]] void OutsideTheYears(TDateTime Instant, bool After, std::string_view Zone);
std::string IsoDateTime(TDateTime Instant);
// The pieces of those, written at Out without checks; each returns the end of what it wrote.
// PutIsoDate: "YYYY-MM-DD" of the whole day Day (years 1..9999); PutClock: "THH:MM:SS" of
// Second in [0, 86399].
char* PutIsoDate(char* Out, TDateTime Day);
char* PutClock(char* Out, int Second);
// "YYYY-MM-DD" of Year (0..9999), Month and Day, as "%04d-%02d-%02d" writes them.
char* PutCivilDate(char* Out, int Year, int Month, int Day);
// IsoDate's text at Out, with its checks.
char* PutCheckedIsoDate(char* Out, TDateTime Instant);

// A scalar as CSV and text show it: numbers as the shortest text that reads back to the same
// double, booleans true/false, strings as they are, null as an empty text.
std::string ScalarText(const Value& V);

// A column of the text table: its title, its width (a cell that is wider pushes the rest of its
// line) and how a record shows in it. Cells that read as numbers are right-aligned.
struct TextColumn {
    std::string Title;
    int Width;
    std::function<std::string(const Record&)> Show;
};

// Renderings of one record at a time, so that a range streams. Csv: the header line (Columns
// joined by commas) and a row (RFC 4180 quoting). Json: one compact object and a line end.
// Table: the title line and a row of aligned columns. Listing: one "name  value" line per
// column of a single record. Every line ends with a line feed.
using ColumnList = std::vector<std::string>;
std::string CsvHeader(const ColumnList& Names);
std::string CsvRow(const ColumnList& Names, const Record& R);
std::string JsonLine(const Record& R);
std::string TableTitle(const std::vector<TextColumn>& Table);
std::string TableRow(const std::vector<TextColumn>& Table, const Record& R);
std::string ListingText(const ColumnList& Names, const Record& R);

}  // namespace almanix::cli
