// The splash takes no input: keys, clicks and a request to close it leave it up; only its
// countdown closes it and shows the converter.
#include <QTest>

#include "ui/intro_form.h"

using namespace almanix;

class TestIntroForm : public QObject {
    Q_OBJECT

private slots:
    void onlyTheCountdownClosesIt() {
        QWidget converter;
        TIntroForm intro(converter);
        intro.open();
        intro.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&intro));
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4}) {
            QTest::keyClick(&intro, key);
            QTest::keyClick(&intro, key, Qt::AltModifier);
        }
        QTest::mouseClick(&intro, Qt::LeftButton);
        QTest::mouseDClick(&intro, Qt::LeftButton);
        QVERIFY(!intro.close());
        QVERIFY(intro.isVisible());
        QVERIFY(!converter.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!intro.isVisible(), 10000);
        QCOMPARE(intro.result(), int(QDialog::Accepted));
        QVERIFY(converter.isVisible());
    }
};

QTEST_MAIN(TestIntroForm)
#include "intro_form_test.moc"
