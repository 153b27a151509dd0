/*
 * Tests the print commands end to end through the windows. Each test names the PDF that the fake
 * printer dialog will write, clicks a button on the main menu or the roster window, and then reads
 * the file back. The checks cover the page count, where words stand, which fonts are embedded and
 * whether text stays on the paper. The fixture runs the first start so the sample teams exist,
 * drops any notices that start raised, and hands the fake dialog to the context so every print in
 * a test goes through it. The failure cases delete a game file and expect no PDF and exactly one
 * notice that names the file.
 */
#include "printouts/printout_controller.h"

#include "teams/roster_controller.h"
#include "teams/roster_window.h"

#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "teams/first_run_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace tf {
namespace {

using test::pdfPoints;

class PrintoutsTest : public test::FirstRunFixture {
protected:
    // Fields such as pdfFile, copies, paper and cancel steer the next print; shown and shownOver
    // record how often and over which window the dialog was opened.
    test::FakePrinterDialog dialog;

    void SetUp() override
    {
        firstStart();
        // Notices from the first start are dropped so each test's check that no notice was raised
        // sees only its own print.
        prompts.notices.clear();
        ctx().printerDialog = &dialog;
    }

    // Must be called before the click, since the dialog writes whatever file it holds when the
    // print runs.
    std::filesystem::path pdfNamed(const std::string& name)
    {
        dialog.pdfFile = work.path() / name;
        return dialog.pdfFile;
    }

    // Both coordinates are sheet units turned into points by pdfPoints, with a tolerance of 1.5
    // points across and 2 down; the ASSERT only leaves this helper, not the calling test.
    static void expectAt(const std::vector<test::PdfWord>& words, const std::string& text, double x, double y)
    {
        const test::PdfWord* word = test::findWords(words, text);
        ASSERT_NE(word, nullptr) << text;
        EXPECT_NEAR(word->xMin, pdfPoints(x), 1.5) << text;
        EXPECT_NEAR(word->yMin, pdfPoints(y), 2) << text; // the top of the line holds the glyphs' ascent
    }

    // A single word standing at (x, y), wherever pdftotext lists it.
    static bool wordAt(const std::vector<test::PdfWord>& words, const std::string& text, double x, double y)
    {
        // Unlike expectAt, x here is already in PDF points while y is still in sheet units, so
        // callers convert x themselves.
        return std::any_of(words.begin(), words.end(), [&](const test::PdfWord& w) {
            return w.text == text && std::abs(w.xMin - x) < 1.5 && std::abs(w.yMin - pdfPoints(y)) < 2;
        });
    }

    static std::vector<std::string> sortedEmbeddedFonts(const std::filesystem::path& pdf)
    {
        std::vector<std::string> names = test::embeddedFonts(pdf);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PrintoutsTest, MainMenuPrintsThePregameRostersOfTheSampleTeams)
{
    auto pdf = pdfNamed("rosters.pdf");
    menu()->cmdPrintRosters->click();

    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.shownOver, menu());
    EXPECT_TRUE(menu()->isVisible());
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    EXPECT_EQ(test::offTheLetterPage(pdf), "");
    test::keepPictures(pdf, "rosters");

    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    expectAt(words, "Tallyforge Pregame Rosters", 500, 150);
    expectAt(words, "Moose River (VISITOR)", 500, 1300);
    expectAt(words, "Wolf Lake Falls (HOME)", 6000, 1300);
    expectAt(words, "01 Evan Lindgren", 750, 4200);
    // The twentieth row stands 19 pitches of 300 below the first: 4200 + 5700 = 9900.
    expectAt(words, "30 Dylan Moravec", 750, 4200 + 19 * 300);
    expectAt(words, "01 Micah Torvik", 6250, 4200);
    // The grade and position texts begin with a blank: their words stand a
    // blank's width to the right.
    const double lastRow = 4200 + 19 * 300;
    EXPECT_TRUE(wordAt(words, "Sr", pdfPoints(10000) + 3.5, lastRow));
    EXPECT_TRUE(wordAt(words, "G", pdfPoints(10750) + 3.5, lastRow));

    // Sorting makes the check independent of the order the PDF lists its fonts in; only the
    // regular and bold serif faces may appear.
    EXPECT_EQ(sortedEmbeddedFonts(pdf), (std::vector<std::string>{"LiberationSerif", "LiberationSerif-Bold"}));
}

TEST_F(PrintoutsTest, MainMenuPrintsTheGameWorksheet)
{
    auto pdf = pdfNamed("worksheet.pdf");
    // Two copies are expected to give two pages of one worksheet each.
    dialog.copies = 2;
    menu()->cmdPrintTally->click();

    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_EQ(dialog.shownOver, menu());
    ASSERT_EQ(test::pdfPageCount(pdf), 2); // one page a copy
    EXPECT_EQ(test::offTheLetterPage(pdf), "");
    test::keepPictures(pdf, "worksheet");

    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    expectAt(words, "Tallyforge Worksheet -", 450, 250);
    expectAt(words, "Moose River (Visitor)", 600, 1595);
    expectAt(words, "Shots on Wolf Lake Falls Goaltender #____", 600, 1910);
    expectAt(words, "Tabulate data and enter into computer", 700, 6175);
    expectAt(words, "Optional shot charts", 2650, 6600);
    expectAt(words, "Game Notes", 8100, 7000);
    expectAt(words, "records, time outs,", 6950, 7550 + 230);
    // The lone "3" is matched in any order of words, at x 3350 and 975 below 12700.
    EXPECT_TRUE(wordAt(words, "3", pdfPoints(3350), 12700 + 975));

    EXPECT_EQ(sortedEmbeddedFonts(pdf), (std::vector<std::string>{"LiberationSerif", "LiberationSerif-Bold"}));
}

// Letter is where the sheet was laid out; on A4, narrower, it is drawn a
// little smaller and its longest lines still end on the paper.
TEST_F(PrintoutsTest, PregameRostersOnA4KeepTheirLongestLinesOnThePaper)
{
    auto pdf = pdfNamed("rosters-a4.pdf");
    dialog.paper = QPageSize::A4;
    menu()->cmdPrintRosters->click();

    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    test::keepPictures(pdf, "rosters-a4");
    const test::PdfPageSize page = test::pdfPageSize(pdf);
    // 595 points is the width of A4, narrower than the letter page the sheet was laid out on.
    EXPECT_NEAR(page.width, 595, 0.5);
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    EXPECT_TRUE(test::wordsOffThePage(words, page).empty());
    const test::PdfWord* thanks = test::findWords(words, "Thank you.");
    ASSERT_NE(thanks, nullptr);
    // Each longest line must end at least 7 points short of the paper's right edge.
    EXPECT_LT(thanks->xMax, page.width - 7);
    const test::PdfWord* time = test::findWords(words, "Time:________AM/PM");
    ASSERT_NE(time, nullptr);
    EXPECT_LT(time->xMax, page.width - 7);
}

TEST_F(PrintoutsTest, RosterWindowPrintsWithItsOwnDialogAndLeadsToTheMainMenu)
{
    menu()->cmdRosters->click();
    // The roster window is reached through the roster controller after the menu button opens it.
    frmRosters* roster = ctx().rosters->rosterWindow();
    ASSERT_TRUE(roster->isVisible());

    auto pdf = pdfNamed("from roster window.pdf");
    roster->cmdPrintRosters->click();
    EXPECT_EQ(dialog.shownOver, roster);
    EXPECT_FALSE(roster->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(prompts.notices.empty());
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    EXPECT_NE(test::findWords(test::pdfWords(pdf), "Tallyforge Pregame Rosters"), nullptr);

    // Cancelled: nothing printed, nothing said, and still the main menu.
    menu()->cmdRosters->click();
    // The dialog is set to cancel before the new file is named, so the check below proves a
    // cancelled print writes nothing at that path.
    dialog.cancel = true;
    auto cancelled = pdfNamed("cancelled.pdf");
    roster->cmdPrintRosters->click();
    EXPECT_FALSE(std::filesystem::exists(cancelled));
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_FALSE(roster->isVisible());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(PrintoutsTest, AFileThatCannotBeReadPrintsNothingAndIsNamed)
{
    struct Case {
        const char* file;
        // A pointer to member lets each case click a different main-menu button on the same
        // window.
        QPushButton* frmMain::*command;
        const char* notice;
    };
    const Case cases[] = {
        {"TFRecords.dat", &frmMain::cmdPrintRosters,
            "Nothing was printed.  The file \"app.path TF02\\Game\\TFRecords.dat\" is missing or could not be read "
            "whole."},
        {"TFCurConference.dat", &frmMain::cmdPrintTally,
            "Nothing was printed.  The file \"app.path TF02\\Game\\TFCurConference.dat\" is missing or could not be "
            "read whole."},
    };
    for (const Case& c : cases) {
        // The game file is removed under the work folder so that loading fails before anything is
        // printed.
        std::filesystem::remove(work.path() / (test::kGame + c.file));
        auto pdf = pdfNamed(std::string(c.file) + ".pdf");
        (menu()->*c.command)->click();
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.file;
        ASSERT_EQ(prompts.notices.size(), 1u) << c.file;
        EXPECT_EQ(prompts.notices[0], c.notice);
        // Clearing the notices makes the next case's count start again from zero.
        prompts.notices.clear();
    }
}

} // namespace
} // namespace tf
