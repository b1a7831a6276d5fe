#include "ui/calendar_form.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "almanac/almanac.h"
#include "almanac/day_view.h"
#include "almanac/native_dates.h"
#include "rtl/datetime.h"
#include "time/reformed.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"
#include "ui/controls/url_label.h"
#include "ui/help_window.h"

namespace almanix {

namespace {

// Client sizes and places, in pixels at 96 dpi.
constexpr QSize MinimumClient{197, 193};  // a 205 x 220 window with its frame
constexpr QRect CloseButton{2, 2, 61, 34};
// The leap-year line reaches the right edge: "2002 is not a leap year" needs the room with
// today's fonts.
constexpr QRect LeapLine{72, 12, 125, 16};
constexpr QRect CalendarRect{0, 39, 197, 153};

// The platform's TDateTime origin, 30 December 1899, in the proleptic Gregorian calendar.
const QDate DateTimeOrigin{1899, 12, 30};

}  // namespace

QString LeapYearText(int Year) {
    const auto year = static_cast<std::uint16_t>(Year);
    if (!InterfaceTranslated()) return QString::fromStdString(LeapYearLine(year));
    const QString number = Isolated(QString::number(year));
    return IsReformedLeapYear(year) ? TCalendarForm::tr("%1 is a leap year").arg(number)
                                    : TCalendarForm::tr("%1 is not a leap year").arg(number);
}

QDate DateTimeToQDate(TDateTime Date) {
    return DateTimeOrigin.addDays(static_cast<qint64>(std::floor(Date)));
}

TCalendarForm::TCalendarForm(const QWidget* Converter, const ConverterDay& Day, QWidget* Parent)
    : QDialog(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      day_(Day) {
    setWindowTitle(tr("Calendar"));
    SetHelpContext(this, CalendarHelpContext);
    setFont(DefaultControlFont());

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(CloseButton);
    connect(BitBtn1, &QPushButton::clicked, this, &TCalendarForm::BitBtn1Click);

    LeapYinfo = new QLabel(QStringLiteral("0000 is not a leap year"), this);
    LeapYinfo->setObjectName(QStringLiteral("LeapYinfo"));
    LeapYinfo->setGeometry(LeapLine);

    Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Calendar->setFirstDayOfWeek(Qt::Monday);  // so that each row is one ISO week
    Calendar->setGeometry(CalendarRect);
    connect(Calendar, &QCalendarWidget::clicked, this, &TCalendarForm::CalendarClick);
    dayGrid_ = Calendar->findChild<QAbstractItemView*>();
    if (dayGrid_) dayGrid_->installEventFilter(this);
    yearEdit_ = Calendar->findChild<QAbstractSpinBox*>();
    if (yearEdit_) yearEdit_->installEventFilter(this);
    // Turning the page with the arrows or the month and year buttons is a click in the month
    // calendar too: as in a native month calendar, the selection follows the page.
    // A page that a new selection brought along (FormShow, a day of the next month clicked)
    // is not turned again.
    connect(Calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        ShowNativeTips(year, month);
        const QDate selected = Calendar->selectedDate();
        if (selected.year() == year && selected.month() == month) return;
        const QDate first(year, month, 1);
        Calendar->setSelectedDate(first.addDays(std::min(selected.day(), first.daysInMonth()) - 1));
        CalendarClick();
    });

    setMinimumSize(MinimumClient);
    resize(MinimumClient);
    RetranslateUi();
    KeepMirrored(this);
    FormCreate(Converter);
}

void TCalendarForm::ShowConverterDay(const ConverterDay& Day) {
    day_ = Day;
}

void TCalendarForm::Open() {
    // A year typed into the converter and not yet clamped may be 0 or negative: no year of
    // the calendars, and never to be judged as its low 16 bits (-1 would read 65534).
    if (day_.GYear < 1) {
        MessageBox(tr("Please, note that the year %1 is invalid.\n\r"
                      "Please, check this out.")
                       .arg(Isolated(QString::number(day_.GYear))),
                   WrongDateCaption(), MsgIcon::Information);
        return;
    }
    ShowLeapYear(day_.GYear);
    show();
}

void TCalendarForm::RetranslateUi() {
    setWindowTitle(tr("Calendar"));
    BitBtn1->setText(tr("&Close"));
    BitBtn1->setToolTip(tr("Close the calendar"));
    // In a translated interface the week is the locale's: its first day and its weekend (a
    // Monday start keeps each row one ISO week). In English the window keeps its Monday start
    // and Qt's Saturday and Sunday.
    const QLocale locale = InterfaceTranslated() ? InterfaceLocale() : QLocale();
    Calendar->setLocale(locale);
    Calendar->setFirstDayOfWeek(InterfaceTranslated() ? locale.firstDayOfWeek() : Qt::Monday);
    const QList<Qt::DayOfWeek> workdays = locale.weekdays();
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d) {
        const auto day = static_cast<Qt::DayOfWeek>(d);
        const bool weekend = InterfaceTranslated() ? !workdays.contains(day)
                                                   : day == Qt::Saturday || day == Qt::Sunday;
        // As QCalendarWidget draws its own weekend: red.
        QTextCharFormat format;
        if (weekend) format.setForeground(Qt::red);
        Calendar->setWeekdayTextFormat(day, format);
    }
    if (leapYearShown_) ShowLeapYear(leapYear_);
    if (isVisible()) ShowNativeTips(Calendar->yearShown(), Calendar->monthShown());
    LayOut();
}

void TCalendarForm::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TCalendarForm::ShowLeapYear(int Year) {
    leapYear_ = Year;
    leapYearShown_ = true;
    LeapYinfo->setText(LeapYearText(Year));
}

void TCalendarForm::FormCreate(const QWidget* Converter) {
    if (!Converter) return;
    const QRect frame = Converter->frameGeometry();
    move(frame.left() + frame.width(), frame.top());
}

void TCalendarForm::FormShow() {
    Calendar->setSelectedDate(DateTimeToQDate(day_.ShownDate));
    ShowNativeTips(Calendar->yearShown(), Calendar->monthShown());
}

void TCalendarForm::ShowNativeTips(int Year, int Month) {
    Calendar->setDateTextFormat(QDate(), QTextCharFormat());  // the last page's tips
    const bool traditional = InterfaceLanguage() == QLatin1String(TraditionalChineseLanguage);
    const QDate first(Year, Month, 1);
    // The days of the page: the month and the weeks around it that the grid shows.
    for (QDate date = first.addDays(-7); date < first.addMonths(1).addDays(14);
         date = date.addDays(1)) {
        if (date.year() < 1 || date.year() > 9999) continue;
        const TDayView day = DayViewOf(EncodeDate(static_cast<std::uint16_t>(date.year()),
                                                  static_cast<std::uint16_t>(date.month()),
                                                  static_cast<std::uint16_t>(date.day())));
        QStringList lines;
        IgnoringErrors([&] {
            lines << QString::fromStdString(ChineseDateNative(day.Chinese.Get(), traditional));
        });
        IgnoringErrors([&] {
            const TCivilDate& j = day.Jewish.Get();
            lines << QString::fromStdString(JewishDateNative(j.Year, j.Month, j.Day));
        });
        QTextCharFormat format;
        format.setToolTip(lines.join(QLatin1Char('\n')));
        Calendar->setDateTextFormat(date, format);
    }
}

void TCalendarForm::CalendarClick() {
    ShowLeapYear(Calendar->selectedDate().year());
}

void TCalendarForm::BitBtn1Click() {
    hide();
}

void TCalendarForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous()) FormShow();
}

void TCalendarForm::hideEvent(QHideEvent* Event) {
    QDialog::hideEvent(Event);
    // A spontaneous hide is the window manager minimising the window: it is still shown.
    if (!Event->spontaneous()) emit hidden();
}

void TCalendarForm::resizeEvent(QResizeEvent* Event) {
    QDialog::resizeEvent(Event);
    LayOut();
}

namespace {

bool IsEnterKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void TCalendarForm::keyPressEvent(QKeyEvent* Event) {
    // The window has no Cancel button: Escape does not hide it.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        Event->ignore();
        return;
    }
    // Enter in the month calendar's year editor has committed the year there and comes on to
    // the window: the window stays.
    const bool fromYearEditor = Event == yearEnter_;
    yearEnter_ = nullptr;
    if (fromYearEditor) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

bool TCalendarForm::eventFilter(QObject* Watched, QEvent* Event) {
    // The day grid takes Enter for itself; here it presses the default button, as in the
    // rest of the window.
    if (Event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(Event))) {
        if (Watched == dayGrid_) {
            BitBtn1->click();
            return true;
        }
        if (Watched == yearEdit_) yearEnter_ = Event;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TCalendarForm::LayOut() {
    const int dw = width() - MinimumClient.width();
    const int dh = height() - MinimumClient.height();
    LeapYinfo->setGeometry(LeapLine.adjusted(0, 0, dw, 0));
    Calendar->setGeometry(CalendarRect.adjusted(0, 0, dw, dh));
    // Day names of three letters where the columns hold them, one letter otherwise (a week
    // row is eight columns with its number).
    const int column = Calendar->width() / 8;
    const bool roomy =
        Calendar->fontMetrics().horizontalAdvance(QStringLiteral("Wed")) + 8 <= column;
    Calendar->setHorizontalHeaderFormat(roomy ? QCalendarWidget::ShortDayNames
                                              : QCalendarWidget::SingleLetterDayNames);
}

}  // namespace almanix
