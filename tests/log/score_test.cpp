/*
 * Checks the score helpers that read game-log grids. CountScoreByPeriod tallies each side's goals
 * from the main and overflow grids into four period slots and totals. GameWinningGoal and
 * GameWinningGoalText name the winner's deciding goal, and ScoreLineText builds the score line.
 * The team codes decide which side a line belongs to, so an empty code must match nothing.
 */
#include "log/log_lines.h"
#include "log/score.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::setGoal;
using test::setLine;
using test::setPenalty;

const TeamCodes kCodes{"WLF", "MR"};

// Each test fills the two grids and then calls count(), which passes both grids and kCodes and
// writes the result into score.
class ScoreByPeriod : public ::testing::Test {
protected:
    GameLogGrid main, overflow;
    LogState score;
    void count() { CountScoreByPeriod(main, overflow, kCodes, score); }
};

TEST_F(ScoreByPeriod, CountsGoalsOfBothGridsBySlot)
{
    setGoal(main, 0, "1", "2:00", "WLF", "ES");
    setPenalty(main, 1, "MR", "12 A Player", "Holding (2)", "1", "3:00");
    setGoal(main, 2, "2", "1:00", "MR", "PP");
    setGoal(main, 3, "OT", "1:00", "WLF", "ES");
    setGoal(main, 4, "OT3", "1:00", "WLF", "EN");
    setGoal(main, 5, "3", "4:00", "WLF", ""); // typed with a team but no type
    setLine(main, 6, {"", "", "", "2", "5:00", "", "PS", "MR--Penalty Shot", "No Goal"});
    setGoal(main, 7, "SO", "1:00", "WLF", "ES"); // no period slot
    setGoal(main, 8, "4", "1:00", "WLF", "ES");
    setGoal(main, 42, "3", "16:00", "MR", "ES"); // the last line counts too
    setGoal(overflow, 0, "3", "9:00", "WLF", "SH");
    count();
    EXPECT_EQ(score.HomePeriodGoals, (std::array<std::int16_t, 4>{1, 0, 1, 2}));
    EXPECT_EQ(score.VisitingPeriodGoals, (std::array<std::int16_t, 4>{0, 1, 1, 0}));
    EXPECT_EQ(score.HomeGoals, 4);
    EXPECT_EQ(score.VisitingGoals, 2);
}

TEST_F(ScoreByPeriod, ShootoutLineCountsOnlyWithATeam)
{
    setLine(main, 0, {"", "", "", "OT", "5:00", "MR", "SO", "07 A Shooter", "MR Wins SO  2 - 1", "6 Shooters"});
    setLine(main, 1, {"", "", "", "OT", "5:00", "", "SO", "00 Team Goal", "WLF Wins SO  1 - 0", "4 Shooters"});
    count();
    // A shootout line in period OT lands in the OT slot only when it carries a team; the team-less
    // result line adds nothing.
    EXPECT_EQ(score.VisitingPeriodGoals[3], 1);
    EXPECT_EQ(score.VisitingGoals, 1);
    EXPECT_EQ(score.HomeGoals, 0);
}

TEST_F(ScoreByPeriod, RecountStartsFromNothingAndAnEmptyCodeNamesNoSide)
{
    setGoal(main, 0, "1", "2:00", "WLF", "ES");
    count();
    // A second count still gives 1, not 2, so the counter clears score before it tallies.
    count();
    EXPECT_EQ(score.HomeGoals, 1);

    // Before teams are chosen the codes are empty: a missed penalty shot
    // (no team, type "PS") must not count.
    setLine(main, 1, {"", "", "", "2", "5:00", "", "PS", "--Penalty Shot", "No Goal"});
    CountScoreByPeriod(main, overflow, TeamCodes{}, score);
    EXPECT_EQ(score.HomeGoals, 0);
    EXPECT_EQ(score.VisitingGoals, 0);
}

TEST(GameWinningGoal, NamesTheWinnersGoalOneAboveTheLosersTotal)
{
    struct Case {
        int home, visiting;
        std::string expected;
    };
    // The GWG is the winner's goal numbered one above the loser's total: at 4-1 it is Home 2, and
    // at 1-3 it is Visitor 2. Ties give an empty line. The time is right-aligned in five places
    // after two spaces, so 3:00 gets three spaces and 12:00 gets two.
    const Case cases[] = {
        {3, 2, "GWG:  WLF Home 3   3:00  Per 1"},
        {4, 1, "GWG:  WLF Home 2   2:00  Per 1"},
        {1, 3, "GWG:  MR Visitor 2  12:00  Per 2"},
        {2, 2, ""},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        GameLogGrid main;
        int line = 0;
        for (int n = 1; n <= c.home; ++n, ++line)
            setGoal(main, line, "1", std::to_string(n) + ":00", "WLF", "ES", "Home " + std::to_string(n));
        for (int n = 1; n <= c.visiting; ++n, ++line)
            setGoal(main, line, "2", std::to_string(10 + n) + ":00", "MR", "ES", "Visitor " + std::to_string(n));
        EXPECT_EQ(GameWinningGoal(main, kCodes), c.expected) << c.home << "-" << c.visiting;
    }
}

TEST(GameWinningGoal, CountsTimedLinesOfTheMainGridOnly)
{
    GameLogGrid main;
    setGoal(main, 0, "1", "1:00", "WLF", "", "Typed"); // no goal type: still a goal here
    setGoal(main, 1, "1", "2:00", "MR", "ES", "V");
    setGoal(main, 2, "2", "3:00", "WLF", "ES", "Second");
    setGoal(main, 3, "2", "", "MR", "ES", "No time");
    // WLF has 2 goals here, because the untyped one counts, and MR has 1, because the line without
    // a time is skipped. The winner's second goal, Second at 3:00 in period 2, is therefore
    // chosen.
    EXPECT_EQ(GameWinningGoal(main, kCodes), "GWG:  WLF Second   3:00  Per 2");

    setGoal(main, 42, "3", "16:00", "MR", "ES");
    EXPECT_EQ(GameWinningGoal(main, kCodes), "") << "a full main grid gives no line";
}

// A sheet may shorten the scorer's first name to its initial and cut his
// surname, nothing else.
TEST(GameWinningGoal, MarksTheScorersName)
{
    GameLogGrid main;
    setGoal(main, 0, "2", "4:15", "WLF", "ES", "12 Sam Reed");
    // The joined pieces must equal GameWinningGoal's text. Only the surname is marked as a name,
    // and only the first name carries a shorter form.
    const NamedText line = GameWinningGoalText(main, kCodes);
    EXPECT_EQ(Joined(line), GameWinningGoal(main, kCodes));
    EXPECT_EQ(Joined(line), "GWG:  WLF 12 Sam Reed   4:15  Per 2");
    for (const TextPiece& piece : line) {
        EXPECT_EQ(piece.name, piece.text == "Reed") << piece.text;
        EXPECT_EQ(piece.shorter, piece.text == "Sam" ? "S." : "") << piece.text;
    }
}

TEST(ScoreLine, VisitorsFirstWithTheNamesMarked)
{
    const NamedText line = ScoreLineText(TeamNames{"Wolf Lake Falls", "Moose River"}, 3, 2);
    // The visitors come first and "at" precedes the home side, with two spaces padding each end.
    EXPECT_EQ(Joined(line), "  Moose River 2 at Wolf Lake Falls 3  ");
    std::vector<std::string> names;
    for (const TextPiece& piece : line)
        if (piece.name)
            names.push_back(piece.text);
    EXPECT_EQ(names, (std::vector<std::string>{"Moose River", "Wolf Lake Falls"}));
}

} // namespace
} // namespace tf
