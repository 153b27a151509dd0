/*
 * Drives the real windows of a first run to print a scoresheet through the checklist window into a
 * PDF, then reads the PDF's words and their places. SetUp points a FakePrinterDialog at a PDF in
 * the work folder and puts it on the context. Through whileShown it records what the main menu
 * shows while the dialog is up, since the buttons are swapped back afterwards. The tests check
 * that the dialog was shown once over the menu, the buttons before and after, the printed words,
 * and the power-play figures both stored and printed. A cancelled dialog must leave no file.
 */
#include "print/checklist_window.h"
#include "print/print_controller.h"

#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "print/scoresheet_fixture.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/keyboard.h"
#include "teams/first_run_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::goalLogLine;

class ScoresheetWindowTest : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        dialog.pdfFile = work.path() / "scoresheet.pdf";
        // The print path reaches this fake through the context, so printing writes dialog.pdfFile.
        ctx().printerDialog = &dialog;
        firstStart();
        // What the printer dialog sees behind it.
        dialog.whileShown = [this] {
            // Taken while the dialog is shown: the printer button visible and Print Scoresheet
            // hidden. After printing the tests expect the opposite.
            printerButtonShown = !menu()->cmdPrint->isHidden() && menu()->cmdCallRemember->isHidden();
            printerButtonFace = ui::buttonColor(menu()->cmdPrint);
        };
    }

    // Two periods of the sample teams' game, as the entry windows write it.
    void playTwoPeriods()
    {
        // Six entries over two periods: three home goals and one visiting goal, which the title
        // prints as Moose River (1) at Wolf Lake Falls (3).
        const std::vector<GameLogLine> lines = {
            goalLogLine("WLF", "ES", "1", "3:15", "12 Noah Fenske", "07 Hunter Voss", "03 Brady Lundeen"),
            PenaltyLogLine("MR", "02 Caleb Marsh", "Tripping (2)", "1", "5:40"),
            goalLogLine("WLF", "PP", "1", "6:10", "14 Parker Stenberg", "12 Noah Fenske"),
            PenaltyLogLine("WLF", "04 Cole Amundsen", "Roughing Goalie (2+10)", "2", "4:00"),
            goalLogLine("WLF", "SH", "2", "5:30", "07 Hunter Voss"),
            goalLogLine("MR", "ES", "2", "10:10", "08 Jacob Strand", "13 Wyatt Kessler"),
        };
        // Entry i goes to row i, with LogLine's first field false on every line; WriteLineAt is
        // given both the main and the overflow grid.
        for (std::size_t line = 0; line < lines.size(); ++line)
            WriteLineAt(session.gameLog, session.overflowLog, LogLine{false, static_cast<int>(line)}, lines[line]);
    }

    test::FakePrinterDialog dialog;
    // Stays false unless the dialog's whileShown callback runs.
    bool printerButtonShown = false;
    QColor printerButtonFace;
};

TEST_F(ScoresheetWindowTest, PrintScoresheetThroughTheChecklistToAPdfFile)
{
    playTwoPeriods();
    menu()->cmdCallRemember->click();
    frmRemember* checklist = ctx().print->checklist();
    ASSERT_TRUE(checklist->isVisible());
    // The second-period option prints "End of 2nd Period", and the signatures box adds the
    // signature lines.
    checklist->opt2ndPer->click();
    checklist->chkSignatures->click();
    // Command1 starts the print; the fake dialog then writes the PDF, or cancels when told to.
    checklist->Command1->click();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.shownOver, menu());
    EXPECT_TRUE(printerButtonShown) << "the printer button stands in for Print Scoresheet during the dialog";
    EXPECT_EQ(printerButtonFace, ui::kYellow);
    // The first run's notice is already counted, so a successful print must add none.
    EXPECT_EQ(prompts.notices.size(), 1u) << "only the first run's message";
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
    EXPECT_TRUE(menu()->cmdPrint->isHidden());

    ASSERT_EQ(test::pdfPageCount(dialog.pdfFile), 1);
    // An empty answer means no word falls outside a letter-sized page.
    EXPECT_EQ(test::offTheLetterPage(dialog.pdfFile), "");
    const std::vector<test::PdfWord> words = test::pdfWords(dialog.pdfFile);
    // "Rghg Gltndr (2+10)" is how the sheet prints the logged penalty "Roughing Goalie (2+10)".
    for (const char* text : {"(Boys H.S. Varsity Hockey) Moose River (1) at Wolf Lake Falls (3)",
             "Arena:", "Scoring by Periods", "GoalTending", "Officials", "Penalties", "Goals",
             "1 3:15 WLF ES 12 Noah Fenske 07 Hunter Voss", "Rghg Gltndr (2+10)",
             "End of 2nd Period", "Signature", "Scorekeeper", "Wolf Lake Falls H.Coach"})
        EXPECT_NE(test::findWords(words, text), nullptr) << text;
}

// A first start leaves the automatic calculator off; leaving the log runs
// it all the same, and its figures reach the summary file and the sheet.
TEST_F(ScoresheetWindowTest, TheCalculatorsFiguresOfATypedLogAreStoredAndPrinted)
{
    // The calculator switch file starts at "0", so the figures below come from leaving the log.
    ASSERT_EQ(file("TFPowerPlayRunner.dat"), "0\r\n");
    menu()->cmdDisplay->click();
    // With an empty log the power-play window shows a notice first, which must be closed.
    ctx().powerplay->notice()->Command1->click(); // the log was empty
    frmDisplay* log = ctx().log->display();
    const std::vector<std::vector<QString>> lines = {
        {"MR", "02 Caleb Marsh", "Tripping (2)", "1", "5:40"},
        {"", "", "", "1", "6:10", "WLF", "PP", "14 Parker Stenberg"},
        {"WLF", "04 Cole Amundsen", "ChkngBehind (2 + 10)", "2", "4:00"},
    };
    // Text1 holds ten boxes per log line, so column c of line l is box 10 * l + c; the goal line
    // leaves the four penalty boxes empty.
    for (std::size_t line = 0; line < lines.size(); ++line)
        for (std::size_t column = 0; column < lines[line].size(); ++column)
            test::type(log->Text1[10 * line + column], lines[line][column]);
    log->cmdReturn->click();
    ASSERT_TRUE(menu()->isVisible());
    // The summary file after leaving the log: quoted times and attempts, five zero lines, then the
    // counts and the quoted home minutes.
    EXPECT_EQ(file("TFPowerPlays.dat"), test::quotedLines({"0:30", "2:00", "1", "1"}) + "1\r\n"
            + test::repeatLine("0", 5) + "2\r\n1\r\n" + test::quotedLines({"12:00", "2:00"}));

    menu()->cmdCallRemember->click();
    ctx().print->checklist()->Command1->click();
    const std::vector<test::PdfWord> words = test::pdfWords(dialog.pdfFile);
    // Attempts and time on power play of each side, and the home minutes, in
    // their columns of the sheet (twips).
    struct {
        const char* text;
        double x, y;
    } printed[] = {{"1", 3205, 5830}, {"0:30", 3685, 5830}, {"1", 3205, 6130}, {"2:00", 3685, 6130},
        {"12:00", 2405, 5830}};
    for (const auto& p : printed)
        EXPECT_NE(test::findWords(words, p.text, 0, test::pdfPoints(p.x), test::pdfPoints(p.y)), nullptr)
            << p.text << " at " << p.x << ", " << p.y;
}

TEST_F(ScoresheetWindowTest, ACancelledDialogPutsPrintScoresheetBack)
{
    // The fake dialog then reports a cancel, and no PDF is written.
    dialog.cancel = true;
    menu()->cmdCallRemember->click();
    ctx().print->checklist()->Command1->click();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(printerButtonShown);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
    EXPECT_TRUE(menu()->cmdPrint->isHidden());
    EXPECT_EQ(prompts.notices.size(), 1u) << "a Cancel says nothing";
    // A cancelled dialog must not leave a PDF behind.
    EXPECT_FALSE(std::filesystem::exists(dialog.pdfFile));
}

} // namespace
} // namespace tf
