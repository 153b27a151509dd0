/*
 * Exercises the goaltender shots operations on a session and a temporary data folder: typing a
 * cell, opening and leaving the grid, clearing it, the decisions with their shutout flags, and the
 * automatic playing-time option. Each typed value goes through SetGoalieShotsCell, which
 * recomputes totals, playing times and the team shots file at once. LeaveGoalieShots saves the
 * grid only when the shots check passes or a shootout line exists. The fixture writes the files a
 * game setup would leave: three 17-minute periods, an empty 76-cell grid and automatic times on.
 * It then loads the decisions, so each test starts from the same state.
 */
#include "scoring/shots_operations.h"

#include "core/session.h"
#include "log/log_lines.h"
#include "scoring/goalie_decisions.h"
#include "scoring/goaltending_files.h"
#include "setup/period_lengths.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;

const std::string kGame = "app.path TF02/Game/";

// A game between Wolf Lake Falls (home) and Moose River, with a starter
// and a backup a side, three 17-minute periods, on a fresh data folder.
class ShotsOperations : public ::testing::Test {
protected:
    // Goalie names are saved before the decisions are loaded, and TFGoalieSOG.dat starts as 76
    // empty quoted lines, one per grid cell.
    void SetUp() override
    {
        store.folder().makeTree();
        session.teamNames = {"Wolf Lake Falls", "Moose River"};
        session.teamCodes = {"WLF", "MR"};
        session.goalies.HomeGoalie1 = "01 Micah Torvik";
        session.goalies.HomeGoalie2 = "30 Ben Sorlie";
        session.goalies.VisitingGoalie1 = "01 Evan Lindgren";
        session.goalies.VisitingGoalie2 = "30 Dylan Moravec";
        SaveGoalies(store, session.goalies);
        work.write(kGame + "TFPerLen.dat", "17\r\n17\r\n17\r\n" + repeatLine("0", 11) + "3060\r\n");
        work.write(kGame + "TFPeriodsDefault.dat", quotedLines({"1"}));
        work.write(kGame + "TFGoalieSOG.dat", repeatLine("\"\"", 76));
        work.write(kGame + "TFAutoGoalieTimes.dat", "1\r\n");
        LoadGoalieDecisions(store, session.goalieDecisions);
    }

    std::string file(const char* name) { return work.read(kGame + name); }
    // Returns a reference, so tests can set a cell directly without the recomputation type()
    // triggers.
    std::string& cell(int index) { return session.scoring.GoalieShots[index]; }
    void type(int index, const char* text) { SetGoalieShotsCell(session, store, index, text); }

    test::TempFolder work;
    DataStore store = work.store();
    Session session;
};

TEST_F(ShotsOperations, TypingRecomputesTotalsTimesAndTeamShots)
{
    OpenGoalieShots(session, store);
    // The 1 written to TFAutoGoalieTimes.dat in SetUp turns automatic times on.
    EXPECT_EQ(session.scoring.autoTimesOption, AutoTimesOption::Yes);
    type(0, "7");
    EXPECT_EQ(cell(8), "7");
    EXPECT_EQ(cell(41), "17:00") << "the starter played period 1";
    EXPECT_EQ(cell(40), "1");
    // The team shots file holds two blocks of five lines: periods 1, 2, 3, overtime, then a total.
    // The first block is fed by the visiting goaltenders' cells and the second by the home ones,
    // so 7 shots on the home starter in period 1 become the visitors' 7, with a total of 7.
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 5) + "7\r\n" + repeatLine("0", 3) + "7\r\n");
    type(1, "12");
    EXPECT_EQ(cell(9), "12");
    type(58, "3");
    EXPECT_EQ(cell(58), "") << "home goaltender 3 has no name";
    type(8, "99");
    EXPECT_EQ(cell(8), "7") << "a typed total is replaced";
}

// No playing time is worked out from lengths the program does not have: the
// lengths' file left as it is since the start, none entered in the run.
TEST_F(ShotsOperations, TheAutomaticTimesWaitForLengthsTheProgramHolds)
{
    test::RecordingFiles files;
    files.unreadable = {"TFPerLen.dat"};
    DataStore refusing{DataFolder(work.path()), files};
    // The lengths file cannot be read, so no lengths are held and the automatic times have nothing
    // to work from.
    ASSERT_FALSE(ReadPeriodLengths(refusing, session.lengths));
    ASSERT_FALSE(session.lengths.held);
    OpenGoalieShots(session, refusing);
    SetGoalieShotsCell(session, refusing, 0, "7");
    EXPECT_EQ(cell(41), "") << "no time from lengths not held";
    EXPECT_EQ(cell(8), "7") << "the totals all the same";

    session.lengths = fixedPeriodLengths(17); // as the game setup enters them
    // With lengths for 17-minute periods, cells 0 and 2 both filled give the starter 17 + 17 =
    // 34:00.
    SetGoalieShotsCell(session, refusing, 2, "5");
    EXPECT_EQ(cell(41), "34:00") << "the starter played periods 1 and 2";
}

TEST_F(ShotsOperations, OpeningCountsTheEmptyNetGoalsAfresh)
{
    // Two empty-net goals of the visitors, still unsaved in the log, and a
    // stale count and file.
    test::setGoal(session.gameLog, 0, "3", "18:00", "MR", "EN");
    // PPEN counts as an empty-net goal as well as EN, which makes the count of 2.
    test::setGoal(session.gameLog, 1, "3", "19:30", "MR", "PPEN");
    session.powerplay.SpecialTeamsTally.VisitingENGoals = 0;
    // Four cells from index 48 hold a stale 5. Opening recounts the empty-net shots from the log
    // but keeps the saves it reads.
    work.write(kGame + "TFGoalieSOG.dat", repeatLine("\"\"", 48) + repeatLine("\"5\"", 4) + repeatLine("\"\"", 24));

    ShotsOpening opening = OpenGoalieShots(session, store);
    EXPECT_EQ(cell(shotcell::HomeEmptyNetShots), "2");
    EXPECT_EQ(cell(shotcell::VisitingEmptyNetShots), "0");
    EXPECT_EQ(cell(shotcell::HomeEmptyNetSaves), "5") << "kept as the file gives it";
    EXPECT_EQ(session.log.VisitingGoals, 2) << "the score counted";
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 9) + "2\r\n") << "empty-net shots in the total only";
    EXPECT_EQ(opening.focusCell, 0);
    EXPECT_EQ(opening.highlightedPeriod, 0);
    EXPECT_EQ(*opening.decisions.home, kClearDecision);
}

TEST_F(ShotsOperations, LeavingSavesOnlyWhenShotsAndSavesMatchTheGoals)
{
    test::setGoal(session.gameLog, 0, "1", "4:00", "MR", "ES");
    OpenGoalieShots(session, store);
    // The visitors scored once in period 1, but 10 shots and 10 saves leave no goal; cells 22 and
    // 23 give the visiting goaltender 4 and 4 in period 2, which needs no goal.
    type(0, "10");
    type(1, "10");
    type(22, "4");
    type(23, "4");

    ShotsLeaving leaving = LeaveGoalieShots(session, store);
    EXPECT_FALSE(leaving.saved);
    EXPECT_EQ(session.scoring.SavesMismatch, 1);
    EXPECT_EQ(Joined(leaving.warning),
        "Please correct the... 'FIRST PERIOD' ...Shots on Goal and Saves for the Wolf Lake Falls goaltender.");
    EXPECT_EQ(file("TFGoalies.dat"),
        quotedLines({"01 Micah Torvik", "30 Ben Sorlie", "", "01 Evan Lindgren", "30 Dylan Moravec", ""}) + "2\r\n")
        << "the names and the last period with shots are stored all the same";
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine("\"\"", 76)) << "the grid is not";

    // With 9 saves, 10 - 9 = 1 matches the goal, so the grid is saved; its first row has the
    // starter's cells, with totals in cells 8 and 9.
    type(1, "9");
    leaving = LeaveGoalieShots(session, store);
    EXPECT_TRUE(leaving.saved);
    const std::string firstRow = quotedLines({"10", "9", "", "", "", "", "", "", "10", "9"});
    EXPECT_EQ(file("TFGoalieSOG.dat").substr(0, firstRow.size()), firstRow);
    // The home side's 4 shots are in period 2 with a total of 4, then the visitors' 10 are in
    // period 1 with a total of 10.
    EXPECT_EQ(file("TFTeamShots.dat"), "0\r\n4\r\n0\r\n0\r\n4\r\n10\r\n0\r\n0\r\n0\r\n10\r\n");

    // Opening again with nothing changed leaves the saved team shots as they are.
    work.write(kGame + "TFTeamShots.dat", "marker\r\n");
    OpenGoalieShots(session, store);
    EXPECT_EQ(file("TFTeamShots.dat"), "marker\r\n");
}

TEST_F(ShotsOperations, OpeningAfterARestartWritesTheTeamShotsOnlyForANewEmptyNetGoal)
{
    // Saved with one empty-net goal of the visitors: 7, 5, 6 on the home
    // goaltender and the shot on the empty net in period 3.
    test::setGoal(session.gameLog, 0, "1", "4:00", "MR", "ES");
    test::setGoal(session.gameLog, 1, "3", "16:10", "MR", "EN");
    OpenGoalieShots(session, store);
    // Home starter: 7 shots and 6 saves in period 1 for the first goal, then 5 and 5, then 6 and
    // 6.
    for (auto [index, text] : {std::pair{0, "7"}, {1, "6"}, {2, "5"}, {3, "5"}, {4, "6"}, {5, "6"}})
        type(index, text);
    ASSERT_TRUE(LeaveGoalieShots(session, store).saved);
    // The visitors' period 3 reads 7, the 6 shots on the goaltender plus the empty-net shot, and
    // the total 19 is 7 + 5 + 6 + 1.
    const std::string saved = "0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n5\r\n7\r\n0\r\n19\r\n";
    ASSERT_EQ(file("TFTeamShots.dat"), saved);

    // Started again: the grid loaded from its file is no change.
    Session restarted;
    restarted.teamCodes = session.teamCodes;
    restarted.gameLog = session.gameLog;
    OpenGoalieShots(restarted, store);
    // The starter's total is 18, without the empty-net shot; with nothing changed since the save,
    // the team shots file is not rewritten.
    EXPECT_EQ(restarted.scoring.GoalieShots[8], "18");
    EXPECT_EQ(file("TFTeamShots.dat"), saved);

    // A second empty-net goal since the save counts as a change; a file
    // that cannot be read is left as it is, and nothing is called unsaved.
    test::setGoal(session.gameLog, 2, "3", "16:40", "MR", "EN");
    test::RecordingFiles refusing;
    refusing.unreadable = {"TFTeamShots.dat"};
    DataStore refusingStore(store.folder(), refusing);
    Session unread;
    unread.teamCodes = session.teamCodes;
    unread.gameLog = session.gameLog;
    // The new empty-net goal would change the file, but it cannot be read, so it is kept as it is
    // and unwrittenFiles stays empty.
    OpenGoalieShots(unread, refusingStore);
    EXPECT_EQ(file("TFTeamShots.dat"), saved);
    EXPECT_TRUE(refusingStore.unwrittenFiles().empty());

    Session again;
    again.teamCodes = session.teamCodes;
    again.gameLog = session.gameLog;
    // Now readable, the second goal is counted: period 3 goes back to the 6 shots on the
    // goaltender, and the total 20 is 18 + 2.
    OpenGoalieShots(again, store);
    EXPECT_EQ(again.scoring.GoalieShots[shotcell::HomeEmptyNetShots], "2");
    EXPECT_EQ(file("TFTeamShots.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n7\r\n5\r\n6\r\n0\r\n20\r\n")
        << "as after a change: the empty-net shots in the total only";
}

TEST_F(ShotsOperations, AShootoutLetsAnyGridBeSaved)
{
    test::setGoal(session.gameLog, 0, "1", "4:00", "MR", "ES");
    test::setGoal(session.overflowLog, 0, "3", "17:00", "", "SO");
    OpenGoalieShots(session, store);
    // Three shots, no saves and one goal against would fail the check; the SO line in the overflow
    // log lets the save through and leaves SavesMismatch at 0.
    type(0, "3");
    EXPECT_TRUE(LeaveGoalieShots(session, store).saved);
    EXPECT_EQ(session.scoring.SavesMismatch, 0);
}

TEST_F(ShotsOperations, ClearingEmptiesTheGridAndTheSaveStoresZeroTotals)
{
    // Never opened: nothing changes, the save writes the empty grid.
    ClearGoalieShots(session, store);
    SaveGoalieShots(session, store);
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine("\"\"", 76));
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 10));

    test::setGoal(session.gameLog, 0, "3", "18:00", "MR", "EN");
    OpenGoalieShots(session, store);
    type(0, "12");
    type(1, "11");
    const std::string before = file("TFGoalieSOG.dat");
    ClearGoalieShots(session, store);
    EXPECT_EQ(cell(0), "");
    EXPECT_EQ(cell(41), "");
    EXPECT_EQ(cell(shotcell::HomeEmptyNetShots), "");
    // Totals are recomputed to 0 rather than left empty.
    EXPECT_EQ(cell(8), "0");
    // The team shots file is rewritten as zeros straight away, unlike the grid file.
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 10));
    EXPECT_EQ(file("TFGoalieSOG.dat"), before) << "kept until the window is left";

    SaveGoalieShots(session, store);
    std::string expected;
    for (int i = 0; i < 76; ++i) {
        // Cells 8 and 9 of each ten-cell row below 40 are totals, e.g. 18 and 19 but not 48. Cells
        // 62, 63, 74 and 75 are the only other cells saved as 0.
        bool total = (i % 10 == 8 || i % 10 == 9) && i < 40;
        expected += total || i == 62 || i == 63 || i == 74 || i == 75 ? "\"0\"\r\n" : "\"\"\r\n";
    }
    EXPECT_EQ(file("TFGoalieSOG.dat"), expected);
}

TEST_F(ShotsOperations, DecisionsStoreTheirCodesAndShutoutFlags)
{
    // The file a first start writes holds no home decision; showing the decisions rewrites it as
    // two empty quoted lines.
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), "\r\n\"\"\r\n") << "a first start";
    EXPECT_FALSE(session.goalieDecisions.HomeGoalieDecision.has_value());
    DecisionSelection shown = ShowGoalieDecisions(session, store);
    EXPECT_EQ(shown.home, kClearDecision);
    EXPECT_EQ(shown.visiting, kClearDecision);
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"", ""}));

    ChooseGoalieDecision(session, store, TeamSide::Home, 0); // W, goaltender 1
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"H1Win ", ""}));
    // A win with no shots on the backup sets the home shutout flag to 1, both in the file and in
    // ShutoutFlag.
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), quotedLines({"1"}));
    EXPECT_EQ(session.scoring.ShutoutFlag, "1");

    cell(12) = "1"; // one shot on the home backup
    // The same win chosen again now stores shutout 0, so the flag is worked out from the grid on
    // each choice.
    ChooseGoalieDecision(session, store, TeamSide::Home, 0);
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), quotedLines({"0"}));
    cell(12).clear();
    ChooseGoalieDecision(session, store, TeamSide::Home, 1); // L after W
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"H1Loss", ""}));
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), quotedLines({"0"}));

    ChooseGoalieDecision(session, store, TeamSide::Visiting, 2); // T, goaltender 1
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"H1Loss", "V1Tie "}));
    EXPECT_EQ(file("TFGoaliesVShutouts.dat"), quotedLines({"0"}));

    Session restarted;
    LoadGoalieDecisions(store, restarted.goalieDecisions);
    shown = ShowGoalieDecisions(restarted, store);
    // The stored codes select options by index: the home loss is 1 and the visiting tie is 2.
    EXPECT_EQ(shown.home, 1);
    EXPECT_EQ(shown.visiting, 2);

    ClearGoalieDecisions(session, store);
    // Clearing stores an empty string, a held value rather than none, and sets both shutout files
    // back to 0.
    EXPECT_EQ(session.goalieDecisions.HomeGoalieDecision, "");
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), quotedLines({"", ""}));
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), quotedLines({"0"}));
    EXPECT_EQ(file("TFGoaliesVShutouts.dat"), quotedLines({"0"}));

    // A code that names no option selects nothing on its side.
    work.write(kGame + "TFGoaliesDecisions.dat", quotedLines({"H1Tie ", "V2Win "}));
    shown = ShowGoalieDecisions(session, store);
    EXPECT_FALSE(shown.home.has_value());
    EXPECT_EQ(shown.visiting, 3);
}

TEST_F(ShotsOperations, TheAutomaticTimesChoiceIsStored)
{
    // Choosing No writes 0 to both the file and memory, and the next opening reads it back as
    // AutoTimesOption::No.
    ChooseAutoGoalieTimes(session, store, false);
    EXPECT_EQ(file("TFAutoGoalieTimes.dat"), "0\r\n");
    EXPECT_EQ(session.scoring.AutoGoalieTimes, 0);
    OpenGoalieShots(session, store);
    EXPECT_EQ(session.scoring.autoTimesOption, AutoTimesOption::No);
    type(0, "5");
    EXPECT_EQ(cell(41), "") << "no time is written with \"No\"";

    work.write(kGame + "TFAutoGoalieTimes.dat", "x\r\n");
    OpenGoalieShots(session, store);
    EXPECT_EQ(file("TFAutoGoalieTimes.dat"), "0\r\n") << "an unreadable file is written from memory";
    EXPECT_EQ(file("TFAutoGoalieTimes.dat.bad"), "x\r\n") << "and kept beside it";
}

} // namespace
} // namespace tf
