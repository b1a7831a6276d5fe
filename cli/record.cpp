#include "cli/record.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "cli/fixed_record.h"
#include "cli/text.h"
#include "cli/zone.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

namespace {

const Value Null;

void AppendCsvField(std::string& Row, std::string_view Text) {
    if (Text.find_first_of(",\"\n\r") == std::string_view::npos) {
        Row += Text;
        return;
    }
    Row += '"';
    for (const char c : Text) {
        if (c == '"') Row += '"';
        Row += c;
    }
    Row += '"';
}

// Left-aligned text cells, numbers right-aligned.
bool LooksNumeric(std::string_view Text) {
    return ReadNumber(Text).has_value();
}

// The JSON object tree of a record: keys sorted, a later field replacing an earlier one of the
// same key (a part's null replaced by its fields, or the other way round).
struct JsonNode {
    const Value* Leaf = nullptr;
    std::map<std::string, JsonNode, std::less<>> Children;
};

void Insert(JsonNode& Object, std::string_view Path, const Value& V) {
    const std::size_t dot = Path.find('.');
    const std::string_view key = Path.substr(0, dot);
    auto at = Object.Children.find(key);
    if (at == Object.Children.end())
        at = Object.Children.emplace(std::string(key), JsonNode{}).first;
    JsonNode& child = at->second;
    if (dot == std::string_view::npos) {
        child.Leaf = &V;
        child.Children.clear();
        return;
    }
    child.Leaf = nullptr;  // a value in the way becomes an object
    Insert(child, Path.substr(dot + 1), V);
}

void AppendJsonValue(std::string& Out, const Value& V) {
    switch (V.Type()) {
        case Value::Kind::Number: {
            char text[32];
            Out.append(text, PutJsonNumber(text, V.ToDouble()));
            return;
        }
        case Value::Kind::Bool:
            Out += V.ToBool() ? "true" : "false";
            return;
        case Value::Kind::Text:
            AppendJsonText(Out, V.ToString());
            return;
        case Value::Kind::Null:
            Out += "null";
            return;
    }
}

void AppendJsonObject(std::string& Out, const JsonNode& Object) {
    Out += '{';
    bool first = true;
    for (const auto& [key, child] : Object.Children) {
        if (!first) Out += ',';
        first = false;
        AppendJsonText(Out, key);
        Out += ':';
        if (child.Leaf != nullptr)
            AppendJsonValue(Out, *child.Leaf);
        else
            AppendJsonObject(Out, child);
    }
    Out += '}';
}

}  // namespace

void Record::Set(std::string_view Path, Value V) {
    for (auto& field : fields_)
        if (field.first == Path) {
            field.second = std::move(V);
            return;
        }
    if (fields_.empty()) fields_.reserve(24);  // a day record has 21 fields
    fields_.emplace_back(std::string(Path), std::move(V));
}

void Record::SetInstant(std::string_view Path, TDateTime Instant, const Zone& In) {
    const std::string prefix = Path.empty() ? std::string() : std::string(Path) + '.';
    std::string iso = In.Iso(Instant);
    Set(prefix + "iso", std::move(iso));
    Set(prefix + "tdatetime", static_cast<double>(Instant));
}

void Record::Part(std::string_view Name, const std::function<void()>& Fill) {
    const std::size_t before = fields_.size();
    try {
        Fill();
    } catch (const Exception& e) {
        fields_.resize(before);
        Set(Name, nullptr);
        Set("errors." + std::string(Name), UserMessage(e));
    }
}

const Value& Record::Get(std::string_view Path) const {
    // Writers ask for the fields mostly in the order they were set: start after the last
    // field found, so that a whole row costs one pass.
    const std::size_t n = fields_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (next_ + i) % n;
        if (fields_[k].first == Path) {
            next_ = k + 1;
            return fields_[k].second;
        }
    }
    return Null;
}

bool Record::HasErrors() const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [](const auto& field) { return field.first.starts_with("errors."); });
}

std::string Record::Json() const {
    JsonNode root;
    for (const auto& [path, value] : fields_) Insert(root, path, value);
    std::string out;
    AppendJsonObject(out, root);
    return out;
}

std::string UserMessage(const Exception& E) {
    const std::string message = E.Message();
    // The run-time library's words for a date its encoder or decoder cannot hold.
    if (message == "Invalid argument to date encode" ||
        message == "Invalid argument to date decode")
        return "a date it needs lies outside the years 1 to 9999";
    return message;
}

void OutsideTheYears(TDateTime Instant, bool After, std::string_view Zone) {
    throw EConvertError("TDateTime " + ScalarText(static_cast<double>(Instant)) +
                        (After ? " falls after 9999-12-31" : " falls before 0001-01-01") +
                        (Zone.empty() ? std::string() : " in " + std::string(Zone)) +
                        ", outside the years 1 to 9999");
}

namespace {

// Writes Value as Digits decimal digits (zero-padded) at Out; returns the end.
char* PutDigits(char* Out, unsigned Value, int Digits) {
    for (int i = Digits - 1; i >= 0; --i) {
        Out[i] = static_cast<char>('0' + Value % 10);
        Value /= 10;
    }
    return Out + Digits;
}

}  // namespace

char* PutCivilDate(char* Out, int Year, int Month, int Day) {
    Out = PutDigits(Out, static_cast<unsigned>(Year), 4);
    *Out++ = '-';
    Out = PutDigits(Out, static_cast<unsigned>(Month), 2);
    *Out++ = '-';
    return PutDigits(Out, static_cast<unsigned>(Day), 2);
}

char* PutIsoDate(char* Out, TDateTime Day) {
    std::uint16_t y, m, d;
    DecodeDate(Day, y, m, d);
    return PutCivilDate(Out, y, m, d);
}

char* PutClock(char* Out, int Second) {
    *Out++ = 'T';
    Out = PutDigits(Out, static_cast<unsigned>(Second / 3600), 2);
    *Out++ = ':';
    Out = PutDigits(Out, static_cast<unsigned>(Second / 60 % 60), 2);
    *Out++ = ':';
    return PutDigits(Out, static_cast<unsigned>(Second % 60), 2);
}

char* PutCheckedIsoDate(char* Out, TDateTime Instant) {
    if (!(Instant >= FirstDay && Instant < LastDay + 1.0))
        OutsideTheYears(Instant, !(Instant < FirstDay), {});
    return PutIsoDate(Out, static_cast<TDateTime>(Floor(Instant)));
}

std::string IsoDate(TDateTime Instant) {
    char text[16];
    const char* end = PutCheckedIsoDate(text, Instant);
    return std::string(text, static_cast<std::size_t>(end - text));
}

std::string IsoDateTime(TDateTime Instant) {
    const std::int64_t seconds = Round(static_cast<Extended>(Instant) * 86400.0L);
    const std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const std::int64_t second = seconds - day * 86400;  // [0, 86399]
    if (day < FirstDay || day > LastDay) OutsideTheYears(Instant, day > LastDay, {});
    char text[24];
    char* end = PutIsoDate(text, static_cast<TDateTime>(day));
    end = PutClock(end, static_cast<int>(second));
    return std::string(text, end);
}

std::string ScalarText(const Value& V) {
    switch (V.Type()) {
        case Value::Kind::Bool:
            return V.ToBool() ? "true" : "false";
        case Value::Kind::Number: {
            char text[32];
            return std::string(text, PutNumber(text, V.ToDouble()));
        }
        case Value::Kind::Text:
            return V.ToString();
        default:
            return {};
    }
}

std::string CsvHeader(const ColumnList& Names) {
    std::string line;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (i > 0) line += ',';
        line += Names[i];
    }
    return line + '\n';
}

std::string CsvRow(const ColumnList& Names, const Record& R) {
    std::string row;
    row.reserve(64 * Names.size());
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (i > 0) row += ',';
        const Value& v = R.Get(Names[i]);
        if (v.Type() == Value::Kind::Text)
            AppendCsvField(row, v.ToString());
        else
            row += ScalarText(v);
    }
    row += '\n';
    return row;
}

std::string JsonLine(const Record& R) {
    return R.Json() + '\n';
}

namespace {

std::string AlignedLine(const std::vector<TextColumn>& Table, const std::vector<std::string>& Cells,
                        bool Title) {
    std::string line;
    for (std::size_t i = 0; i < Table.size(); ++i) {
        const std::string& cell = Cells[i];
        const bool right = !Title && LooksNumeric(cell);
        if (i > 0) line += "  ";
        line += Padded(cell, static_cast<std::size_t>(std::max(Table[i].Width, 0)), right);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + '\n';
}

}  // namespace

std::string TableTitle(const std::vector<TextColumn>& Table) {
    std::vector<std::string> cells;
    for (const TextColumn& column : Table) cells.push_back(column.Title);
    return AlignedLine(Table, cells, true);
}

std::string TableRow(const std::vector<TextColumn>& Table, const Record& R) {
    std::vector<std::string> cells;
    for (const TextColumn& column : Table) cells.push_back(column.Show(R));
    return AlignedLine(Table, cells, false);
}

std::string ListingText(const ColumnList& Names, const Record& R) {
    std::size_t width = 0;
    for (const std::string& name : Names) width = std::max(width, TextWidth(name));
    std::string out;
    for (const std::string& name : Names) {
        const Value& value = R.Get(name);
        if (value.IsNull() && name.starts_with("errors.")) continue;
        out += Padded(name, width);
        out += "  ";
        out += value.IsNull() ? std::string("-") : ScalarText(value);
        out += '\n';
    }
    return out;
}

}  // namespace almanix::cli
