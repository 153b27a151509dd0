#pragma once

#include "scoring/goaltending_files.h"
#include "setup/sorted_list.h"
#include "store/data_store.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tf {

// One team's lists of the game rosters window: the roster players not yet
// chosen (sorted), the starters in the order chosen (G, LD, RD, LW, RW, C)
// and the alternates (sorted). Every entry is a whole roster line.
struct TeamLineup {
    SortedList master;
    std::vector<std::string> starters;
    SortedList alternates;
    // The team's roster file could not be read when the roster list was to
    // be filled: the list keeps what it held, and its file is not written.
    bool rosterUnread = false;
};

inline constexpr std::size_t kStartersLimit = 6;
// The starters' positions, in the order they are chosen.
inline constexpr std::array<const char*, kStartersLimit> kStarterPositions = {"G", "LD", "RD", "LW", "RW", "C"};

// 14 alternates; 15 for Collegiate; 16 for Juniors below the MJHL level.
int AlternatesLimitFor(bool collegiate, bool juniors, bool mjhl);

// A move between lists. A refused move changes nothing; `selectMaster` is
// the roster list entry to select afterwards (-1 none).
struct LineupMove {
    bool moved = false;
    std::optional<std::string> message;
    int selectMaster = -1;
};
LineupMove moveToStarters(TeamLineup& team, int masterIndex);
LineupMove moveToAlternates(TeamLineup& team, int masterIndex, int alternatesLimit);
LineupMove moveFromStarters(TeamLineup& team, int startersIndex);
LineupMove moveFromAlternates(TeamLineup& team, int alternatesIndex);

// Fills the roster list from a team's roster file lines (empty lines
// skipped), leaving out one entry for each player already chosen, however
// many blanks stand before his grade.
void fillMaster(TeamLineup& team, const std::vector<std::string>& rosterLines);

// Writes the team's roster list, starters and alternates files. The copies
// for the announcer's lineups screen and the statistics window are made by
// the game rosters window, through those windows.
void SaveHomeLineup(const DataStore& store, const TeamLineup& home);
void SaveVisitorLineup(const DataStore& store, const TeamLineup& visitor);

// The starters and alternates as the game roster files hold them, an empty
// first line dropped (a file written anew at start holds one); a file left
// as it is leaves its list as it was.
void LoadGameRosters(const DataStore& store, TeamLineup& home, TeamLineup& visitor);

// The goaltenders of the game: a team's last starter ending in "G" and its
// first two alternates ending in "G", as player texts; the rest empty.
void SetGoaliesFromLineups(const TeamLineup& home, const TeamLineup& visitor, Goalies& goalies);

// The game rosters window's lists, kept while the window is hidden, and
// the limit of alternates set each time it is opened.
struct GameRosterState {
    TeamLineup home;
    TeamLineup visitor;
    int AlternatesLimit = 14;
    bool loaded = false; // starters and alternates read from their files
};

// The window's first load: the game roster files into the lists.
void EnsureGameRostersLoaded(const DataStore& store, GameRosterState& rosters);

// The window's return: the goaltenders from the lineups (their file
// written, the periods with shots kept; a lineup whose file is left as it is
// keeps its goaltenders as they were), then both teams saved.
void ReturnFromGameRosters(const DataStore& store, GameRosterState& rosters, Goalies& goalies);

} // namespace tf
