/*
 * Covers the program's first run and the new-game questions that follow picking teams, on top of
 * the first-run fixture. First run writes the sample rosters, lineups and master lists. Most tests
 * then fake a played game by writing game files and log cells directly, and pick a visiting team
 * in the Teams window, whose return asks whether to clear the previous game. The two questions,
 * the refusal notice for an incomplete pair, and the unloading of the Teams window are driven
 * through buttons, Enter and close(). The results are read back from the work folder's files,
 * session fields and window state.
 */
#include "app/new_game.h"
#include "app/new_game_windows.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "teams/classification.h"
#include "teams/roster_controller.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::kFirstRunMessage;
using test::kGame;
using test::kMooseRiver;
using test::kWolfLakeFalls;
using test::lineupLines;
using test::lines;
using test::quotedLines;
using test::repeatLine;

class NewGameTest : public test::FirstRunFixture {
protected:
    // The question windows are looked up afresh each time, because once answered they go away and
    // the questions object reports null.
    NewGameQuestions& questions() { return app.menu().newGameQuestions(); }

    // Runs pending deferred deletions, so a window answered and scheduled for deletion is gone
    // before the next check.
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A game played, a third team on file, and a new visiting team picked
    // in the Teams window (the classification changed first, when given);
    // its return asks the first question.
    void playAGameAndPickTeams(void (*classify)(Session&, const DataStore&) = nullptr)
    {
        firstStart();
        // Marks of a played game: a goal in the log's first row, a winner, period lengths,
        // records, a start time and quality chances. A clear must empty each of them.
        session.gameLog.cell(0, 3) = "1";
        session.gameLog.cell(0, 4) = "5:00";
        session.gameLog.cell(0, 5) = "MR";
        session.gameLog.cell(0, 6) = "ES";
        session.gameLog.cell(0, 7) = "01 Evan Lindgren";
        work.write(kGame + "TFGameWinner.dat", "\"MR 01 Evan Lindgren\"\r\n");
        work.write(kGame + "TFPerLen.dat", "17\r\n17\r\n17\r\n5\r\n" + repeatLine("0", 10) + "3360\r\n");
        work.write(kGame + "TFRecords.dat", repeatLine("\"3\"", 18));
        work.write(kGame + "TFGameStartTime.dat", "\"7:05PM\"\r\n");
        work.write(kGame + "TFQualityChances.dat", repeatLine("\"2\"", 20));
        // The game is left in the third period.
        session.CurrentPeriod = "3";

        // Three teams are on file, so the Teams window's return asks the first question.
        work.write(kGame + "TFTeams.dat", quotedLines({"Elk Bay", "Moose River", "Wolf Lake Falls"}));
        menu()->cmdTeams->click();
        // The hook runs after the Teams window opens and before the pick, so the pick is named
        // under the changed classification.
        if (classify)
            classify(session, store);
        ctx().teams->lstSelectTeamsClick(0); // "Elk Bay", as the visitors
        // The return asks the first question instead of applying the teams at once.
        ctx().teams->cmdReturnMainClick();
    }
};

TEST_F(NewGameTest, FirstStartSetsUpTheSampleGame)
{
    firstStart();

    // The first-run message is the only notice given.
    EXPECT_EQ(prompts.notices, std::vector<std::string>{kFirstRunMessage});
    // The sample rosters go under Teams/HS, with team name and classification in the file name.
    EXPECT_EQ(work.read("app.path TF02/Teams/HS/TFMoose River Boys H.S. RS Roster.dat"), lines(kMooseRiver));
    EXPECT_EQ(work.read("app.path TF02/Teams/HS/TFWolf Lake Falls Boys H.S. RS Roster.dat"), lines(kWolfLakeFalls));
    EXPECT_EQ(file("TFVisitorStarters.dat"), lines(lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14"})));
    EXPECT_EQ(file("TFVisitorAlternates.dat"),
        lines(lineupLines(kMooseRiver,
            {"04", "05", "06", "08", "09", "11", "13", "15", "16", "18", "19", "23", "27", "30"})));
    EXPECT_EQ(file("TFHomeStarters.dat"), lines(lineupLines(kWolfLakeFalls, {"01", "05", "11", "12", "14", "15"})));
    EXPECT_EQ(file("TFHomeAlternates.dat"),
        lines(lineupLines(kWolfLakeFalls,
            {"03", "04", "06", "07", "08", "09", "10", "16", "18", "19", "20", "21", "23", "30"})));
    // Two groups of three goaltender slots, the third of each empty, followed by a bare 0.
    EXPECT_EQ(file("TFGoalies.dat"),
        quotedLines({"01 Micah Torvik", "30 Ben Sorlie", "", "01 Evan Lindgren", "30 Dylan Moravec", ""}) + "0\r\n");
    EXPECT_EQ(file("TFCoaches.dat"), quotedLines({"Brekke, Martin", "Halvorsen, Greta"}));
    EXPECT_EQ(file("TFOfficials.dat"), quotedLines({"Delgado, Rosa", "Fairbanks, Neil", "Ostrowski, Paul"}));
    EXPECT_EQ(file("TFConferences.dat"),
        quotedLines({"Big River Conference", "G.L.C.H.A.", "Granite Hills Conference", "Iron Range Conference",
            "Lakeshore Conference", "Metro East Conference", "Minnesota District 5", "Non-Conference",
            "North Star Conference", "Northern Lakes Conference", "Pine Ridge Conference",
            "Prairie Valley Conference", "Section 6A Semifinal"}));
    EXPECT_EQ(file("TFAnnouncements.txt"),
        "\"Type and save any pre-game or game-time announcements for the public address announcer in this "
        "window.  You may also copy and paste a script from another source.\"\r\n");
    EXPECT_EQ(file("TFAutoGoalieTimes.dat"), "1\r\n");
    EXPECT_EQ(work.read("app.path TF02/Game/TFPerLen.dat"), "17\r\n17\r\n17\r\n" + repeatLine("0", 11) + "3060\r\n");
    EXPECT_EQ(file("TFTeamDefaults.dat"), quotedLines({"High School", "Regular Season", "Boys"}));

    // The picks, applied by the Teams window's return.
    EXPECT_EQ(file("TFTeams.dat"), quotedLines({"Moose River", "Wolf Lake Falls"}));
    // TFTeams keeps the visitors first, while the caps, game-teams and no-gender files list the
    // home team first.
    EXPECT_EQ(file("TFTeamCaps.dat"), quotedLines({"WLF", "MR"}));
    EXPECT_EQ(file("TFGameTeams.dat"),
        quotedLines({"Wolf Lake Falls Boys H.S. RS", "Moose River Boys H.S. RS", "Boys", "RS", "High School", "H.S."})
            + "200\r\n");
    EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Moose River"}));
    // The score line reads visitors "at" home, each with a score of 0.
    EXPECT_EQ(menu()->Label1->text(), "  Moose River 0 at Wolf Lake Falls 0  ");
    EXPECT_FALSE(menu()->Label5->isVisible()) << "Step 1:  Enter Teams";
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(NewGameTest, ClearingLeavesTheGameFilesEmptyAndAppliesTheTeams)
{
    playAGameAndPickTeams();
    // The shots window, loaded, names the sample game's goaltenders.
    ASSERT_EQ(ctx().shots->shotsWindow()->findChild<QLineEdit*>("txtHomeGoalie1")->text(), "01 Micah Torvik");
    // The first question asks whether to clear; Clear leads to a second, confirming question.
    frmNewGame* first = questions().newGameWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Label1->text(), "Do you wish to clear the previous game and begin a new game?");
    first->cmdClear->click();
    settle();
    // After Clear and the deferred deletion, the first question is gone for good.
    EXPECT_EQ(questions().newGameWindow(), nullptr) << "no way back to the first question";
    frmVerifyClearGame* second = questions().verifyWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Label1->text(), "Are You Sure You Wish to Clear the Previous Game?");
    second->cmdYes->click();
    settle();
    EXPECT_EQ(questions().verifyWindow(), nullptr);

    // An empty field is written as a pair of quotes on its own CRLF line.
    const std::string empty = "\"\"";
    EXPECT_EQ(file("TFDisplay.dat"), repeatLine(empty, 430));
    EXPECT_EQ(file("TFOverflow.dat"), repeatLine(empty, 430));
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"\"\r\n");
    EXPECT_EQ(file("TFRecords.dat"), repeatLine(empty, 18));
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine(empty, 76));
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 10));
    // Quality chances are four groups, each of four empty fields followed by a " 0" line.
    const std::string emptyGroup = repeatLine(empty, 4) + "\" 0\"\r\n";
    EXPECT_EQ(file("TFQualityChances.dat"), emptyGroup + emptyGroup + emptyGroup + emptyGroup);
    EXPECT_EQ(file("TFPlayerStats.dat"), repeatLine(empty, 44));
    // Only the first 16 characters are compared: the first home player's name, cut and padded
    // inside quotes.
    EXPECT_EQ(file("TFHPlayerStats.dat").substr(0, 16), "\"01 Micah T    \"")
        << "the statistics window's players, with empty counts";
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameStartTime.dat"), "\"\"\r\n");
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameEndTime.dat"), "\"\"\r\n");
    // Period lengths return to the values first run wrote.
    EXPECT_EQ(work.read("app.path TF02/Game/TFPerLen.dat"), "17\r\n17\r\n17\r\n" + repeatLine("0", 11) + "3060\r\n");
    for (const char* name : {"TFHomeStarters.dat", "TFHomeAlternates.dat", "TFVisitorStarters.dat",
             "TFVisitorAlternates.dat"})
        EXPECT_EQ(file(name), "") << name;
    EXPECT_EQ(file("TFGoalies.dat"), repeatLine(empty, 6) + "0\r\n")
        << "no goaltender of the previous game, as empty game rosters name none";
    // Every goaltender box in the loaded shots window is emptied along with the file.
    for (const char* box : {"txtHomeGoalie1", "txtHomeGoalie2", "txtHomeGoalie3", "txtVisitingGoalie1",
             "txtVisitingGoalie2", "txtVisitingGoalie3"})
        EXPECT_EQ(ctx().shots->shotsWindow()->findChild<QLineEdit*>(box)->text(), "") << box;
    EXPECT_EQ(file("TFPeriodsDefault.dat"), "\"1\"\r\n");
    EXPECT_EQ(file("TFPowerPlayRunner.dat"), "1\r\n");
    EXPECT_EQ(file("TFAutoGoalieTimes.dat"), "1\r\n");
    EXPECT_EQ(file("TFGoaliesShutouts.dat"), "\"0\"\r\n");

    // After the clear, the picked visitor Elk Bay is applied, the score line names it, and its
    // roster file exists.
    EXPECT_EQ(file("TFGameTeams.dat"),
        quotedLines({"Wolf Lake Falls Boys H.S. RS", "Elk Bay Boys H.S. RS", "Boys", "RS", "High School", "H.S."})
            + "200\r\n");
    EXPECT_EQ(menu()->Label1->text(), "  Elk Bay 0 at Wolf Lake Falls 0  ");
    EXPECT_TRUE(work.exists("app.path TF02/Teams/HS/TFElk Bay Boys H.S. RS Roster.dat"));
    EXPECT_EQ(file("TFCoaches.dat"), quotedLines({"Brekke, Martin", "Halvorsen, Greta"})) << "master lists kept";
}

TEST_F(NewGameTest, ARefusedPairClearsNothing)
{
    // The visitor is picked under Bantams and level A while the home team stays high school. The
    // clear refuses this pair.
    playAGameAndPickTeams([](Session& s, const DataStore& store) {
        chooseAge(s, store, Age::Bantams);
        chooseLevel(s, store, Level::A);
    });
    ASSERT_EQ(session.gameTeams.VisitingTeam, "Elk Bay Boys Bant A ");
    questions().newGameWindow()->cmdClear->click();
    questions().verifyWindow()->cmdYes->click();
    settle();

    // Nothing of the played game changes. The notice frmMessageBox4 is shown and the second
    // question is gone.
    EXPECT_EQ(session.gameLog.cell(0, 7), "01 Evan Lindgren");
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"MR 01 Evan Lindgren\"\r\n");
    EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"3\"", 18));
    EXPECT_NE(file("TFHomeStarters.dat"), "");
    EXPECT_EQ(file("TFGameTeams.dat"),
        quotedLines({"Wolf Lake Falls Boys H.S. RS", "Moose River Boys H.S. RS", "Boys", "RS", "High School", "H.S."})
            + "200\r\n")
        << "the previous teams stay";
    EXPECT_TRUE(test::shownWindow("frmMessageBox4"));
    EXPECT_EQ(questions().verifyWindow(), nullptr);
}

TEST_F(NewGameTest, NotClearingAppliesTheTeamsAndKeepsTheGame)
{
    playAGameAndPickTeams();
    questions().newGameWindow()->cmdClear->click();
    // Not clearing at the second question applies the new teams but keeps the records and the
    // winner.
    questions().verifyWindow()->cmdNotClear->click();
    settle();
    EXPECT_EQ(questions().verifyWindow(), nullptr);
    EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"3\"", 18));
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"MR 01 Evan Lindgren\"\r\n");
    EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Elk Bay"}));
}

// The question and the refusal's notice wait over the backdrop, never over
// every window; once the notice is answered (either button) the question is
// out of sight, and the next return with new teams asks it again.
TEST_F(NewGameTest, NotClearingWithAMissingTeamKeepsTheQuestionForTheNextReturn)
{
    // Two passes share one fixture. The first pass sets up the game; the second reuses the
    // question asked again at the end of the first.
    for (const char* answer : {"cmdOK", "cmdReturn"}) {
        if (answer == std::string("cmdOK"))
            playAGameAndPickTeams();
        frmNewGame* question = questions().newGameWindow();
        ASSERT_NE(question, nullptr) << answer;
        test::expectInFrontOfItsOwnerOnly(question, app.menu().backdrop());
        // Kept so the visitor can be put back before the next pick.
        const std::string visitors = session.gameTeams.VisitingTeam;
        session.gameTeams.VisitingTeam.clear(); // as if no visiting team had been picked
        question->cmdNotClear->click();
        settle();
        QWidget* notice = test::shownWindow("frmMessageBoxSelectTeams");
        ASSERT_NE(notice, nullptr) << answer;
        test::expectInFrontOfItsOwnerOnly(notice, app.menu().backdrop());
        EXPECT_EQ(questions().newGameWindow(), question) << "waits behind the notice";
        EXPECT_TRUE(question->isVisible());
        // The previous pair is still on file: nothing was applied.
        EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Moose River"}));

        // Either notice button hides the question. OK gives the keyboard to the Teams window,
        // Return gives it to the menu.
        notice->findChild<QPushButton*>(answer)->click();
        settle();
        EXPECT_FALSE(question->isVisible()) << answer;
        EXPECT_TRUE(test::takesTheKeyboard(
            answer == std::string("cmdOK") ? static_cast<QWidget*>(ctx().teams->window()) : menu()));

        session.gameTeams.VisitingTeam = visitors;
        menu()->cmdTeams->click();
        ctx().teams->lstSelectTeamsClick(0); // "Elk Bay", as the visitors
        ctx().teams->cmdReturnMainClick();
        // The same window object comes back and takes the keyboard.
        EXPECT_EQ(questions().newGameWindow(), question) << "asked again";
        EXPECT_TRUE(test::takesTheKeyboard(question));
    }
    // After both passes, not clearing with a full pair closes the question, applies Elk Bay and
    // keeps the records.
    questions().newGameWindow()->cmdNotClear->click();
    settle();
    EXPECT_EQ(questions().newGameWindow(), nullptr);
    EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Elk Bay"}));
    EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"3\"", 18));
}

// Applying the teams unloads the Teams window: its next use builds it afresh
// after its loading steps, and its hint "You Have Chosen:" serves the new one.
TEST_F(NewGameTest, NotClearingUnloadsTheTeamsWindow)
{
    playAGameAndPickTeams();
    frmTeams* before = ctx().teams->window();
    // Hint events and the opened add-team controls leave state on the old window, which must not
    // carry into its replacement.
    emit before->returnAreaEntered();
    emit before->hintAreaLeft();
    before->cmdWishAddTeam->click();
    ASSERT_TRUE(before->txtAddTeam->isVisibleTo(before));
    // Bantams, the age, lays out the levels of its class; the level on file
    // stays "Season/Playoffs".
    before->ageOptions[static_cast<std::size_t>(Age::Bantams)]->click();
    // Precondition: the Bantams click moved the arrangement away from Season, so finding Season
    // later proves the file was reread.
    ASSERT_NE(session.teams.classification.arrangement, LevelArrangement::Season);
    questions().newGameWindow()->cmdNotClear->click();
    settle();
    // Applying the teams unloads the Teams window.
    EXPECT_FALSE(ctx().teams->isLoaded());
    EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Elk Bay"}));

    menu()->cmdTeams->click();
    frmTeams* after = ctx().teams->window();
    EXPECT_TRUE(test::takesTheKeyboard(after));
    EXPECT_FALSE(after->txtAddTeam->isVisibleTo(after)) << "the add controls hidden again";
    EXPECT_TRUE(after->cmdWishAddTeam->isVisibleTo(after));
    // A rebuilt window starts its pick count at 1, and its next pick goes to the visitors.
    EXPECT_EQ(session.teams.TeamPickCount, 1);
    EXPECT_TRUE(session.teams.classification.is(Age::Bantams)) << "the classification restored from its file";
    EXPECT_TRUE(after->ageOptions[static_cast<std::size_t>(Age::Bantams)]->isChecked());
    EXPECT_EQ(session.teams.classification.arrangement, LevelArrangement::Season) << "the levels as the file has them";
    ctx().teams->lstSelectTeamsClick(0);
    EXPECT_EQ(after->lblVisitingTeam->text().left(7), "Elk Bay") << "the first pick goes to the visitors";

    emit after->returnAreaEntered();
    QWidget* hint = test::shownWindow("frmVerifyTeams");
    ASSERT_NE(hint, nullptr);
    // The hint shown on entering the return area is owned by the new window.
    EXPECT_EQ(test::ownerOf(hint), after) << "not the window that is gone, nor the backdrop";
}

bool centredAndActive(QWidget* w) { return test::centredOnScreen(w) && test::takesTheKeyboard(w); }

TEST_F(NewGameTest, ClosingTheFirstQuestionDoesNotClearAndARefusedPairKeepsIt)
{
    playAGameAndPickTeams();
    frmNewGame* first = questions().newGameWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(centredAndActive(first));
    session.gameTeams.VisitingTeam.clear(); // as if no visiting team had been picked
    // close() returns false because the visitor is missing: the notice appears and the question
    // stays.
    EXPECT_FALSE(first->close());
    settle();
    EXPECT_EQ(questions().newGameWindow(), first) << "refused: the question stays behind the notice";
    EXPECT_TRUE(test::shownWindow("frmMessageBoxSelectTeams"));

    // With a visitor set again, closing counts as not clearing: the teams apply and the game
    // stays.
    session.gameTeams.VisitingTeam = "Elk Bay Boys H.S. RS";
    first->close();
    settle();
    EXPECT_EQ(questions().newGameWindow(), nullptr);
    EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Elk Bay"})) << "the new teams applied";
    EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"3\"", 18)) << "the game kept";
}

// Closing the second question, or Enter on the answer it focuses, keeps the
// previous game and applies the new teams.
TEST_F(NewGameTest, TheSecondQuestionClosesAndTakesEnterAsDoNotClear)
{
    for (bool byEnter : {false, true}) {
        // The first pass sets up the game and closes the second question. The second pass picks
        // Moose River as visitors and presses Enter, which lands on Do not clear because that
        // answer holds the focus.
        if (byEnter) { // the teams picked anew
            menu()->cmdTeams->click();
            ctx().teams->lstSelectTeamsClick(1); // "Moose River", as the visitors
            ctx().teams->cmdReturnMainClick();
        } else {
            playAGameAndPickTeams();
        }
        questions().newGameWindow()->cmdClear->click();
        frmVerifyClearGame* second = questions().verifyWindow();
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(centredAndActive(second));
        EXPECT_EQ(second->focusWidget(), second->cmdNotClear) << "the safe answer holds the focus";
        if (byEnter) {
            test::pressEnter();
        } else {
            // close() reports false, yet after settling the window is gone and the answer counts
            // as Do not clear.
            EXPECT_FALSE(second->close());
        }
        settle();
        EXPECT_EQ(questions().verifyWindow(), nullptr) << byEnter;
        EXPECT_EQ(file("TFRecords.dat"), repeatLine("\"3\"", 18)) << byEnter;
        EXPECT_EQ(file("TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", byEnter ? "Moose River" : "Elk Bay"}))
            << byEnter;
    }
}

TEST_F(NewGameTest, OneTeamOnFileAlsoGetsTheSampleTeams)
{
    // One team is on file before first start. First run still adds the sample teams, making Aspen
    // Ridge the visitor and Moose River the home team.
    store.folder().makeTree();
    work.write(kGame + "TFTeams.dat", quotedLines({"Aspen Ridge"}));
    firstStart();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{kFirstRunMessage});
    EXPECT_EQ(session.gameTeams.VisitingTeam, "Aspen Ridge Boys H.S. RS");
    EXPECT_EQ(session.gameTeams.HomeTeam, "Moose River Boys H.S. RS");
    ASSERT_NE(questions().newGameWindow(), nullptr) << "three teams on file: the first question comes";
}

TEST_F(NewGameTest, TeamsCommandAppliesSavedColoursOnlyWhenBothAreColours)
{
    firstStart();
    menu()->Label5->show();
    // With one colour empty, the Teams command leaves the colour step label shown.
    session.colors = {"", "255"};
    menu()->cmdTeams->click();
    EXPECT_FALSE(menu()->Label5->isHidden()) << "an empty colour ends the colour step";

    // With two colour numbers, the Teams command applies them and hides the step label.
    session.colors = {"16711680", "65535"};
    menu()->cmdTeams->click();
    EXPECT_TRUE(menu()->Label5->isHidden());
    // Only the first-run notice was ever given, so this command run did not start a second first
    // run.
    EXPECT_EQ(prompts.notices.size(), 1u) << "two teams on file: no second first run";
}

} // namespace
} // namespace tf
