/*
 * Tests how the officials' lists are loaded, moved between the master list and the game's roles,
 * and saved back to the game files. The fixture keeps one OfficialsLists in memory and writes it
 * through a DataStore over a temporary folder, and each test reads the files back as plain text.
 * The test for an unreadable file builds its own DataStore over RecordingFiles, so that chosen
 * file names fail to read. SaveOfficialsFiles must run before SaveGameOfficials, because it fills
 * the on-file lists that the game officials' file is built from.
 */
#include "setup/officials.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace tf {
namespace {

using test::quotedLines;
using test::TempFolder;

// Every data file the tests write or read sits under this prefix inside the temporary folder.
const std::string kGame = "app.path TF02/Game/";

class Officials : public ::testing::Test {
protected:
    void SetUp() override { store.folder().makeTree(); }

    // Writes the master, referees' and linesmen's files first. SaveGameOfficials then builds the
    // game officials' file from onFiles, which that first save fills, so the order of the two
    // calls matters.
    void saveAll()
    {
        OfficialsLists onFiles;
        SaveOfficialsFiles(store, lists, onFiles,
            {OfficialsFile::Master, OfficialsFile::Referees, OfficialsFile::Linesmen});
        SaveGameOfficials(store, onFiles);
    }
    // Gives the official's position in the master list; a name not on it yields the list's size,
    // which is one past the last entry.
    int indexOf(const std::string& name) const
    {
        const auto& items = lists.lstOfficials.items();
        return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    }

    TempFolder work;
    DataStore store = work.store();
    OfficialsLists lists;
};

// Case is ignored when sorting, and an entry equal to one already there goes after it. So "ALPHA",
// given last, follows "alpha".
TEST(SortedList, SortsWithoutRegardToCaseAndPutsEqualEntriesLast)
{
    SortedList list({"delta", "Bravo", "alpha", "Charlie", "ALPHA"});
    EXPECT_EQ(list.items(), (std::vector<std::string>{"alpha", "ALPHA", "Bravo", "Charlie", "delta"}));
    EXPECT_EQ(trimBlanks("  Ann Lee  "), "Ann Lee");
    EXPECT_EQ(trimBlanks("   "), "");
}

TEST_F(Officials, LoadSkipsEmptyLinesAndSortsEachList)
{
    // Blank lines are dropped. "smith, Al" sorts after "Doe, Jo" despite its lower-case s, and a
    // referees' file holding only a blank line gives an empty list. List1 keeps the game
    // officials' lines with their marks.
    work.write(kGame + "TFOfficials.dat", quotedLines({"", "smith, Al", "Doe, Jo", ""}));
    work.write(kGame + "TFGameReferees.dat", quotedLines({""}));
    work.write(kGame + "TFGameLinesmen.dat", quotedLines({"Cole, Ty"}));
    work.write(kGame + "TFGameOfficials.dat", quotedLines({"(Lin) Cole, Ty"}));
    ReadGameOfficials(store, lists);
    EXPECT_EQ(lists.lstOfficials.items(), (std::vector<std::string>{"Doe, Jo", "smith, Al"}));
    EXPECT_TRUE(lists.lstGameReferees.empty());
    EXPECT_EQ(lists.lstGameLinesmen.items(), std::vector<std::string>{"Cole, Ty"});
    EXPECT_EQ(lists.List1.items(), std::vector<std::string>{"(Lin) Cole, Ty"});
}

// The referees' or linesmen's file cannot be read: their officials are those
// the game's officials' file names, and saving them again brings nothing new
// to it. Each case is a run of its own.
TEST_F(Officials, ARoleWhoseFileCannotBeReadIsTakenFromTheGameOfficials)
{
    // unreadable names the files RecordingFiles fails to read; referees and linesmen are the lists
    // the read should give.
    struct Case {
        std::set<std::string> unreadable;
        std::vector<std::string> referees, linesmen;
        std::string gameOfficials; // as the file holds them afterwards
    } cases[] = {
        {{}, {"Delgado, Rosa"}, {"Eddy, Sam"}, quotedLines({"(Lin) Eddy, Sam", "(Ref) Delgado, Rosa"})},
        {{"TFGameReferees.dat"}, {"Grant, Bea", "Hale, Cy"}, {"Eddy, Sam"},
            quotedLines({"(Lin) Eddy, Sam", "(Ref) Grant, Bea", "(Ref) Hale, Cy"})},
        {{"TFGameLinesmen.dat"}, {"Delgado, Rosa"}, {"Farr, Al"},
            quotedLines({"(Lin) Farr, Al", "(Ref) Delgado, Rosa"})},
        {{"TFGameOfficials.dat"}, {"Delgado, Rosa"}, {"Eddy, Sam"},
            quotedLines({"(Lin) Farr, Al", "(Ref) Grant, Bea", "(Ref) Hale, Cy"})},
        {{"TFGameReferees.dat", "TFGameOfficials.dat"}, {}, {"Eddy, Sam"},
            quotedLines({"(Lin) Farr, Al", "(Ref) Grant, Bea", "(Ref) Hale, Cy"})},
    };
    // Every file is rewritten at the top of each pass, so no case sees what an earlier pass saved.
    for (const Case& c : cases) {
        work.write(kGame + "TFOfficials.dat", quotedLines({"Baker, Jo"}));
        work.write(kGame + "TFGameReferees.dat", quotedLines({"Delgado, Rosa"}));
        work.write(kGame + "TFGameLinesmen.dat", quotedLines({"Eddy, Sam"}));
        // Not agreeing with them, as a run that could not write them leaves it.
        work.write(kGame + "TFGameOfficials.dat",
            quotedLines({"(Lin) Farr, Al", "(Ref) Grant, Bea", "(Ref) Hale, Cy"}));
        test::RecordingFiles files;
        files.unreadable = c.unreadable;
        // A second store over the same folder whose reads go through files, so the names in
        // unreadable fail.
        DataStore run{DataFolder(work.path()), files};
        std::vector<std::string> refused;
        run.setRefusedSaveHandler([&](const std::string& path) { refused.push_back(path); });
        // As the start reads them, after its checks of the files.
        run.folder().makeTree();
        // The Ensure calls run in the same order as at the start, before the read, so any file
        // they create or keep is there when ReadGameOfficials looks.
        EnsureOfficialsFile(run);
        EnsureGameOfficialsFile(run);
        EnsureGameRefereesFile(run);
        EnsureGameLinesmenFile(run);
        OfficialsLists read;
        ReadGameOfficials(run, read);
        EXPECT_EQ(read.lstOfficials.items(), std::vector<std::string>{"Baker, Jo"});
        EXPECT_EQ(read.lstGameReferees.items(), c.referees);
        EXPECT_EQ(read.lstGameLinesmen.items(), c.linesmen);
        // The copy tells the saves that the files already hold what was read, so a role taken from
        // the game officials' file does not count as a change.
        OfficialsLists onFiles = read;
        EXPECT_TRUE(SaveOfficialsFiles(run, read, onFiles,
            {OfficialsFile::Master, OfficialsFile::Referees, OfficialsFile::Linesmen}));
        SaveGameOfficials(run, onFiles);
        EXPECT_TRUE(refused.empty()) << "nothing new: " << refused.front();
        EXPECT_TRUE(run.unwrittenFiles().empty());
        // Reads are let through again only so the test can look at the files.
        files.unreadable.clear();
        // The referees' file keeps its line even in the pass where it could not be read, so saving
        // did not overwrite it.
        EXPECT_EQ(work.read(kGame + "TFGameReferees.dat"), quotedLines({"Delgado, Rosa"}));
        EXPECT_EQ(work.read(kGame + "TFGameOfficials.dat"), c.gameOfficials)
            << "written as the others hold them, where it can be";
    }
}

// A gets index 0 only after B has left the list, so each move looks up its index afresh. The game
// officials' file lists "(Lin)" lines before "(Ref)" lines, and each role's file is sorted: A
// before B.
TEST_F(Officials, MovesToTheGameWriteTheGameFilesLinesmenFirst)
{
    lists.lstOfficials = SortedList({"B", "A", "C", "D"});
    EXPECT_EQ(MoveOfficialToGame(lists, indexOf("B"), OfficialRole::Referee), "");
    EXPECT_EQ(MoveOfficialToGame(lists, indexOf("A"), OfficialRole::Referee), "");
    EXPECT_EQ(MoveOfficialToGame(lists, indexOf("C"), OfficialRole::Linesman), "");
    saveAll();
    EXPECT_EQ(work.read(kGame + "TFOfficials.dat"), quotedLines({"D"}));
    EXPECT_EQ(work.read(kGame + "TFGameReferees.dat"), quotedLines({"A", "B"}));
    EXPECT_EQ(work.read(kGame + "TFGameLinesmen.dat"), quotedLines({"C"}));
    EXPECT_EQ(work.read(kGame + "TFGameOfficials.dat"), quotedLines({"(Lin) C", "(Ref) A", "(Ref) B"}));

    // Moving a referee back takes its line out of the game officials at once.
    EXPECT_EQ(MoveOfficialFromGame(lists, 0, OfficialRole::Referee), "");
    // A goes back into the master list in sorted order, ahead of D.
    EXPECT_EQ(lists.lstOfficials.items(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(lists.List1.items(), (std::vector<std::string>{"(Lin) C", "(Ref) B"}));

    // Clear puts the game's officials back; every game file is then empty.
    ResetGameOfficials(lists);
    saveAll();
    EXPECT_EQ(work.read(kGame + "TFOfficials.dat"), quotedLines({"A", "B", "C", "D"}));
    for (const char* file : {"TFGameReferees.dat", "TFGameLinesmen.dat", "TFGameOfficials.dat"})
        EXPECT_EQ(work.read(kGame + file), "") << file;
}

// After the loop, A and C are referees, B and D are linesmen, and only E is left in the master
// list.
TEST_F(Officials, RefusedMovesChangeNothing)
{
    lists.lstOfficials = SortedList({"A", "B", "C", "D", "E"});
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(MoveOfficialToGame(lists, 0, OfficialRole::Referee), "");
        ASSERT_EQ(MoveOfficialToGame(lists, 0, OfficialRole::Linesman), "");
    }
    struct Case {
        int selected;
        OfficialRole role;
        bool toGame;
        const char* message;
    } cases[] = {
        {0, OfficialRole::Referee, true, "You Are Limited to 2 Referees"},
        {0, OfficialRole::Linesman, true, "You Are Limited to 2 Linesmen"},
        {-1, OfficialRole::Referee, true, "No Official Selected"}, // the selection is asked first
        {1, OfficialRole::Linesman, true, "No Official Selected"},
        {-1, OfficialRole::Referee, false, "No Official Selected"},
        {2, OfficialRole::Linesman, false, "No Official Selected"},
    };
    // Every case is checked against this snapshot, so a refused move that changed either list
    // would fail.
    const OfficialsLists before = lists;
    for (const Case& c : cases) {
        // Index 1 in the to-game case is past the one entry left in the master list. Index 2 in
        // the from-game case is past the two linesmen.
        std::string message = c.toGame ? MoveOfficialToGame(lists, c.selected, c.role)
                                       : MoveOfficialFromGame(lists, c.selected, c.role);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(lists.lstOfficials.items(), before.lstOfficials.items());
        EXPECT_EQ(lists.List1.items(), before.List1.items());
    }
}

// Blanks around a name are trimmed before it is stored. A name equal to one already listed is
// still added.
TEST_F(Officials, AddingTrimsRefusesBlanksAndStopsAtTheBound)
{
    EXPECT_EQ(AddOfficial(lists, "   "), "Please Enter Official");
    EXPECT_TRUE(lists.lstOfficials.empty());
    EXPECT_EQ(AddOfficial(lists, "  Lee, Ann "), "");
    EXPECT_EQ(AddOfficial(lists, "Lee, Ann"), "") << "no test for an equal name";
    EXPECT_EQ(lists.lstOfficials.items(), (std::vector<std::string>{"Lee, Ann", "Lee, Ann"}));

    // Fills the list straight up to kMaxOfficials, without going through AddOfficial.
    while (lists.lstOfficials.size() < kMaxOfficials)
        lists.lstOfficials.add("x");
    EXPECT_EQ(AddOfficial(lists, "One More"), "You Are Limited to 1001 Officials");
    // The refused add leaves the size at the bound.
    EXPECT_EQ(lists.lstOfficials.size(), kMaxOfficials);
}

// A sheet may shorten an official's name, never his mark.
TEST(OfficialLine, TheMarkStaysWhole)
{
    // Each pair is a full line and the part of it a sheet may shorten.
    const std::pair<std::string, std::string> cases[] = {
        {"(Ref) Ostrowski, Paul", "Ostrowski, Paul"},
        {"(Lin) Delgado, Rosa", "Delgado, Rosa"},
        {"Pat Keller", "Pat Keller"}, // no mark
    };
    for (const auto& [official, name] : cases) {
        // Joining the pieces gives back the whole line. Only the piece holding the name is
        // flagged, so the "(Ref) " or "(Lin) " mark is never marked for shortening.
        const NamedText line = OfficialLine(official);
        EXPECT_EQ(Joined(line), official);
        for (const TextPiece& piece : line)
            EXPECT_EQ(piece.name, piece.text == name) << piece.text;
    }
}

} // namespace
} // namespace tf
