/*
 * Tests the check that compares each goaltender's shots minus saves with the goals scored against
 * that side, by period or, with empty-net shots, on the totals only. It also tests the search for
 * a shootout line in the game logs. grid builds a cell array and computes its totals the way the
 * window does, and score builds a LogState whose totals are the sums of its period goals. The two
 * message helpers rebuild the exact texts the check has to give.
 */
#include "scoring/shots_check.h"

#include "log/log_lines.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Home name first: failures on the home goaltender's cells are reported with Wolf Lake Falls.
const TeamNames kNames{"Wolf Lake Falls", "Moose River"};

GoalieShotsCells grid(std::initializer_list<std::pair<int, const char*>> values)
{
    GoalieShotsCells cells;
    for (const auto& [index, text] : values)
        cells[index] = text;
    ComputeGoalieTotals(cells);
    return cells;
}

// Goals by period (1, 2, 3, overtimes) of each side, with their totals.
LogState score(std::array<std::int16_t, 4> home, std::array<std::int16_t, 4> visiting)
{
    // Period goals are summed into HomeGoals and VisitingGoals, so the check always sees totals
    // that agree with the periods.
    LogState s;
    s.HomePeriodGoals = home;
    s.VisitingPeriodGoals = visiting;
    for (int p = 0; p < 4; ++p) {
        s.HomeGoals = static_cast<std::int16_t>(s.HomeGoals + home[p]);
        s.VisitingGoals = static_cast<std::int16_t>(s.VisitingGoals + visiting[p]);
    }
    return s;
}

std::string periodMessage(const char* period, const std::string& team)
{
    return std::string("Please correct the... '") + period + "' ...Shots on Goal and Saves for the " + team
        + " goaltender.";
}

std::string emptyNetMessage(const std::string& team)
{
    return "A shot on an empty net should not be attributed to a goaltender.  Do not include the shot on the "
           "empty net as one of the "
        + team + " goaltender's 'SHOTS ON GOAL'";
}

TEST(ShotsCheck, ComparesEachPeriodOrTheTotalsWithTheGoalsAgainst)
{
    // Cells 0/1 and 20/21 act as the home and visiting starters' first-period shots and saves, so
    // 10 shots and 9 saves leave one goal against. Where several periods fail, only the last one
    // checked (visitors after home) reaches the message. With an empty-net shot, 30 - 27 + 1 = 4
    // matches four goals; with 31 shots the goaltender alone already accounts for all four, and
    // the check gives the empty-net message instead.
    struct Case {
        const char* name;
        GoalieShotsCells cells;
        LogState score;
        std::string message; // empty: the check passes
    } cases[] = {
        {"one goal against in period 1", grid({{0, "10"}, {1, "9"}}), score({0, 0, 0, 0}, {1, 0, 0, 0}), ""},
        {"a save too many", grid({{0, "10"}, {1, "10"}}), score({0, 0, 0, 0}, {1, 0, 0, 0}),
            periodMessage("FIRST PERIOD", "Wolf Lake Falls")},
        {"the last failure is told: visitors' period 1 after home period 2",
            grid({{2, "5"}, {3, "5"}, {20, "4"}, {21, "4"}}), score({1, 0, 0, 0}, {0, 1, 0, 0}),
            periodMessage("FIRST PERIOD", "Moose River")},
        {"goaltenders 2 and 3 count with the starter", grid({{4, "6"}, {15, "2"}, {59, "3"}}),
            score({0, 0, 0, 0}, {0, 0, 1, 0}), ""},
        {"overtime goals against the overtime columns", grid({{26, "3"}, {27, "3"}}), score({0, 0, 0, 1}, {0, 0, 0, 0}),
            periodMessage("OVERTIME", "Moose River")},
        {"an empty grid and no goals", grid({}), score({0, 0, 0, 0}, {0, 0, 0, 0}), ""},
        {"an empty grid and a goal", grid({}), score({0, 1, 0, 0}, {0, 0, 0, 0}),
            periodMessage("SECOND PERIOD", "Moose River")},
        {"empty net: only the totals", grid({{0, "30"}, {1, "27"}, {shotcell::HomeEmptyNetShots, "1"}}),
            score({0, 0, 0, 0}, {1, 1, 1, 1}), ""},
        {"empty-net shot also given to a goaltender",
            grid({{0, "31"}, {1, "27"}, {shotcell::HomeEmptyNetShots, "1"}}), score({0, 0, 0, 0}, {1, 1, 1, 1}),
            emptyNetMessage("Wolf Lake Falls")},
        {"the empty-net saves count with the saves",
            grid({{20, "10"}, {21, "9"}, {shotcell::VisitingEmptyNetShots, "2"}, {shotcell::VisitingEmptyNetSaves, "1"}}),
            score({2, 0, 0, 0}, {0, 0, 0, 0}), ""},
        {"a negative empty net skips the side", grid({{0, "5"}, {shotcell::HomeEmptyNetShots, "-1"}}),
            score({0, 0, 0, 0}, {0, 0, 0, 0}), ""},
    };
    for (const auto& c : cases) {
        // The flag and the joined message are checked together, so a passing grid must leave both
        // false and empty.
        ShotsCheck check = VerifyShotsAndSaves(c.cells, c.score, kNames);
        EXPECT_EQ(check.mismatch, !c.message.empty()) << c.name;
        EXPECT_EQ(Joined(check.message), c.message) << c.name;
    }
}

TEST(ShotsCheck, AShootoutLineInEitherGridIsFound)
{
    GameLogGrid main, overflow;
    EXPECT_FALSE(HasShootoutLine(main, overflow));
    // A last field of "SOx" is not taken as a shootout line, so the whole value has to match. The
    // "SO" in row 42 of the overflow grid is then found.
    test::setGoal(main, 0, "1", "4:00", "WLF", "SOx");
    EXPECT_FALSE(HasShootoutLine(main, overflow));
    test::setGoal(overflow, 42, "OT", "5:00", "", "SO");
    EXPECT_TRUE(HasShootoutLine(main, overflow));
}

} // namespace
} // namespace tf
