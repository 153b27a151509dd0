/*
 * Tests the scoresheet title's pieces: the classification words built from gender, age, level and
 * high-school team, the overtime and shootout suffix, and the title's font size chosen by the
 * length of names and codes. Each test fills a GameTeams or a ScoresheetData, either by hand or
 * from SampleGameData. It then calls TitleClassificationWords, TitleLine, TitleSuffix or
 * TitleFontSize and compares the exact string or number, trailing blanks included. The words test
 * takes the game's codes through option(...) so that GameTeams and the Classification agree. The
 * font test also lays out the whole sheet to check that the printed title uses the same size and
 * place.
 */
#include "print/scoresheet_title.h"

#include "print/scoresheet_fixture.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::goalLogLine;
using test::SampleGameData;
using test::setLog;

// One row of the words table: the Classification fields, the level code written into GameTeams,
// the high-school team passed beside them, and the exact expected text.
struct WordsCase {
    Gender gender;
    int age; // an Age, or -1 for none
    int level;
    // Kept apart from level so that a row can pair a level with another level's code, as the "El"
    // row with Selects does, to reach the bare-code fallback.
    const char* levelCode;
    HighSchoolTeam team;
    const char* words;
};

// Copies only gender, age and level; the level code travels in GameTeams and the high-school team
// as its own argument.
Classification classificationOf(const WordsCase& c)
{
    Classification k;
    k.gender = c.gender;
    k.age = c.age;
    k.level = c.level;
    return k;
}

// The table holds ages and levels as int so that -1 can stand for none; these turn the enumerators
// into those ints.
constexpr int age(Age a) { return static_cast<int>(a); }
constexpr int level(Level l) { return static_cast<int>(l); }

TEST(ScoresheetTitle, ClassificationWords)
{
    using G = Gender;
    using S = HighSchoolTeam;
    // Short names for the high-school age and regular-season level shared by the first three rows
    // and the "no rule" Boys row.
    constexpr int HS = age(Age::HighSchool);
    constexpr int RS = level(Level::RegularSeason);
    const WordsCase cases[] = {
        {G::Boys, HS, RS, "RS", S::JuniorVarsity, "(Boys H.S. JV Hockey)    "},
        {G::Girls, HS, RS, "RS", S::Varsity, "(Girls H.S. Varsity Hockey)    "},
        {G::NoGender, HS, RS, "RS", S::Varsity, "( H.S. Varsity Hockey)    "},
        {G::Women, age(Age::Collegiate), level(Level::RegularSeason), "RS", S::None, "(Women's Collegiate Hockey)    "},
        {G::Men, age(Age::Juniors), level(Level::MJHL), "JR", S::None, "(Junior A Hockey)   "},
        {G::Men, age(Age::Juniors), level(Level::Tier1), "T1", S::None, "(Men's Junior Hockey)   "},
        {G::Boys, age(Age::Juniors), level(Level::Tier2), "T2", S::None, "(Boy's Junior Hockey)   "},
        {G::Women, age(Age::Juniors), level(Level::MJHL), "JR", S::None, "(Women's Junior Hockey)   "},
        {G::Boys, age(Age::PeeWees), level(Level::AA), "AA", S::None, "(Pee Wee AA Hockey)    "},
        {G::Girls, age(Age::Bantams), level(Level::NoLevel), "Nn", S::None, "(Bantam  Hockey)    "},
        {G::Boys, age(Age::Squirts), level(Level::AAA), "3A", S::None, "(Squirt  AAA Hockey)    "},
        {G::Boys, age(Age::Atoms), level(Level::B), "B ", S::None, "(Atom B  Hockey)    "},
        {G::Boys, age(Age::U14), level(Level::Tier1), "T1", S::None, "(Boys U14  Tier 1 Hockey)    "},
        {G::Girls, age(Age::U19), level(Level::A), "A ", S::None, "(Girls U19 A  Hockey)    "},
        {G::Boys, age(Age::U10), level(Level::Selects), "Sl", S::None, "(Boys U10  Selects Hockey)    "},
        {G::Men, age(Age::Adult), level(Level::RegularSeason), "RS", S::None, "(Men's Adult RS Hockey)    "},
        {G::Women, age(Age::Adult), level(Level::Tier2), "T2", S::None, "(Women's Adult Tier 2 Hockey)    "},
        {G::Boys, age(Age::JuniorGold), level(Level::Selects), "Sl", S::None, "(Junior Gold Select Hockey)    "},
        {G::Boys, age(Age::JuniorGold), level(Level::B), "B ", S::None, "(Junior Gold Hockey)    "},
        {G::Men, age(Age::Other), level(Level::NoLevel), "Nn", S::None, "(Men Hockey)    "},
        {G::Boys, age(Age::Other), level(Level::Tier1), "T1", S::None, "(Boys T1 Hockey)    "},
        {G::Girls, age(Age::Other), level(Level::USASelects), "US", S::None, "(Girls USA Selects Hockey)    "},
        {G::Girls, age(Age::Other), level(Level::Elites), "El", S::None, "(Girls Elite Hockey)    "},
        // An option without its code falls through to the bare code.
        {G::Girls, age(Age::Other), level(Level::Selects), "El", S::None, "(Girls El Hockey)    "},
        // No rule gives words.
        {G::Girls, age(Age::Juniors), level(Level::Tier1), "T1", S::None, ""},
        {G::Boys, HS, RS, "RS", S::None, ""},
        {G::Boys, -1, -1, "", S::Varsity, ""},
    };
    // Each row gets a fresh GameTeams; an age of -1 gives an empty age code rather than casting -1
    // to Age.
    for (const WordsCase& c : cases) {
        GameTeams teams;
        teams.GameGender = option(c.gender).word;
        teams.GameAgeCode = c.age >= 0 ? option(static_cast<Age>(c.age)).GameAgeCode : "";
        teams.GameLevelCode = c.levelCode;
        // On failure, the gender word, age code and level code are streamed so the failing row can
        // be found.
        EXPECT_EQ(TitleClassificationWords(classificationOf(c), teams, c.team), c.words)
            << teams.GameGender << " " << teams.GameAgeCode << " " << c.levelCode;
    }
}

TEST(ScoresheetTitle, WithoutWordsTheTitleStillNamesTheTeamsAndTheScore)
{
    ScoresheetData data = SampleGameData();
    // With no high-school team the sample's classification yields no words, so the title begins
    // with the teams.
    data.checklist.highSchool = HighSchoolTeam::None;
    data.CurrentPeriod = "3";
    setLog(data, {goalLogLine("WLF", "ES", "1", "3:15", "12 Noah Fenske")});
    EXPECT_EQ(TitleLine(data), "Moose River (0) at Wolf Lake Falls (1) (OT)") << "an overtime shot makes it overtime";
    // Emptying the goalie shots removes the only overtime sign while the period is "3", so the "
    // (OT)" suffix drops.
    data.goalieShots = {};
    EXPECT_EQ(TitleLine(data), "Moose River (0) at Wolf Lake Falls (1)");
}

TEST(ScoresheetTitle, OvertimeAndShootoutSuffix)
{
    ScoresheetData data = SampleGameData();
    // Starts with no shots and an empty log, so that only each case's period and shot cell decide
    // the suffix.
    data.goalieShots = {};
    setLog(data, {});
    struct Case {
        const char* period;
        int overtimeShotCell; // -1 for none
        const char* suffix;
    };
    // Period "3" alone adds nothing; a shot in an overtime cell adds " (OT)" even in period "2"; a
    // period that already names overtime is printed as it is, as in "OT4" giving " (OT4)".
    const Case cases[] = {
        {"3", -1, ""},
        {"3", 72, " (OT)"}, // the visitors' third goaltender
        {"2", 16, " (OT)"},
        {"OT4", -1, " (OT4)"},
        {"OT", -1, " (OT)"},
        {"1", -1, ""},
    };
    for (const Case& c : cases) {
        data.CurrentPeriod = c.period;
        // Cleared on every pass so that an earlier case's overtime cell does not carry over.
        data.goalieShots = {};
        if (c.overtimeShotCell >= 0)
            data.goalieShots[static_cast<std::size_t>(c.overtimeShotCell)] = "1";
        EXPECT_EQ(TitleSuffix(data), c.suffix) << c.period << " " << c.overtimeShotCell;
    }

    // Every "SO" line of either grid adds a mark; another spelling adds none.
    data.CurrentPeriod = "OT";
    data.goalieShots = {};
    // Only an exact "SO" counts: the rows holding "so" and " SO" add nothing, and one row in each
    // grid gives the two marks after " (OT)".
    data.gameLog.cell(3, logcol::GoalType) = "SO";
    data.gameLog.cell(5, logcol::GoalType) = "so";
    data.gameLog.cell(6, logcol::GoalType) = " SO";
    data.overflowLog.cell(0, logcol::GoalType) = "SO";
    EXPECT_EQ(TitleSuffix(data), " (OT) (SO) (SO)");
}

TEST(ScoresheetTitle, FontSizeByTheLengthOfNamesAndCodes)
{
    // The sample's codes and gender give 4 + 4 + 4 = 12 characters besides the
    // names. Without classification words the line fits the paper in the
    // rule's type.
    const std::pair<int, double> cases[] = {{43, 16}, {44, 14}, {50, 14}, {51, 13}, {70, 13}};
    // Up to 43 characters gives 16 points, 44 to 50 gives 14, and 51 or more gives 13.
    for (auto [length, size] : cases) {
        ScoresheetData data = SampleGameData();
        data.checklist.highSchool = HighSchoolTeam::None;
        // The home name takes what the codes and the visitors' 10 characters leave; for 43 that is
        // 43 - 12 - 10 = 21 'H's.
        data.teamNames.HomeTeamName = std::string(static_cast<std::size_t>(length - 12 - 10), 'H');
        data.teamNames.VisitingTeamName = std::string(10, 'V');
        EXPECT_EQ(TitleFontSize(data), size) << length;
        // The laid-out page must agree with TitleFontSize; the title is the page's first text, at
        // 750, 250.
        const PrintedPage page = test::Lay(data).pages[0];
        const PrintedText title = page.texts()[0];
        EXPECT_EQ(title.font.size, size);
        EXPECT_EQ(title.x, 750);
        EXPECT_EQ(title.y, 250);
    }
}

} // namespace
} // namespace tf
