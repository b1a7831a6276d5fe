// The interface language: which catalogues are loaded (Qt's own, then Almanix's), the locale
// the translated windows write their dates with, and the direction of the layout.
//
// The language follows the system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads
// them) unless the user chose one (View > Language, kept in the settings). Almanix speaks
// English, Simplified Chinese, Traditional Chinese (zh_TW, zh_HK, zh_MO) and Hebrew; any other
// system language gets the English interface, which keeps the program's own formats.
// Installing a language sends QEvent::LanguageChange to every widget, and a change of
// direction QEvent::LayoutDirectionChange.
#pragma once

#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>

class QSettings;
class QTranslator;
class QWidget;

namespace almanix {

// The codes of the interface languages; an empty code is the system's choice.
inline constexpr const char* EnglishLanguage = "en";
inline constexpr const char* SimplifiedChineseLanguage = "zh_Hans";
inline constexpr const char* TraditionalChineseLanguage = "zh_Hant";
inline constexpr const char* HebrewLanguage = "he";

// The interface language for a list of user-interface languages in order of preference
// ("he-IL", "zh-Hant-TW", "fr-FR"...): the first that Almanix speaks, English when none.
QString InterfaceLanguageFor(const QStringList& UiLanguages);

// Installs the catalogues of Choice (a code above; empty: the system's language) and makes
// the interface locale and layout direction its own. Returns the language installed.
QString InstallLanguage(const QString& Choice);

// Installs Catalogue (taken over; Qt's own catalogue is left out) as the catalogue of a
// translated interface in Locale, in place of the program's own: for a catalogue made
// elsewhere, such as a pseudo-translation.
void InstallCatalogue(QTranslator* Catalogue, const QLocale& Locale);

// The language installed last ("en" before any), and the choice it was installed for.
QString InterfaceLanguage();
QString LanguageChoice();

// Whether the interface is translated (any language but English): the windows then write
// dates by the locale's formats and take the week from it.
bool InterfaceTranslated();

// The locale of the interface: the system's locale when it speaks the interface language
// (he_IL, zh_HK...), else the language's usual one (zh_CN, zh_TW, he_IL); the system's
// locale for English.
QLocale InterfaceLocale();

// Text that holds digits, dates, times or Latin names, ready to stand inside translated text:
// in a right-to-left interface wrapped in a first-strong isolate (U+2068 ... U+2069), so that
// it keeps its own order; unchanged otherwise.
QString Isolated(const QString& Text);

// Keeps the children that Container places itself (not through a layout) mirrored in a
// right-to-left interface: each child's place is kept as the left-to-right geometry the code
// gave it (LogicalGeometry) and shown through QStyle::visualRect, now, at every change of
// direction or language and whenever Container is resized. A child the code moves later is
// taken at its new place; one it only resizes keeps its logical place.
void KeepMirrored(QWidget* Container);
// Mirrors Container's children once, as KeepMirrored does (for a window laid out anew).
void MirrorChildren(QWidget* Container);
// The left-to-right geometry of a child kept mirrored; its geometry otherwise.
QRect LogicalGeometry(const QWidget* Child);

// Text read in the interface's direction even where it holds no letter of that direction
// (only isolated dates and numbers): in a right-to-left interface it starts with a
// right-to-left mark (U+200F).
QString InInterfaceDirection(const QString& Text);

// The user's choice kept in Settings ("" when none), and keeping a new one.
QString SavedLanguage(const QSettings& Settings);
void SaveLanguage(QSettings& Settings, const QString& Choice);

// A date format of Locale without the weekday ("yyyy年M月d日", "d בMMMM yyyy").
QString LongDateFormatWithoutWeekday(const QLocale& Locale);

}  // namespace almanix
