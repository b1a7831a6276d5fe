// TInfoForm: the About box, and the Help menu's openings of the help file and the home page.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace almanix {

class TURLLabel;

// The product's home page and contact mail address.
inline constexpr char HomePageAddress[] = "http://www.almanix.example/";
inline constexpr char ContactMailAddress[] = "info@almanix.example";

// Full path of "help.chm" in the folder of the program's executable.
QString HelpFilePath();

// Help > Almanix home page: opens HomePageAddress through ShellOpen.
void OpenHomePage();

class TInfoForm : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* Parent = nullptr);

    // Help > About: selects the About page and shows the box modally; returns when the box
    // is closed, with its result (Accepted).
    int ShowAbout();

    // Closes the box with the result OK (Accepted).
    void BitBtn3Click();

    // Escape and the window system's close request close the box as BitBtn3Click does.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;  // centres the box on its screen
    void changeEvent(QEvent* Event) override;    // a change of language

private:
    // Tests reach them by their object names ("PageControl1", "URLLabel1", "BitBtn3"...).
    QTabWidget* PageControl1;
    QWidget* AboutTabSheet;
    QFrame* Panel1;
    QLabel* Image1;        // the logo
    QLabel* Label7;        // "Almanix 1.0"
    TURLLabel* URLLabel1;  // home page
    TURLLabel* URLLabel2;  // contact mail
    QPushButton* BitBtn3;  // "Close"
};

}  // namespace almanix
