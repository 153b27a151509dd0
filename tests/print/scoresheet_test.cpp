/*
 * Checks where the scoresheet's layout puts each text and rule, in twips, under the fixed metrics
 * described below, and how it shrinks or shortens texts that would not fit their room. Lay turns
 * ScoresheetData into a PrintedDocument of pages whose texts and lines the tests read back through
 * expectPlaced, hasLine, textsOf and findText. Most tests start from SampleGameData, change a few
 * fields and check only the cells those fields reach. The fitting tests give expectFitted the room
 * each text has, from roomBefore or roomToEdge, with the pieces it is built from. PrintScoresheet,
 * ScoresheetDataProblem and LineupLine are also called directly.
 */
#include "print/scoresheet.h"

#include "print/scoresheet_fixture.h"
#include "print/sheet_text.h"
#include "support/fitted_names.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::expectPlaced;
using test::hasLine;
using test::Lay;
using test::Placed;
using test::SampleGameData;
using test::textsOf;

// Fixed metrics: a line is 23 twips a point high, a character 10 twips a
// point wide, a print column 8 twips a point (72 at 9 points).

TEST(Scoresheet, TheSampleGameIsOnePageWithItsHeaderAndLineups)
{
    // The sample's log is 20 rows and a footer (see TheSampleGamesLogRows), which the first page
    // holds, so Lay gives a single page.
    PrintedDocument doc = Lay(SampleGameData());
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintedPage& page = doc.pages[0];
    // Each entry is the x and y of the text in twips, the exact string and its point size.
    expectPlaced(page, {
        // Its 78 characters of half an em pass the paper in 16 points.
        {750, 250, "(Boys H.S. Varsity Hockey)    Moose River (4) at Wolf Lake Falls (3) (OT) (SO)", 14},
        {750, 610, "Northern Lakes Conference,  Friday, January 17, 2025", 10},
        {750, 1450, "1200 Rinkside Drive", 10},
        {750, 1660, "Pine Hollow, MN 55999 (555) 010-4477", 10},
        {750, 820, "Arena: Pine Hollow Ice Center  Time: 7:02PM - 9:14PM", 10},
        {750, 1030, "Official Scorer:  Dana Kreuger  Attendance: 412", 10},
        // The lineups box: the home team on the left.
        {6400, 850, "Wolf Lake Falls", 12},
        {6400, 1126, "Greta Halvorsen", 9},
        {8200, 1126, "Coaches", 9},
        {6400, 1333, "Starters", 12},
        {6500, 1620, "01 Micah Torvik  So  G", 9},
        {6500, 1970, "11 Max Rudquist  Fr  D", 9},
        {9000, 850, "Moose River", 12},
        {9000, 1126, "Martin Brekke", 9},
        {9000, 1333, "Starters", 12},
        {9100, 1620, "01 Evan Lindgren  Jr  G", 9},
        {6400, 2700, "Alternates", 12},
        {9000, 2700, "Alternates", 12},
        {6500, 3000, "03 Brady Lundeen  Sr  D", 9},
        {9100, 3200, "05 Mason Quist  Jr  F", 9},
    });
    // textsOf gives every text on the page with this string; [1] on "Alternates" is the second of
    // the two headings, so both must be drawn.
    const PrintedText title = textsOf(page, "Wolf Lake Falls")[0];
    EXPECT_TRUE(title.font.bold);
    EXPECT_TRUE(textsOf(page, "Coaches")[0].font.underline);
    EXPECT_FALSE(textsOf(page, "Greta Halvorsen")[0].font.underline);
    EXPECT_TRUE(textsOf(page, "Alternates")[1].font.underline);
    // The four sides of the lineups box, going round from its top-left corner at 6200,800 to its
    // bottom-right at 11400,5900.
    for (auto [x1, y1, x2, y2] : {std::array{6200, 800, 11400, 800}, std::array{11400, 800, 11400, 5900},
             std::array{11400, 5900, 6200, 5900}, std::array{6200, 5900, 6200, 800}})
        EXPECT_TRUE(hasLine(page, x1, y1, x2, y2)) << x1 << "," << y1;
    // Every rule on this page has width 5, boxes and tables alike.
    for (const PrintedLine& l : page.lines())
        EXPECT_EQ(l.width, 5);
    // Every text asks for this face; the PDF test shows it embedded as Liberation Serif.
    for (const PrintedText& t : page.texts())
        EXPECT_EQ(t.font.name, "Times New Roman");
}

TEST(Scoresheet, ScoringShotsChancesAndPenaltiesOfTheSampleGame)
{
    PrintedDocument doc = Lay(SampleGameData());
    const PrintedPage& page = doc.pages[0];
    // Moose River's final 4 is its periods 0, 1 and 2 plus the 1 in overtime, and matches the
    // "(4)" of the title. A figure of two digits starts 95 twips left of a one-digit figure in the
    // same column, 2040 against 2135.
    expectPlaced(page, {
        {750, 1925, "Scoring by Periods", 10},
        {4330, 2150, "OT(s)", 8},
        {5130, 2150, "Final", 8},
        {5130, 3300, "Total", 8},
        {750, 3075, "Shots on Goal", 10},
        {1250, 2400, "WLF", 10},
        {1250, 2700, "MR", 10},
        {1250, 3550, "WLF", 10},
        {1250, 3850, "MR", 10},
        // Goals by period: 3-0 after one, the shootout counted in overtime.
        {2135, 2380, " 3", 10},
        {2135, 2680, " 0", 10},
        {2935, 2680, " 1", 10},
        {3735, 2680, " 2", 10},
        {4535, 2680, " 1", 10},
        {5335, 2380, " 3", 10},
        {5335, 2680, " 4", 10},
        // Shots: two digits stand further left.
        {2040, 3530, " 12", 10},
        {2135, 3830, " 9", 10},
        {2840, 3830, " 11", 10},
        {5240, 3530, " 33", 10},
        {5240, 3830, " 29", 10},
        // Quality chances and face-offs.
        {750, 4225, "Quality Scoring Chances", 10},
        {3750, 4225, "Face-offs Won", 10},
        {3050, 4450, "OT", 8},
        {1935, 4680, "5", 10},
        {3135, 4680, "1", 10},
        {3400, 4680, "13", 10},
        {2635, 4980, "12", 10},
        {3935, 4680, "9", 10},
        {5435, 4680, "26", 10},
        {5435, 4980, "23", 10},
        {1250, 4700, "WLF", 10},
        {1250, 5000, "MR", 10},
        // Penalties and power plays, from the special-teams tally.
        {750, 5375, "Penalties", 10},
        {3060, 5375, "Power Plays", 10},
        {1885, 5600, "Pen", 8},
        {5360, 5600, "ENG", 8},
        {1250, 5850, "WLF", 10},
        {1950, 5830, " 8", 10},
        {2405, 5830, "59:00", 10},
        {3205, 5830, "3", 10},
        {3685, 5830, "9:00", 10},
        {4485, 5830, " 1", 10},
        {4965, 5830, " 1", 10},
        {5445, 5830, " 0", 10},
        {1950, 6130, " 9", 10},
        {2405, 6130, "40:00", 10},
        {5445, 6130, " 1", 10},
    });
    // The rules of the left-hand tables, double where two tables meet.
    for (auto [x1, y1, x2, y2] : {std::array{1750, 2350, 5750, 2350}, std::array{5750, 3500, 5750, 4100},
             std::array{3730, 4650, 3730, 5250}, std::array{3770, 4650, 3770, 5250},
             std::array{3010, 5800, 3010, 6400}, std::array{3050, 5800, 3050, 6400},
             std::array{1750, 6400, 5750, 6400}})
        EXPECT_TRUE(hasLine(page, x1, y1, x2, y2)) << x1 << "," << y1;
    // Table headings are underlined, the small column captions under them are not.
    EXPECT_TRUE(textsOf(page, "Quality Scoring Chances")[0].font.underline);
    EXPECT_FALSE(textsOf(page, "Pen")[0].font.underline);
}

TEST(Scoresheet, OfficialsRecordsAndLogHeadingsOfTheSampleGame)
{
    PrintedDocument doc = Lay(SampleGameData());
    const PrintedPage& page = doc.pages[0];
    // Officials' lines stand 207 twips apart, one 9-point line each, from 6850 to 7471. The log
    // headings are at 9 points, where a column is 72 twips: "Per" at 4104 is column 58 and "Time"
    // at 4464 column 63, counting from 1 as "Goals" does at 4880 in 80-twip columns.
    expectPlaced(page, {
        {9550, 6600, "Officials", 10},
        {9950, 8000, "Signature", 10},
        {9270, 6850, "(Lin) Delgado, Rosa", 9},
        {9270, 7057, "(Lin) Fairbanks, Neil", 9},
        {9270, 7264, "(Ref) Ostrowski, Paul", 9},
        {9270, 7471, "(Ref) Quist, Anna", 9},
        {8450, 5925, "Records", 9},
        {8500, 6100, " Next", 9},
        {8500, 6265, " Date", 9},
        {6200, 5925, "OA: 10 - 4 - 1", 9},
        {6200, 6100, "(A) Moose River", 9},
        {6200, 6265, "Jan 21", 9},
        {7430, 5925, "C: 6 - 2 - 0", 9},
        {9150, 5925, "OA: 8 - 7 - 0", 9},
        {9150, 6100, "(H) Iron Falls", 9},
        {10300, 5925, "C: 5 - 3 - 1", 9},
        // "Goals" at column 62 of the 10-point font; the headings one line below 8150.
        {300, 8075, "Penalties", 10},
        {4880, 8075, "Goals", 10},
        {6000, 8100, "GWG:  MR 08 Jacob Strand  5:00  Per OT", 9},
        {216, 8357, "Tm", 9},
        {720, 8357, "No  Player", 9},
        {2376, 8357, "Penalty (Length)", 9},
        {4104, 8357, "Per", 9},
        {4464, 8357, "Time", 9},
        {4968, 8357, "Tm", 9},
        {5400, 8357, "Type", 9},
        {5904, 8357, "Goal Scorer", 9},
        {7488, 8357, "Assist #1", 9},
        {9144, 8357, "Assist #2", 9},
    });
    // The rule beside "Signature" in the officials' box, ending at 11399.
    EXPECT_TRUE(hasLine(page, 9250, 8000, 11399, 8000));
    // The log's two rules run from 8700 to 14000; each row's period and time fall between them, at
    // 4176 and 4536 in row 1.
    EXPECT_TRUE(hasLine(page, 4300, 8700, 4300, 14000));
    EXPECT_TRUE(hasLine(page, 5230, 8700, 5230, 14000));
    // The fair-play block appears only when FairPlayEntered is set, as the next test does.
    EXPECT_EQ(page.findText("Fair Play Points"), nullptr);
    EXPECT_TRUE(textsOf(page, "Assist #2")[0].font.underline);
    EXPECT_FALSE(textsOf(page, "Records")[0].font.underline);
}

TEST(Scoresheet, FairPlayPointsTakeTheSignatureLinesPlace)
{
    // Setting FairPlayEntered swaps the signature line of the officials' box for the fair-play
    // points.
    ScoresheetData data = SampleGameData();
    data.FairPlayEntered = 1;
    data.VisitingFairPlay = "  Yes ";
    data.HomeFairPlay = "  No ";
    const PrintedPage page = Lay(data).pages[0];
    // Visitors come first on the line, and each entry keeps its own blanks, so "  No " leaves a
    // trailing blank.
    expectPlaced(page, {{9550, 7650, "Fair Play Points", 10}, {9500, 7900, "MR:  Yes    WLF:  No ", 10}});
    EXPECT_FALSE(page.findText("MR:  Yes    WLF:  No ")->font.bold);
    // The fair-play rule sits at 7900, 100 twips above where the signature rule was.
    EXPECT_TRUE(hasLine(page, 9250, 7900, 11399, 7900));
    EXPECT_EQ(page.findText("Signature"), nullptr);
    EXPECT_FALSE(hasLine(page, 9250, 8000, 11399, 8000));
}

// The sample log row by row, against the headings checked above.
TEST(Scoresheet, TheSampleGamesLogRows)
{
    PrintedDocument doc = Lay(SampleGameData());
    const PrintedPage& page = doc.pages[0];
    // Rows a full 9-point line apart from 8600: a short log is not tightened.
    auto row = [](int n) { return 8600.0 + 207 * (n - 1); };
    expectPlaced(page, {
        {4176, row(1), "1", 9},
        {4536, row(1), "3:15", 9},
        {4968, row(1), "WLF", 9},
        {5472, row(1), "ES", 9},
        {5760, row(1), "12 Noah Fenske", 9},
        {7416, row(1), "07 Hunter Voss", 9},
        {9144, row(1), "03 Brady Lundeen", 9},
        {288, row(2), "MR", 9},
        {720, row(2), "02 Caleb Marsh", 9},
        {2376, row(2), "Tripping (2)", 9},
        {4464, row(4), "11:02", 9},
        {2376, row(4), "Rghg Gltndr  (2+10)", 9},
        {5472, row(3), "PP", 9},
        {5472, row(5), "SH", 9},
        {2376, row(6), "X-Checking  (5+GMC)", 9},
        {2376, row(9), "Hooking (1.5)", 9},
        {5472, row(13), "EN", 9},
        // The shootout: a two-character period and team code stand a column left.
        {2376, row(15), "Boarding (5)", 9},
        {2376, row(16), "Abuse (0+GMC)", 9},
        {2376, row(17), "Slashing (1.5+10)", 9},
        {4104, row(18), "OT", 9},
        {2376, row(19), "Kneeing (0+GDQ)", 9},
        {4104, row(20), "OT", 9},
        {5040, row(20), "MR", 9},
        {5472, row(20), "SO", 9},
        {7416, row(20), "MR Wins SO  2 - 1", 9},
        {9144, row(20), "6 Shooters", 9},
        // The footer under the last row.
        {4200, row(21), "End of Game", 12},
    });
    const PrintedText* end = page.findText("End of Game");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->font.underline);
    EXPECT_TRUE(end->font.bold);
    // A corner note naming where page 1 ends is printed only when the log goes on to a second
    // page, as "(End of 2nd Period)" in the two-page game.
    EXPECT_EQ(page.findText("(End of 1st Period)"), nullptr);
}

// With the signatures checked, only the "(Ref)" officials fill the game officials' blanks, in the
// order given: three officials with one referee fill the first blank, two referees fill both, a
// lone linesman fills none.
TEST(Scoresheet, SignatureBlanks)
{
    struct Case {
        std::vector<std::string> officials;
        std::string first, second;
    };
    const Case cases[] = {
        {{"(Lin) Delgado, Rosa", "(Lin) Fairbanks, Neil", "(Ref) Ostrowski, Paul"}, "(Ref) Ostrowski, Paul", ""},
        {{"(Ref) Ostrowski, Paul", "(Ref) Quist, Anna"}, "(Ref) Ostrowski, Paul", "(Ref) Quist, Anna"},
        {{"(Lin) Delgado, Rosa"}, "", ""},
    };
    for (const Case& c : cases) {
        ScoresheetData data = SampleGameData();
        data.checklist.signatures = true;
        data.officials = c.officials;
        const PrintedPage page = Lay(data).pages[0];
        // Five blanks of 2000 twips, 2300 apart from 500, all on the rule at 14550.
        for (double x : {500.0, 2800.0, 5100.0, 7400.0, 9700.0})
            EXPECT_TRUE(hasLine(page, x, 14550, x + 2000, 14550)) << x;
        expectPlaced(page, {
            {500, 14625, "Greta Halvorsen", 8},
            {2800, 14625, "Martin Brekke", 8},
            {5100, 14625, "Dana Kreuger", 8},
            {500, 14800, "Wolf Lake Falls H.Coach", 8},
            {2800, 14800, "Moose River H.Coach", 8},
            {5100, 14800, "Scorekeeper", 8},
            {7400, 14800, "Game Official", 8},
        });
        // The captions under the first four blanks print in every case; only the referee names and
        // the fifth caption depend on the officials.
        if (!c.first.empty())
            expectPlaced(page, {{7400, 14625, c.first, 8}});
        // The fifth blank's caption appears only when a second referee is named; "Game Offical" is
        // the text as the sheet prints it.
        if (!c.second.empty())
            expectPlaced(page, {{9700, 14625, c.second, 8}, {9700, 14800, "Game Offical", 8}});
        else
            EXPECT_EQ(page.findText("Game Offical"), nullptr);
    }

    // Without the checklist's signatures nothing is printed at or below the blanks' rule.
    const PrintedPage without = Lay(SampleGameData()).pages[0];
    for (const PrintedText& t : without.texts())
        EXPECT_LT(t.y, 14550) << t.text;
}

// Every text that holds a team name keeps its place and its room, up to the
// next text or rule of its line, whatever the names' length; what stands
// below it keeps its place too. The title line is never shortened: too wide
// for the paper in the type its rule gives, it takes the largest smaller
// type that fits, down to 8 points, and is printed whole even when it does
// not fit then.
TEST(Scoresheet, TextsWithTeamNamesKeepToTheirRoom)
{
    const FixedFontMetrics metrics;
    // NamePairs gives pairs of team names of different lengths; each is laid out on the two-page
    // game, so both pages are checked.
    for (const test::NamePair& names : test::NamePairs()) {
        SCOPED_TRACE(names.what);
        ScoresheetData data = test::TwoPageGameData();
        data.teamNames = TeamNames{names.home, names.visiting};
        const PrintedDocument doc = Lay(data);

        const PrintedText title = doc.pages[0].texts()[1]; // after the corner note
        // The sample game's score, ended in a shootout; the title's own type
        // 16 points with the sample's names, 13 with more than 50 characters
        // of names, gender and age.
        EXPECT_EQ(title.text,
            "(Boys H.S. Varsity Hockey)    " + names.visiting + " (14) at " + names.home + " (3) (OT) (SO)");
        const double titlePoints = std::string(names.what) == "short" ? 16 : 13;
        EXPECT_EQ(title.x, 750);
        EXPECT_EQ(title.y, 250);
        // Together these pin the title's size to the largest that fits, to within 0.1 point: at 8
        // points it may overflow, above 8 it must fit, and below its own type one tenth of a point
        // more must not fit.
        EXPECT_LE(title.font.size, titlePoints);
        EXPECT_GE(title.font.size, 8);
        if (title.font.size > 8)
            EXPECT_LE(metrics.textWidth(title.font, title.text), roomToEdge(750));
        if (title.font.size < titlePoints) {
            PrintFont larger = title.font;
            larger.size += 0.1;
            EXPECT_GT(metrics.textWidth(larger, title.text), roomToEdge(750));
        }

        // A piece flagged true holds an entry, which the fitting may shorten; bare pieces such as
        // " at " are the sheet's own words and stay whole.
        const TextPiece home{names.home, true};
        const TextPiece visiting{names.visiting, true};
        // Each entry gives the page, the place, the point size, the room up to the next text or
        // rule of the line, and the pieces the printed text is made of.
        const test::NameText texts[] = {
            {"the home team in the lineups box", 0, 6400, 850, 12, roomBefore(6400, 9000), {home}},
            {"the visitors in the lineups box", 0, 9000, 850, 12, roomBefore(9000, 11400), {visiting}},
            {"the second page's header", 1, 750, 500, 12, roomBefore(750, 10000),
                {visiting, {" at "}, home, {"      (Friday, January 17, 2025)"}}},
            {"the home coach's caption", 1, 500, 14800, 8, roomBefore(500, 2800), {home, {" H.Coach"}}},
            {"the visiting coach's caption", 1, 2800, 14800, 8, roomBefore(2800, 5100), {visiting, {" H.Coach"}}},
        };
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
        // Texts below the team names keep their places, however long the names are.
        expectPlaced(doc.pages[0], {{6400, 1126, "Greta Halvorsen", 9}, {9000, 1126, "Martin Brekke", 9}});
        expectPlaced(doc.pages[1], {{5100, 14800, "Scorekeeper", 8}, {10000, 500, "Page 2 of 2", 12}});
    }
}

// Every text that holds an entry keeps its place and its room, up to the
// next text or rule of its line, a box's line or the printable edge: whole
// in its own type while it fits, then smaller down to 8 points, then its
// entries shortened, the sheet's own words whole.
TEST(Scoresheet, TextsWithEntriesKeepToTheirRoom)
{
    const FixedFontMetrics metrics;
    auto typed = [](const std::string& text) { return TextPiece{text, true}; };
    using test::playerLine;
    // The players the cases put in the rows, in goal and as the game-winning
    // goal's scorer, and the third and fourth officials, as the sheet takes
    // them apart.
    struct Rows {
        NamedText homeStarter, visitingStarter, homeAlternate, visitingAlternate, homeGoalie, winningGoal;
        NamedText thirdOfficial, fourthOfficial;
        // The rows, the goaltender's line and the game-winning goal as printed.
        const char* printed[6];
    };
    // A hundred-character first name fits no room at any type, so it always comes down to its
    // initial, "W." in the third case.
    const std::string& hundred = test::kHundredCharacterFirstName;
    const std::string hundredInCapitals = test::inCapitals(hundred);
    const NamedText quist = {{"(Ref) "}, {"Quist, Anna", true}};
    const Rows rows[] = {
        {playerLine("05 ", "Drew", "D.", " ", "Kallas", "  So  D"),
            playerLine("02 ", "Caleb", "C.", " ", "Marsh", "  Jr  D"),
            playerLine("03 ", "Brady", "B.", " ", "Lundeen", "  Sr  D"),
            playerLine("04 ", "Tyler", "T.", " ", "Aune", "  Jr  F"), playerLine("01 ", "Micah", "M.", " ", "Torvik"),
            playerLine("08 ", "Jacob", "J.", " ", "Strand"), {{"(Ref) "}, {"Ostrowski, Paul", true}}, quist,
            {"05 Drew Kallas  So  D", "02 Caleb Marsh  Jr  D", "03 Brady Lundeen  Sr  D", "04 Tyler Aune  Jr  F",
                "WLF- 01 Micah Torvik", "GWG:  MR 08 Jacob Strand  5:00  Per OT"}},
        // Characters 10 twips wide per point: 8-point type fits 32 of them
        // in the home rows, 28 in the visitors' and the goaltender's, and
        // 49 in the game-winning goal's room.
        {playerLine("05 ", "Maximilian", "M.", " ", "Oyelaran-Diaz", "  So  D"),
            playerLine("02 ", "Alessandro", "A.", " ", "Fitzgerald-Rao", "  Jr  D"),
            playerLine("03 ", "Liam", "L.", " ", "Kowalczyk-Brandt", "  Sr  D"),
            playerLine("04 ", "Maximilian", "M.", " ", "Oyelaran-Diaz", "  Jr  F"),
            playerLine("01 ", "Alessandro", "A.", " ", "Fitzgerald-Rao"),
            playerLine("08 ", "Alessandro", "A.", " ", "Fitzgerald-Rao"),
            {{"(Ref) "}, {"Delgado-Fitzpatrick, Rosalind", true}}, quist,
            {"05 M. Oyelaran-Diaz  So  D", "02 A. Fitzgerald-Rao  Jr  D", "03 Liam Kowalczyk-Brandt  Sr  D",
                "04 M. Oyelaran-Diaz  Jr  F", "WLF- 01 A. Fitzgerald-Rao", "GWG:  MR 08 A. Fitzgerald-Rao  5:00  Per OT"}},
        {playerLine("05 ", hundred, "W.", " ", "Arenas", "  So  D"),
            playerLine("02 ", hundredInCapitals, "W.", " ", "ARENAS", "  Jr  D"),
            playerLine("03 ", hundredInCapitals, "W.", " ", "ARENAS", "  Sr  D"),
            playerLine("04 ", hundred, "W.", " ", "Arenas", "  Jr  F"),
            playerLine("01 ", hundredInCapitals, "W.", " ", "ARENAS"),
            playerLine("08 ", hundredInCapitals, "W.", " ", "ARENAS"), {{"(Ref) "}, {test::kHundredCharacterEntry, true}},
            quist,
            {"05 W. Arenas  So  D", "02 W. ARENAS  Jr  D", "03 W. ARENAS  Sr  D", "04 W. Arenas  Jr  F",
                "WLF- 01 W. ARENAS", "GWG:  MR 08 W. ARENAS  5:00  Per OT"}},
    };
    // EntryCases and rows pair by index, so the two must have the same count and order.
    const std::vector<test::SheetEntries> cases = test::EntryCases();
    ASSERT_EQ(cases.size(), std::size(rows));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const test::SheetEntries& entries = cases[k];
        const Rows& row = rows[k];
        SCOPED_TRACE(entries.what);
        const ScoresheetData d = test::EntriesGameData(entries);
        const PrintedDocument doc = Lay(d);
        // As the texts below use them, the arena is at 1, the attendance at 2, the scorekeeper at
        // 3 and the date at 4.
        const std::array<std::string, 7>& rink = d.rinkSetup.RinkTimeAtt;
        const std::array<std::string, 18>& r = d.records.boxes;
        // Builds "(mark) opponent" from the records boxes, as "(A) Moose River" in the sample;
        // boxes 12 and 14 serve the home team, 15 and 17 the visitors, 13 and 16 their dates.
        auto next = [&](std::size_t mark, std::size_t opponent) {
            return NamedText{{"("}, typed(r[mark]), {") "}, typed(r[opponent])};
        };
        const std::string& homeCoach = d.headCoaches.HomeHeadCoach;
        const std::string& visitingCoach = d.headCoaches.VisitingHeadCoach;
        // A home coach of more than 21 characters starts 150 twips further left, as the later
        // coach test checks for 22, 23 and 30 characters.
        const double coachX = CharCount(homeCoach) <= 21 ? 6400 : 6250;
        // The goaltender's line and the game-winning goal get the sheet's own words around the
        // player, matching the sample's "WLF- 01 Micah Torvik" and its GWG line.
        NamedText goalie = row.homeGoalie;
        goalie.insert(goalie.begin(), TextPiece{"WLF- "});
        NamedText winningGoal = row.winningGoal;
        winningGoal.insert(winningGoal.begin(), TextPiece{"GWG:  MR "});
        winningGoal.push_back({"  5:00  Per OT"});

        // In the second case, "05 Maximilian Oyelaran-Diaz  So  D" is 34 characters, over the 32
        // of the home rows at 8 points, so it prints with the initial; "03 Liam Kowalczyk-Brandt
        // Sr  D" is 31 and stays whole. The GWG line comes to 51 characters with "Alessandro",
        // over 49, and 43 with "A.".
        const test::NameText texts[] = {
            {"the title and date", 0, 750, 610, 10, roomBefore(750, 6200),
                {typed(d.ScoresheetTitle), {",  "}, typed(rink[4])}},
            {"the rink and times", 0, 750, 820, 10, roomBefore(750, 6200),
                {{"Arena: "}, typed(rink[1]), {"  Time: "}, typed(d.GameStartTime), {" - "}, typed(d.GameEndTime)}},
            {"the scorekeeper and attendance", 0, 750, 1030, 10, roomBefore(750, 6200),
                {{"Official Scorer:  "}, typed(rink[3]), {"  Attendance: "}, typed(rink[2])}},
            {"the home coach", 0, coachX, 1126, 9, roomBefore(coachX, 8200), {typed(homeCoach)}},
            {"the visiting coach", 0, 9000, 1126, 9, roomBefore(9000, 11400), {typed(visitingCoach)}},
            {"a home starter", 0, 6500, 1795, 9, roomBefore(6500, 9100), row.homeStarter, row.printed[0]},
            {"a visiting starter", 0, 9100, 1795, 9, roomBefore(9100, 11400), row.visitingStarter, row.printed[1]},
            {"a home alternate", 0, 6500, 3000, 9, roomBefore(6500, 9100), row.homeAlternate, row.printed[2]},
            {"a visiting alternate", 0, 9100, 3000, 9, roomBefore(9100, 11400), row.visitingAlternate,
                row.printed[3]},
            {"the home team's next game", 0, 6200, 6100, 9, roomBefore(6200, 8500), next(12, 14)},
            {"the home team's next date", 0, 6200, 6265, 9, roomBefore(6200, 8500), {typed(r[13])}},
            {"the visitors' next game", 0, 9150, 6100, 9, roomToEdge(9150), next(15, 17)},
            {"the visitors' next date", 0, 9150, 6265, 9, roomToEdge(9150), {typed(r[16])}},
            {"the home goaltender", 0, 750, 6870, 9, roomBefore(750, 3050), goalie, row.printed[4]},
            {"the third official", 0, 9270, 7264, 9, roomToEdge(9270), row.thirdOfficial},
            {"the game-winning goal", 0, 6000, 8100, 9, roomBefore(6000, 9950), winningGoal, row.printed[5]},
            {"the second page's header", 1, 750, 500, 12, roomBefore(750, 10000),
                {typed(d.teamNames.VisitingTeamName), {" at "}, typed(d.teamNames.HomeTeamName), {"      ("},
                    typed(rink[4]), {")"}}},
            {"the home coach's signature", 1, 500, 14625, 8, roomBefore(500, 2800), {typed(homeCoach)}},
            {"the visiting coach's signature", 1, 2800, 14625, 8, roomBefore(2800, 5100), {typed(visitingCoach)}},
            {"the scorekeeper's signature", 1, 5100, 14625, 8, roomBefore(5100, 7400), {typed(rink[3])}},
            {"the first referee's signature", 1, 7400, 14625, 8, roomBefore(7400, 9700), row.thirdOfficial},
            {"the second referee's signature", 1, 9700, 14625, 8, roomToEdge(9700), row.fourthOfficial},
        };
        // expectFitted checks each text against its room, and against its printed form where the
        // row gives one.
        for (const test::NameText& t : texts)
            test::expectFitted(metrics, doc, t);
    }
}

TEST(Scoresheet, AGameRosterLongerThanItsTableStopsTheSheetBeforeAnythingIsDrawn)
{
    // resize sets the visiting alternates to exactly 41 lines, one over the 40 the message names.
    ScoresheetData data = SampleGameData();
    data.visitingAlternates.resize(41, "99 Extra Player  Sr  F");
    FixedFontMetrics metrics;
    Printer printer(metrics);
    auto failure = PrintScoresheet(printer, data);
    // A failure comes back as a message, and the first page holds no items, so the roster is
    // checked before any drawing.
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "The game roster of the visiting alternates holds more than 40 lines.");
    EXPECT_TRUE(printer.document().pages[0].items.empty());

    data = SampleGameData();
    // Home starters allow 20 lines; a 21st makes ScoresheetDataProblem report a problem.
    data.homeStarters.resize(20, "99 Extra Player  Sr  F");
    EXPECT_FALSE(ScoresheetDataProblem(data));
    data.homeStarters.push_back("98 One More  Sr  F");
    EXPECT_TRUE(ScoresheetDataProblem(data));
}

TEST(Scoresheet, LineupLinesLoseTheBlanksOfAnEmptyGrade)
{
    // A missing grade drops its two letters and two of the six characters around them: the eight
    // blanks before "D" come out as four, while a three-letter grade such as "7th" stays as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"02 Caleb Marsh  Sr  D", "02 Caleb Marsh  Sr  D"},
        {"02 Caleb Marsh        D", "02 Caleb Marsh    D"},
        {"07 Hunter Voss        RW", "07 Hunter Voss    RW"},
        {"07 Hunter Voss  Jr  RW", "07 Hunter Voss  Jr  RW"},
        {"07 Hunter Voss  7th  LW", "07 Hunter Voss  7th  LW"},
        {"G", "G"}, // too short to hold a grade: printed as it stands
    };
    for (auto [line, printed] : cases)
        EXPECT_EQ(LineupLine(line), printed) << line;
}

// A long home coach starts further left, no further than the box leaves
// room, and ends before "Coaches".
TEST(Scoresheet, ALongHomeCoachStartsFurtherLeftAndAlternatesFollowThePitch)
{
    const FixedFontMetrics metrics;
    // 21 characters keep the usual 6400; from 22 on the coach starts at 6250, and the room still
    // ends before "Coaches" at 8200.
    const std::pair<int, double> cases[] = {{21, 6400}, {22, 6250}, {23, 6250}, {30, 6250}};
    for (auto [length, x] : cases) {
        ScoresheetData data = SampleGameData();
        data.headCoaches.HomeHeadCoach = std::string(static_cast<std::size_t>(length), 'c');
        test::expectFitted(metrics, Lay(data),
            {"the home coach", 0, x, 1126, 9, roomBefore(x, 8200), {{data.headCoaches.HomeHeadCoach, true}}});
    }
    ScoresheetData data = SampleGameData();
    // Alternates follow the roster's row spacing: the fifth home alternate lands at 3000 + 4 * 187
    // = 3748.
    data.gameTeams.RosterRowSpacing = 187;
    expectPlaced(Lay(data).pages[0], {{6500, 3748, data.homeAlternates[4], 9}});
}

TEST(Scoresheet, PeriodsWithoutGoaltenderEntriesPrintNoFigures)
{
    ScoresheetData data = SampleGameData();
    // With only a period-3 saves box entered, the periods with no goaltender entries print no
    // figures.
    data.goalieShots = {};
    data.goalieShots[5] = "0"; // a saves box of period 3
    const PrintedPage page = Lay(data).pages[0];
    expectPlaced(page, {{3735, 2380, " 0", 10}, {3735, 2680, " 2", 10}, {3640, 3530, " 10", 10},
                           {3735, 3830, " 7", 10}, {5335, 2680, " 4", 10}, {5240, 3530, " 33", 10}});
    // Besides the team codes left of 1750, no 10-point figure in the scoring and shots tables
    // stands left of 3640, so periods 1 and 2 stay blank.
    for (const PrintedText& t : page.texts())
        if (t.y >= 2380 && t.y <= 3830 && t.font.size == 10)
            EXPECT_TRUE(t.x >= 3640 || t.x < 1750) << t.text << " at " << t.x;
}

TEST(Scoresheet, TheShotTotalFollowsThePrintedSumWithTheEmptyNetShotsInPeriodThree)
{
    // As the cases use it, the first five values are Wolf Lake Falls's periods 1, 2, 3, overtime
    // and total, the next five Moose River's. In the first case the periods sum to 9 against a
    // total of 10, so period 3 prints 4 + 1 = 5; in the last the total of 8 is short of 9, so
    // period 3 keeps its 4 and the total prints the sum, 9, one column right at 5335.
    struct Case {
        TeamShots stored;
        std::vector<Placed> printed;
    } cases[] = {
        // One shot on the empty net, in the stored total only while the
        // grid is edited, or in period 3 as well once it is saved.
        {{3, 2, 4, 0, 10, 0, 0, 0, 0, 0}, {{3735, 3530, " 5", 10}, {5240, 3530, " 10", 10}}},
        {{3, 2, 5, 0, 10, 0, 0, 0, 0, 0}, {{3735, 3530, " 5", 10}, {5240, 3530, " 10", 10}}},
        {{0, 0, 0, 0, 0, 6, 5, 6, 0, 18}, {{3735, 3830, " 7", 10}, {5240, 3830, " 18", 10}}},
        // A total short of its periods takes nothing from them.
        {{3, 2, 4, 0, 8, 0, 0, 0, 0, 0}, {{3735, 3530, " 4", 10}, {5335, 3530, " 9", 10}}},
    };
    for (const Case& c : cases) {
        ScoresheetData data = SampleGameData();
        // Only the shots are replaced, so the rest of the sample's tables stay as they are.
        data.teamShots = c.stored;
        expectPlaced(Lay(data).pages[0], c.printed);
    }
}

} // namespace
} // namespace tf
