#include "ui/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <exception>

#include "almanac/almanac.h"
#include "almanac/day_view.h"
#include "almanac/holidays.h"
#include "almanac/native_dates.h"
#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/all_calendars.h"
#include "ui/calendar_form.h"
#include "ui/chinese_panel.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/locale_settings.h"
#include "ui/controls/message_box.h"
#include "ui/gregorian_panel.h"
#include "ui/help_window.h"
#include "ui/huangli_form.h"
#include "ui/image_list.h"
#include "ui/info_form.h"
#include "ui/jewish_panel.h"
#include "ui/julian_panel.h"
#include "ui/lunar_form.h"
#include "ui/sky_form.h"

namespace almanix {

namespace {

// The line of native dates under a panel, and the room each takes.
constexpr int NativeLineHeight = 21;
constexpr int NativeLineStep = NativeLineHeight + 4;

// The two sentences of each message are parted by a line feed and a carriage return, in
// that order.
const char* const GregorianInvalid =
    QT_TRANSLATE_NOOP("almanix::TMainForm",
                      "Please, note that Gregorian date is invalid.\n\rPlease, check this out.");
const char* const JewishInvalid = QT_TRANSLATE_NOOP(
    "almanix::TMainForm", "Please, note this Jewish date is invalid.\n\rPlease, check this out.");
const char* const ChineseInvalid = QT_TRANSLATE_NOOP(
    "almanix::TMainForm", "Please, note this Chinese date is invalid.\n\rPlease, check this out.");
// A day outside the years of another panel's field: showing it would clamp that year and
// show a wrong date.
const char* const Unshowable =
    QT_TRANSLATE_NOOP("almanix::TMainForm",
                      "Please, note that this date lies outside the years the converter shows.\n\r"
                      "Please, check this out.");

// The date a panel describes; when it cannot be read, the box "Wrong date !" with
// InvalidText and, once it is dismissed, the current local date and time.
template <class F>
TDateTime DateOrNow(F&& readPanel, const char* invalidText) {
    try {
        return readPanel();
    } catch (const std::exception&) {
        MessageBox(TMainForm::tr(invalidText), WrongDateCaption(), MsgIcon::Information);
        return Now();
    }
}

// The holidays' names by their keys, for the languages that do not write a calendar's
// holidays in its own script (HolidayName). The text is the almanac's English name without
// the day of a feast of several days ("Pesach" of "Pesach VII") or the month of a Rosh Chodesh.
struct HolidayNameRow {
    const char* Key;
    struct {
        const char* Text;
        const char* Comment;
    } Name;
};
constexpr HolidayNameRow HolidayNames[] = {
    {"rosh_hashana", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Rosh Hashana", "Jewish")},
    {"tzom_gedaliah", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Tzom Gedaliah", "Jewish")},
    {"yom_kippur", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yom Kippur", "Jewish")},
    {"sukkot", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Sukkot", "Jewish")},
    {"hoshana_raba", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Hoshana Raba", "Jewish")},
    {"shemini_atzeret", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shemini Atzeret", "Jewish")},
    {"simchat_torah", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Simchat Torah", "Jewish")},
    {"chanukah", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Chanukah", "Jewish")},
    {"asara_btevet", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Asara B'Tevet", "Jewish")},
    {"tu_bishvat", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Tu BiShvat", "Jewish")},
    {"taanit_esther", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Ta'anit Esther", "Jewish")},
    {"purim", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Purim", "Jewish")},
    {"shushan_purim", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shushan Purim", "Jewish")},
    {"pesach", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Pesach", "Jewish")},
    {"lag_baomer", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Lag BaOmer", "Jewish")},
    {"shavuot", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shavuot", "Jewish")},
    {"tzom_tammuz", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Tzom Tammuz", "Jewish")},
    {"tisha_bav", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Tisha B'Av", "Jewish")},
    {"rosh_chodesh", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Rosh Chodesh", "Jewish")},
    {"shabbat_shekalim", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Shekalim", "Jewish")},
    {"shabbat_zachor", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Zachor", "Jewish")},
    {"shabbat_parah", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Parah", "Jewish")},
    {"shabbat_hachodesh",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat HaChodesh", "Jewish")},
    {"shabbat_hagadol", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat HaGadol", "Jewish")},
    {"shabbat_shuva", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Shuva", "Jewish")},
    {"shabbat_shira", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Shira", "Jewish")},
    {"shabbat_chazon", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Chazon", "Jewish")},
    {"shabbat_nachamu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shabbat Nachamu", "Jewish")},
    {"pesach_sheni", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Pesach Sheni", "Jewish")},
    {"tu_bav", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Tu B'Av", "Jewish")},
    {"purim_katan", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Purim Katan", "Jewish")},
    {"shushan_purim_katan",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shushan Purim Katan", "Jewish")},
    {"leil_selichot", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Leil Selichot", "Jewish")},
    {"yom_hashoah", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yom HaShoah", "Jewish")},
    {"yom_hazikaron", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yom HaZikaron", "Jewish")},
    {"yom_haatzmaut", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yom HaAtzma'ut", "Jewish")},
    {"yom_yerushalayim", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yom Yerushalayim", "Jewish")},
    {"new_years_eve", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "New Year's Eve", "Chinese")},
    {"spring_festival", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Spring Festival", "Chinese")},
    {"lantern_festival",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Lantern Festival", "Chinese")},
    {"longtaitou", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Longtaitou", "Chinese")},
    {"dragon_boat", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Dragon Boat Festival", "Chinese")},
    {"qixi", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Qixi Festival", "Chinese")},
    {"ghost_festival", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Ghost Festival", "Chinese")},
    {"mid_autumn", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Mid-Autumn Festival", "Chinese")},
    {"double_ninth",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Double Ninth Festival", "Chinese")},
    {"laba", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Laba Festival", "Chinese")},
    {"chunfen", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Chunfen", "Chinese solar term")},
    {"qingming", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Qingming", "Chinese solar term")},
    {"guyu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Guyu", "Chinese solar term")},
    {"lixia", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Lixia", "Chinese solar term")},
    {"xiaoman", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Xiaoman", "Chinese solar term")},
    {"mangzhong", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Mangzhong", "Chinese solar term")},
    {"xiazhi", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Xiazhi", "Chinese solar term")},
    {"xiaoshu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Xiaoshu", "Chinese solar term")},
    {"dashu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Dashu", "Chinese solar term")},
    {"liqiu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Liqiu", "Chinese solar term")},
    {"chushu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Chushu", "Chinese solar term")},
    {"bailu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Bailu", "Chinese solar term")},
    {"qiufen", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Qiufen", "Chinese solar term")},
    {"hanlu", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Hanlu", "Chinese solar term")},
    {"shuangjiang",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Shuangjiang", "Chinese solar term")},
    {"lidong", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Lidong", "Chinese solar term")},
    {"xiaoxue", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Xiaoxue", "Chinese solar term")},
    {"daxue", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Daxue", "Chinese solar term")},
    {"dongzhi", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Dongzhi", "Chinese solar term")},
    {"xiaohan", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Xiaohan", "Chinese solar term")},
    {"dahan", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Dahan", "Chinese solar term")},
    {"lichun", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Lichun", "Chinese solar term")},
    {"yushui", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Yushui", "Chinese solar term")},
    {"jingzhe", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Jingzhe", "Chinese solar term")},
    {"epiphany", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Epiphany", "Christian")},
    {"all_saints", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "All Saints' Day", "Christian")},
    {"advent_1",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "First Sunday of Advent", "Christian")},
    {"advent_2",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Second Sunday of Advent", "Christian")},
    {"advent_3",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Third Sunday of Advent", "Christian")},
    {"advent_4",
     QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Fourth Sunday of Advent", "Christian")},
    {"christmas", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Christmas Day", "Christian")},
    {"ash_wednesday", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Ash Wednesday", "Christian")},
    {"palm_sunday", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Palm Sunday", "Christian")},
    {"good_friday", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Good Friday", "Christian")},
    {"easter", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Easter Sunday", "Christian")},
    {"easter_monday", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Easter Monday", "Christian")},
    {"ascension", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Ascension Day", "Christian")},
    {"pentecost", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Pentecost", "Christian")},
    {"trinity_sunday", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Trinity Sunday", "Christian")},
    {"corpus_christi", QT_TRANSLATE_NOOP3("almanix::HolidayNames", "Corpus Christi", "Christian")},
};

// Holiday's name in Language: the almanac's English name in English, the calendar's own
// script for the Jewish days in Hebrew and the Chinese days in Simplified Chinese, else the
// catalogue's name of the key, followed by what the English name adds to it.
QString HolidayName(const THoliday& Holiday, const QString& Language) {
    const QString english = QString::fromStdString(Holiday.Name);
    const bool own =
        (Holiday.Calendar == hcJewish && Language == QLatin1String(HebrewLanguage)) ||
        (Holiday.Calendar == hcChinese && Language == QLatin1String(SimplifiedChineseLanguage));
    if (own && !Holiday.Native.empty()) return QString::fromStdString(Holiday.Native);
    if (Language == QLatin1String(EnglishLanguage)) return english;
    for (const HolidayNameRow& row : HolidayNames) {
        if (Holiday.Key != row.Key) continue;
        const QString base = QString::fromLatin1(row.Name.Text);
        const QString rest = english.startsWith(base) ? english.mid(base.size()) : QString();
        return QCoreApplication::translate("almanix::HolidayNames", row.Name.Text,
                                           row.Name.Comment) +
               rest;
    }
    return english;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Almanix"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PlatformFont(QStringLiteral("MS Sans Serif"), 11));
    LoadFormatSettings(QLocale::system());

    client_ = new QWidget(this);
    // The panels' 354 pixels, the two lines of native dates below the Chinese and Jewish
    // panels and the line of the day's holidays below them all.
    client_->setFixedSize(304, 354 + 3 * NativeLineStep);
    setCentralWidget(client_);

    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePanels();
    CreateTimers();
    SetTabOrder();
    RetranslateUi();

    KeepMirrored(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();  // the final size now, not at the first showing: the tool windows place
                   // themselves beside the converter before it is shown
    move(197, 92);
    RunReportingErrors([this] { FormCreate(); });
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    delete toolWindows_.InfoForm;
    delete toolWindows_.LunarForm;
    delete toolWindows_.CalendarForm;
    delete toolWindows_.SkyForm;
    delete toolWindows_.HuangliForm;
}

void TMainForm::AttachIntroForm(QDialog* introForm) {
    introForm_ = introForm;
}

void TMainForm::AttachToolWindows(const ToolWindowSet& windows) {
    toolWindows_ = windows;
    if (TLunarForm* lunar = toolWindows_.LunarForm) {
        connect(this, &TMainForm::dayChanged, lunar, &TLunarForm::ShowConverterDay);
        connect(lunar, &TLunarForm::hidden, AstroBtn, [this] { AstroBtn->setChecked(false); });
        lunar->ShowConverterDay(ShownDay());
    }
    if (TCalendarForm* calendar = toolWindows_.CalendarForm) {
        connect(this, &TMainForm::dayChanged, calendar, &TCalendarForm::ShowConverterDay);
        connect(calendar, &TCalendarForm::hidden, CalBtn, [this] { CalBtn->setChecked(false); });
        calendar->ShowConverterDay(ShownDay());
    }
    if (SkyWindow* sky = toolWindows_.SkyForm) {
        connect(this, &TMainForm::dayChanged, sky, &SkyWindow::ShowConverterDay);
        connect(sky, &SkyWindow::hidden, SkyBtn, [this] { SkyBtn->setChecked(false); });
        sky->ShowConverterDay(ShownDay());
    }
    if (THuangliForm* huangli = toolWindows_.HuangliForm) {
        connect(this, &TMainForm::dayChanged, huangli, &THuangliForm::ShowConverterDay);
        connect(huangli, &THuangliForm::hidden, HuangliBtn,
                [this] { HuangliBtn->setChecked(false); });
        huangli->ShowConverterDay(ShownDay());
    }
}

ConverterDay TMainForm::ShownDay() const {
    ConverterDay day;
    day.GDay = gregorian_->Day();
    day.GMonth = gregorian_->Month();
    day.GYear = gregorian_->Year();
    day.ShownDate = shownDate_;
    return day;
}

void TMainForm::SetShownDate(TDateTime date) {
    shownDate_ = date;
    AnnounceDay();
}

void TMainForm::AnnounceDay() {
    const ConverterDay day = ShownDay();
    if (day == announced_) return;
    announced_ = day;
    emit dayChanged(day);
}

// ---------------------------------------------------------------------------------------------
// Building the window

namespace {

// The texts of the actions, tool buttons and menus, by object name, in the interface's
// language (RetranslateUi). A hint of nullptr leaves the tool tip to Qt (the caption).
struct CaptionAndHint {
    const char* name;
    const char* caption;
    const char* hint;
};
const CaptionAndHint ActionTexts[] = {
    {"CopyAll", QT_TRANSLATE_NOOP("almanix::TMainForm", "Cop&y all calendars"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Copy all calendars dates")},
    {"CurrentDate", QT_TRANSLATE_NOOP("almanix::TMainForm", "Current &date"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Current date")},
    {"FillGnuYear", QT_TRANSLATE_NOOP("almanix::TMainForm", "New &Year"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Christian New Year")},
    {"FillEaster", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Easter date"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Easter date")},
    {"PalmSunday", QT_TRANSLATE_NOOP("almanix::TMainForm", "Palm Sunday"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Palm Sunday")},
    {"Whitsun", QT_TRANSLATE_NOOP("almanix::TMainForm", "Whitsun"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Whitsun")},
    {"AllSaintsDay", QT_TRANSLATE_NOOP("almanix::TMainForm", "All Saints' Day"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "All Saints' Day")},
    {"FillXmas", QT_TRANSLATE_NOOP("almanix::TMainForm", "Christ&mas"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Xmas")},
    {"FillPesach", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Pesach date"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Pesach date")},
    {"FillJeNuYear", QT_TRANSLATE_NOOP("almanix::TMainForm", "Ne&w Year"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Jewish New Year")},
    {"ToolCalendar", QT_TRANSLATE_NOOP("almanix::TMainForm", "Cale&ndar..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "View the calendar")},
    {"ToolMoon", QT_TRANSLATE_NOOP("almanix::TMainForm", "Moon/Seasons..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Moon/Seasons info")},
    {"ToolSky", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Sun and Moon..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Sunrise, sunset, twilight and the Moon at a place")},
    {"ToolHuangli", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Chinese almanac..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm",
                       "The Chinese almanac of the day: pillars, double hours, public holidays")},
    {"HelpContent", QT_TRANSLATE_NOOP("almanix::TMainForm", "Con&tents..."), nullptr},
    {"ExitApp", QT_TRANSLATE_NOOP("almanix::TMainForm", "E&xit"),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Exit Almanix")},
    {"Print1", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Print calendars..."), nullptr},
    {"PrintSetup1", QT_TRANSLATE_NOOP("almanix::TMainForm", "P&rint Setup..."), nullptr},
    {"About1", QT_TRANSLATE_NOOP("almanix::TMainForm", "&About..."), nullptr},
    {"Almanixhomepage1", QT_TRANSLATE_NOOP("almanix::TMainForm", "Almanix &home page..."), nullptr},
    {"Cut1", QT_TRANSLATE_NOOP("almanix::TMainForm", "Cu&t"), nullptr},
    {"Copy1", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Copy"), nullptr},
    {"Paste1", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Paste"), nullptr},
};
const CaptionAndHint ButtonTexts[] = {
    {"CalBtn", QT_TRANSLATE_NOOP("almanix::TMainForm", "Cale&ndar..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "View/Hide the calendar")},
    {"AstroBtn", QT_TRANSLATE_NOOP("almanix::TMainForm", "Moon/Seasons..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "Moon/Seasons info")},
    {"SkyBtn", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Sun and Moon..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "View/Hide the Sun and Moon at a place")},
    {"HuangliBtn", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Chinese almanac..."),
     QT_TRANSLATE_NOOP("almanix::TMainForm", "View/Hide the Chinese almanac of the day")},
};
const CaptionAndHint MenuTexts[] = {
    {"FileMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&File"), nullptr},
    {"EditMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Edit"), nullptr},
    {"ViewMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&View"), nullptr},
    {"LanguageMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Language"), nullptr},
    {"FillMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Fill in..."), nullptr},
    {"GregorianMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Gregorian calendar"), nullptr},
    {"JewishMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Jewish calendar"), nullptr},
    {"ToolsMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Tools"), nullptr},
    {"HelpMenu", QT_TRANSLATE_NOOP("almanix::TMainForm", "&Help"), nullptr},
};

// The languages of View > Language: the system's choice, then each language by its own name.
struct LanguageEntry {
    const char* code;
    const char* name;
};
const LanguageEntry LanguageEntries[] = {
    {"", nullptr},
    {EnglishLanguage, "English"},
    {SimplifiedChineseLanguage, "简体中文"},
    {TraditionalChineseLanguage, "繁體中文"},
    {HebrewLanguage, "עברית"},
};

}  // namespace

void TMainForm::CreateActions() {
    struct ActionRow {
        QAction*& action;
        const char* name;
        QKeySequence shortcut;
        int icon;
        void (TMainForm::*handler)();
    };
    const ActionRow rows[] = {
        {CopyAll, "CopyAll", QKeySequence(Qt::CTRL | Qt::Key_Y), 2, &TMainForm::CopyAllExecute},
        {CurrentDate, "CurrentDate", QKeySequence(Qt::CTRL | Qt::Key_D), 8,
         &TMainForm::CurrentDateExecute},
        // Ctrl+Y belongs to CopyAll; the New Year entry only shows it (see CreateMenus).
        {FillGnuYear, "FillGnuYear", {}, 14, &TMainForm::FillGnuYearExecute},
        {FillEaster, "FillEaster", QKeySequence(Qt::CTRL | Qt::Key_E), 16,
         &TMainForm::FillEasterExecute},
        {PalmSunday, "PalmSunday", {}, 15, &TMainForm::PalmSundayExecute},
        {Whitsun, "Whitsun", {}, 7, &TMainForm::WhitsunExecute},
        {AllSaintsDay, "AllSaintsDay", {}, 18, &TMainForm::AllSaintsDayExecute},
        {FillXmas, "FillXmas", QKeySequence(Qt::CTRL | Qt::Key_M), 17, &TMainForm::FillXmasExecute},
        {FillPesach, "FillPesach", QKeySequence(Qt::CTRL | Qt::Key_P), 9,
         &TMainForm::FillPesachExecute},
        {FillJeNuYear, "FillJeNuYear", QKeySequence(Qt::CTRL | Qt::Key_W), 13,
         &TMainForm::FillJeNuYearExecute},
        {ToolCalendar, "ToolCalendar", QKeySequence(Qt::CTRL | Qt::Key_N), 5,
         &TMainForm::ToolCalendarExecute},
        {ToolMoon, "ToolMoon", QKeySequence(Qt::CTRL | Qt::Key_O), 11, &TMainForm::ToolMoonExecute},
        {ToolSky, "ToolSky", {}, 12, &TMainForm::ToolSkyExecute},
        {ToolHuangli, "ToolHuangli", {}, -1, &TMainForm::ToolHuangliExecute},
        {HelpContent, "HelpContent", QKeySequence(Qt::Key_F1), 10, &TMainForm::HelpContentExecute},
        {ExitApp, "ExitApp", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), 4,
         &TMainForm::ExitAppExecute},
        // Menu entries of their own.
        {Print1, "Print1", {}, 19, &TMainForm::Print1Click},
        {PrintSetup1, "PrintSetup1", {}, -1, &TMainForm::PrintSetup1Click},
        {About1, "About1", {}, 23, &TMainForm::About1Click},
        {Almanixhomepage1, "Almanixhomepage1", {}, 22, &TMainForm::Almanixhomepage1Click},
    };
    for (const ActionRow& row : rows) {
        row.action = new QAction(this);
        row.action->setObjectName(QLatin1String(row.name));
        row.action->setShortcut(row.shortcut);
        // The keys work from the tool windows too; a modal dialog (the splash, the About box,
        // a message box) still blocks them.
        row.action->setShortcutContext(Qt::ApplicationShortcut);
        if (row.icon >= 0) row.action->setIcon(ImageListIcon(row.icon));
        const auto handler = row.handler;
        connect(row.action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    }
    ToolHuangli->setIcon(HuangliIcon());  // a picture of its own, beside the image list's

    // Cut, Copy and Paste act on the focused field of this window, if any, and own their keys
    // in this window only.
    struct EditRow {
        QAction*& action;
        const char* name;
        QKeySequence shortcut;
        int icon;
        void (*operation)(QLineEdit*);
    };
    const EditRow editRows[] = {
        {cutAction_, "Cut1", QKeySequence(Qt::CTRL | Qt::Key_X), 0, [](QLineEdit* e) { e->cut(); }},
        {copyAction_, "Copy1", QKeySequence(Qt::CTRL | Qt::Key_C), 1,
         [](QLineEdit* e) { e->copy(); }},
        {pasteAction_, "Paste1", QKeySequence(Qt::CTRL | Qt::Key_V), 6,
         [](QLineEdit* e) { e->paste(); }},
    };
    for (const EditRow& row : editRows) {
        row.action = new QAction(ImageListIcon(row.icon), QString(), this);
        row.action->setObjectName(QLatin1String(row.name));
        row.action->setShortcut(row.shortcut);
        const auto operation = row.operation;
        connect(row.action, &QAction::triggered, this,
                [this, operation] { EditFocusedField(operation); });
    }
}

void TMainForm::CreateMenus() {
    const auto addMenu = [](auto* Parent, const char* Name) {
        QMenu* menu = Parent->addMenu(QString());
        menu->setObjectName(QLatin1String(Name));
        return menu;
    };
    QMenu* file = addMenu(menuBar(), "FileMenu");
    file->addAction(Print1);
    file->addAction(PrintSetup1);
    file->addSeparator();
    file->addAction(ExitApp);

    QMenu* edit = addMenu(menuBar(), "EditMenu");
    edit->addAction(cutAction_);
    edit->addAction(copyAction_);
    edit->addAction(pasteAction_);
    edit->addSeparator();
    edit->addAction(CopyAll);

    QMenu* view = addMenu(menuBar(), "ViewMenu");
    QMenu* language = addMenu(view, "LanguageMenu");
    languageGroup_ = new QActionGroup(this);
    for (const LanguageEntry& entry : LanguageEntries) {
        QAction* choice =
            language->addAction(entry.name ? QString::fromUtf8(entry.name) : QString());
        choice->setObjectName(QStringLiteral("Language_") +
                              (*entry.code ? QLatin1String(entry.code) : QLatin1String("System")));
        choice->setData(QString::fromLatin1(entry.code));
        choice->setCheckable(true);
        languageGroup_->addAction(choice);
        if (!*entry.code) language->addSeparator();
        connect(choice, &QAction::triggered, this,
                [this, choice] { ChooseLanguage(choice->data().toString()); });
    }

    QMenu* fill = addMenu(menuBar(), "FillMenu");
    fill->addAction(CurrentDate);
    fill->addSeparator();
    QMenu* gregorian = addMenu(fill, "GregorianMenu");
    // The New Year entry shows Ctrl+Y like the Copy entry, but the key runs the copy only:
    // a second binding would make Qt treat the key as ambiguous and run neither.
    newYearEntry_ = new QAction(FillGnuYear->icon(), QString(), gregorian);
    newYearEntry_->setObjectName(QStringLiteral("FillGnuYearEntry"));
    connect(newYearEntry_, &QAction::triggered, FillGnuYear, &QAction::trigger);
    gregorian->addAction(newYearEntry_);
    gregorian->addActions({FillEaster, PalmSunday, Whitsun, AllSaintsDay, FillXmas});
    QMenu* jewish = addMenu(fill, "JewishMenu");
    jewish->addActions({FillJeNuYear, FillPesach});

    QMenu* tools = addMenu(menuBar(), "ToolsMenu");
    tools->addActions({ToolCalendar, ToolMoon, ToolSky, ToolHuangli});

    // The menu bar would show the Help icon instead of the caption, so the caption goes alone.
    QMenu* help = addMenu(menuBar(), "HelpMenu");
    help->addActions({HelpContent, About1, Almanixhomepage1});

    // Shortcuts work while the window is active, whether a menu has been opened or not.
    addActions({CopyAll, CurrentDate, FillEaster, FillXmas, FillPesach, FillJeNuYear, ToolCalendar,
                ToolMoon, HelpContent, ExitApp, cutAction_, copyAction_, pasteAction_});
}

// The window's width is fixed. Menu titles wider than the English ones (Chinese, with its
// "(&F)" accelerators) would push the last menus behind the menu bar's extension button; the
// titles then take less padding, so that every menu stays in sight.
void TMainForm::FitMenuBar() {
    menuBar()->setStyleSheet(QString());
    if (menuBar()->sizeHint().width() > client_->width())
        menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 1px 3px; }"));
}

void TMainForm::RetranslateUi() {
    for (const CaptionAndHint& row : ActionTexts) {
        auto* action = findChild<QAction*>(QLatin1String(row.name));
        if (!action) continue;
        action->setText(tr(row.caption));
        action->setToolTip(row.hint ? tr(row.hint) : QString());
    }
    for (const CaptionAndHint& row : ButtonTexts) {
        auto* button = findChild<QToolButton*>(QLatin1String(row.name));
        if (!button) continue;
        button->setText(tr(row.caption));
        button->setToolTip(tr(row.hint));
    }
    for (const CaptionAndHint& row : MenuTexts)
        if (auto* menu = findChild<QMenu*>(QLatin1String(row.name)))
            menu->setTitle(tr(row.caption));
    FitMenuBar();
    newYearEntry_->setText(FillGnuYear->text() + QStringLiteral("\tCtrl+Y"));
    for (QAction* choice : languageGroup_->actions()) {
        if (choice->data().toString().isEmpty())
            choice->setText(tr("System", "the language of the desktop"));
        choice->setChecked(choice->data().toString() == LanguageChoice());
    }
    ShowTitleDate();
    CNative->setToolTip(tr("The Chinese date in Chinese characters"));
    JeNative->setToolTip(tr("The Jewish date in Hebrew letters"));
    HolidayLine->setToolTip(tr("The day's holidays: Jewish, Chinese and Christian"));
    if (nativeDay_) ShowNativeDates(*nativeDay_);  // Simplified or Traditional characters
}

void TMainForm::ChooseLanguage(const QString& Code) {
    InstallLanguage(Code);
    if (settings_) SaveLanguage(*settings_, Code);
}

void TMainForm::SetTitleDate(TDateTime Day) {
    titleDate_ = Day;
    hasTitleDate_ = true;
    ShowTitleDate();
}

void TMainForm::ShowTitleDate() {
    if (!hasTitleDate_) return;
    if (!InterfaceTranslated()) {
        // "Almanix Jan 05 2002": the splash has set the short date pattern.
        setWindowTitle(QStringLiteral("Almanix ") + QString::fromStdString(DateToStr(titleDate_)));
        return;
    }
    const QLocale locale = InterfaceLocale();
    setWindowTitle(QStringLiteral("Almanix ") +
                   Isolated(locale.toString(DateTimeToQDate(titleDate_),
                                            LongDateFormatWithoutWeekday(locale))));
}

void TMainForm::CreateToolBars() {
    ToolBar1 = new QToolBar(client_);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, 304, 29);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setContentsMargins(5, 0, 0, 0);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar { border-top: 1px solid palette(mid); border-bottom: 1px solid palette(mid);"
        " spacing: 0px; }"
        " QToolBar::separator { width: 6px; }"));

    ToolBar1->addAction(CopyAll);
    ToolBar1->addSeparator();
    ToolBar1->addAction(CurrentDate);
    ToolBar1->addSeparator();
    ToolBar1->addActions({FillGnuYear, FillEaster, PalmSunday, Whitsun, FillXmas});
    ToolBar1->addSeparator();
    ToolBar1->addActions({FillPesach, FillJeNuYear});
    ToolBar1->addSeparator();

    auto addTwoState = [this](const char* name, int icon) {
        auto* button = new QToolButton(ToolBar1);
        button->setObjectName(QLatin1String(name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(ImageListIcon(icon));
        button->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(button);
        return button;
    };
    CalBtn = addTwoState("CalBtn", 5);
    AstroBtn = addTwoState("AstroBtn", 11);
    SkyBtn = addTwoState("SkyBtn", 12);
    HuangliBtn = addTwoState("HuangliBtn", -1);
    HuangliBtn->setIcon(HuangliIcon());
    // Buttons of 21 x 21 pixels, so that all of them fit the width of the window.
    for (QToolButton* button : ToolBar1->findChildren<QToolButton*>()) button->setFixedSize(21, 21);
    connect(CalBtn, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { CalBtnClick(); }); });
    connect(AstroBtn, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { AstroBtnClick(); }); });
    connect(SkyBtn, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { SkyBtnClick(); }); });
    connect(HuangliBtn, &QToolButton::clicked, this,
            [this] { RunReportingErrors([this] { HuangliBtnClick(); }); });
}

void TMainForm::CreatePanels() {
    gregorian_ = new GregorianPanel(client_);
    chinese_ = new ChinesePanel(client_);
    jewish_ = new JewishPanel(client_);
    julian_ = new JulianPanel(client_);  // moving over it changes no Convert button

    // The Chinese and Jewish dates as their readers write them, read-only, each under its
    // panel; the panels below move down by the lines.
    const auto nativeLine = [this](const char* Name, const QWidget* Above) {
        auto* line = new QLineEdit(client_);
        line->setObjectName(QLatin1String(Name));
        line->setReadOnly(true);
        line->setFocusPolicy(Qt::NoFocus);
        line->setGeometry(Above->x() + 6, Above->geometry().bottom() + 3, Above->width() - 12,
                          NativeLineHeight);
        return line;
    };
    CNative = nativeLine("CNative", chinese_);
    jewish_->move(jewish_->x(), jewish_->y() + NativeLineStep);
    julian_->move(julian_->x(), julian_->y() + NativeLineStep);
    JeNative = nativeLine("JeNative", jewish_);
    julian_->move(julian_->x(), julian_->y() + NativeLineStep);
    HolidayLine = nativeLine("HolidayLine", julian_);

    for (ConverterPanel* panel :
         {static_cast<ConverterPanel*>(gregorian_), static_cast<ConverterPanel*>(chinese_),
          static_cast<ConverterPanel*>(jewish_)})
        connect(panel, &ConverterPanel::convertClicked, this,
                [this, panel] { ConvertFrom(panel); });
    connect(gregorian_, &GregorianPanel::fieldsChanged, this, &TMainForm::AnnounceDay);
    connect(gregorian_, &GroupBox::mouseMoved, this, &TMainForm::GregorianPanelMouseMove);
    connect(chinese_, &GroupBox::mouseMoved, this, &TMainForm::ChinesePanelMouseMove);
    connect(jewish_, &GroupBox::mouseMoved, this, &TMainForm::JewishPanelMouseMove);
}

void TMainForm::CreateTimers() {
    ShowIntroFormTimer = new QTimer(this);
    ShowIntroFormTimer->setObjectName(QStringLiteral("ShowIntroFormTimer"));
    ShowIntroFormTimer->setInterval(500);
    connect(ShowIntroFormTimer, &QTimer::timeout, this, &TMainForm::ShowIntroFormTimerTimer);
}

void TMainForm::SetTabOrder() {
    const char* const order[] = {"GDay",      "GMonth",      "GYear",    "GConvert", "CDay",
                                 "CMonth",    "CYear",       "CConvert", "CZodiac",  "CStem",
                                 "CCycles",   "CLeapMonth",  "JeDay",    "JeMonth",  "JeYear",
                                 "JeConvert", "JeMonthName", "JuDay"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        QWidget* next = client_->findChild<QWidget*>(QLatin1String(name));
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

// ---------------------------------------------------------------------------------------------
// Start-up and closing

void TMainForm::FormCreate() {
    ShowIntroFormTimer->start();
    SetShownDate(Now());
    FillPanelsWithToday();
}

void TMainForm::ShowIntroFormTimerTimer() {
    ShowIntroFormTimer->stop();
    if (introForm_) introForm_->exec();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // FormCloseQuery: the window always closes, and with it the program.
    event->accept();
    QCoreApplication::exit(0);
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) LoadFormatSettings(QLocale::system());
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TMainForm::ExitAppExecute() {
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------------------------
// Conversions

void TMainForm::FillPanelsWithToday() {
    gregorian_->Show(Date());
    SetShownDate(Now());
    const TDayView day = DayViewOf(shownDate_);
    ShowInJewishPanel(day);
    ShowInJulianPanel(day);
    ShowInChinesePanel(day);
    ShowNativeDates(day);
}

// The show steps, each writing one panel from the day's view; a reckoning that failed raises
// its error here, before its panel is touched.
void TMainForm::ShowInGregorianPanel(const TDayView& day) {
    const TCivilDate& g = day.Gregorian.Get();
    gregorian_->Show(g.Year, g.Month, g.Day);
}

void TMainForm::ShowInJewishPanel(const TDayView& day) {
    const TCivilDate& j = day.Jewish.Get();
    jewish_->Show(j.Year, j.Month, j.Day);
}

void TMainForm::ShowInJulianPanel(const TDayView& day) {
    julian_->Show(day.JulianDay.Get());
}

void TMainForm::ShowInChinesePanel(const TDayView& day) {
    chinese_->Show(day.Chinese.Get());
}

void TMainForm::ShowNativeDates(const TDayView& day) {
    nativeDay_ = day;
    // Each line on its own: a reckoning that failed, or a form that cannot be written,
    // leaves its line empty.
    QString chinese, jewish;
    IgnoringErrors([&] {
        chinese = QString::fromStdString(ChineseDateNative(
            day.Chinese.Get(), InterfaceLanguage() == QLatin1String(TraditionalChineseLanguage)));
    });
    IgnoringErrors([&] {
        const TCivilDate& j = day.Jewish.Get();
        jewish = QString::fromStdString(JewishDateNative(j.Year, j.Month, j.Day));
    });
    CNative->setText(chinese);
    JeNative->setText(jewish);
    ShowHolidays(day);
}

void TMainForm::ShowHolidays(const TDayView& day) {
    QString text;
    IgnoringErrors([&] {
        const TCivilDate& g = day.Gregorian.Get();
        // Israel's schedule where the Sun and Moon window's place lies in its zone.
        const bool israel =
            settings_ && settings_->value(QStringLiteral("SunAndMoon/Zone")).toString() ==
                             QLatin1String("Asia/Jerusalem");
        if (!holidayYear_ || holidayYear_->Year != g.Year || holidayYear_->Israel != israel)
            holidayYear_ = HolidayYear{
                g.Year, israel,
                HolidaysOfYear(g.Year, hcAll, israel, nullptr, crDynamical, jdYearDays)};
        const TDateTime date =
            EncodeDate(static_cast<std::uint16_t>(g.Year), static_cast<std::uint16_t>(g.Month),
                       static_cast<std::uint16_t>(g.Day));
        const QString language = InterfaceLanguage();
        QStringList names;
        for (const THoliday& h : holidayYear_->Days)
            if (h.Date == date) names.append(Isolated(HolidayName(h, language)));
        text = names.join(tr(" \u00b7 ", "between two holidays of one day"));
    });
    HolidayLine->setText(text);
}

bool TMainForm::RefuseUnshowable(const TDayView& day) const {
    const bool showable =
        (!day.Gregorian.Ok() || gregorian_->CanShowYear(day.Gregorian.Get().Year)) &&
        (!day.Jewish.Ok() || jewish_->CanShowYear(day.Jewish.Get().Year)) &&
        (!day.Chinese.Ok() || chinese_->CanShow(day.Chinese.Get()));
    if (showable) return false;
    MessageBox(tr(Unshowable), WrongDateCaption(), MsgIcon::Information);
    return true;
}

// The panel converted from keeps what the user entered.
bool TMainForm::GConvertClick() {
    // The Gregorian text is parsed month/day/year by the process-wide short date pattern.
    FormatSettings.DateSeparator = "/";
    FormatSettings.ShortDateFormat = "mm/dd/yyyy";
    const TDateTime date = DateOrNow([this] { return gregorian_->Date(); }, GregorianInvalid);
    const TDayView day = DayViewOf(date);
    if (RefuseUnshowable(day)) return false;
    SetShownDate(date);
    ShowNativeDates(day);
    ShowInJewishPanel(day);
    ShowInJulianPanel(day);
    ShowInChinesePanel(day);
    return true;
}

bool TMainForm::JeConvertClick() {
    const TDateTime date = DateOrNow([this] { return jewish_->Date(); }, JewishInvalid);
    const TDayView day = DayViewOf(date);
    if (RefuseUnshowable(day)) return false;
    SetShownDate(date);
    ShowNativeDates(day);
    ShowInGregorianPanel(day);
    ShowInJulianPanel(day);
    ShowInChinesePanel(day);
    return true;
}

bool TMainForm::CConvertClick() {
    const TDateTime date = DateOrNow([this] { return chinese_->Date(); }, ChineseInvalid);
    const TDayView day = DayViewOf(date);
    if (RefuseUnshowable(day)) return false;
    SetShownDate(date);
    ShowNativeDates(day);
    chinese_->ShowYearOf(day.Chinese.Get());
    ShowInGregorianPanel(day);
    ShowInJulianPanel(day);
    ShowInJewishPanel(day);
    return true;
}

void TMainForm::EnableConvertButton(const QWidget* panel) {
    choosingConvertButton_ = true;
    for (ConverterPanel* p :
         {static_cast<ConverterPanel*>(gregorian_), static_cast<ConverterPanel*>(chinese_),
          static_cast<ConverterPanel*>(jewish_)})
        p->SetConvertEnabled(p == panel);
    choosingConvertButton_ = false;
}

ConverterPanel* TMainForm::ConvertingPanelOf(const QObject* widget) const {
    if (!widget->isWidgetType()) return nullptr;
    const auto* w = static_cast<const QWidget*>(widget);
    for (ConverterPanel* p :
         {static_cast<ConverterPanel*>(gregorian_), static_cast<ConverterPanel*>(chinese_),
          static_cast<ConverterPanel*>(jewish_)})
        if (p->isAncestorOf(w)) return p;  // a drop-down's list is a window of its own: not held
    return nullptr;
}

void TMainForm::ConvertFrom(const ConverterPanel* panel) {
    if (panel == gregorian_)
        RunReportingErrors([this] { GConvertClick(); });
    else if (panel == chinese_)
        RunReportingErrors([this] { CConvertClick(); });
    else if (panel == jewish_)
        RunReportingErrors([this] { JeConvertClick(); });
}

void TMainForm::GregorianPanelMouseMove() {
    EnableConvertButton(gregorian_);
}
void TMainForm::ChinesePanelMouseMove() {
    EnableConvertButton(chinese_);
}
void TMainForm::JewishPanelMouseMove() {
    EnableConvertButton(jewish_);
}

// ---------------------------------------------------------------------------------------------
// Fill-in actions. Each ends with the panel's conversion, called directly so that it runs
// whichever Convert button is enabled, and each drops its errors silently, those of the
// conversion included; the conversion still reports an invalid date itself.

void TMainForm::FillGregorian(int day, int month) {
    const int oldDay = gregorian_->Day(), oldMonth = gregorian_->Month();
    gregorian_->SetDayAndMonth(day, month);
    if (!GConvertClick()) gregorian_->SetDayAndMonth(oldDay, oldMonth);
}

void TMainForm::FillJewish(int day, int month) {
    const int oldDay = jewish_->Day(), oldMonth = jewish_->Month();
    jewish_->SetDayAndMonth(day, month);  // the month's change event selects its name
    if (!JeConvertClick()) jewish_->SetDayAndMonth(oldDay, oldMonth);
}

void TMainForm::FillGregorianDay(TDateTime day) {
    IgnoringErrors([this, day] {
        std::uint16_t year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(day, year, month, dayOfMonth);
        FillGregorian(dayOfMonth, month);
    });
}

void TMainForm::CurrentDateExecute() {
    IgnoringErrors([this] {
        gregorian_->Show(Date());
        GConvertClick();
    });
}

// New Year, All Saints' Day and Christmas write their fixed day and month: the year field is
// left to the conversion, which reads it as typed.
void TMainForm::FillGnuYearExecute() {
    IgnoringErrors([this] { FillGregorian(1, 1); });
}

void TMainForm::AllSaintsDayExecute() {
    IgnoringErrors([this] { FillGregorian(1, 11); });
}

void TMainForm::FillXmasExecute() {
    IgnoringErrors([this] { FillGregorian(25, 12); });
}

void TMainForm::FillJeNuYearExecute() {
    IgnoringErrors([this] { FillJewish(1, 7); });  // the month's name becomes "Tishri"
}

void TMainForm::FillPesachExecute() {
    IgnoringErrors([this] { FillJewish(15, 1); });  // "Nisan", item 0 of the month names
}

void TMainForm::FillEasterExecute() {
    IgnoringErrors([this] { FillGregorianDay(FeastDate(TFeast::Easter, gregorian_->Year())); });
}

// Palm Sunday and Whitsun compute Easter outside the guard: a year the Easter rule does not
// cover is reported with the rule's own message.
void TMainForm::PalmSundayExecute() {
    FillGregorianDay(FeastDate(TFeast::PalmSunday, gregorian_->Year()));
}

void TMainForm::WhitsunExecute() {
    FillGregorianDay(FeastDate(TFeast::Whitsun, gregorian_->Year()));
}

// ---------------------------------------------------------------------------------------------
// Tool windows

void TMainForm::PlaceToolWindow(QWidget* tool) const {
    if (tool->isVisible()) return;
    std::vector<const QWidget*> shown;
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            shown.push_back(static_cast<const QWidget*>(child));
    for (const QWidget* w : {static_cast<const QWidget*>(toolWindows_.LunarForm),
                             static_cast<const QWidget*>(toolWindows_.CalendarForm),
                             static_cast<const QWidget*>(toolWindows_.SkyForm),
                             static_cast<const QWidget*>(toolWindows_.HuangliForm)})
        if (w) shown.push_back(w);
    PlaceBesideConverter(*tool, *this, shown);
}

void TMainForm::ToolCalendarExecute() {
    if (!toolWindows_.CalendarForm) return;
    PlaceToolWindow(toolWindows_.CalendarForm);
    toolWindows_.CalendarForm->Open();
    // A refused year leaves a hidden window hidden, and its button up.
    if (!toolWindows_.CalendarForm->isVisible()) CalBtn->setChecked(false);
}

void TMainForm::ToolMoonExecute() {
    if (!toolWindows_.LunarForm) return;
    PlaceToolWindow(toolWindows_.LunarForm);
    toolWindows_.LunarForm->Open();
}

void TMainForm::ToolSkyExecute() {
    if (!toolWindows_.SkyForm) return;
    PlaceToolWindow(toolWindows_.SkyForm);
    toolWindows_.SkyForm->Open();
}

void TMainForm::ToolHuangliExecute() {
    if (!toolWindows_.HuangliForm) return;
    PlaceToolWindow(toolWindows_.HuangliForm);
    toolWindows_.HuangliForm->Open();
}

void TMainForm::CalBtnClick() {
    if (CalBtn->isChecked())
        ToolCalendar->trigger();
    else if (toolWindows_.CalendarForm)
        toolWindows_.CalendarForm->hide();
}

void TMainForm::AstroBtnClick() {
    if (AstroBtn->isChecked())
        ToolMoon->trigger();
    else if (toolWindows_.LunarForm)
        toolWindows_.LunarForm->hide();
}

void TMainForm::SkyBtnClick() {
    if (SkyBtn->isChecked())
        ToolSky->trigger();
    else if (toolWindows_.SkyForm)
        toolWindows_.SkyForm->hide();
}

void TMainForm::HuangliBtnClick() {
    if (HuangliBtn->isChecked())
        ToolHuangli->trigger();
    else if (toolWindows_.HuangliForm)
        toolWindows_.HuangliForm->hide();
}

// ---------------------------------------------------------------------------------------------
// Copy and print of all calendars

QStringList TMainForm::BuildAllCalendarsText() const {
    AllCalendarsEntries e;
    e.GMonth = gregorian_->Month();
    e.GDay = gregorian_->Day();
    e.GYear = gregorian_->Year();
    e.CDay = chinese_->Day();
    e.CMonth = chinese_->Month();
    e.CYear = chinese_->Year();
    e.CCycles = chinese_->Cycle();
    e.CStem = chinese_->StemText();
    e.CZodiac = chinese_->ZodiacText();
    e.JeDay = jewish_->Day();
    e.JeMonthName = jewish_->MonthName();
    e.JeYear = jewish_->Year();
    e.JuDay = julian_->Text();
    return AllCalendarsText(e);
}

// The text is in the window's own font, MS Sans Serif 8 points.
void TMainForm::CopyAllExecute() {
    CopyAllText(BuildAllCalendarsText(), font());
}

void TMainForm::Print1Click() {
    PrintAllText(BuildAllCalendarsText(), font());
}

void TMainForm::PrintSetup1Click() {
    ShowPrinterSetup(this);
}

// ---------------------------------------------------------------------------------------------
// Help menu

// F1 anywhere but a modal box: the help on the page of the window it was pressed in.
void TMainForm::HelpContentExecute() {
    QWidget* active = QApplication::activeWindow();
    if (!active || qobject_cast<HelpWindow*>(active)) active = this;
    ShowHelp(active, HelpContextOf(active));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard's way to the converter. Seen here before the field's own filter: a spin
    // field drops Enter with a beep.
    if (event->type() == QEvent::FocusIn && !choosingConvertButton_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (const ConverterPanel* panel = ConvertingPanelOf(watched))
                EnableConvertButton(panel);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            if (const ConverterPanel* panel = ConvertingPanelOf(watched)) {
                event->accept();
                ConvertFrom(panel);
                return true;
            }
    }
    // A field asks first whether it wants a key before the key runs a shortcut; under the X11
    // key scheme a line edit wants Ctrl+E (end of line), Ctrl+D, Ctrl+Y... The converter's
    // own keys win in every window of the program but the help window, which keeps its keys.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<const HelpWindow*>(window)) {
            const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* action : actions()) {
                if (action->shortcutContext() == Qt::ApplicationShortcut && action->isEnabled() &&
                    action->shortcut() == key) {
                    event->ignore();
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::About1Click() {
    if (toolWindows_.InfoForm) toolWindows_.InfoForm->ShowAbout();
}

void TMainForm::Almanixhomepage1Click() {
    OpenHomePage();
}

void TMainForm::EditFocusedField(void (*operation)(QLineEdit*)) {
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        field && field->window() == this)
        operation(field);
}

}  // namespace almanix
