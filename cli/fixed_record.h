// Records of fixed columns written straight into bytes. A command that writes many records of
// the same fields (day over a range) fills a row of cells, one per column, and renders it into
// a reused buffer as CSV, JSON or a listing, byte for byte as the Record of the same fields
// renders (record.h), with no Value made per field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/record.h"

namespace almanix::cli {

// One field's value. Numbers are doubles, as a Record holds them (Value); Text views
// characters that outlive the rendering.
struct Cell {
    enum class Kind : std::uint8_t { Null, Number, Bool, Text };
    Kind Is = Kind::Null;
    bool Flag = false;
    double Number = 0;
    std::string_view Text;

    static Cell Of(double Value) { return {Kind::Number, false, Value, {}}; }
    static Cell Of(bool Value) { return {Kind::Bool, Value, 0, {}}; }
    static Cell Of(std::string_view Value) { return {Kind::Text, false, 0, Value}; }
    bool IsNull() const { return Is == Kind::Null; }
};

// The columns of a fixed record: dotted paths, as a Record's fields. A column "errors.NAME"
// holds the message of the part NAME (Record::Part): when it is set, the part's own columns
// count as null and JSON writes the part as null. Hidden columns follow Columns in the cells and
// appear in JSON only, as a Record's fields that CSV and the listing do not name.
class FixedLayout {
public:
    explicit FixedLayout(const ColumnList& Columns, const ColumnList& Hidden = {});

    const ColumnList& Columns() const { return columns_; }
    std::size_t Size() const { return paths_.size(); }

    // Each appends the rendering of one record (Cells: Size() of them, in column order) to
    // Out, its line feed included: CsvRow, JsonLine and ListingText of the same Record.
    void AppendCsv(std::string& Out, const Cell* Cells) const;
    void AppendJson(std::string& Out, const Cell* Cells) const;
    void AppendListing(std::string& Out, const Cell* Cells) const;
    // The Record of the cells, as Record::Set and Record::Part would have made it.
    Record ToRecord(const Cell* Cells) const;

private:
    // A key of the JSON object tree: a column (a leaf) or an object of keys in the order
    // a JSON object keeps them (sorted); Error: the column of errors.KEY for a part.
    struct Node {
        std::string Key;
        int Column = -1;
        int Error = -1;
        std::vector<Node> Children;
    };
    static Node* Child(Node& Parent, const std::string& Key);
    void AppendObject(std::string& Out, const Node& Object, const Cell* Cells,
                      bool SkipNulls) const;
    // The cell of Column, null when its part failed.
    const Cell& At(const Cell* Cells, std::size_t Column) const;

    ColumnList columns_;
    std::vector<std::string> paths_;  // every column, hidden ones last
    std::vector<int> partError_;      // per column: that of errors.PART for its part, or -1
    Node root_;
    std::size_t listingWidth_ = 0;
};

// Text as a JSON string, quotes, backslashes and control characters escaped.
void AppendJsonText(std::string& Out, std::string_view Text);
// Text as a CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line end (RFC 4180).
void AppendCsvText(std::string& Out, std::string_view Text);

// ScalarText of a number (the shortest text that reads back to the same double) at Out, which
// has room for 32 characters; returns the end.
char* PutNumber(char* Out, double Value);
// The same number as the program's JSON writes it: a whole number up to 2^53 as an integer,
// another as PutNumber writes it, an infinity or NaN as null.
char* PutJsonNumber(char* Out, double Value);

}  // namespace almanix::cli
