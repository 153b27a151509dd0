/*
 * Checks DataFolder and DataStore. DataFolder lists and creates the fixed folder tree and matches
 * existing names without regard to case. Its resolve refuses paths that would leave the working
 * folder, and isSafeFileNamePart screens typed text before it becomes part of a file name.
 * DataStore's save replaces a whole file and reports a failure to the handler it was given.
 */
#include "store/data_folder.h"
#include "store/data_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::TempFolder;

TEST(DataFolder, MakesTheTreeOfFortyFourFoldersInOrder)
{
    auto tree = folderTree();
    ASSERT_EQ(tree.size(), 44u);
    EXPECT_EQ(tree[0], "app.path TF02");
    EXPECT_EQ(tree[1], "app.path TF02\\Teams");
    EXPECT_EQ(tree[2], "app.path TF02\\Teams\\Atom");
    EXPECT_EQ(tree[22], "app.path TF02\\Game");
    EXPECT_EQ(tree[23], "app.path TF02\\Game\\Coaches");
    // The Coaches subfolders follow Game\Coaches at fixed places in the tree.
    EXPECT_EQ(tree[24 + 14], "app.path TF02\\Game\\Coaches\\U12");
    EXPECT_EQ(tree[24 + 15], "app.path TF02\\Game\\Coaches\\U10");

    TempFolder work;
    DataFolder folder(work.path());
    folder.makeTree();
    EXPECT_EQ(work.folders().size(), 44u);
    EXPECT_TRUE(work.exists("app.path TF02/Game/Coaches/TierII"));
    // A second makeTree adds nothing once the folders exist.
    folder.makeTree();
    EXPECT_EQ(work.folders().size(), 44u);
}

TEST(DataFolder, MatchesNamesWithoutRegardToCase)
{
    TempFolder work;
    work.write("app.path tf02/game/tfannouncements.txt", "\"x\"\r\n");
    DataFolder folder(work.path());
    folder.makeTree();
    // No second folder differing only by case.
    EXPECT_FALSE(work.exists("app.path TF02"));
    EXPECT_EQ(work.folders().size(), 44u);

    DataStore store(folder);
    for (const char* spelling : {"app.path TF02\\Game\\TFAnnouncements.txt",
             "app.path TF02\\game\\TFannouncements.txt", "APP.PATH tf02\\GAME\\tfANNOUNCEMENTS.TXT"}) {
        auto reader = store.open(spelling);
        ASSERT_TRUE(reader) << spelling;
        EXPECT_EQ(reader->readText(), "x");
    }
    DataWriter out;
    out.text("y");
    ASSERT_TRUE(store.save("app.path TF02\\Game\\TFAnnouncements.txt", out));
    EXPECT_EQ(work.read("app.path tf02/game/tfannouncements.txt"), "\"y\"\r\n");
    // The save goes into the existing lower-case file instead of creating a new spelling.
    EXPECT_EQ(work.files().size(), 1u);
}

TEST(DataFolder, RefusesPathsThatLeaveTheWorkingFolder)
{
    TempFolder work;
    DataFolder folder(work.path());
    // resolve refuses a ".." component, an empty component from a doubled backslash, and a lone
    // "." component, but accepts dots inside a name such as "H.S.".
    EXPECT_FALSE(folder.resolve("app.path TF02\\..\\..\\etc\\passwd"));
    EXPECT_FALSE(folder.resolve("app.path TF02\\Game\\\\x"));
    EXPECT_FALSE(folder.resolve("app.path TF02\\Teams\\HS\\."));
    EXPECT_TRUE(folder.resolve("app.path TF02\\Teams\\HS\\TFMoose River Boys H.S. RS Roster.dat"));
}

// Trailing blanks and apostrophes are allowed. Two dots anywhere, either slash, a colon, a star, a
// double quote or a tab make the text unusable in a file name.
TEST(DataFolder, TellsWhichTypedTextsMayStandInAFileName)
{
    struct Case {
        const char* text;
        bool safe;
    } cases[] = {
        {"Moose River Boys H.S. RS", true},
        {"St. Mary's", true},
        {"A  ", true},
        {"..", false},
        {"a..b", false},
        {"Up/Down", false},
        {"Back\\slash", false},
        {"Colon:", false},
        {"Star*", false},
        {"Quote\"", false},
        {"Tab\there", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeFileNamePart(c.text), c.safe) << c.text;
}

TEST(DataStore, SaveReplacesTheWholeFileAndReportsAFailure)
{
    TempFolder work;
    DataStore store{DataFolder(work.path())};
    std::string failed;
    store.setSaveFailureHandler([&](const std::string& path) { failed = path; });

    DataWriter out;
    out.text("one");
    // The folder does not exist yet: nothing is written and the user is told.
    EXPECT_FALSE(store.save("app.path TF02\\Game\\TFColors.dat", out));
    EXPECT_EQ(failed, "app.path TF02\\Game\\TFColors.dat");
    EXPECT_TRUE(work.files().empty());

    store.folder().makeTree();
    failed.clear();
    ASSERT_TRUE(store.save("app.path TF02\\Game\\TFColors.dat", out));
    DataWriter shorter;
    shorter.text("");
    ASSERT_TRUE(store.save("app.path TF02\\Game\\TFColors.dat", shorter));
    // The shorter save replaces the longer content entirely.
    EXPECT_EQ(work.read("app.path TF02/Game/TFColors.dat"), "\"\"\r\n");
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(work.files().size(), 1u) << "no temporary file is left behind";
}

} // namespace
} // namespace tf
