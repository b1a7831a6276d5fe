#include "civil/tzif.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "civil/civil_date.h"

namespace almanix::civil {

namespace {

// ---- POSIX TZ rules ----

// Reads a POSIX TZ rule left to right; every Read* returns false on malformed text.
class RuleReader {
public:
    explicit RuleReader(std::string_view Text) : text_(Text) {}
    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char C) {
        if (at_ < text_.size() && text_[at_] == C) {
            ++at_;
            return true;
        }
        return false;
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // An abbreviation: three or more letters, or <...> of letters, digits, + and -.
    bool ReadName(std::string& Name) {
        const std::size_t start = at_;
        if (Take('<')) {
            while (at_ < text_.size() && text_[at_] != '>') {
                const char c = text_[at_];
                if (!(IsAlpha(c) || IsDigit(c) || c == '+' || c == '-')) return false;
                ++at_;
            }
            if (!Take('>')) return false;
            Name.assign(text_.substr(start + 1, at_ - start - 2));
        } else {
            while (at_ < text_.size() && IsAlpha(text_[at_])) ++at_;
            Name.assign(text_.substr(start, at_ - start));
        }
        return Name.size() >= 3;
    }

    // [+-]hh[:mm[:ss]] with hh up to MaxHours, as signed seconds.
    bool ReadClock(std::int32_t& Seconds, int MaxHours) {
        const bool minus = Take('-');
        if (!minus) Take('+');
        int hours = 0, minutes = 0, seconds = 0;
        if (!ReadNumber(hours, 3) || hours > MaxHours) return false;
        if (Take(':')) {
            if (!ReadNumber(minutes, 2) || minutes > 59) return false;
            if (Take(':') && (!ReadNumber(seconds, 2) || seconds > 59)) return false;
        }
        Seconds = (hours * 3600 + minutes * 60 + seconds) * (minus ? -1 : 1);
        return true;
    }

    // Jn, n or Mm.w.d, then an optional /time.
    bool ReadDay(PosixRule::Day& Day) {
        if (Take('M')) {
            Day.Kind = PosixRule::Day::Form::MonthWeek;
            if (!ReadNumber(Day.Month, 2) || Day.Month < 1 || Day.Month > 12) return false;
            if (!Take('.') || !ReadNumber(Day.Week, 1) || Day.Week < 1 || Day.Week > 5)
                return false;
            if (!Take('.') || !ReadNumber(Day.Weekday, 1) || Day.Weekday > 6) return false;
        } else if (Take('J')) {
            Day.Kind = PosixRule::Day::Form::Julian;
            if (!ReadNumber(Day.Number, 3) || Day.Number < 1 || Day.Number > 365) return false;
        } else {
            Day.Kind = PosixRule::Day::Form::ZeroBased;
            if (!ReadNumber(Day.Number, 3) || Day.Number > 365) return false;
        }
        Day.Time = 7200;
        return !Take('/') || ReadClock(Day.Time, 167);
    }

private:
    static bool IsAlpha(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
    static bool IsDigit(char C) { return C >= '0' && C <= '9'; }
    bool ReadNumber(int& Value, int MaxDigits) {
        int digits = 0;
        Value = 0;
        while (digits < MaxDigits && at_ < text_.size() && IsDigit(text_[at_])) {
            Value = Value * 10 + (text_[at_++] - '0');
            ++digits;
        }
        return digits > 0 && !(at_ < text_.size() && IsDigit(text_[at_]));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Local second of 00:00 on the rule's day of Year.
std::int64_t RuleDayStart(const PosixRule::Day& D, std::int64_t Year) {
    const std::int64_t jan1 = DayNumber({static_cast<int>(Year), 1, 1});
    const bool leap = Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
    std::int64_t day = 0;
    switch (D.Kind) {
        case PosixRule::Day::Form::Julian:
            day = jan1 + D.Number - 1 + (leap && D.Number >= 60 ? 1 : 0);
            break;
        case PosixRule::Day::Form::ZeroBased:
            day = jan1 + D.Number;
            break;
        case PosixRule::Day::Form::MonthWeek: {
            const std::int64_t first = DayNumber({static_cast<int>(Year), D.Month, 1});
            const std::int64_t next = DayNumber({static_cast<int>(Year), D.Month + 1, 1});
            day = first + FloorMod(D.Weekday - Weekday(first), 7) + 7 * (D.Week - 1);
            if (day >= next) day -= 7;  // week 5: the last such weekday
            break;
        }
    }
    return day * SecondsPerDay;
}

// A change of the rule: the UT second it happens and whether daylight-saving time starts.
struct RuleChange {
    std::int64_t At;
    bool StartsDst;
};

// The changes of the years Year - 1 .. Year + 2 in time order. Of two at one instant, the
// later year's counts, and within a year the start (as a rule "J1/0,J365/25" means daylight
// time all year, and a start equal to its end too).
std::array<RuleChange, 8> ChangesAround(const PosixRule& R, std::int64_t Year) {
    struct Keyed {
        RuleChange Change;
        std::int64_t Year;
    };
    std::array<Keyed, 8> keyed{};
    for (int i = 0; i < 4; ++i) {
        const std::int64_t y = Year - 1 + i;
        keyed[2 * i] = {{RuleDayStart(R.End, y) + R.End.Time - R.Daylight->Offset, false}, y};
        keyed[2 * i + 1] = {{RuleDayStart(R.Start, y) + R.Start.Time - R.Standard.Offset, true}, y};
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.Change.At != b.Change.At ? a.Change.At < b.Change.At : a.Year < b.Year;
    });
    std::array<RuleChange, 8> changes{};
    for (int i = 0; i < 8; ++i) changes[i] = keyed[i].Change;
    return changes;
}

std::int64_t YearOfSecond(std::int64_t Second) {
    return DateOfDay(FloorDiv(Second, SecondsPerDay)).Year;
}

// Reads big-endian integers from a byte string, tracking the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view Bytes) : bytes_(Bytes) {}
    bool Has(std::size_t N) const { return bytes_.size() - at_ >= N; }
    std::size_t Left() const { return bytes_.size() - at_; }
    void Skip(std::size_t N) { at_ += N; }
    std::string_view Take(std::size_t N) {
        const std::string_view part = bytes_.substr(at_, N);
        at_ += N;
        return part;
    }
    std::int64_t Signed(int Width) {
        std::uint64_t value = 0;
        for (int i = 0; i < Width; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
        at_ += Width;
        if (Width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<std::int64_t>(value);
    }
    std::uint32_t Count() { return static_cast<std::uint32_t>(Signed(4)); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

struct Header {
    char Version = 0;
    std::uint32_t IsUtCount = 0, IsStdCount = 0, LeapCount = 0, TimeCount = 0, TypeCount = 0,
                  CharCount = 0;
    std::size_t DataSize(int TimeWidth) const {
        return static_cast<std::size_t>(TimeCount) * (TimeWidth + 1) + TypeCount * 6ull +
               CharCount + LeapCount * (TimeWidth + 4ull) + IsStdCount + IsUtCount;
    }
};

bool ReadHeader(ByteReader& In, Header& H, std::string& Error) {
    if (!In.Has(44) || In.Take(4) != "TZif") {
        Error = "no TZif header";
        return false;
    }
    H.Version = In.Take(1)[0];
    if (H.Version != 0 && (H.Version < '2' || H.Version > '9')) {
        Error = "unknown TZif version";
        return false;
    }
    In.Skip(15);
    H.IsUtCount = In.Count();
    H.IsStdCount = In.Count();
    H.LeapCount = In.Count();
    H.TimeCount = In.Count();
    H.TypeCount = In.Count();
    H.CharCount = In.Count();
    if (H.TypeCount == 0 || H.TypeCount > 256 || H.CharCount == 0 ||
        (H.IsUtCount != 0 && H.IsUtCount != H.TypeCount) ||
        (H.IsStdCount != 0 && H.IsStdCount != H.TypeCount)) {
        Error = "inconsistent TZif counts";
        return false;
    }
    return true;
}

bool ReadData(ByteReader& In, const Header& H, int TimeWidth, ZoneRules& Rules,
              std::string& Error) {
    if (!In.Has(H.DataSize(TimeWidth))) {
        Error = "truncated TZif data";
        return false;
    }
    Rules.Transitions.resize(H.TimeCount);
    for (std::int64_t& t : Rules.Transitions) t = In.Signed(TimeWidth);
    if (!std::is_sorted(Rules.Transitions.begin(), Rules.Transitions.end()) ||
        std::adjacent_find(Rules.Transitions.begin(), Rules.Transitions.end()) !=
            Rules.Transitions.end()) {
        Error = "transition times out of order";
        return false;
    }
    Rules.TypeOf.resize(H.TimeCount);
    for (std::uint8_t& type : Rules.TypeOf) {
        type = In.Byte();
        if (type >= H.TypeCount) {
            Error = "transition to an unknown type";
            return false;
        }
    }
    struct RawType {
        std::int64_t Offset;
        bool Dst;
        std::uint8_t Name;
    };
    std::vector<RawType> raw(H.TypeCount);
    for (RawType& r : raw) {
        r.Offset = In.Signed(4);
        r.Dst = In.Byte() != 0;
        r.Name = In.Byte();
        if (r.Offset < -89999 || r.Offset > 93599 || r.Name >= H.CharCount) {
            Error = "a local time type out of range";
            return false;
        }
    }
    const std::string_view names = In.Take(H.CharCount);
    Rules.Types.clear();
    for (const RawType& r : raw) {
        const std::size_t end = names.find('\0', r.Name);
        if (end == std::string_view::npos) {
            Error = "an unterminated abbreviation";
            return false;
        }
        Rules.Types.push_back({static_cast<std::int32_t>(r.Offset), r.Dst,
                               std::string(names.substr(r.Name, end - r.Name))});
    }
    In.Skip(H.LeapCount * (TimeWidth + 4ull) + H.IsStdCount + H.IsUtCount);
    return true;
}

}  // namespace

std::optional<PosixRule> ParsePosixRule(std::string_view Text) {
    RuleReader in(Text);
    PosixRule rule;
    std::int32_t west = 0;
    if (!in.ReadName(rule.Standard.Abbreviation) || !in.ReadClock(west, 24)) return std::nullopt;
    rule.Standard.Offset = -west;
    if (in.AtEnd()) return rule;
    LocalTimeType daylight{rule.Standard.Offset + 3600, true, {}};
    if (!in.ReadName(daylight.Abbreviation)) return std::nullopt;
    if (!in.AtEnd() && in.Peek() != ',') {
        if (!in.ReadClock(west, 24)) return std::nullopt;
        daylight.Offset = -west;
    }
    rule.Daylight = daylight;
    if (in.AtEnd()) {
        // No days: the C library's default, the United States' rule since 2007.
        rule.Start = {PosixRule::Day::Form::MonthWeek, 0, 3, 2, 0, 7200};
        rule.End = {PosixRule::Day::Form::MonthWeek, 0, 11, 1, 0, 7200};
        return rule;
    }
    if (!in.Take(',') || !in.ReadDay(rule.Start) || !in.Take(',') || !in.ReadDay(rule.End) ||
        !in.AtEnd())
        return std::nullopt;
    return rule;
}

const LocalTimeType& PosixRule::TypeAt(std::int64_t Ut) const {
    if (!Daylight) return Standard;
    bool dst = false;
    const std::array<RuleChange, 8> changes = ChangesAround(*this, YearOfSecond(Ut));
    // The year before is always among them, so a change at or before Ut exists.
    for (const RuleChange& c : changes)
        if (c.At <= Ut) dst = c.StartsDst;
    return dst ? *Daylight : Standard;
}

std::optional<std::int64_t> PosixRule::NextChange(std::int64_t Ut) const {
    if (!Daylight) return std::nullopt;
    for (const RuleChange& c : ChangesAround(*this, YearOfSecond(Ut)))
        if (c.At > Ut) return c.At;
    return std::nullopt;  // not reached: the changes reach two years on
}

const LocalTimeType& ZoneRules::TypeAt(std::int64_t Ut) const {
    // The footer rules after the last transition (and alone where there is none).
    if (Footer && (Transitions.empty() || Ut > Transitions.back())) return Footer->TypeAt(Ut);
    const auto after = std::upper_bound(Transitions.begin(), Transitions.end(), Ut);
    if (after == Transitions.begin()) return Types[0];
    return Types[TypeOf[after - Transitions.begin() - 1]];
}

std::optional<std::int64_t> ZoneRules::NextChange(std::int64_t Ut) const {
    if (Footer && (Transitions.empty() || Ut > Transitions.back())) return Footer->NextChange(Ut);
    const auto after = std::upper_bound(Transitions.begin(), Transitions.end(), Ut);
    if (after != Transitions.end()) return *after;
    // At the last transition: the footer takes over one second later.
    if (Footer) return Ut + 1;
    return std::nullopt;
}

ParsedZone ParseTzif(std::string_view Bytes) {
    ParsedZone result;
    ByteReader in(Bytes);
    Header h;
    ZoneRules rules;
    if (!ReadHeader(in, h, result.Error)) return result;
    if (h.Version == 0) {
        if (!ReadData(in, h, 4, rules, result.Error)) return result;
        result.Rules = std::move(rules);
        return result;
    }
    // Version 2 and later: skip the 32-bit block, read the 64-bit one and the footer.
    if (!in.Has(h.DataSize(4))) {
        result.Error = "truncated TZif data";
        return result;
    }
    in.Skip(h.DataSize(4));
    if (!ReadHeader(in, h, result.Error) || !ReadData(in, h, 8, rules, result.Error)) return result;
    if (!in.Has(1) || in.Take(1) != "\n") {
        result.Error = "no TZif footer";
        return result;
    }
    const std::string_view rest = in.Take(in.Left());
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        result.Error = "no TZif footer";
        return result;
    }
    if (end > 0) {
        rules.Footer = ParsePosixRule(rest.substr(0, end));
        if (!rules.Footer) {
            result.Error = "a footer that is no POSIX TZ rule";
            return result;
        }
    }
    result.Rules = std::move(rules);
    return result;
}

ZoneRules RulesOf(PosixRule Rule) {
    ZoneRules rules;
    rules.Types.push_back(Rule.Standard);
    rules.Footer = std::move(Rule);
    return rules;
}

}  // namespace almanix::civil
