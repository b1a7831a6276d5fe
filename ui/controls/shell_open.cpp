#include "ui/controls/shell_open.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

#include <sys/types.h>
#include <csignal>

#include "ui/controls/message_box.h"

namespace almanix {

namespace {

constexpr int QueryTimeoutMs = 5000;

ShellOpenFunction& CurrentOpener() {
    static ShellOpenFunction opener;
    return opener;
}

std::optional<QString> AskXdgMime(const QString& MimeType) {
    QProcess query;
    query.setProgram(QStringLiteral("xdg-mime"));
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), MimeType});
    query.setStandardInputFile(QProcess::nullDevice());
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start();
    if (!query.waitForStarted(QueryTimeoutMs)) return std::nullopt;
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished(QueryTimeoutMs);
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit) return std::nullopt;
    // xdg-mime prints the desktop file's name, or nothing when no application is registered.
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

DefaultApplicationFunction& CurrentQuery() {
    static DefaultApplicationFunction query = AskXdgMime;
    return query;
}

// The MIME type the desktop files its handler under for Address.
QString HandlerType(const QUrl& Address) {
    if (Address.isLocalFile()) return QMimeDatabase().mimeTypeForFile(Address.toLocalFile()).name();
    return QStringLiteral("x-scheme-handler/") + Address.scheme().toLower();
}

// Hands Address to the desktop; false when the desktop says nobody takes it or it refuses.
bool DesktopOpen(const QUrl& Address) {
    if (const std::optional<QString> handler = DefaultApplication(HandlerType(Address));
        handler && handler->isEmpty())
        return false;
    return QDesktopServices::openUrl(Address);
}

// The values of the group [Desktop Entry] of a desktop file, unlocalised keys only.
struct DesktopEntry {
    QString Exec, Name, Icon;
};

std::optional<DesktopEntry> ReadDesktopEntry(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    DesktopEntry entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || line.startsWith(QLatin1Char('#')) || equals < 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            entry.Exec = value;
        else if (key == QLatin1String("Name"))
            entry.Name = value;
        else if (key == QLatin1String("Icon"))
            entry.Icon = value;
    }
    return entry;
}

// Undoes the escapes of a desktop file's string value.
QString UnescapeValue(const QString& Value) {
    QString out;
    for (qsizetype i = 0; i < Value.size(); ++i) {
        if (Value[i] != QLatin1Char('\\') || i + 1 == Value.size()) {
            out += Value[i];
            continue;
        }
        switch (Value[++i].unicode()) {
            case 's':
                out += QLatin1Char(' ');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            default:
                out += Value[i];  // \\ and any other character stands for itself
        }
    }
    return out;
}

// The instant the process started (field 22 of /proc/PID/stat), or "ended" for a process that
// has ended (state Z or X) but is not yet reaped; empty where the system does not tell.
QByteArray StartMarkOf(qint64 Pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = stat.readAll();
    const qsizetype name = text.lastIndexOf(')');  // the program's name may hold spaces
    if (name < 0) return {};
    const QList<QByteArray> fields = text.mid(name + 2).split(' ');
    if (fields.size() <= 19) return {};
    if (fields[0] == "Z" || fields[0] == "X") return QByteArrayLiteral("ended");
    return fields[19];
}

}  // namespace

bool ShellProcess::IsRunning() const {
    if (Pid <= 0 || ::kill(static_cast<pid_t>(Pid), 0) != 0) return false;
    // An ended program nobody has reaped yet still has its id, and a later program may get it
    // again: the start mark tells them apart.
    const QByteArray now = StartMarkOf(Pid);
    if (now == "ended") return false;
    return StartMark.isEmpty() || now == StartMark;
}

QStringList DesktopExecCommand(const QString& Exec, const QUrl& Address, const QString& Name,
                               const QString& Icon, const QString& EntryFile) {
    const QString value = UnescapeValue(Exec);
    // Split into arguments, remembering which were quoted: field codes count outside quotes.
    struct Word {
        QString Text;
        bool Quoted = false;
    };
    QList<Word> words;
    Word word;
    bool inWord = false, inQuotes = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && i + 1 < value.size() &&
                       QStringLiteral("\"`$\\").contains(value[i + 1])) {
                word.Text += value[++i];
            } else {
                word.Text += c;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) words << word;
            word = {};
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            inQuotes = inWord = word.Quoted = true;
        } else {
            word.Text += c;
            inWord = true;
        }
    }
    if (inQuotes) return {};
    if (inWord) words << word;

    const QString path =
        Address.isLocalFile() ? Address.toLocalFile() : Address.toString(QUrl::FullyEncoded);
    bool passed = false;
    QStringList command;
    for (const Word& w : words) {
        if (w.Quoted) {  // no field codes inside quotes
            command << w.Text;
            continue;
        }
        if (w.Text == QLatin1String("%i")) {
            if (!Icon.isEmpty()) command << QStringLiteral("--icon") << Icon;
            continue;
        }
        QString text;
        bool onlyCodes = true;
        for (qsizetype i = 0; i < w.Text.size(); ++i) {
            if (w.Text[i] != QLatin1Char('%') || i + 1 == w.Text.size()) {
                text += w.Text[i];
                onlyCodes = false;
                continue;
            }
            switch (w.Text[++i].unicode()) {
                case 'f':
                case 'F':
                    text += path, passed = true, onlyCodes = false;
                    break;
                case 'u':
                case 'U':
                    text += Address.toString(QUrl::FullyEncoded), passed = true, onlyCodes = false;
                    break;
                case 'c':
                    text += Name, onlyCodes = false;
                    break;
                case 'k':
                    text += EntryFile, onlyCodes = false;
                    break;
                case '%':
                    text += QLatin1Char('%'), onlyCodes = false;
                    break;
                default:  // deprecated (%d, %n, %m...) or unknown: nothing
                    break;
            }
        }
        if (!onlyCodes) command << text;
    }
    if (command.isEmpty() || command.first().isEmpty()) return {};
    if (!passed) command << path;
    return command;
}

std::optional<ShellProcess> ShellOpenWith(const QString& Entry, const QUrl& Address) {
    if (CurrentOpener()) {
        ShellOpen(Address);
        return std::nullopt;
    }
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, Entry);
    const std::optional<DesktopEntry> entry =
        file.isEmpty() ? std::nullopt : ReadDesktopEntry(file);
    const QStringList command =
        entry ? DesktopExecCommand(entry->Exec, Address, entry->Name, entry->Icon, file)
              : QStringList();
    qint64 pid = 0;
    if (command.isEmpty() ||
        !QProcess::startDetached(command.first(), command.mid(1), QString(), &pid) || pid <= 0) {
        ShellOpen(Address);
        return std::nullopt;
    }
    return ShellProcess{pid, StartMarkOf(pid)};
}

void ShellOpen(const QUrl& Address) {
    if (const auto& opener = CurrentOpener()) {
        opener(Address);
        return;
    }
    if (DesktopOpen(Address) || Address.isLocalFile()) return;
    MessageBox(
        QCoreApplication::translate("almanix::ShellOpen",
                                    "No program on this computer opens this address:\n\n%1\n\n"
                                    "Copy it into a web browser or mail program.")
            .arg(Address.toString()),
        QStringLiteral("Almanix"), MsgIcon::Information);
}

ShellOpenFunction SetShellOpenFunction(ShellOpenFunction Function) {
    return std::exchange(CurrentOpener(), std::move(Function));
}

std::optional<QString> DefaultApplication(const QString& MimeType) {
    return CurrentQuery()(MimeType);
}

DefaultApplicationFunction SetDefaultApplicationFunction(DefaultApplicationFunction Function) {
    return std::exchange(CurrentQuery(), Function ? std::move(Function) : AskXdgMime);
}

}  // namespace almanix
