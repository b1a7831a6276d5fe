#include "ui/controls/language.h"

#include <QApplication>
#include <QLayout>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <memory>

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

// The catalogue Name in Folder, installed; null when there is none or it holds no message.
// (Qt keeps an empty catalogue in its list although installTranslator returns false, so an
// empty one is never handed to it.)
QTranslator* Load(const QString& Name, const QString& Folder) {
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(Name, Folder) || catalogue->isEmpty()) return nullptr;
    QCoreApplication::installTranslator(catalogue.get());
    return catalogue.release();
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
        // The system's locale by its name: the system's own may mix the categories of another
        // language (LC_TIME and LC_MESSAGES apart) into its formats.
        QLocale::setDefault(LanguageOf(system) == code ? QLocale(system.name())
                                                       : UsualLocale(code));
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

void InstallCatalogue(QTranslator* Catalogue, const QLocale& Locale) {
    QLocale::setDefault(Locale);
    installed = LanguageOf(Locale).isEmpty() ? Locale.name() : LanguageOf(Locale);
    choice = installed;
    Remove(qtCatalogue);
    Remove(ownCatalogue);
    ownCatalogue = Catalogue;
    QCoreApplication::installTranslator(ownCatalogue);
    QGuiApplication::setLayoutDirection(Locale.textDirection());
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

namespace {

const char* const LogicalProperty = "almanixLogicalGeometry";
const char* const ShownProperty = "almanixShownGeometry";

bool InLayout(const QLayout* Layout, const QWidget* Child) {
    if (!Layout) return false;
    for (int i = 0; i < Layout->count(); ++i) {
        QLayoutItem* item = Layout->itemAt(i);
        if (item->widget() == Child) return true;
        if (InLayout(item->layout(), Child)) return true;
    }
    return false;
}

// Mirrors Container's children at the next turn of the event loop, once the handlers of the
// event that asked for it have placed them.
class MirrorKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
            case QEvent::LayoutDirectionChange:
            case QEvent::LanguageChange:
            case QEvent::Resize:
            case QEvent::Show:
                if (!pending_) {
                    pending_ = true;
                    QTimer::singleShot(0, this, [this, Watched] {
                        pending_ = false;
                        MirrorChildren(static_cast<QWidget*>(Watched));
                    });
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    bool pending_ = false;
};

}  // namespace

void MirrorChildren(QWidget* Container) {
    const bool rtl = Container->layoutDirection() == Qt::RightToLeft;
    for (QWidget* child : Container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || InLayout(Container->layout(), child)) continue;
        const QRect current = child->geometry();
        const QVariant shown = child->property(ShownProperty);
        QRect logical = current;
        if (shown.isValid()) {
            const QRect was = shown.toRect();
            const QRect kept = child->property(LogicalProperty).toRect();
            if (was == current)
                logical = kept;
            else if (was.topLeft() == current.topLeft())
                logical = QRect(kept.topLeft(), current.size());  // resized, not moved
        }
        const QRect visual =
            rtl ? QStyle::visualRect(Qt::RightToLeft, Container->rect(), logical) : logical;
        child->setProperty(LogicalProperty, logical);
        child->setProperty(ShownProperty, visual);
        if (visual != current) child->setGeometry(visual);
    }
}

void KeepMirrored(QWidget* Container) {
    Container->installEventFilter(new MirrorKeeper(Container));
    MirrorChildren(Container);
}

QRect LogicalGeometry(const QWidget* Child) {
    const QVariant shown = Child->property(ShownProperty);
    if (shown.isValid() && shown.toRect() == Child->geometry())
        return Child->property(LogicalProperty).toRect();
    return Child->geometry();
}

QString InInterfaceDirection(const QString& Text) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || Text.isEmpty()) return Text;
    return QChar(0x200F) + Text;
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
