// Fuzz target: almanix-cli's command line, run in-process through RunCli. The bytes choose a
// command word, an output format, up to eight arguments (options, dates, numbers, times,
// places and raw text), where the output goes (standard output, "-", a new file, a missing
// folder, an empty name, an existing file, a folder, a symbolic link, all in a scratch folder
// of the target's own) and whether standard output fails after some bytes (ENOSPC, or EPIPE as
// a closed pipe). What the program was asked is read off the line as QCommandLineParser reads
// it (Model): an option that takes a value takes the next word, whatever it is, and after
// "--" every word is an argument; so --output, --format and --help count only where they are
// options. Checked: the exit status is 0, 1 or 2; a failure writes one line on standard
// error (none for a closed pipe) and nothing on standard output unless a write failed after
// records went out; no temporary file is left, an existing file changes only on success and a
// new one exists only then; a success writes something, to the file of --output when there
// is one (JSON: one object per line). Warning lines for years a calendar cannot do may come
// before the error line. Long ranges run with their output capped (RunLimits), so an input
// costs a bounded number of records, whatever its span.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <streambuf>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "cli/cli_main.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using almanix::fuzz::Check;
using almanix::fuzz::FuzzInput;

const std::array<const char*, 13> CommandWords = {
    "day",      "from-jewish", "from-chinese", "feasts", "moon",     "phases", "terms",
    "eclipses", "month",       "picture",      "ics",    "holidays", "sky"};

const std::array<const char*, 36> OptionWords = {
    "--to",       "--time",   "--leap",      "--solar",    "--size",      "--style",
    "--rotation", "--apollo", "--phases",    "--seasons",  "--feasts",    "--eclipses",
    "--format",   "--help",   "-h",          "--",         "-to",         "--to=",
    "--time=",    "--size=",  "--rotation=", "--style=",   "-",           "--bogus",
    "--zone",     "--zone=",  "--holidays",  "--calendar", "--calendar=", "--israel",
    "--at",       "--at=",    "--place",     "--place=",   "--sun",       "-at"};

const std::array<const char*, 38> OtherWords = {"json",
                                                "csv",
                                                "text",
                                                "xml",
                                                "64",
                                                "32",
                                                "16",
                                                "48",
                                                "classic",
                                                "color",
                                                "0",
                                                "90",
                                                "270",
                                                "",
                                                "tt",
                                                "utc",
                                                "local",
                                                "America/New_York",
                                                "Asia/Kathmandu",
                                                "Pacific/Chatham",
                                                "Mars/Base",
                                                "jewish",
                                                "chinese,christian",
                                                "jewish,,",
                                                "52.52,13.40,34",
                                                "-33.87,151.21",
                                                "90,0",
                                                "-90,-180,-10000",
                                                "78.22,15.65,10000",
                                                "69.68,18.94",
                                                "90.5,0",
                                                "1,2,3,4",
                                                "Berlin",
                                                "new york",
                                                "tok",
                                                "Europe/Berlin",
                                                "Longyearbyen",
                                                "Nowhere"};

const std::array<const char*, 24> NumberWords = {
    "0",          "1",          "-1",          "12",          "13",
    "29",         "30",         "60",          "61",          "65535",
    "65536",      "5763",       "78",          "9999",        "10000",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
    " 2000",      "+2000",      "1e3",         "0x10"};

QString Arg(const std::string& Bytes) {
    return QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// A date text: mostly YYYY-MM-DD with years, months and days at and beyond the edges.
QString DateText(FuzzInput& In) {
    static constexpr int YearValues[] = {0,    1,    2,    1582, 1899, 1900,
                                         2000, 2024, 2400, 9998, 9999, 10000};
    const int year = In.Bool() ? YearValues[In.Byte() % std::size(YearValues)] : In.U16() % 10001;
    const int month = In.Byte() % 14;
    const int day = In.Byte() % 33;
    if (In.Byte() % 8 == 0)
        return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day);  // no padding
    return QString::asprintf("%04d-%02d-%02d", year, month, day);
}

QString TimeText(FuzzInput& In) {
    const int h = In.Byte() % 26, m = In.Byte() % 62, s = In.Byte() % 62;
    return In.Bool() ? QString::asprintf("%02d:%02d", h, m)
                     : QString::asprintf("%02d:%02d:%02d", h, m, s);
}

QString NextArg(FuzzInput& In) {
    switch (In.Byte() % 8) {
        case 0:
            return Arg(In.Text(In.Bool() ? 16 : 400));  // raw, sometimes long
        case 1:
        case 2: {
            QString option = QString::fromLatin1(OptionWords[In.Byte() % OptionWords.size()]);
            if (option.endsWith('='))
                option += In.Bool()
                              ? DateText(In)
                              : QString::fromLatin1(OtherWords[In.Byte() % OtherWords.size()]);
            return option;
        }
        case 3:
            return DateText(In);
        case 4:
            return QString::fromLatin1(NumberWords[In.Byte() % NumberWords.size()]);
        case 5:
            return QString::number(In.I32());
        case 6:
            return TimeText(In);
        default:
            return QString::fromLatin1(OtherWords[In.Byte() % OtherWords.size()]);
    }
}

void CheckJsonLines(const std::string& Out) {
    std::istringstream lines(Out);
    std::string line;
    while (std::getline(lines, line)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        Check(error.error == QJsonParseError::NoError && doc.isObject(),
              "a JSON line is no object: " + line);
    }
}

// A stream buffer that takes Limit bytes, then fails with errno Error, as a full device or a
// closed pipe does.
class FailingBuffer : public std::streambuf {
public:
    FailingBuffer(std::size_t Limit, int Error) : limit_(Limit), error_(Error) {}
    std::string Text;

protected:
    int_type overflow(int_type C) override {
        if (traits_type::eq_int_type(C, traits_type::eof())) return traits_type::not_eof(C);
        if (Text.size() >= limit_) {
            errno = error_;
            return traits_type::eof();
        }
        Text += traits_type::to_char_type(C);
        return C;
    }

private:
    std::size_t limit_;
    int error_;
};

QByteArray ReadFile(const QString& Name) {
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The command line as almanix-cli's parser reads it: the options that take a value take the
// next word (or what follows '='), a word that starts with '-' is an option (single-dash words
// are long options; "-" and negative numbers are arguments), and after "--" all are
// arguments. For a line that parses (exit status 0), this is what the program was asked.
struct Model {
    QStringList Positional;  // the command word first
    bool Help = false;
    bool OutputSet = false;
    QString Output;  // the last --output
    QString Format;  // the last --format, empty without one
};

Model Read(const QStringList& Line) {
    static const QStringList withValue = {"to",       "time",     "size",   "style",
                                          "rotation", "calendar", "format", "zone",
                                          "output",   "at",       "place"};
    static const QRegularExpression negative(QStringLiteral("^-[0-9]"));
    Model m;
    bool options = true;
    for (qsizetype i = 1; i < Line.size(); ++i) {
        const QString& word = Line[i];
        if (!options || word == QLatin1String("-") || !word.startsWith('-') ||
            negative.match(word).hasMatch()) {
            m.Positional << word;
            continue;
        }
        if (word == QLatin1String("--")) {
            options = false;
            continue;
        }
        const QString body = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QString name = equals < 0 ? body : body.left(equals);
        QString value;
        if (withValue.contains(name)) {
            if (equals >= 0)
                value = body.mid(equals + 1);
            else if (i + 1 < Line.size())
                value = Line[++i];
        }
        if (name == QLatin1String("help") || name == QLatin1String("h")) m.Help = true;
        if (name == QLatin1String("output")) {
            m.OutputSet = true;
            m.Output = value;
        }
        if (name == QLatin1String("format")) m.Format = value;
    }
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir temp;
    FuzzInput in(data, size);

    // The command word: a real one, none, or raw text.
    const std::uint8_t pick = in.Byte() % (CommandWords.size() + 2);
    QString command;
    if (pick < CommandWords.size())
        command = QString::fromLatin1(CommandWords[pick]);
    else if (pick == CommandWords.size())
        command = Arg(in.Text(12));

    // The format, given before the command.
    static constexpr const char* FormatWords[] = {nullptr, "json", "csv", "text"};
    const char* format = FormatWords[in.Byte() % 4];
    // The picture goes to the scratch folder, or to a folder that does not exist.
    const std::uint8_t output = in.Byte() % 3;

    QStringList args;
    const int count = in.Byte() % 9;
    for (int i = 0; i < count && !in.Empty(); ++i) {
        const QString a = NextArg(in);
        if (!a.contains(QLatin1String("output"))) args << a;  // only our own --output
    }

    // Read last, so that older inputs keep their meaning: a failing standard output, or
    // another --output (an empty name, an existing file, "-", a folder, a symbolic link).
    const std::uint8_t more = in.Byte();
    const std::size_t failAfter = static_cast<std::size_t>(in.Byte()) * 64;
    const int failError = more % 4 == 1 ? ENOSPC : more % 4 == 2 ? EPIPE : 0;
    const QString kept = temp.filePath(QStringLiteral("kept.txt"));
    const QString linked = temp.filePath(QStringLiteral("linked.txt"));
    const QString link = temp.filePath(QStringLiteral("link.txt"));
    const QString fresh = temp.filePath(QStringLiteral("moon.png"));
    static const QByteArray keptText = "kept\n", linkedText = "linked\n";
    for (const auto& [name, text] : {std::pair{kept, keptText}, std::pair{linked, linkedText}}) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
    }
    if (!QFileInfo(link).isSymLink()) QFile::link(linked, link);
    QDir(temp.path()).mkpath(QStringLiteral("folder"));
    QFile::remove(fresh);

    QStringList line{QStringLiteral("almanix-cli")};
    if (format) line << QStringLiteral("--format") << QString::fromLatin1(format);
    if (!command.isNull()) line << command;
    line << args;
    QString target;
    if (output == 1) target = fresh;
    if (more % 4 == 3) {
        switch (in.Byte() % 5) {
            case 0:
                target = kept;
                break;
            case 1:
                target = QString();
                break;
            case 2:
                target = QStringLiteral("-");
                break;
            case 3:
                target = temp.filePath(QStringLiteral("folder"));
                break;
            default:
                target = link;
                break;
        }
    }
    if (output == 1 || more % 4 == 3) line << QStringLiteral("--output") << target;
    if (output == 2)
        line << QStringLiteral("--output=") + temp.filePath(QStringLiteral("none/moon.png"));

    FailingBuffer buffer(failError != 0 ? failAfter : std::string::npos, failError);
    std::ostream out(&buffer);
    std::ostringstream err;
    almanix::cli::RunLimits limits;
    limits.MaxOutputBytes = 1 << 16;  // the cap on the records of a long range
    std::vector<std::string> words;
    for (const QString& word : line) words.push_back(word.toStdString());
    const int status = almanix::cli::RunCli(words, out, err, limits);
    std::string o = buffer.Text;
    // Warnings for years a calendar cannot do ("almanix-cli: 2400: ...", "almanix-cli:
    // Easter Sunday 2400: ...") may come before the last line: set them apart.
    static const QRegularExpression warning(QStringLiteral("^almanix-cli: .*\\b\\d{1,4}: .*$"));
    QStringList errLines = QString::fromStdString(err.str()).split('\n');
    while (errLines.size() > 2 && warning.match(errLines.first()).hasMatch())
        errLines.removeFirst();
    const std::string e = errLines.join('\n').toStdString();
    const std::string call = line.join(QLatin1Char(' ')).toStdString();

    Check(status == 0 || status == 1 || status == 2,
          "exit status " + std::to_string(status) + ": " + call);
    const QStringList left = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden);
    Check(
        std::none_of(left.begin(), left.end(), [](const QString& f) { return f.startsWith('.'); }),
        "a temporary file is left: " + call);
    Check(QFileInfo(link).isSymLink(), "the symbolic link was replaced: " + call);
    Check(QFileInfo(temp.filePath(QStringLiteral("folder"))).isDir(),
          "the folder was replaced: " + call);

    const Model asked = Read(line);
    const QString file =
        asked.OutputSet && asked.Output != QLatin1String("-") ? asked.Output : QString();
    const bool written = status == 0 && !file.isEmpty();
    if (!written || file != kept)
        Check(ReadFile(kept) == keptText, "an existing file changed: " + call);
    if (!written || file != link)
        Check(ReadFile(linked) == linkedText, "a linked file changed: " + call);
    if (!written || file != fresh) Check(!QFile::exists(fresh), "a new file was left: " + call);
    if (status != 0) {
        const bool writeFailed = e.rfind("almanix-cli: cannot write standard output", 0) == 0;
        // A closed pipe ends quietly, after the warnings it had.
        if (failError == EPIPE && file.isEmpty() &&
            (e.empty() || warning.match(QString::fromStdString(e).trimmed()).hasMatch()))
            return 0;
        Check(o.empty() || writeFailed, "output on failure: " + call);
        Check(!e.empty() && e.back() == '\n' && std::count(e.begin(), e.end(), '\n') == 1,
              "not a one-line error message (" + e + "): " + call);
        if (status == 2)
            Check(e.rfind("almanix-cli: ", 0) == 0,
                  "usage error without the program name: " + call);
        return 0;
    }
    // Done: the command asked for (or the help) wrote what it had, where --output said.
    if (!file.isEmpty()) {
        Check(o.empty(),
              "output on standard output with --output " + file.toStdString() + ": " + call);
        o = ReadFile(file).toStdString();
    }
    const QString named = asked.Positional.value(0);
    const bool json = asked.Format == QLatin1String("json");
    const bool raw = named == QLatin1String("picture") || named == QLatin1String("ics");
    const bool mayBeEmpty =
        json && !asked.Help &&
        (named == QLatin1String("phases") || named == QLatin1String("eclipses") ||
         named == QLatin1String("holidays"));
    Check(!o.empty() || mayBeEmpty, "no output on success: " + call);
    if (json && !raw && !asked.Help) CheckJsonLines(o);
    return 0;
}
