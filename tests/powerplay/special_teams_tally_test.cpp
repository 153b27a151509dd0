/*
 * Tests the special-teams tally. One part counts penalties and half-minutes of penalty time from a
 * penalty's text. Another counts goals by type and penalties per team over both game-log grids. A
 * third fills the four power-play texts from the calculator's figures while leaving the counts
 * alone.
 */
#include "powerplay/special_teams_tally.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(SpecialTeamsTally, CountsPenaltiesAndMinutesOfEachText)
{
    // Each "+" part inside the parentheses counts as a penalty, except a 0 followed by more parts,
    // and GDQ, which adds neither a penalty nor minutes. GMC and GEJ add 10 minutes each. For
    // example, "Spearing (5+10+GMC+GDQ)" gives 3 penalties and 5 + 10 + 10 = 25:00. A text without
    // parentheses still counts one penalty, with no minutes.
    struct {
        const char* text;
        int penalties;
        const char* minutes;
    } rows[] = {
        {"Tripping (1.5)", 1, "1:30"},
        {"Hooking (2)", 1, "2:00"},
        {"Fighting (5)", 1, "5:00"},
        {"10 MinMiscnd (0+10)", 1, "10:00"},
        {"Tripping (1.5+10)", 2, "11:30"},
        {"Slashing  (2+10)", 2, "12:00"},
        {"Game MC (0+GMC)", 1, "10:00"},
        {"Holding (1.5+GMC)", 2, "11:30"},
        {"Holding (2+GMC)", 2, "12:00"},
        {"Fighting (5+GMC)", 2, "15:00"},
        {"Game EJ (0+GEJ)", 1, "10:00"},
        {"Roughing (2+GEJ)", 2, "12:00"},
        {"Fighting (5+GEJ)", 2, "15:00"},
        {"Game DQ (0+GDQ)", 1, "0:00"},
        {"Fighting (5+GDQ)", 1, "5:00"},
        {"Spearing (5+10+GMC+GDQ)", 3, "25:00"},
        {"Misconduct (0+10+GMC)", 2, "20:00"},
        {"Misconduct (2 Minutes) (2+10)", 2, "12:00"},
        // Blanks inside the parentheses, as the penalty-format help spells them.
        {"ChkngBehind (2 + 10)", 2, "12:00"},
        {"Fighting (5 + GMC)", 2, "15:00"},
        {"GmMiscndct (0 + GMC)", 1, "10:00"},
        {"Game EJ (0 + GEJ)", 1, "10:00"},
        {"Game DQ (0 + GDQ)", 1, "0:00"},
        {"Tripping (1.5 +10 + GMC )", 3, "21:30"},
        {"Holding", 1, "0:00"},
        {"", 1, "0:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Time is kept in half-minutes, so 1.5 minutes is 3 halves and shows as "1:30".
        PenaltyTally tally = TallyPenaltyText(row.text);
        EXPECT_EQ(tally.penalties, row.penalties);
        EXPECT_EQ(PenaltyMinutesText(tally.halfMinutes), row.minutes);
    }
}

TEST(SpecialTeamsTally, CountsGoalsByTypeAndEveryLineOfBothGrids)
{
    TeamCodes codes{"HOM", "VIS"};
    GameLogGrid main, overflow;
    // A goal fills the period, time, scorer team and type cells; a penalty fills the team, text,
    // period and time cells.
    auto goal = [](GameLogGrid& grid, int line, const char* team, const char* type) {
        grid.cell(line, 3) = "1";
        grid.cell(line, 4) = "5:00";
        grid.cell(line, 5) = team;
        grid.cell(line, 6) = type;
    };
    auto penalty = [](GameLogGrid& grid, int line, const char* team, const char* text) {
        grid.cell(line, 0) = team;
        grid.cell(line, 2) = text;
        grid.cell(line, 3) = "1";
        grid.cell(line, 4) = "6:00";
    };
    // Combined types count under each part. Home has PP and ENPP (2 PP), SHEN (1 SH) and EN from
    // ENPP and SHEN (2). Visitors have PPEN (1 PP), ENSH plus the overflow SH (2 SH) and ENSH,
    // PPEN, EN (3 EN). ES, SO, the teamless PS and XYZ count nowhere.
    goal(main, 0, "HOM", "PP");
    goal(main, 1, "HOM", "ENPP");
    goal(main, 2, "HOM", "SHEN");
    goal(main, 3, "VIS", "ENSH");
    goal(main, 4, "VIS", "PPEN");
    goal(main, 5, "VIS", "EN");
    goal(main, 6, "VIS", "ES");
    goal(main, 7, "VIS", "SO");
    goal(main, 8, "", "PS");
    goal(main, 9, "XYZ", "PP");
    // Three home trips of 1.5 minutes give 4:30. Visitors get (2+10) as two penalties plus
    // Hooking, three in all for 14:00. The XYZ penalty counts for no one.
    penalty(main, 10, "HOM", "Tripping (1.5)");
    penalty(main, 11, "HOM", "Tripping (1.5)");
    penalty(main, 12, "XYZ", "Hooking (2)");
    penalty(main, 42, "HOM", "Tripping (1.5)"); // the last line of the grid counts too
    goal(overflow, 0, "VIS", "SH");
    penalty(overflow, 1, "VIS", "Slashing (2+10)");
    penalty(overflow, 42, "VIS", "Hooking (2)");

    SpecialTeamsSummary c;
    c.HomePPTimeText = "2:00";
    CountSpecialTeams(main, overflow, codes, c);
    EXPECT_EQ(c.HomePPTimeText, "2:00") << "the power-play figures are the calculator's";
    EXPECT_EQ(c.HomePPGoals, 2);
    EXPECT_EQ(c.HomeSHGoals, 1);
    EXPECT_EQ(c.HomeENGoals, 2);
    EXPECT_EQ(c.VisitingPPGoals, 1);
    EXPECT_EQ(c.VisitingSHGoals, 2);
    EXPECT_EQ(c.VisitingENGoals, 3);
    EXPECT_EQ(c.HomePenaltyCount, 3);
    EXPECT_EQ(c.HomePenaltyMinutesText, "4:30");
    EXPECT_EQ(c.VisitingPenaltyCount, 3);
    EXPECT_EQ(c.VisitingPenaltyMinutesText, "14:00");

    SpecialTeamsSummary none = c;
    // Counting into a copy of the filled summary over empty grids resets the counts to zero rather
    // than adding to them.
    CountSpecialTeams(GameLogGrid{}, GameLogGrid{}, codes, none);
    EXPECT_EQ(none.HomePenaltyCount + none.VisitingPenaltyCount + none.HomePPGoals + none.VisitingENGoals, 0);
    EXPECT_EQ(none.HomePenaltyMinutesText, "0:00");
    EXPECT_EQ(none.VisitingPenaltyMinutesText, "0:00");
}

TEST(SpecialTeamsTally, TheCalculatorsFiguresGiveTheFourPowerPlayTexts)
{
    SpecialTeamsSummary summary;
    summary.HomePPGoals = 2;
    summary.HomePenaltyMinutesText = "4:00";
    // 65 seconds shows as "1:05" and 600 as "10:00".
    SetPowerPlayTexts({.HomePPSeconds = 65, .VisitingPPSeconds = 600, .HomePPAttempts = 3, .VisitingPPAttempts = 0},
        summary);
    EXPECT_EQ(summary.HomePPTimeText, "1:05");
    EXPECT_EQ(summary.VisitingPPTimeText, "10:00");
    EXPECT_EQ(summary.HomePPAttemptsText, "3");
    EXPECT_EQ(summary.VisitingPPAttemptsText, "0");
    EXPECT_EQ(summary.HomePPGoals, 2) << "the counts stay";
    EXPECT_EQ(summary.HomePenaltyMinutesText, "4:00");
}

} // namespace
} // namespace tf
