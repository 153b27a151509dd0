/*
 * Holds the tables of gender, age and level options, and chooses and restores the Teams window's
 * classification. Each table row's position must match its enum value, because option() indexes
 * the table by casting the enum. Choosing an option copies its row's texts into the session's game
 * teams, team state and saved defaults, points the next team pick at the visitor, and writes the
 * defaults file. restoreClassification reads the files back and replays those choices from the
 * saved words.
 */
#include "teams/classification.h"

#include "core/session.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/team_selection.h"

namespace tf {

namespace {
using LA = LevelArrangement;
using LS = LevelSet;
using CF = CaptionFont;
} // namespace

const std::vector<GenderOption>& genderOptions()
{
    // Rows follow Gender's order; the NoGender row has an empty word, so a game without a gender
    // carries empty GameGender text.
    static const std::vector<GenderOption> table = {
        {"optBoys", "Boys", "Boys", "Boys"},
        {"optGirls", "Girls", "Girls", "Girls"},
        {"optMen", "Men", "Men", "Men"},
        {"optWomen", "Women", "Women", "Women"},
        {"optYouth", "Youth", "Youth", "Youth"},
        {"optNoGender", "(None)", "", "No Gender"},
    };
    return table;
}

bool isGenderWord(const std::string& text)
{
    // The non-empty test skips the NoGender row, so empty text never counts as a gender word.
    for (const GenderOption& g : genderOptions())
        if (*g.word && text == g.word)
            return true;
    return false;
}

const std::vector<AgeOption>& ageOptions()
{
    // Rows follow Age's order; the last field sets which level options the level frame shows once
    // this age is chosen.
    static const std::vector<AgeOption> table = {
        {"optAdult", "Adult", "Adult", "Adlt", "Adult", "Adult", LA::Season},
        {"optCollege", "Collegiate", "Collegiate", "Coll", "Coll", "Collegiate", LA::Season},
        {"optJuniors", "Juniors", "Junior", "Junr", "Jr", "Juniors", LA::Season},
        {"optHighSchool", "High School", "High School", "H.S.", "HS", "High School", LA::Season},
        {"optMidgets", "Junior Gold", "Junior Gold", "Jrgd", "Jrgd", "Junior Gold", LA::Season},
        {"optBantams", "Bantams", "Bantams", "Bant", "Ban", "Bantams", LA::Class},
        {"optPeeWees", "PeeWees", "Pee Wee", "PWee", "PW", "Pee Wees", LA::Class},
        {"optSquirts", "Squirts", "Squirt", "Sqrt", "Sq", "Squirts", LA::Class},
        {"optAtom", "Atoms", "Atom", "Atom", "Atom", "Atom", LA::Class},
        {"optU19", "U 19", "U 19", "U 19", "U19", "U 19", LA::Class},
        {"optU18", "U 18", "U 18", "U 18", "U18", "U 18", LA::Class},
        {"optU17", "U 17", "U 17", "U 17", "U17", "U 17", LA::Class},
        {"optU16", "U 16", "U 16", "U 16", "U16", "U 16", LA::Class},
        {"optU15", "U 15", "U 15", "U 15", "U15", "U 15", LA::Class},
        {"optU14", "U 14", "U 14", "U 14", "U14", "U 14", LA::Class},
        {"optU12", "U 12", "U 12", "U 12", "U12", "U 12", LA::Class},
        {"optU10", "U 10", "U 10", "U 10", "U10", "U 10", LA::Class},
        {"optOther", "Other", "Other", "Othr", "Other", "Other", LA::Class},
    };
    return table;
}

const std::vector<LevelOption>& levelOptions()
{
    // Rows follow Level's order; the shown column feeds levelShown and the last column picks the
    // caption font.
    static const std::vector<LevelOption> table = {
        {"optAAA", "AAA", "AAA", "3A", "3A", LS::Class, CF::Large},
        {"optAA", "AA", "AA", "AA", "AA", LS::Class, CF::Large},
        {"optA", "A", "A", "A ", "A ", LS::Class, CF::Large},
        {"optA1", "A1", "A1", "A1", "A1", LS::Class, CF::Large},
        {"optA2", "A2", "A2", "A2", "A2", LS::Class, CF::Large},
        {"optB", "B", "B", "B ", "B ", LS::Class, CF::Large},
        {"optB1", "B1", "B1", "B1", "B1", LS::Class, CF::Large},
        {"optB2", "B2", "B2", "B2", "B2", LS::Class, CF::Large},
        {"optC", "C", "C", "C ", "C ", LS::Class, CF::Small},
        {"optC1", "C1", "C1", "C1", "C1", LS::Class, CF::Small},
        {"optC2", "C2", "C2", "C2", "C2", LS::Class, CF::Small},
        {"optElites", "Elites", "Elites", "El", "Elites", LS::Always, CF::Window},
        {"optSelects", "Selects", "Selects", "Sl", "Selects", LS::Always, CF::Window},
        {"optNoLevel", "Other", "Other", "Nn", "None", LS::Always, CF::Window},
        {"optTier1", "Tier I", "Tier I", "T1", "Tier I", LS::Always, CF::Large},
        {"optTier2", "Tier II", "Tier II", "T2", "Tier II", LS::Always, CF::Large},
        {"optRegularSeason", "Season/Playoffs", "Regular Season/Playoffs", "RS", "Regular Season", LS::Season,
            CF::Small},
        {"optUSASelects", "USA Selects", "USA Selects", "US", "USA Selects", LS::Never, CF::Small},
        {"optMJHL", "MJHL", "MJHL", "JR", "MJHL", LS::Never, CF::Small},
    };
    return table;
}

// Correct only while each table lists its enum's values in the same order.
const GenderOption& option(Gender g) { return genderOptions()[static_cast<std::size_t>(g)]; }
const AgeOption& option(Age a) { return ageOptions()[static_cast<std::size_t>(a)]; }
const LevelOption& option(Level l) { return levelOptions()[static_cast<std::size_t>(l)]; }

bool Classification::levelShown(Level l) const
{
    // Class options show both before any age is chosen and in the Class arrangement; Season
    // options show only in Season; Never options show only while the arrangement is still
    // AsCreated.
    switch (option(l).shown) {
    case LS::Always:
        return true;
    case LS::Class:
        return arrangement != LA::Season;
    case LS::Season:
        return arrangement == LA::Season;
    case LS::Never:
        return arrangement == LA::AsCreated;
    }
    // Reached only for a value outside the four LevelSet cases.
    return false;
}

static bool saveDefaults(Session& s, const DataStore& store) { return SaveTeamDefaults(store, s.teamDefaults); }

void chooseGender(Session& s, const DataStore& store, Gender g)
{
    s.teams.classification.gender = g;
    s.teams.classification.genderHighlighted = true;
    s.gameTeams.GameGender = option(g).word;
    // Each choose call points the next pick at the visiting team before the defaults are written.
    PointToVisitingTeam(s, store);
    s.teamDefaults.DefaultGender = option(g).saved;
    saveDefaults(s, store);
}

void chooseAge(Session& s, const DataStore& store, Age a)
{
    const AgeOption& row = option(a);
    // An age sets the level frame's arrangement from its row; a level choice leaves the
    // arrangement alone.
    s.teams.classification.arrangement = row.levels;
    s.teams.classification.age = static_cast<int>(a);
    s.gameTeams.GameAge = row.GameAge;
    s.gameTeams.GameAgeCode = row.GameAgeCode;
    s.teams.AgeFolder = row.AgeFolder;
    s.teamDefaults.DefaultAge = row.saved;
    PointToVisitingTeam(s, store);
    saveDefaults(s, store);
}

void chooseLevel(Session& s, const DataStore& store, Level l)
{
    const LevelOption& row = option(l);
    s.teams.classification.level = static_cast<int>(l);
    s.gameTeams.GameLevelCode = row.GameLevelCode;
    s.teams.GameLevel = row.GameLevel;
    s.teamDefaults.DefaultLevel = row.saved;
    PointToVisitingTeam(s, store);
    saveDefaults(s, store);
}

template <class Options>
static int matchSaved(const Options& options, const std::string& word)
{
    // Returns the first row whose saved word equals the text, or -1 when none does, as for an
    // empty or unrecognised word.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (word == options[i].saved)
            return static_cast<int>(i);
    return -1;
}

void restoreClassification(Session& s, const DataStore& store)
{
    // Starts from NoGender unhighlighted, no age, no level and the AsCreated arrangement.
    s.teams.classification = Classification{};
    s.teams.pickSide = TeamSide::Home;
    s.teams.sideLook = SideLook::Clicked;
    s.teams.TeamPickCount = 1;
    LoadGameTeams(store, s.gameTeams);
    // The start-up loader made the file readable; should it fail now, the
    // start-up rule applies again.
    LoadTeamDefaults(store, s.teamDefaults);
    // Each choose call below rewrites teamDefaults and saves it, so the lookups read the words as
    // loaded from this copy rather than from fields an earlier call has changed.
    const TeamDefaults saved = s.teamDefaults;

    // Age is restored first because chooseAge sets the arrangement, which the level step below
    // then overrides.
    if (int age = matchSaved(ageOptions(), saved.DefaultAge); age >= 0)
        chooseAge(s, store, static_cast<Age>(age));
    if (int gender = matchSaved(genderOptions(), saved.DefaultGender); gender >= 0)
        chooseGender(s, store, static_cast<Gender>(gender));
    if (int level = matchSaved(levelOptions(), saved.DefaultLevel); level >= 0) {
        chooseLevel(s, store, static_cast<Level>(level));
        // The arrangement follows the saved level, not the age: "Regular Season" or "MJHL" gives
        // Season, any other matched level gives Class. With no saved level matched, the
        // arrangement the age set stays.
        bool season = level == static_cast<int>(Level::RegularSeason) || level == static_cast<int>(Level::MJHL);
        s.teams.classification.arrangement = season ? LA::Season : LA::Class;
    }
}

int rosterRowSpacing(const Classification& c)
{
    // Checked in this order, so Collegiate gets 187 at any level; Juniors gets 165 except at MJHL,
    // which falls through to 200 like every other age or no age at all.
    if (c.is(Age::Collegiate))
        return 187;
    if (c.is(Age::Juniors) && !c.is(Level::MJHL))
        return 165;
    return 200;
}

} // namespace tf
