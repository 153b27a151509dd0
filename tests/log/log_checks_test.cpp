/*
 * Tests the checks run on log lines before a save: whether a penalty text gives an accepted length
 * in its first parenthesis, which line first holds a faulty penalty and of what kind, which
 * expired times are a bare colon or cannot be read, and whether one free line sits between lines
 * with times.
 */
#include "log/log_checks.h"
#include "log/log_lines.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::setGoal;
using test::setLine;
using test::setPenalty;

TEST(PenaltyFormat, LengthMustFollowTheFirstParenthesis)
{
    for (const char* ok : {"Holding (2)", "Boarding (5)", "Holding (1.5)", "Fighting (5+GMC)", "Game DQ (0+GDQ)",
             "ChkngBehind (2 + 10)", "10 MinMiscnd (0+10)", "(2)"})
        EXPECT_TRUE(PenaltyTextFormatOk(ok)) << ok;
    // "(4)" and "(1)" are not accepted lengths, a blank after the parenthesis fails, and only the
    // first parenthesis is looked at.
    for (const char* bad : {"Holding 2", "Holding (4)", "Tripping (1)", "Holding ( 2)", "Holding (", "",
             "Holding (x) (2)"})
        EXPECT_FALSE(PenaltyTextFormatOk(bad)) << bad;
    // The parenthesis here sits at index 500, just past the searched range; at 499 it is found.
    EXPECT_FALSE(PenaltyTextFormatOk(std::string(500, 'x') + "(2)")) << "looked for in the first 500 only";
    EXPECT_TRUE(PenaltyTextFormatOk(std::string(499, 'x') + "(2)"));
}

TEST(PenaltyLines, FirstFaultyLineAndItsKind)
{
    struct Case {
        std::string code, player, text;
        PenaltyFault main, overflow;
    };
    const Case cases[] = {
        {"WLF", "12 A Player", "Holding (2)", PenaltyFault::None, PenaltyFault::None},
        {"WLF", "", "", PenaltyFault::CodeAlone, PenaltyFault::None},
        {"WLF", "12 A Player", "", PenaltyFault::Format, PenaltyFault::Format},
        {"", "", "Holding 2", PenaltyFault::Format, PenaltyFault::Format},
        {"", "", "Holding (2)", PenaltyFault::None, PenaltyFault::None},
        {"", "", "", PenaltyFault::None, PenaltyFault::None},
    };
    for (const auto& c : cases) {
        GameLogGrid grid;
        setPenalty(grid, 0, "MR", "7 Other", "Tripping (2)", "1", "1:00");
        setPenalty(grid, 9, c.code, c.player, c.text, "2", "4:00");
        setPenalty(grid, 20, "", "3 Later", "", "3", "5:00");
        PenaltyCheck main = CheckPenaltyLines(grid, true);
        PenaltyCheck overflow = CheckPenaltyLines(grid, false);
        EXPECT_EQ(main.fault, c.main == PenaltyFault::None ? PenaltyFault::Format : c.main) << c.text;
        EXPECT_EQ(main.line, c.main == PenaltyFault::None ? 20 : 9) << c.text;
        EXPECT_EQ(overflow.line, c.overflow == PenaltyFault::None ? 20 : 9) << c.text;
    }
    EXPECT_EQ(CheckPenaltyLines(GameLogGrid{}, true).fault, PenaltyFault::None);
}

TEST(LogTimes, RepairAndUnreadableLines)
{
    GameLogGrid grid;
    setGoal(grid, 4, "1", ":", "", "");
    setGoal(grid, 32, "2", ":", "", "");
    setGoal(grid, 33, "2", ":", "", "");
    // Only the first 33 lines, 0 to 32, are listed for repair.
    EXPECT_EQ(ColonOnlyTimes(grid), (std::vector<int>{4, 32})) << "lines 34 on are not repaired";

    EXPECT_EQ(FirstUnreadableTime(grid), 4);
    grid.cell(4, logcol::ExpiredTime) = "0:00";
    // A three-character time counts as readable; an empty one, below, is not reported at all.
    grid.cell(32, logcol::ExpiredTime) = "5:3";
    EXPECT_EQ(FirstUnreadableTime(grid), 33);
    grid.cell(33, logcol::ExpiredTime) = "";
    EXPECT_FALSE(FirstUnreadableTime(grid));
}

TEST(LogTimes, GapOfOneFreeLineBetweenUsedLines)
{
    GameLogGrid grid;
    setGoal(grid, 0, "1", "1:00", "", "");
    setGoal(grid, 1, "1", "2:00", "", "");
    EXPECT_FALSE(HasEmptyTimeGap(grid));
    setGoal(grid, 3, "1", "3:00", "", "");
    EXPECT_TRUE(HasEmptyTimeGap(grid));
    grid.cell(1, logcol::ExpiredTime) = "";
    grid.cell(3, logcol::ExpiredTime) = "";
    setGoal(grid, 40, "3", "1:00", "", "");
    setGoal(grid, 42, "3", "2:00", "", "");
    EXPECT_TRUE(HasEmptyTimeGap(grid)) << "up to the last line";
}

} // namespace
} // namespace tf
