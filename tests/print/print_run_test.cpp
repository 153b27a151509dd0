/*
 * Tests a whole print run through the fixture's run helper. The printer dialog is answered, the
 * layout callback measures and draws on a Printer, and the pages are read back from the PDF with
 * the pdf_text helpers. Each outcome is checked: Printed, Cancelled before any layout, NotLaidOut
 * when the layout returns a failure, and PrinterFailed when output cannot start, the last two with
 * exactly one notice. The later tests open the real QtPrinterDialog and answer it from a timer.
 */
#include "print/print_backend.h"
#include "print/print_run.h"

#include "support/pdf_text.h"
#include "support/print_run_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tf {
namespace {

// An empty subclass that only names the fixture for these tests.
class PrintRun : public test::PrintRunFixture {};

TEST_F(PrintRun, MeasuresWithTheChosenPrintersFonts)
{
    double column9 = 0, column9Bold = 0, line12 = 0, width = 0;
    run([&](Printer& p) {
        p.setFontSize(9);
        column9 = p.columnWidth();
        p.setFontBold(true);
        column9Bold = p.columnWidth();
        p.setFontBold(false);
        p.setFontSize(12);
        line12 = p.textHeight();
        width = p.textWidth("Pregame Lineups");
        return LayoutFailure();
    });
    // The weighted average of the lowercase letters and the blank, not Qt's
    // average of every glyph (about 102 twips).
    EXPECT_NEAR(column9, 72, 3);
    EXPECT_NEAR(column9Bold, 74, 4);
    // Single-line spacing of "Times New Roman": 1.15 em.
    EXPECT_NEAR(line12, 276, 3);
    // 1500 to 2000 twips is 75 to 100 points for the title at 12 points.
    EXPECT_GT(width, 1500);
    EXPECT_LT(width, 2000);
}

TEST_F(PrintRun, DrawsTheLaidOutPagesIntoTheChosenPdfWithTheFontEmbedded)
{
    PrintOutcome outcome = run([](Printer& p) {
        p.setFontBold(true);
        p.setFontSize(24);
        p.moveTo(550, 250);
        p.print("Pregame Lineups");
        p.setFontSize(10);
        p.setFontBold(false);
        p.setCurrentX(1440);
        p.print("Second line");
        p.setDrawWidth(5);
        p.line(1440, 2880, 4320, 2880);
        p.circle(2880, 4320, 360);
        p.newPage();
        p.setFontItalic(true);
        p.moveTo(2880, 1440);
        p.print("Page two");
        return LayoutFailure();
    });
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_EQ(dialog.shown, 1);
    ASSERT_EQ(test::pdfPageCount(pdf), 2);

    // Twips from the printable area, a quarter inch (18 points) in from the
    // page's corner; a text's position is the top left of its line.
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const test::PdfWord* title = test::findWords(words, "Pregame Lineups");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->xMin, test::pdfPoints(550), 1);
    EXPECT_NEAR(title->yMin, test::pdfPoints(250), 1);
    const test::PdfWord* second = test::findWords(words, "Second line");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->xMin, test::pdfPoints(1440), 1);
    // The offset is 27.6 points, a 24-point line, because print moved down in the font it printed
    // with, before the size changed to 10.
    EXPECT_NEAR(second->yMin - title->yMin, 24 * 1.15, 1) << "one line of the 24-point font lower";
    const test::PdfWord* two = test::findWords(words, "Page two", 1);
    ASSERT_NE(two, nullptr);
    // moveTo(2880, 1440) on page two is 144 and 72 points, plus the 18-point margin.
    EXPECT_NEAR(two->xMin, 18 + 144, 1);
    EXPECT_NEAR(two->yMin, 18 + 72, 1);

    // "Times New Roman" is drawn with Liberation Serif, embedded.
    EXPECT_EQ(test::embeddedFonts(pdf), (std::vector<std::string>{"LiberationSerif-Bold", "LiberationSerif", "LiberationSerif-Italic"}));
}

// The sheets are laid out for Letter, on which a PDF file starts; a page
// that reaches past its paper (less a tenth of an inch) is drawn smaller as
// a whole, keeping its proportions.
TEST_F(PrintRun, APageThatReachesPastItsPaperIsDrawnSmallerWhole)
{
    // Each case names the paper, where Edge goes, the PDF page size to expect and whether the page
    // must be drawn smaller.
    struct Case {
        const char* name;
        std::optional<QPageSize::PageSizeId> paper; // changed in the dialog
        double edgeX, edgeY;                        // where "Edge" is printed
        test::PdfPageSize page;
        bool smaller;
    };
    // Edge at y 16000 twips is 800 points, 818 with the margin, which is past Letter's 792. So the
    // third case shrinks even though the paper stays Letter.
    const Case cases[] = {
        {"Letter, within it", std::nullopt, 11000, 14800, test::kLetterPoints, false},
        {"A4, too wide for it", QPageSize::A4, 11000, 14800, {595.28, 841.89}, true},
        {"Letter, too long for it", std::nullopt, 5000, 16000, test::kLetterPoints, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.paper = c.paper;
        // The previous case's file is deleted first, so every read below sees only this run's PDF.
        std::filesystem::remove(pdf);
        ASSERT_EQ(run([&](Printer& p) {
            p.printAt(5000, 5000, "Middle");
            p.printAt(c.edgeX, c.edgeY, "Edge");
            return LayoutFailure();
        }),
            PrintOutcome::Printed);
        const test::PdfPageSize page = test::pdfPageSize(pdf);
        EXPECT_NEAR(page.width, c.page.width, 0.5);
        EXPECT_NEAR(page.height, c.page.height, 0.5);
        const std::vector<test::PdfWord> words = test::pdfWords(pdf);
        EXPECT_TRUE(test::wordsOffThePage(words, page).empty());
        const test::PdfWord* middle = test::findWords(words, "Middle");
        const test::PdfWord* edge = test::findWords(words, "Edge");
        ASSERT_NE(middle, nullptr);
        ASSERT_NE(edge, nullptr);
        // A tenth of an inch (7.2 points) from the edge; the file rounds A4
        // to whole points.
        EXPECT_LE(edge->xMax, page.width - 7);
        EXPECT_LE(edge->yMax, page.height - 7);
        if (!c.smaller) {
            EXPECT_NEAR(middle->xMin, test::pdfPoints(5000), 1);
            EXPECT_NEAR(edge->xMin, test::pdfPoints(c.edgeX), 1);
            continue;
        }
        // Scaled about the origin: the positions keep their ratios.
        const double x = middle->xMin - 18;
        // Unscaled, Middle would stand 5000 / 20 = 250 points from the printable corner; less than
        // 248 shows the page shrank.
        EXPECT_LT(x, 5000 / 20.0 - 2);
        // Ratios are checked, not positions: in the too-long Letter case, x stays 5000/5000 = 1
        // and y is 16000/5000 = 3.2.
        EXPECT_NEAR((edge->xMin - 18) / x, c.edgeX / 5000, 0.015);
        EXPECT_NEAR((edge->yMin - 18) / (middle->yMin - 18), c.edgeY / 5000, 0.015);
    }
}

TEST_F(PrintRun, EachCopyChosenInTheDialogIsPrinted)
{
    // The three copies reach the layout through document().copies, and the single page laid out
    // appears three times in the PDF.
    dialog.copies = 3;
    int copiesLaidOut = 0;
    run([&](Printer& p) {
        copiesLaidOut = p.document().copies;
        p.print("One page");
        return LayoutFailure();
    });
    EXPECT_EQ(copiesLaidOut, 3);
    EXPECT_EQ(test::pdfPageCount(pdf), 3);
}

TEST_F(PrintRun, CancelEndsSilentlyBeforeAnythingIsLaidOut)
{
    // Cancelling must not call the layout, create the file or raise a notice.
    dialog.cancel = true;
    bool laidOut = false;
    EXPECT_EQ(run([&](Printer&) {
        laidOut = true;
        return LayoutFailure();
    }),
        PrintOutcome::Cancelled);
    EXPECT_FALSE(laidOut);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(prompts.notices.empty());
}

TEST_F(PrintRun, TheDialogsCloseIsHeardBeforeAnythingIsLaidOut)
{
    // Calls runPrintout directly to pass its last callback, which records when the dialog closed.
    // That comes after the dialog in both cases and before the layout, which a cancelled run never
    // reaches.
    for (bool cancel : {false, true}) {
        dialog.cancel = cancel;
        std::vector<std::string> order;
        dialog.whileShown = [&] { order.push_back("dialog"); };
        runPrintout(
            ctx, nullptr,
            [&](Printer&) {
                order.push_back("layout");
                return LayoutFailure();
            },
            [&] { order.push_back("closed"); });
        std::vector<std::string> expected = {"dialog", "closed", "layout"};
        if (cancel)
            expected.pop_back();
        EXPECT_EQ(order, expected) << (cancel ? "cancelled" : "chosen");
    }
}

TEST_F(PrintRun, AFailedLayoutPrintsNothingAndSaysWhatFailed)
{
    // The layout prints text before it fails, yet no file is written, and the one notice puts the
    // failure's text after "Nothing was printed."
    EXPECT_EQ(run([](Printer& p) {
        p.print("half a sheet");
        return LayoutFailure(unreadableFileText("app.path TF02\\Game\\TFRecords.dat"));
    }),
        PrintOutcome::NotLaidOut);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0],
        "Nothing was printed.  The file \"app.path TF02\\Game\\TFRecords.dat\" is missing or could not be read "
        "whole.");
}

TEST_F(PrintRun, APrinterThatCannotStartIsAFailedPrint)
{
    // An output file inside a folder that does not exist keeps the printer from starting.
    dialog.pdfFile = work.path() / "no such folder" / "sheet.pdf";
    EXPECT_EQ(run([](Printer& p) {
        p.print("text");
        return LayoutFailure();
    }),
        PrintOutcome::PrinterFailed);
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_EQ(prompts.notices[0], printerFailedText());
}

} // namespace
} // namespace tf

namespace tf {
namespace {

// Answers the real printer dialog once it is open: looks at it, then
// accepts or cancels it. The answer goes with `context`, so that one never
// given (no dialog came) cannot reach a later test.
void answerDialog(QObject& context, bool accept, QString& title, QStringList& printers)
{
    // A zero-delay singleShot fires when the event loop next runs, so it reaches a dialog opened
    // after it is set up. It then takes the visible QPrintDialog among the top-level windows and
    // gathers every combo box's items, where the printer names appear.
    QTimer::singleShot(0, &context, [accept, &title, &printers] {
        QPrintDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible())
                dialog = d;
        // A failed ASSERT here returns only from the lambda, so title and printers are left unset
        // and the test's later checks fail.
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (QComboBox* box : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                printers << box->itemText(i);
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(QtPrinterDialog, SelectAPrinterOffersAPdfFileAndRemembersTheLastOne)
{
    test::TempFolder work;
    const QString file = QString::fromStdString((work.path() / "game.pdf").string());
    QtPrinterDialog dialog;
    QString title;
    QStringList printers;
    QObject answers;

    // A cancel returns false but still records the title and the offered printers. When the
    // default output is PDF, its page size is Letter.
    QPrinter cancelled;
    answerDialog(answers, false, title, printers);
    EXPECT_FALSE(dialog.choose(cancelled, nullptr));
    EXPECT_EQ(title, "Select a Printer");
    EXPECT_TRUE(printers.contains("Print to File (PDF)")) << printers.join(", ").toStdString();
    if (cancelled.outputFormat() == QPrinter::PdfFormat)
        EXPECT_EQ(cancelled.pageLayout().pageSize().id(), QPageSize::Letter) << "a PDF file starts on Letter";

    // An accepted dialog keeps the output file the printer already names.
    QPrinter first;
    first.setOutputFileName(file);
    answerDialog(answers, true, title, printers);
    ASSERT_TRUE(dialog.choose(first, nullptr));
    EXPECT_EQ(first.outputFileName(), file);

    // A fresh QPrinter gets the same file and PDF format from the same QtPrinterDialog object.
    QPrinter next;
    answerDialog(answers, true, title, printers);
    ASSERT_TRUE(dialog.choose(next, nullptr));
    EXPECT_EQ(next.outputFileName(), file) << "the file chosen last is offered again";
    EXPECT_EQ(next.outputFormat(), QPrinter::PdfFormat);
}

} // namespace
} // namespace tf
