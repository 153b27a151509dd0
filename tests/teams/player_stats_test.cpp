/*
 * Checks the season stats slots: how a roster line is shortened into a label, how a label and
 * count become a printed line, and how lineups and Game files fill the slots and are saved.
 * PlayerStats keeps two parallel arrays, labels and counts, one entry per slot. The tests show the
 * layout: visiting starters from slot 0, visiting alternates from 6, home starters from 22 and
 * home alternates from 28. On save, all counts go to one file and the labels go into two 22-line
 * team files.
 */
#include "teams/player_stats.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;

// Only a two-letter position loses the grade and the two blanks after it; a one-letter position
// keeps the line whole. With no grade, four blanks are dropped, and a three-letter grade such as
// "7th" goes whole. Lines too short for the cut come back unchanged.
TEST(PlayerStats, LabelsCutTheGradeBeforeATwoLetterPosition)
{
    struct Case {
        const char* line;
        const char* label;
    } cases[] = {
        {"01 Evan Lindgren    Sr  G", "01 Evan Lindgren    Sr  G"},
        {"01 Evan Lindgren    Sr  LW", "01 Evan Lindgren    LW"},
        {"01 Evan Lindgren  Jr  RW", "01 Evan Lindgren  RW"}, // the first run's two blanks
        {"07 Al Bo        LW", "07 Al Bo    LW"},             // no grade: four blanks go
        {"07 Al Bo    7th  LW", "07 Al Bo    LW"},           // a three-letter grade goes whole
        {"08 Cy Do    8th  C", "08 Cy Do    8th  C"},
        {"", ""},
        {"a  b", "a  b"}, // too short for the cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerLabel(c.line), c.label) << c.line;
}

// The expected lines take the label's first ten characters, then four blanks, then at most the
// last two characters of the count, so "123" gives "23". A shorter label is kept whole.
TEST(PlayerStats, SeasonGoalsLinesEndInTheCountRightAligned)
{
    EXPECT_EQ(PlayerStatsLine("01 Evan Lindgren    Jr  G", "12"), "01 Evan Li    12");
    EXPECT_EQ(PlayerStatsLine("01 Evan Lindgren    Jr  G", "7"), "01 Evan Li    7");
    EXPECT_EQ(PlayerStatsLine("01 Evan Lindgren    Jr  G", "123"), "01 Evan Li    23");
    EXPECT_EQ(PlayerStatsLine("01 Al", ""), "01 Al    ");
    EXPECT_EQ(PlayerStatsLine("", ""), "    ");
}

// Passing true fills the home slots (starters from 22, alternates from 28), and false fills the
// visiting ones. Unused slots in a team's range, such as 25 to 27, stay "old", and an empty
// starters list leaves slot 0 as it was. Counts are never touched.
TEST(PlayerStats, ALineupSaveFillsItsTeamsSlotsAndKeepsTheRest)
{
    PlayerStats stats;
    stats.labels.fill("old");
    stats.counts.fill("5");
    CopyLineupToStats(stats, true, {"a", "b", "c"}, {"x", "y"});
    CopyLineupToStats(stats, false, {}, {"v"});
    for (std::size_t slot = 0; slot < kStatsSlots; ++slot) {
        std::string expected = "old";
        if (slot >= 22 && slot <= 24)
            expected = std::string(1, static_cast<char>('a' + (slot - 22)));
        if (slot == 28 || slot == 29)
            expected = slot == 28 ? "x" : "y";
        if (slot == 6)
            expected = "v";
        EXPECT_EQ(stats.labels[slot], expected) << slot;
        EXPECT_EQ(stats.counts[slot], "5") << "counts stay at their slots";
    }
}

// store is declared after work, so it is built from a folder that already exists.
class PlayerStatsFiles : public ::testing::Test {
protected:
    void game(const char* name, const std::string& bytes)
    {
        work.write(std::string("app.path TF02/Game/") + name, bytes);
    }
    std::string file(const char* name) { return work.read(std::string("app.path TF02/Game/") + name); }

    test::TempFolder work;
    DataStore store = work.store();
};

// Labels start as "stale", so each slot must be overwritten. Slot 1 loses its grade before "LD",
// and slot 2 is blanked. The alternates 10 to 25 fill slots 28 to 43, and "26" gets no slot.
// Counts come in file order, with the empty second line giving an empty count.
TEST_F(PlayerStatsFiles, OpeningFillsEverySlotFromTheFiles)
{
    game("TFVisitorStarters.dat", quotedLines({"01 Evan Lindgren    Jr  G", "02 Ole Dahl    Jr  LD"}));
    game("TFHomeStarters.dat", quotedLines({"30 Gus Hart    Sr  G"}));
    std::vector<std::string> seventeen;
    for (int n = 10; n < 27; ++n)
        seventeen.push_back(std::to_string(n) + " Alt    So  C");
    std::string alternates;
    for (const std::string& line : seventeen)
        alternates += "\"" + line + "\"\r\n";
    game("TFHomeAlternates.dat", alternates);
    game("TFPlayerStats.dat", quotedLines({"3", "", "12"}));

    PlayerStats stats;
    stats.labels.fill("stale");
    stats.counts.fill("stale");
    FillPlayerStats(store, stats);
    EXPECT_EQ(stats.labels[0], "01 Evan Lindgren    Jr  G");
    EXPECT_EQ(stats.labels[1], "02 Ole Dahl    LD");
    EXPECT_EQ(stats.labels[2], "");
    EXPECT_EQ(stats.labels[22], "30 Gus Hart    Sr  G");
    EXPECT_EQ(stats.labels[28], "10 Alt    So  C");
    EXPECT_EQ(stats.labels[43], "25 Alt    So  C") << "sixteen alternates, the seventeenth has no row";
    EXPECT_EQ(stats.labels[6], "") << "missing visiting alternates";
    EXPECT_EQ(stats.counts[0], "3");
    EXPECT_EQ(stats.counts[2], "12");
    EXPECT_EQ(stats.counts[3], "") << "a short file leaves the rest empty";
}

TEST_F(PlayerStatsFiles, AnEmptyLineStillShowsTheSavedCounts)
{
    // Lost counts would be saved as empty by the next return.
    game("TFVisitorStarters.dat", quotedLines({""}));
    game("TFHomeStarters.dat", quotedLines({"30 Gus Hart    Sr  G"}));
    game("TFPlayerStats.dat", quotedLines({"1", "2"}));
    PlayerStats stats;
    FillPlayerStats(store, stats);
    // The empty starter line gives an empty label, yet counts[1] is still read from the file.
    EXPECT_EQ(stats.labels[0], "");
    EXPECT_EQ(stats.labels[22], "30 Gus Hart    Sr  G");
    EXPECT_EQ(stats.counts[1], "2");
}

// The tree must exist before saving. The counts file has one line per slot, 44 in all, with "3" at
// slot 25. Each team file has 22 rows: slot 0 prints count "123" as "23", slot 25 is the fourth
// home row, and an empty label prints four blanks.
TEST_F(PlayerStatsFiles, SavingWritesTheCountsAndBothTeamsLines)
{
    store.folder().makeTree();
    PlayerStats stats;
    stats.labels[0] = "01 Evan Lindgren    Jr  G";
    stats.counts[0] = "123";
    stats.labels[25] = "14 Ty Moe    Sr  LW";
    stats.counts[25] = "3";
    stats.labels[30] = "05 Al";
    SavePlayerStats(store, stats);

    std::string counts = file("TFPlayerStats.dat");
    EXPECT_EQ(counts, "\"123\"\r\n" + repeatLine("\"\"", 24) + "\"3\"\r\n" + repeatLine("\"\"", 18));
    EXPECT_EQ(file("TFVPlayerStats.dat"), quotedLines({"01 Evan Li    23"}) + repeatLine("\"    \"", 21));
    EXPECT_EQ(file("TFHPlayerStats.dat"),
        repeatLine("\"    \"", 3) + quotedLines({"14 Ty Moe     3"}) + repeatLine("\"    \"", 4)
            + quotedLines({"05 Al    "}) + repeatLine("\"    \"", 13));
}

} // namespace
} // namespace tf
