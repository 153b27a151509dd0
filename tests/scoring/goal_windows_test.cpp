/*
 * Drives the goal, verify-goal and penalty-shot windows from the menu buttons of a running program
 * and checks the lines they leave in the session's game log and overflow. The fixture writes home
 * and visiting rosters, a home stats file and three 17-minute periods, then enables the goal,
 * penalty-shot and shootout buttons. A goal passes from the goal window to the verify window, and
 * only the verify window's Enter writes it. The log window then takes the keyboard and saves to
 * TFDisplay.dat only when it is left. Windows are reached through the scoring controller, which
 * unloads the goal window after an entry.
 */
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/overflow_window.h"
#include "log/time_calculator_window.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_lines.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/verify_goal_window.h"
#include "setup/period_lengths.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::quotedLines;
using test::shownWindow;

// A game between Wolf Lake Falls (home) and Moose River, with game rosters.
class GoalWindows : public test::AppFixture {
protected:
    void SetUp() override
    {
        startProgram();
        prompts.notices.clear(); // the first run's notice
        session.teamNames = {"Wolf Lake Falls", "Moose River"};
        session.teamCodes = {"WLF", "MR"};
        work.write("app.path TF02/Game/TFHomeStarters.dat",
            quotedLines({"30 Gus Hart     12  G", "12 Ann Lee (C)  11  LD", "04 Eve Moss     10  RD",
                "07 Bo Park      11  LW", "09 Ray Dunn     12  RW"}));
        work.write("app.path TF02/Game/TFHomeAlternates.dat", quotedLines({"21 Kit Roe (A)  10  C "}));
        work.write("app.path TF02/Game/TFVisitorStarters.dat",
            quotedLines({"31 Max Gray     12  G", "15 Lou Finn     11  C "}));
        // An empty alternates file leaves the visitors with only their two starters.
        work.write("app.path TF02/Game/TFVisitorAlternates.dat", "");
        // Ann Lee's season line holds 9, so her first goal here shows a season total of 10.
        work.write("app.path TF02/Game/TFHPlayerStats.dat",
            quotedLines({"30 Gus Har     0", "12 Ann Lee     9"}));
        PeriodLengths lengths;
        lengths.minutes = {17, 17, 17};
        // 3 * 17 * 60 = 3060 seconds.
        lengths.GameLengthSeconds = 3 * 17 * 60;
        SavePeriodLengths(store, lengths);
        for (QPushButton* b : {menu()->cmdGoalScored, menu()->cmdPenaltyShot, menu()->cmdShootout})
            b->setEnabled(true);
    }

    ScoringController& scoring() { return *ctx().scoring; }
    frmGoal* goal() { return scoring().goalWindow(); }
    frmVerifyGoal* verify() { return scoring().verifyGoalWindow(); }
    frmPenaltyShot* shot() { return scoring().penaltyShotWindow(); }

    static QString text(QLabel* label) { return label->text(); }

    // Copies one grid line's ten cells so a whole line can be compared in one check.
    std::vector<std::string> lineOf(const GameLogGrid& grid, int line)
    {
        std::vector<std::string> cells;
        for (int column = 0; column < 10; ++column)
            cells.push_back(grid.cell(line, column));
        return cells;
    }

    // Marks lines as used with a time in column 4 alone, which is enough for the writer to pass
    // over them.
    static void useLines(GameLogGrid& grid, int count)
    {
        for (int line = 0; line < count; ++line)
            grid.cell(line, 4) = "1:00";
    }
};

TEST_F(GoalWindows, AGoalGoesFromTheMenuThroughTheConfirmationIntoTheLog)
{
    menu()->cmdGoalScored->click();
    ASSERT_TRUE(scoring().isGoalLoaded());
    EXPECT_TRUE(goal()->isVisible());
    EXPECT_EQ(goal()->optHomeTeam->text(), "(H) Wolf Lake Falls");
    EXPECT_EQ(goal()->optVisitingTeam->text(), "(V) Moose River");
    EXPECT_TRUE(goal()->optHomeTeam->isChecked());
    EXPECT_TRUE(goal()->optES->isChecked());
    EXPECT_EQ(session.scoring.GoalTypeName, "Even Strength");
    EXPECT_EQ(ui::chosenText(goal()->lstPer), "1");
    // Six home players, five starters and one alternate, in sorted order, so Eve Moss's 04 comes
    // first.
    ASSERT_EQ(goal()->lstGoal->count(), 6);
    EXPECT_EQ(goal()->lstGoal->item(0)->text(), "04 Eve Moss    ");
    EXPECT_EQ(goal()->lstAssist2->item(3)->text(), "12 Ann Lee (C) ");
    ASSERT_NE(ctx().log->calculator(), nullptr) << "the calculator opens with the goal window";
    EXPECT_TRUE(ctx().log->calculator()->isVisible());
    EXPECT_FALSE(shownWindow("frmmustcreategamerosters")) << "five starters are enough";

    choose(goal()->lstPer, "2");
    // Choosing a period saves it as the default file at once, before any goal is entered.
    EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({"2"}));
    choose(goal()->lstGoalMin, "4");
    choose(goal()->lstGoalSec, "07");
    choose(goal()->lstGoal, "12 Ann Lee (C) ");
    choose(goal()->lstAssist1, "21 Kit Roe (A) ");
    goal()->optPP->click();
    EXPECT_EQ(session.scoring.GoalTypeName, "Power Play");
    goal()->cmdReturn->click();

    ASSERT_TRUE(verify()->isVisible());
    EXPECT_EQ(text(verify()->lblTeam), "Wolf Lake Falls");
    EXPECT_EQ(text(verify()->lblScorer), "12 Ann Lee (C) ");
    EXPECT_EQ(text(verify()->lblAssist1), "21 Kit Roe (A) ");
    EXPECT_EQ(text(verify()->lblAssist2), "");
    EXPECT_EQ(text(verify()->lblGoalType), "Power Play");
    EXPECT_EQ(text(verify()->lblTime), "4:07");
    EXPECT_EQ(text(verify()->lblPer), "2");
    EXPECT_EQ(text(verify()->lblNumGoals), "1");
    // The 9 from the stats file plus this goal gives 10.
    EXPECT_EQ(text(verify()->lblSeasonTotal), "10");
    EXPECT_EQ(text(verify()->lblAssists1), "1");
    EXPECT_FALSE(verify()->Image1->isVisible());

    verify()->cmdEnter->click();
    // The written line is cleaned: the (C) and (A) marks are gone, and Power Play becomes PP.
    EXPECT_EQ(lineOf(session.gameLog, 0),
        (std::vector<std::string>{"", "", "", "2", "4:07", "WLF", "PP", "12 Ann Lee", "21 Kit Roe", ""}));
    EXPECT_FALSE(scoring().isGoalLoaded()) << "the goal window is unloaded";
    EXPECT_FALSE(verify()->isVisible());
    frmDisplay* log = ctx().log->display();
    EXPECT_TRUE(test::takesTheKeyboard(log)) << "the log takes the keyboard";
    EXPECT_EQ(QApplication::focusWidget(), log->cmdReturn);
    EXPECT_FALSE(log->cmdOverFlow->isVisible()) << "the overflow holds nothing";
    EXPECT_EQ(session.LogOrderState, 1);
    EXPECT_EQ(session.scoring.LogEntryCell, 4);
    EXPECT_EQ(session.log.HomeGoals, 1);
    EXPECT_EQ(session.log.HomePeriodGoals[1], 1);

    // The line stays unsaved until the log is left.
    EXPECT_EQ(work.read("app.path TF02/Game/TFDisplay.dat").find("Ann Lee"), std::string::npos);
    EXPECT_TRUE(ctx().log->cmdReturnClick()) << "the log is left";
    EXPECT_TRUE(prompts.notices.empty());
    EXPECT_NE(work.read("app.path TF02/Game/TFDisplay.dat").find("\"12 Ann Lee\"\r\n\"21 Kit Roe\""),
        std::string::npos);
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 0 at Wolf Lake Falls 1  ");
}

TEST_F(GoalWindows, CountsAndHatTrickComeFromTheSidesEarlierLines)
{
    // Two earlier home lines with Ann Lee scoring and Bo Park assisting make this goal her third
    // and his third assist.
    for (int line : {0, 1}) {
        session.gameLog.cell(line, 4) = "2:00";
        session.gameLog.cell(line, 5) = "WLF";
        session.gameLog.cell(line, 6) = "ES";
        session.gameLog.cell(line, 7) = "12 Ann Lee";
        session.gameLog.cell(line, 8) = "07 Bo Park";
    }
    // With the gender set to girls, the hat trick shows Image2 and not Image1.
    session.teams.classification.gender = Gender::Girls;
    menu()->cmdGoalScored->click();
    choose(goal()->lstGoal, "12 Ann Lee (C) ");
    EXPECT_EQ(session.scoring.GoalsInGame, 3);
    choose(goal()->lstAssist2, "07 Bo Park     ");
    EXPECT_EQ(text(verify()->lblAssists2), "3");
    goal()->cmdReturn->click();
    EXPECT_EQ(text(verify()->lblNumGoals), "3");
    // The 9 from the stats file plus 3 in this game gives 12.
    EXPECT_EQ(text(verify()->lblSeasonTotal), "12");
    EXPECT_TRUE(verify()->Image2->isVisible());
    EXPECT_FALSE(verify()->Image1->isVisible());

    // Choosing the visitors empties the choices; the counts stay.
    verify()->cmdEdit->click();
    EXPECT_TRUE(goal()->isVisible());
    goal()->optVisitingTeam->click();
    EXPECT_EQ(goal()->lstGoal->count(), 2);
    EXPECT_EQ(ui::chosenText(goal()->lstGoal), "");
    EXPECT_EQ(session.scoring.GoalsInGame, 3);
}

TEST_F(GoalWindows, FewerThanFiveHomeStartersBringTheGameRostersNotice)
{
    // One starter and three empty lines are fewer than five; the notice appears, but entry still
    // goes on.
    work.write("app.path TF02/Game/TFHomeStarters.dat", quotedLines({"30 Gus Hart     12  G", "", "", ""}));
    menu()->cmdGoalScored->click();
    EXPECT_TRUE(goal()->isVisible());
    EXPECT_EQ(goal()->lstGoal->count(), 5) << "starters, empty lines included, then the alternate";
    EXPECT_TRUE(shownWindow("frmmustcreategamerosters"));
}

TEST_F(GoalWindows, EditAndCancelWriteNothing)
{
    menu()->cmdGoalScored->click();
    choose(goal()->lstGoal, "09 Ray Dunn    ");
    goal()->cmdReturn->click();
    verify()->cmdEdit->click();
    EXPECT_FALSE(verify()->isVisible());
    EXPECT_TRUE(goal()->isVisible());
    EXPECT_EQ(ui::chosenText(goal()->lstGoal), "09 Ray Dunn    ") << "the entry is kept";
    goal()->cmdReturn->click();
    verify()->cmdCancel->click();
    EXPECT_FALSE(scoring().isGoalLoaded());
    EXPECT_FALSE(scoring().isVerifyGoalLoaded());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(session.gameLog.cell(0, 4), "");
}

TEST_F(GoalWindows, GoalsGoToTheOverflowAndAFullLogRefusesThem)
{
    useLines(session.gameLog, 43);
    menu()->cmdGoalScored->click();
    choose(goal()->lstGoal, "09 Ray Dunn    ");
    goal()->optSHEN->click();
    goal()->cmdReturn->click();
    verify()->cmdEnter->click();
    EXPECT_EQ(lineOf(session.overflowLog, 0)[6], "ENSH");
    EXPECT_EQ(lineOf(session.overflowLog, 0)[7], "09 Ray Dunn");
    EXPECT_TRUE(ctx().log->overflow()->isVisible());
    EXPECT_TRUE(ctx().log->display()->cmdOverFlow->isVisible());

    // A main-grid line emptied by hand takes the next goal: the log takes the
    // keyboard and "Show Overflow" stays, the overflow holding a line.
    session.gameLog.cell(5, 4) = "";
    ctx().log->overflow()->hide();
    menu()->cmdGoalScored->click();
    goal()->cmdReturn->click();
    verify()->cmdEnter->click();
    EXPECT_EQ(session.gameLog.cell(5, 5), "WLF");
    frmDisplay* log = ctx().log->display();
    EXPECT_TRUE(test::takesTheKeyboard(log));
    EXPECT_EQ(QApplication::focusWidget(), log->cmdReturn);
    EXPECT_TRUE(log->cmdOverFlow->isVisible());

    // With both grids full, the notice appears, neither grid changes, and the verify window stays
    // open.
    useLines(session.overflowLog, 43);
    const GameLogGrid mainBefore = session.gameLog, overflowBefore = session.overflowLog;
    menu()->cmdGoalScored->click();
    goal()->cmdReturn->click();
    verify()->cmdEnter->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{kGameLogFullText});
    EXPECT_EQ(session.gameLog.cells, mainBefore.cells);
    EXPECT_EQ(session.overflowLog.cells, overflowBefore.cells);
    EXPECT_TRUE(verify()->isVisible()) << "the goal can still be cancelled";
}

TEST_F(GoalWindows, MissedPenaltyShotIsWrittenAtOnce)
{
    menu()->cmdPenaltyShot->click();
    ASSERT_TRUE(shot()->isVisible());
    EXPECT_EQ(shot()->Label6->text(), "Penalty Shot");
    EXPECT_FALSE(shot()->lstGoal->isVisible());
    EXPECT_FALSE(shot()->txthgoals->isVisible());
    EXPECT_FALSE(shot()->cmdOTsetup->isVisible());
    choose(shot()->lstPer, "2");
    choose(shot()->lstGoalMin, "4");
    choose(shot()->lstGoalSec, "07");
    shot()->cmdNoPenaltyShot->click();
    EXPECT_EQ(lineOf(session.gameLog, 0),
        (std::vector<std::string>{"", "", "", "2", "4:07", "", "PS", "WLF--Penalty Shot", "No Goal", ""}));
    EXPECT_EQ(session.log.HomeGoals, 0);
    EXPECT_EQ(session.LogOrderState, 0) << "the missed shot does not ask for the time-order test";

    // The missed-shot writer may not use the overflow's last line.
    useLines(session.gameLog, 43);
    useLines(session.overflowLog, 42);
    menu()->cmdPenaltyShot->click();
    shot()->cmdNoPenaltyShot->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{kGameLogFullText});
    EXPECT_EQ(session.overflowLog.cell(42, 4), "");
}

TEST_F(GoalWindows, PenaltyShotGoalIsConfirmedAndWritten)
{
    menu()->cmdPenaltyShot->click();
    shot()->optVisitingTeam->click();
    // Yes shows the scorer list with the chosen side's roster, here the visitors'.
    shot()->cmdYesPenaltyShot->click();
    EXPECT_TRUE(shot()->lstGoal->isVisible());
    EXPECT_EQ(shot()->lblTeamRoster->text(), "Moose River Roster");
    choose(shot()->lstPer, "3");
    choose(shot()->lstGoalMin, "12");
    choose(shot()->lstGoalSec, "00");
    choose(shot()->lstGoal, "15 Lou Finn    ");
    shot()->cmdEnter->click();
    EXPECT_EQ(text(verify()->lblGoalType), "Penalty Shot");
    // A penalty shot hides the goal count, and its line carries no assists.
    EXPECT_FALSE(verify()->lblNumGoals->isVisible());
    verify()->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 0),
        (std::vector<std::string>{"", "", "", "3", "12:00", "MR", "PS", "15 Lou Finn", "", ""}));
    EXPECT_EQ(session.log.VisitingGoals, 1);
}

TEST_F(GoalWindows, ShootoutLinesCountOnlyWhenTheyDecideTheGame)
{
    struct Case {
        const char* answer;
        const char* team;
        int visitingGoals;
    } cases[] = {{"cmdNo", "MR", 1}, {"cmdYes", "", 0}};
    for (const auto& c : cases) {
        session.gameLog = GameLogGrid();
        prompts.notices.clear();
        menu()->cmdSOtype->click();
        find<QPushButton>(scoring().shootoutQuestion(), c.answer)->click();
        ASSERT_TRUE(shot()->isVisible());
        EXPECT_EQ(shot()->Label6->text(), "Shootout");
        EXPECT_TRUE(shot()->cmdOTsetup->isVisible());
        // The shootout starts at the end of period 3, the last one with a length, at 17:00.
        EXPECT_EQ(ui::chosenText(shot()->lstPer), "3");
        EXPECT_EQ(ui::chosenText(shot()->lstGoalMin), "17");
        EXPECT_EQ(ui::chosenText(shot()->lstGoalSec), "00");
        EXPECT_EQ(session.CurrentPeriod, "3");

        shot()->optVisitingTeam->click();
        // Both Enter presses come while goals or shooters are still missing, and each leaves one
        // of the two notices.
        shot()->cmdEnter->click();
        shot()->txtvgoals->setText("2");
        shot()->cmdEnter->click();
        EXPECT_EQ(prompts.notices, (std::vector<std::string>{"Please enter Shootout 'Goals Scored' for each team",
                                       "Please enter the total number of shooters in the Shootout"}));
        shot()->txthgoals->setText("1");
        shot()->txtTotalShooters->setText("6");
        // No Penalty Shot goes on without a named scorer, so the line carries 00 Team Goal.
        shot()->cmdNoPenaltyShot->click(); // no named scorer
        EXPECT_EQ(text(verify()->lblScorer), "00 Team Goal");
        EXPECT_EQ(text(verify()->lblAssist1), "MR Wins SO  2 - 1");
        EXPECT_EQ(text(verify()->lblAssist2), "6 Shooters");
        verify()->cmdEnter->click();
        EXPECT_EQ(lineOf(session.gameLog, 0), (std::vector<std::string>{"", "", "", "3", "17:00", c.team, "SO",
                                                  "00 Team Goal", "MR Wins SO  2 - 1", "6 Shooters"}))
            << c.answer;
        EXPECT_EQ(session.log.VisitingGoals, c.visitingGoals) << c.answer;
    }
}

TEST_F(GoalWindows, PenaltyShotAfterAShootoutHidesTheShootoutControls)
{
    // After a shootout, the penalty-shot window opens with its shootout controls, Label11 and the
    // overtime setup hidden.
    menu()->cmdShootout->click();
    menu()->cmdPenaltyShot->click();
    EXPECT_EQ(shot()->Label5->text(), "Was The Penalty Shot Successful?");
    for (QWidget* control : shot()->shootoutControls())
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_FALSE(shot()->Label11->isVisible());
    EXPECT_FALSE(shot()->cmdOTsetup->isVisible());
}

} // namespace
} // namespace tf
