#include "cli/text.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>

namespace almanix::cli {

namespace {

bool Blank(char C) {
    return C == ' ' || C == '\t' || C == '\n' || C == '\v' || C == '\f' || C == '\r';
}

}  // namespace

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Blank(Text.back())) Text.remove_suffix(1);
    return Text;
}

std::optional<double> ReadNumber(std::string_view Text) {
    Text = Trimmed(Text);
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    // from_chars takes neither a sign of its own here nor hexadecimal in the general format.
    if (Text.empty() || Text.front() == '+' || Text.front() == '-') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error != std::errc() || end != Text.data() + Text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ReadInt(std::string_view Text) {
    Text = Trimmed(Text);
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty() || !std::isdigit(static_cast<unsigned char>(Text.front())))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error != std::errc() || end != Text.data() + Text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::string ShortNumber(double Value) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%g", Value);
    return std::string(text, static_cast<std::size_t>(n));
}

std::string FixedNumber(double Value, int Decimals) {
    // printf rounds a tie (12.5 to no decimals) to even; the program has always rounded it
    // away from zero (13). A tie of up to a few decimals is a binary fraction whose digits end
    // one place after the last one kept, and the 25 places beyond show whether they do.
    char text[400];
    int n = std::snprintf(text, sizeof text, "%.*f", Decimals + 25, Value);
    if (n <= 0 || n >= static_cast<int>(sizeof text)) return {};
    const std::string exact(text, static_cast<std::size_t>(n));
    const std::size_t point = exact.find('.');
    const std::string_view beyond = std::string_view(exact).substr(point + 1 + Decimals);
    if (beyond.empty() || beyond[0] != '5' ||
        beyond.find_first_not_of('0', 1) != std::string_view::npos) {
        n = std::snprintf(text, sizeof text, "%.*f", Decimals, Value);
        return std::string(text, static_cast<std::size_t>(n));
    }
    // The digits kept, plus one in the last place.
    std::string kept = exact.substr(0, Decimals > 0 ? point + 1 + Decimals : point);
    std::size_t i = kept.size();
    for (;;) {
        if (i == 0 || kept[i - 1] == '-') {
            kept.insert(i, 1, '1');
            break;
        }
        char& digit = kept[--i];
        if (digit == '.') continue;
        if (digit < '9') {
            ++digit;
            break;
        }
        digit = '0';
    }
    return kept;
}

std::size_t TextWidth(std::string_view Text) {
    std::size_t width = 0;
    for (const char c : Text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u & 0xC0) != 0x80) ++width;  // a lead octet: one character
        if ((u & 0xF8) == 0xF0) ++width;  // of four octets: a surrogate pair
    }
    return width;
}

std::string Padded(std::string_view Text, std::size_t Width, bool Right) {
    const std::size_t width = TextWidth(Text);
    const std::size_t pad = width < Width ? Width - width : 0;
    std::string out;
    out.reserve(Text.size() + pad);
    if (Right) out.append(pad, ' ');
    out += Text;
    if (!Right) out.append(pad, ' ');
    return out;
}

std::string Lower(std::string_view Text) {
    std::string out(Text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Replaced(std::string_view Text, std::string_view Of, std::string_view By) {
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = Of.empty() ? std::string_view::npos : Text.find(Of, at);
        if (found == std::string_view::npos) {
            out += Text.substr(at);
            return out;
        }
        out += Text.substr(at, found - at);
        out += By;
        at = found + Of.size();
    }
}

}  // namespace almanix::cli
