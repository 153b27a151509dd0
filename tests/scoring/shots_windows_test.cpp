/*
 * Drives the shots-on-goal, save-warning and quality-chances windows through the sample game,
 * clicking and typing as a user would, then checking the labels, the cells the window fills in and
 * the game files it writes. Goals typed into the game log beforehand give the window its
 * per-period scores, its empty-net shots and the time played. Each test opens the window from the
 * main menu and reaches it through the shots controller. Files are read back after each step to
 * show what was saved and what was not.
 */
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/goalie_decisions.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"

#include "support/keyboard.h"
#include "support/pictures.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::kGame;
using test::quotedLines;
using test::repeatLine;
using test::type;

// The sample game of a first start (Wolf Lake Falls at home, Moose River
// visiting, two goaltenders a side), with one 5-minute overtime set up.
class ShotsWindows : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
        // Period lengths 17, 17, 17 and a 5-minute overtime lead this file; the 53:15 played
        // checked below is 3 × 17 minutes plus the 2:15 of the overtime goal.
        work.write(kGame + "TFPerLen.dat", "17\r\n17\r\n17\r\n5\r\n" + repeatLine("0", 10) + "3360\r\n");
    }

    ShotsController& shots() { return *ctx().shots; }
    frmShots* shotsWindow() { return shots().shotsWindow(); }
    // The grid as the checks below bear it out: each goaltender's row has ten cells, shots and
    // saves for periods 1, 2, 3 and overtime, then the two totals. The home starter's row starts
    // at 0 and the visiting starter's at 20.
    QLineEdit* cell(int index) { return shotsWindow()->GoalieShots[index]; }

    // Types goal lines into the game log window and leaves it.
    void typeGoals(std::initializer_list<std::array<const char*, 4>> goals)
    {
        // The game log must hold the goals before the shots window opens, because the window takes
        // its scores and empty-net shots from them.
        menu()->cmdDisplay->click();
        // An empty log opens under its notice, whose OK lets the user type.
        ctx().powerplay->notice()->findChild<QPushButton*>()->click();
        frmDisplay* log = ctx().log->display();
        int line = 0;
        for (const auto& goal : goals) {
            // Each log line spans ten boxes, and a goal's period, time, team and strength go into
            // boxes 3 to 6 of it, so the second goal fills boxes 13 to 16.
            type(log->Text1[10 * line + 3], goal[0]);
            type(log->Text1[10 * line + 4], goal[1]);
            type(log->Text1[10 * line + 5], goal[2]);
            type(log->Text1[10 * line + 6], goal[3]);
            ++line;
        }
        // If leaving the log fails, the goals never reach the shots window, so the test stops
        // here.
        ASSERT_TRUE(ctx().log->cmdReturnClick());
    }

    void save(QWidget* window, const char* name)
    {
        // Pending events are handled first, so the grab shows the window as the last clicks left
        // it.
        QApplication::processEvents();
        window->grab().save(test::picturePath(name));
    }
};

TEST_F(ShotsWindows, TheScoreTypedIntoTheLogStandsAboveThePeriods)
{
    typeGoals({{{"1", "4:00", "MR", "ES"}}, {{"2", "6:10", "WLF", "ES"}}, {{"3", "9:00", "WLF", "PP"}},
        {{"3", "12:30", "MR", "SH"}}, {{"OT", "2:15", "WLF", "ES"}}});
    menu()->cmdShotsOnGoal->click();
    frmShots* w = shotsWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(session.ShotsVisited, 1);
    // Wolf Lake Falls is home. The columns are periods 1, 2, 3, overtime and total, so its goals
    // 0, 1, 1 and 1 sum to 3, and Moose River's 1, 0, 1 and 0 sum to 2. The visiting row starts
    // five labels later.
    const char* homeGoals[] = {"0", "1", "1", "1", "3"};
    const char* visitingGoals[] = {"1", "0", "1", "0", "2"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->lblScores[i]->text(), homeGoals[i]) << i;
        EXPECT_EQ(w->lblScores[i + 5]->text(), visitingGoals[i]) << i;
    }
    // The goals shown above a side's goaltenders are the ones scored against them.
    EXPECT_EQ(w->Label101->text(), "Goals scored by Moose River ---->") << "above the home goaltenders";
    EXPECT_EQ(w->Label100->text(), "Goals scored by Wolf Lake Falls ---->");
    EXPECT_EQ(w->lblHome->text(), " SOG by Moose River Shooters");
    EXPECT_EQ(w->lblVisitors->text(), " SOG by Wolf Lake Falls Shooters");
    EXPECT_EQ(w->Label1->text(), "Wolf Lake Falls Goaltenders");
    EXPECT_EQ(w->Label72->text(), "Moose River Goaltenders");
    EXPECT_EQ(w->Label76->text(), "Shots on Wolf Lake Falls' Empty Net");
    EXPECT_EQ(w->Label77->text(), "Shots on Moose River's Empty Net");
    EXPECT_EQ(w->txtHomeGoalie2->text(), "30 Ben Sorlie");
    EXPECT_EQ(w->txtVisitingGoalie1->text(), "01 Evan Lindgren");
    EXPECT_EQ(w->txtHomeGoalie3->text(), "");
    EXPECT_TRUE(w->optgtyes->isChecked()) << "chosen by the first run";
    // The current period after a first start is 1, so the cursor starts in the home starter's
    // period-1 shots cell.
    EXPECT_EQ(w->focusWidget(), cell(0)) << "current period 1";
    EXPECT_EQ(cell(8)->text(), "0");
    EXPECT_EQ(cell(shotcell::HomeEmptyNetShots)->text(), "0");
}

TEST_F(ShotsWindows, ShotsTypedAWarningFixedADecisionChosenAndAllSaved)
{
    typeGoals({{{"1", "4:00", "MR", "ES"}}, {{"2", "6:10", "WLF", "ES"}}, {{"OT", "2:15", "WLF", "ES"}}});
    // With the current period set to overtime, the cursor lands on cell 6, the home starter's
    // overtime shots.
    work.write(kGame + "TFPeriodsDefault.dat", quotedLines({"OT"}));
    menu()->cmdShotsOnGoal->click();
    EXPECT_EQ(shotsWindow()->focusWidget(), cell(6)) << "the overtime column";

    // Home starter: 10/9, 8/8, 7/7, 2/2; visiting starter: 6/6, 9/9 (one save too many), 12/12, 3/2.
    const std::pair<int, const char*> typed[] = {{0, "10"}, {1, "9"}, {2, "8"}, {3, "8"}, {4, "7"}, {5, "7"},
        {6, "2"}, {7, "2"}, {20, "6"}, {21, "6"}, {22, "9"}, {23, "9"}, {24, "12"}, {25, "12"}, {26, "3"}, {27, "2"}};
    // Shots minus saves must equal each goaltender's goals against in each period. The home
    // starter's 10/9 matches the period-1 goal, and the visitors' 3/2 matches the overtime goal.
    // The visitors' 9/9 in period 2 lets no goal through, even though Wolf Lake Falls scored at
    // 6:10.
    for (const auto& [index, text] : typed)
        cell(index)->setText(text);
    // 10 + 8 + 7 + 2 gives the home starter's 27 shots. Cell 29 is the visiting starter's saves, 6
    // + 9 + 12 + 2 = 29.
    EXPECT_EQ(cell(8)->text(), "27");
    EXPECT_EQ(cell(29)->text(), "29");
    EXPECT_EQ(cell(41)->text(), "53:15") << "three periods and the overtime to its goal";
    EXPECT_EQ(cell(40)->text(), "3");
    // The team shots file is already written while typing: shots on the visiting goaltenders by
    // period with their total of 30, then shots on the home goaltenders with 27.
    EXPECT_EQ(file("TFTeamShots.dat"), "6\r\n9\r\n12\r\n3\r\n30\r\n10\r\n8\r\n7\r\n2\r\n27\r\n");
    cell(41)->setText("50:00");
    EXPECT_EQ(cell(41)->text(), "53:15") << "automatic times replace a typed one";

    // Return checks every period. Period 2 shows no goal against the Moose River goaltender,
    // though one was scored there, so the warning opens over the still-visible shots window.
    shotsWindow()->cmdReturn->click();
    frmverifySaves* warning = shots().verifySavesWindow();
    ASSERT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->Label1->text(),
        "Please correct the... 'SECOND PERIOD' ...Shots on Goal and Saves for the Moose River goaltender.");
    EXPECT_TRUE(shotsWindow()->isVisible());
    // The goaltenders' file still holds only its 76 empty quoted lines, because a failed check
    // writes nothing.
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine("\"\"", 76)) << "nothing saved";
    save(warning, "verify_saves.png");

    warning->cmdReturn->click();
    EXPECT_FALSE(warning->isVisible());
    EXPECT_TRUE(shotsWindow()->isVisible());
    // Ten shots and nine saves now account for the period-2 goal, and the team's period-2 shots
    // rise to 10, making 31 in total.
    cell(22)->setText("10");
    shotsWindow()->Option1[0]->click(); // W, home starter
    shotsWindow()->Option2[1]->click(); // L, visiting starter
    // The chosen decision's label grows to 18 points while the others stay at 8.
    EXPECT_EQ(shotsWindow()->lblHWLT[0]->font().pointSizeF(), 18);
    EXPECT_EQ(shotsWindow()->lblHWLT[9]->font().pointSizeF(), 8);
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"H1Win ", "V1Loss"}));
    // Moose River scored, so the home starter earns no shutout.
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), quotedLines({"0"})) << "the visitors scored";
    save(shotsWindow(), "shots_window.png");

    shotsWindow()->cmdReturn->click();
    EXPECT_FALSE(warning->isVisible());
    EXPECT_FALSE(shotsWindow()->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    std::string saved = file("TFGoalieSOG.dat");
    const std::string homeStarter = quotedLines({"10", "9", "8", "8", "7", "7", "2", "2", "27", "26"});
    // Only the home starter's ten saved cells are compared: 27 shots and 26 saves close that row.
    EXPECT_EQ(saved.substr(0, homeStarter.size()), homeStarter);
    EXPECT_EQ(file("TFTeamShots.dat"), "6\r\n10\r\n12\r\n3\r\n31\r\n10\r\n8\r\n7\r\n2\r\n27\r\n");
    EXPECT_EQ(file("TFGoalies.dat"),
        quotedLines({"01 Micah Torvik", "30 Ben Sorlie", "", "01 Evan Lindgren", "30 Dylan Moravec", ""}) + "3\r\n");
}

TEST_F(ShotsWindows, IgnoringTheEmptyNetWarningSavesNothing)
{
    // An EN goal adds one shot on Wolf Lake Falls' empty net by itself, in period 3 where it was
    // scored.
    typeGoals({{{"1", "4:00", "MR", "ES"}}, {{"3", "19:10", "MR", "EN"}}});
    menu()->cmdShotsOnGoal->click();
    EXPECT_EQ(cell(shotcell::HomeEmptyNetShots)->text(), "1");
    cell(0)->setText("22"); // 21 on the goaltender and the shot on the empty net again
    cell(1)->setText("20");
    // 22 shots less 20 saves leaves two goals on the goaltender, but only the period-1 goal was
    // his, so the empty-net warning opens.
    shotsWindow()->cmdReturn->click();
    frmverifySaves* warning = shots().verifySavesWindow();
    ASSERT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->Label1->text(),
        "A shot on an empty net should not be attributed to a goaltender.  Do not include the shot on the empty "
        "net as one of the Wolf Lake Falls goaltender's 'SHOTS ON GOAL'");

    // Command1 dismisses the warning and goes back to the menu without saving, dropping what was
    // typed.
    warning->Command1->click();
    EXPECT_FALSE(warning->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine("\"\"", 76));

    menu()->cmdShotsOnGoal->click();
    // Reopening reloads the grid from the files, so the typed cells are gone, while the empty-net
    // shot is counted again from the log.
    EXPECT_EQ(cell(0)->text(), "") << "the saved grid again";
    EXPECT_EQ(cell(shotcell::HomeEmptyNetShots)->text(), "1");
    cell(0)->setText("21");
    cell(1)->setText("20");
    // 21 shots plus 1 empty-net shot less 20 saves gives 2, matching Moose River's two goals, so
    // the window closes and saves.
    shotsWindow()->cmdReturn->click();
    EXPECT_FALSE(shotsWindow()->isVisible()) << "SOG + EN - SV = goals against";
    // The second block is shots on the home side: 21 in period 1 and the single empty-net shot in
    // period 3, 22 in all.
    EXPECT_EQ(file("TFTeamShots.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n21\r\n0\r\n1\r\n0\r\n22\r\n")
        << "the empty-net shot saved in period 3";
}

TEST_F(ShotsWindows, ClearAllEmptiesTheGridAndTheDecisions)
{
    menu()->cmdShotsOnGoal->click();
    cell(0)->setText("4");
    cell(1)->setText("4");
    shotsWindow()->Option1[3]->click();
    // Clear empties the typed cells and the time played, resets the totals to 0 and writes empty
    // decisions and zero team shots at once.
    shotsWindow()->cmdClear->click();
    EXPECT_EQ(cell(0)->text(), "");
    EXPECT_EQ(cell(41)->text(), "");
    EXPECT_EQ(cell(8)->text(), "0");
    // kClearDecision is the choice that stands for no decision, for both sides.
    EXPECT_TRUE(shotsWindow()->Option1[kClearDecision]->isChecked());
    EXPECT_TRUE(shotsWindow()->Option2[kClearDecision]->isChecked());
    EXPECT_EQ(shotsWindow()->lblVWLT[kClearDecision]->font().pointSizeF(), 16);
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"", ""}));
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 10));
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine("\"\"", 76)) << "written when the window is left";
}

TEST_F(ShotsWindows, TheNameBoxesFollowTheGameRosters)
{
    menu()->cmdShotsOnGoal->click();
    cell(54)->setText("5");
    // Cell 54 belongs to home goaltender 3, and it refuses any text while that goaltender has no
    // name.
    EXPECT_EQ(cell(54)->text(), "") << "home goaltender 3 has no name";
    // The starting-lineups window opens on top and leaves this window open and unsaved.
    shotsWindow()->cmdStartingLineups->click();
    EXPECT_TRUE(test::shownWindow("frmStarters"));
    EXPECT_TRUE(shotsWindow()->isVisible()) << "neither saved nor hidden";

    // The game rosters name a third home goaltender; back on this window
    // its box shows the name and its cells take shots.
    session.goalies.HomeGoalie3 = "33 Gus Hart";
    // Activating the window makes it read the goaltenders' names again from the session, which is
    // how roster edits reach it.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(shotsWindow(), &activate);
    EXPECT_EQ(shotsWindow()->txtHomeGoalie3->text(), "33 Gus Hart");
    cell(54)->setText("5");
    EXPECT_EQ(cell(54)->text(), "5");
    EXPECT_EQ(cell(52)->text(), "1");
}

TEST_F(ShotsWindows, HintsExplainTheEmptyNetAndTheNames)
{
    menu()->cmdShotsOnGoal->click();
    QEvent enter(QEvent::Enter);
    // Entering a cell or name box shows its hint, and the empty-net cell also fills Label113.
    QApplication::sendEvent(cell(shotcell::VisitingEmptyNetShots), &enter);
    EXPECT_EQ(hintText(), "A shot on an empty net is not included in the number of shots faced by a goaltender.  ");
    EXPECT_EQ(shotsWindow()->Label113->text(),
        "  Shots on a Empty Net are automatically entered whenever an EN goal is scored.");
    QApplication::sendEvent(shotsWindow()->txtVisitingGoalie2, &enter);
    EXPECT_EQ(hintText(), "These goaltenders were entered as 'Starters' and  'Alternates'.  Edit names by going to the "
                      "'Create Game Rosters' window.");

    // Moving the mouse over the window's background clears both the hint and Label113.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(shotsWindow(), &move);
    EXPECT_EQ(hintText(), "");
    EXPECT_EQ(shotsWindow()->Label113->text(), "");
}

TEST_F(ShotsWindows, QualityChancesAreTotalledSavedAndMoveThePeriodOn)
{
    menu()->cmdScoringChances->click();
    frmQualityChances* w = shots().qualityChancesWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label1->text(), "Wolf Lake Falls");
    EXPECT_EQ(w->Label13->text(), "Moose River");
    // The boxes form four rows of five: entries for periods 1, 2, 3 and overtime, then a total
    // with a leading blank. The cursor starts in the second row at the current period: box 5 in
    // period 1 and box 6 in period 2.
    EXPECT_EQ(w->focusWidget(), w->QualityChancesBoxes[5]);
    EXPECT_EQ(w->QualityChancesBoxes[4]->text(), " 0");
    w->QualityChancesBoxes[0]->setText("3");
    // Text that is not a number adds nothing, so the row total stays " 3".
    w->QualityChancesBoxes[1]->setText("x");
    EXPECT_EQ(w->QualityChancesBoxes[4]->text(), " 3");
    w->QualityChancesBoxes[1]->clear();
    w->QualityChancesBoxes[5]->setText("0");
    w->QualityChancesBoxes[17]->setText("6");
    save(w, "quality_chances.png");

    // Return writes all twenty boxes, unloads the window and moves the current period from 1 to 2.
    // It also writes the new period to its file and lights the period-2 light.
    w->cmdReturn->click();
    EXPECT_FALSE(shots().isQualityChancesLoaded());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(file("TFQualityChances.dat"),
        quotedLines({"3", "", "", "", " 3", "0", "", "", "", " 0", "", "", "", "", " 0", "", "", "6", "", " 6"}));
    EXPECT_EQ(session.CurrentPeriod, "2");
    EXPECT_EQ(file("TFPeriodsDefault.dat"), quotedLines({"2"}));
    EXPECT_EQ(session.lights.lit, 1) << "the period 2 light";

    menu()->cmdScoringChances->click();
    w = shots().qualityChancesWindow();
    EXPECT_EQ(w->QualityChancesBoxes[17]->text(), "6") << "filled from the file";
    EXPECT_EQ(w->focusWidget(), w->QualityChancesBoxes[6]);
    // Clear empties every entry and sets each total back to " 0".
    w->cmdClear->click();
    EXPECT_EQ(w->QualityChancesBoxes[0]->text(), "");
    EXPECT_EQ(w->QualityChancesBoxes[19]->text(), " 0");
}

// The quality chances' file becomes unreadable after the start read it: the
// window's first load of the run shows what the file held, and its Return
// calls nothing not saved; a file spoilt later keeps what was typed since.
TEST_F(ShotsWindows, QualityChancesWhoseFileBecomesUnreadableKeepWhatTheProgramRead)
{
    const std::string saved
        = quotedLines({"3", "", "", "", " 3", "2", "", "", "", " 2", "", "", "", "", " 0", "", "", "", "", " 0"});
    work.write(kGame + "TFQualityChances.dat", saved);
    // The restart reads the file while it is still readable; only after that does it become
    // unreadable.
    test::Restarted run(store, clock, prompts);
    files.unreadable = {"TFQualityChances.dat"};
    prompts.notices.clear();
    run.app.mainMenu()->cmdScoringChances->click();
    frmQualityChances* w = run.ctx().shots->qualityChancesWindow();
    EXPECT_EQ(w->QualityChancesBoxes[0]->text(), "3");
    EXPECT_EQ(w->QualityChancesBoxes[5]->text(), "2");
    // Returning after the first load must not report "Not saved", because nothing new was typed.
    w->cmdReturn->click();
    for (const std::string& notice : prompts.notices)
        EXPECT_EQ(notice.find("Not saved"), std::string::npos) << notice;

    run.app.mainMenu()->cmdScoringChances->click();
    w = run.ctx().shots->qualityChancesWindow();
    w->QualityChancesBoxes[1]->setText("4");
    w->cmdReturn->click();
    run.app.mainMenu()->cmdScoringChances->click();
    w = run.ctx().shots->qualityChancesWindow();
    // The value typed later is kept in memory, even though it could not be written.
    EXPECT_EQ(w->QualityChancesBoxes[1]->text(), "4") << "what was typed, which the file could not take";
    w->cmdReturn->click();
    files.unreadable.clear();
    // Once readable again, the file still holds the original lines, so no write replaced them.
    EXPECT_EQ(file("TFQualityChances.dat"), saved);
}

} // namespace
} // namespace tf
