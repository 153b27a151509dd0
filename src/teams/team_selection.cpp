#include "teams/team_selection.h"

#include "core/characters.h"
#include "core/session.h"
#include "setup/sorted_list.h"
#include "store/data_folder.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/team_codes.h"
#include "teams/team_list.h"
#include "teams/team_roster_file.h"

#include <algorithm>

namespace tf {

namespace {

constexpr std::size_t kShortCut = 12;
constexpr std::size_t kTypeLength = 8; // a blank, the age code, a blank and the level code
constexpr std::size_t kNameCut = 9;    // the blanks and codes after the gender word

// A team's longest file name: its identity (the name, a blank, a gender
// word of at most five letters, then the codes) with " assistcoach.dat",
// and ".tmp" or ".bad" while it is saved or kept aside, within the 255
// bytes a file name may hold.
constexpr std::size_t kFileNameLimit = 255;
constexpr std::size_t kLongestGender = 5;
constexpr std::size_t kLongestTeamName
    = kFileNameLimit - (kLongestGender + kNameCut) - std::string_view(paths::TeamAssistantCoachesFileEnd).size() - 4;

std::string dropLast(const std::string& text, std::size_t count)
{
    return text.size() > count ? text.substr(0, text.size() - count) : std::string();
}

std::string lastChars(const std::string& text, std::size_t count)
{
    return text.size() > count ? text.substr(text.size() - count) : text;
}

std::string refusedCharacter(std::string_view c) { return " " + std::string(c) + "  cannot be used as part of the team name"; }

// Why a name could not stand in a roster file's name.
std::string unsafeNameMessage(std::string_view name)
{
    if (name.find("..") != std::string_view::npos)
        return refusedCharacter("..");
    for (char c : name)
        if (std::string_view("\\:*?\"<>|").find(c) != std::string_view::npos)
            return refusedCharacter(std::string(1, c));
    return "Team names cannot hold control characters";
}

} // namespace

std::string TeamIdentity(const std::string& name, const GameTeams& g)
{
    return name + " " + g.GameGender + " " + g.GameAgeCode + " " + g.GameLevelCode;
}

std::string TeamShort(const std::string& identity) { return dropLast(identity, kShortCut); }

std::string TeamName(const std::string& identity, const std::string& gender)
{
    return dropLast(identity, gender.size() + kNameCut);
}

namespace {

// The length of the identity's team name: all before the blank that comes
// before its gender word, which holds no blank; the whole identity when it
// is too short to hold the codes.
std::size_t nameLength(const std::string& identity)
{
    if (identity.size() <= kTypeLength)
        return identity.size();
    const std::size_t blank = identity.rfind(' ', identity.size() - kTypeLength - 1);
    return blank == std::string::npos ? identity.size() : blank;
}

// The text with its first `nameLength` characters marked as a name.
NamedText withNameFirst(const std::string& text, std::size_t nameLength)
{
    const std::size_t length = std::min(nameLength, text.size());
    NamedText line{{text.substr(0, length), true}};
    if (length < text.size())
        line.push_back({text.substr(length)});
    return line;
}

} // namespace

NamedText IdentityLine(const std::string& identity) { return withNameFirst(identity, nameLength(identity)); }

NamedText ShortIdentityLine(const std::string& identity)
{
    return withNameFirst(TeamShort(identity), nameLength(identity));
}

bool sameTypeOfGame(const std::string& a, const std::string& b) { return lastChars(a, kTypeLength) == lastChars(b, kTypeLength); }

NewTeamName checkNewTeamName(std::string_view typed)
{
    std::string name = trimBlanks(typed);
    using V = NewTeamName::Verdict;
    if (name.empty())
        return {V::Empty, name, "Please Enter a Team"};
    for (const char* sign : {"/", "(", ")"})
        if (name.find(sign) != std::string::npos)
            return {V::Refused, name, refusedCharacter(sign)};
    if (!isSafeFileNamePart(name))
        return {V::Refused, name, unsafeNameMessage(name)};
    if (name.size() > kLongestTeamName)
        return {V::Refused, name,
            "Team names are limited to " + std::to_string(kLongestTeamName) + " characters, so that their files can be saved"};
    auto chars = characters(name);
    if (std::none_of(chars.begin(), chars.end(), isOwnUpperCase))
        return {V::Refused, name, "Team names must have at least one 'capital letter'"};
    return {V::Accepted, name, ""};
}

void sortTeamList(std::vector<std::string>& list) { list = SortedList(list).items(); }

void insertTeamSorted(std::vector<std::string>& list, const std::string& name)
{
    SortedList sorted(list);
    sorted.add(name);
    list = sorted.items();
}

bool SaveTeamsList(const DataStore& store, const std::vector<std::string>& list)
{
    return store.save(paths::TeamsListFile, listWriter(list));
}

bool LoadTeamsList(Session& s, const DataStore& store)
{
    auto names = tf::LoadTeamsList(store);
    if (!names)
        return false;
    s.teamList = std::move(*names);
    sortTeamList(s.teamList);
    return true;
}

void selectSide(Session& s, const DataStore& store, TeamSide side, SideLook look)
{
    s.teams.pickSide = side;
    s.teams.sideLook = look;
    SaveTeamDefaults(store, s.teamDefaults);
}

void PointToVisitingTeam(Session& s, const DataStore& store) { selectSide(s, store, TeamSide::Visiting, SideLook::Pointed); }

void pickTeam(Session& s, const DataStore& store, const std::string& entry)
{
    s.TeamsChanged = 1;
    const std::string identity = TeamIdentity(entry, s.gameTeams);
    if (s.teams.pickSide == TeamSide::Home) {
        s.gameTeams.HomeTeam = identity;
        s.teams.HomeTeamShort = TeamShort(identity);
    } else {
        s.gameTeams.VisitingTeam = identity;
        s.teams.VisitingTeamShort = TeamShort(identity);
    }
    ++s.teams.TeamPickCount;
    selectSide(s, store, s.teams.TeamPickCount % 2 == 0 ? TeamSide::Home : TeamSide::Visiting, SideLook::Picked);
}

ApplyOutcome applyTeams(Session& s, const DataStore& store)
{
    GameTeams& g = s.gameTeams;
    if (g.VisitingTeam.empty() || g.HomeTeam.empty())
        return ApplyOutcome::MissingTeam;
    if (!sameTypeOfGame(g.VisitingTeam, g.HomeTeam))
        return ApplyOutcome::DifferentType;

    g.GameGender = option(s.teams.classification.gender).word;
    s.teamNames.HomeTeamName = TeamName(g.HomeTeam, g.GameGender);
    s.teamNames.VisitingTeamName = TeamName(g.VisitingTeam, g.GameGender);
    TeamCodePair codes = DeriveTeamCodes(s.teamNames.HomeTeamName, s.teamNames.VisitingTeamName);
    s.teamCodes.HomeTeamCode = codes.HomeTeamCode;
    s.teamCodes.VisitingTeamCode = codes.VisitingTeamCode;
    SaveTeamCodes(store, s.teamCodes);
    SaveTeamsList(store, s.teamList);
    g.RosterRowSpacing = static_cast<std::int16_t>(rosterRowSpacing(s.teams.classification));
    SaveGameTeams(store, g);
    SaveNoGenderTeams(store, s.teamNames);
    EnsureVisitorRosterFile(s, store);
    EnsureHomeRosterFile(s, store);
    s.log.HomeGoals = 0; // the game log's return counts them again
    s.log.VisitingGoals = 0;
    return ApplyOutcome::Applied;
}

} // namespace tf
