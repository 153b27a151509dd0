/*
 * Lays out the sample scoresheet with fixed font metrics through Lay and checks the goaltending
 * table on page 1. It covers each goaltender's name row, the period, minutes and shot values, the
 * rules around them, and the Win, Loss or Tie word beside a row. With two goaltenders a team, rows
 * are 250 twips apart. A third goaltender on either side gives both teams three rows, 200 apart,
 * and moves the table down.
 */
#include "print/scoresheet.h"

#include "print/scoresheet_fixture.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::expectPlaced;
using test::hasLine;
using test::Lay;
using test::Placed;
using test::SampleGameData;
using test::textsOf;

// Adds a third visiting goaltender and fills its cells. By the expectations below, 64 and 65 print
// as Per and Min, 66 and 67 under period 1, and 74 and 75 under Totals.
ScoresheetData withVisitingThirdGoalie()
{
    ScoresheetData data = SampleGameData();
    data.goalies.VisitingGoalie3 = "35 Third Goalie";
    data.goalieShots[66] = "4"; // shots on goal in period 1
    data.goalieShots[67] = "3";
    data.goalieShots[64] = "1";
    data.goalieShots[65] = "9:30";
    data.goalieShots[74] = "4";
    data.goalieShots[75] = "3";
    return data;
}

TEST(ScoresheetGoaltending, TwoGoaltendersATeam)
{
    const PrintedPage page = Lay(SampleGameData()).pages[0];
    // Labels join the team code and "- " to the name, and stand 5 twips above their row's values
    // (6870 against 6875).
    expectPlaced(page, {
        {750, 6870, "WLF- 01 Micah Torvik", 9},
        {750, 7120, "WLF- 30 Ben Sorlie", 9},
        {750, 7370, "MR- 01 Evan Lindgren", 9},
        {750, 7620, "MR- 30 Dylan Moravec", 9},
        // Home goaltender 1: short values stand 90 twips right.
        {3200, 6875, "4", 9},
        {3600, 6875, "65:00", 9},
        {4390, 6875, "9", 9},
        {4890, 6875, "8", 9},
        {5300, 6875, "11", 9},
        {6390, 6875, "7", 9},
        {7390, 6875, "2", 9},
        {8300, 6875, "29", 9},
        {8800, 6875, "27", 9},
        // The visitors' goaltenders 250 twips apart.
        {4300, 7375, "12", 9},
        {5390, 7375, "8", 9},
        {8300, 7375, "20", 9},
        {6300, 7625, "10", 9},
        {8800, 7625, "12", 9},
        {790, 6425, "GoalTending", 10},
        {4420, 6485, "Per 1", 8},
        {8420, 6485, "Totals", 8},
        {3140, 6655, "Per", 8},
        {3675, 6655, "Min", 8},
        {4240, 6655, "SOG", 8},
        {8785, 6655, "SV", 8},
    });
    EXPECT_TRUE(textsOf(page, "GoalTending")[0].font.underline);
    EXPECT_EQ(page.findText("WLF- "), nullptr) << "no third row";
    // Five rules 250 apart bound the four rows. The verticals at 3050, 3450, 4650 and 9150 start
    // at the first rule, while those at 4150, 5150 and 8150 rise to 6600 above it.
    for (double y : {6850.0, 7100.0, 7350.0, 7600.0, 7850.0})
        EXPECT_TRUE(hasLine(page, 3050, y, 9150, y)) << y;
    for (double x : {3050.0, 3450.0, 4650.0, 9150.0})
        EXPECT_TRUE(hasLine(page, x, 6850, x, 7850)) << x;
    for (double x : {4150.0, 5150.0, 8150.0})
        EXPECT_TRUE(hasLine(page, x, 6600, x, 7850)) << x;
}

TEST(ScoresheetGoaltending, AThirdGoaltenderOnEitherSideGivesThreeRowsATeam)
{
    const PrintedPage page = Lay(withVisitingThirdGoalie()).pages[0];
    // The empty home third row still prints its "WLF- " label. The rows then stand at 6900, 7100,
    // 7300 for the home side and 7500, 7700, 7900 for the visitors.
    expectPlaced(page, {
        {750, 6900, "WLF- 01 Micah Torvik", 9},
        {750, 7300, "WLF- ", 9},
        {750, 7500, "MR- 01 Evan Lindgren", 9},
        {750, 7900, "MR- 35 Third Goalie", 9},
        {3200, 6875, "4", 9},
        {4300, 7475, "12", 9},
        {6300, 7675, "10", 9},
        // The third visiting goaltender: four characters of minutes stand right too.
        {3200, 7875, "1", 9},
        {3690, 7875, "9:30", 9},
        {4390, 7875, "4", 9},
        {8390, 7875, "4", 9},
        {8890, 7875, "3", 9},
        {790, 6475, "GoalTending", 10},
        {4420, 6500, "Per 1", 8},
        {3140, 6680, "Per", 8},
    });
    // Seven rules 200 apart, from 6875 to 8075, bound the six rows.
    for (int k = 0; k <= 6; ++k)
        EXPECT_TRUE(hasLine(page, 3050, 6875 + 200 * k, 9150, 6875 + 200 * k)) << k;
    EXPECT_TRUE(hasLine(page, 7150, 6625, 7150, 8075));
    EXPECT_TRUE(hasLine(page, 6650, 6875, 6650, 8075));
}

TEST(ScoresheetGoaltending, TotalsOnlyForAGoaltenderWithPeriodsAndMinutes)
{
    ScoresheetData data = SampleGameData();
    // Without its minutes, home goaltender 1's row loses its totals 29 and 27, while Per and the
    // period values still print.
    data.goalieShots[41].clear(); // home goaltender 1's minutes
    const PrintedPage page = Lay(data).pages[0];
    expectPlaced(page, {{4390, 6875, "9", 9}, {3200, 6875, "4", 9}});
    for (const PrintedText& t : textsOf(page, "29"))
        EXPECT_NE(t.y, 6875);
    EXPECT_TRUE(textsOf(page, "27").empty());
}

TEST(ScoresheetGoaltending, DecisionsStandBesideTheirGoaltender)
{
    struct Case {
        bool third;
        const char* home;
        const char* visiting;
        std::vector<Placed> words;
    };
    // A code reads as side letter, goaltender number and word. Only an upper-case H or V of its
    // own side, naming a goaltender that has a row, prints its word at x 350 on that row's y,
    // capitalised as "H2tie " gives Tie. H3 without third rows, "H1Win" without its trailing
    // blank, "h1Win " and "V4Win " print nothing.
    const Case cases[] = {
        {false, "H1Win ", "V2Loss", {{350, 6870, "Win", 8}, {350, 7620, "Loss", 8}}},
        {false, "H2tie ", "V1Tie ", {{350, 7120, "Tie", 8}, {350, 7370, "Tie", 8}}},
        {false, "H3Win ", "V3Loss", {}},
        {true, "H2tie ", "V1Tie ", {{350, 7100, "Tie", 8}, {350, 7500, "Tie", 8}}},
        {true, "H3Loss", "V3Win ", {{350, 7300, "Loss", 8}, {350, 7900, "Win", 8}}},
        {true, "V1Win ", "H1Win ", {}}, // each side reads only its own codes
        {true, "H1Win", "", {}},
        {true, "h1Win ", "V4Win ", {}},
    };
    for (const Case& c : cases) {
        ScoresheetData data = c.third ? withVisitingThirdGoalie() : SampleGameData();
        data.decisions = GoalieDecisions{c.home, c.visiting};
        const PrintedPage page = Lay(data).pages[0];
        expectPlaced(page, c.words);
        std::size_t printed = 0;
        // Counting every text at x 350 shows that no decision word other than the expected ones
        // was printed.
        for (const PrintedText& t : page.texts())
            printed += t.x == 350 ? 1 : 0;
        EXPECT_EQ(printed, c.words.size()) << c.home << "|" << c.visiting;
    }
}

} // namespace
} // namespace tf
