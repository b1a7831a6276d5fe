// The Chinese almanac window: the converter's day as almanac/huangli reckons it.
#include "ui/huangli_form.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "almanac/holidays.h"
#include "almanac/huangli.h"
#include "astro/solar_terms.h"
#include "rtl/datetime.h"
#include "ui/calendar_form.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/help_window.h"

namespace almanix {

namespace {

const QString Dash = QStringLiteral("–");
constexpr int SecondsPerDay = 86400;
constexpr int SecondsPerDoubleHour = 7200;

QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The window's font at PixelSize from the fonts table, with a face that has the almanac's
// Simplified characters ahead of the generic family: Qt's own fallback for Han may pick a
// Japanese face, whose forms of some characters (角, 直...) differ.
QFont ChineseFont(int PixelSize, bool Bold = false) {
    QFont font = PlatformFont(QStringLiteral("MS Sans Serif"), PixelSize);
    QStringList families = font.families();
    families.insert(std::max<qsizetype>(families.size() - 1, 0),
                    QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies(families);
    font.setBold(Bold);
    return font;
}

// A label that shows a value of the almanac (a dash while there is none).
constexpr char ValueProperty[] = "almanacValue";

QLabel* ValueLabel(const char* Name, const QFont& Font) {
    auto* label = new QLabel(Dash);
    label->setObjectName(QLatin1String(Name));
    label->setProperty(ValueProperty, true);
    label->setFont(Font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The caption and hint of each row of the day's group, by the object name of its value.
struct RowText {
    const char* name;
    const char* caption;
    const char* hint;
};
const RowText RowTexts[] = {
    {"ZodiacText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Animal"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The animal of the year pillar, which changes at the Beginning of Spring "
                       "(立春)")},
    {"NayinText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Nayin"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The element of the day pillar's pair of the sixty (纳音)")},
    {"MansionText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Lunar mansion"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The day's mansion of the twenty-eight (二十八宿)")},
    {"OfficerText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Day officer"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The twelve officers (建除十二神), by the day's branch against the "
                       "month's")},
    {"PengZuText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Peng Zu"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "Peng Zu's taboos (彭祖百忌) of the day's stem and branch")},
    {"ClashText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Clash"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The animal and branch six places from the day's branch (冲)")},
    {"ShaText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Sha"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm", "The direction of the day's sha (煞)")},
    {"CountText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Nine nines, dog days"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The nine periods of nine days from the winter solstice (数九), or the "
                       "dog days of summer (三伏)")},
    {"TermText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Solar term"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "The solar term that falls on the day, at its time in China")},
    {"HolidayText", QT_TRANSLATE_NOOP("almanix::THuangliForm", "Public holiday"),
     QT_TRANSLATE_NOOP("almanix::THuangliForm",
                       "China's public holidays and make-up working days, as the State "
                       "Council announces them each year")},
};

// The caption a form shows beside Field.
void SetRowCaption(QFormLayout* Form, QWidget* Field, const QString& Caption) {
    if (auto* label = qobject_cast<QLabel*>(Form->labelForField(Field))) label->setText(Caption);
}

// The style of the current double hour and of the holiday marks (a day off in red, as
// Chinese calendars print their holidays; a working day in grey).
const QString HourCellStyle = QStringLiteral(
    "QFrame[current=\"true\"] { background: #fff1c2; border: 1px solid #d08a00;"
    " border-radius: 3px; }");
const QString DayOffStyle =
    QStringLiteral("QLabel { background: #d32f2f; color: white; border-radius: 2px; }");
const QString WorkdayStyle =
    QStringLiteral("QLabel { background: #616161; color: white; border-radius: 2px; }");

}  // namespace

QIcon HuangliIcon() {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.setPen(QPen(QColor(150, 110, 0), 0.8));
        p.setBrush(QColor(255, 222, 90));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(QColor(200, 0, 0));
        p.drawRect(QRectF(2.5, 1.5, 11, 3));
        p.setFont(ChineseFont(10, true));
        p.setPen(QColor(170, 0, 0));
        p.drawText(QRectF(2.5, 4.5, 11, 10), Qt::AlignCenter, QStringLiteral("历"));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

THuangliForm::THuangliForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent)
    : QWidget(Parent, Qt::Tool),
      calendar_(std::make_unique<THuangliCalendar>(ChinaCivilClock(), hsMidnight)),
      day_(Day) {
    SetHelpContext(this, HuangliHelpContext);
    setFont(PlatformFont(QStringLiteral("MS Sans Serif"), 11));

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    CreateHeader();
    CreatePillarGroup();
    CreateHourGroup();
    CreateDayGroup();
    for (QWidget* w : std::initializer_list<QWidget*>{DayText, LunarText, ErrorText, PillarGroup,
                                                      HourGroup, DayGroup})
        column->addWidget(w);

    MinuteTimer = new QTimer(this);
    MinuteTimer->setObjectName(QStringLiteral("MinuteTimer"));
    MinuteTimer->setInterval(60 * 1000);
    connect(MinuteTimer, &QTimer::timeout, this, &THuangliForm::Recompute);

    RetranslateUi();
    Recompute();
    if (Converter) move(Converter->x() + Converter->frameGeometry().width(), Converter->y());
}

THuangliForm::~THuangliForm() = default;

void THuangliForm::CreateHeader() {
    DayText = new QLabel;
    DayText->setObjectName(QStringLiteral("DayText"));
    LunarText = ValueLabel("LunarText", ChineseFont(20, true));
    LunarText->setAlignment(Qt::AlignCenter);
    ErrorText = new QLabel;
    ErrorText->setObjectName(QStringLiteral("ErrorText"));
    ErrorText->setWordWrap(true);
    ErrorText->setStyleSheet(QStringLiteral("color: #b00000"));
    ErrorText->hide();
}

void THuangliForm::CreatePillarGroup() {
    PillarGroup = new QGroupBox;
    PillarGroup->setObjectName(QStringLiteral("PillarGroup"));
    auto* grid = new QGridLayout(PillarGroup);
    const QFont big = ChineseFont(18);
    QLabel** captions[] = {&YearCaption, &MonthCaption, &DayCaption, &HourCaption};
    QLabel** pillars[] = {&YearPillar, &MonthPillar, &DayPillar, &HourPillar};
    const char* const names[] = {"YearPillar", "MonthPillar", "DayPillar", "HourPillar"};
    const char* const captionNames[] = {"YearCaption", "MonthCaption", "DayCaption", "HourCaption"};
    for (int i = 0; i < 4; ++i) {
        *captions[i] = new QLabel;
        (*captions[i])->setObjectName(QLatin1String(captionNames[i]));
        (*captions[i])->setAlignment(Qt::AlignCenter);
        *pillars[i] = ValueLabel(names[i], big);
        (*pillars[i])->setAlignment(Qt::AlignCenter);
        grid->addWidget(*captions[i], 0, i);
        grid->addWidget(*pillars[i], 1, i);
    }
}

void THuangliForm::CreateHourGroup() {
    HourGroup = new QGroupBox;
    HourGroup->setObjectName(QStringLiteral("HourGroup"));
    HourGroup->setStyleSheet(HourCellStyle);
    auto* grid = new QGridLayout(HourGroup);
    grid->setSpacing(2);
    const QFont pillar = ChineseFont(14);
    const QFont time = PlatformFont(QStringLiteral("MS Sans Serif"), 10);
    for (int b = 0; b < 12; ++b) {
        auto* cell = new QFrame;
        cell->setObjectName(QStringLiteral("HourCell%1").arg(b));
        cell->setProperty("current", false);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(4, 2, 4, 2);
        stack->setSpacing(0);
        HourPillars[b] = ValueLabel("", pillar);
        HourPillars[b]->setObjectName(QStringLiteral("HourPillar%1").arg(b));
        HourPillars[b]->setAlignment(Qt::AlignCenter);
        HourTimes[b] = new QLabel;
        HourTimes[b]->setFont(time);
        HourTimes[b]->setAlignment(Qt::AlignCenter);
        stack->addWidget(HourPillars[b]);
        stack->addWidget(HourTimes[b]);
        HourCells[b] = cell;
        grid->addWidget(cell, b / 4, b % 4);
    }
}

void THuangliForm::CreateDayGroup() {
    DayGroup = new QGroupBox;
    DayGroup->setObjectName(QStringLiteral("DayGroup"));
    DayForm = new QFormLayout(DayGroup);
    // Each value right beside its caption, also when a right-to-left layout puts the captions
    // on the right and the Chinese text would otherwise keep to the far left of its field.
    DayForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    DayForm->setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    const QFont value = ChineseFont(13);
    ZodiacText = ValueLabel("ZodiacText", value);
    NayinText = ValueLabel("NayinText", value);
    MansionText = ValueLabel("MansionText", value);
    OfficerText = ValueLabel("OfficerText", value);
    PengZuText = ValueLabel("PengZuText", value);
    ClashText = ValueLabel("ClashText", value);
    ShaText = ValueLabel("ShaText", value);
    CountText = ValueLabel("CountText", value);
    TermText = ValueLabel("TermText", value);
    HolidayText = ValueLabel("HolidayText", value);
    HolidayMark = ValueLabel("HolidayMark", ChineseFont(12, true));
    HolidayMark->setAlignment(Qt::AlignCenter);
    HolidayMark->setContentsMargins(3, 0, 3, 0);
    HolidayMark->hide();
    // Each row with a caption of its own: QFormLayout makes none for an empty text.
    for (QLabel* label : {ZodiacText, NayinText, MansionText, OfficerText, PengZuText, ClashText,
                          ShaText, CountText, TermText})
        DayForm->addRow(new QLabel, label);
    // The holiday row: the mark, then the holiday's name or the state of the year.
    auto* holiday = new QWidget;
    auto* row = new QHBoxLayout(holiday);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(HolidayMark);
    row->addWidget(HolidayText, 1);
    DayForm->addRow(new QLabel, holiday);
}

void THuangliForm::RetranslateUi() {
    setWindowTitle(tr("Chinese almanac"));
    PillarGroup->setTitle(tr("Four pillars"));
    PillarGroup->setToolTip(
        tr("The year by the Beginning of Spring (立春), the month by the sectional terms, "
           "the day changing at midnight"));
    YearCaption->setText(tr("Year"));
    MonthCaption->setText(tr("Month"));
    DayCaption->setText(tr("Day", "of the four pillars"));
    HourGroup->setTitle(tr("Double hours"));
    HourGroup->setToolTip(tr("The double hour the clock is in is marked when the day is today"));
    DayGroup->setTitle(tr("The day"));
    for (const RowText& row : RowTexts) {
        auto* label = findChild<QLabel*>(QLatin1String(row.name));
        if (!label) continue;
        QWidget* field = label == HolidayText ? HolidayText->parentWidget() : label;
        SetRowCaption(DayForm, field, tr(row.caption));
        label->setToolTip(tr(row.hint));
    }
    // Wide enough for the longest state, so that the window keeps its size from day to day.
    HolidayText->parentWidget()->setMinimumWidth(
        HolidayText->fontMetrics().horizontalAdvance(NoAnnouncementText(QStringLiteral("0000"))));
}

QString THuangliForm::NoAnnouncementText(const QString& Year) {
    return tr("No announcement known for %1").arg(Isolated(Year));
}

void THuangliForm::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    if (!date_.isNull()) Recompute();
}

void THuangliForm::ShowConverterDay(const ConverterDay& Day) {
    day_ = Day;
    if (DateTimeToQDate(Day.ShownDate) != date_) Recompute();
}

void THuangliForm::Open() {
    show();
    Recompute();
}

void THuangliForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    MinuteTimer->start();
}

void THuangliForm::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    MinuteTimer->stop();
    emit hidden();
}

void THuangliForm::Recompute() {
    const TDateTime day = std::floor(day_.ShownDate);
    date_ = DateTimeToQDate(day);
    // In English the program's own pattern; in a translated interface the language's.
    DayText->setText(Isolated(InterfaceTranslated()
                                  ? InterfaceLocale().toString(date_, QLocale::LongFormat)
                                  : date_.toString(QStringLiteral("dddd d MMMM yyyy"))));

    // The twelve double hours of the day run from 23:00 of the day before (子) to 23:00; the
    // clock in one of them makes the day today, and the pillars are taken at that moment.
    int current = -1;
    TDateTime time = 0.5;
    const long long seconds = std::llround((static_cast<Extended>(Now()) - day) * SecondsPerDay);
    if (seconds >= -SecondsPerDoubleHour / 2 &&
        seconds < SecondsPerDay - SecondsPerDoubleHour / 2) {
        current = static_cast<int>((seconds + SecondsPerDoubleHour / 2) / SecondsPerDoubleHour);
        time = static_cast<TDateTime>(std::max(seconds, 0LL)) / SecondsPerDay;
    }
    try {
        const THuangliDay almanac = calendar_->DayOf(day, time);
        ShowError(QString());
        ShowDay(almanac, current);
    } catch (const std::exception& e) {
        for (QLabel* label : findChildren<QLabel*>())
            if (label->property(ValueProperty).toBool()) label->setText(Dash);
        HolidayMark->hide();
        MarkHour(-1);
        ShowError(QString::fromUtf8(e.what()));
    }
}

void THuangliForm::ShowDay(const THuangliDay& Day, int CurrentHour) {
    LunarText->setText(Q(Day.LunarNative));
    YearPillar->setText(Q(PillarText(Day.YearPillar)));
    MonthPillar->setText(Q(PillarText(Day.MonthPillar)));
    DayPillar->setText(Q(PillarText(Day.DayPillar)));
    HourPillar->setText(Q(PillarText(Day.HourPillar)));
    HourCaption->setText(CurrentHour >= 0 ? tr("Hour (now)") : tr("Hour (noon)"));

    for (int b = 0; b < 12; ++b) {
        const THourPillar& hour = Day.HourPillars[static_cast<std::size_t>(b)];
        HourPillars[b]->setText(Q(PillarText(hour.Pillar)));
        HourTimes[b]->setText(
            Isolated(QString::fromLatin1(hour.From) + QStringLiteral("–") + hour.To));
    }
    MarkHour(CurrentHour);

    ZodiacText->setText(Q(ZodiacAnimal(Day.Zodiac)));
    NayinText->setText(Q(almanix::NayinText(Day.DayPillar)));
    MansionText->setText(Q(almanix::MansionText(Day.Mansion)));
    OfficerText->setText(Q(almanix::OfficerText(Day.Officer)));
    // The two sayings, the stem's and the branch's, one a line.
    PengZuText->setText(
        Q(almanix::PengZuText(Day.DayPillar)).replace(QLatin1Char(' '), QLatin1Char('\n')));
    ClashText->setText(Q(ZodiacAnimal(Day.ClashBranch)) + QStringLiteral("（") +
                       Q(BranchChar(Day.ClashBranch)) + QStringLiteral("）"));
    ShaText->setText(Q(ShaDirection(Day.DayPillar % 12)));
    const std::string& count = !Day.NineNines.empty() ? Day.NineNines : Day.DogDays;
    CountText->setText(count.empty() ? Dash : Q(count));

    if (Day.SolarTerm) {
        // The term's instant on the almanac's clock, to the minute it has reached.
        std::uint16_t year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(Day.Day, year, month, dayOfMonth);
        const TDateTime instant =
            calendar_->Clock().FromDynamical(SolarTermInstant(year, *Day.SolarTerm));
        const long long minute =
            static_cast<long long>(std::floor((instant - Day.Day) * 24 * 60 + 1e-7));
        const QString at = QStringLiteral("%1:%2")
                               .arg(minute / 60, 2, 10, QLatin1Char('0'))
                               .arg(minute % 60, 2, 10, QLatin1Char('0'));
        TermText->setText(
            tr("%1 at %2 China time").arg(Q(SolarTermName(*Day.SolarTerm).Native), Isolated(at)));
    } else {
        TermText->setText(Dash);
    }

    const TPublicHolidayState& holiday = Day.Holiday;
    if (!holiday.Known) {
        std::uint16_t year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(Day.Day, year, month, dayOfMonth);
        HolidayMark->hide();
        HolidayText->setText(NoAnnouncementText(QString::number(year)));
    } else if (holiday.Day) {
        const bool off = holiday.Day->Off;
        HolidayMark->setText(off ? QStringLiteral("休") : QStringLiteral("班"));
        HolidayMark->setStyleSheet(off ? DayOffStyle : WorkdayStyle);
        HolidayMark->setToolTip(off ? tr("A day off") : tr("A make-up working day"));
        HolidayMark->show();
        HolidayText->setText(Q(holiday.Day->Name));
    } else {
        HolidayMark->hide();
        HolidayText->setText(Dash);
    }
}

void THuangliForm::MarkHour(int Branch) {
    for (int b = 0; b < 12; ++b) {
        QFrame* cell = HourCells[b];
        const bool current = b == Branch;
        if (cell->property("current").toBool() == current) continue;
        cell->setProperty("current", current);
        // A property read by the style sheet takes effect once the style is applied again.
        cell->style()->unpolish(cell);
        cell->style()->polish(cell);
        QFont font = HourPillars[b]->font();
        font.setBold(current);
        HourPillars[b]->setFont(font);
    }
}

void THuangliForm::ShowError(const QString& Text) {
    ErrorText->setText(Text);
    ErrorText->setVisible(!Text.isEmpty());
}

}  // namespace almanix
