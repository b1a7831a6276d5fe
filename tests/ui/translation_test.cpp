// The translated interface: every visible text of every window goes through the catalogues
// (a pseudo-translation marks each), the language follows the system's list or the menu, the
// title writes its date as the language does, and Hebrew mirrors the windows but not the Moon.
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

#include "converter_controls.h"
#include "lunar_controls.h"
#include "mooncomp/moon_control.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/all_calendars.h"
#include "ui/calendar_form.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"
#include "ui/help_window.h"
#include "ui/info_form.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/sky_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

namespace {

const QChar Open(0x27E6), Close(0x27E7);

// The text of the element the reader is at; lupdate writes a control character as
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader& Xml) {
    QString text;
    for (int depth = 1; depth > 0 && !Xml.atEnd();) {
        Xml.readNext();
        if (Xml.isCharacters()) text += Xml.text();
        if (Xml.isStartElement()) {
            ++depth;
            if (Xml.name() == QLatin1String("byte"))
                text += QChar(
                    Xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        }
        if (Xml.isEndElement()) --depth;
    }
    return text;
}

// Every message of the Hebrew catalogue (which lupdate keeps complete), as context, source
// and disambiguation.
QSet<QString> CatalogueMessages() {
    QSet<QString> keys;
    QFile file(QStringLiteral(ALMANIX_TRANSLATIONS_DIR "/almanix_he.ts"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = ElementText(xml);
        if (xml.name() == QLatin1String("message")) source.clear(), comment.clear();
        if (xml.name() == QLatin1String("source")) source = ElementText(xml);
        if (xml.name() == QLatin1String("comment")) comment = ElementText(xml);
        if (xml.name() == QLatin1String("translation"))
            keys.insert(context + QChar(0x1f) + source + QChar(0x1f) + comment);
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return keys;
}

// Marks each text of the program's catalogue, and each of Qt's own, between ⟦ and ⟧; a text
// of the program that the catalogue lacks (lupdate did not find it) stays unmarked.
class PseudoCatalogue : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char* Disambiguation,
                      int) const override {
        const QString context = QString::fromUtf8(Context);
        const QString source = QString::fromUtf8(Source);
        if (source == QLatin1String("QT_LAYOUT_DIRECTION")) return QString();
        const QString key = context + QChar(0x1f) + source + QChar(0x1f) +
                            QString::fromUtf8(Disambiguation ? Disambiguation : "");
        if (context.startsWith(QLatin1String("almanix::")) && !known_.contains(key))
            return QString();
        return Open + source + Close;
    }

private:
    QSet<QString> known_ = CatalogueMessages();
};

struct Seen {
    QString where;
    QString text;
};

// What a window shows or tells: titles, captions, hints, list items, menus, actions.
void Collect(QWidget* Window, QList<Seen>& Out) {
    const auto add = [&Out](const QObject* o, const QString& text) {
        if (!text.isEmpty())
            Out.append(
                {QString::fromUtf8(o->metaObject()->className()) + " " + o->objectName(), text});
    };
    add(Window, Window->windowTitle());
    QList<QWidget*> widgets = Window->findChildren<QWidget*>();
    widgets.prepend(Window);
    for (QWidget* w : widgets) {
        // Place names, help pages (translated as pages) and the product's own name and
        // addresses are data.
        if (w->inherits("QCalendarWidget") || w->objectName() == QLatin1String("Contents") ||
            w->objectName() == QLatin1String("Page") || w->objectName().startsWith("URLLabel") ||
            w->objectName() == QLatin1String("Label7"))
            continue;
        bool placeData = false;
        for (QWidget* up = w; up; up = up->parentWidget())
            placeData = placeData || up->objectName() == QLatin1String("PlaceBox") ||
                        up->objectName() == QLatin1String("ZoneBox") ||
                        up->inherits("QCalendarWidget");
        if (placeData) continue;
        if (!w->isWindow() && !w->isVisibleTo(Window)) continue;
        add(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(w, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(w, edit->text());
            add(w, edit->placeholderText());
        }
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) add(w, box->itemText(i));
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(w, tabs->tabText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) add(w, list->item(i)->text());
        if (auto* menu = qobject_cast<QMenu*>(w)) add(w, menu->title());
    }
    for (QAction* action : Window->findChildren<QAction*>()) {
        // The languages of the menu are named in their own words.
        if (action->objectName().startsWith(QLatin1String("Language_")) &&
            action->objectName() != QLatin1String("Language_System"))
            continue;
        // A shortcut shown after a tab is a key's name.
        add(action, action->text().section(QLatin1Char('\t'), 0, 0));
        add(action, action->toolTip().section(QLatin1Char('\t'), 0, 0));
    }
}

// What is left of Text once the marked parts, the direction marks and the data are taken out:
// nothing with two Latin letters in a row should be.
QString Unmarked(QString Text) {
    static const QRegularExpression marked(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    static const QRegularExpression data(QStringLiteral(
        "[\u2066-\u2069\u200E\u200F]|Almanix|Europe/London|London|\\b[A-Z]{2,5}\\b|https?://\\S+"));
    qsizetype before = -1;
    while (before != Text.size()) {
        before = Text.size();
        Text.remove(marked);
    }
    return Text.remove(data);
}

}  // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void init() {
        FormatSettings.ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        SetLocalClock([] { return EncodeDate(2026, 12, 18) + EncodeTime(21, 0, 0, 0); });
    }
    void cleanup() {
        InstallLanguage(QString::fromLatin1(EnglishLanguage));
        SetMessageBoxFunction({});
        SetOfferBoxFunction({});
        SetPrinterCheck({});
    }

    // The system's list of languages chooses the interface: the first Almanix speaks.
    void languageFromTheSystem_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("Israel") << QStringList{"he-IL"} << "he";
        QTest::newRow("Taiwan") << QStringList{"zh-Hant-TW", "zh-TW"} << "zh_Hant";
        QTest::newRow("Hong Kong, no script") << QStringList{"zh-HK"} << "zh_Hant";
        QTest::newRow("Macau") << QStringList{"zh-MO"} << "zh_Hant";
        QTest::newRow("China") << QStringList{"zh-CN"} << "zh_Hans";
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << "zh_Hans";
        QTest::newRow("French first, then Hebrew") << QStringList{"fr-FR", "he-IL"} << "he";
        QTest::newRow("French only") << QStringList{"fr-FR"} << "en";
        QTest::newRow("English before Hebrew") << QStringList{"en-GB", "he-IL"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
    }
    void languageFromTheSystem() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(InterfaceLanguageFor(uiLanguages), language);
    }

    // The title bar: English as the splash writes it, the others in their own order.
    void titleDate_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en"
                                 << "Almanix Jan 05 2002";
        QTest::newRow("Simplified Chinese") << "zh_Hans"
                                            << "Almanix 2002年1月5日";
        QTest::newRow("Traditional Chinese") << "zh_Hant"
                                             << "Almanix 2002年1月5日";
        QTest::newRow("Hebrew") << "he" << QStringLiteral("Almanix \u20685 בינואר 2002\u2069");
    }
    void titleDate() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        TMainForm form;
        FormatSettings.DateSeparator = " ";
        FormatSettings.ShortDateFormat = "mmm dd yyyy";
        InstallLanguage(language);
        form.SetTitleDate(EncodeDate(2002, 1, 5));
        QCOMPARE(form.windowTitle(), title);
    }

    // Under Hebrew the converter mirrors (the Day field right of its caption's place in
    // English, the caption right of the field), the Moon picture does not, and the calendar's
    // week is Israel's; back in English all is as before. The menu applies at once.
    void hebrew() {
        TMainForm form;
        const ToolWindowSet tools = CreateToolWindows(form);
        form.AttachToolWindows(tools);
        form.show();
        ConverterControls c(form);
        TLunarForm* lunar = tools.LunarForm;
        lunar->Open();
        QVERIFY(QTest::qWaitForWindowExposed(lunar));
        auto* moon = lunar->findChild<TMoon*>(QStringLiteral("MoonPhaser"));
        QVERIFY(moon);
        const QImage leftToRight = moon->grab().toImage();
        QLabel* dayCaption = nullptr;
        for (QLabel* label : c.GregorianPanel->findChildren<QLabel*>())
            if (label->geometry().right() < c.GDay->x()) dayCaption = label;
        QVERIFY(dayCaption);

        form.findChild<QAction*>(QStringLiteral("Language_he"))->trigger();
        QCOMPARE(InterfaceLanguage(), QStringLiteral("he"));
        // Qt's own catalogue first: its buttons speak Hebrew too.
        QDialogButtonBox buttons(QDialogButtonBox::Ok);
        QVERIFY2(buttons.button(QDialogButtonBox::Ok)->text() != QLatin1String("OK"),
                 "qtbase_he.qm (qt6-translations-l10n) not loaded");
        QVERIFY(form.isRightToLeft());
        QTRY_COMPARE(c.GDay->x(), c.GregorianPanel->width() - 34 - 43);
        QVERIFY(dayCaption->x() > c.GDay->geometry().right());
        QCOMPARE(moon->grab().toImage(), leftToRight);

        TCalendarForm* calendar = tools.CalendarForm;
        auto* month = calendar->findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
        QCOMPARE(month->firstDayOfWeek(), Qt::Sunday);
        const auto red = [month](Qt::DayOfWeek day) {
            return month->weekdayTextFormat(day).foreground().color() == QColor(Qt::red);
        };
        QVERIFY(red(Qt::Friday) && red(Qt::Saturday) && !red(Qt::Sunday));

        form.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
        QVERIFY(!form.isRightToLeft());
        QCOMPARE(QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text(),
                 QStringLiteral("OK"));
        QTRY_COMPARE(c.GDay->x(), 34);
        QCOMPARE(month->firstDayOfWeek(), Qt::Monday);
        QVERIFY(!red(Qt::Friday) && red(Qt::Saturday) && red(Qt::Sunday));
    }

    // The lines under the Chinese and Jewish panels write the day as its readers do, in every
    // language, the Chinese in the characters of the interface (Simplified unless Traditional).
    void nativeDates() {
        TMainForm form;
        const ToolWindowSet tools = CreateToolWindows(form);
        form.AttachToolWindows(tools);
        ConverterControls c(form);
        c.GDay->SetValue(20);
        c.GMonth->SetValue(1);
        c.GYear->SetValue(2027);
        QVERIFY(form.GConvertClick());
        auto* chinese = form.findChild<QLineEdit*>(QStringLiteral("CNative"));
        auto* jewish = form.findChild<QLineEdit*>(QStringLiteral("JeNative"));
        QVERIFY(chinese && jewish);
        QVERIFY2(chinese->text().startsWith(QStringLiteral("丙午年腊月")),
                 qPrintable(chinese->text()));
        QCOMPARE(jewish->text(), QStringLiteral("י״ב שבט תשפ״ז"));
        // The calendar window's days carry both as their tips.
        tools.CalendarForm->Open();
        auto* month = tools.CalendarForm->findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
        QCOMPARE(month->dateTextFormat(QDate(2027, 1, 20)).toolTip(),
                 chinese->text() + QLatin1Char('\n') + jewish->text());
        InstallLanguage(QString::fromLatin1(TraditionalChineseLanguage));
        QTRY_VERIFY2(chinese->text().startsWith(QStringLiteral("丙午年臘月")),
                     qPrintable(chinese->text()));
        QCOMPARE(jewish->text(), QStringLiteral("י״ב שבט תשפ״ז"));
    }

    // The line under the panels names the day's holidays of the three calendars in the
    // interface's language: a calendar's own script where the interface writes it, else the
    // catalogue's name; nothing on an ordinary day.
    void holidayLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("holidays");  // the names without their isolates
        QTest::newRow("Pesach, English") << "en" << QDate(2026, 4, 2) << "Pesach I";
        QTest::newRow("Pesach, Hebrew") << "he" << QDate(2026, 4, 2) << QStringLiteral("פסח א׳");
        QTest::newRow("an ordinary day") << "en" << QDate(2026, 6, 10) << "";
        QTest::newRow("an ordinary day, Hebrew") << "he" << QDate(2026, 6, 10) << "";
        QTest::newRow("New Year and Rosh Chodesh, Simplified")
            << "zh_Hans" << QDate(2026, 2, 17) << QStringLiteral("月朔 Adar、春节");
        QTest::newRow("New Year and Rosh Chodesh, Traditional")
            << "zh_Hant" << QDate(2026, 2, 17) << QStringLiteral("月朔 Adar、春節");
        QTest::newRow("New Year and Rosh Chodesh, Hebrew")
            << "he" << QDate(2026, 2, 17) << QStringLiteral("ראש חודש אדר · ראש השנה הסיני");
        QTest::newRow("New Year and Rosh Chodesh, English")
            << "en" << QDate(2026, 2, 17) << "Rosh Chodesh Adar · Spring Festival";
        QTest::newRow("Christmas, Hebrew")
            << "he" << QDate(2024, 12, 25) << QStringLiteral("חג המולד");
    }
    void holidayLine() {
        QFETCH(QString, language);
        QFETCH(QDate, day);
        QFETCH(QString, holidays);
        TMainForm form;
        InstallLanguage(language);
        ConverterControls c(form);
        c.GDay->SetValue(day.day());
        c.GMonth->SetValue(day.month());
        c.GYear->SetValue(day.year());
        QVERIFY(form.GConvertClick());
        auto* line = form.findChild<QLineEdit*>(QStringLiteral("HolidayLine"));
        QVERIFY(line && line->isReadOnly());
        QString shown = line->text();
        shown.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
        QCOMPARE(shown, holidays);
    }

    // A pseudo-translation installed while every window is open: each text they show, their
    // menus, hints and message boxes come out marked, so none escaped the catalogues.
    void everyTextGoesThroughTheCatalogue() {
        QList<Seen> seen;
        SetMessageBoxFunction([&seen](const QString& Text, const QString& Caption, MsgIcon) {
            seen.append({QStringLiteral("message box"), Caption});
            seen.append({QStringLiteral("message box"), Text});
        });
        SetOfferBoxFunction(
            [&seen](const QString& Text, const QString& Caption, MsgIcon, const QString& Offer) {
                seen.append({QStringLiteral("offer box"), Caption});
                seen.append({QStringLiteral("offer box"), Text});
                seen.append({QStringLiteral("offer box"), Offer});
                return false;
            });
        SetPrinterCheck([](const QPrinter&) { return false; });

        TMainForm form;
        const ToolWindowSet tools = CreateToolWindows(form);
        form.AttachToolWindows(tools);
        form.show();
        tools.CalendarForm->Open();
        tools.LunarForm->Open();
        tools.SkyForm->Open();
        tools.SkyForm->findChild<QCheckBox*>(QStringLiteral("JewishCheck"))->setChecked(true);
        tools.InfoForm->show();
        HelpWindow* help = ShowHelp(&form, ContentsHelpContext);
        QVERIFY(help);

        InstallCatalogue(new PseudoCatalogue, QLocale(QLocale::Hebrew, QLocale::Israel));
        QTest::qWait(100);  // the windows take the change of language, then mirror
        form.SetTitleDate(Date());
        help->SearchAllPages(QStringLiteral("no such word anywhere"));

        // The boxes: dates that cannot be, a printer that cannot print.
        ConverterControls c(form);
        c.GDay->SetValue(31);
        c.GMonth->SetValue(2);
        form.GConvertClick();
        c.JeDay->SetValue(30);
        c.JeMonth->SetValue(2);
        form.JeConvertClick();
        LunarControls lunar(*tools.LunarForm);
        lunar.TimeEdit->setText(QStringLiteral("99:99"));
        tools.LunarForm->SetBtnClick();
        ConverterDay noYear = form.ShownDay();
        noYear.GYear = 0;
        tools.CalendarForm->ShowConverterDay(noYear);
        tools.CalendarForm->Open();
        form.findChild<QAction*>(QStringLiteral("Print1"))->trigger();
        QCOMPARE(seen.size(), 4 * 2 + 3);  // four boxes and the offer box

        for (QWidget* window : std::initializer_list<QWidget*>{
                 &form, tools.CalendarForm, tools.LunarForm, tools.SkyForm, tools.InfoForm, help})
            Collect(window, seen);
        QStringList escaped;
        for (const Seen& s : seen)
            if (Unmarked(s.text).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
                escaped << s.where + ": " + s.text;
        for (const QString& line : escaped) qWarning("escaped the catalogue: %s", qPrintable(line));
        QVERIFY2(escaped.isEmpty(), "texts escaped the catalogue (listed above)");
        help->close();
    }
};

QTEST_MAIN(TestTranslation)
#include "translation_test.moc"
