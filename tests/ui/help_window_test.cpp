// Help that opens everywhere: the desktop's CHM viewer when it has one, else the program's own
// help window with its contents, links, back and forward; the desktop query itself; and the
// box that shows an address nothing can open.
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <optional>

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTextBlock>

#include "help_controls.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_open.h"
#include "ui/help_window.h"
#include "ui/info_form.h"

using namespace almanix;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

struct Box {
    QString Text, Caption;
};

// The page's displayed URL relative to the help's resource root.
QString Topic(const HelpWindow* Window) {
    return Window->CurrentTopic();
}

// An anchor of the page whose href is Href, clicked as the user would.
void ClickLink(HelpWindow* Window, const QString& Href) {
    emit HelpControls(*Window).Page->anchorClicked(QUrl(Href));
}

QTreeWidgetItem* ContentsEntry(QTreeWidget* Contents, const QString& Name) {
    const auto found = Contents->findItems(Name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private:
    QStringList opened_;
    std::vector<Box> boxes_;
    QStringList asked_;

    // Plays a desktop whose xdg-mime gives Answer for every type.
    void Desktop(std::optional<QString> Answer) {
        SetDefaultApplicationFunction([this, Answer](const QString& MimeType) {
            asked_ << MimeType;
            return Answer;
        });
    }

private slots:
    void init() {
        opened_.clear();
        boxes_.clear();
        asked_.clear();
        SetMessageBoxFunction([this](const QString& Text, const QString& Caption, MsgIcon) {
            boxes_.push_back({Text, Caption});
        });
    }

    void cleanup() {
        SetShellOpenFunction({});
        SetDefaultApplicationFunction({});
        SetMessageBoxFunction({});
        QFile::remove(HelpFilePath());
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow*>(w)) windows << w;
        qDeleteAll(windows);
    }

    // F1: help.chm goes to the desktop's CHM viewer only when the file exists and the desktop
    // names a viewer; otherwise, and for a context page, the program's own window opens.
    void chmViewerOrOwnWindow_data() {
        QTest::addColumn<bool>("chmExists");
        QTest::addColumn<std::optional<QString>>("viewer");
        QTest::addColumn<int>("context");
        QTest::addColumn<bool>("toViewer");
        QTest::addColumn<QString>("topic");
        const auto xchm = std::optional<QString>(QStringLiteral("xchm.desktop"));
        const auto none = std::optional<QString>(QString());
        const auto cannotAsk = std::optional<QString>();
        QTest::newRow("viewer registered") << true << xchm << 0 << true << "";
        QTest::newRow("no viewer registered") << true << none << 0 << false << "html/index.html";
        QTest::newRow("desktop cannot be asked")
            << true << cannotAsk << 0 << false << "html/index.html";
        QTest::newRow("help.chm missing") << false << xchm << 0 << false << "html/index.html";
        QTest::newRow("About box context")
            << true << xchm << AboutHelpContext << false << "html/about.html";
    }

    void chmViewerOrOwnWindow() {
        QFETCH(bool, chmExists);
        QFETCH(std::optional<QString>, viewer);
        QFETCH(int, context);
        QFETCH(bool, toViewer);
        QFETCH(QString, topic);
        if (chmExists) {
            QFile chm(HelpFilePath());
            QVERIFY(chm.open(QIODevice::WriteOnly));
        }
        Desktop(viewer);
        SetShellOpenFunction([this](const QUrl& url) { opened_ << url.toString(); });

        HelpWindow* window = ShowHelp(nullptr, context);

        if (toViewer) {
            QVERIFY(!window);
            QCOMPARE(asked_, QStringList{QStringLiteral("application/vnd.ms-htmlhelp")});
            QCOMPARE(opened_, QStringList{QUrl::fromLocalFile(HelpFilePath()).toString()});
        } else {
            QVERIFY(window);
            QVERIFY(opened_.isEmpty());
            QVERIFY(window->isVisible());
            QCOMPARE(window->windowTitle(), QStringLiteral("Almanix Help"));
            QCOMPARE(Topic(window), topic);
            QVERIFY(!HelpControls(*window).Page->toPlainText().trimmed().isEmpty());
        }
        QVERIFY(boxes_.empty());
    }

    // The contents list holds the help's table of contents; choosing an entry shows its page,
    // links move between pages, back and forward retrace them, and the list follows.
    void contentsLinksBackForward() {
        Desktop(QString());
        HelpWindow* w = ShowHelp(nullptr);
        QVERIFY(w);
        QTreeWidgetItem* using_ =
            ContentsEntry(HelpControls(*w).Contents, QStringLiteral("Using the program"));
        QTreeWidgetItem* about = ContentsEntry(HelpControls(*w).Contents,
                                               QStringLiteral("Help, home page and the About box"));
        QVERIFY(using_ && about);
        QCOMPARE(about->parent(), using_);
        QVERIFY(!HelpControls(*w).BackAction->isEnabled());

        emit HelpControls(*w).Contents->itemClicked(about, 0);
        QCOMPARE(Topic(w), QStringLiteral("html/about.html"));
        QCOMPARE(HelpControls(*w).Contents->currentItem(), about);
        QVERIFY(HelpControls(*w).Page->toPlainText().contains(QStringLiteral("About box")));
        QVERIFY(HelpControls(*w).BackAction->isEnabled());

        ClickLink(w, QStringLiteral("converter.html"));
        QCOMPARE(Topic(w), QStringLiteral("html/converter.html"));
        QCOMPARE(HelpControls(*w).Contents->currentItem()->text(0),
                 QStringLiteral("The converter window"));

        HelpControls(*w).BackAction->trigger();
        QCOMPARE(Topic(w), QStringLiteral("html/about.html"));
        QCOMPARE(HelpControls(*w).Contents->currentItem(), about);
        QVERIFY(HelpControls(*w).ForwardAction->isEnabled());
        HelpControls(*w).ForwardAction->trigger();
        QCOMPARE(Topic(w), QStringLiteral("html/converter.html"));
        HelpControls(*w).HomeAction->trigger();
        QCOMPARE(Topic(w), QStringLiteral("html/index.html"));
        QVERIFY(opened_.isEmpty());
    }

    // Opened on a context page, the window has not moved yet: Back waits. It fits the
    // available screen (the offscreen screen is narrower than the window's usual size), its
    // contents show every title whole, and the pages take their style sheet (headings in the
    // sheet's blue, not black).
    void opensFittedStyledAndWithoutHistory() {
        Desktop(QString());
        HelpWindow* w = ShowHelp(nullptr, AboutHelpContext);
        QVERIFY(w);
        const HelpControls c(*w);
        QVERIFY(!c.BackAction->isEnabled());
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
        QTreeWidget* contents = c.Contents;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (QTreeWidgetItemIterator it(contents); *it; ++it) {
            const QRect row = contents->visualItemRect(*it);
            const int text = contents->fontMetrics().horizontalAdvance((*it)->text(0));
            QVERIFY2(row.left() + text <= contents->viewport()->width(),
                     qPrintable((*it)->text(0)));
        }
        bool headingFound = false;
        for (QTextBlock b = c.Page->document()->firstBlock(); b.isValid(); b = b.next()) {
            if (b.blockFormat().headingLevel() != 1) continue;
            headingFound = true;
            QCOMPARE(b.charFormat().foreground().color(), QColor(0x1a, 0x3a, 0x6b));
        }
        QVERIFY(headingFound);
    }

    // Ctrl+F goes to the find field; Enter finds on the page; "Search all pages" lists the
    // pages holding the text and a chosen one opens at the text; Escape and Ctrl+W close.
    void findSearchAndKeys() {
        Desktop(QString());
        HelpWindow* w = ShowHelp(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* find = w->findChild<QLineEdit*>(QStringLiteral("FindEdit"));
        auto* results = w->findChild<QListWidget*>(QStringLiteral("SearchResults"));
        QVERIFY(find && results);
        QTest::keyClick(HelpControls(*w).Page, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), find);
        QTest::keyClicks(find, QStringLiteral("lunation"));
        QVERIFY(!w->FindOnPage(QStringLiteral("no such words anywhere")));

        const QStringList pages = w->SearchAllPages(QStringLiteral("lunation"));
        QVERIFY(pages.contains(QStringLiteral("html/moon_seasons.html")));
        QVERIFY(!pages.contains(QStringLiteral("html/cal_easter.html")));
        QCOMPARE(results->count(), pages.size());
        const int moon = static_cast<int>(pages.indexOf(QStringLiteral("html/moon_seasons.html")));
        emit results->itemClicked(results->item(moon));
        QCOMPARE(Topic(w), QStringLiteral("html/moon_seasons.html"));
        QCOMPARE(HelpControls(*w).Page->textCursor().selectedText().toLower(),
                 QStringLiteral("lunation"));

        for (const QKeyCombination key :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
            w = ShowHelp(nullptr);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(HelpControls(*w).Page, key.key(), key.keyboardModifiers());
            QVERIFY(!w->isVisible());
        }
    }

    // Every page of the contents exists, and every link of every page leads to a page of the
    // help (with its anchor) or outside it; links outside go to the desktop.
    void everyPageAndLinkResolves() {
        Desktop(QString());
        HelpWindow* w = ShowHelp(nullptr);
        QVERIFY(w);
        for (QTreeWidgetItemIterator it(HelpControls(*w).Contents); *it; ++it) {
            const QString local = (*it)->data(0, Qt::UserRole).toString();
            if (!local.isEmpty())
                QVERIFY2(QFile::exists(QStringLiteral(":/help/") + local), qPrintable(local));
        }
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        QDirIterator pages(QStringLiteral(":/help/html"), {QStringLiteral("*.html")});
        int pagesSeen = 0;
        while (pages.hasNext()) {
            const QString path = pages.next();
            ++pagesSeen;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (auto m = href.globalMatch(html); m.hasNext();) {
                const QUrl link(m.next().captured(1));
                if (!link.isRelative()) continue;
                const QUrl target = QUrl(QStringLiteral("qrc") + path).resolved(link);
                QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()),
                         qPrintable(path + QStringLiteral(" -> ") + link.toString()));
                if (target.hasFragment()) {
                    QFile page(QLatin1Char(':') + target.path());
                    QVERIFY(page.open(QIODevice::ReadOnly));
                    const QByteArray id = "id=\"" + target.fragment().toUtf8() + '"';
                    const QByteArray name = "name=\"" + target.fragment().toUtf8() + '"';
                    const QByteArray text = page.readAll();
                    QVERIFY2(text.contains(id) || text.contains(name),
                             qPrintable(path + QStringLiteral(" -> ") + link.toString()));
                }
            }
        }
        QVERIFY(pagesSeen > 0);

        SetShellOpenFunction([this](const QUrl& url) { opened_ << url.toString(); });
        ClickLink(w, QStringLiteral("http://www.almanix.example/"));
        ClickLink(w, QStringLiteral("mailto:info@almanix.example"));
        QCOMPARE(opened_, (QStringList{QStringLiteral("http://www.almanix.example/"),
                                       QStringLiteral("mailto:info@almanix.example")}));
        QCOMPARE(Topic(w), QStringLiteral("html/index.html"));
    }

    // F1 over a modal box: the help window belongs to the box, so the box does not block it,
    // and moves back to the converter when asked from there.
    void contextHelpOverTheAboutBox() {
        Desktop(QStringLiteral("xchm.desktop"));
        QWidget converter;
        QDialog box(&converter);
        InstallContextHelp(&box, AboutHelpContext);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_F1);
        auto* w = box.findChild<HelpWindow*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(Topic(w), QStringLiteral("html/about.html"));
        QVERIFY(opened_.isEmpty());

        box.hide();
        QCOMPARE(ShowHelp(&converter, AboutHelpContext), w);
        QCOMPARE(w->parentWidget(), &converter);
        QVERIFY(w->isVisible());
    }

    // Web and mail addresses nothing on the desktop opens: a box shows the address. A local
    // file nothing opens is left to its caller's fallback, without a box.
    void addressNothingOpens_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("askedType");
        QTest::addColumn<bool>("box");
        QTest::newRow("home page") << "http://www.almanix.example/"
                                   << "x-scheme-handler/http" << true;
        QTest::newRow("mail") << "mailto:info@almanix.example"
                              << "x-scheme-handler/mailto" << true;
        QTest::newRow("help file")
            << QUrl::fromLocalFile(QDir::temp().filePath("x/help.chm")).toString()
            << "application/vnd.ms-htmlhelp" << false;
    }

    void addressNothingOpens() {
        QFETCH(QString, address);
        QFETCH(QString, askedType);
        QFETCH(bool, box);
        Desktop(QString());
        ShellOpen(QUrl(address));
        QCOMPARE(asked_, QStringList{askedType});
        QCOMPARE(boxes_.size(), std::size_t(box ? 1 : 0));
        if (box) {
            QVERIFY2(boxes_[0].Text.contains(address), qPrintable(boxes_[0].Text));
            QCOMPARE(boxes_[0].Caption, QStringLiteral("Almanix"));
        }
    }

    // The command of a desktop entry's Exec line, as the desktop's launcher builds it.
    void desktopExecCommand_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        const QString path = QStringLiteral("/tmp/my help/help.chm");
        QTest::newRow("file code") << "xchm %f" << QStringList{"xchm", path};
        QTest::newRow("quoted program, address code")
            << "\"/opt/my viewer/view\" --open %U"
            << QStringList{"/opt/my viewer/view", "--open", "file:///tmp/my%20help/help.chm"};
        QTest::newRow("escapes, quotes keep codes")
            << R"(my\tview "say \\"%f\\" \\\\o/" %f)"
            << QStringList{"my", "view", "say \"%f\" \\o/", path};
        QTest::newRow("other codes")
            << "view %i --name=%c %k 100%% %d %m %f"
            << QStringList{"view", "--icon", "chm", "--name=Viewer", "/x/v.desktop", "100%", path};
        QTest::newRow("no file code: the path last")
            << "view --new" << QStringList{"view", "--new", path};
        QTest::newRow("unclosed quote") << "\"view %f" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void desktopExecCommand() {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        QCOMPARE(
            DesktopExecCommand(exec, QUrl::fromLocalFile(QStringLiteral("/tmp/my help/help.chm")),
                               QStringLiteral("Viewer"), QStringLiteral("chm"),
                               QStringLiteral("/x/v.desktop")),
            command);
    }

    // With a CHM viewer, F1 starts it from its desktop entry once and, while it runs, starts no
    // other, from the converter or a tool window; once it has ended, F1 starts it again. The
    // viewer is a script of a scratch XDG data folder that logs its file and runs until told.
    void oneDesktopViewerReused() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString running = dir.filePath(QStringLiteral("running"));
        const QString logPath = dir.filePath(QStringLiteral("log"));
        auto touch = [](const QString& Path) {
            QFile f(Path);
            return f.open(QIODevice::WriteOnly);
        };
        auto log = [&] {
            QFile f(logPath);
            return f.open(QIODevice::ReadOnly | QIODevice::Text)
                       ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                       : QStringList();
        };
        QFile script(dir.filePath(QStringLiteral("viewer.sh")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("echo \"$1\" >> '%1'\n"
                           "i=0\n"
                           "while [ -e '%2' ] && [ $i -lt 300 ]; do sleep 0.05; i=$((i+1)); done\n"
                           "echo end >> '%1'\n")
                .arg(logPath, running)
                .toUtf8());
        script.close();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data/applications")));
        QFile entry(dir.filePath(QStringLiteral("data/applications/fakechm.desktop")));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Fake CHM viewer\n"
                                   "Exec=/bin/sh \"%1\" %f\n")
                        .arg(script.fileName())
                        .toUtf8());
        entry.close();
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("none")).toLocal8Bit());
        {
            QFile chm(HelpFilePath());
            QVERIFY(chm.open(QIODevice::WriteOnly));
        }
        Desktop(QStringLiteral("fakechm.desktop"));
        const QString chm = HelpFilePath();

        QVERIFY(touch(running));
        QVERIFY(!ShowHelp(nullptr, ContentsHelpContext));
        QTRY_COMPARE(log(), QStringList{chm});
        QVERIFY(!ShowHelp(nullptr, ContentsHelpContext));
        QVERIFY(!ShowHelp(nullptr, LunarHelpContext));  // the same choice from a tool window
        QFile::remove(running);
        QTRY_COMPARE(log(), (QStringList{chm, "end"}));

        QVERIFY(touch(running));
        QTRY_VERIFY((ShowHelp(nullptr, SkyHelpContext), log().size() == 3));
        QCOMPARE(log().last(), chm);
        QFile::remove(running);
        QTRY_COMPARE(log().size(), 4);
        for (const auto& [name, value] :
             {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"XDG_DATA_DIRS", dataDirs}})
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        QVERIFY(opened_.isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<HelpWindow*>(w) || !w->isVisible());
    }

    // The real desktop query runs xdg-mime: its answer, an empty answer, or no xdg-mime.
    void xdgMimeQuery_data() {
        QTest::addColumn<QString>("script");  // body of a fake xdg-mime; empty: none on PATH
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("registered")
            << "[ \"$*\" = 'query default application/vnd.ms-htmlhelp' ] && echo xchm.desktop"
            << std::optional<QString>(QStringLiteral("xchm.desktop"));
        QTest::newRow("nothing registered") << "exit 0" << std::optional<QString>(QString());
        QTest::newRow("no xdg-mime") << "" << std::optional<QString>();
    }

    void xdgMimeQuery() {
        QFETCH(QString, script);
        QFETCH(std::optional<QString>, answer);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        if (!script.isEmpty()) {
            QFile tool(bin.filePath(QStringLiteral("xdg-mime")));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\n" + script.toUtf8() + "\n");
            tool.close();
            tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        const std::optional<QString> got =
            DefaultApplication(QStringLiteral("application/vnd.ms-htmlhelp"));
        qputenv("PATH", path);
        QCOMPARE(got, answer);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "help_window_test.moc"
