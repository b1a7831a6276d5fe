#include "ui/controls/shell_open.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>
#include <utility>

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

}  // namespace

void ShellOpen(const QUrl& Address) {
    if (const auto& opener = CurrentOpener()) {
        opener(Address);
        return;
    }
    if (DesktopOpen(Address) || Address.isLocalFile()) return;
    MessageBox(QStringLiteral("No program on this computer opens this address:\n\n%1\n\n"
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
