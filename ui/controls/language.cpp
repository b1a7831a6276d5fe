#include "ui/controls/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace almanix {

namespace {

const QString SettingsKey = QStringLiteral("Interface/Language");
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);

QTranslator* qtCatalogue = nullptr;
QTranslator* ownCatalogue = nullptr;
QString installed = QString::fromLatin1(EnglishLanguage);
QString choice;

bool IsTraditional(const QLocale& L) {
    if (L.script() == QLocale::TraditionalChineseScript) return true;
    if (L.script() == QLocale::SimplifiedChineseScript) return false;
    return L.territory() == QLocale::Taiwan || L.territory() == QLocale::HongKong ||
           L.territory() == QLocale::Macau;
}

// The code of the language L is written in, or "" when Almanix does not speak it.
QString LanguageOf(const QLocale& L) {
    switch (L.language()) {
        case QLocale::English:
            return QString::fromLatin1(EnglishLanguage);
        case QLocale::Chinese:
            return QString::fromLatin1(IsTraditional(L) ? TraditionalChineseLanguage
                                                        : SimplifiedChineseLanguage);
        case QLocale::Hebrew:
            return QString::fromLatin1(HebrewLanguage);
        default:
            return QString();
    }
}

// The usual locale of a language code.
QLocale UsualLocale(const QString& Code) {
    if (Code == QLatin1String(SimplifiedChineseLanguage))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    if (Code == QLatin1String(TraditionalChineseLanguage))
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    if (Code == QLatin1String(HebrewLanguage)) return QLocale(QLocale::Hebrew, QLocale::Israel);
    return QLocale(QLocale::English, QLocale::system().territory());
}

// Qt's own catalogue of a language code; Qt has one file per Chinese script, named after
// China and Taiwan.
QString QtCatalogueName(const QString& Code) {
    if (Code == QLatin1String(SimplifiedChineseLanguage)) return QStringLiteral("qtbase_zh_CN");
    if (Code == QLatin1String(TraditionalChineseLanguage)) return QStringLiteral("qtbase_zh_TW");
    return QStringLiteral("qtbase_") + Code;
}

void Remove(QTranslator*& Catalogue) {
    if (!Catalogue) return;
    QCoreApplication::removeTranslator(Catalogue);
    delete Catalogue;
    Catalogue = nullptr;
}

QTranslator* Load(const QString& Name, const QString& Folder) {
    auto* catalogue = new QTranslator;
    if (catalogue->load(Name, Folder) && QCoreApplication::installTranslator(catalogue))
        return catalogue;
    delete catalogue;
    return nullptr;
}

}  // namespace

QString InterfaceLanguageFor(const QStringList& UiLanguages) {
    for (const QString& name : UiLanguages) {
        const QString code = LanguageOf(QLocale(name));
        if (!code.isEmpty()) return code;
    }
    return QString::fromLatin1(EnglishLanguage);
}

QString InstallLanguage(const QString& Choice) {
    const QLocale system = QLocale::system();
    QString code = Choice;
    if (code != QLatin1String(EnglishLanguage) &&
        code != QLatin1String(SimplifiedChineseLanguage) &&
        code != QLatin1String(TraditionalChineseLanguage) && code != QLatin1String(HebrewLanguage))
        code = InterfaceLanguageFor(system.uiLanguages());
    choice = code == Choice ? Choice : QString();

    // The locale first: windows retranslating on the catalogues' change read it.
    if (code == QLatin1String(EnglishLanguage))
        QLocale::setDefault(Choice.isEmpty() ? system : UsualLocale(code));
    else
        QLocale::setDefault(LanguageOf(system) == code ? system : UsualLocale(code));
    installed = code;

    Remove(qtCatalogue);
    Remove(ownCatalogue);
    if (code != QLatin1String(EnglishLanguage))
        qtCatalogue =
            Load(QtCatalogueName(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // English has a catalogue too: its plural forms.
    ownCatalogue = Load(QStringLiteral("almanix_") + code, QStringLiteral(":/i18n"));
    if (!qtCatalogue && !ownCatalogue)
        QCoreApplication::postEvent(qApp, new QEvent(QEvent::LanguageChange));

    // Qt takes the direction from its own catalogue, which may be missing: the locale decides.
    QGuiApplication::setLayoutDirection(QLocale().textDirection());
    return code;
}

QString InterfaceLanguage() {
    return installed;
}

QString LanguageChoice() {
    return choice;
}

bool InterfaceTranslated() {
    return installed != QLatin1String(EnglishLanguage);
}

QLocale InterfaceLocale() {
    return QLocale();
}

QString Isolated(const QString& Text) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || Text.isEmpty()) return Text;
    return FirstStrongIsolate + Text + PopDirectionalIsolate;
}

QString SavedLanguage(const QSettings& Settings) {
    return Settings.value(SettingsKey).toString();
}

void SaveLanguage(QSettings& Settings, const QString& Choice) {
    if (Choice.isEmpty())
        Settings.remove(SettingsKey);
    else
        Settings.setValue(SettingsKey, Choice);
    Settings.sync();
}

QString LongDateFormatWithoutWeekday(const QLocale& Locale) {
    QString format = Locale.dateFormat(QLocale::LongFormat);
    // The weekday with the punctuation and blanks that part it from the date.
    static const QRegularExpression weekday(
        QStringLiteral("[,，、\\s]*d{4}[,，、\\s]*|[,，、\\s]*ddd[,，、\\s]*"));
    format.replace(weekday, QStringLiteral(" "));
    return format.trimmed();
}

}  // namespace almanix
