/*
 * Moves players between a team's roster list, starters and alternates for the game rosters window,
 * and reads, writes and derives goaltenders from those lists. Each move takes a whole line out of
 * one list and puts it in another, so a move never duplicates a line, and it reports through
 * LineupMove. The lists are read from the starters and alternates files once per state, by
 * EnsureGameRostersLoaded; on the window's return the goaltenders are derived from the lists
 * before both teams' files are written.
 */
#include "teams/game_roster.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/roster_line.h"

#include <algorithm>

namespace tf {

namespace {

// Upper bound on lines read from each starters and alternates file.
constexpr std::size_t kGameRosterReadBound = 51;

bool valid(const std::vector<std::string>& list, int index)
{
    // A negative index, such as -1 for no selection, or one past the end is rejected.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}
bool valid(const SortedList& list, int index) { return index >= 0 && index < list.size(); }

std::string takeAt(std::vector<std::string>& list, int index)
{
    // The line is copied out before the erase removes it.
    std::string line = list[static_cast<std::size_t>(index)];
    list.erase(list.begin() + index);
    return line;
}
std::string takeAt(SortedList& list, int index)
{
    std::string line = list[index];
    list.removeAt(index);
    return line;
}

LineupMove noSelection()
{
    LineupMove move;
    move.message = "No Player Selected";
    return move;
}

void saveLineup(const DataStore& store, const TeamLineup& team, const char* masterFile,
    const char* startersFile, const char* alternatesFile)
{
    // The roster list file is skipped when the roster could not be read, so a list kept from
    // earlier does not overwrite it.
    if (!team.rosterUnread)
        store.save(masterFile, listWriter(team.master.items()));
    store.save(startersFile, listWriter(team.starters));
    store.save(alternatesFile, listWriter(team.alternates.items()));
}

void dropEmptyFirst(std::vector<std::string>& list)
{
    // Only one leading empty entry is dropped; later empty entries stay.
    if (!list.empty() && list.front().empty())
        list.erase(list.begin());
}
void dropEmptyFirst(SortedList& list)
{
    if (!list.empty() && list[0].empty())
        list.removeAt(0);
}

void setTeamGoalies(const TeamLineup& team, std::string& first, std::string& second, std::string& third)
{
    // Each goaltending starter overwrites first, so the last one in starting order is kept.
    for (const std::string& line : team.starters)
        if (isGoaltender(line))
            first = PlayerText(line);
    std::string* alternates[] = {&second, &third};
    std::size_t found = 0;
    // Alternates are visited in sorted order; the first goaltender fills second, the next fills
    // third, and any more are ignored. Slots with no goaltender found keep what they held.
    for (const std::string& line : team.alternates.items())
        if (found < 2 && isGoaltender(line))
            *alternates[found++] = PlayerText(line);
}

} // namespace

int AlternatesLimitFor(bool collegiate, bool juniors, bool mjhl)
{
    // Checked before Collegiate, so juniors and collegiate both true below MJHL gives 16; Juniors
    // at MJHL goes on to the Collegiate test, then to 14.
    if (juniors && !mjhl)
        return 16;
    if (collegiate)
        return 15;
    return 14;
}

LineupMove moveToStarters(TeamLineup& team, int masterIndex)
{
    if (!valid(team.master, masterIndex))
        return noSelection();
    LineupMove move;
    // The limit is tested before the player is taken, so a refused move leaves the roster list
    // intact.
    if (team.starters.size() >= kStartersLimit) {
        move.message = "You Are Limited to 6 Starters";
        return move;
    }
    team.starters.push_back(takeAt(team.master, masterIndex));
    move.moved = true;
    // The move stands even when this warning is set: moved is true and the message only advises.
    // The check looks at the first starter, so it repeats on each later move while that starter is
    // not a goaltender.
    if (!isGoaltender(team.starters.front()))
        move.message = "The First Player Entered Must be Designated as a Goaltender";
    return move;
}

LineupMove moveToAlternates(TeamLineup& team, int masterIndex, int alternatesLimit)
{
    if (!valid(team.master, masterIndex))
        return noSelection();
    LineupMove move;
    if (team.alternates.size() >= alternatesLimit) {
        move.message = "You Are Limited to " + std::to_string(alternatesLimit) + " Alternates";
        return move;
    }
    team.alternates.add(takeAt(team.master, masterIndex));
    move.moved = true;
    // After the erase the same index names the following entry, which is selected if it exists.
    // Example: taking index 4 of five entries leaves four, index 4 is out of range, and nothing is
    // selected.
    if (valid(team.master, masterIndex))
        move.selectMaster = masterIndex;
    return move;
}

namespace {

// Back into the roster list, at its place there.
template <class List>
LineupMove moveBack(TeamLineup& team, List& from, int index)
{
    if (!valid(from, index))
        return noSelection();
    // The roster list is sorted, so the player returns at his sorted place, not where he was taken
    // from.
    team.master.add(takeAt(from, index));
    LineupMove move;
    move.moved = true;
    return move;
}

} // namespace

LineupMove moveFromStarters(TeamLineup& team, int startersIndex)
{
    return moveBack(team, team.starters, startersIndex);
}

LineupMove moveFromAlternates(TeamLineup& team, int alternatesIndex)
{
    return moveBack(team, team.alternates, alternatesIndex);
}

void fillMaster(TeamLineup& team, const std::vector<std::string>& rosterLines)
{
    // A chosen player is known by his fields: the first run's game rosters
    // hold two blanks before the grade where the roster holds four.
    std::vector<RosterFields> chosen;
    // Chosen players are gathered as split fields so that lines differing only in blanks still
    // match.
    for (const std::string& line : team.starters)
        chosen.push_back(splitRosterLine(line));
    for (const std::string& line : team.alternates.items())
        chosen.push_back(splitRosterLine(line));
    team.master.clear();
    for (const std::string& line : rosterLines) {
        if (line.empty())
            continue;
        // Each chosen entry cancels one roster line and is then removed, so two identical roster
        // lines with one of them chosen leave one in the list.
        auto already = std::find(chosen.begin(), chosen.end(), splitRosterLine(line));
        if (already != chosen.end()) {
            chosen.erase(already);
            continue;
        }
        team.master.add(line);
    }
}

void SaveHomeLineup(const DataStore& store, const TeamLineup& home)
{
    saveLineup(store, home, paths::HomeMasterFile, paths::HomeStartersFile, paths::HomeAlternatesFile);
}

void SaveVisitorLineup(const DataStore& store, const TeamLineup& visitor)
{
    saveLineup(store, visitor, paths::VisitorMasterFile, paths::VisitorStartersFile, paths::VisitorAlternatesFile);
}

void LoadGameRosters(const DataStore& store, TeamLineup& home, TeamLineup& visitor)
{
    // Loaded once a run: a file left as it is gives what the start read of
    // it, and one never read leaves its list as it was.
    auto read = [&store](const char* pathText) {
        return readListAsLastKnown(store, pathText, kGameRosterReadBound);
    };
    // A read that gives no lines leaves that list as it was.
    if (auto lines = read(paths::HomeStartersFile))
        home.starters = *lines;
    if (auto lines = read(paths::VisitorStartersFile))
        visitor.starters = *lines;
    if (auto lines = read(paths::HomeAlternatesFile))
        home.alternates = SortedList(*lines);
    if (auto lines = read(paths::VisitorAlternatesFile))
        visitor.alternates = SortedList(*lines);
    // Also applied to lists left as they were, so a leading empty entry is dropped either way.
    dropEmptyFirst(home.alternates);
    dropEmptyFirst(visitor.alternates);
    dropEmptyFirst(home.starters);
    dropEmptyFirst(visitor.starters);
}

void SetGoaliesFromLineups(const TeamLineup& home, const TeamLineup& visitor, Goalies& goalies)
{
    // Cleared first because setTeamGoalies writes only the slots for which it finds goaltenders.
    goalies.HomeGoalie1.clear();
    goalies.HomeGoalie2.clear();
    goalies.HomeGoalie3.clear();
    goalies.VisitingGoalie1.clear();
    goalies.VisitingGoalie2.clear();
    goalies.VisitingGoalie3.clear();
    setTeamGoalies(home, goalies.HomeGoalie1, goalies.HomeGoalie2, goalies.HomeGoalie3);
    setTeamGoalies(visitor, goalies.VisitingGoalie1, goalies.VisitingGoalie2, goalies.VisitingGoalie3);
}

void EnsureGameRostersLoaded(const DataStore& store, GameRosterState& rosters)
{
    // The flag makes this a single read per state; later calls keep the lists as edited.
    if (rosters.loaded)
        return;
    LoadGameRosters(store, rosters.home, rosters.visitor);
    rosters.loaded = true;
}

void ReturnFromGameRosters(const DataStore& store, GameRosterState& rosters, Goalies& goalies)
{
    EnsureGameRostersLoaded(store, rosters);
    // Goaltenders are derived into a copy and copied over per file: where the store refuses saves
    // to a list's file, the matching goaltender keeps its old value.
    Goalies chosen = goalies;
    SetGoaliesFromLineups(rosters.home, rosters.visitor, chosen);
    // A list whose file is left as it is names the goaltenders it held.
    auto fromList = [&store](const char* pathText, std::string& goalie, const std::string& fromLineup) {
        if (!store.refusesSaves(pathText))
            goalie = fromLineup;
    };
    fromList(paths::HomeStartersFile, goalies.HomeGoalie1, chosen.HomeGoalie1);
    fromList(paths::HomeAlternatesFile, goalies.HomeGoalie2, chosen.HomeGoalie2);
    fromList(paths::HomeAlternatesFile, goalies.HomeGoalie3, chosen.HomeGoalie3);
    fromList(paths::VisitorStartersFile, goalies.VisitingGoalie1, chosen.VisitingGoalie1);
    fromList(paths::VisitorAlternatesFile, goalies.VisitingGoalie2, chosen.VisitingGoalie2);
    fromList(paths::VisitorAlternatesFile, goalies.VisitingGoalie3, chosen.VisitingGoalie3);
    // Goaltenders are written before the lineups, and both teams are saved on every return.
    SaveGoalies(store, goalies);
    SaveHomeLineup(store, rosters.home);
    SaveVisitorLineup(store, rosters.visitor);
}

} // namespace tf
