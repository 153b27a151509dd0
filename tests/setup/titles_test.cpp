/*
 * Checks the title list helpers: loading TFConferences.dat, AddTitle's notices, saving, and the
 * kMaxTitles limit.
 */
#include "setup/titles.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

TEST(Titles, ListSkipsEmptyLinesAndAddingFollowsItsRules)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    work.write("app.path TF02/Game/TFConferences.dat", quotedLines({"", "West Conference", "", "east Conference"}));
    // The list starts with an entry that loading must replace, not keep.
    SortedList titles({"held before"});
    LoadTitleList(store, titles);
    EXPECT_EQ(titles.items(), (std::vector<std::string>{"east Conference", "West Conference"}));

    EXPECT_EQ(AddTitle(titles, "   "), "Please Enter Conference, League or Tournament");
    // A blank-padded duplicate is trimmed and accepted: the empty return means it was added, and
    // the saved file holds West Conference twice.
    EXPECT_EQ(AddTitle(titles, " West Conference "), "");
    SaveTitleList(store, titles);
    EXPECT_EQ(work.read("app.path TF02/Game/TFConferences.dat"),
        quotedLines({"east Conference", "West Conference", "West Conference"}));

    while (titles.size() < kMaxTitles)
        titles.add("x");
    EXPECT_EQ(AddTitle(titles, "One More"), "You Are Limited to 500 Titles");
    EXPECT_EQ(titles.size(), kMaxTitles);
}

} // namespace
} // namespace tf
