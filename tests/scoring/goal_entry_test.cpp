/*
 * Tests the helpers behind goal entry: reading a side's roster files into sorted player texts,
 * counting a player's goals and assists in this game from the game log, adding this game's goals
 * to a season total, and finding the period and time at which a shootout is logged. The roster
 * test writes files into a temporary data folder; the other tests work on in-memory grids and
 * lists.
 */
#include "scoring/goal_entry.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

// Fills the log columns a goal uses: time at 4, team code at 5, type at 6, scorer at 7 and the two
// assists at 8 and 9.
void goal(GameLogGrid& grid, int line, const char* team, const char* scorer, const char* a1 = "",
    const char* a2 = "")
{
    grid.cell(line, 4) = "1:00";
    grid.cell(line, 5) = team;
    grid.cell(line, 6) = "ES";
    grid.cell(line, 7) = scorer;
    grid.cell(line, 8) = a1;
    grid.cell(line, 9) = a2;
}

TEST(GoalEntry, RosterFilesGivePlayerTextsInListOrder)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFHomeStarters.dat",
        quotedLines({"30 Gus Hart     12  G", "07 bo Park      11  LW", "1234567", "G"}));
    work.write("app.path TF02/Game/TFHomeAlternates.dat", quotedLines({"05 Cy Dunn        C"}));
    work.write("app.path TF02/Game/TFVisitorStarters.dat", quotedLines({"09 Dee Fox      10  RD"}));

    SideRoster home = ReadSideRoster(store, true);
    EXPECT_EQ(home.starters.size(), 4u);
    // Sorting is plain string order, so the empty text comes first, then 05, 07 and 30, with G
    // after the digits.
    EXPECT_EQ(SortedPlayerTexts(home),
        (std::vector<std::string>{"", "05 Cy Dunn  ", "07 bo Park     ", "30 Gus Hart   ", "G"}));

    SideRoster visitors = ReadSideRoster(store, false);
    EXPECT_EQ(SortedPlayerTexts(visitors), (std::vector<std::string>{"09 Dee Fox     "}))
        << "a missing alternates file lists nobody";
}

TEST(GoalEntry, CountsInThisGameComeFromTheSidesMainGridLines)
{
    GameLogGrid main;
    goal(main, 0, "WLF", "12 Ann Lee", "07 Bo Park");
    goal(main, 1, "WLF", "12 Ann Lee", "", "07 Bo Park");
    goal(main, 2, "MR", "12 Ann Lee", "07 Bo Park");    // the other side
    goal(main, 3, "WLF", "12 ann lee");                 // case counts
    goal(main, 42, "WLF", "07 Bo Park", "12 Ann Lee"); // the last line counts too

    EXPECT_EQ(GoalsInGameOf(main, "WLF", "  12 Ann Lee   "), 3) << "a hat trick";
    EXPECT_EQ(GoalsInGameOf(main, "WLF", "12 Ann Lee (C)"), 3) << "a captain's goals are found";
    EXPECT_EQ(GoalsInGameOf(main, "MR", "12 Ann Lee"), 2);
    EXPECT_EQ(GoalsInGameOf(main, "WLF", ""), 1);
    EXPECT_EQ(AssistsInGameOf(main, "WLF", "07 Bo Park"), 3) << "either assist column";
    EXPECT_EQ(AssistsInGameOf(main, "WLF", "12 Ann Lee"), 2);
}

TEST(GoalEntry, SeasonTotalAddsThisGamesGoals)
{
    // The total is the line's trailing count plus inGame: 5 + 2 = 7 for Ann Lee. A line with no
    // count adds up from zero, giving 1, while a scorer found on no line gets 0 rather than
    // inGame.
    const std::vector<std::string> lines = {
        "30 Gus Har     3", // the first line counts like any other
        "12 Ann Lee     5",
        "07 Bo Park    12",
        "05 Cy Dunn      ",
        "",
    };
    struct Case {
        const char* scorer;
        int inGame;
        int total;
    } cases[] = {
        {"30 Gus Hart     ", 1, 4},
        {"12 Ann Lee (C)", 2, 7},
        {"07 Bo Park     ", 1, 13},
        {"05 Cy Dunn    ", 1, 1},
        {"99 Nobody", 1, 0},
        {"", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeasonGoalTotal(lines, c.scorer, c.inGame), c.total) << c.scorer;
}

TEST(GoalEntry, ShootoutTimeIsTheEndOfTheLastPeriodWithALength)
{
    // Fills minutes from period 1 onward, leaving the later periods as constructed.
    auto lengthsOf = [](std::initializer_list<int> minutes) {
        PeriodLengths lengths;
        int i = 0;
        for (int m : minutes)
            lengths.minutes[i++] = static_cast<std::int16_t>(m);
        return lengths;
    };
    struct Case {
        PeriodLengths lengths;
        const char* before;
        const char* after;
        std::optional<std::string> label;
        std::optional<int> minutes;
    } cases[] = {
        {lengthsOf({17, 17, 17}), "1", "3", "3", 17},
        {lengthsOf({17, 17, 17, 5}), "2", "OT1", "OT", 5},
        {lengthsOf({17, 17, 17, 5, 0, 8}), "2", "OT3", "OT3", 8},
        {lengthsOf({17, 17, 17, 0, 5}), "2", "OT2", "OT2", 5},
        {lengthsOf({}), "2", "2", "2", 0},
        {lengthsOf({}), "OT4", "OT4", "OT4", 0},
        {lengthsOf({}), "OT", "OT", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ShootoutTime time = ShootoutTimeOf(c.lengths, c.before);
        EXPECT_EQ(time.CurrentPeriod, c.after) << c.before;
        EXPECT_EQ(time.periodLabel, c.label) << c.before;
        EXPECT_EQ(time.minutes, c.minutes) << c.before;
    }
}

} // namespace
} // namespace tf
