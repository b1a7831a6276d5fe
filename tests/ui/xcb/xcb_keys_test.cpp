// The converter's keys from the fields of its tool windows on a real X server (xcb), where the
// X11 key scheme binds Ctrl+E, Ctrl+D and others to line editing: a field that asks for them
// first must not keep them from the converter. Run under Xvfb by run_under_xvfb.sh.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "lunar_controls.h"
#include "rtl/format_settings.h"
#include "ui/controls/message_box.h"
#include "ui/lunar_form.h"
#include "ui/main_form.h"
#include "ui/tool_windows.h"

using namespace almanix;

class TestXcbKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        SetMessageBoxFunction([](const QString&, const QString&, MsgIcon) {});
    }

    void converterKeysFromMoonFields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+E in the time field")
            << "TimeEdit" << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << "FillEaster";
        QTest::newRow("Ctrl+E in a read-only field")
            << "PhaseEdit" << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << "FillEaster";
    }
    void converterKeysFromMoonFields() {
        QFETCH(QString, field);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, action);
        TMainForm form;
        FormatSettings = TFormatSettings{};
        form.AttachToolWindows(CreateToolWindows(form));
        form.show();
        TLunarForm* moon = form.ToolWindows().LunarForm;
        moon->Open();
        moon->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(moon));
        auto* edit = moon->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QSignalSpy triggered(form.findChild<QAction*>(action), &QAction::triggered);
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        QCOMPARE(triggered.count(), 1);
    }
};

QTEST_MAIN(TestXcbKeys)
#include "xcb_keys_test.moc"
