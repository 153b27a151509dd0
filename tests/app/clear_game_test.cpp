/*
 * Tests ClearPreviousGame on a data folder that MainMenuLoad first loads and that then gets a
 * played game. One test records the order in which the ClearGameWindows callbacks are called. It
 * also checks the home starters file at two of them, so the rosters are saved before they are
 * emptied and both happen before teams are applied. The other test passes no callbacks and checks
 * every game file and session value the clearing resets.
 */
#include "app/clear_game.h"

#include "app/startup.h"
#include "core/session.h"
#include "teams/game_roster.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;

// A quoted empty field, the text the game files hold for an empty entry; repeatLine joins copies
// of it into CRLF-ended lines.
const std::string kEmptyText = "\"\"";

// A data folder after a first start, with a game played on it.
class ClearingTheGame : public ::testing::Test {
protected:
    // MainMenuLoad runs first so the store's files exist. The game then gets a goal in log row 0
    // (period 1 at 5:00 by MR, code ES), an overflow entry, a winning goal line also written to
    // its file, a home goalie decision, period OT and twenty quality-chance fields of 3. Each
    // reset therefore has something to undo.
    void SetUp() override
    {
        MainMenuLoad(session, store);
        session.gameLog.cell(0, 3) = "1";
        session.gameLog.cell(0, 4) = "5:00";
        session.gameLog.cell(0, 5) = "MR";
        session.gameLog.cell(0, 6) = "ES";
        session.overflowLog.cell(0, 4) = "1:00";
        session.GameWinningGoalLine = "MR 01 Evan Lindgren";
        work.write("app.path TF02/Game/TFGameWinner.dat", "\"MR 01 Evan Lindgren\"\r\n");
        session.goalieDecisions.HomeGoalieDecision = "H1Win ";
        session.CurrentPeriod = "OT";
        work.write("app.path TF02/Game/TFQualityChances.dat", repeatLine("\"3\"", 20));

        // In-memory rosters hold two home starters, one alternate and one master entry, plus one
        // visiting starter. Clearing must empty the starters and alternates but keep the master
        // list.
        rosters.loaded = true;
        rosters.home.starters = {home[0], home[1]};
        rosters.home.alternates = SortedList(std::vector<std::string>{home[2]});
        rosters.home.master = SortedList(std::vector<std::string>{home[3]});
        rosters.visitor.starters = {visitor};
    }

    // Reads a file of the game folder by its bare name.
    std::string file(const char* name) { return work.read(std::string("app.path TF02/Game/") + name); }

    test::TempFolder work;
    DataStore store = work.store();
    Session session;
    GameRosterState rosters;
    const std::vector<std::string> home = {
        "01 Micah Torvik    So  G", "05 Drew Kallas    So  D", "30 Ben Sorlie    Sr  G", "12 Noah Fenske    Jr  F"};
    const std::string visitor = "01 Evan Lindgren    Jr  G";
};

// note(step) makes a callback that appends step to order. All seventeen are given positionally,
// and ClearPreviousGame is expected to call them in that same order.
TEST_F(ClearingTheGame, StepsRunInTheirFixedOrder)
{
    std::vector<std::string> order;
    auto note = [&order](const char* step) { return [&order, step] { order.push_back(step); }; };
    ClearGameWindows windows{note("coaches"), note("officials"), note("goaltending"), note("records"),
        note("clearStartTime"), note("resetOvertimes"), note("clearEndTime"), note("gameLog"),
        note("qualityChances"), note("playerStats"), note("powerPlays"), note("gameRostersReturned"),
        note("gameRostersEmptied"), note("applyTeams"), note("gameTimes"), note("periodLights"),
        note("autoCalculator")};
    // Two callbacks are replaced to check the disk between steps. When the rosters are returned,
    // the home starters file still holds the two starters; by applyTeams it is empty.
    windows.gameRostersReturned = [&] {
        order.push_back("gameRostersReturned");
        EXPECT_EQ(file("TFHomeStarters.dat"), quotedLines({home[0], home[1]})) << "saved as they stood";
    };
    windows.applyTeams = [&] {
        order.push_back("applyTeams");
        EXPECT_EQ(file("TFHomeStarters.dat"), "") << "the rosters are empty before the teams are applied";
    };
    ClearPreviousGame(session, store, rosters, windows);
    EXPECT_EQ(order,
        (std::vector<std::string>{"coaches", "officials", "goaltending", "records", "clearStartTime",
            "resetOvertimes", "clearEndTime", "gameLog", "qualityChances", "playerStats", "powerPlays",
            "gameRostersReturned", "gameRostersEmptied", "applyTeams", "gameTimes", "periodLights",
            "autoCalculator"}));
}

TEST_F(ClearingTheGame, LeavesEveryGameFileEmptiedOrReset)
{
    // An empty ClearGameWindows is passed, so only files and state are checked.
    ClearPreviousGame(session, store, rosters, {});

    // The counts are the fixed sizes of each file: 76 goalie shot fields, 10 team shot totals, 2
    // decisions and 430 entries in both the display and overflow logs.
    EXPECT_EQ(file("TFGoalieSOG.dat"), repeatLine(kEmptyText, 76));
    EXPECT_EQ(file("TFTeamShots.dat"), repeatLine("0", 10));
    EXPECT_EQ(file("TFGoaliesDecisions.dat"), repeatLine(kEmptyText, 2)) << "both sides on \"Clear\"";
    EXPECT_EQ(file("TFGoaliesHShutouts.dat"), "\"0\"\r\n");
    EXPECT_EQ(file("TFGoaliesVShutouts.dat"), "\"0\"\r\n");
    EXPECT_EQ(file("TFDisplay.dat"), repeatLine(kEmptyText, 430));
    EXPECT_EQ(file("TFOverflow.dat"), repeatLine(kEmptyText, 430));
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameWinner.dat"), "\"\"\r\n")
        << "no printout shows the previous game's winner";
    // The twenty quality-chance fields set to 3 become four groups. Each group has four empty
    // entries closed by a total line reading  0.
    const std::string emptyGroup = repeatLine(kEmptyText, 4) + "\" 0\"\r\n";
    EXPECT_EQ(file("TFQualityChances.dat"), emptyGroup + emptyGroup + emptyGroup + emptyGroup)
        << "empty periods, totals of 0";
    // Six empty goaltender names are followed by an unquoted 0, and the in-memory goalie names are
    // cleared to match.
    EXPECT_EQ(file("TFGoalies.dat"), repeatLine(kEmptyText, 6) + "0\r\n") << "no goaltender of the previous game";
    EXPECT_EQ(session.goalies.name(TeamSide::Home, 1), "");
    EXPECT_EQ(session.goalies.name(TeamSide::Visiting, 1), "");
    // The four starter and alternate files end up empty, while TFHomeMaster.dat keeps its one
    // master entry.
    for (const char* name : {"TFHomeStarters.dat", "TFHomeAlternates.dat", "TFVisitorStarters.dat",
             "TFVisitorAlternates.dat"})
        EXPECT_EQ(file(name), "") << name;
    EXPECT_EQ(file("TFHomeMaster.dat"), quotedLines({home[3]}));
    // The period default, goalie times and power-play runner go back to 1, and the shutout total
    // goes to 0.
    EXPECT_EQ(file("TFPeriodsDefault.dat"), "\"1\"\r\n");
    EXPECT_EQ(file("TFAutoGoalieTimes.dat"), "1\r\n");
    EXPECT_EQ(file("TFPowerPlayRunner.dat"), "1\r\n");
    EXPECT_EQ(file("TFGoaliesShutouts.dat"), "\"0\"\r\n");

    // Session state follows the files: period 1, no winning goal line and zero goals on both
    // sides. The starters and alternates are emptied and the master list is kept.
    EXPECT_EQ(session.CurrentPeriod, "1");
    EXPECT_EQ(session.GameWinningGoalLine, "");
    EXPECT_EQ(session.log.HomeGoals + session.log.VisitingGoals, 0);
    EXPECT_TRUE(rosters.home.starters.empty());
    EXPECT_TRUE(rosters.visitor.alternates.empty());
    EXPECT_EQ(rosters.home.master.size(), 1) << "the roster lists are not emptied";
}

} // namespace
} // namespace tf
