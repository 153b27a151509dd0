/*
 * Tests for the goaltender decision codes and the shutout rule. Each side has nine six-character
 * codes, one for each goaltender 1–3 and outcome, plus an empty code that clears the decision.
 * GoalieDecisionCode and DecisionOptionOfCode must map an option index and its code both ways.
 * DecisionMarkOf splits a stored code into a goaltender number and a word for the scoresheet.
 * IsShutout judges a side from the grid with its totals filled and from the opposing score.
 */
#include "scoring/goalie_decisions.h"

#include "teams/teams_state.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(GoalieDecisions, EachOptionStoresItsCodeAndTheCodeSelectsItAgain)
{
    // Codes are exact in case and spacing: home ties are stored as lower-case "tie " while
    // visiting ones use "Tie ", and shorter codes are padded to six characters with a trailing
    // space.
    const char* home[] = {"H1Win ", "H1Loss", "H1tie ", "H2Win ", "H2Loss", "H2tie ", "H3Win ", "H3Loss", "H3tie ", ""};
    const char* visiting[] = {"V1Win ", "V1Loss", "V1Tie ", "V2Win ", "V2Loss", "V2Tie ", "V3Win ", "V3Loss", "V3Tie ", ""};
    for (int option = 0; option < kDecisionOptions; ++option) {
        EXPECT_EQ(GoalieDecisionCode(TeamSide::Home, option), home[option]);
        EXPECT_EQ(GoalieDecisionCode(TeamSide::Visiting, option), visiting[option]);
        EXPECT_EQ(DecisionOptionOfCode(TeamSide::Home, std::string(home[option])), option);
        EXPECT_EQ(DecisionOptionOfCode(TeamSide::Visiting, std::string(visiting[option])), option);
    }
    EXPECT_EQ(DecisionOptionOfCode(TeamSide::Home, std::nullopt), kClearDecision) << "no value counts as \"\"";
    // Each of these is rejected on the home side: a tie with the wrong casing, a visiting code, a
    // code without its padding space, and an all-lower-case code.
    for (const char* unknown : {"H1Tie ", "V1tie ", "H1Win", "V1Win ", "h1win "})
        EXPECT_EQ(DecisionOptionOfCode(TeamSide::Home, std::string(unknown)), std::nullopt) << unknown;
}

TEST(GoalieDecisions, TheSheetReadsExactlyTheStoredCodes)
{
    struct Case {
        TeamSide side;
        const char* code;
        int goalie;
        const char* word;
    } cases[] = {
        {TeamSide::Home, "H1Win ", 1, "Win"}, {TeamSide::Home, "H2Loss", 2, "Loss"},
        {TeamSide::Home, "H3tie ", 3, "Tie"}, {TeamSide::Visiting, "V1Tie ", 1, "Tie"},
        {TeamSide::Visiting, "V3Win ", 3, "Win"},
    };
    for (const auto& c : cases) {
        auto mark = DecisionMarkOf(c.side, c.code);
        ASSERT_TRUE(mark) << c.code;
        EXPECT_EQ(mark->goalie, c.goalie);
        EXPECT_EQ(mark->word, c.word);
    }
    // The side is taken from the code's first letter, so the empty string is tried on the home
    // side; no code here may yield a mark.
    for (const char* unknown : {"", "V1tie ", "H1Win", "H2Tie "})
        EXPECT_FALSE(DecisionMarkOf(unknown[0] == 'V' ? TeamSide::Visiting : TeamSide::Home, unknown)) << unknown;
    EXPECT_FALSE(DecisionMarkOf(TeamSide::Visiting, "H1Win ")) << "a home code names no visiting goaltender";
}

TEST(GoalieDecisions, AShutoutNeedsNoGoalAgainstAndNoShotsOnTheBackups)
{
    LogState scoreless;
    LogState visitorsScored;
    visitorsScored.VisitingPeriodGoals = {0, 0, 1, 0};
    visitorsScored.VisitingGoals = 1;
    // Each grid passes through ComputeGoalieTotals first, so every case is judged with its row
    // totals filled in.
    auto cells = [](std::initializer_list<std::pair<int, const char*>> values) {
        GoalieShotsCells grid;
        for (const auto& [index, text] : values)
            grid[index] = text;
        ComputeGoalieTotals(grid);
        return grid;
    };
    // Indices follow the row layout in goalie_shots_test: home goaltender 2 starts at 10 and 3 at
    // 54, visiting 2 at 30 and 3 at 66. So 14 is a period-3 shot on home goaltender 2 and 72 an
    // overtime shot on visiting goaltender 3, while a backup's saves (11) or text (10) leave the
    // shutout standing.
    struct Case {
        const char* name;
        TeamSide side;
        GoalieShotsCells grid;
        LogState score;
        bool shutout;
    } cases[] = {
        {"starter alone", TeamSide::Home, cells({{0, "20"}, {1, "20"}}), scoreless, true},
        {"a goal against", TeamSide::Home, cells({{0, "20"}, {1, "19"}}), visitorsScored, false},
        {"a shot on goaltender 2", TeamSide::Home, cells({{0, "20"}, {14, "1"}}), scoreless, false},
        {"a shot on goaltender 3", TeamSide::Home, cells({{60, "1"}}), scoreless, false},
        {"saves of goaltender 2 alone", TeamSide::Home, cells({{11, "3"}}), scoreless, true},
        {"a text in a backup's cell", TeamSide::Home, cells({{10, "n/a"}}), scoreless, true},
        {"visitors: the home side scored nothing", TeamSide::Visiting, cells({{20, "9"}}), visitorsScored, true},
        {"visitors: a shot on goaltender 2", TeamSide::Visiting, cells({{32, "2"}}), scoreless, false},
        {"visitors: a shot on goaltender 3", TeamSide::Visiting, cells({{72, "2"}}), scoreless, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsShutout(c.side, c.grid, c.score), c.shutout) << c.name;
}

} // namespace
} // namespace tf
