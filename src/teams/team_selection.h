#pragma once

#include "core/named_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct Session;
struct GameTeams;
class DataStore;
enum class TeamSide;
enum class SideLook;

// The team name, a blank, the gender word, a blank, the age code, a blank
// and the level code, as they stand now.
std::string TeamIdentity(const std::string& name, const GameTeams& classification);
// The identity without its last 12 characters; empty when it is no longer.
std::string TeamShort(const std::string& identity);
// The identity without its gender and codes, cut by the given gender word.
std::string TeamName(const std::string& identity, const std::string& gender);
// An identity, and its short form, as lines whose team name may be
// shortened where they are shown, the gender and codes kept whole.
NamedText IdentityLine(const std::string& identity);
NamedText ShortIdentityLine(const std::string& identity);
// Both identities end in the same blank, age code, blank and level code.
bool sameTypeOfGame(const std::string& a, const std::string& b);

// A typed team name checked before it joins the list.
struct NewTeamName {
    enum class Verdict { Accepted, Empty, Refused } verdict;
    std::string name;    // the trimmed name
    std::string message; // why it was refused
};
NewTeamName checkNewTeamName(std::string_view typed);

// The list of teams keeps its names sorted without regard to case; a name
// added after an equal one stands after it.
void sortTeamList(std::vector<std::string>& list);
void insertTeamSorted(std::vector<std::string>& list, const std::string& name);
bool SaveTeamsList(const DataStore& store, const std::vector<std::string>& list);
// Replaces the session's list with the file's names; an unreadable file
// leaves it as it was.
bool LoadTeamsList(Session& s, const DataStore& store);

// The side options of the Teams window.
void selectSide(Session& s, const DataStore& store, TeamSide side, SideLook look);
void PointToVisitingTeam(Session& s, const DataStore& store);
// A pick: the entry becomes the identity of the selected side, and the
// selection moves to the side of the next pick.
void pickTeam(Session& s, const DataStore& store, const std::string& entry);

// The model's share of applying the picked pair: the checks, names, codes,
// pitch, the teams-of-the-game files and both roster files. A refused pair
// changes nothing.
enum class ApplyOutcome { Applied, MissingTeam, DifferentType };
ApplyOutcome applyTeams(Session& s, const DataStore& store);

} // namespace tf
