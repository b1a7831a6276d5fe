// The shell's "open": hands a document or an address to the program the desktop associates
// with it (help viewer, web browser, mail program). Tests swap the opener to record the
// addresses instead of starting programs, and the desktop query to play a desktop with or
// without a program for a kind of file.
#pragma once

#include <QString>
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

using DefaultApplicationFunction = std::function<std::optional<QString>(const QString& MimeType)>;

// Replaces the desktop query behind DefaultApplication (an empty function restores
// xdg-mime); returns the previous one.
DefaultApplicationFunction SetDefaultApplicationFunction(DefaultApplicationFunction Function);

}  // namespace almanix
