/*
 * Checks the lineup rules for one game without any window: the alternates limit for each age
 * group, the cap of six starters with its goaltender-first warning, how the roster list drops
 * players already chosen, and how lineups are saved, loaded and turned into goaltender names. Each
 * test builds a TeamLineup by hand, with starters as a plain vector and alternates and master as
 * sorted lists, then calls the free functions on it. The file tests use a TempFolder and its
 * DataStore, and compare each Game file byte for byte as quoted lines ending in CRLF.
 */
#include "teams/game_roster.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

// Builds roster lines from codes such as "06C": the first two characters are the number and the
// rest is the position, so "06C" gives "06 Player 06    Jr  C", with four blanks before the grade
// and two before the position.
std::vector<std::string> players(std::initializer_list<const char*> numbersAndPositions)
{
    std::vector<std::string> lines;
    for (const char* np : numbersAndPositions) {
        std::string s(np);
        lines.push_back(s.substr(0, 2) + " Player " + s.substr(0, 2) + "    Jr  " + s.substr(2));
    }
    return lines;
}

// The flags are passed in the order collegiate, juniors, mjhl; juniors with mjhl also set gives
// 14, the same as mjhl alone.
TEST(GameRosters, AlternatesLimitByAgeGroupAndLevel)
{
    struct Case {
        bool collegiate, juniors, mjhl;
        int limit;
    };
    const Case cases[] = {
        {false, false, false, 14}, // High School and every other age group
        {false, false, true, 14},
        {true, false, false, 15},
        {false, true, false, 16},
        {false, true, true, 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlternatesLimitFor(c.collegiate, c.juniors, c.mjhl), c.limit)
            << c.collegiate << c.juniors << c.mjhl;
}

// Master indexes refer to the sorted roster, so index 1 is "02D". The second call moves "01G"
// behind him, and the warning stays while the defenceman is still first. Moving him back puts him
// at the front of master because master is kept in number order.
TEST(GameRosters, StartersAreLimitedToSixAndWarnWithoutAGoaltenderFirst)
{
    TeamLineup team;
    team.master = SortedList(players({"01G", "02D", "03D", "04F", "05F", "06C", "07W", "30G"}));

    EXPECT_EQ(moveToStarters(team, -1).message.value_or(""), "No Player Selected");
    LineupMove first = moveToStarters(team, 1); // a defenceman first
    EXPECT_TRUE(first.moved);
    EXPECT_EQ(first.message.value_or(""), "The First Player Entered Must be Designated as a Goaltender");
    EXPECT_EQ(moveToStarters(team, 0).message.value_or(""),
        "The First Player Entered Must be Designated as a Goaltender")
        << "warned while he stays first";
    EXPECT_TRUE(moveFromStarters(team, 0).moved);
    EXPECT_FALSE(team.starters.empty());
    EXPECT_EQ(team.starters.front().substr(0, 2), "01") << "the goaltender is first now";
    EXPECT_EQ(team.master[0].substr(0, 2), "02") << "back at his number's place";

    // Always takes master index 0 until six starters are in; the seventh move is refused and
    // master keeps its size.
    while (team.starters.size() < 6)
        moveToStarters(team, 0);
    std::size_t masterSize = static_cast<std::size_t>(team.master.size());
    LineupMove seventh = moveToStarters(team, 0);
    EXPECT_FALSE(seventh.moved);
    EXPECT_EQ(seventh.message.value_or(""), "You Are Limited to 6 Starters");
    EXPECT_EQ(static_cast<std::size_t>(team.master.size()), masterSize);
}

// Master 01,02,03 with a limit of 2: moving index 0 selects the new index 0 ("02"), and moving the
// last entry selects -1. A third move is refused, but a limit of 15 lets it through with no
// message; index 5 is out of range.
TEST(GameRosters, AlternatesKeepTheirLimitAndTheNextEntrySelected)
{
    TeamLineup team;
    team.master = SortedList(players({"01G", "02D", "03D"}));
    LineupMove move = moveToAlternates(team, 0, 2);
    EXPECT_EQ(move.selectMaster, 0) << "the entry that slid into its place";
    move = moveToAlternates(team, 1, 2);
    EXPECT_EQ(move.selectMaster, -1) << "the last entry leaves nothing selected";
    move = moveToAlternates(team, 0, 2);
    EXPECT_FALSE(move.moved);
    EXPECT_EQ(move.message.value_or(""), "You Are Limited to 2 Alternates");
    EXPECT_EQ(moveToAlternates(team, 0, 15).message.value_or("moved"), "moved");
    EXPECT_EQ(moveFromAlternates(team, 5).message.value_or(""), "No Player Selected");
    EXPECT_EQ(team.alternates.items(), players({"01G", "02D", "03D"}));
}

// The two-blank alternate line still keeps the four-blank roster[1] out of master, and the empty
// line is skipped too, so only roster[3] is left.
TEST(GameRosters, RosterListLeavesOutThePlayersAlreadyChosen)
{
    TeamLineup team;
    auto roster = players({"01G", "02D", "03D", "04F"});
    team.starters = {roster[0]};
    team.alternates = SortedList(std::vector<std::string>{roster[2]});
    team.alternates.add("02 Player 02  Jr  D"); // a first-run line: two blanks before the grade
    fillMaster(team, {roster[3], "", roster[0], roster[1], roster[2]});
    EXPECT_EQ(team.master.items(), (std::vector<std::string>{roster[3]}));
    team.alternates.clear();
    fillMaster(team, {roster[3], roster[1]});
    EXPECT_EQ(team.master.items(), (std::vector<std::string>{roster[1], roster[3]})) << "emptied before each filling";
}

// Only the three home files are written; the visitor file keeps "kept". Alternates come out as
// roster[3], roster[4] because the sorted list reorders them.
TEST(GameRosters, SavingATeamWritesItsFiles)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFVisitorStarters.dat", "\"kept\"\r\n");
    auto roster = players({"01G", "02D", "03D", "04F", "05F", "06C"});
    TeamLineup home;
    home.starters = {roster[0], roster[1], roster[2]};
    home.alternates = SortedList(std::vector<std::string>{roster[4], roster[3]});
    home.master = SortedList(std::vector<std::string>{roster[5]});

    SaveHomeLineup(store, home);
    EXPECT_EQ(work.read("app.path TF02/Game/TFHomeStarters.dat"), quotedLines({roster[0], roster[1], roster[2]}));
    EXPECT_EQ(work.read("app.path TF02/Game/TFHomeAlternates.dat"), quotedLines({roster[3], roster[4]}));
    EXPECT_EQ(work.read("app.path TF02/Game/TFHomeMaster.dat"), quotedLines({roster[5]}));
    EXPECT_EQ(work.read("app.path TF02/Game/TFVisitorStarters.dat"), "\"kept\"\r\n");

    // An empty lineup still rewrites the visitor starters file, leaving it zero bytes long.
    SaveVisitorLineup(store, TeamLineup{});
    EXPECT_EQ(work.read("app.path TF02/Game/TFVisitorStarters.dat"), "") << "no starters, an empty file";
}

// A file holding one empty quoted line loads as no starters. Alternates are sorted on load;
// starters keep the file's order.
TEST(GameRosters, LoadingDropsTheEmptyLineOfAFileWrittenAtStart)
{
    test::TempFolder work;
    DataStore store = work.store();
    auto roster = players({"01G", "02D", "30G"});
    work.write("app.path TF02/Game/TFHomeStarters.dat", quotedLines({""}));
    work.write("app.path TF02/Game/TFHomeAlternates.dat", quotedLines({roster[2], roster[1]}));
    work.write("app.path TF02/Game/TFVisitorStarters.dat", quotedLines({roster[1], roster[0]}));
    TeamLineup home, visitor;
    LoadGameRosters(store, home, visitor);
    EXPECT_TRUE(home.starters.empty());
    EXPECT_EQ(home.alternates.items(), (std::vector<std::string>{roster[1], roster[2]}));
    EXPECT_EQ(visitor.starters, (std::vector<std::string>{roster[1], roster[0]})) << "in the order chosen";
    EXPECT_TRUE(visitor.alternates.empty()) << "missing file";
}

// Home starters hold 01G and 30G, and the later one becomes HomeGoalie1. The sorted alternates
// 02D, 31G, 33G give goalies 2 and 3. Each expected name is the first 14 characters of its line. A
// visitor with no goaltender blanks "old", and PeriodsWithShots is left alone.
TEST(GameRosters, GoaltendersComeFromTheLineups)
{
    auto roster = players({"01G", "02D", "30G", "31G", "33G"});
    TeamLineup home, visitor;
    home.starters = {roster[0], roster[1], roster[2]}; // two goaltenders: the later one starts
    home.alternates = SortedList(std::vector<std::string>{roster[4], roster[3], roster[1]});
    visitor.starters = {roster[1]};
    Goalies goalies;
    goalies.VisitingGoalie1 = "old";
    goalies.PeriodsWithShots = 2;
    SetGoaliesFromLineups(home, visitor, goalies);
    EXPECT_EQ(goalies.HomeGoalie1, "30 Player 30  ");
    EXPECT_EQ(goalies.HomeGoalie2, "31 Player 31  ");
    EXPECT_EQ(goalies.HomeGoalie3, "33 Player 33  ");
    EXPECT_EQ(goalies.VisitingGoalie1, "");
    EXPECT_EQ(goalies.VisitingGoalie2, "");
    EXPECT_EQ(goalies.PeriodsWithShots, 2);
}

} // namespace
} // namespace tf
