/*
 * Tests the team selection rules without a window: checkNewTeamName's verdicts and messages, and
 * the name length that keeps a team's files saveable. It also covers the case-blind sorted team
 * list, LoadTeamsList, and applyTeams through ApplyTest. ApplyTest gives each test a fresh store
 * set to High School, Boys and Regular Season, with the two sample teams listed, and picks go
 * through pickTeam and selectSide. When applyTeams refuses a pair, the tests expect every file to
 * stay byte-identical and the stored names and codes to stay as they were.
 */
#include "core/session.h"
#include "setup/coaches.h"
#include "support/temp_folder.h"
#include "teams/classification.h"
#include "teams/team_selection.h"

#include <gtest/gtest.h>

#include <map>

namespace tf {
namespace {

using test::quotedLines;

const std::string kGame = "app.path TF02/Game/";
const std::string kHS = "app.path TF02/Teams/HS/";

TEST(TeamSelection, NewTeamNamesAreCheckedWhereTheyAreTyped)
{
    using V = NewTeamName::Verdict;
    struct Case {
        const char* typed;
        V verdict;
        const char* message;
    };
    // Refused characters are echoed with a blank before and two after. Surrounding blanks are
    // trimmed, as the last check shows, and an inner tab is caught as a control character.
    const Case cases[] = {
        {"Blue Lake-Valley View", V::Accepted, ""},
        {"  moose lake ", V::Accepted, ""},
        {"   ", V::Empty, "Please Enter a Team"},
        {"Moose/Elk", V::Refused, " /  cannot be used as part of the team name"},
        {"Moose (Red)", V::Refused, " (  cannot be used as part of the team name"},
        {"Moose Red)", V::Refused, " )  cannot be used as part of the team name"},
        {"mooselake", V::Refused, "Team names must have at least one 'capital letter'"},
        {"Moose\\Elk", V::Refused, " \\  cannot be used as part of the team name"},
        {"Moose: Elk", V::Refused, " :  cannot be used as part of the team name"},
        {"Moose \"Elk\"", V::Refused, " \"  cannot be used as part of the team name"},
        {"Moose..Elk", V::Refused, " ..  cannot be used as part of the team name"},
        {"Moose\tElk", V::Refused, "Team names cannot hold control characters"},
    };
    for (const Case& c : cases) {
        NewTeamName checked = checkNewTeamName(c.typed);
        EXPECT_EQ(checked.verdict, c.verdict) << c.typed;
        if (c.verdict != V::Accepted)
            EXPECT_EQ(checked.message, c.message) << c.typed;
    }
    EXPECT_EQ(checkNewTeamName("  moose lake ").name, "moose lake");
}

// A name is refused where it is typed when one of its team's files could not
// be saved under it; the longest name taken still saves every file.
TEST(TeamSelection, ANameTooLongForItsFilesIsRefused)
{
    using V = NewTeamName::Verdict;
    // Any name over 221 characters gets this message, even one of 10000.
    const std::string refused = "Team names are limited to 221 characters, so that their files can be saved";
    EXPECT_EQ(checkNewTeamName(std::string(10000, 'M')).message, refused);
    EXPECT_EQ(checkNewTeamName(std::string(222, 'M')).verdict, V::Refused);
    const std::string longest(221, 'M');
    ASSERT_EQ(checkNewTeamName(longest).verdict, V::Accepted);

    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    // The longest accepted name plus the identity suffix must still give coach file paths that
    // save and can be kept aside.
    std::string identity = longest + " Women H.S. RS";
    for (const auto& path : {TeamAssistantCoachesFile(identity), TeamHeadCoachFile(identity)}) {
        ASSERT_TRUE(path);
        DataWriter out;
        out.text("Pat Coach");
        EXPECT_TRUE(store.save(*path, out)) << *path;
        EXPECT_TRUE(store.keepAside(*path));
    }
}

TEST(TeamSelection, TheListSortsWithoutRegardToCaseAndKeepsDuplicates)
{
    std::vector<std::string> list = {"wolf Lake Falls", "Blue Lake", "moose River"};
    sortTeamList(list);
    EXPECT_EQ(list, (std::vector<std::string>{"Blue Lake", "moose River", "wolf Lake Falls"}));
    // Entries equal but for case keep their order of arrival, so both new "Moose River" entries go
    // after the existing "moose River".
    insertTeamSorted(list, "Moose River");
    insertTeamSorted(list, "Moose River");
    EXPECT_EQ(list, (std::vector<std::string>{"Blue Lake", "moose River", "Moose River", "Moose River", "wolf Lake Falls"}));

    test::TempFolder work;
    DataStore store = work.store();
    Session s;
    s.teamList = {"Kept"};
    // With no TFTeams.dat, LoadTeamsList returns false and leaves the list as it was.
    EXPECT_FALSE(LoadTeamsList(s, store)) << "no file";
    EXPECT_EQ(s.teamList, std::vector<std::string>{"Kept"});
    work.write(kGame + "TFTeams.dat", quotedLines({"Wolf Lake Falls", "", "Moose River"}));
    EXPECT_TRUE(LoadTeamsList(s, store));
    // Blank lines are dropped and the rest are sorted.
    EXPECT_EQ(s.teamList, (std::vector<std::string>{"Moose River", "Wolf Lake Falls"}));
}

class ApplyTest : public ::testing::Test {
protected:
    test::TempFolder work;
    DataStore store = work.store();
    Session s;

    void SetUp() override
    {
        store.folder().makeTree();
        chooseAge(s, store, Age::HighSchool);
        chooseGender(s, store, Gender::Boys);
        chooseLevel(s, store, Level::RegularSeason);
        s.teamList = {"Moose River", "Wolf Lake Falls"};
    }

    // The first pick lands on the visitor and the second on the home side, so Moose River visits
    // and Wolf Lake Falls is home, as TheSamplePairWritesItsFiles checks.
    void pickSamplePair()
    {
        pickTeam(s, store, "Moose River");
        pickTeam(s, store, "Wolf Lake Falls");
    }

    std::map<std::string, std::string> snapshot() const { return work.contents(); }
};

TEST_F(ApplyTest, TheSamplePairWritesItsFiles)
{
    pickSamplePair();
    // A goal left over from before, which applying must reset to 0.
    s.log.HomeGoals = 3;
    work.write(kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat", quotedLines({"01 Al Smith    Sr  G"}));
    ASSERT_EQ(applyTeams(s, store), ApplyOutcome::Applied);

    EXPECT_EQ(s.teamNames.HomeTeamName, "Wolf Lake Falls");
    EXPECT_EQ(s.teamNames.VisitingTeamName, "Moose River");
    EXPECT_EQ(s.log.HomeGoals, 0);
    EXPECT_EQ(work.read(kGame + "TFTeamCaps.dat"), quotedLines({"WLF", "MR"}));
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"Moose River", "Wolf Lake Falls"}));
    // The home and visiting identities, gender, level code, age and its abbreviation, each quoted,
    // then an unquoted 200.
    EXPECT_EQ(work.read(kGame + "TFGameTeams.dat"),
        quotedLines({"Wolf Lake Falls Boys H.S. RS", "Moose River Boys H.S. RS", "Boys", "RS", "High School", "H.S."})
            + "200\r\n");
    EXPECT_EQ(work.read(kGame + "TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Moose River"}));
    // The visitor had no roster, so one holding a single empty quoted line is made.
    EXPECT_EQ(work.read(kHS + "TFMoose River Boys H.S. RS Roster.dat"), "\"\"\r\n") << "a new roster";
    EXPECT_EQ(work.read(kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat"), quotedLines({"01 Al Smith    Sr  G"}))
        << "a roster on file is left alone";
}

TEST_F(ApplyTest, GenderAtApplyingCutsTheNamesAndTheListIsWrittenShortened)
{
    pickSamplePair();
    s.teamList = {"Wolf Lake Falls"}; // a removal waits in the list until now
    // Gender is changed after both picks; the applied game uses it, and the home name comes back
    // one character shorter.
    chooseGender(s, store, Gender::Girls);
    ASSERT_EQ(applyTeams(s, store), ApplyOutcome::Applied);
    EXPECT_EQ(s.gameTeams.GameGender, "Girls");
    EXPECT_EQ(s.teamNames.HomeTeamName, "Wolf Lake Fall");
    // The list file is written from the session list, so the earlier removal takes effect only
    // now.
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"Wolf Lake Falls"}));
}

TEST_F(ApplyTest, ARefusedPairChangesNothing)
{
    // Files and session fields left from an earlier game, which a refused pair must not touch.
    work.write(kGame + "TFTeams.dat", quotedLines({"Moose River", "Wolf Lake Falls", "Blue Lake"}));
    work.write(kGame + "TFTeamCaps.dat", quotedLines({"OLD", "ONE"}));
    s.teamNames = {"Old Home", "Old Visitor"};
    s.teamCodes = {"OLD", "ONE"};

    struct Case {
        const char* name;
        // A plain function pointer, filled from captureless lambdas, holds each case's picks.
        void (*setUp)(Session&, const DataStore&);
        ApplyOutcome outcome;
    };
    const Case cases[] = {
        {"only the visitor", [](Session& s, const DataStore& d) { pickTeam(s, d, "Moose River"); },
            ApplyOutcome::MissingTeam},
        {"another level",
            [](Session& s, const DataStore& d) {
                pickTeam(s, d, "Moose River");
                // Changing the level between picks gives the home identity another level, so the
                // pair is refused as DifferentType.
                chooseLevel(s, d, Level::Tier1);
                selectSide(s, d, TeamSide::Home, SideLook::Clicked);
                pickTeam(s, d, "Wolf Lake Falls");
            },
            ApplyOutcome::DifferentType},
        {"another age",
            [](Session& s, const DataStore& d) {
                pickTeam(s, d, "Moose River");
                chooseAge(s, d, Age::Bantams);
                chooseLevel(s, d, Level::A);
                selectSide(s, d, TeamSide::Home, SideLook::Clicked);
                pickTeam(s, d, "Wolf Lake Falls");
            },
            ApplyOutcome::DifferentType},
    };
    // Each case starts with both sides empty and the visitor side chosen, so the first pick goes
    // to the visitor.
    for (const Case& c : cases) {
        s.gameTeams.HomeTeam.clear();
        s.gameTeams.VisitingTeam.clear();
        s.teamList = {"Moose River"}; // as if Wolf Lake Falls were removed
        selectSide(s, store, TeamSide::Visiting, SideLook::Clicked);
        c.setUp(s, store);
        const auto before = snapshot();
        EXPECT_EQ(applyTeams(s, store), c.outcome) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name << ": every file byte-identical";
        EXPECT_EQ(s.teamNames.HomeTeamName, "Old Home") << c.name;
        EXPECT_EQ(s.teamCodes.VisitingTeamCode, "ONE") << c.name;
    }
}

TEST_F(ApplyTest, IdentitiesOfOtherGendersAreOneType)
{
    pickTeam(s, store, "Moose River");
    // Only gender differs between the two picks, yet the pair applies, so gender is not part of
    // the type compared.
    chooseGender(s, store, Gender::Girls);
    selectSide(s, store, TeamSide::Home, SideLook::Clicked);
    pickTeam(s, store, "Wolf Lake Falls");
    EXPECT_EQ(applyTeams(s, store), ApplyOutcome::Applied);
}

TEST_F(ApplyTest, RosterFilesStayInsideTheirFolder)
{
    s.gameTeams.VisitingTeam = "..\\..\\Game\\TFTeams.dat Boys H.S. RS"; // a tampered teams-of-the-game file
    s.gameTeams.HomeTeam = "Wolf Lake Falls Boys H.S. RS";
    // The visiting identity climbs out of the roster folder; applying still succeeds.
    ASSERT_EQ(applyTeams(s, store), ApplyOutcome::Applied);
    std::set<std::string> rosters;
    // Every file outside the Game folder counts as a roster, so the set must hold the home roster
    // alone.
    for (const std::string& name : work.files())
        if (name.rfind(kGame, 0) != 0)
            rosters.insert(name);
    EXPECT_EQ(rosters, (std::set<std::string>{kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat"}));
    // TFTeams.dat still holds the team list, not an empty roster written through the visitor's
    // path.
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"Moose River", "Wolf Lake Falls"}));
}

TEST_F(ApplyTest, AnUnreadableRosterIsKeptAsideAndALongOneLeftAlone)
{
    pickSamplePair();
    // An opening quote with no closing one makes this roster unreadable.
    work.write(kHS + "TFMoose River Boys H.S. RS Roster.dat", "\"cut short\r\n");
    const std::string longRoster = test::repeatLine("\"01 Al Smith    Sr  G\"", 150);
    work.write(kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat", longRoster);
    ASSERT_EQ(applyTeams(s, store), ApplyOutcome::Applied);
    EXPECT_EQ(work.read(kHS + "TFMoose River Boys H.S. RS Roster.dat"), "\"\"\r\n");
    // The unreadable file is kept byte for byte under a .bad suffix, beside the new empty roster.
    EXPECT_EQ(work.read(kHS + "TFMoose River Boys H.S. RS Roster.dat.bad"), "\"cut short\r\n");
    // All 150 lines are kept; the roster is not cut to any length.
    EXPECT_EQ(work.read(kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat"), longRoster);
}

} // namespace
} // namespace tf
