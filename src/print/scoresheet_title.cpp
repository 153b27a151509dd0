/*
 * Builds the scoresheet's title line and picks its font size. TitleClassificationWords tries a
 * fixed order of rules (collegiate, high school, juniors, youth ages, Junior Gold, U ages, adult,
 * other), and the first that matches gives the opening words, with level words looked up by the
 * game's level code. TitleSuffix adds overtime and shootout marks from the current period, the
 * goaltender shot cells and both log grids. TitleLine joins these around the two teams and their
 * goals.
 */
#include "print/scoresheet_title.h"

#include "print/sheet_text.h"
#include "setup/period_lengths.h"
#include "teams/teams_state.h"

#include <array>
#include <string_view>

namespace tf {

namespace {

// Every title's words end so; the junior titles end in three blanks.
constexpr const char* kHockey = " Hockey)    ";

// Level words of the levels that have words of their own: after the age word
// of the youngest groups, after the U ages and Adult, and Junior Gold whole.
struct LevelWords {
    std::string_view code;
    const char* youth;
    const char* older;
    const char* juniorGold;
};
// Rows are matched on code alone, and youth and older differ only in the Sl row ("Select" against
// "Selects"). Because the level words start with a blank, a Pee Wee game with code T1 reads "(Pee
// Wee  Tier 1 Hockey)    ", with two blanks.
constexpr std::array<LevelWords, 6> kLevelWords = {{
    {"Nn", " Hockey)    ", " Hockey)    ", "(Junior Gold Hockey)    "},
    {"T1", " Tier 1 Hockey)    ", " Tier 1 Hockey)    ", "(Junior Gold Tier 1 Hockey)    "},
    {"T2", " Tier 2 Hockey)    ", " Tier 2 Hockey)    ", "(Junior Gold Tier 2 Hockey)    "},
    {"Sl", " Select Hockey)    ", " Selects Hockey)    ", "(Junior Gold Select Hockey)    "},
    {"El", " Elite Hockey)    ", " Elite Hockey)    ", "(Junior Gold Elite Hockey)    "},
    {"3A", " AAA Hockey)    ", " AAA Hockey)    ", "(Junior Gold AAA Hockey)    "},
}};

// Searches the six rows in order. An unknown code gives null, and callers then print the code
// itself followed by kHockey.
const LevelWords* levelWordsOf(const std::string& code)
{
    for (const LevelWords& row : kLevelWords)
        if (row.code == code)
            return &row;
    return nullptr;
}

struct AgeWord {
    Age age;
    const char* word;
};
// The youth words follow "(" directly with no gender. The U words carry a blank on each side, so
// they sit between the gender and the level words.
constexpr std::array<AgeWord, 4> kYouthAges = {{
    {Age::Bantams, "Bantam "}, {Age::PeeWees, "Pee Wee "}, {Age::Atoms, "Atom "}, {Age::Squirts, "Squirt "}}};
constexpr std::array<AgeWord, 8> kUAges = {{{Age::U19, " U19 "}, {Age::U18, " U18 "}, {Age::U17, " U17 "},
    {Age::U16, " U16 "}, {Age::U15, " U15 "}, {Age::U14, " U14 "}, {Age::U10, " U10 "}, {Age::U12, " U12 "}}};

std::string juniorWords(const Classification& c)
{
    // MJHL changes only the Men and Boys titles. Women always get the same words, and any other
    // gender gives an empty string.
    bool mjhl = c.is(Level::MJHL);
    if (c.is(Gender::Men))
        return mjhl ? "(Junior A Hockey)   " : "(Men's Junior Hockey)   ";
    if (c.is(Gender::Boys))
        return mjhl ? "(Junior A Hockey)   " : "(Boy's Junior Hockey)   ";
    if (c.is(Gender::Women))
        return "(Women's Junior Hockey)   ";
    return "";
}

std::string otherAgeWords(const Classification& c, const GameTeams& t)
{
    const std::string& gender = t.GameGender;
    const std::string& code = t.GameLevelCode;
    // The Selects and Elite words are used only when the level code agrees with the level option.
    // Otherwise the code itself stands between the gender and kHockey.
    if (c.is(Level::USASelects) && code == "US")
        return "(" + gender + " USA Selects" + kHockey;
    if (c.is(Level::Selects) && code == "Sl")
        return "(" + gender + " Selects" + kHockey;
    if (c.is(Level::Elites) && code == "El")
        return "(" + gender + " Elite" + kHockey;
    if (c.is(Level::NoLevel))
        return "(" + gender + kHockey;
    return "(" + gender + " " + code + kHockey;
}

} // namespace

std::string TitleClassificationWords(const Classification& c, const GameTeams& t, HighSchoolTeam team)
{
    const std::string& gender = t.GameGender;
    const std::string& code = t.GameLevelCode;
    const LevelWords* level = levelWordsOf(code);

    if (c.is(Age::Collegiate))
        return "(" + gender + "'s Collegiate" + kHockey;
    // A high-school game with neither a varsity nor a junior-varsity choice gets no words and does
    // not fall through to the later rules.
    if (c.is(Age::HighSchool)) {
        if (team == HighSchoolTeam::JuniorVarsity)
            return "(" + gender + " " + t.GameAgeCode + " JV" + kHockey;
        if (team == HighSchoolTeam::Varsity)
            return "(" + gender + " " + t.GameAgeCode + " Varsity" + kHockey;
        return "";
    }
    if (c.is(Age::Juniors))
        return juniorWords(c);
    for (const AgeWord& a : kYouthAges)
        if (c.is(a.age))
            return "(" + std::string(a.word) + (level ? level->youth : code + kHockey);
    if (c.is(Age::JuniorGold))
        return level ? level->juniorGold : "(Junior Gold Hockey)    ";
    for (const AgeWord& a : kUAges)
        if (c.is(a.age))
            return "(" + gender + a.word + (level ? level->older : code + kHockey);
    if (c.is(Age::Adult))
        return level ? "(" + gender + "'s Adult" + level->older : "(" + gender + "'s Adult " + code + kHockey;
    if (c.is(Age::Other))
        return otherAgeWords(c, t);
    return "";
}

std::string TitleSuffix(const ScoresheetData& data)
{
    std::string period = data.CurrentPeriod;
    // A period that already starts with "OT" keeps its own number. Only other periods are turned
    // into "OT" by the shot count.
    if (!period.starts_with("OT")) {
        // An overtime shot on any goaltender puts the game in overtime.
        auto overtimeShots = [&](const GoalieCells& g) { return g.shots(kGridPeriods); };
        if (SumOverGoalies(data.goalieShots, TeamSide::Home, overtimeShots)
                + SumOverGoalies(data.goalieShots, TeamSide::Visiting, overtimeShots)
            != 0)
            period = "OT";
    }
    // Each shootout line in either grid appends another mark, so two SO lines give " (SO) (SO)".
    std::string suffix = overtimeNumber(period) > 0 ? " (" + period + ")" : "";
    for (const GameLogGrid* grid : {&data.gameLog, &data.overflowLog})
        for (int line = 0; line < GameLogGrid::kLines; ++line)
            if (grid->cell(line, logcol::GoalType) == "SO")
                suffix += " (SO)";
    return suffix;
}

std::string TitleLine(const ScoresheetData& data)
{
    return TitleClassificationWords(data.classification, data.gameTeams, data.checklist.highSchool)
        + data.teamNames.VisitingTeamName + " (" + std::to_string(data.score.VisitingGoals) + ") at "
        + data.teamNames.HomeTeamName + " (" + std::to_string(data.score.HomeGoals) + ")" + TitleSuffix(data);
}

double TitleFontSize(const ScoresheetData& data)
{
    // Adds 4 to the character counts. Counts totalling 47 give 51, which is over 50, so 13 points;
    // counts totalling 40 give 44, which is over 43, so 14 points.
    std::size_t length = CharCount(data.gameTeams.GameAgeCode) + CharCount(data.gameTeams.GameGender)
        + CharCount(data.teamNames.VisitingTeamName) + CharCount(data.teamNames.HomeTeamName) + 4;
    if (length > 50)
        return 13;
    if (length > 43)
        return 14;
    return 16;
}

} // namespace tf
