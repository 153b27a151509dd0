#include "print/checklist_window.h"
#include "print/print_controller.h"

#include "core/window_style.h"
#include "print/scoresheet_fixture.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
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
        ctx().printerDialog = &dialog;
        firstStart();
        // What the printer dialog sees behind it.
        dialog.whileShown = [this] {
            printerButtonShown = !menu()->cmdPrint->isHidden() && menu()->cmdCallRemember->isHidden();
            printerButtonFace = ui::buttonColor(menu()->cmdPrint);
        };
    }

    // Two periods of the sample teams' game, as the entry windows write it.
    void playTwoPeriods()
    {
        const std::vector<GameLogLine> lines = {
            goalLogLine("WLF", "ES", "1", "3:15", "12 Noah Fenske", "07 Hunter Voss", "03 Brady Lundeen"),
            PenaltyLogLine("MR", "02 Caleb Marsh", "Tripping (2)", "1", "5:40"),
            goalLogLine("WLF", "PP", "1", "6:10", "14 Parker Stenberg", "12 Noah Fenske"),
            PenaltyLogLine("WLF", "04 Cole Amundsen", "Roughing Goalie (2+10)", "2", "4:00"),
            goalLogLine("WLF", "SH", "2", "5:30", "07 Hunter Voss"),
            goalLogLine("MR", "ES", "2", "10:10", "08 Jacob Strand", "13 Wyatt Kessler"),
        };
        for (std::size_t line = 0; line < lines.size(); ++line)
            WriteLineAt(session.gameLog, session.overflowLog, LogLine{false, static_cast<int>(line)}, lines[line]);
    }

    test::FakePrinterDialog dialog;
    bool printerButtonShown = false;
    QColor printerButtonFace;
};

TEST_F(ScoresheetWindowTest, PrintScoresheetThroughTheChecklistToAPdfFile)
{
    playTwoPeriods();
    menu()->cmdCallRemember->click();
    frmRemember* checklist = ctx().print->checklist();
    ASSERT_TRUE(checklist->isVisible());
    checklist->opt2ndPer->click();
    checklist->chkSignatures->click();
    checklist->Command1->click();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.shownOver, menu());
    EXPECT_TRUE(printerButtonShown) << "the printer button stands in for Print Scoresheet during the dialog";
    EXPECT_EQ(printerButtonFace, ui::kYellow);
    EXPECT_EQ(prompts.notices.size(), 1u) << "only the first run's message";
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
    EXPECT_TRUE(menu()->cmdPrint->isHidden());

    ASSERT_EQ(test::pdfPageCount(dialog.pdfFile), 1);
    EXPECT_EQ(test::offTheLetterPage(dialog.pdfFile), "");
    const std::vector<test::PdfWord> words = test::pdfWords(dialog.pdfFile);
    for (const char* text : {"(Boys H.S. Varsity Hockey) Moose River (1) at Wolf Lake Falls (3)",
             "Arena:", "Scoring by Periods", "GoalTending", "Officials", "Penalties", "Goals",
             "1 3:15 WLF ES 12 Noah Fenske 07 Hunter Voss", "Rghg Gltndr (2+10)",
             "End of 2nd Period", "Signature", "Scorekeeper", "Wolf Lake Falls H.Coach"})
        EXPECT_NE(test::findWords(words, text), nullptr) << text;
}

TEST_F(ScoresheetWindowTest, ACancelledDialogPutsPrintScoresheetBack)
{
    dialog.cancel = true;
    menu()->cmdCallRemember->click();
    ctx().print->checklist()->Command1->click();

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(printerButtonShown);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
    EXPECT_TRUE(menu()->cmdPrint->isHidden());
    EXPECT_EQ(prompts.notices.size(), 1u) << "a Cancel says nothing";
    EXPECT_FALSE(std::filesystem::exists(dialog.pdfFile));
}

} // namespace
} // namespace tf
