// THelpWindow: Almanix's own help viewer, "Almanix Help", for a desktop without a program for
// help.chm: the same HTML pages, built into the program, with a contents list, back and
// forward. ShowHelp decides between the desktop's CHM viewer and this window.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QAction;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace almanix {

// Help context numbers of the windows (the About box carries 7); 0 is the contents.
inline constexpr int ContentsHelpContext = 0;
inline constexpr int AboutHelpContext = 7;

// The page of the help for a context number, relative to the help project ("html/about.html"
// for AboutHelpContext); the welcome page for 0 or an unknown number.
QString HelpTopic(int Context);

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* Parent = nullptr);

    // Shows Topic, a page of the help project ("html/converter.html", optionally with
    // "#anchor"), and selects its entry in the contents.
    void ShowTopic(const QString& Topic);

    // The page shown, relative to the help project ("html/converter.html").
    QString CurrentTopic() const;

    // The resource address of Topic ("qrc:/help/html/index.html").
    static QUrl TopicUrl(const QString& Topic);

private:
    // Tests reach them by their object names ("BackAction", "Contents", "Page"...).
    QToolBar* ToolBar;
    QAction* BackAction;     // Alt+Left
    QAction* ForwardAction;  // Alt+Right
    QAction* HomeAction;     // the welcome page
    QTreeWidget* Contents;   // the table of contents of the help project
    QTextBrowser* Page;

    void FillContents();
    void LinkClicked(const QUrl& Link);
    void ContentsClicked(QTreeWidgetItem* Item);
    void PageChanged(const QUrl& Source);
};

// Help > Contents (F1) and the windows' context help. With Context 0, help.chm beside the
// program and an application the desktop registers for CHM files, hands help.chm to it
// through ShellOpen and returns nullptr. Otherwise (or for a context page, which a CHM viewer
// cannot be asked to show) shows the program's own help window on the context's page, in
// front, owned by Parent's window so that it stays usable over a modal box, and returns it.
THelpWindow* ShowHelp(QWidget* Parent, int Context = ContentsHelpContext);

// F1 inside Window shows the help on Context's page.
void InstallContextHelp(QWidget* Window, int Context);

}  // namespace almanix
