/*
 * Checks how team roster paths are built and how RosterEditor edits a roster file. The editor
 * keeps the roster's lines sorted by number and rewrites the whole file on each add or remove. The
 * fixture loads a file with Cy, an empty line, Al and Bo, so every test starts with the list Al,
 * Bo, Cy. A player taken out for editing leaves the list but stays in the file until he is
 * returned. An unreadable file of the same team keeps the list; another team's is set aside as
 * ".bad" on the next add.
 */
#include "teams/roster_editor.h"
#include "teams/roster_file.h"

#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

// The backslash form is what the store and TeamRosterFile use; the slash form is the same file as
// TempFolder reads and writes it.
constexpr const char* kPath = "app.path TF02\\Teams\\HS\\TFMoose River Boys H.S. RS Roster.dat";
constexpr const char* kDisk = "app.path TF02/Teams/HS/TFMoose River Boys H.S. RS Roster.dat";
constexpr const char* kOtherPath = "app.path TF02\\Teams\\HS\\TFElk Bay Boys H.S. RS Roster.dat";
constexpr const char* kOtherDisk = "app.path TF02/Teams/HS/TFElk Bay Boys H.S. RS Roster.dat";

const std::string kAl = "02 Al Ma    Fr  D";
const std::string kBo = "05 Bo Ek    Jr  G";
const std::string kCy = "11 Cy Wu    Sr  C";

class RosterEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.folder().makeTree();
        work.write(kDisk, quotedLines({kCy, "", kAl, kBo}));
        ASSERT_TRUE(editor.load(kPath, kRosterWindowBound));
    }
    test::TempFolder work;
    DataStore store = work.store();
    RosterEditor editor{store};
};

// The team name becomes "TF<name> Roster.dat" under Teams and the age folder. Backslash climbs,
// slashes, and an empty or ".." folder or name all give no path.
TEST(RosterFile, PathStaysInsideItsAgeFolder)
{
    EXPECT_EQ(TeamRosterFile("HS", "Moose River Boys H.S. RS").value_or(""), kPath);
    EXPECT_FALSE(TeamRosterFile("HS", "..\\..\\Game\\TFTeams").has_value());
    EXPECT_FALSE(TeamRosterFile("HS", "Moose/River Boys H.S. RS").has_value());
    EXPECT_FALSE(TeamRosterFile("HS", "").has_value());
    EXPECT_FALSE(TeamRosterFile("..", "Moose River Boys H.S. RS").has_value());
    EXPECT_FALSE(TeamRosterFile("", "Moose River Boys H.S. RS").has_value());
}

// With kRosterLimit, 100 lines are read and 101 are refused, as is a missing file.
TEST(RosterFile, ReadsUpToItsBound)
{
    test::TempFolder work;
    DataStore store = work.store();
    work.write(kDisk, test::repeatLine("\"01 Al Ma    Fr  D\"", 100));
    EXPECT_EQ(ReadRosterFile(store, kPath, kRosterLimit).value_or(std::vector<std::string>{}).size(), 100u);
    work.write(kDisk, test::repeatLine("\"01 Al Ma    Fr  D\"", 101));
    EXPECT_FALSE(ReadRosterFile(store, kPath, kRosterLimit).has_value());
    EXPECT_FALSE(ReadRosterFile(store, kOtherPath, kRosterLimit).has_value()) << "missing";
}

TEST_F(RosterEditing, LoadSkipsEmptyLinesAndSorts)
{
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kAl, kBo, kCy}));
}

// The new line is the number, the name, four blanks, the grade, two blanks and the position's
// first letter ("Wing" gives "W"), and the whole sorted roster is written.
TEST_F(RosterEditing, AddWritesTheSortedRoster)
{
    PlayerEntry entry = editor.add("04", "Di Oh", "So", "Wing");
    EXPECT_FALSE(entry.message);
    EXPECT_EQ(work.read(kDisk), quotedLines({kAl, "04 Di Oh    So  W", kBo, kCy}));
}

// The number "4" is refused and the file stays as it was. A missing name gives a message, yet the
// file is rewritten from the list, which drops the empty line.
TEST_F(RosterEditing, RefusedEntryWritesNothingButAMissingNameRewrites)
{
    std::string before = work.read(kDisk);
    EXPECT_TRUE(editor.add("4", "Di Oh", "NA", "NA").refused);
    EXPECT_EQ(work.read(kDisk), before);

    EXPECT_EQ(editor.add("04", "", "NA", "NA").message.value_or(""), "Please Enter Player");
    EXPECT_EQ(work.read(kDisk), quotedLines({kAl, kBo, kCy})) << "rewritten from the list, empty line gone";
}

// takeOut splits Bo's line into fields and spells "G" back out as "Goaltender". Removing Al
// rewrites the file with Bo still in it. Reloading keeps Bo off the list, and adding him as "35"
// replaces his "05" line, which now sorts after Cy.
TEST_F(RosterEditing, PlayerOutForEditingIsNeverLost)
{
    auto fields = editor.takeOut(1);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->number, "05");
    EXPECT_EQ(fields->name, "Bo Ek");
    EXPECT_EQ(fields->grade, "Jr");
    EXPECT_EQ(fields->position, "Goaltender");
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kAl, kCy}));

    // Removing another player while he is out keeps him in the file.
    ASSERT_TRUE(editor.remove(0));
    EXPECT_EQ(work.read(kDisk), quotedLines({kBo, kCy}));

    // Coming back to the same roster keeps him out of the list, in the file.
    ASSERT_TRUE(editor.load(kPath, kRosterLimit));
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kCy}));

    // Returned with a new number, he replaces his old line.
    editor.add("35", "Bo Ek", "Jr", "Goaltender");
    EXPECT_FALSE(editor.editing());
    EXPECT_EQ(work.read(kDisk), quotedLines({kCy, "35 Bo Ek    Jr  G"}));
}

// Taking out Bo while Al is out puts Al back on the list. A blank name then returns Bo and
// rewrites the file. An add with no number adds nothing, so Cy's line stays in the file.
TEST_F(RosterEditing, ReturningWithoutANameOrASecondEditPutsHimBack)
{
    editor.takeOut(0);
    editor.takeOut(0); // Bo out, Al back
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kAl, kCy}));
    editor.add("05", "  ", "NA", "NA");
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kAl, kBo, kCy}));
    EXPECT_EQ(work.read(kDisk), quotedLines({kAl, kBo, kCy}));

    editor.takeOut(2);
    editor.add("", "Cy Wu", "Sr", "Center"); // no number: nothing added
    EXPECT_EQ(work.read(kDisk), quotedLines({kAl, kBo, kCy}));
}

// A "NA" grade and position become blanks: the new line ends in nine blanks after the name.
TEST_F(RosterEditing, ClearLeavesTheFileUntilTheNextAdd)
{
    editor.clear();
    EXPECT_TRUE(editor.lines().empty());
    EXPECT_EQ(work.read(kDisk), quotedLines({kCy, "", kAl, kBo}));
    editor.add("09", "Ed Fox", "NA", "NA");
    EXPECT_EQ(work.read(kDisk), quotedLines({"09 Ed Fox         "}));
}

// The unclosed quote makes the load fail and empties the list. The next add writes the new player,
// keeps the old bytes in a ".bad" file and leaves the first team's file untouched.
TEST_F(RosterEditing, AnotherTeamsUnreadableRosterIsKeptAsideNotOverwritten)
{
    work.write(kOtherDisk, "\"01 Unclosed\r\n");
    EXPECT_FALSE(editor.load(kOtherPath, kRosterWindowBound));
    EXPECT_TRUE(editor.lines().empty()) << "never the first team's players";
    editor.add("09", "Ed Fox", "NA", "NA");
    EXPECT_EQ(work.read(kOtherDisk), quotedLines({"09 Ed Fox         "}));
    EXPECT_EQ(work.read(std::string(kOtherDisk) + ".bad"), "\"01 Unclosed\r\n");
    EXPECT_EQ(work.read(kDisk), quotedLines({kCy, "", kAl, kBo}));
}

// One that cannot be read at all is left as it is: the add is refused by the
// store, which says so, and nothing is kept aside or written.
TEST(RosterEditingUnreadable, AnAddToARosterLeftAsItIsIsRefusedAndTold)
{
    test::TempFolder work;
    test::RecordingFiles files;
    // RecordingFiles stands between the store and the disk, so a single file name can be made
    // unreadable.
    DataStore store{DataFolder(work.path()), files};
    store.folder().makeTree();
    std::vector<std::string> refused;
    store.setRefusedSaveHandler([&refused](const std::string& pathText) { refused.push_back(pathText); });
    work.write(kDisk, quotedLines({kAl, kBo}));
    files.unreadable = {"TFMoose River Boys H.S. RS Roster.dat"};
    RosterEditor editor{store};
    EXPECT_FALSE(editor.load(kPath, kRosterWindowBound));
    editor.add("09", "Ed Fox", "NA", "NA");
    // The refused save is reported once, with the backslash path.
    EXPECT_EQ(refused, std::vector<std::string>{kPath});
    files.unreadable.clear();
    EXPECT_EQ(work.read(kDisk), quotedLines({kAl, kBo}));
    EXPECT_FALSE(work.exists(std::string(kDisk) + ".bad"));
}

// A load that fails on the same path leaves the previous list in place.
TEST_F(RosterEditing, SameRosterUnreadableKeepsTheList)
{
    work.write(kDisk, test::repeatLine("\"" + kAl + "\"", 101));
    EXPECT_FALSE(editor.load(kPath, kRosterLimit));
    EXPECT_EQ(editor.lines(), (std::vector<std::string>{kAl, kBo, kCy}));
}

// The 100 lines are saved through the store, and loading them with kRosterWindowBound succeeds.
// The next new player is refused with kRosterFullMessage, but after one is taken out, adding him
// back is allowed and the count stays at 100.
TEST_F(RosterEditing, AHundredAndFirstPlayerIsRefused)
{
    std::vector<std::string> full;
    for (int i = 0; i < 100; ++i)
        full.push_back("00 Player Number" + std::to_string(i));
    DataWriter out;
    for (auto& l : full)
        out.text(l);
    store.save(kPath, out);
    ASSERT_TRUE(editor.load(kPath, kRosterWindowBound));
    PlayerEntry entry = editor.add("99", "One More", "NA", "NA");
    EXPECT_TRUE(entry.refused);
    EXPECT_EQ(entry.message.value_or(""), kRosterFullMessage);
    EXPECT_EQ(editor.lines().size(), 100u);

    editor.takeOut(0);
    EXPECT_FALSE(editor.add("01", "Edited Player", "NA", "NA").refused) << "returning one is no new player";
    EXPECT_EQ(editor.lines().size(), 100u);
}

} // namespace
} // namespace tf
