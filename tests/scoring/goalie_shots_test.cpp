/*
 * Tests the layout of the goaltender shots grid and the figures derived from it. goalieCells maps
 * each side's goaltenders 1–3 to a row of cells, and ComputeGoalieTotals fills each row's sums.
 * The team shots, the last period with shots, the focused period cell, the empty-net caption and
 * DecimalText's number formatting are all read from or written for that grid.
 */
#include "scoring/goalie_shots.h"

#include "teams/teams_state.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Fills cells by index.
GoalieShotsCells grid(std::initializer_list<std::pair<int, const char*>> values)
{
    GoalieShotsCells cells;
    for (const auto& [index, text] : values)
        cells[index] = text;
    return cells;
}

TEST(GoalieShotsGrid, GoaltendersStandInTheirRows)
{
    struct Case {
        TeamSide side;
        int goalie, first, periodsPlayed, time;
    } cases[] = {
        {TeamSide::Home, 1, 0, 40, 41}, {TeamSide::Home, 2, 10, 42, 43}, {TeamSide::Home, 3, 54, 52, 53},
        {TeamSide::Visiting, 1, 20, 44, 45}, {TeamSide::Visiting, 2, 30, 46, 47},
        {TeamSide::Visiting, 3, 66, 64, 65},
    };
    // Each row holds shots and saves by period in alternate cells: shots(p) at first + 2(p−1) and
    // saves(p) just after, with the overtime at p = 4. Total shots and saves stand at first + 8
    // and first + 9, while periods played and time sit in separate cells.
    for (const auto& c : cases) {
        GoalieCells cells = goalieCells(c.side, c.goalie);
        EXPECT_EQ(cells.first, c.first);
        EXPECT_EQ(cells.periodsPlayed, c.periodsPlayed);
        EXPECT_EQ(cells.time, c.time);
        EXPECT_EQ(cells.shots(4), c.first + 6);
        EXPECT_EQ(cells.saves(2), c.first + 3);
        EXPECT_EQ(cells.totalSaves(), c.first + 9);
    }
}

TEST(GoalieShotsGrid, TotalsAreThePlainSumsOfEachRow)
{
    // Row 0 sums 7 + " 3" + 0 for "x" + 1.5 = 11.5 shots and 12 saves. The typed text in total
    // cell 8 is overwritten, as is the 99 in visiting goaltender 3's total cell 74.
    GoalieShotsCells cells = grid({{0, "7"}, {1, "12"}, {2, " 3"}, {4, "x"}, {6, "1.5"}, {21, "-2"}, {8, "typed"},
        {56, "4"}, {74, "99"}});
    ComputeGoalieTotals(cells);
    EXPECT_EQ(cells[8], "11.5") << "a text counts 0, a fraction stays";
    EXPECT_EQ(cells[9], "12");
    EXPECT_EQ(cells[29], "-2");
    EXPECT_EQ(cells[62], "4");
    for (int total : {18, 19, 28, 38, 39, 63, 74, 75})
        EXPECT_EQ(cells[total], "0") << total;
}

TEST(GoalieShotsGrid, TeamShotsCountTheEmptyNetInPeriodThreeOnlyWhenSaved)
{
    // The visitors shoot at home goaltenders 1 and 3 and once at the empty
    // net; the home team at visiting goaltenders 1, 2 and 3.
    GoalieShotsCells cells = grid({{0, "7"}, {2, "5"}, {54, "2"}, {60, "1"}, {20, "4"}, {30, "1"}, {66, "1"},
        {24, "6"}, {26, "2"}, {shotcell::HomeEmptyNetShots, "1"}});
    ComputeGoalieTotals(cells);

    // Values run home period 1, 2, 3, overtime, total, then the same for the visitors, each
    // counting the shots that team took: home 4+1+1, 0, 6, 2 = 14 and visitors 7+2, 5, 0, 1. While
    // editing, the empty-net shot is left out of visiting period 3 but counted in the total of 16;
    // the saved kind also puts it in period 3.
    TeamShots editing = TeamShotsAfterChange(cells);
    EXPECT_EQ(editing.values, (std::array<std::int16_t, 10>{6, 0, 6, 2, 14, 9, 5, 0, 1, 16}));
    TeamShots saved = TeamShotsOnSave(cells);
    EXPECT_EQ(saved.values, (std::array<std::int16_t, 10>{6, 0, 6, 2, 14, 9, 5, 1, 1, 16}));
    EXPECT_EQ(saved.visiting(3), 1);
    EXPECT_EQ(saved.visitingTotal(), 16);
}

TEST(GoalieShotsGrid, TeamShotsRoundHalvesToEvenAndStayWithinSixteenBits)
{
    // The home team's shots sit in visiting goaltender 1's row. 2.5 rounds to 2 and 3.5 to 4
    // (halves go to even), 0.4 gives 0 and 0.6 gives 1, and their sum of 7 gives the total.
    GoalieShotsCells cells = grid({{20, "2.5"}, {22, "3.5"}, {24, "0.4"}, {26, "0.6"}, {0, "30000"}, {10, "30000"}});
    ComputeGoalieTotals(cells);
    TeamShots shots = TeamShotsOnSave(cells);
    EXPECT_EQ(shots.home(1), 2);
    EXPECT_EQ(shots.home(2), 4);
    EXPECT_EQ(shots.home(3), 0);
    EXPECT_EQ(shots.home(4), 1);
    EXPECT_EQ(shots.homeTotal(), 7);
    EXPECT_EQ(shots.visiting(1), 32767) << "60000 held at the top of the range";
    EXPECT_EQ(TeamShotsAfterChange(cells).visitingTotal(), 32767);
}

TEST(GoalieShotsGrid, StoredTeamShotsOfEitherKindCountAsSaved)
{
    // Shots on the home goaltenders 7, 5, 6 and on the visiting ones 8, 9, 7.
    const std::initializer_list<std::pair<int, const char*>> shots
        = {{0, "7"}, {2, "5"}, {4, "6"}, {20, "8"}, {22, "9"}, {24, "7"}};
    struct Case {
        const char* name;
        const char* homeEmptyNet; // shots on the home team's empty net, by the visitors
        const char* visitingEmptyNet;
    } cases[] = {{"no empty net", "0", "0"}, {"the home net", "1", "0"}, {"the visitors' net", "0", "2"},
        {"both nets", "1", "1"}};
    for (const Case& c : cases) {
        GoalieShotsCells cells = grid(shots);
        cells[shotcell::HomeEmptyNetShots] = c.homeEmptyNet;
        cells[shotcell::VisitingEmptyNetShots] = c.visitingEmptyNet;
        ComputeGoalieTotals(cells);
        const TeamShots saved = TeamShotsOnSave(cells);
        // TeamShotsAsSaved turns the editing kind into exactly what TeamShotsOnSave gives, for
        // each empty-net combination.
        EXPECT_EQ(TeamShotsAsSaved(TeamShotsAfterChange(cells)).values, saved.values) << c.name;
        EXPECT_EQ(TeamShotsAsSaved(saved).values, saved.values) << c.name << ": the saved kind as it is";
    }

    // A saved total held within 16 bits falls short of its periods: they stay.
    TeamShots held{{20000, 20000, 0, 0, 32767, 1, 0, 0, 0, 1}};
    EXPECT_EQ(TeamShotsAsSaved(held).values, held.values);
}

TEST(GoalieShotsGrid, LastPeriodWithShotsCountsOnlyTheFirstTwoGoaltenders)
{
    // Saves count as well as shots (cell 35 is a period-3 save). Zero and negative numbers count
    // nothing, and goaltender 3's row and the overtime column are ignored.
    struct Case {
        GoalieShotsCells cells;
        std::int16_t last;
    } cases[] = {
        {grid({}), 0},
        {grid({{54, "9"}, {58, "3"}}), 0},                // home goaltender 3
        {grid({{35, "1"}}), 3},                           // one save in period 3, visiting goaltender 2
        {grid({{0, "5"}, {12, "2"}}), 2},
        {grid({{4, "-3"}, {1, "1"}}), 1},                 // a negative number counts as nothing
        {grid({{6, "4"}, {7, "4"}}), 0},                  // the overtimes never count
        {grid({{22, "0"}}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindLastPeriodWithShots(c.cells), c.last);
}

TEST(GoalieShotsGrid, CurrentPeriodPicksTheFocusAndTheMarkedColumn)
{
    struct Case {
        const char* period;
        int focus, marked;
    } cases[] = {{"1", 0, 0}, {"2", 2, 1}, {"3", 4, 2}, {"OT", 6, 3}, {"OT2", 6, 3}, {"", 6, -1}, {"x", 6, -1}};
    for (const auto& c : cases) {
        // Each period label picks its shots cell 0, 2 or 4 and column 0–2. Any overtime label
        // picks cell 6 and column 3, and an unreadable label keeps cell 6 with no column marked.
        EXPECT_EQ(ShotsFocusCell(c.period), c.focus) << c.period;
        EXPECT_EQ(HighlightedShotsPeriod(c.period), c.marked) << c.period;
    }
}

TEST(GoalieShotsGrid, EmptyNetCaptionTakesThePossessiveEnding)
{
    // A name ending in a lower-case s takes a bare apostrophe, and one already ending in 's takes
    // nothing more. Any other name, including the upper-case WOLVES, takes 's.
    EXPECT_EQ(Joined(EmptyNetCaption("Moose River")), "Shots on Moose River's Empty Net");
    EXPECT_EQ(Joined(EmptyNetCaption("Wolf Lake Falls")), "Shots on Wolf Lake Falls' Empty Net");
    EXPECT_EQ(Joined(EmptyNetCaption("St. Mary's")), "Shots on St. Mary's Empty Net");
    EXPECT_EQ(Joined(EmptyNetCaption("WOLVES")), "Shots on WOLVES's Empty Net");
}

TEST(GoalieShotsGrid, DecimalTextWritesPlainNumbers)
{
    // Whole values print without a fraction, and negative zero prints as 0. The sum 0.1 + 0.2
    // prints as 0.3 despite its binary rounding.
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(-0.0), "0");
    EXPECT_EQ(DecimalText(27), "27");
    EXPECT_EQ(DecimalText(1.5), "1.5");
    EXPECT_EQ(DecimalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(DecimalText(-3), "-3");
}

} // namespace
} // namespace tf
