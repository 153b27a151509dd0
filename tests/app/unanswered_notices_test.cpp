#include "app/unanswered_notices.h"

#include "app/new_game.h"
#include "app/new_game_windows.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/verify_goal_window.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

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
    session.gameLog.cell(0, logcol::LogPeriod) = "1";
    session.gameLog.cell(0, logcol::ExpiredTime) = "2:30";
    session.gameLog.cell(0, logcol::GoalTeam) = session.teamCodes.HomeTeamCode;
    session.gameLog.cell(0, logcol::GoalType) = "ES";
    session.gameLog.cell(0, logcol::GoalScorer) = "07 Hunter Voss";
    notice->findChild<QPushButton*>("Command1")->click();

    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(ctx().log->display()->isEnabled());
    EXPECT_NE(work.read(kGameLogFile).find("07 Hunter Voss"), std::string::npos);
    EXPECT_TRUE(takesTheKeyboard(menu()));
}

TEST_F(EmptyLogNotice, EndAsksWhetherToQuitOnlyOnceTheLogIsSaved)
{
    // Lines that only the program's memory holds, as a goal's before the log is left.
    session.gameLog.cell(0, logcol::LogPeriod) = "1";
    session.gameLog.cell(0, logcol::ExpiredTime) = "2:30";
    session.gameLog.cell(0, logcol::GoalTeam) = session.teamCodes.HomeTeamCode;
    session.gameLog.cell(0, logcol::GoalType) = "ES";
    session.gameLog.cell(0, logcol::GoalScorer) = "07 Hunter Voss";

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
