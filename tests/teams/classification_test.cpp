/*
 * Checks the tables of gender, age and level choices, and the session functions that apply them:
 * choosing a classification, picking teams into the game, restoring the choice from the team
 * defaults file and working out roster row spacing. Each test has a temporary folder, whose store
 * tree is made in SetUp, and its own Session. Choices go through the store, which writes the
 * defaults and game team files the tests read back. restoreFrom writes the three lines age, level
 * and gender, then restores from them.
 */
#include "core/session.h"
#include "support/temp_folder.h"
#include "teams/classification.h"
#include "teams/team_selection.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

// Relative to the temporary folder; it holds three quoted lines in the order age, level, gender.
const std::string kDefaults = "app.path TF02/Game/TFTeamDefaults.dat";

class ClassificationTest : public ::testing::Test {
protected:
    test::TempFolder work;
    DataStore store = work.store();
    Session s;

    // The folder tree is made before any test writes a file into it.
    void SetUp() override { store.folder().makeTree(); }

    void restoreFrom(const std::string& age, const std::string& level, const std::string& gender)
    {
        work.write(kDefaults, quotedLines({age, level, gender}));
        restoreClassification(s, store);
    }
};

TEST_F(ClassificationTest, TablesHoldEveryChoice)
{
    EXPECT_EQ(genderOptions().size(), 6u);
    EXPECT_EQ(ageOptions().size(), 18u);
    EXPECT_EQ(levelOptions().size(), 19u);
    for (const AgeOption& a : ageOptions())
        EXPECT_EQ(std::string(a.GameAgeCode).size(), 4u) << a.caption;
    for (const LevelOption& l : levelOptions())
        EXPECT_EQ(std::string(l.GameLevelCode).size(), 2u) << l.caption;
}

TEST_F(ClassificationTest, PicksBuildIdentitiesShortLabelsAndNames)
{
    struct Case {
        Gender gender;
        Age age;
        Level level;
        const char* name;
        const char* identity;
        const char* shortLabel;
        const char* teamName;
    };
    // An identity joins the name, gender word, age code and level code with single spaces: with no
    // gender the word is empty, leaving two spaces, and level A's code keeps its trailing space.
    const Case cases[] = {
        {Gender::Boys, Age::HighSchool, Level::RegularSeason, "Moose River", "Moose River Boys H.S. RS", "Moose River ",
            "Moose River"},
        {Gender::NoGender, Age::HighSchool, Level::RegularSeason, "Moose River", "Moose River  H.S. RS", "Moose Ri",
            "Moose River"},
        {Gender::Girls, Age::PeeWees, Level::A, "Moose River", "Moose River Girls PWee A ", "Moose River G",
            "Moose River"},
        {Gender::Men, Age::Adult, Level::Tier1, "Wolf Lake Falls", "Wolf Lake Falls Men Adlt T1", "Wolf Lake Falls",
            "Wolf Lake Falls"},
        {Gender::Youth, Age::U14, Level::AAA, "Moose River", "Moose River Youth U 14 3A", "Moose River Y",
            "Moose River"},
        {Gender::NoGender, Age::HighSchool, Level::RegularSeason, "X", "X  H.S. RS", "", "X"},
    };
    for (const Case& c : cases) {
        chooseGender(s, store, c.gender);
        chooseAge(s, store, c.age);
        chooseLevel(s, store, c.level);
        // Every classification choice turns the pick back to the visiting side.
        EXPECT_EQ(s.teams.pickSide, TeamSide::Visiting) << "each choice points to the visitor";
        pickTeam(s, store, c.name);
        EXPECT_EQ(s.gameTeams.VisitingTeam, c.identity);
        EXPECT_EQ(s.teams.VisitingTeamShort, c.shortLabel) << c.identity;
        EXPECT_EQ(TeamName(c.identity, s.gameTeams.GameGender), c.teamName) << c.identity;
        // Shown in boxes that may shorten the name alone.
        const NamedText identity = IdentityLine(c.identity);
        EXPECT_EQ(Joined(identity), c.identity);
        EXPECT_EQ(identity.front().text, c.name);
        EXPECT_TRUE(identity.front().name);
        const NamedText shortLine = ShortIdentityLine(c.identity);
        EXPECT_EQ(Joined(shortLine), c.shortLabel);
        EXPECT_TRUE(std::string(c.name).starts_with(shortLine.front().text)) << c.identity;
        EXPECT_TRUE(shortLine.front().name);
    }
    // The expected value matches cutting the 13 characters of " Boys H.S. RS" from a 25-character
    // identity, leaving 12, so the gender passed in sets the cut, not the one inside the identity.
    EXPECT_EQ(TeamName("Moose River Girls H.S. RS", "Boys"), "Moose River ") << "cut by the gender applied";
    // The 14 characters of " Women H.S. RS" exceed the 10-character identity, which gives an empty
    // name.
    EXPECT_EQ(TeamName("X  H.S. RS", "Women"), "") << "an identity shorter than the cut";
}

TEST_F(ClassificationTest, PicksAlternateAndAChoiceLeavesPickedTeamsAlone)
{
    restoreFrom("High School", "Regular Season", "Boys");
    // After a restore the visiting side is picked first, and each pick moves to the other side.
    EXPECT_EQ(s.teams.pickSide, TeamSide::Visiting);
    s.teamList = {"Moose River", "Wolf Lake Falls", "Blue Lake"};
    pickTeam(s, store, "Moose River");
    EXPECT_EQ(s.teams.pickSide, TeamSide::Home);
    pickTeam(s, store, "Wolf Lake Falls");
    EXPECT_EQ(s.gameTeams.VisitingTeam, "Moose River Boys H.S. RS");
    EXPECT_EQ(s.gameTeams.HomeTeam, "Wolf Lake Falls Boys H.S. RS");
    EXPECT_EQ(s.teams.pickSide, TeamSide::Visiting);
    // Filling both sides counts as one change of teams.
    EXPECT_EQ(s.TeamsChanged, 1);

    // Selecting home by click and then choosing an age leaves the home team as it was and sends
    // the next pick to the visitors, who get the new age code with the level still RS.
    selectSide(s, store, TeamSide::Home, SideLook::Clicked);
    chooseAge(s, store, Age::Bantams);
    EXPECT_EQ(s.gameTeams.HomeTeam, "Wolf Lake Falls Boys H.S. RS");
    EXPECT_EQ(s.teams.pickSide, TeamSide::Visiting);
    pickTeam(s, store, "Blue Lake");
    EXPECT_EQ(s.gameTeams.VisitingTeam, "Blue Lake Boys Bant RS") << "the level stays in force";
}

TEST_F(ClassificationTest, RestoreFromTheSavedWords)
{
    struct Case {
        const char* age;
        const char* level;
        const char* gender;
        int expectAge;
        int expectLevel;
        Gender expectGender;
        bool genderHighlighted;
        LevelArrangement arrangement;
        const char* levelCode; // after a file of teams "..RS"
    };
    using LA = LevelArrangement;
    // -1 is the classification's value for no selection.
    const int none = -1;
    // Words match only as written: Varsity is no level, A matches only with its trailing space,
    // and lower-case boys and high school match nothing, while Atom still gives Atoms.
    const Case cases[] = {
        {"High School", "Varsity", "Boys", int(Age::HighSchool), none, Gender::Boys, true, LA::Season, "RS"},
        {"High School", "Regular Season", "No Gender", int(Age::HighSchool), int(Level::RegularSeason),
            Gender::NoGender, true, LA::Season, "RS"},
        {"Juniors", "MJHL", "Men", int(Age::Juniors), int(Level::MJHL), Gender::Men, true, LA::Season, "JR"},
        {"High School", "USA Selects", "Girls", int(Age::HighSchool), int(Level::USASelects), Gender::Girls, true,
            LA::Class, "US"},
        {"Bantams", "A ", "Youth", int(Age::Bantams), int(Level::A), Gender::Youth, true, LA::Class, "A "},
        {"Bantams", "A", "Youth", int(Age::Bantams), none, Gender::Youth, true, LA::Class, "RS"},
        {"Atom", "Varsity", "Boys", int(Age::Atoms), none, Gender::Boys, true, LA::Class, "RS"},
        {"Adult", "None", "Women", int(Age::Adult), int(Level::NoLevel), Gender::Women, true, LA::Class, "Nn"},
        {"Junior Gold", "", "boys", int(Age::JuniorGold), none, Gender::NoGender, false, LA::Season, "RS"},
        {"high school", "", "", none, none, Gender::NoGender, false, LA::AsCreated, "RS"},
    };
    for (const Case& c : cases) {
        Session fresh;
        // Each case starts from a fresh session and a rewritten game teams file, so nothing
        // carries over between cases.
        s = fresh;
        // Six quoted values and an unquoted 200; its RS is the level code a case keeps when the
        // saved level word matches nothing.
        work.write("app.path TF02/Game/TFGameTeams.dat",
            quotedLines({"W Boys H.S. RS", "M Boys H.S. RS", "Boys", "RS", "High School", "H.S."}) + "200\r\n");
        restoreFrom(c.age, c.level, c.gender);
        const Classification& k = s.teams.classification;
        SCOPED_TRACE(std::string(c.age) + " / " + c.level + " / " + c.gender);
        EXPECT_EQ(k.age, c.expectAge);
        EXPECT_EQ(k.level, c.expectLevel);
        EXPECT_EQ(k.gender, c.expectGender);
        EXPECT_EQ(k.genderHighlighted, c.genderHighlighted);
        EXPECT_EQ(k.arrangement, c.arrangement);
        EXPECT_EQ(s.gameTeams.GameLevelCode, c.levelCode);
        EXPECT_EQ(s.gameTeams.HomeTeam, "W Boys H.S. RS") << "the teams of the game come back";
        EXPECT_EQ(work.read(kDefaults), quotedLines({c.age, c.level, c.gender})) << "the restore keeps the file";
    }
    // The last case matched no gender, so GameGender still holds Boys from the game teams file.
    EXPECT_EQ(s.gameTeams.GameGender, "Boys") << "no gender matched: the loaded value stays";
}

TEST_F(ClassificationTest, AMissingDefaultsFileGivesTheStartUpChoice)
{
    // With no defaults file, the start-up words are written first; Varsity matches no level, so
    // the level stays -1 and GameLevel stays empty.
    restoreClassification(s, store);
    EXPECT_EQ(work.read(kDefaults), quotedLines({"High School", "Varsity", "Boys"}));
    EXPECT_TRUE(s.teams.classification.is(Age::HighSchool));
    EXPECT_TRUE(s.teams.classification.is(Gender::Boys));
    EXPECT_EQ(s.teams.classification.level, -1);
    EXPECT_EQ(s.teams.GameLevel, "");
    // Six empty quoted lines and a 0 are the game teams file written from an empty session.
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameTeams.dat"), test::repeatLine("\"\"", 6) + "0\r\n")
        << "written from memory before the restore";
}

TEST_F(ClassificationTest, AnArrangementHidesButKeepsTheSelectedLevel)
{
    // AA, chosen under Bantams, stays selected after High School hides it; the saved gender word
    // is empty because no gender was chosen.
    chooseAge(s, store, Age::Bantams);
    chooseLevel(s, store, Level::AA);
    chooseAge(s, store, Age::HighSchool);
    const Classification& k = s.teams.classification;
    EXPECT_TRUE(k.is(Level::AA));
    EXPECT_FALSE(k.levelShown(Level::AA));
    EXPECT_TRUE(k.levelShown(Level::RegularSeason));
    EXPECT_TRUE(k.levelShown(Level::Tier2));
    EXPECT_EQ(s.gameTeams.GameLevelCode, "AA");
    EXPECT_EQ(work.read(kDefaults), quotedLines({"High School", "AA", ""}));

    // Restoring from those words selects AA under the Class arrangement.
    restoreClassification(s, store);
    EXPECT_TRUE(s.teams.classification.is(Level::AA));
    EXPECT_EQ(s.teams.classification.arrangement, LevelArrangement::Class);

    // A default-built classification shows MJHL and USA Selects but not Regular Season.
    Classification created;
    EXPECT_TRUE(created.levelShown(Level::MJHL));
    EXPECT_TRUE(created.levelShown(Level::USASelects));
    EXPECT_FALSE(created.levelShown(Level::RegularSeason));
}

TEST_F(ClassificationTest, RosterRowSpacing)
{
    struct Case {
        Age age;
        Level level;
        int pitch;
    };
    // Spacing depends on age and level together: Juniors give 165 at Regular Season but 200 at
    // MJHL.
    const Case cases[] = {
        {Age::Collegiate, Level::RegularSeason, 187},
        {Age::Juniors, Level::RegularSeason, 165},
        {Age::Juniors, Level::MJHL, 200},
        {Age::HighSchool, Level::RegularSeason, 200},
        {Age::Bantams, Level::AA, 200},
    };
    for (const Case& c : cases) {
        chooseAge(s, store, c.age);
        chooseLevel(s, store, c.level);
        EXPECT_EQ(rosterRowSpacing(s.teams.classification), c.pitch) << option(c.age).caption;
    }
}

} // namespace
} // namespace tf
