/*
 * Tests printing the Starting Lineups sheet from the main menu, through a fake printer dialog that
 * writes a PDF. SetUp starts a first run, writes the game's attendance file and puts coaches and
 * officials into the session. It also hooks the dialog so the menu's state is recorded while the
 * dialog is open. The tests then press the menu's lineups command and check the printed PDF, a
 * cancelled dialog, and a missing records file.
 */
#include "print/checklist_window.h"
#include "print/print_backend.h"
#include "print/print_controller.h"
#include "printouts/lineups_sheet.h"

#include "core/window_style.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "teams/first_run_fixture.h"

#include <QPrinter>

namespace tf {
namespace {

using test::kGame;
using test::quotedLines;

// Print Starting Lineups of the sample game, from the main menu through the
// printer dialog to a PDF file.
class LineupsWindowTest : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        dialog.pdfFile = pdf;
        // Pointing the context at the fake dialog routes the print through it, so it writes to
        // `pdf` instead of a real printer.
        ctx().printerDialog = &dialog;
        firstStart();
        work.write(kGame + "TFAttendance.dat", quotedLines({"7:00 PM", "Pine Hollow Ice Center", "412", "Pat Keller",
                                                   "Saturday, December 12, 2026", "2", "Attendance"}));
        // The game's coaches and officials, as their windows would leave them.
        SetupState& setup = session.setup;
        setup.coaches.lstHomeCoach = SortedList({"Halvorsen, Greta"});
        setup.coaches.lstVisitingCoach = SortedList({"Brekke, Martin"});
        setup.officials.lstGameLinesmen = SortedList({"Delgado, Rosa"});
        setup.officials.lstGameReferees = SortedList({"Fairbanks, Neil"});
        // Rebuilds the game's officials list from the linesmen and referees just set; the sheet
        // later prints "(Ref) Fairbanks, Neil" from it.
        RebuildGameOfficials(setup.officials);
        // What the printer dialog sees behind it.
        dialog.whileShown = [this] {
            // Recorded from inside the dialog because the menu is back at rest once printing ends:
            // the printer button is hidden again and call-remember is shown.
            printerButtonShown = !menu()->cmdPrint->isHidden() && menu()->cmdCallRemember->isHidden();
            printerButtonFace = ui::buttonColor(menu()->cmdPrint);
        };
    }

    // The state the menu must return to after every outcome: visible, call-remember shown, printer
    // button hidden and no checklist window.
    void expectMenuAtRest()
    {
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
        EXPECT_TRUE(menu()->cmdPrint->isHidden());
        EXPECT_FALSE(ctx().print->checklist()->isVisible()) << "no checklist for the lineups";
    }

    test::FakePrinterDialog dialog;
    std::filesystem::path pdf = work.path() / "lineups.pdf";
    bool printerButtonShown = false;
    QColor printerButtonFace;
};

TEST_F(LineupsWindowTest, PrintsTheSheetIntoThePdfChosenWhereItWasLaidOut)
{
    dialog.copies = 2;
    // Cleared first so that the later check proves printing the lineups leaves the game-log flag
    // untouched.
    session.GameLogVisited = 0;
    menu()->cmdPPR->click();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.shownOver, menu());
    EXPECT_TRUE(printerButtonShown) << "the printer button stands in for Print Scoresheet during the printout";
    EXPECT_EQ(printerButtonFace, ui::kYellow);
    expectMenuAtRest();
    EXPECT_EQ(session.print.PendingPrintout, "pressreport");
    EXPECT_EQ(session.GameLogVisited, 0);
    // Printing adds no notice of its own; the one notice is the first-run message.
    EXPECT_EQ(prompts.notices.size(), 1u) << "the first-run message only";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Two copies of a one-page sheet make two PDF pages.
    EXPECT_EQ(test::pdfPageCount(pdf), 2) << "two copies of the one page";
    EXPECT_EQ(test::offTheLetterPage(pdf), "");

    // Every text stands where the layout put it (the printable area begins
    // a quarter inch, 18 points, in from the page's corner).
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Lays the sheet out again on a printer prepared like the real run, so its text positions can
    // be compared with the words in the PDF.
    preparePrinter(printer);
    PrinterFontMetrics metrics(printer);
    Printer laidOut(metrics);
    ASSERT_EQ(printLineupsSheet(laidOut, store, OfficialsAndCoachesOf(session.setup), session.teams.classification,
                  session.teamNames),
        std::nullopt);
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const std::vector<PrintedText> texts = laidOut.document().pages[0].texts();
    // More than 40 texts ensures the loop below checks a real layout rather than passing over an
    // almost empty page.
    EXPECT_GT(texts.size(), 40u);
    for (const PrintedText& text : texts) {
        double x = test::pdfPoints(text.x), y = test::pdfPoints(text.y);
        // Each text must sit at the same position on both copies.
        for (int page = 0; page < 2; ++page)
            EXPECT_NE(test::findWords(words, text.text, page, x, y), nullptr)
                << "page " << page + 1 << ": \"" << text.text << "\" at " << x << ", " << y;
    }
    EXPECT_NE(test::findWords(words, "Pregame Lineups"), nullptr);
    EXPECT_NE(test::findWords(words, "Moose River at Wolf Lake Falls"), nullptr);
    EXPECT_NE(test::findWords(words, "(Ref) Fairbanks, Neil"), nullptr);

    // "Times New Roman" bold, drawn with the Liberation Serif embedded.
    const std::vector<test::PdfFont> fonts = test::pdfFonts(pdf);
    // Every text is drawn in the one bold face, so exactly one font is in the file.
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].name, "LiberationSerif-Bold");
    EXPECT_TRUE(fonts[0].embedded);
}

TEST_F(LineupsWindowTest, CancelInThePrinterDialogPrintsNothingAndSaysNothing)
{
    dialog.cancel = true;
    menu()->cmdPPR->click();
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(prompts.notices.size(), 1u);
    expectMenuAtRest();
}

TEST_F(LineupsWindowTest, AFileThatCannotBeReadPrintsNothingAndTheNoticeNamesIt)
{
    // Removing the records file makes the print fail before the dialog writes anything; the second
    // notice must name that file.
    std::filesystem::remove(work.path() / (kGame + "TFRecords.dat"));
    menu()->cmdPPR->click();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(prompts.notices.size(), 2u);
    EXPECT_EQ(prompts.notices[1],
        "Nothing was printed.  The file \"app.path TF02\\Game\\TFRecords.dat\" is missing or could not be read whole.");
    expectMenuAtRest();
}

} // namespace
} // namespace tf
