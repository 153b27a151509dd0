/*
 * Tests how ReadAnnouncerLineups fills the announcer's lineup screen from the game's data files
 * and the printed officials and coaches. Each fixture test gets its own temporary folder, writes
 * the files it needs there, and reads them back through a DataStore on that folder. Two further
 * tests cover files that are missing or short, and the height of the officials list.
 */
#include "teams/announcer_lineups.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

class AnnouncerLineupsFiles : public ::testing::Test {
protected:
    // Puts a file into the game folder that the store reads from, under the same key prefix for
    // every file.
    void game(const char* name, const std::string& bytes)
    {
        work.write(std::string("app.path TF02/Game/") + name, bytes);
    }

    test::TempFolder work;
    // Declared after `work`, so the folder exists before the store is made from it.
    DataStore store = work.store();
};

TEST_F(AnnouncerLineupsFiles, EveryPartOfTheScreenFromItsFileOrTheGamesOfficialsAndCoaches)
{
    // Home overall 7-2-1 and conference 3-1-0; visiting overall 5-5-0 and conference 10-4-1.
    game("TFRecords.dat",
        quotedLines({"7", "2", "1", "3", "1", "0", "5", "5", "0", "10", "4", "1", "H", "Jan 5", "Hawks", "A",
            "Jan 6", "Owls"}));
    game("TFNoGenderTeams.dat", quotedLines({"Wolf Lake Falls", "Moose River"}));
    game("TFHomeStarters.dat", quotedLines({"30 G", "04 D", "12 C"}));
    game("TFVisitorStarters.dat", "");
    PrintedOfficialsAndCoaches names;
    names.officials = {"(Lin) Ames, Bo", "(Ref) Cole, Al", "(Ref) Dahl, Cy"};
    names.homeHeadCoach = "Berg, Tom";
    names.visitingHeadCoach = "Ness, Ann";
    names.homeAssistants = {"smith, Jo", "Adams, Lu"};

    // The records file is read as twelve won-lost-tied values, and the lines after the twelfth do
    // not appear on the screen. Labels 0 to 2 show the visiting overall 5-5-0 and 3 to 5 the home
    // overall 7-2-1. Labels 6 to 8 show the visiting conference 10-4-1 as 1, 4, 10, and 9 to 11
    // the home conference 3-1-0 as 0, 1, 3.
    AnnouncerLineups shown = ReadAnnouncerLineups(store, names);
    const std::array<std::string, kRecordLabels> records = {
        "5", "5", "0", "7", "2", "1", "1", "4", "10", "0", "1", "3"};
    EXPECT_EQ(shown.lblRecords, records);
    EXPECT_EQ(shown.HomeTeamName, "Wolf Lake Falls");
    EXPECT_EQ(shown.VisitingTeamName, "Moose River");
    EXPECT_EQ(shown.officials, (std::vector<std::string>{"(Lin) Ames, Bo", "(Ref) Cole, Al", "(Ref) Dahl, Cy"}));
    EXPECT_EQ(shown.HomeHeadCoach, "Berg, Tom");
    EXPECT_EQ(shown.VisitingHeadCoach, "Ness, Ann");
    EXPECT_EQ(shown.homeStarters, (std::vector<std::string>{"30 G", "04 D", "12 C"})) << "starting order";
    EXPECT_TRUE(shown.visitorStarters.empty());
    EXPECT_EQ(shown.homeAssistants, (std::vector<std::string>{"Adams, Lu", "smith, Jo"}))
        << "sorted without regard to case";
    EXPECT_TRUE(shown.visitorAssistants.empty());
}

TEST_F(AnnouncerLineupsFiles, MissingFilesShowEmptyAndLongListsUpToTheScreen)
{
    // With no files written and no names given, every part of the screen comes out empty rather
    // than failing.
    AnnouncerLineups empty = ReadAnnouncerLineups(store, {});
    for (const std::string& label : empty.lblRecords)
        EXPECT_EQ(label, "");
    EXPECT_EQ(empty.HomeTeamName, "");
    EXPECT_TRUE(empty.officials.empty());

    game("TFRecords.dat", quotedLines({"7", "2"}));
    game("TFHomeStarters.dat", quotedLines({"1", "2", "3", "4", "5", "6", "7"}));
    PrintedOfficialsAndCoaches names;
    names.officials = {"a", "b", "c", "d", "e"};
    names.visitingAssistants = {"g", "f", "e", "d", "c", "b", "a"};
    names.homeHeadCoach = "Only, Home";
    AnnouncerLineups shown = ReadAnnouncerLineups(store, names);
    // The two lines of the short file land in labels 3 and 4, so its first line is the home
    // overall wins.
    EXPECT_EQ(shown.lblRecords[3], "7");
    EXPECT_EQ(shown.lblRecords[4], "2");
    EXPECT_EQ(shown.lblRecords[5], "") << "short file";
    EXPECT_EQ(shown.officials.size(), kOfficialsShown);
    EXPECT_EQ(shown.homeStarters.size(), kPAStartersShown);
    // Seven names go in, g through a, and six come out sorted; "a", last as given and first in
    // sorted order, is the one left out.
    EXPECT_EQ(shown.visitorAssistants, (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(shown.HomeHeadCoach, "Only, Home");
    EXPECT_EQ(shown.VisitingHeadCoach, "");
}

TEST(AnnouncerLineups, AFourthOfficialMakesTheListTaller)
{
    // Three officials or fewer keep the list at 1365 twips, and a fourth adds 455.
    EXPECT_EQ(OfficialsListTwips(0), 1365);
    EXPECT_EQ(OfficialsListTwips(3), 1365);
    EXPECT_EQ(OfficialsListTwips(4), 1820);
}

} // namespace
} // namespace tf
