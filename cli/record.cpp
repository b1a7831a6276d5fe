#include "cli/record.h"

#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "cli/zone.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/rounding.h"

namespace almanix::cli {

namespace {

// Puts Value at Keys[Index..] inside Object, creating the objects on the way.
void Insert(QJsonObject& Object, const QStringList& Keys, qsizetype Index,
            const QJsonValue& Value) {
    const QString& key = Keys[Index];
    if (Index + 1 == Keys.size()) {
        Object.insert(key, Value);
        return;
    }
    QJsonObject child = Object.value(key).toObject();
    Insert(child, Keys, Index + 1, Value);
    Object.insert(key, child);
}

QString CsvField(const QString& Text) {
    if (!Text.contains(QLatin1Char(',')) && !Text.contains(QLatin1Char('"')) &&
        !Text.contains(QLatin1Char('\n')) && !Text.contains(QLatin1Char('\r')))
        return Text;
    QString quoted = Text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Left-aligned text cells, numbers right-aligned.
bool LooksNumeric(const QString& Text) {
    bool ok = false;
    Text.toDouble(&ok);
    return ok;
}

}  // namespace

void Record::Set(const QString& Path, const QJsonValue& Value) {
    for (auto& field : fields_)
        if (field.first == Path) {
            field.second = Value;
            return;
        }
    if (fields_.empty()) fields_.reserve(24);  // a day record has 21 fields
    fields_.emplace_back(Path, Value);
}

void Record::Set(const char* Path, const QJsonValue& Value) {
    // By the text's address, checked against the text itself: an address reused for other
    // text makes the path anew.
    thread_local std::unordered_map<const char*, QString> paths;
    QString& path = paths[Path];
    if (path.isNull() || path != QLatin1String(Path)) path = QString::fromUtf8(Path);
    Set(path, Value);
}

void Record::SetInstant(const QString& Path, TDateTime Instant, const Zone& In) {
    const QString prefix = Path.isEmpty() ? QString() : Path + QLatin1Char('.');
    const QString iso = In.Iso(Instant);
    Set(prefix + QStringLiteral("iso"), iso);
    Set(prefix + QStringLiteral("tdatetime"), Instant);
}

void Record::Part(const QString& Name, const std::function<void()>& Fill) {
    const std::size_t before = fields_.size();
    try {
        Fill();
    } catch (const Exception& e) {
        fields_.resize(before);
        Set(Name, QJsonValue::Null);
        Set(QStringLiteral("errors.") + Name, QString::fromStdString(UserMessage(e)));
    }
}

QJsonValue Record::Value(const QString& Path) const {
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
    return QJsonValue::Null;
}

bool Record::HasErrors() const {
    return std::any_of(fields_.begin(), fields_.end(), [](const auto& field) {
        return field.first.startsWith(QStringLiteral("errors."));
    });
}

QJsonObject Record::ToJson() const {
    QJsonObject object;
    for (const auto& [path, value] : fields_)
        Insert(object, path.split(QLatin1Char('.')), 0, value);
    return object;
}

std::string UserMessage(const Exception& E) {
    const std::string message = E.Message();
    // The run-time library's words for a date its encoder or decoder cannot hold.
    if (message == "Invalid argument to date encode" ||
        message == "Invalid argument to date decode")
        return "a date it needs lies outside the years 1 to 9999";
    return message;
}

void OutsideTheYears(TDateTime Instant, bool After, const QString& Zone) {
    throw EConvertError("TDateTime " + ScalarText(static_cast<double>(Instant)).toStdString() +
                        (After ? " falls after 9999-12-31" : " falls before 0001-01-01") +
                        (Zone.isEmpty() ? std::string() : " in " + Zone.toStdString()) +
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
        OutsideTheYears(Instant, !(Instant < FirstDay), QString());
    return PutIsoDate(Out, static_cast<TDateTime>(Floor(Instant)));
}

QString IsoDate(TDateTime Instant) {
    char text[16];
    const char* end = PutCheckedIsoDate(text, Instant);
    return QString::fromLatin1(text, end - text);
}

QString IsoDateTime(TDateTime Instant) {
    const std::int64_t seconds = Round(static_cast<Extended>(Instant) * 86400.0L);
    const std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const std::int64_t second = seconds - day * 86400;  // [0, 86399]
    if (day < FirstDay || day > LastDay) OutsideTheYears(Instant, day > LastDay, QString());
    char text[24];
    char* end = PutIsoDate(text, static_cast<TDateTime>(day));
    end = PutClock(end, static_cast<int>(second));
    return QString::fromLatin1(text, end - text);
}

QString ScalarText(const QJsonValue& Value) {
    switch (Value.type()) {
        case QJsonValue::Bool:
            return Value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value.toDouble());
            return QString::fromLatin1(buffer, result.ptr - buffer);
        }
        case QJsonValue::String:
            return Value.toString();
        default:
            return QString();
    }
}

QString CsvHeader(const QStringList& Columns) {
    return Columns.join(QLatin1Char(',')) + QLatin1Char('\n');
}

namespace {

// Appends Value as CSV writes it (ScalarText, quoted when needed) without building the text
// of a number or a flag first.
void AppendCsvCell(QString& Row, const QJsonValue& Value) {
    switch (Value.type()) {
        case QJsonValue::Bool:
            Row += Value.toBool() ? QLatin1String("true") : QLatin1String("false");
            return;
        case QJsonValue::Double: {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value.toDouble());
            Row += QLatin1String(buffer, result.ptr - buffer);
            return;
        }
        case QJsonValue::String:
            Row += CsvField(Value.toString());
            return;
        default:
            return;
    }
}

}  // namespace

QString CsvRow(const QStringList& Columns, const Record& Record) {
    QString row;
    row.reserve(64 * Columns.size());
    for (qsizetype i = 0; i < Columns.size(); ++i) {
        if (i > 0) row += QLatin1Char(',');
        AppendCsvCell(row, Record.Value(Columns[i]));
    }
    row += QLatin1Char('\n');
    return row;
}

QString JsonLine(const Record& Record) {
    return QString::fromUtf8(QJsonDocument(Record.ToJson()).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}

namespace {

QString AlignedLine(const std::vector<TextColumn>& Columns, const QStringList& Cells, bool Title) {
    QString line;
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const QString& cell = Cells[static_cast<qsizetype>(i)];
        const bool right = !Title && LooksNumeric(cell);
        if (i > 0) line += QStringLiteral("  ");
        line +=
            right ? cell.rightJustified(Columns[i].Width) : cell.leftJustified(Columns[i].Width);
    }
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line + QLatin1Char('\n');
}

}  // namespace

QString TableTitle(const std::vector<TextColumn>& Columns) {
    QStringList cells;
    for (const TextColumn& column : Columns) cells << column.Title;
    return AlignedLine(Columns, cells, true);
}

QString TableRow(const std::vector<TextColumn>& Columns, const Record& Record) {
    QStringList cells;
    for (const TextColumn& column : Columns) cells << column.Show(Record);
    return AlignedLine(Columns, cells, false);
}

QString ListingText(const QStringList& Columns, const Record& Record) {
    qsizetype width = 0;
    for (const QString& column : Columns) width = std::max(width, column.size());
    QString out;
    for (const QString& column : Columns) {
        const QJsonValue value = Record.Value(column);
        if (value.isNull() && column.startsWith(QStringLiteral("errors."))) continue;
        const QString text = value.isNull() ? QStringLiteral("-") : ScalarText(value);
        out += column.leftJustified(width) + QStringLiteral("  ") + text + QLatin1Char('\n');
    }
    return out;
}

}  // namespace almanix::cli
