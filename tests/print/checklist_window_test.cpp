/*
 * Drives the checklist window (frmRemember) and the fair play window (frmComments) through the
 * PrintController after a first start of the sample game. It checks what is shown, the colours and
 * fonts, the session's print fields and the files saved. The fixture routes printing to a fake
 * printer dialog that writes its PDF into the test's work folder, so a real print can be counted
 * and checked. The tests follow the printing road. Print Scoresheet on the main menu brings the
 * figures up to date and opens the checklist, which leads to fair play, help, PDF names, records
 * or End. A second Print, once fair play is entered, prints the scoresheet and returns to the main
 * menu.
 */
#include "print/checklist.h"
#include "print/checklist_window.h"
#include "print/fair_play_window.h"
#include "print/print_controller.h"

#include "core/window_style.h"
#include "log/log_controller.h"
#include "log/log_lines.h"
#include "scoring/scoring_controller.h"
#include "setup/coaches_window.h"
#include "setup/records_window.h"
#include "setup/setup_lists_controller.h"
#include "support/fake_printer_dialog.h"
#include "support/keyboard.h"
#include "support/pictures.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace tf {
namespace {

using test::kGame;
using test::quotedLines;
using test::repeatLine;
using test::type;

// The text colour a widget's palette holds, which is how the windows mark a chosen option.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// The background colour from the palette, which shows which sheet is chosen.
QColor backColor(const QWidget* w) { return w->palette().color(QPalette::Window); }

class ChecklistTest : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        // The fake dialog is pointed at the work folder and installed before firstStart runs, so
        // any printing in the test goes to it.
        dialog.pdfFile = work.path() / "scoresheet.pdf";
        ctx().printerDialog = &dialog;
        firstStart();
    }

    PrintController& print() { return *ctx().print; }
    frmRemember* checklist() { return print().checklist(); }
    frmComments* fairPlay() { return print().fairPlayWindow(); }

    // A game under way: a goal in the 2nd period at 12:34 of 17 minutes.
    void playSomeGame()
    {
        test::setGoal(session.gameLog, 0, "1", "5:00", "MR", "ES", "01 Evan Lindgren");
        test::setGoal(session.gameLog, 1, "2", "12:34", "WLF", "PP", "12 Noah Fenske");
    }

    // Saves the window's picture beside the test program and checks that no
    // caption of its buttons and options is cut.
    void save(QWidget* window, const char* name)
    {
        // Pending layout and paint events are handled first, so the picture and widths are those
        // of the window as shown.
        QApplication::processEvents();
        window->grab().save(test::picturePath(name));
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // '&' only marks a shortcut and is not drawn, so it is left out of the measured width.
            QString caption = b->text().remove('&');
            int needed = b->fontMetrics().horizontalAdvance(caption);
            // For radio buttons and check boxes the round or square mark takes width too, so the
            // size hint is used in place of the text's width.
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                needed = b->sizeHint().width();
            EXPECT_LE(needed, b->width()) << name << ": " << b->objectName().toStdString();
        }
    }

    test::FakePrinterDialog dialog;
};

// Opens each window of the printing road in turn and saves its picture, checking that no button
// caption is cut.
TEST_F(ChecklistTest, Look)
{
    playSomeGame();
    menu()->cmdCallRemember->click();
    checklist()->optOther->click();
    save(checklist(), "checklist.png");
    checklist()->chkPrintOptions->click();
    // With Fair Play Points checked, Print opens the fair play window instead of printing.
    checklist()->Command1->click();
    save(fairPlay(), "fair_play.png");
    fairPlay()->cmdReturn->click();
    checklist()->cmdhelp->click();
    save(print().helpWindow(), "help_printing.png");
    print().helpWindow()->frmexit->click();
    checklist()->cmdPDF->click();
    save(print().pdfNamesWindow(), "pdf_names.png");
}

// Nothing of it shows before Print Scoresheet, so the start does not build
// it; built, it shows what the start chose.
TEST_F(ChecklistTest, IsBuiltOnFirstUseWithVarsityChosenAndItsTimerRunning)
{
    // The start chooses Varsity in the session without building the window. The checklist() call
    // below is what builds it.
    EXPECT_FALSE(print().isChecklistLoaded());
    EXPECT_EQ(session.print.checklist.highSchool, HighSchoolTeam::Varsity);
    frmRemember* w = checklist();
    EXPECT_TRUE(w->isHidden());
    // The flash timer runs from the moment the window is built, even while it is hidden.
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->optVarsity->isChecked());
    EXPECT_EQ(session.print.checklist.highSchool, HighSchoolTeam::Varsity);
    // The chosen option is drawn yellow at 18 points and the other white at 12.
    EXPECT_EQ(textColor(w->optVarsity), ui::kYellow);
    EXPECT_EQ(w->optVarsity->font().pointSizeF(), 18);
    EXPECT_EQ(textColor(w->optJV), ui::kWhite);
    EXPECT_EQ(w->optJV->font().pointSizeF(), 12);
    EXPECT_FALSE(w->cmdSetEnd->isHidden());
    EXPECT_FALSE(w->cmdStartTime->isHidden());
    EXPECT_FALSE(menu()->cmdEndTime->isHidden());
    // Until the first tick the frame's caption is yellow and the label grey.
    EXPECT_EQ(captionColor(w->fraPrintingbyPeriods), ui::kYellow);
    EXPECT_EQ(textColor(w->Label4), QColor(128, 128, 128));
}

TEST_F(ChecklistTest, PrintScoresheetBringsTheFiguresUpToDateAndOpensTheChecklist)
{
    playSomeGame();
    frmRemember* w = checklist();
    // Left as a previous opening left them.
    w->opt2ndPer->click();
    w->chkPrintOptions->click();
    session.print.FairPlayEntered = 1;
    session.GameLogVisited = 0;

    menu()->cmdCallRemember->click();

    // Opening from the main menu marks the scoresheet as the printout waiting.
    EXPECT_EQ(session.print.PendingPrintout, "scoresheet");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->optFinal->isChecked());
    EXPECT_EQ(session.print.checklist.moment, SheetMoment::Final);
    EXPECT_EQ(backColor(w->optFinal), ui::kWhite);
    EXPECT_EQ(textColor(w->optFinal), ui::kBlack);
    EXPECT_EQ(backColor(w->opt2ndPer), ui::kBlack);
    EXPECT_EQ(textColor(w->opt2ndPer), ui::kWhite);
    // Game Final needs no period or time, so these boxes and their labels are hidden.
    for (QWidget* control : {static_cast<QWidget*>(w->txtPer), static_cast<QWidget*>(w->txtTime),
             static_cast<QWidget*>(w->lblPer), static_cast<QWidget*>(w->lblTime),
             static_cast<QWidget*>(w->lblMinSec)})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    EXPECT_FALSE(w->chkPrintOptions->isChecked());
    EXPECT_EQ(w->chkPrintOptions->text(), "Add Fair Play Points?");
    // Fair play is asked anew at each opening, so the entered flag and the check box are cleared.
    EXPECT_EQ(session.print.FairPlayEntered, 0);
    EXPECT_FALSE(w->fraHSGames->isHidden()) << "a high-school game";
    // The clock at the last entry, the game log left and the figures stored.
    EXPECT_EQ(w->txtPer->text(), "2");
    EXPECT_EQ(w->txtTime->text(), "4:26");
    EXPECT_EQ(session.GameLogVisited, 1);
    // Opening the checklist stores the game's figures, of which the power plays file is one.
    EXPECT_TRUE(work.exists(kGame + "TFPowerPlays.dat"));
    EXPECT_FALSE(ctx().setupLists->coachesWindow()->isVisible());
}

TEST_F(ChecklistTest, ChoicesKeepOrResetAsTheChecklistIsLeftAndOpenedAgain)
{
    playSomeGame();
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();

    // Other needs a time, so its boxes are shown and it takes the white background.
    w->optOther->click();
    EXPECT_EQ(session.print.checklist.moment, SheetMoment::Other);
    EXPECT_FALSE(w->txtTime->isHidden());
    EXPECT_FALSE(w->lblMinSec->isHidden());
    EXPECT_EQ(backColor(w->optOther), ui::kWhite);
    EXPECT_EQ(backColor(w->optFinal), ui::kBlack);
    w->txtTime->clear();
    // Typing goes straight into the session, with no button to confirm it.
    type(w->txtTime, "3:10");
    EXPECT_EQ(session.print.checklist.timeLeft, "3:10");
    // Choosing a period sheet hides the time box again.
    w->opt1stPer->click();
    EXPECT_EQ(session.print.checklist.moment, SheetMoment::FirstPeriod);
    EXPECT_TRUE(w->txtTime->isHidden());

    w->optJV->click();
    EXPECT_EQ(session.print.checklist.highSchool, HighSchoolTeam::JuniorVarsity);
    EXPECT_EQ(textColor(w->optJV), ui::kYellow);
    EXPECT_EQ(w->optJV->font().pointSizeF(), 18);
    EXPECT_EQ(textColor(w->optVarsity), ui::kWhite);
    w->chkSignatures->click();
    EXPECT_TRUE(session.print.checklist.signatures);

    // Cancel Printing hides the checklist and brings back the main menu.
    w->cmdCancel->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    menu()->cmdCallRemember->click();
    // The sheet goes back to Game Final, but the team level and the signatures choice are kept.
    EXPECT_EQ(session.print.checklist.moment, SheetMoment::Final) << "Game Final at each opening";
    EXPECT_TRUE(w->optJV->isChecked());
    EXPECT_TRUE(w->chkSignatures->isChecked());

    // Leaving the Teams window of a high-school game chooses Varsity again.
    w->cmdCancel->click();
    // Returning from the Teams window resets the team level to Varsity.
    menu()->cmdTeams->click();
    ctx().teams->cmdReturnMainClick();
    EXPECT_TRUE(w->optVarsity->isChecked());
    EXPECT_EQ(session.print.checklist.highSchool, HighSchoolTeam::Varsity);
}

TEST_F(ChecklistTest, StartAndEndTimesAreTheMainMenusTimes)
{
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();

    // Seconds are dropped and the time is written as 12-hour with no blank, so 7:05:32 PM becomes
    // "7:05PM".
    w->cmdStartTime->click(); // the clock reads 7:05:32 PM
    EXPECT_EQ(w->txtStartTime->text(), "7:05PM");
    EXPECT_EQ(menu()->txtStartTime->text(), "7:05PM");
    EXPECT_EQ(session.teams.times.GameStartTime, "7:05PM");
    EXPECT_EQ(file("TFGameStartTime.dat"), quotedLines({"7:05PM"}));
    // Once a start time is set, each window shows its box instead of its Set button.
    EXPECT_TRUE(w->cmdStartTime->isHidden());
    EXPECT_FALSE(w->txtStartTime->isHidden());
    EXPECT_TRUE(menu()->cmdStartTime->isHidden());

    // Typing into either window's box shows in both and is saved at once.
    w->txtStartTime->clear();
    // A typed time is stored as typed, blank included, and the two windows' boxes stay in step
    // both ways.
    type(w->txtStartTime, "7:10 PM");
    EXPECT_EQ(menu()->txtStartTime->text(), "7:10 PM");
    EXPECT_EQ(file("TFGameStartTime.dat"), quotedLines({"7:10 PM"}));
    menu()->txtStartTime->setText("7:12PM");
    EXPECT_EQ(w->txtStartTime->text(), "7:12PM");

    // An end time stamped by a goal window shows in the checklist's box.
    clock.time.hour = 21;
    clock.time.minute = 40;
    ctx().scoring->SetGameEndTime();
    EXPECT_EQ(w->txtEndTime->text(), "9:40PM");
    EXPECT_FALSE(w->txtEndTime->isHidden());
    EXPECT_TRUE(w->cmdSetEnd->isHidden());
    EXPECT_EQ(file("TFGameEndTime.dat"), quotedLines({"9:40PM"}));

    // Clearing the game empties both and shows the Set buttons again.
    app.menu().ClearGameStartTime();
    app.menu().ClearGameEndTime();
    EXPECT_EQ(w->txtStartTime->text(), "");
    EXPECT_EQ(w->txtEndTime->text(), "");
    EXPECT_FALSE(w->cmdStartTime->isHidden());
    EXPECT_FALSE(w->cmdSetEnd->isHidden());
    EXPECT_TRUE(w->txtEndTime->isHidden());
}

TEST_F(ChecklistTest, AStoredEndTimeShowsInTheChecklistWhenTheTeamsAreApplied)
{
    // An end time already on file is read when the teams are applied and shows in the checklist's
    // box.
    work.write(kGame + "TFGameEndTime.dat", quotedLines({"9:41PM"}));
    menu()->cmdTeams->click();
    ctx().teams->cmdReturnMainClick();
    frmRemember* w = checklist();
    EXPECT_EQ(w->txtEndTime->text(), "9:41PM");
    EXPECT_TRUE(w->cmdSetEnd->isHidden());
    EXPECT_FALSE(w->txtEndTime->isHidden());
    EXPECT_FALSE(w->cmdStartTime->isHidden()) << "no start time on file";
}

TEST_F(ChecklistTest, FairPlayPointsAreAskedBeforeTheScoresheetIsPrinted)
{
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();
    w->chkPrintOptions->click();
    // With Fair Play Points checked, the first Print opens the fair play window and hides the
    // checklist.
    w->Command1->click();

    frmComments* f = fairPlay();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(w->isVisible());
    // Only the notice from the first start has been shown, so nothing was printed.
    EXPECT_TRUE(prompts.notices.size() == 1) << "nothing printed: only the first-run message";
    // The window opens with Fair Play Points and both Yes options chosen, each drawn yellow at 14
    // points.
    for (QRadioButton* chosen : {f->optFairPlayPts, f->optHomeYes, f->optVisitorYes}) {
        EXPECT_TRUE(chosen->isChecked()) << chosen->objectName().toStdString();
        EXPECT_EQ(textColor(chosen), ui::kYellow);
        EXPECT_EQ(chosen->font().pointSizeF(), 14);
    }
    EXPECT_EQ(textColor(f->optHomeNo), ui::kWhite);
    EXPECT_EQ(f->optHomeYes->text(), "Wolf Lake Fall  ...Yes");
    EXPECT_EQ(f->optHomeNo->text(), "Wolf Lake Falls  ...No");
    EXPECT_EQ(f->optVisitorYes->text(), "Moose River  ...Yes");

    // Choosing No moves the yellow 14-point look to it and sets Yes back to white at 12.
    f->optHomeNo->click();
    EXPECT_EQ(textColor(f->optHomeNo), ui::kYellow);
    EXPECT_EQ(f->optHomeNo->font().pointSizeF(), 14);
    EXPECT_EQ(textColor(f->optHomeYes), ui::kWhite);
    EXPECT_EQ(f->optHomeYes->font().pointSizeF(), 12);
    f->cmdReturn->click();

    // Return stores the choices with their padding, and the checklist's box shows them as entered.
    EXPECT_EQ(session.print.FairPlayEntered, 1);
    EXPECT_EQ(session.print.HomeFairPlay, "  No ");
    EXPECT_EQ(session.print.VisitingFairPlay, "  Yes ");
    EXPECT_EQ(fairPlayLine(session.teamCodes.VisitingTeamCode, session.print.VisitingFairPlay,
                  session.teamCodes.HomeTeamCode, session.print.HomeFairPlay),
        "MR:  Yes    WLF:  No ");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(w->chkPrintOptions->isChecked());
    EXPECT_EQ(w->chkPrintOptions->text(), "Fair Play Points Entered");

    // The second Print goes to the dispatcher, whose scoresheet road prints
    // and ends at the main menu with its buttons back.
    w->Command1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(prompts.notices.size(), 1u);
    EXPECT_FALSE(menu()->cmdCallRemember->isHidden());
    EXPECT_TRUE(menu()->cmdPrint->isHidden());
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_TRUE(std::filesystem::exists(dialog.pdfFile));

    // Opening the checklist again asks anew.
    menu()->cmdCallRemember->click();
    EXPECT_EQ(session.print.FairPlayEntered, 0);
    EXPECT_EQ(w->chkPrintOptions->text(), "Add Fair Play Points?");
    EXPECT_EQ(session.print.HomeFairPlay, "  No ") << "the values chosen stay stored";
}

TEST_F(ChecklistTest, FairPlayCancelUnloadsTheWindowAndClearAllStoresNothingNew)
{
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();
    w->chkPrintOptions->click();
    w->Command1->click();
    // Cancel unloads the fair play window, which is only deleted once the posted deferred
    // deletions are handled.
    fairPlay()->cmdCancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fairPlay(), nullptr);
    EXPECT_EQ(session.print.FairPlayEntered, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->chkPrintOptions->isChecked());
    EXPECT_EQ(w->chkPrintOptions->text(), "Add Fair Play Points?");

    w->chkPrintOptions->click();
    w->Command1->click();
    frmComments* f = fairPlay();
    ASSERT_NE(f, nullptr);
    // Clear unchecks every option and gives each the plain white, 12-point look.
    f->cmdClear->click();
    for (QRadioButton* option : {f->optFairPlayPts, f->optHomeYes, f->optHomeNo, f->optVisitorYes, f->optVisitorNo}) {
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
        EXPECT_EQ(textColor(option), ui::kWhite);
        EXPECT_EQ(option->font().pointSizeF(), 12);
    }
    EXPECT_EQ(f->optFairPlayPts->text(), "Fair Play Points");
    // Returning with nothing chosen still counts as entered, and stores empty values.
    f->cmdReturn->click();
    EXPECT_EQ(session.print.FairPlayEntered, 1);
    EXPECT_EQ(session.print.HomeFairPlay, "");
    EXPECT_EQ(session.print.VisitingFairPlay, "");
}

TEST_F(ChecklistTest, HelpWindowsRecordsAndEnd)
{
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();

    // The help window disables the checklist until its exit button brings it back.
    w->cmdhelp->click();
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(print().helpWindow()->isVisible());
    // The help text names the "Print to File (PDF)" choice.
    EXPECT_NE(print().helpWindow()->Label3->text().indexOf("\"Print to File (PDF)\""), -1);
    print().helpWindow()->frmexit->click();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(print().helpWindow()->isVisible());

    // The PDF names window disables the checklist in the same way, until it is hidden.
    w->cmdPDF->click();
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(print().pdfNamesWindow()->isVisible());
    print().pdfNamesWindow()->cmdhidePDF->click();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(print().pdfNamesWindow()->isVisible());

    // Update Records leaves the checklist for the records window.
    w->cmdupdaterecords->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ctx().setupLists->recordsWindow()->isVisible());

    menu()->cmdCallRemember->click();
    // End quits at once and asks no question.
    w->cmdEnd->click();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(prompts.questions.empty()) << "End quits without asking";
}

// The pixels of a rendered control in exactly this colour, right of `from`.
int pixelsIn(const QImage& image, const QColor& color, int from = 0)
{
    // Counts exact colour matches only, so shades blended at the edges of letters are not counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

// As drawn on the screen, through the caption's flashing: the chosen sheet
// black on white, the other three white on black.
TEST_F(ChecklistTest, TheChosenSheetIsDrawnBlackOnWhite)
{
    menu()->cmdCallRemember->click();
    frmRemember* w = checklist();
    // The timer is stopped so that each flash is ticked by hand, in a known order.
    w->Timer1->stop(); // the flash is ticked by hand here
    QRadioButton* const options[] = {w->opt1stPer, w->opt2ndPer, w->optFinal, w->optOther};
    for (QRadioButton* chosen : {w->opt1stPer, w->opt2ndPer, w->optFinal}) {
        chosen->click();
        // Two ticks draw the frame's caption first grey, then yellow, and the options must look
        // the same under both.
        for (int tick = 0; tick < 2; ++tick) {
            print().Timer1Tick();
            QApplication::processEvents();
            for (QRadioButton* option : options) {
                SCOPED_TRACE(chosen->objectName().toStdString() + " chosen, " + option->objectName().toStdString()
                    + (tick ? ", yellow caption" : ", grey caption"));
                const bool isChosen = option == chosen;
                const QImage image = option->grab().toImage();
                const QColor back = isChosen ? ui::kWhite : ui::kBlack;
                const QColor text = isChosen ? ui::kBlack : ui::kWhite;
                // A pixel near the right edge, halfway down, lies past the caption and shows the
                // background.
                EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), back);
                // Columns from 24 onward skip the round mark, so only the caption's letters are
                // counted.
                EXPECT_GT(pixelsIn(image, text, 24), 40) << "the caption, right of the round mark";
            }
        }
        // After the second tick the frame's caption is yellow again.
        EXPECT_GT(pixelsIn(w->fraPrintingbyPeriods->grab().toImage(), ui::kYellow), 200) << "the frame's caption";
    }
}

TEST_F(ChecklistTest, TheFlashTimerSwapsTheCaptionAndTheLabel)
{
    frmRemember* w = checklist();
    // Each tick swaps the two colours. The first tick greys the caption and turns the label
    // yellow, and the second tick swaps them back.
    print().Timer1Tick();
    EXPECT_EQ(captionColor(w->fraPrintingbyPeriods), QColor(128, 128, 128));
    EXPECT_EQ(textColor(w->Label4), ui::kYellow);
    print().Timer1Tick();
    EXPECT_EQ(captionColor(w->fraPrintingbyPeriods), ui::kYellow);
    EXPECT_EQ(textColor(w->Label4), QColor(128, 128, 128));
}

} // namespace
} // namespace tf
