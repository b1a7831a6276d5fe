#include "cli/fixed_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace almanix::cli {

namespace {

const std::string_view ErrorsKey = "errors";

}  // namespace

void AppendCsvText(std::string& Out, std::string_view Text) {
    if (std::none_of(Text.begin(), Text.end(),
                     [](char C) { return C == ',' || C == '"' || C == '\n' || C == '\r'; })) {
        Out += Text;
        return;
    }
    Out += '"';
    for (const char c : Text) {
        if (c == '"') Out += '"';
        Out += c;
    }
    Out += '"';
}

void AppendJsonText(std::string& Out, std::string_view Text) {
    Out += '"';
    for (const char c : Text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && c != '"' && c != '\\') {
            Out += c;
            continue;
        }
        Out += '\\';
        switch (u) {
            case '"':
            case '\\':
                Out += c;
                break;
            case '\b':
                Out += 'b';
                break;
            case '\f':
                Out += 'f';
                break;
            case '\n':
                Out += 'n';
                break;
            case '\r':
                Out += 'r';
                break;
            case '\t':
                Out += 't';
                break;
            default:
                Out += "u00";
                Out += "0123456789abcdef"[u >> 4];
                Out += "0123456789abcdef"[u & 15];
        }
    }
    Out += '"';
}

namespace {

// ScalarText of a cell; nothing for null.
void AppendScalar(std::string& Out, const Cell& C) {
    switch (C.Is) {
        case Cell::Kind::Number: {
            char text[32];
            Out.append(text, PutNumber(text, C.Number));
            return;
        }
        case Cell::Kind::Bool:
            Out += C.Flag ? "true" : "false";
            return;
        case Cell::Kind::Text:
            Out += C.Text;
            return;
        case Cell::Kind::Null:
            return;
    }
}

void AppendJsonValue(std::string& Out, const Cell& C) {
    switch (C.Is) {
        case Cell::Kind::Number: {
            char text[32];
            Out.append(text, PutJsonNumber(text, C.Number));
            return;
        }
        case Cell::Kind::Bool:
            Out += C.Flag ? "true" : "false";
            return;
        case Cell::Kind::Text:
            AppendJsonText(Out, C.Text);
            return;
        case Cell::Kind::Null:
            Out += "null";
            return;
    }
}

Value ValueOf(const Cell& C) {
    switch (C.Is) {
        case Cell::Kind::Number:
            return C.Number;
        case Cell::Kind::Bool:
            return C.Flag;
        case Cell::Kind::Text:
            return C.Text;
        case Cell::Kind::Null:
            break;
    }
    return {};
}

}  // namespace

char* PutNumber(char* Out, double Value) {
    // Whole numbers below 10^5 come out of to_chars in fixed form (never shorter in exponent
    // form): written as integers, which is quicker. A Record holds -0 as 0.
    if (Value > -1e5 && Value < 1e5 && Value == std::trunc(Value))
        return std::to_chars(Out, Out + 32, static_cast<int>(Value)).ptr;
    return std::to_chars(Out, Out + 32, Value).ptr;
}

char* PutJsonNumber(char* Out, double Value) {
    // JSON has a whole number up to 2^53 as an integer (1000000, not 1e+06), an
    // infinity or NaN as null, and any other number with the digits of the shortest round trip:
    // in exponent form where that is shorter, as to_chars chooses, except that a whole number
    // written out in full ends in zeros after those digits (to_chars writes its exact value).
    constexpr double Exact = 9007199254740992.0;  // 2^53
    if (Value >= -Exact && Value <= Exact && Value == std::trunc(Value))
        return std::to_chars(Out, Out + 32, static_cast<std::int64_t>(Value)).ptr;
    if (!std::isfinite(Value)) return std::copy_n("null", 4, Out);
    if (std::fabs(Value) < Exact) return std::to_chars(Out, Out + 32, Value).ptr;
    // "d.ddde+XX": the digits and where the decimal point falls.
    char scientific[32];
    char* end = std::to_chars(scientific, scientific + sizeof scientific, Value,
                              std::chars_format::scientific)
                    .ptr;
    const char* e = std::find(scientific, end, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    char* out = Out;
    for (const char* c = scientific; c < e; ++c)
        if (*c != '.') *out++ = *c;
    const long digits = (out - Out) - (Value < 0 ? 1 : 0);
    if (exponent + 1 > digits + 4) return std::copy(scientific, end, Out);
    return std::fill_n(out, exponent + 1 - digits, '0');
}

FixedLayout::Node* FixedLayout::Child(Node& Parent, const std::string& Key) {
    auto at = std::lower_bound(Parent.Children.begin(), Parent.Children.end(), Key,
                               [](const Node& N, const std::string& K) { return N.Key < K; });
    if (at == Parent.Children.end() || at->Key != Key) {
        Node node;
        node.Key = Key;
        at = Parent.Children.insert(at, std::move(node));
    }
    return &*at;
}

FixedLayout::FixedLayout(const ColumnList& Columns, const ColumnList& Hidden) : columns_(Columns) {
    paths_ = Columns;
    paths_.insert(paths_.end(), Hidden.begin(), Hidden.end());
    for (const std::string& column : Columns)
        listingWidth_ = std::max(listingWidth_, column.size());
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        Node* node = &root_;
        std::string_view rest = paths_[i];
        for (;;) {
            const std::size_t dot = rest.find('.');
            node = Child(*node, std::string(rest.substr(0, dot)));
            if (dot == std::string_view::npos) break;
            rest.remove_prefix(dot + 1);
        }
        node->Column = static_cast<int>(i);
    }
    // Parts: top-level objects with a column errors.NAME.
    // A part without columns of its own still shows as null when it fails.
    std::vector<std::pair<std::string, int>> parts;
    if (const auto errors = std::find_if(root_.Children.begin(), root_.Children.end(),
                                         [](const Node& N) { return N.Key == ErrorsKey; });
        errors != root_.Children.end())
        for (const Node& error : errors->Children) parts.emplace_back(error.Key, error.Column);
    for (const auto& [key, column] : parts) Child(root_, key)->Error = column;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const std::string_view part = std::string_view(paths_[i]).substr(0, paths_[i].find('.'));
        int error = -1;
        for (const Node& node : root_.Children)
            if (node.Key == part && part != paths_[i]) error = node.Error;
        partError_.push_back(error);
    }
}

const Cell& FixedLayout::At(const Cell* Cells, std::size_t Column) const {
    static const Cell null;
    const int error = partError_[Column];
    return error >= 0 && !Cells[error].IsNull() ? null : Cells[Column];
}

void FixedLayout::AppendCsv(std::string& Out, const Cell* Cells) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) Out += ',';
        const Cell& c = At(Cells, i);
        if (c.Is == Cell::Kind::Text)
            AppendCsvText(Out, c.Text);
        else
            AppendScalar(Out, c);
    }
    Out += '\n';
}

void FixedLayout::AppendObject(std::string& Out, const Node& Object, const Cell* Cells,
                               bool SkipNulls) const {
    Out += '{';
    bool first = true;
    for (const Node& key : Object.Children) {
        const bool failed = key.Error >= 0 && !Cells[key.Error].IsNull();
        if (key.Column >= 0 && SkipNulls && Cells[key.Column].IsNull()) continue;
        if (key.Column < 0 && key.Children.empty() && !failed) continue;
        const bool errors = &Object == &root_ && key.Key == ErrorsKey;
        if (errors && std::none_of(key.Children.begin(), key.Children.end(), [&](const Node& N) {
                return N.Column >= 0 && !Cells[N.Column].IsNull();
            }))
            continue;
        if (!first) Out += ',';
        first = false;
        AppendJsonText(Out, key.Key);
        Out += ':';
        if (failed)
            Out += "null";
        else if (key.Column >= 0)
            AppendJsonValue(Out, Cells[key.Column]);
        else
            AppendObject(Out, key, Cells, errors);
    }
    Out += '}';
}

void FixedLayout::AppendJson(std::string& Out, const Cell* Cells) const {
    AppendObject(Out, root_, Cells, false);
    Out += '\n';
}

void FixedLayout::AppendListing(std::string& Out, const Cell* Cells) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string& name = paths_[i];
        const Cell& c = At(Cells, i);
        if (c.IsNull() && name.starts_with("errors.")) continue;
        Out += name;
        Out.append(listingWidth_ - name.size() + 2, ' ');
        if (c.IsNull())
            Out += '-';
        else
            AppendScalar(Out, c);
        Out += '\n';
    }
}

Record FixedLayout::ToRecord(const Cell* Cells) const {
    Record record;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        const int error = partError_[i];
        if (error >= 0 && !Cells[error].IsNull()) continue;  // a failed part's field
        const std::string& path = paths_[i];
        if (path.starts_with("errors.")) {
            if (Cells[i].IsNull()) continue;
            record.Set(std::string_view(path).substr(7), nullptr);
        }
        record.Set(path, ValueOf(Cells[i]));
    }
    return record;
}

}  // namespace almanix::cli
