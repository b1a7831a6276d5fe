// Copy and print of all calendars, driven from the converter window: the seven lines on the
// clipboard after the entries a user makes, and printing with no printer, with a job that
// cannot start, to a PDF file and to the PDF file offered when printing fails. The clock is
// fixed at 1 January 2002, 14:05:09.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "converter_controls.h"
#include "rtl/datetime.h"
#include "rtl/format_settings.h"
#include "ui/all_calendars.h"
#include "ui/controls/message_box.h"
#include "ui/controls/spin_edit.h"
#include "ui/main_form.h"

using namespace almanix;

namespace {

const TDateTime Now_ = 37257.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0;  // 1 Jan 2002 14:05:09

struct Message {
    QString text;
    QString caption;
};

// The converter on a fixed clock, with English settings and a 24-hour long time format, and a
// message-box recorder.
struct Converter {
    QList<Message> messages;
    LocalClock oldClock = SetLocalClock([] { return Now_; });
    MessageBoxFunction oldBox =
        SetMessageBoxFunction([this](const QString& text, const QString& caption, MsgIcon) {
            messages.append({text, caption});
        });
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
    ConverterControls ui{*form};

    Converter() {
        FormatSettings = TFormatSettings{};
        FormatSettings.LongTimeFormat = "hh:nn:ss";
        form->FillPanelsWithToday();
    }
    ~Converter() {
        form.reset();
        SetLocalClock(oldClock);
        SetMessageBoxFunction(oldBox);
        FormatSettings = TFormatSettings{};
    }
    TMainForm* operator->() { return form.get(); }
};

// The clipboard's plain text: each line ended by LF (CR LF would show as stray ^M in Linux
// programs).
QString Text(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestAllCalendars : public QObject {
    Q_OBJECT

private slots:
    void ctrlYCopiesTheSevenLines_data() {
        QTest::addColumn<QString>("entry");  // what the user does before copying
        QTest::addColumn<QStringList>("lines");
        const QString time = QStringLiteral("Time: 14:05:09");
        // Today in the other panels, as 1 January 2002 at 14:05:09 shows.
        const QStringList today = {"Chinese: Day:18 Month:11 Year:18",
                                   " Cycle:78 Stem: Xin Zodiac: Snake",
                                   "Jewish: Day:17 Month: Tevet Year:5762",
                                   "Julian: 2452276.08690972 days.",
                                   "",
                                   time};
        QTest::newRow("25 December 2002 converted")
            << "25/12/2002"
            << QStringList{"Gregorian: Month:12 Day:25 Year:2002",
                           "Chinese: Day:22 Month:11 Year:19",
                           " Cycle:78 Stem: Ren Zodiac: Horse",
                           "Jewish: Day:20 Month: Tevet Year:5763",
                           "Julian: 2452633.5 days.",
                           "",
                           time};
        QTest::newRow("invalid Gregorian entry kept in line 1")
            << "31/4/2002" << QStringList{"Gregorian: Month:4 Day:31 Year:2002"} + today;
        QTest::newRow("3000 typed, not yet clamped")
            << "typed 3000" << QStringList{"Gregorian: Month:1 Day:1 Year:3000"} + today;
    }
    void ctrlYCopiesTheSevenLines() {
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        Converter c;
        c->show();
        QVERIFY(QTest::qWaitForWindowActive(c.form.get()));
        if (entry == "typed 3000") {
            c.ui.GYear->SetText(QStringLiteral("3000"));
        } else {
            const QStringList dmy = entry.split('/');
            c.ui.GDay->SetValue(dmy[0].toInt());
            c.ui.GMonth->SetValue(dmy[1].toInt());
            c.ui.GYear->SetValue(dmy[2].toInt());
            QTest::mouseClick(c.ui.GConvert, Qt::LeftButton);
        }
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(c.form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), Text(lines));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        QCOMPARE(c.messages.size(), entry.startsWith("31/") ? 1 : 0);
        QCOMPARE(c.ui.GYear->Text(), lines[0].section(':', -1));  // nothing clamped or converted
    }

    // The printer's output is a PDF file, so that a job that starts writes one; the check
    // stands for "no printer". When printing fails the box offers a PDF file instead: the
    // offer declined, the file dialog cancelled, or a file chosen there.
    void printing_data() {
        QTest::addColumn<bool>("printerUsable");  // what the printer check says
        QTest::addColumn<QString>("pdfFile");     // the printer's, relative to a scratch folder
        QTest::addColumn<QString>("offer");       // "declined", "cancelled" or the file chosen
        QTest::addColumn<QString>("written");     // the file that holds the job, "" for none
        QTest::addColumn<int>("boxes");           // failure boxes shown
        QTest::newRow("no printer, offer declined") << false << "out.pdf"
                                                    << "declined"
                                                    << "" << 1;
        QTest::newRow("job cannot start") << true << "missing/folder/out.pdf"
                                          << "declined"
                                          << "" << 1;
        QTest::newRow("PDF file") << true << "out.pdf"
                                  << "declined"
                                  << "out.pdf" << 0;
        QTest::newRow("no printer, dialog cancelled") << false << "out.pdf"
                                                      << "cancelled"
                                                      << "" << 1;
        QTest::newRow("no printer, PDF file chosen") << false << "out.pdf"
                                                     << "chosen.pdf"
                                                     << "chosen.pdf" << 1;
        QTest::newRow("job cannot start, PDF file chosen") << true << "missing/folder/out.pdf"
                                                           << "chosen.pdf"
                                                           << "chosen.pdf" << 1;
        QTest::newRow("no printer, chosen file cannot be written") << false << "out.pdf"
                                                                   << "missing/chosen.pdf"
                                                                   << "" << 2;
    }
    void printing() {
        QFETCH(bool, printerUsable);
        QFETCH(QString, pdfFile);
        QFETCH(QString, offer);
        QFETCH(QString, written);
        QFETCH(int, boxes);
        QTemporaryDir scratch;
        Converter c;
        QStringList offers;  // the offer button of each box that had one
        const OfferBoxFunction oldOfferBox = SetOfferBoxFunction(
            [&](const QString& text, const QString& caption, MsgIcon, const QString& button) {
                c.messages.append({text, caption});
                offers.append(button);
                return offer != "declined";
            });
        const PdfFileDialog oldDialog = SetPdfFileDialog(
            [&] { return offer == "cancelled" ? QString() : scratch.filePath(offer); });
        const PrinterCheck oldCheck = printerUsable
                                          ? SetPrinterCheck({})
                                          : SetPrinterCheck([](const QPrinter&) { return false; });
        CurrentPrinter().setOutputFormat(QPrinter::PdfFormat);
        CurrentPrinter().setOutputFileName(scratch.filePath(pdfFile));
        c.ui.Print1->trigger();
        SetPrinterCheck(oldCheck);
        SetPdfFileDialog(oldDialog);
        SetOfferBoxFunction(oldOfferBox);
        QCOMPARE(CurrentPrinter().outputFileName(),
                 scratch.filePath(pdfFile));  // not switched to the chosen file
        CurrentPrinter().setOutputFileName({});

        QVERIFY(!QGuiApplication::overrideCursor());  // no busy cursor left behind
        QCOMPARE(c.messages.size(), boxes);
        for (const Message& m : c.messages) {
            QCOMPARE(m.text,
                     QStringLiteral("Printing cannot proceed, please check the printer out !"));
            QCOMPARE(m.caption, QStringLiteral("Printer's trouble?"));
        }
        if (boxes > 0) QCOMPARE(offers.value(0), QStringLiteral("Print to PDF File..."));
        QCOMPARE(offers.size(), boxes > 0 ? 1 : 0);  // a second failure box offers nothing more
        for (const QString& file : {pdfFile, offer})
            if (file != written && file != "declined" && file != "cancelled")
                QVERIFY2(!QFile::exists(scratch.filePath(file)), qPrintable(file));
        if (!written.isEmpty()) {
            QFile pdf(scratch.filePath(written));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF"));
            // The job title is the document's title, in UTF-16.
            QVERIFY(bytes.contains(QByteArray("/Title (\xfe\xff\0A\0l\0m\0a\0n\0i\0x)", 22)));
        }
    }
};

QTEST_MAIN(TestAllCalendars)
#include "all_calendars_test.moc"
