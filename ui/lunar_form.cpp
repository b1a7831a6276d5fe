// The Moon and seasons window: controls, placement beside the converter and the update.
#include "ui/lunar_form.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iterator>

#include "almanac/lunar_fields.h"
#include "almanac/moon_view.h"
#include "astro/solar_terms.h"
#include "mooncomp/moon_control.h"
#include "rtl/datetime.h"
#include "rtl/exceptions.h"
#include "rtl/format_settings.h"
#include "rtl/number_format.h"
#include "ui/calendar_form.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"
#include "ui/help_window.h"
#include "ui/image_list.h"

namespace almanix {

namespace {

constexpr int EditHeight = 21;
constexpr int LabelGap = 3;  // between a label's right edge and its edit
// The room inside the frame of the Moon group (187 pixels wide).
constexpr int GroupInnerLeft = 4;
constexpr int GroupInnerRight = 183;
constexpr char BlankChar = '_';         // an empty position of the time field
constexpr int SmallestFieldPixels = 8;  // a field's text shrinks to fit, down to this size

const char* const FirstMoonHint =
    QT_TRANSLATE_NOOP("almanix::TLunarForm", "Moon phase viewer: click to change location");

// The caption and hint of each labelled field, by object name.
struct FieldText {
    const char* name;
    const char* caption;
    const char* hint;
};
const FieldText FieldTexts[] = {
    {"PhaseEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Phase"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "percentage of the moon surface illuminated")},
    {"AgeMoonEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Moon's age"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "in days")},
    {"LunationEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Lunation n°"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "count of the new moons since January 1st, 1923")},
    {"DiameterEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Diameter"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "in angular seconds (1/3600 degrees)")},
    {"DistanceEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Distance"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "in kilometers")},
    {"EclipseEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Next eclipse "),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "date and time of the next lunar eclipse")},
    {"BlueMoonEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Blue moon "),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "the second full moon in one month")},
    {"WinterEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Winter"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "Starting dates")},
    {"SpringEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Spring"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "Starting dates")},
    {"SummerEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Summer"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "Starting dates")},
    {"AutomnEdit", QT_TRANSLATE_NOOP("almanix::TLunarForm", "Autumn"),
     QT_TRANSLATE_NOOP("almanix::TLunarForm", "Starting dates")},
};

// The eclipse kinds of astro/eclipses.h, as the Moon window adds them to a date in a
// translated interface: " (Total)".
const char* const EclipseKindSources[] = {
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (None)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Partial)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Non Central)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Circular)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Circular Total)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Total)"),
    QT_TRANSLATE_NOOP("almanix::TLunarForm", " (Half Shadow)"),
};

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// The time separator the time field shows and NowBtnClick writes: the user's, one character.
QChar TimeSeparatorChar() {
    const QString s = Q(FormatSettings.TimeSeparator);
    return s.isEmpty() ? QChar(':') : s.front();
}

// Two digits of hours, the separator, two digits of minutes; the first hour digit may be left
// blank, and blanks show as underscores. The separator is escaped where the mask language
// would read it as a mask letter.
QString TimeInputMask(QChar Separator) {
    const QString maskLetters = QStringLiteral("AaNnXx90Dd#HhBb<>!;\\[]{}");
    QString separator =
        maskLetters.contains(Separator) ? QStringLiteral("\\") + Separator : QString(Separator);
    return QStringLiteral("09") + separator + QStringLiteral("99;") + QChar(BlankChar);
}

// The time field as it shows, each blank position as a space ("  :  " when empty); the
// edit's own text() would drop the blanks.
QString TimeFieldText(const QLineEdit* Edit) {
    return Edit->displayText().replace(QChar(BlankChar), QChar(' '));
}

// The face of the Moon group's and the seasons' labels and fields: narrow, so that the long
// date-and-time texts fit their fields at the window's size.
QFont FieldFont() {
    return PlatformFont(QStringLiteral("Arial Narrow"), 11);
}

// Caption of a labelled edit: the label before it, vertically centred on it.
void SetCaption(QLabel* Label, const QLineEdit* Edit, const QString& Caption) {
    Label->setText(Caption);
    Label->adjustSize();
    const QRect edit = LogicalGeometry(Edit);
    Label->move(edit.x() - LabelGap - Label->width(),
                edit.y() + (EditHeight - Label->height()) / 2);
}

// A read-only edit with its caption on a label to its left, vertically centred on it.
QLineEdit* LabelledEdit(QWidget* Group, const QString& Caption, const QString& Hint, int X, int Y,
                        int Width) {
    auto* edit = new QLineEdit(Group);
    edit->setReadOnly(true);
    edit->setFont(FieldFont());
    edit->setGeometry(X, Y, Width, EditHeight);
    edit->setToolTip(Hint);
    auto* label = new QLabel(Group);
    label->setFont(FieldFont());
    label->setBuddy(edit);
    SetCaption(label, edit, Caption);
    return edit;
}

QString Tr(const char* Source) {
    return TLunarForm::tr(Source);
}

// Gives each field its object name, by which tests find it.
void NameFields(std::initializer_list<std::pair<QLineEdit*, const char*>> Fields) {
    for (const auto& [edit, name] : Fields) edit->setObjectName(QLatin1String(name));
}

// The pixels a read-only edit has for its text: its contents rectangle less the two pixels
// QLineEdit keeps free on either side of the text.
int TextRoom(const QLineEdit* Edit) {
    QStyleOptionFrame option;
    option.initFrom(Edit);
    option.rect = Edit->rect();
    option.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect contents =
        Edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, Edit);
    const QMargins margins = Edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// Writes a field. A text wider than the field (a penumbral eclipse, "Dec 30 2001 10:30:18
// (Half Shadow)") is drawn a pixel smaller at a time until it fits, rather than cut off; should
// it not fit even at SmallestFieldPixels, the field shows its start.
void SetField(QLineEdit* Edit, const std::string& Text) {
    const QString text = Q(Text);
    QFont font = FieldFont();
    const int room = TextRoom(Edit);
    while (font.pixelSize() > SmallestFieldPixels &&
           QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    Edit->setFont(font);
    Edit->setText(text);
    Edit->setCursorPosition(0);
}

// The hint of the Moon picture for a viewing location.
QString RotationHint(TRotate Rotation) {
    switch (Rotation) {
        case rot_none:
            return TLunarForm::tr("Moon as seen on the northern hemisphere");
        case rot_180:
            return TLunarForm::tr("Moon as seen on the southern hemisphere");
        case rot_90:
        case rot_270:
            break;
    }
    return TLunarForm::tr("Moon as seen near the equator");
}

// A date and time of the Moon window in a translated interface: the date as the interface's
// language writes it, then the time unless at midnight, each kept in its own order.
std::string LocaleDateTimeText(TDateTime Instant, const QString& TimeFormat) {
    const QLocale locale = InterfaceLocale();
    const Extended day = std::floor(static_cast<Extended>(Instant));
    const auto ms = static_cast<int>(
        std::min<Extended>(std::floor((Instant - day) * 86400000.0L + 0.5L), 86399999.0L));
    const QTime time = QTime::fromMSecsSinceStartOfDay(ms);
    QString text = Isolated(locale.toString(DateTimeToQDate(static_cast<TDateTime>(day)),
                                            LongDateFormatWithoutWeekday(locale)));
    if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
        text += QLatin1Char(' ') + Isolated(locale.toString(time, TimeFormat));
    return InInterfaceDirection(text).toStdString();
}

// The fields of dates: in English as almanac/lunar_fields writes them, in a translated
// interface in the language's own order.
std::string EclipseFieldText(const TMoonView& View, const TFormatSettings& Settings) {
    // The English text first: it refuses what it cannot write (past the year 9999).
    const std::string english = EclipseText(View, Settings);
    if (!InterfaceTranslated()) return english;
    const TSyzygy& fullMoon = View.NextEclipse.Get();
    const int kind = static_cast<int>(fullMoon.Kind);
    const QString kindText = kind >= 0 && kind < static_cast<int>(std::size(EclipseKindSources))
                                 ? TLunarForm::tr(EclipseKindSources[kind])
                                 : QString();
    return LocaleDateTimeText(fullMoon.Instant, QStringLiteral("HH:mm:ss")) +
           kindText.toStdString();
}

std::string BlueMoonFieldText(const TMoonView& View, const TFormatSettings& Settings) {
    const std::string english = BlueMoonText(View, Settings);
    if (!InterfaceTranslated()) return english;
    return LocaleDateTimeText(View.NextBlueMoon.Get(), QStringLiteral("HH:mm"));
}

std::string SeasonFieldText(const TMoonView& View, TSeason Season,
                            const TFormatSettings& Settings) {
    const std::string english = SeasonText(View, Season, Settings);
    if (!InterfaceTranslated()) return english;
    return LocaleDateTimeText(View.Seasons.at(Season).Get(), QStringLiteral("HH:mm"));
}

}  // namespace

TLunarForm::TLunarForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint),
      day_(Day),
      converter_(Converter) {
    setWindowTitle(tr("Moon/Seasons..."));
    // MS Sans Serif 8 point (11 pixels at 96 dpi).
    setFont(PlatformFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(191, 373);
    SetHelpContext(this, LunarHelpContext);
    CreateTimeGroup();
    CreateMoonGroup();
    CreateSeasonsGroup();
    WidenForReadableFields();
    RetranslateUi();
    for (QWidget* container : {static_cast<QWidget*>(this), static_cast<QWidget*>(GroupBox1),
                               static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3)})
        KeepMirrored(container);
    FormCreate();
}

// At a device pixel ratio above 1 the window is wider than its 191 pixels by what the longest
// eclipse text (a penumbral one) needs to show whole at the fields' own 11 pixels, rather than
// drawn smaller: there the small face is drawn sharp enough to tempt, yet its glyphs are only
// 6 to 7 pixels high. At ratio 1 the window keeps its drawn layout, and such a text is drawn
// smaller to fit.
void TLunarForm::WidenForReadableFields() {
    const QScreen* shownOn = screen();
    if (!shownOn || shownOn->devicePixelRatio() <= 1.0) return;
    const QString longest = QStringLiteral("May 28 2000 00:00:00 (Half Shadow)");
    const int needed = QFontMetrics(FieldFont()).horizontalAdvance(longest) + 2;
    const int extra = std::max(0, needed - TextRoom(EclipseEdit));
    if (extra == 0) return;
    setFixedSize(width() + extra, height());
    for (QGroupBox* group : {GroupBox1, GroupBox2, GroupBox3})
        group->resize(group->width() + extra, group->height());
    for (QLineEdit* edit : {DiameterEdit, DistanceEdit, EclipseEdit, BlueMoonEdit})
        edit->resize(edit->width() + extra, edit->height());
}

void TLunarForm::CreateTimeGroup() {
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(2, 5, 186, 48);

    TimeEdit = new QLineEdit(GroupBox2);
    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    TimeEdit->setGeometry(14, 18, 35, EditHeight);
    TimeEdit->setInputMask(TimeInputMask(TimeSeparatorChar()));

    NowBtn = new QPushButton(ImageListIcon(8), QString(), GroupBox2);
    NowBtn->setObjectName(QStringLiteral("NowBtn"));
    NowBtn->setGeometry(55, 16, 55, 26);
    connect(NowBtn, &QPushButton::clicked, this, [this] { NowBtnClick(); });

    SetBtn = new QPushButton(ConvertGlyph(), QString(), GroupBox2);
    SetBtn->setObjectName(QStringLiteral("SetBtn"));
    SetBtn->setGeometry(116, 16, 65, 26);
    connect(SetBtn, &QPushButton::clicked, this,
            [this] { RunReportingErrors([this] { SetBtnClick(); }); });
}

void TLunarForm::CreateMoonGroup() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 59, 187, 194);

    PhaseEdit = LabelledEdit(GroupBox1, QString(), QString(), 70, 16, 40);
    AgeMoonEdit = LabelledEdit(GroupBox1, QString(), QString(), 70, 41, 40);
    LunationEdit = LabelledEdit(GroupBox1, QString(), QString(), 70, 66, 40);
    // The four rows below the picture reach from their widest label to the group's inner
    // edge: wider than the 110 pixels the window was drawn with, so that an eclipse such as
    // "Jan 21 2000 04:45:02 (Total)" shows whole.
    const QString diameter = Tr(FieldTexts[3].caption), distance = Tr(FieldTexts[4].caption),
                  eclipse = Tr(FieldTexts[5].caption), blueMoon = Tr(FieldTexts[6].caption);
    const QFontMetrics narrow(FieldFont());
    int labels = 0;
    for (const QString& caption : {diameter, distance, eclipse, blueMoon})
        labels = std::max(labels, narrow.horizontalAdvance(caption));
    const int left = std::min(70, GroupInnerLeft + labels + LabelGap);
    const int width = GroupInnerRight - left;
    DiameterEdit = LabelledEdit(GroupBox1, diameter, QString(), left, 90, width);
    DistanceEdit = LabelledEdit(GroupBox1, distance, QString(), left, 115, width);
    EclipseEdit = LabelledEdit(GroupBox1, eclipse, QString(), left, 140, width);
    BlueMoonEdit = LabelledEdit(GroupBox1, blueMoon, QString(), left, 164, width);

    // As stored with the window: 64 pixels, colour, unturned, no landing-site mark, and a
    // fixed date (1 January 2000) that the first update replaces.
    NameFields({{PhaseEdit, "PhaseEdit"},
                {AgeMoonEdit, "AgeMoonEdit"},
                {LunationEdit, "LunationEdit"},
                {DiameterEdit, "DiameterEdit"},
                {DistanceEdit, "DistanceEdit"},
                {EclipseEdit, "EclipseEdit"},
                {BlueMoonEdit, "BlueMoonEdit"}});

    MoonPhaser = new TMoon(GroupBox1);
    MoonPhaser->setObjectName(QStringLiteral("MoonPhaser"));
    MoonPhaser->move(115, 19);
    MoonPhaser->SetMoonSize(ms64);
    MoonPhaser->SetDate(EncodeDate(2000, 1, 1));
    MoonPhaser->SetRotation(rot_none);
    MoonPhaser->SetShowApollo11(false);
    MoonPhaser->SetMoonStyle(msColor);
    MoonPhaser->installEventFilter(this);
}

void TLunarForm::CreateSeasonsGroup() {
    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(2, 254, 187, 116);
    WinterEdit = LabelledEdit(GroupBox3, QString(), QString(), 59, 17, 121);
    SpringEdit = LabelledEdit(GroupBox3, QString(), QString(), 59, 40, 121);
    SummerEdit = LabelledEdit(GroupBox3, QString(), QString(), 59, 63, 121);
    AutomnEdit = LabelledEdit(GroupBox3, QString(), QString(), 59, 86, 121);
    NameFields({{WinterEdit, "WinterEdit"},
                {SpringEdit, "SpringEdit"},
                {SummerEdit, "SummerEdit"},
                {AutomnEdit, "AutomnEdit"}});
}

void TLunarForm::RetranslateUi() {
    setWindowTitle(tr("Moon/Seasons..."));
    GroupBox2->setTitle(tr("Current time : "));
    TimeEdit->setToolTip(tr("hh:mm"));
    NowBtn->setText(tr("Now"));
    NowBtn->setToolTip(tr("<<< Paste current time"));
    SetBtn->setText(tr("Update"));
    SetBtn->setToolTip(tr("Update astronomical data"));
    GroupBox1->setTitle(tr("Moon : "));
    GroupBox3->setTitle(tr("Seasons : "));
    for (const FieldText& field : FieldTexts) {
        auto* edit = findChild<QLineEdit*>(QLatin1String(field.name));
        if (!edit) continue;
        edit->setToolTip(tr(field.hint));
        if (QLabel* label = EditLabel(edit)) SetCaption(label, edit, tr(field.caption));
    }
    MoonPhaser->setToolTip(rotated_ ? RotationHint(MoonPhaser->Rotation()) : tr(FirstMoonHint));
}

void TLunarForm::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    // The fields again, with the dates as the new language writes them.
    if (lastView_) IgnoringErrors([this] { ShowMoonView(*lastView_, lastText_); });
}

void TLunarForm::PlaceBesideConverter() {
    if (converter_) move(converter_->x() + converter_->frameGeometry().width(), converter_->y());
}

void TLunarForm::FormCreate() {
    PlaceBesideConverter();
    NowBtn->click();
    try {
        SetBtnClick();
    } catch (const std::exception&) {
        // An update failing while the window is made leaves the fields as they are.
    }
}

QLabel* TLunarForm::EditLabel(const QLineEdit* Edit) {
    for (QLabel* label : Edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == Edit) return label;
    return nullptr;
}

void TLunarForm::NowBtnClick() {
    try {
        std::uint16_t hour = 0, minute = 0, second = 0, msec = 0;
        DecodeTime(Time(), hour, minute, second, msec);
        TimeEdit->setText(Q(FormatFloat("0#", hour)) + TimeSeparatorChar() +
                          Q(FormatFloat("0#", minute)));
    } catch (const std::exception&) {
        // The time field keeps what it held.
    }
}

void TLunarForm::ShowConverterDay(const ConverterDay& Day) {
    day_ = Day;
}

void TLunarForm::Open() {
    SetBtn->click();
    show();
}

void TLunarForm::SetBtnClick() {
    const int year = day_.GYear;
    const std::string text =
        LunarDateTimeText(day_.GMonth, day_.GDay, year, TimeFieldText(TimeEdit).toStdString());
    const TFormatSettings& settings = FormatSettings;
    TDateTime x = 0;
    if (!TryLunarInstant(text, x, settings)) {
        MessageBox(tr("Please, note that %1 is an invalid date.").arg(Isolated(Q(text))),
                   WrongDateCaption(), MsgIcon::Information);
        x = Now();
    }
    const TMoonView view = MoonViewAt(x, year);
    ShowMoonView(view, Q(text));
    lastView_ = view;
    lastText_ = Q(text);
}

void TLunarForm::ShowMoonView(const TMoonView& View, const QString& Text) {
    // Every text of a group first, so that a field that fails leaves its whole group as the
    // last update wrote it rather than mixing two instants. The Moon group fails first: then
    // nothing changes; the seasons (their own year) fail alone: the Moon group is written.
    const TFormatSettings& settings = FormatSettings;
    std::array<std::pair<QLineEdit*, std::string>, 7> moon = {{{PhaseEdit, {}},
                                                               {AgeMoonEdit, {}},
                                                               {LunationEdit, {}},
                                                               {DiameterEdit, {}},
                                                               {DistanceEdit, {}},
                                                               {EclipseEdit, {}},
                                                               {BlueMoonEdit, {}}}};
    Extended phaseAngle = 0;
    try {
        moon[0].second = PhaseText(View, settings);
        moon[1].second = AgeText(View, settings);
        moon[2].second = LunationText(View);
        moon[3].second = DiameterText(View, settings);
        moon[4].second = DistanceText(View, settings);
        moon[5].second = EclipseFieldText(View, settings);
        moon[6].second = BlueMoonFieldText(View, settings);
        phaseAngle = View.PhaseAngle.Get();
    } catch (const EConvertError&) {
        // The next full moon or blue moon after 31 December 9999 has no date to show.
        MessageBox(tr("Please, note that the Moon and seasons of %1 reach past the year 9999 "
                      "and cannot be shown.")
                       .arg(Isolated(Text)),
                   WrongDateCaption(), MsgIcon::Information);
        return;
    }
    std::array<std::pair<QLineEdit*, std::string>, 4> seasons = {
        {{WinterEdit, {}}, {SpringEdit, {}}, {SummerEdit, {}}, {AutomnEdit, {}}}};
    std::exception_ptr seasonsError;
    try {
        const TSeason order[] = {seWinter, seSpring, seSummer, seAutumn};
        for (std::size_t i = 0; i < seasons.size(); ++i)
            seasons[i].second = SeasonFieldText(View, order[i], settings);
    } catch (...) {
        seasonsError = std::current_exception();
    }
    for (const auto& [edit, text] : moon) SetField(edit, text);
    MoonPhaser->SetDate(View.Instant, phaseAngle);
    if (seasonsError) std::rethrow_exception(seasonsError);
    for (const auto& [edit, text] : seasons) SetField(edit, text);
}

void TLunarForm::MoonPhaserClick() {
    const auto next = static_cast<TRotate>((MoonPhaser->Rotation() + 1) % 4);
    MoonPhaser->SetRotation(next);
    rotated_ = true;
    MoonPhaser->setToolTip(RotationHint(next));
}

void TLunarForm::FormHide() {
    emit hidden();
}

void TLunarForm::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    FormHide();
}

// A click on the picture: the left button pressed and released over it.
bool TLunarForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == MoonPhaser && Event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::LeftButton &&
            MoonPhaser->rect().contains(mouse->position().toPoint()))
            RunReportingErrors([this] { MoonPhaserClick(); });
    }
    return QWidget::eventFilter(Watched, Event);
}

}  // namespace almanix
