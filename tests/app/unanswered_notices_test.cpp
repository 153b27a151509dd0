#include "app/unanswered_notices.h"

#include "app/new_game.h"
#include "app/new_game_windows.h"
#include "log/log_lines.h"
#include "penalties/outbreak_window.h"
#include "penalties/penalty_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/verify_goal_window.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <cctype>
#include <string>

namespace tf::test {
namespace {

using EmptyLogNotice = EmptyLogNoticeFixture;


TEST_F(EmptyLogNotice, AGoalConfirmedAfterTheScoresheetWasPreparedIsSavedAndOutlivesARestart)
{
    prepareTheScoresheetAndCancel();
    EXPECT_EQ(boxesShown(), std::vector<std::string>{}) << "the preparation's notices went with it";

    confirmAGoal();
    frmDisplay* log = ctx().log->display();
    EXPECT_TRUE(takesTheKeyboard(log)) << "the log, not a notice, is in front";
    EXPECT_TRUE(log->isEnabled());
    answerWhatIsInFront();

    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    EXPECT_NE(work.read(kGameLogFile).find(scorer), std::string::npos) << "the goal is in the log's file";
    EXPECT_EQ(menu()->Label1->text().count(" 1  "), 1) << menu()->Label1->text().toStdString();

    menu()->cmdEnd->click();
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
    question->cmdOK->click();
    EXPECT_EQ(quits, 1);

    Restarted again(store, clock, prompts);
    EXPECT_EQ(again.session.gameLog.cell(0, logcol::ExpiredTime), "4:07");
    EXPECT_NE(again.session.gameLog.cell(0, logcol::GoalScorer), "");
}

TEST_F(EmptyLogNotice, ItsOKLeavesALogThatHoldsEntriesByThenAsItsReturnDoes)
{
    menu()->cmdDisplay->click();
    QWidget* notice = ctx().powerplay->notice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(ctx().log->display()->isEnabled());

    // An entry reaches the log while the notice still stands over it.
    setGoal(session.gameLog, 0, "1", "2:30", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
    notice->findChild<QPushButton*>("Command1")->click();

    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(ctx().log->display()->isEnabled());
    EXPECT_NE(work.read(kGameLogFile).find("07 Hunter Voss"), std::string::npos);
    EXPECT_TRUE(takesTheKeyboard(menu()));
}

TEST_F(EmptyLogNotice, EndAsksWhetherToQuitOnlyOnceTheLogIsSaved)
{
    // Lines that only the program's memory holds, as a goal's before the log is left.
    setGoal(session.gameLog, 0, "1", "2:30", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");

    menu()->cmdEnd->click();
    EXPECT_NE(work.read(kGameLogFile).find("07 Hunter Voss"), std::string::npos);
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    question->cmdCancel->click();

    // A line the log's checks stop keeps the log in front, and End asks nothing.
    session.gameLog.cell(1, logcol::PenaltyTeam) = session.teamCodes.HomeTeamCode;
    session.gameLog.cell(1, logcol::LogPeriod) = "1";
    session.gameLog.cell(1, logcol::ExpiredTime) = "3:00";
    menu()->cmdEnd->click();
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(ctx().log->display()->isVisible());
    EXPECT_NE(shownWindow("frmverifyTimes"), nullptr) << "what stopped the log is shown";
    EXPECT_EQ(quits, 0);
    app.menu().endHintClick();
    EXPECT_EQ(quits, 0) << "the hint's end does not drop the line either";
}

// The notice raised over the power plays by their command on an empty log:
// a goal confirmed meanwhile closes it, and the log comes up for the goal.
TEST_F(EmptyLogNotice, AGoalConfirmedWhileTheNoticeStandsOverThePowerPlaysClosesIt)
{
    menu()->cmdPowerPlays->click();
    QWidget* notice = ctx().powerplay->notice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());

    confirmAGoal();
    EXPECT_FALSE(notice->isVisible()) << "the log holds an entry now";
    EXPECT_TRUE(ctx().powerplay->window()->isEnabled());
    EXPECT_TRUE(takesTheKeyboard(ctx().log->display()));
    answerWhatIsInFront();
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    EXPECT_NE(work.read(kGameLogFile).find(scorer), std::string::npos) << "the goal is in the log's file";
}

// Its OK over the power plays, when the log holds an entry only in memory by
// then, leaves the log as its Return does.
TEST_F(EmptyLogNotice, ItsOKOverThePowerPlaysLeavesNoEntryOnlyInMemory)
{
    menu()->cmdPowerPlays->click();
    QWidget* notice = ctx().powerplay->notice();
    ASSERT_TRUE(notice && notice->isVisible());
    setGoal(session.gameLog, 0, "1", "2:30", session.teamCodes.HomeTeamCode, "ES", "07 Hunter Voss");
    notice->findChild<QPushButton*>("Command1")->click();

    EXPECT_FALSE(notice->isVisible());
    EXPECT_NE(work.read(kGameLogFile).find("07 Hunter Voss"), std::string::npos);
    EXPECT_TRUE(takesTheKeyboard(menu()));
}

// Three penalties entered while the notice stands over the log: the log
// comes up with them and without the notice.
TEST_F(EmptyLogNotice, ThreeOrMorePenaltiesCloseTheNoticeOverTheLog)
{
    menu()->cmdDisplay->click();
    QWidget* notice = ctx().powerplay->notice();
    ASSERT_TRUE(notice && notice->isVisible());

    menu()->cmd3Penalties->click();
    frmPenaltyOutbreak* w = ctx().penalties->outbreakWindow();
    ASSERT_NE(w, nullptr);
    choose(w->lstGoalMin, "6");
    choose(w->lstGoalSec, "15");
    for (std::size_t n = 0; n < 3; ++n) {
        const OutbreakLineControls& line = w->lines[n];
        line.select->click();
        (n == 1 ? line.visiting : line.home)->click();
        ASSERT_GT(line.players->count(), 1);
        line.players->setCurrentIndex(1);
        line.penalties->setEditText("Roughing");
    }
    w->cmdEnter->click();
    ASSERT_EQ(session.gameLog.cell(2, logcol::ExpiredTime), "6:15");

    EXPECT_FALSE(notice->isVisible());
    frmDisplay* log = ctx().log->display();
    EXPECT_TRUE(log->isEnabled());
    EXPECT_TRUE(takesTheKeyboard(log));
    ASSERT_TRUE(ctx().log->cmdReturnClick());
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    EXPECT_NE(work.read(kGameLogFile).find("Roughing (2)"), std::string::npos);
}

// The runs that press windows' buttons from code, each ending at the main
// menu, over a folder whose game log is empty.
class RunsFromCode : public FirstRunFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { ctx().printerDialog = &dialog; }

    // A sample game kept by an earlier run of the program, and a third team
    // on file, so that the start asks whether to continue.
    void keepASampleGameWithAThirdTeam()
    {
        {
            Session earlier;
            Application first(earlier, store, clock, prompts, [] {});
            first.start();
            first.proceed();
        }
        work.write(kGame + "TFTeams.dat", quotedLines({"Elk Bay", "Moose River", "Wolf Lake Falls"}));
        prompts.notices.clear();
    }

    void run(const std::string& what)
    {
        if (what == "first run") {
            firstStart();
        } else if (what == "print scoresheet, cancelled, twice") {
            firstStart();
            for (int time = 0; time < 2; ++time) {
                menu()->cmdCallRemember->click();
                ctx().print->checklist()->cmdCancel->click();
            }
        } else if (what == "print scoresheet, printed") {
            dialog.pdfFile = work.path() / "sheet.pdf";
            firstStart();
            menu()->cmdCallRemember->click();
            ctx().print->checklist()->Command1->click();
        } else if (what == "teams return") {
            firstStart();
            menu()->cmdTeams->click();
            ctx().teams->window()->cmdReturnMain->click();
        } else if (what == "continue game") {
            keepASampleGameWithAThirdTeam();
            startProgram();
            ASSERT_NE(app.question(), nullptr);
            app.continueGame();
        } else if (what == "clear the previous game") {
            keepASampleGameWithAThirdTeam();
            startProgram();
            app.continueGame();
            menu()->cmdTeams->click();
            ctx().teams->lstSelectTeamsClick(0); // "Elk Bay", as the visitors
            ctx().teams->cmdReturnMainClick();
            NewGameQuestions& questions = app.menu().newGameQuestions();
            ASSERT_NE(questions.newGameWindow(), nullptr);
            questions.newGameWindow()->cmdClear->click();
            ASSERT_NE(questions.verifyWindow(), nullptr);
            questions.verifyWindow()->cmdYes->click();
        } else {
            FAIL() << "no such run: " << what;
        }
    }

    FakePrinterDialog dialog;
};

TEST_P(RunsFromCode, LeaveNoNoticeOrQuestionShownBackAtTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(run(GetParam()));
    flushDeletes();
    EXPECT_TRUE(takesTheKeyboard(menu()));
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Runs, RunsFromCode,
    ::testing::Values("first run", "print scoresheet, cancelled, twice", "print scoresheet, printed", "teams return",
        "continue game", "clear the previous game"),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        return name;
    });

} // namespace
} // namespace tf::test
