// The shell's "open": hands a document or an address to the program the desktop associates
// with it (help viewer, web browser, mail program). Tests swap the opener to record the
// addresses instead of starting programs, and the desktop query to play a desktop with or
// without a program for a kind of file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace almanix {

using ShellOpenFunction = std::function<void(const QUrl& Address)>;

// Opens Address through the current opener. An injected opener takes every address as
// handled. The desktop's own opener (the default) first asks DefaultApplication which program
// handles the address (x-scheme-handler/<scheme> for a web or mail address, the file's MIME
// type for a local file) and then QDesktopServices::openUrl. When the desktop says no program
// handles a web, file-transfer or mail address, or the address could not be handed over, a
// message box captioned "Almanix" shows the address so that the user can copy it; a local
// file that nothing opens is passed over in silence (its callers offer their own fallback).
void ShellOpen(const QUrl& Address);

// Replaces the opener (an empty function restores the desktop's); returns the previous one.
ShellOpenFunction SetShellOpenFunction(ShellOpenFunction Function);

// The desktop file of the application registered for MimeType (such as
// "application/vnd.ms-htmlhelp" or "x-scheme-handler/http"), as
// `xdg-mime query default MimeType` answers: an empty string when none is registered,
// std::nullopt when the desktop cannot be asked (no xdg-mime, or no answer within 5 s).
std::optional<QString> DefaultApplication(const QString& MimeType);

// A program that ShellOpenWith started: its process id and, where the system tells, the
// instant it started, which tells it from a later process given the same id.
struct ShellProcess {
    qint64 Pid = 0;
    QByteArray StartMark;
    // Whether the program still runs.
    bool IsRunning() const;
};

// The command line of the desktop entry's Exec value for opening Address, as the desktop's
// launcher builds it (freedesktop.org desktop entries, "The Exec key"): the value's escapes
// (\s, \n, \t, \r, \\) undone, split into arguments at unquoted blanks (double quotes
// group, and inside them a backslash takes the next of " ` $ \ literally), and the field
// codes outside quotes filled in: %f and %F the local path, %u and %U the address, %i the two
// arguments "--icon" and Icon when the entry has one, %c Name, %k the entry's file, %% a
// percent sign; deprecated and unknown codes vanish. Without a file or address code the path
// is passed last. An empty list when the value is empty or a quote is not closed.
QStringList DesktopExecCommand(const QString& Exec, const QUrl& Address, const QString& Name = {},
                               const QString& Icon = {}, const QString& EntryFile = {});

// Opens Address with the application of the desktop entry Entry (a desktop file name such as
// "xchm.desktop", found in the XDG applications folders) as the desktop would: the command of
// its Exec line, started on its own, so that it outlives the program. Returns the process when
// it started; otherwise (no such entry, no Exec line, the program does not start) opens
// Address through ShellOpen and returns std::nullopt. An injected opener takes Address
// instead and nothing starts (std::nullopt).
std::optional<ShellProcess> ShellOpenWith(const QString& Entry, const QUrl& Address);

using DefaultApplicationFunction = std::function<std::optional<QString>(const QString& MimeType)>;

// Replaces the desktop query behind DefaultApplication (an empty function restores
// xdg-mime); returns the previous one.
DefaultApplicationFunction SetDefaultApplicationFunction(DefaultApplicationFunction Function);

}  // namespace almanix
