/*
 * Tests WriteOutbreak, which turns the selected lines of a three-or-more entry into game log
 * lines, and OutbreakLineCheck, the hint for selected lines with a gap. All the lines of an
 * OutbreakEntry share its period and time. Lines builds an entry at 6:15 of the second period and
 * selects its lines by window number, counted from 1. WriteOutbreak either returns a refusal
 * message and leaves both grids unchanged, or returns the places it wrote. The last test saves the
 * written grid through the data store and reads it back.
 */
#include "penalties/penalty_lines.h"
#include "penalties/penalty_outbreak.h"
#include "scoring/goal_lines.h"
#include "store/data_paths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

const TeamCodes kCodes{"WLF", "MR"};

using test::lineOf;
using test::useLines;

// A line of the entry below, at 6:15 of the second period.
std::vector<std::string> penaltyLine(const char* code, const char* player, const char* text)
{
    // Fixed to the period and time that Lines gives its entry.
    return test::penaltyLine(code, player, text, "2", "6:15");
}

// An entry at 6:15 of the second period, its lines chosen one by one.
struct Lines {
    OutbreakEntry entry;

    Lines()
    {
        entry.period = "2";
        entry.minutes = "6";
        entry.seconds = "15";
    }

    OutbreakLine& line(int n) { return entry.lines[static_cast<std::size_t>(n - 1)]; }

    // Returns the line so a test can go on to set its length and extras.
    OutbreakLine& select(int n, Side side, const char* player, const char* infraction)
    {
        OutbreakLine& l = line(n);
        l.selected = true;
        l.side = side;
        l.player = player;
        l.infraction = infraction;
        return l;
    }
};

class Outbreak : public ::testing::Test, public Lines {
protected:
    GameLogGrid main;
    GameLogGrid overflow;
};

TEST_F(Outbreak, SelectedLinesAreWrittenInWindowOrderWithTheirOwnTexts)
{
    // The typed player is written as it stands, "(C) " and trailing blank included; tenMinutes
    // adds "+10" after the 1.5 minor length.
    select(2, Side::Home, "12 Ann Lee (C) ", "Roughing").tenMinutes = true;
    // A team name can stand in the player cell; Five with both game flags gives "(5+GMC+GDQ)".
    OutbreakLine& five = select(5, Side::Visiting, "Moose River", "Fighting");
    five.length = LengthChoice::Five;
    five.gameMisconduct = five.gameDisqualification = true;
    select(9, Side::Home, "30 Gus Hart", "Select Penalty Here");
    line(7).side = Side::Visiting; // not selected: no line, no gap

    OutbreakWrite written = WriteOutbreak(entry, main, overflow, kCodes, 1.5);
    ASSERT_FALSE(written.refusal);
    ASSERT_EQ(written.places.size(), 3u);
    EXPECT_EQ(lineOf(main, 0), penaltyLine("WLF", "12 Ann Lee (C) ", "Roughing (1.5+10)"));
    EXPECT_EQ(lineOf(main, 1), penaltyLine("MR", "Moose River", "Fighting (5+GMC+GDQ)"));
    EXPECT_EQ(lineOf(main, 2), penaltyLine("WLF", "30 Gus Hart", "Select Penalty Here (1.5)"));
    EXPECT_TRUE(IsFreeLine(main, 3));
}

TEST_F(Outbreak, OnceMainLine43IsUsedTheLinesGoToTheOverflow)
{
    useLines(main, 1, 42);
    for (int n : {1, 2, 3})
        select(n, Side::Visiting, "15 Lou Finn", "Tripping");
    OutbreakWrite written = WriteOutbreak(entry, main, overflow, kCodes, 2.0);
    ASSERT_FALSE(written.refusal);
    EXPECT_EQ(lineOf(main, 42), penaltyLine("MR", "15 Lou Finn", "Tripping (2)"));
    EXPECT_EQ(lineOf(overflow, 0), penaltyLine("MR", "15 Lou Finn", "Tripping (2)"));
    EXPECT_EQ(lineOf(overflow, 1), penaltyLine("MR", "15 Lou Finn", "Tripping (2)"));

    // A line freed in the main grid stays free while line 43 is used.
    main.cell(19, logcol::ExpiredTime).clear();
    written = WriteOutbreak(entry, main, overflow, kCodes, 2.0);
    ASSERT_FALSE(written.refusal);
    EXPECT_TRUE(IsFreeLine(main, 19));
    EXPECT_FALSE(IsFreeLine(overflow, 4));
}

TEST_F(Outbreak, RefusalsWriteNothing)
{
    select(3, Side::Home, "12 Ann Lee", "Holding");
    select(7, Side::None, "15 Lou Finn", "Holding");
    select(11, Side::None, "15 Lou Finn", "Holding");
    OutbreakWrite written = WriteOutbreak(entry, main, overflow, kCodes, 2.0);
    EXPECT_EQ(written.refusal, "You Must Select a Team on Line 7");
    EXPECT_TRUE(IsFreeLine(main, 0));

    line(7).side = line(11).side = Side::Home;
    line(11).length = LengthChoice::None;
    EXPECT_EQ(WriteOutbreak(entry, main, overflow, kCodes, 2.0).refusal,
        "You Must Select the Length of Penalty on Line 11");
    EXPECT_TRUE(IsFreeLine(main, 0));

    // Room for two of the three lines: none is written.
    line(11).length = LengthChoice::Minor;
    useLines(main, 43, 43);
    useLines(overflow, 1, 40);
    const GameLogGrid mainBefore = main, overflowBefore = overflow;
    EXPECT_EQ(WriteOutbreak(entry, main, overflow, kCodes, 2.0).refusal, kGameLogFullText);
    EXPECT_EQ(main.cells, mainBefore.cells);
    EXPECT_EQ(overflow.cells, overflowBefore.cells);

    // Nothing selected: nothing to write, nothing refused.
    OutbreakEntry none;
    // An entry with nothing selected is neither written nor refused.
    OutbreakWrite nothing = WriteOutbreak(none, main, overflow, kCodes, 2.0);
    EXPECT_FALSE(nothing.refusal);
    EXPECT_TRUE(nothing.places.empty());
}

TEST_F(Outbreak, TheHoverCheckNamesTheLastGap)
{
    struct Case {
        const char* what;
        std::function<void(Lines&)> prepare;
        std::optional<std::string> hint;
    };
    // The hint names the last selected line with a gap, and on one line a missing length is named
    // before a missing side; unselected lines are ignored even when they lack a side or a length.
    const Case cases[] = {
        {"nothing selected", [](Lines& o) { o.line(4).side = Side::None; }, std::nullopt},
        {"every selected line whole", [](Lines& o) { o.select(4, Side::Home, "", ""); }, std::nullopt},
        {"line 2 without a side, line 7 without a length",
            [](Lines& o) {
                o.select(2, Side::None, "", "");
                o.select(7, Side::Home, "", "").length = LengthChoice::None;
            },
            "You Must Select the Length of Penalty on Line 7"},
        {"line 4 without either", [](Lines& o) { o.select(4, Side::None, "", "").length = LengthChoice::None; },
            "You Must Select the Length of Penalty on Line 4"},
        {"line 12 without a side", [](Lines& o) { o.select(12, Side::None, "", ""); },
            "You Must Select a Team on Line 12"},
        {"gaps on lines not selected are never named",
            [](Lines& o) {
                o.select(1, Side::None, "", "");
                o.line(5).length = LengthChoice::None;
            },
            "You Must Select a Team on Line 1"},
    };
    for (const Case& c : cases) {
        // A fresh entry per case, so one case's selections don't reach the next.
        Lines fresh;
        c.prepare(fresh);
        EXPECT_EQ(OutbreakLineCheck(fresh.entry), c.hint) << c.what;
    }
}

// What the scorekeeper types reaches the game log file through the store's
// quoting and comes back as typed.
TEST_F(Outbreak, TypedTextsSurviveTheGameLogFile)
{
    // Quotes and a CR LF pair inside a cell test the store's quoting; "Game MC" maps to the fixed
    // form "(0+GMC)".
    select(1, Side::Home, "12 \"Lefty\" Lee", "Game MC");
    select(2, Side::Home, "04 Eve\r\nMoss", "Spitting \"at\" (ref)");
    ASSERT_FALSE(WriteOutbreak(entry, main, overflow, kCodes, 2.0).refusal);
    EXPECT_EQ(main.cell(0, 2), "Game MC (0+GMC)");

    test::TempFolder work;
    DataStore store = work.store();
    // The store's folder tree is made before the save.
    store.folder().makeTree();
    ASSERT_TRUE(SaveGridFile(store, paths::GameLogFile, main));
    GameLogGrid read;
    ASSERT_TRUE(ReadGridFile(store, paths::GameLogFile, read));
    // The read grid must equal the written one cell for cell, embedded quotes and line breaks
    // included.
    EXPECT_EQ(read.cells, main.cells);
}

} // namespace
} // namespace tf
