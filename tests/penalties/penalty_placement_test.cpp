/*
 * Checks where PlaceConfirmedPenalties (the one or two lines of a confirmation) and
 * PlaceOutbreakPenalties (three or more) put penalties in the main and overflow grids, and when
 * they refuse. A line counts as used when its expired-time cell holds any text, even a blank or a
 * lone colon. useLines marks lines used by writing a time there, and freeLine clears that cell.
 * The helpers take lines counted from 1, while places are LogLine values compared as (overflow,
 * zero-based line) pairs. Each placer returns no value when the penalties don't all fit, and an
 * empty list when there is nothing to place.
 */
#include "penalties/penalty_lines.h"
#include "penalties/penalty_placement.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace tf {
namespace {

using test::useLines;

// Lines given from 1, as the scorekeeper counts them.
void freeLine(GameLogGrid& grid, int line) { grid.cell(line - 1, logcol::ExpiredTime).clear(); }

// Turns a line counted from 1 into a zero-based LogLine: mainLine(43) is {false, 42}.
LogLine mainLine(int n) { return {false, n - 1}; }
LogLine overflowLine(int n) { return {true, n - 1}; }

// Dereferences without a check, so callers assert that the places are present first.
std::vector<std::pair<bool, int>> asPairs(const std::optional<std::vector<LogLine>>& places)
{
    std::vector<std::pair<bool, int>> out;
    for (const LogLine& p : *places)
        out.push_back({p.overflow, p.line});
    return out;
}

// Puts an expected list in the same pair form as the results, so the two can be compared with
// EXPECT_EQ.
std::vector<std::pair<bool, int>> asPairs(std::initializer_list<LogLine> places)
{
    return asPairs(std::optional<std::vector<LogLine>>(std::vector<LogLine>(places)));
}

struct Log {
    GameLogGrid main;
    GameLogGrid overflow;
};

TEST(PenaltyPlacement, TheConfirmationFillsFromTheTopAndPairsStayTogether)
{
    struct Case {
        const char* what;
        std::function<void(Log&)> prepare;
        bool second;
        std::initializer_list<LogLine> places;
    };
    const Case cases[] = {
        {"an empty log", [](Log&) {}, false, {mainLine(1)}},
        {"a pair in an empty log", [](Log&) {}, true, {mainLine(1), mainLine(2)}},
        {"a pair from main line 43", [](Log& l) { useLines(l.main, 1, 42); }, true, {mainLine(43), overflowLine(1)}},
        {"a single on main line 43", [](Log& l) { useLines(l.main, 1, 42); }, false, {mainLine(43)}},
        {"a single in a full main grid",
            [](Log& l) { useLines(l.main, 1, 43); useLines(l.overflow, 1, 41); }, false, {overflowLine(42)}},
        {"a pair takes overflow line 43 below 42",
            [](Log& l) { useLines(l.main, 1, 43); useLines(l.overflow, 1, 41); }, true,
            {overflowLine(42), overflowLine(43)}},
        {"a gap: the second takes the first free line, not line 6",
            [](Log& l) { useLines(l.main, 1, 20); freeLine(l.main, 5); }, true, {mainLine(5), mainLine(21)}},
        {"a gap with main line 43 used: the second goes to the overflow",
            [](Log& l) { useLines(l.main, 1, 43); freeLine(l.main, 5); }, true, {mainLine(5), overflowLine(1)}},
        {"below main line 43 the overflow's first line is used",
            [](Log& l) { useLines(l.main, 1, 42); useLines(l.overflow, 1, 1); }, true, {mainLine(43), overflowLine(2)}},
        {"a blank and a lone colon count as used",
            [](Log& l) { useLines(l.main, 1, 1, " "); useLines(l.main, 2, 2, ":"); }, false, {mainLine(3)}},
    };
    for (const Case& c : cases) {
        Log log;
        c.prepare(log);
        // The two flags say whether a first and a second penalty are on the confirmation.
        auto places = PlaceConfirmedPenalties(log.main, log.overflow, true, c.second);
        ASSERT_TRUE(places) << c.what;
        EXPECT_EQ(asPairs(places), asPairs(c.places)) << c.what;
    }
}

TEST(PenaltyPlacement, TheConfirmationRefusesWhatDoesNotFitWhole)
{
    Log log;
    useLines(log.main, 1, 43);
    useLines(log.overflow, 1, 42);
    EXPECT_FALSE(PlaceConfirmedPenalties(log.main, log.overflow, true, false));
    EXPECT_FALSE(PlaceConfirmedPenalties(log.main, log.overflow, true, true));

    // The first fits on overflow line 42, but the line below and every
    // other line is used: the pair is refused whole.
    freeLine(log.overflow, 42);
    useLines(log.overflow, 43, 43);
    EXPECT_FALSE(PlaceConfirmedPenalties(log.main, log.overflow, true, true));
    EXPECT_TRUE(PlaceConfirmedPenalties(log.main, log.overflow, true, false));

    // A second penalty without a first takes the first free line.
    auto alone = PlaceConfirmedPenalties(log.main, log.overflow, false, true);
    ASSERT_TRUE(alone);
    EXPECT_EQ(asPairs(alone), asPairs({overflowLine(42)}));
    EXPECT_TRUE(PlaceConfirmedPenalties(log.main, log.overflow, false, false)->empty());
}

TEST(PenaltyPlacement, ThreeOrMoreTurnToTheOverflowOnceMainLine43IsUsed)
{
    struct Case {
        const char* what;
        std::function<void(Log&)> prepare;
        int count;
        std::initializer_list<LogLine> places;
    };
    const Case cases[] = {
        {"an empty log", [](Log&) {}, 3, {mainLine(1), mainLine(2), mainLine(3)}},
        {"lines 1 to 41 used", [](Log& l) { useLines(l.main, 1, 41); }, 3,
            {mainLine(42), mainLine(43), overflowLine(1)}},
        {"gaps before main line 43 are filled first",
            [](Log& l) { useLines(l.main, 1, 10); useLines(l.main, 12, 30); }, 3,
            {mainLine(11), mainLine(31), mainLine(32)}},
        {"main line 43 used leaves main line 20 free",
            [](Log& l) { useLines(l.main, 1, 43); freeLine(l.main, 20); }, 2, {overflowLine(1), overflowLine(2)}},
        {"the overflow's lines 31 to 42 take twelve",
            [](Log& l) { useLines(l.main, 43, 43); useLines(l.overflow, 1, 30); }, 12,
            {overflowLine(31), overflowLine(32), overflowLine(33), overflowLine(34), overflowLine(35),
                overflowLine(36), overflowLine(37), overflowLine(38), overflowLine(39), overflowLine(40),
                overflowLine(41), overflowLine(42)}},
    };
    for (const Case& c : cases) {
        Log log;
        c.prepare(log);
        auto places = PlaceOutbreakPenalties(log.main, log.overflow, c.count);
        ASSERT_TRUE(places) << c.what;
        EXPECT_EQ(asPairs(places), asPairs(c.places)) << c.what;
    }
}

TEST(PenaltyPlacement, ThreeOrMoreNeverTakeOverflowLine43)
{
    Log log;
    useLines(log.main, 43, 43);
    useLines(log.overflow, 1, 41);
    EXPECT_TRUE(PlaceOutbreakPenalties(log.main, log.overflow, 1));
    EXPECT_FALSE(PlaceOutbreakPenalties(log.main, log.overflow, 2)) << "overflow line 43 stays unused";

    // Eleven free overflow lines for twelve penalties: none is placed.
    for (int line = 32; line <= 41; ++line)
        freeLine(log.overflow, line);
    EXPECT_TRUE(PlaceOutbreakPenalties(log.main, log.overflow, 11));
    EXPECT_FALSE(PlaceOutbreakPenalties(log.main, log.overflow, 12));
    EXPECT_TRUE(PlaceOutbreakPenalties(log.main, log.overflow, 0)->empty());
}

} // namespace
} // namespace tf
