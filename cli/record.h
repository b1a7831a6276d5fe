// One output record of almanix-cli and its three renderings. A record is an ordered list of
// fields whose names are dotted paths ("chinese.month"); JSON nests them into objects, CSV
// and text keep the dotted names as column names. A part that cannot be computed is a single
// null field under the part's name plus an "errors.<part>" field with the routine's message.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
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

class Record {
public:
    void Set(const QString& Path, const QJsonValue& Value);
    // The same for a path given as text (a literal mostly): the path's QString is made once
    // per text and shared by every record, not built for each field.
    void Set(const char* Path, const QJsonValue& Value);

    // Path.iso (Zone::Iso: proleptic Gregorian, rounded to the second, in the zone) and
    // Path.tdatetime (the raw TT value); plain iso and tdatetime for an empty Path.
    // Raises EConvertError (OutsideTheYears) outside the years 1..9999.
    void SetInstant(const QString& Path, TDateTime Instant, const Zone& In);

    // Runs Fill, which sets the fields of the part Name. When it raises an almanix Exception,
    // the fields it set are dropped, Name becomes null and errors.Name holds the message
    // (UserMessage).
    void Part(const QString& Name, const std::function<void()>& Fill);

    // The value at Path: the field itself, or null when the field (or its part) is absent.
    QJsonValue Value(const QString& Path) const;
    bool HasErrors() const;
    QJsonObject ToJson() const;

private:
    std::vector<std::pair<QString, QJsonValue>> fields_;
    mutable std::size_t next_ = 0;  // where Value starts looking: after the last field found
};

// The first and the last day the program writes: 0001-01-01 and 9999-12-31.
inline constexpr TDateTime FirstDay = -693593, LastDay = 2958465;

// "YYYY-MM-DD" of the day holding Instant, and "YYYY-MM-DDTHH:MM:SS" of Instant rounded to
// the second (proleptic Gregorian). Raise EConvertError outside the years 1..9999, naming the
// value ("TDateTime 2958481.7 falls after 9999-12-31, outside the years 1 to 9999").
QString IsoDate(TDateTime Instant);
// The error of those: Instant (its TDateTime, TT) is outside the years 1 to 9999, After the
// last day or before the first, in Zone's civil time when Zone is not empty.
[[noreturn]] void OutsideTheYears(TDateTime Instant, bool After, const QString& Zone);
QString IsoDateTime(TDateTime Instant);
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
QString ScalarText(const QJsonValue& Value);

// A column of the text table: its title, its width (a cell that is wider pushes the rest of its
// line) and how a record shows in it. Cells that read as numbers are right-aligned.
struct TextColumn {
    QString Title;
    int Width;
    std::function<QString(const Record&)> Show;
};

// Renderings of one record at a time, so that a range streams. Csv: the header line (Columns
// joined by commas) and a row (RFC 4180 quoting). Json: one compact object and a line end.
// Table: the title line and a row of aligned columns. Listing: one "name  value" line per
// column of a single record. Every line ends with a line feed.
QString CsvHeader(const QStringList& Columns);
QString CsvRow(const QStringList& Columns, const Record& Record);
QString JsonLine(const Record& Record);
QString TableTitle(const std::vector<TextColumn>& Columns);
QString TableRow(const std::vector<TextColumn>& Columns, const Record& Record);
QString ListingText(const QStringList& Columns, const Record& Record);

}  // namespace almanix::cli
