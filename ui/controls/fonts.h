// The fonts the windows are described with ("MS Sans Serif", "Arial", "Times New Roman" and,
// for the Moon window's fields, "Arial Narrow") mapped in one place to faces that are installed
// on Linux and share their widths: Liberation first (fonts-liberation), DejaVu where it is
// missing, then the generic family. Every window takes its fonts from here, so that a machine
// whose fontconfig answers an unknown name with a monospace face still draws the same text.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace almanix {

// The faces tried for PlatformFamily, best first: the family itself, its metric-compatible
// stand-ins, the generic family. A name the table does not know is tried alone, then
// "sans-serif".
QStringList FontFamilies(const QString& platformFamily);

// A font of PlatformFamily at PixelSize pixels (the windows are laid out in pixels at 96 dpi),
// resolved through FontFamilies.
QFont PlatformFont(const QString& platformFamily, int pixelSize);

// Makes the application's default font (menus, tool tips, dialogs, message boxes, the help
// window) the table's face of "MS Sans Serif" at the platform's default size, so that no
// window falls back on what fontconfig answers for "sans-serif" (a monospace face on some
// minimal systems). Call once the QApplication exists, before the windows are made.
void UseTableFontForApplication();

}  // namespace almanix
