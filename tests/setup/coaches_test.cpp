/*
 * Checks the coach functions without any windows: where each team's head and assistant coach files
 * lie, how the game's coach lists are loaded from and saved to the game folder, and how they are
 * uploaded to and imported from each team's own files. It also checks the limits on moving coaches
 * between the master list and the game lists. Each test works in a temporary folder through a
 * DataStore whose RecordingFiles can make named files unreadable or make their writes fail. A
 * second CoachLists, onFiles, stands for what the files hold, and saving brings it up to date.
 */
#include "setup/coaches.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;
using test::TempFolder;

const std::string kGame = "app.path TF02/Game/";
// Level code "A " ends the identity in a blank.
const std::string kHome = "Moose River Boys Bant A ";
const std::string kVisitors = "Wolf Lake Falls Boys Bant A ";
// Both teams play Bantam, so both teams' per-team files land in this one age folder.
const std::string kHomeFolder = "app.path TF02/Game/Coaches/Ban/";

class Coaches : public ::testing::Test {
protected:
    // The folder tree has to exist before any file is written into it.
    void SetUp() override { store.folder().makeTree(); }

    TempFolder work;
    test::RecordingFiles files;
    // The store goes through files, so a test can make a named file unreadable or its write fail.
    DataStore store{DataFolder(work.path()), files};
    CoachLists lists;
    HeadCoaches heads;
};

TEST(CoachFiles, PathsStayInTheirAgeFolder)
{
    struct Case {
        std::string identity;
        std::optional<std::string> head;
    } cases[] = {
        {"Moose River Boys H.S. RS", "app.path TF02\\Game\\Coaches\\HS\\Moose River Boys H.S. RS headcoach.dat"},
        {kHome, "app.path TF02\\Game\\Coaches\\Ban\\Moose River Boys Bant A  headcoach.dat"},
        {"North Stars  U 12 AA", "app.path TF02\\Game\\Coaches\\U12\\North Stars  U 12 AA headcoach.dat"},
        {"Pike Women Othr Nn", "app.path TF02\\Game\\Coaches\\Other\\Pike Women Othr Nn headcoach.dat"},
        {"", std::nullopt},                          // no team chosen yet
        {"Pike Boys Xxxx AA", std::nullopt},         // no such age group
        {"..\\..\\x Boys H.S. RS", std::nullopt},    // would leave its folder
        {"a/b Boys H.S. RS", std::nullopt},
        {"Pike Boys H.S.RS", std::nullopt},          // not an identity's shape
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeamHeadCoachFile(c.identity), c.head) << c.identity;
        auto assistants = TeamAssistantCoachesFile(c.identity);
        EXPECT_EQ(assistants.has_value(), c.head.has_value()) << c.identity;
        if (assistants)
            EXPECT_EQ(*assistants, c.head->substr(0, c.head->size() - 13) + "assistcoach.dat");
    }
}

TEST_F(Coaches, UploadWritesThePerTeamFilesAndImportBringsThemBack)
{
    lists.lstHomeCoach.add("Hart, Bo");
    lists.lstHomeAssistants = SortedList({"young, Al", "Baker, Cy"});
    // The upload also copies each side's head coach from its list into heads.
    UploadCoaches(store, lists, lists, heads, {kHome, kVisitors});

    EXPECT_EQ(work.read(kHomeFolder + "Moose River Boys Bant A  headcoach.dat"), quotedLines({"Hart, Bo"}));
    EXPECT_EQ(work.read(kHomeFolder + "Moose River Boys Bant A  assistcoach.dat"), quotedLines({"Baker, Cy", "young, Al"}));
    // A team with no head coach holds "" and no assistant line.
    EXPECT_EQ(work.read(kHomeFolder + "Wolf Lake Falls Boys Bant A  headcoach.dat"), quotedLines({""}));
    EXPECT_EQ(work.read(kHomeFolder + "Wolf Lake Falls Boys Bant A  assistcoach.dat"), "");
    EXPECT_EQ(heads.HomeHeadCoach, "Hart, Bo");
    EXPECT_EQ(heads.VisitingHeadCoach, "");

    CoachLists imported;
    imported.lstVisitingCoach.add("left over");
    imported.lstCoaches.add("Master, Mo");
    // The heads start as "x" and "y" so the import can be seen overwriting both.
    HeadCoaches importedHeads{"x", "y"};
    CoachLists importedOnFiles = imported;
    // The import replaces both sides' lists from the team files; the visitors' files hold no
    // names, so their lists end up empty.
    ImportCoaches(store, imported, importedOnFiles, importedHeads, {kHome, kVisitors});
    EXPECT_EQ(importedOnFiles, imported) << "nothing was typed in bringing them in";
    EXPECT_EQ(imported.lstHomeCoach.items(), std::vector<std::string>{"Hart, Bo"});
    EXPECT_EQ(imported.lstHomeAssistants.items(), (std::vector<std::string>{"Baker, Cy", "young, Al"}));
    EXPECT_TRUE(imported.lstVisitingCoach.empty());
    EXPECT_TRUE(imported.lstVisitingAssistants.empty());
    EXPECT_EQ(imported.lstCoaches.items(), std::vector<std::string>{"Master, Mo"}) << "the master list is left alone";
    EXPECT_EQ(importedHeads.HomeHeadCoach, "Hart, Bo");
    EXPECT_EQ(importedHeads.VisitingHeadCoach, "");
}

TEST_F(Coaches, ImportOfMissingOrOverlongPerTeamFilesLeavesTheirListsEmpty)
{
    // 102 lines is too many to import, so the home assistants are emptied. The home head coach's
    // file does not exist, so that list is emptied too.
    work.write(kHomeFolder + "Moose River Boys Bant A  assistcoach.dat", repeatLine("\"Al\"", 102));
    lists.lstHomeAssistants.add("From the game file");
    lists.lstHomeCoach.add("From the game file");
    CoachLists onFiles = lists;
    ImportCoaches(store, lists, onFiles, heads, {kHome, kVisitors});
    EXPECT_TRUE(lists.lstHomeAssistants.empty());
    EXPECT_TRUE(lists.lstHomeCoach.empty());

    // 101 lines are still accepted.
    work.write(kHomeFolder + "Moose River Boys Bant A  assistcoach.dat", repeatLine("\"Al\"", 101));
    ImportCoaches(store, lists, onFiles, heads, {kHome, kVisitors});
    EXPECT_EQ(lists.lstHomeAssistants.size(), 101);
}

// A list keeps what the program holds where its team's own file is there but
// cannot be read, or where a move into or out of it is not on its files
// yet: bringing in the team's file would lose the coach.
TEST_F(Coaches, ImportKeepsAListItsTeamsFileCannotGiveBack)
{
    const std::string headFile = kHomeFolder + "Moose River Boys Bant A  headcoach.dat";
    const std::string assistantsFile = kHomeFolder + "Moose River Boys Bant A  assistcoach.dat";
    work.write(headFile, quotedLines({"On the team's file"}));
    work.write(assistantsFile, quotedLines({"On the team's file"}));
    struct Case {
        const char* name;
        std::set<std::string> unreadable;
        bool homeHeadMoved; // a head coach moved in, not yet on its files
        std::vector<std::string> head, assistants;
    } cases[] = {
        {"both readable", {}, false, {"On the team's file"}, {"On the team's file"}},
        {"head coach's file unreadable", {"Moose River Boys Bant A  headcoach.dat"}, false, {"Held"},
            {"On the team's file"}},
        {"assistants' file unreadable", {"Moose River Boys Bant A  assistcoach.dat"}, false,
            {"On the team's file"}, {"Held"}},
        {"head coach moved in", {}, true, {"Held"}, {"On the team's file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files.unreadable = c.unreadable;
        // A new store for each case keeps one case's reads from carrying into the next.
        DataStore run{DataFolder(work.path()), files}; // each case a run of its own
        CoachLists held;
        held.lstHomeCoach = SortedList({"Held"});
        held.lstHomeAssistants = SortedList({"Held"});
        CoachLists onFiles = held;
        // Clearing onFiles makes the held head coach differ from what the files hold, so the
        // import must keep it.
        if (c.homeHeadMoved)
            onFiles.lstHomeCoach.clear();
        HeadCoaches importedHeads;
        ImportCoaches(run, held, onFiles, importedHeads, {kHome, kVisitors});
        EXPECT_EQ(held.lstHomeCoach.items(), c.head);
        EXPECT_EQ(held.lstHomeAssistants.items(), c.assistants);
        // The imported head coach is always the first entry of the home head list, whichever list
        // won.
        EXPECT_EQ(importedHeads.HomeHeadCoach, c.head.front());
        EXPECT_EQ(onFiles.lstHomeCoach.empty(), c.homeHeadMoved) << "a move not on file stays one";
    }
    files.unreadable.clear();
    // A file that could not be read is never written over.
    EXPECT_EQ(work.read(headFile), quotedLines({"On the team's file"}));
}

TEST_F(Coaches, LoadAndSaveTheGameFiles)
{
    // The blank line is skipped, and the master list sorts without regard to case, so "adams, Ed"
    // comes before "Zeller, Jo".
    work.write(kGame + "TFCoaches.dat", quotedLines({"", "Zeller, Jo", "adams, Ed"}));
    work.write(kGame + "TFHAssistC.dat", quotedLines({"Nash, Lu"}));
    work.write(kGame + "TFVAssistC.dat", quotedLines({""}));
    // Line one names the home head coach and line two the visiting one; a blank line means there
    // is none.
    work.write(kGame + "TFGameCoaches.dat", quotedLines({"", "Gray, Kim"}));
    LoadCoaches(store, lists, heads);
    EXPECT_EQ(lists.lstCoaches.items(), (std::vector<std::string>{"adams, Ed", "Zeller, Jo"}));
    EXPECT_EQ(lists.lstHomeAssistants.items(), std::vector<std::string>{"Nash, Lu"});
    EXPECT_TRUE(lists.lstVisitingAssistants.empty());
    EXPECT_TRUE(lists.lstHomeCoach.empty());
    EXPECT_EQ(lists.lstVisitingCoach.items(), std::vector<std::string>{"Gray, Kim"});

    CoachLists onFiles = lists;
    lists.lstHomeCoach.add("Hart, Bo");
    // After a save, onFiles equals the lists, since everything now stands on the files.
    EXPECT_TRUE(SaveCoaches(store, lists, onFiles, heads));
    EXPECT_EQ(onFiles, lists);
    EXPECT_EQ(work.read(kGame + "TFCoaches.dat"), quotedLines({"adams, Ed", "Zeller, Jo"}));
    EXPECT_EQ(work.read(kGame + "TFHAssistC.dat"), quotedLines({"Nash, Lu"}));
    // No visiting assistants leaves the file empty rather than holding a blank line.
    EXPECT_EQ(work.read(kGame + "TFVAssistC.dat"), "");
    EXPECT_EQ(work.read(kGame + "TFGameCoaches.dat"), quotedLines({"Hart, Bo", "Gray, Kim"}));
}

// A head coach replaced while the list of coaches cannot be written: the
// head coaches' line keeps the coach it holds, the newcomer stays in the list
// of coaches, whichever name sorts first, and the team's own file follows
// the game's.
TEST_F(Coaches, AHeadCoachReplacedWhileTheListCannotBeWrittenStaysInAFile)
{
    struct Case {
        const char* head;
        const char* newcomer;
        bool clear; // the head coach sent back by Clear, else by "<<<"
    };
    // The newcomer sorts first in one case and last in another, and the third case sends the head
    // coach back by Clear.
    const Case cases[] = {{"Zed, Zu", "Abe, Al", false}, {"Abe, Al", "Zed, Zu", false}, {"Zed, Zu", "Abe, Al", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.head) + " then " + c.newcomer + (c.clear ? ", Clear" : ""));
        files.failingWrites.clear();
        work.write(kGame + "TFCoaches.dat", quotedLines({c.newcomer}));
        work.write(kGame + "TFGameCoaches.dat", quotedLines({c.head, ""}));
        work.write(kGame + "TFHAssistC.dat", "");
        work.write(kGame + "TFVAssistC.dat", "");
        LoadCoaches(store, lists, heads);
        CoachLists onFiles = lists;
        // Only writes to the master list fail; the game file and the team files can still be
        // written.
        files.failingWrites = {"TFCoaches.dat"};
        auto save = [&] { SaveCoaches(store, lists, onFiles, heads, CoachTeams{kHome, kVisitors}); };
        if (c.clear) {
            ResetGameCoaches(lists);
        } else {
            // Index 0 of the home head list is its only coach, who goes back to the master list.
            ASSERT_EQ(MoveCoachFromGame(lists, 0, CoachList::HomeHead), "");
            save();
        }
        const auto& master = lists.lstCoaches.items();
        // The newcomer's index is looked up after the head coach joined the master list, since
        // that may shift it.
        const int newcomer = static_cast<int>(std::find(master.begin(), master.end(), c.newcomer) - master.begin());
        ASSERT_EQ(MoveCoachToGame(lists, newcomer, CoachList::HomeHead).message, "");
        save();

        const std::string list = work.read(kGame + "TFCoaches.dat");
        const std::string game = work.read(kGame + "TFGameCoaches.dat");
        const std::string team = work.read(kHomeFolder + "Moose River Boys Bant A  headcoach.dat");
        EXPECT_EQ(game, quotedLines({c.head, ""})) << "the line keeps the head coach it holds";
        EXPECT_EQ(team, quotedLines({c.head})) << "the team's own file follows the game's";
        EXPECT_EQ(list, quotedLines({c.newcomer})) << "the newcomer stays where he came from";
    }
}

TEST_F(Coaches, ClearPutsTheGameCoachesBackWithoutSecondCopies)
{
    lists.lstCoaches = SortedList({"Hart, Bo", "Nash, Lu"});
    // This coach sits in both the master list and the home head list, yet must come back only
    // once.
    lists.lstHomeCoach.add("Hart, Bo"); // imported, and still in the master list
    lists.lstVisitingCoach.add("Gray, Kim");
    lists.lstHomeAssistants = SortedList({"Nash, Lu", "Able, Al"});
    ResetGameCoaches(lists);
    // The coaches that come back merge into the master list in sorted order.
    EXPECT_EQ(lists.lstCoaches.items(), (std::vector<std::string>{"Able, Al", "Gray, Kim", "Hart, Bo", "Nash, Lu"}));
    for (const SortedList* game :
        {&lists.lstHomeCoach, &lists.lstVisitingCoach, &lists.lstHomeAssistants, &lists.lstVisitingAssistants})
        EXPECT_TRUE(game->empty());
    CoachLists onFiles;
    SaveCoaches(store, lists, onFiles, heads);
    // With no head coaches, the game file holds two blank lines.
    EXPECT_EQ(work.read(kGame + "TFGameCoaches.dat"), quotedLines({"", ""}));
}

TEST_F(Coaches, MovesAndTheirBounds)
{
    lists.lstCoaches = SortedList({"A", "B", "C"});
    // A move takes the coach out of the master list, leaving "B" and "C".
    EXPECT_EQ(MoveCoachToGame(lists, 0, CoachList::HomeHead).message, "");
    EXPECT_EQ(lists.lstHomeCoach.items(), std::vector<std::string>{"A"});

    const char* limit = "You Are Limited to 1 Head Coach.  However, You May Enter 2 Coaches on the Same Line as Co-coaches.";
    // A second head coach is refused, upload is false and the master list is unchanged.
    CoachMove second = MoveCoachToGame(lists, 0, CoachList::HomeHead);
    EXPECT_EQ(second.message, limit);
    EXPECT_FALSE(second.upload);
    EXPECT_EQ(lists.lstCoaches.items(), (std::vector<std::string>{"B", "C"}));

    // Index -1 means nothing is selected; the move fails, but upload stays true.
    CoachMove none = MoveCoachToGame(lists, -1, CoachList::VisitingHead);
    EXPECT_EQ(none.message, "No Coach Selected");
    EXPECT_TRUE(none.upload) << "the per-team files are still written";
    EXPECT_EQ(MoveCoachFromGame(lists, -1, CoachList::HomeAssistants), "No Coach Selected");

    // Moving back adds without looking for an equal entry.
    lists.lstHomeAssistants.add("B");
    // Moving "B" back gives a second "B" in the master list.
    EXPECT_EQ(MoveCoachFromGame(lists, 0, CoachList::HomeAssistants), "");
    EXPECT_EQ(lists.lstCoaches.items(), (std::vector<std::string>{"B", "B", "C"}));

    // This fills the visiting assistants up to the limit of 10.
    for (int i = 0; i < kMaxAssistantCoaches; ++i)
        lists.lstVisitingAssistants.add("V" + std::to_string(i));
    CoachMove eleventh = MoveCoachToGame(lists, 0, CoachList::VisitingAssistants);
    EXPECT_EQ(eleventh.message, "You Are Limited to 10 Assistant Coaches");
    EXPECT_FALSE(eleventh.upload);
    EXPECT_EQ(lists.lstVisitingAssistants.size(), kMaxAssistantCoaches);

    // Text that is blank after trimming is refused; the next name is trimmed before it is added.
    EXPECT_EQ(AddCoach(lists, "  "), "Please Enter Coach");
    EXPECT_EQ(AddCoach(lists, " Ross, Di "), "");
    EXPECT_TRUE(lists.lstCoaches.contains("Ross, Di"));
    // Filler entries bring the master list up to kMaxCoaches, so the next add hits the limit of
    // 1000.
    while (lists.lstCoaches.size() < kMaxCoaches)
        lists.lstCoaches.add("x");
    EXPECT_EQ(AddCoach(lists, "One More"), "You Are Limited to 1000 Coaches");
}

} // namespace
} // namespace tf
