#include "ui/controls/fonts.h"

#include <QApplication>
#include <array>

namespace almanix {

namespace {

struct FontSubstitution {
    const char* platformFamily;
    std::array<const char*, 3> faces;  // best first, the generic family last
    QFont::StyleHint hint;
};

// Liberation Sans, Serif and Sans Narrow share the advance widths of Arial, Times New Roman
// and Arial Narrow; MS Sans Serif is nearest to Arial at the windows' small sizes.
constexpr FontSubstitution Substitutions[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "sans-serif"}, QFont::SansSerif},
    {"Arial", {"Liberation Sans", "DejaVu Sans", "sans-serif"}, QFont::SansSerif},
    {"Arial Narrow",
     {"Liberation Sans Narrow", "DejaVu Sans Condensed", "sans-serif"},
     QFont::SansSerif},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif", "serif"}, QFont::Serif},
};

const FontSubstitution* Substitution(const QString& platformFamily) {
    for (const FontSubstitution& s : Substitutions)
        if (platformFamily.compare(QLatin1String(s.platformFamily), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

}  // namespace

QStringList FontFamilies(const QString& platformFamily) {
    QStringList families{platformFamily};
    if (const FontSubstitution* s = Substitution(platformFamily)) {
        for (const char* face : s->faces) families << QLatin1String(face);
    } else {
        families << QStringLiteral("sans-serif");
    }
    return families;
}

QFont PlatformFont(const QString& platformFamily, int pixelSize) {
    QFont font(platformFamily);
    font.setFamilies(FontFamilies(platformFamily));
    const FontSubstitution* s = Substitution(platformFamily);
    font.setStyleHint(s ? s->hint : QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

void UseTableFontForApplication() {
    QFont font = QApplication::font();
    font.setFamilies(FontFamilies(QStringLiteral("MS Sans Serif")));
    font.setStyleHint(QFont::SansSerif);
    // Without a class name the font replaces the platform's own fonts for menus, tool tips
    // and message boxes too.
    QApplication::setFont(font);
}

}  // namespace almanix
