#include "ui/info_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/shell_open.h"
#include "ui/controls/url_label.h"
#include "ui/image_list.h"

namespace almanix {

namespace {

constexpr QSize ClientSize{356, 206};
constexpr QRect PageControl{0, 0, 356, 171};
constexpr QRect LogoRect{10, 6, 155, 40};
constexpr QRect TitleRect{170, 9, 173, 15};
constexpr QRect HomePageLink{12, 89, 201, 13};
constexpr QRect MailLink{238, 89, 98, 13};
constexpr QRect CloseButton{147, 172, 63, 32};
constexpr int PageMargin = 2;          // between the page's edges and the panel's bevel
constexpr int QuestionMarkImage = 10;  // ImageList1: question mark on a yellow disc

QFont ArialPixels(int Pixels, bool Bold) {
    QFont font = PlatformFont(QStringLiteral("Arial"), Pixels);
    font.setBold(Bold);
    return font;
}

// A link label at Place whose width grows to its caption when the caption is wider.
TURLLabel* MakeLink(QWidget* Parent, const QRect& Place, TURLType Type, const QString& Caption) {
    auto* label = new TURLLabel(Parent);
    label->SetURLType(Type);
    label->setText(Caption);
    label->setGeometry(Place);
    const QSize hint = label->sizeHint();
    label->resize(std::max(Place.width(), hint.width()), std::max(Place.height(), hint.height()));
    return label;
}

}  // namespace

QString HelpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.chm"));
}

void OpenHomePage() {
    ShellOpen(QUrl(QString::fromLatin1(HomePageAddress)));
}

TInfoForm::TInfoForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Info"));
    setFont(ArialPixels(12, false));
    setFixedSize(ClientSize);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);  // flat tabs
    PageControl1->setGeometry(PageControl);

    AboutTabSheet = new QWidget;
    AboutTabSheet->setObjectName(QStringLiteral("AboutTabSheet"));
    PageControl1->addTab(AboutTabSheet, ImageListIcon(QuestionMarkImage), tr("About"));

    Panel1 = new QFrame(AboutTabSheet);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    // The bevel's lower and right edges in grey, so that they show against the white.
    white.setColor(QPalette::Light, white.color(QPalette::Midlight).darker(105));
    Panel1->setPalette(white);
    // The panel stands a little inside the page, so that its bevel shows on all four sides
    // rather than running into the box's edges.
    auto* fill = new QVBoxLayout(AboutTabSheet);
    fill->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
    fill->addWidget(Panel1);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(LogoPicture());
    Image1->setScaledContents(true);
    Image1->setGeometry(LogoRect);

    Label7 = new QLabel(QStringLiteral("Almanix 1.0"), Panel1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(ArialPixels(12, true));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setGeometry(TitleRect);

    URLLabel1 = MakeLink(Panel1, HomePageLink, utHTTP, QString::fromLatin1(HomePageAddress));
    URLLabel1->setObjectName(QStringLiteral("URLLabel1"));
    URLLabel2 = MakeLink(Panel1, MailLink, utMailTo, QString::fromLatin1(ContactMailAddress));
    // Grown to its caption, the mail link keeps as much room to the panel's right edge as the
    // home page link keeps to its left edge.
    const int panelWidth = PageControl.width() - 2 * PageMargin;
    const int rightmost = panelWidth - HomePageLink.x();
    if (URLLabel2->x() + URLLabel2->width() > rightmost)
        URLLabel2->move(std::max(0, rightmost - URLLabel2->width()), URLLabel2->y());
    URLLabel2->setObjectName(QStringLiteral("URLLabel2"));

    BitBtn3 = new QPushButton(tr("Close"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setFont(ArialPixels(13, true));
    BitBtn3->setCursor(Qt::PointingHandCursor);
    BitBtn3->setGeometry(CloseButton);
    connect(BitBtn3, &QPushButton::clicked, this, &TInfoForm::BitBtn3Click);
    KeepMirrored(this);
    KeepMirrored(Panel1);
}

void TInfoForm::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange) return;
    setWindowTitle(tr("Info"));
    PageControl1->setTabText(0, tr("About"));
    BitBtn3->setText(tr("Close"));
}

int TInfoForm::ShowAbout() {
    PageControl1->setCurrentIndex(0);
    return exec();
}

void TInfoForm::BitBtn3Click() {
    accept();
}

// Escape and the title bar's close box close the box as its Close button does.
void TInfoForm::reject() {
    accept();
}

void TInfoForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    const QScreen* screen = this->screen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

}  // namespace almanix
