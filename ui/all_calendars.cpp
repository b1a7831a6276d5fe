#include "ui/all_calendars.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <exception>
#include <memory>
#include <utility>

#include "rtl/date_format.h"
#include "rtl/datetime.h"
#include "ui/controls/language.h"
#include "ui/controls/message_box.h"

namespace almanix {

namespace {

QPrinter* processPrinter = nullptr;

QString AskPdfFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), PrintToPdfOfferText().chopped(3),
        QDir(folder).filePath(PrintJobTitle + QStringLiteral(".pdf")),
        QCoreApplication::translate("almanix::AllCalendars", "PDF files (*.pdf)"));
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
    return name;
}

PdfFileDialog& CurrentPdfDialog() {
    static PdfFileDialog dialog = AskPdfFile;
    return dialog;
}

PrinterCheck& CurrentCheck() {
    static PrinterCheck check = PrinterIsUsable;
    return check;
}

// The wait cursor while the job runs, taken away on every way out.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A font given in screen pixels, in whole points for the printer (96 pixels an inch on
// screen): 11 pixels print as 8 points.
QFont PrinterFont(QFont Font) {
    if (Font.pixelSize() > 0) Font.setPointSize(qRound(Font.pixelSize() * 72.0 / 96.0));
    return Font;
}

// Lines as a document in Font, one paragraph a line, each followed by a paragraph break.
std::unique_ptr<QTextDocument> LinesDocument(const QStringList& Lines, const QFont& Font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Font);
    QTextCursor cursor(document.get());
    for (const QString& line : Lines) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(line);
        cursor.insertBlock();
    }
    return document;
}

// One job: the text laid out from the top-left corner of the printable area, wrapped at its
// width, one printable area a page. False when the job cannot start or fails; a job that fails
// after starting is aborted.
bool PrintDocument(const QTextDocument& Source, QPrinter& Printer) {
    Printer.setDocName(PrintJobTitle);
    Printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&Printer)) return false;
    std::unique_ptr<QTextDocument> document(Source.clone());
    document->setDefaultFont(PrinterFont(Source.defaultFont()));
    document->documentLayout()->setPaintDevice(&Printer);
    document->setDocumentMargin(0);
    const QSizeF page = Printer.pageRect(QPrinter::DevicePixel).size();
    document->setPageSize(page);
    const int pages = document->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !Printer.newPage()) {
            Printer.abort();
            return false;
        }
        const QRectF area(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -area.top());
        document->drawContents(&painter, area);
        painter.restore();
    }
    if (!painter.end()) return false;
    return Printer.printerState() != QPrinter::Error && Printer.printerState() != QPrinter::Aborted;
}

}  // namespace

QString PrintFailureTextNow() {
    return QCoreApplication::translate("almanix::AllCalendars", PrintFailureSource);
}
QString PrintFailureCaptionText() {
    return QCoreApplication::translate("almanix::AllCalendars", PrintFailureCaptionSource);
}
QString PrintToPdfOfferText() {
    return QCoreApplication::translate("almanix::AllCalendars", PrintToPdfOfferSource);
}

QStringList AllCalendarsLines(const AllCalendarsEntries& E) {
    const auto n = [](int v) { return Isolated(QString::number(v)); };
    return {
        QCoreApplication::translate("almanix::AllCalendars", "Gregorian: Month:%1 Day:%2 Year:%3")
            .arg(n(E.GMonth), n(E.GDay), n(E.GYear)),
        QCoreApplication::translate("almanix::AllCalendars", "Chinese: Day:%1 Month:%2 Year:%3")
            .arg(n(E.CDay), n(E.CMonth), n(E.CYear)),
        QCoreApplication::translate("almanix::AllCalendars", " Cycle:%1 Stem: %2 Zodiac: %3")
            .arg(n(E.CCycles), E.CStem, E.CZodiac),
        QCoreApplication::translate("almanix::AllCalendars", "Jewish: Day:%1 Month: %2 Year:%3")
            .arg(n(E.JeDay), E.JeMonthName, n(E.JeYear)),
        QCoreApplication::translate("almanix::AllCalendars", "Julian: %1 days.")
            .arg(Isolated(E.JuDay)),
    };
}

QStringList AllCalendarsText(const AllCalendarsEntries& Entries) {
    QStringList lines = AllCalendarsLines(Entries);
    lines.append(QString());
    lines.append(QCoreApplication::translate("almanix::AllCalendars", "Time: %1")
                     .arg(Isolated(QString::fromStdString(TimeToStr(Time())))));
    return lines;
}

void CopyAllText(const QStringList& Lines, const QFont& Font) {
    auto* data = new QMimeData;
    data->setHtml(QTextDocumentFragment(LinesDocument(Lines, Font).get()).toHtml());
    // Each line ended as text files end lines on this system: LF here, CR LF on Windows.
#ifdef Q_OS_WIN
    const QString end = QStringLiteral("\r\n");
#else
    const QString end = QStringLiteral("\n");
#endif
    data->setText(Lines.join(end) + end);
    QApplication::clipboard()->setMimeData(data);
}

void PrintAllText(const QStringList& Lines, const QFont& Font) {
    // One job on Printer, or false; Check first when given.
    const auto print = [&](QPrinter& Printer, const PrinterCheck& Check) {
        BusyCursor busy;
        try {
            return (!Check || Check(Printer)) &&
                   PrintDocument(*LinesDocument(Lines, Font), Printer);
        } catch (const std::exception&) {
            return false;
        }
    };
    if (print(CurrentPrinter(), CurrentCheck())) return;
    QApplication::beep();
    if (!MessageBoxWithOffer(PrintFailureTextNow(), PrintFailureCaptionText(), MsgIcon::Warning,
                             PrintToPdfOfferText()))
        return;
    const QString file = CurrentPdfDialog()();
    if (file.isEmpty()) return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    if (print(pdf, {})) return;
    QApplication::beep();
    MessageBox(PrintFailureTextNow(), PrintFailureCaptionText(), MsgIcon::Warning);
}

PdfFileDialog SetPdfFileDialog(PdfFileDialog Dialog) {
    return std::exchange(CurrentPdfDialog(),
                         Dialog ? std::move(Dialog) : PdfFileDialog(AskPdfFile));
}

void ShowPrinterSetup(QWidget* Parent) {
    QPrintDialog dialog(&CurrentPrinter(), Parent);
    dialog.setWindowTitle(QCoreApplication::translate("almanix::AllCalendars", "Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog chooses the printer only; its confirming button does not print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QCoreApplication::translate("almanix::AllCalendars", "OK"));
    dialog.exec();  // a confirmed choice is already in the printer
}

QPrinter& CurrentPrinter() {
    if (!processPrinter) {
        processPrinter = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete processPrinter;
            processPrinter = nullptr;
        });
    }
    return *processPrinter;
}

bool PrinterIsUsable(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat) return !Printer.outputFileName().isEmpty();
    return Printer.isValid() && !Printer.printerName().isEmpty() &&
           QPrinterInfo::availablePrinterNames().contains(Printer.printerName());
}

PrinterCheck SetPrinterCheck(PrinterCheck Check) {
    return std::exchange(CurrentCheck(), Check ? std::move(Check) : PrinterCheck(PrinterIsUsable));
}

}  // namespace almanix
