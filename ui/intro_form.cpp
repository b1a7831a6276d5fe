#include "ui/intro_form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/image_list.h"
#include "ui/main_form.h"

namespace almanix {

TIntroForm::TIntroForm(QWidget& MainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(MainWindow) {
    setObjectName(QStringLiteral("IntroForm"));
    setWindowTitle(QStringLiteral("Almanix"));
    setModal(true);
    setFixedSize(376, 122);
    setFont(PlatformFont(QStringLiteral("Arial"), 12));
    // A 3-pixel border in the button face colour around a white panel.
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    layout->addWidget(panel);
    auto* logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setPixmap(LogoPicture());
    logo->setScaledContents(true);
    logo->setGeometry(5, 9, 166, 34);
    KeepMirrored(panel);

    WaitingTimer = new QTimer(this);
    WaitingTimer->setObjectName(QStringLiteral("WaitingTimer"));
    WaitingTimer->setInterval(1000);
    connect(WaitingTimer, &QTimer::timeout, this, &TIntroForm::WaitingTimerTimer);
}

void TIntroForm::keyPressEvent(QKeyEvent* event) {
    event->accept();  // no key closes the splash, Escape included
}

void TIntroForm::closeEvent(QCloseEvent* event) {
    // Only the countdown closes the splash (QDialog::done does not ask here).
    event->ignore();
}

bool TIntroForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TIntroForm::FormActivate() {
    FormatSettings.DateSeparator = " ";
    FormatSettings.ShortDateFormat = "mmm dd yyyy";
    if (auto* converter = qobject_cast<TMainForm*>(&mainWindow_))
        converter->SetTitleDate(Date());
    else
        mainWindow_.setWindowTitle(QStringLiteral("Almanix ") +
                                   QString::fromStdString(DateToStr(Date())));
    Tag = 1;
    // Enabling a running timer changes nothing; start() would restart its interval.
    if (!WaitingTimer->isActive()) WaitingTimer->start();
}

void TIntroForm::WaitingTimerTimer() {
    if (Tag <= 0) {
        WaitingTimer->stop();
        done(QDialog::Accepted);
        mainWindow_.show();
    } else {
        --Tag;
    }
}

}  // namespace almanix
