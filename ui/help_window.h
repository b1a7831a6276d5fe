// HelpWindow: Almanix's own help viewer, "Almanix Help", for a desktop without a program for
// help.chm: the same HTML pages, built into the program, with a contents list, back and
// forward. ShowHelp decides between the desktop's CHM viewer and this window.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTextBrowser;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace almanix {

// Help context numbers of the windows (the About box carries 7); 0 is the contents.
inline constexpr int ContentsHelpContext = 0;
inline constexpr int LunarHelpContext = 2;
inline constexpr int CalendarHelpContext = 3;
inline constexpr int AboutHelpContext = 7;
inline constexpr int SkyHelpContext = 8;
inline constexpr int HuangliHelpContext = 9;

// The page of the help for a context number, relative to the help project ("html/about.html"
// for AboutHelpContext); the welcome page for 0 or an unknown number.
QString HelpTopic(int Context);

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* Parent = nullptr);

    // Shows Topic, a page of the help project ("html/converter.html", optionally with
    // "#anchor"), and selects its entry in the contents.
    void ShowTopic(const QString& Topic);

    // The page shown, relative to the help project ("html/converter.html").
    QString CurrentTopic() const;

    // The resource address of Topic ("qrc:/help/html/index.html").
    static QUrl TopicUrl(const QString& Topic);

    // Finds Text on the page after the selection (Backward: before it), from the other end
    // once the end is reached; false when the page does not hold it.
    bool FindOnPage(const QString& Text, bool Backward = false);
    // Lists in SearchResults the pages of the contents that hold Text (any case), in
    // contents order; returns their topics.
    QStringList SearchAllPages(const QString& Text);

    // Opening afresh: the window fitted to the available screen of Near (its size at most
    // the screen's, the whole frame on it) and the history cleared, so that Back waits for a
    // move.
    void OpenFresh(const QWidget* Near);

protected:
    // The window's keys are its own: no shortcut of another window acts while it is active.
    // Escape and Ctrl+W close it, Ctrl+F goes to the find field, F3 and Shift+F3 find again,
    // Alt+Left and Alt+Right go back and forward.
    bool event(QEvent* Event) override;
    // A change of language: the window's texts, its contents and the page shown, in the new
    // language where the help has it (docs/help/<language>/), else in English.
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Tests reach them by their object names ("BackAction", "Contents", "Page"...).
    QToolBar* toolBar_;
    QAction* backAction_;     // Alt+Left
    QAction* forwardAction_;  // Alt+Right
    QAction* homeAction_;     // the welcome page
    QTreeWidget* contents_;   // the table of contents of the help project
    QTextBrowser* page_;
    QLineEdit* FindEdit;         // Ctrl+F; Enter finds on the page
    QAction* SearchAllAction;    // "Search all pages"
    QListWidget* SearchResults;  // the pages holding the searched text
    QSplitter* Splitter;

    void RetranslateUi();
    void FillContents();
    void LinkClicked(const QUrl& Link);
    void ContentsClicked(QTreeWidgetItem* Item);
    void PageChanged(const QUrl& Source);
    void ResultChosen(QListWidgetItem* Item);
    // Widens the contents so that every title shows whole.
    void FitContents();
};

// Help > Contents (F1) and the windows' context help. With help.chm beside the program and an
// application the desktop registers for CHM files, hands help.chm to that application
// (ShellOpenWith: its desktop entry's command, else ShellOpen) and returns nullptr, for every
// context but the About box's: the same viewer from every window, which cannot be asked for a
// page. While the viewer it started still runs it starts no other. Otherwise (and for the
// About box) shows the program's own help window on the context's page, in front, owned by
// Parent's window so that it stays usable over a modal box, and returns it; there is one such
// window, reused.
HelpWindow* ShowHelp(QWidget* Parent, int Context = ContentsHelpContext);

// The help context of Window (for the converter's F1 when Window is active): Context's page.
void SetHelpContext(QWidget* Window, int Context);
// The context SetHelpContext gave Window's window; ContentsHelpContext when none.
int HelpContextOf(const QWidget* Window);

// F1 inside Window shows the help on Context's page: for a modal box, which the converter's
// keys do not reach. Also sets Window's help context.
void InstallContextHelp(QWidget* Window, int Context);

}  // namespace almanix
