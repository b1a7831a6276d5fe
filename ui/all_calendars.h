// Copy and print of all calendars: the converter's four panels as seven lines of text, put on
// the clipboard or printed as one job straight from the lines.
//
// The seven lines, each ended by a line end (the last one too):
//   Gregorian: Month:<m> Day:<d> Year:<y>
//   Chinese: Day:<d> Month:<m> Year:<y>
//    Cycle:<c> Stem: <stem> Zodiac: <animal>          (starts with a space)
//   Jewish: Day:<d> Month: <month name> Year:<y>
//   Julian: <Julian day text> days.
//   (empty)
//   Time: <current local time of day, long time format>
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFont;
class QPrinter;
class QWidget;

namespace almanix {

// What the panels show at the moment: the numbers as the spin fields read them (unclamped,
// the minimum for text that is no number) and the texts of the lists and of the Julian day.
struct AllCalendarsEntries {
    int GMonth = 0, GDay = 0, GYear = 0;
    int CDay = 0, CMonth = 0, CYear = 0, CCycles = 0;
    QString CStem, CZodiac;  // "" when no item is selected
    int JeDay = 0;
    QString JeMonthName;
    int JeYear = 0;
    QString JuDay;
};

// Lines 1 to 5, without line ends.
QStringList AllCalendarsLines(const AllCalendarsEntries& Entries);

// The seven lines: lines 1 to 5, the empty line 6 and line 7, which carries the time of day of
// Now() formatted by the long time format of the process-wide format settings.
QStringList AllCalendarsText(const AllCalendarsEntries& Entries);

// Puts Lines on the clipboard as plain text, each line ended by a carriage return and a line
// feed, and as rich text in Font. When the clipboard cannot be taken nothing is copied and
// nothing is said.
void CopyAllText(const QStringList& Lines, const QFont& Font);

// Title of the print job, the name the print queue shows.
inline const QString PrintJobTitle = QStringLiteral("Almanix");
inline constexpr char PrintFailureSource[] = QT_TRANSLATE_NOOP(
    "almanix::AllCalendars", "Printing cannot proceed, please check the printer out !");
inline constexpr char PrintFailureCaptionSource[] =
    QT_TRANSLATE_NOOP("almanix::AllCalendars", "Printer's trouble?");
// The button of the failure box that prints to a PDF file instead.
inline constexpr char PrintToPdfOfferSource[] =
    QT_TRANSLATE_NOOP("almanix::AllCalendars", "Print to PDF File...");
// The English texts, and the texts in the interface's language.
inline const QString PrintFailureText = QString::fromLatin1(PrintFailureSource);
inline const QString PrintFailureCaption = QString::fromLatin1(PrintFailureCaptionSource);
inline const QString PrintToPdfOffer = QString::fromLatin1(PrintToPdfOfferSource);
QString PrintFailureTextNow();
QString PrintFailureCaptionText();
QString PrintToPdfOfferText();

// Prints Lines as one job titled PrintJobTitle on CurrentPrinter(): a QTextDocument in Font,
// wrapped at the page width, over as many pages as it takes. When the printer check
// refuses the printer or the job cannot be started or fails: beeps and shows the warning box
// PrintFailureText / PrintFailureCaption with a PrintToPdfOffer button beside OK. OK ends
// there; the offer asks for a file through the PDF file dialog and prints the same job to it
// (CurrentPrinter() stays as it was); should that fail too, the warning box comes once more,
// without the offer. The busy cursor shown while printing is gone on return, whatever happened.
void PrintAllText(const QStringList& Lines, const QFont& Font);

// Asks for the PDF file to print to (a save dialog over the active window); "" when cancelled.
// Replaceable for tests; an empty function restores the real dialog. Returns the previous one.
using PdfFileDialog = std::function<QString()>;
PdfFileDialog SetPdfFileDialog(PdfFileDialog Dialog);

// The printer set-up dialog for CurrentPrinter(), modal over Parent. When the user confirms,
// the printer and settings chosen there (a printer of the system, or a PDF file) are used by
// later prints of this run.
void ShowPrinterSetup(QWidget* Parent);

// The process's one printer: the system's default printer, or PDF output while none is set up.
// Created on first use; needs the application object, and goes with it.
QPrinter& CurrentPrinter();

// Whether a job can be started on Printer: a printer of the system that it knows, or PDF
// output with a file name.
bool PrinterIsUsable(const QPrinter& Printer);

// Replaces the check PrintAllText asks before printing (an empty function restores
// PrinterIsUsable); returns the previous one.
using PrinterCheck = std::function<bool(const QPrinter& Printer)>;
PrinterCheck SetPrinterCheck(PrinterCheck Check);

}  // namespace almanix
