// The link label: which address a caption opens, the order of click event and opening, the
// hover colours and the link cursor.
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "ui/controls/shell_open.h"
#include "ui/controls/url_label.h"

using namespace almanix;

class TestURLLabel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void prefixRule_data();
    void prefixRule();
    void clickRaisesEventThenOpens();
    void hoverColoursAndCursor();

private:
    // Every URL handed to the shell-open function, as a string, in the order it was opened.
    QStringList FOpened;
};

// Runs before each test: the list starts empty and the capturing function is installed, so no test
// reaches the real shell.
void TestURLLabel::init() {
    FOpened.clear();
    SetShellOpenFunction([this](const QUrl& url) { FOpened << url.toString(); });
}

// Runs after each test and swaps the capturing function, which holds this, for an empty one.
void TestURLLabel::cleanup() {
    SetShellOpenFunction({});
}

void TestURLLabel::prefixRule_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::newRow("bare mail") << int(utMailTo) << "info@almanix.example"
                               << "mailto:info@almanix.example";
    QTest::newRow("mail with prefix") << int(utMailTo) << "mailto:info@almanix.example"
                                      << "mailto:info@almanix.example";
    QTest::newRow("bare web") << int(utHTTP) << "www.almanix.example"
                              << "http://www.almanix.example";
    QTest::newRow("capital prefix kept") << int(utHTTP) << "HTTP://WWW.ALMANIX.EXAMPLE/"
                                         << "HTTP://WWW.ALMANIX.EXAMPLE/";
    QTest::newRow("prefix in the middle") << int(utHTTP) << "see http://almanix.example"
                                          << "see http://almanix.example";
    QTest::newRow("bare ftp") << int(utFTP) << "ftp.almanix.example"
                              << "ftp://ftp.almanix.example";
    QTest::newRow("web prefix on ftp label") << int(utFTP) << "http://almanix.example"
                                             << "ftp://http://almanix.example";
}

void TestURLLabel::prefixRule() {
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    TURLLabel label;
    label.SetURLType(static_cast<TURLType>(type));
    label.setText(caption);
    QCOMPARE(label.Address(), address);
}

void TestURLLabel::clickRaisesEventThenOpens() {
    TURLLabel label;
    QCOMPARE(label.URLType(), utHTTP);
    label.SetURLType(utMailTo);
    label.setText(QStringLiteral("info@almanix.example"));
    label.resize(120, 16);
    QStringList order;
    // The handler records what had been opened at the moment clicked fired, so an empty list after
    // "event:" proves the signal comes before the opening.
    connect(&label, &TURLLabel::clicked,
            [&] { order << QStringLiteral("event:") + FOpened.join(','); });

    // (10, 8) lies inside the 120 x 16 label.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 8));
    QCOMPARE(order, QStringList{QStringLiteral("event:")});  // nothing opened yet at the event
    QCOMPARE(FOpened, QStringList{QStringLiteral("mailto:info@almanix.example")});

    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 8));
    QCOMPARE(FOpened.size(), 1);  // only the left button clicks
}

void TestURLLabel::hoverColoursAndCursor() {
    QWidget parent;
    QFont big(QStringLiteral("Arial"), 20);
    parent.setFont(big);
    auto* label = new TURLLabel(&parent);
    QVERIFY(label->font().underline());
    // Compared with 20 to show the label sets its own font instead of inheriting the parent's.
    QVERIFY(label->font().pointSize() != 20);  // not the parent's font

    // Enter and leave are sent straight to the label, so the check does not depend on where the
    // pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // The cursor is a 32 x 32 hand pixmap whose fingertip pixel (5, 0) is the hot spot; the corner
    // at (0, 0) is fully transparent.
    QCOMPARE(label->cursor().hotSpot(), QPoint(5, 0));
    QCOMPARE(label->cursor().pixmap().size(), QSize(32, 32));
    const QImage hand = label->cursor().pixmap().toImage();
    QCOMPARE(hand.pixelColor(5, 0), QColor(Qt::black));  // the fingertip is the hot spot
    QCOMPARE(hand.pixelColor(0, 0).alpha(), 0);
}

QTEST_MAIN(TestURLLabel)
#include "url_label_test.moc"
