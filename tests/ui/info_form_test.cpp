// The About box and the Help menu's openings: the box leaves only by its Close button, and
// the help file and the home page go to the shell.
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "info_controls.h"
#include "ui/controls/shell_open.h"
#include "ui/controls/url_label.h"
#include "ui/info_form.h"

using namespace almanix;

class TestInfoForm : public QObject {
    Q_OBJECT

private slots:
    void closeButtonEscapeAndCloseBox_data();
    void closeButtonEscapeAndCloseBox();
    void pageFitsTheBox();
    void homePageOpening();
};

// The box opens on its About page and closes, with the result OK, by its Close button, by
// Escape and by the title bar's close box (which it once ignored).
void TestInfoForm::closeButtonEscapeAndCloseBox_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Close button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void TestInfoForm::closeButtonEscapeAndCloseBox() {
    QFETCH(int, way);
    TInfoForm box;
    const InfoControls c(box);
    QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(c.URLLabel1->URLType(), utHTTP);
    QCOMPARE(c.URLLabel2->URLType(), utMailTo);
    QCOMPARE(c.URLLabel2->Address(), QStringLiteral("mailto:info@almanix.example"));
    c.PageControl1->addTab(new QWidget, QStringLiteral("other"));
    c.PageControl1->setCurrentIndex(1);

    bool onAboutPage = false;
    QTimer::singleShot(0, &box, [&] {
        onAboutPage = box.isVisible() && c.PageControl1->currentIndex() == 0;
        if (way == 0) QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
        if (way == 1) QTest::keyClick(&box, Qt::Key_Escape);
        if (way == 2) box.close();
    });
    QTimer watchdog;  // ends the modal loop should the box not close
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &box, [&] { box.done(-1); });
    watchdog.start(5000);

    QCOMPARE(box.ShowAbout(), int(QDialog::Accepted));
    QVERIFY(onAboutPage);
    QVERIFY(!box.isVisible());
}

// The white panel stands wholly inside the box, off its edges (it once ran into the right
// edge, its bevel lost there), and the links stand inside the panel's frame.
void TestInfoForm::pageFitsTheBox() {
    TInfoForm box;
    const InfoControls c(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* panel = box.findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    const QRect inBox(panel->mapTo(&box, QPoint(0, 0)), panel->size());
    QVERIFY(box.rect().adjusted(1, 1, -1, -1).contains(inBox));
    QVERIFY(!inBox.intersects(c.BitBtn3->geometry()));
    for (const TURLLabel* link : {c.URLLabel1, c.URLLabel2})
        QVERIFY2(panel->contentsRect().contains(link->geometry()), qPrintable(link->text()));
}

// The help file's opening by F1 is tested through the converter's Help menu (tst_main_form).
void TestInfoForm::homePageOpening() {
    QStringList opened;
    SetShellOpenFunction([&](const QUrl& url) { opened << url.toString(); });
    OpenHomePage();
    SetShellOpenFunction({});
    QCOMPARE(opened, (QStringList{QStringLiteral("http://www.almanix.example/")}));
}

QTEST_MAIN(TestInfoForm)
#include "info_form_test.moc"
