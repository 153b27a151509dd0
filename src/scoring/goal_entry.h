#pragma once

#include "log/game_log.h"
#include "setup/period_lengths.h"
#include "store/data_store.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

// A side's game roster as the entry windows list it: the starters file, then
// the alternates file, at most 100 lines of each.
struct SideRoster {
    std::vector<std::string> starters;
    std::vector<std::string> alternates;
};
SideRoster ReadSideRoster(const DataStore& store, bool home);

// The player texts of both files, sorted as the lists keep them (without
// regard to case).
std::vector<std::string> SortedPlayerTexts(const SideRoster& roster);

// Goals and assists of a player for a side among the main grid's lines,
// counting the one being entered.
int GoalsInGameOf(const GameLogGrid& main, const std::string& teamCode, const std::string& playerText);
int AssistsInGameOf(const GameLogGrid& main, const std::string& teamCode, const std::string& playerText);

// The scorer's season goals from the season-goals lines, this game's goals
// added; 0 for a scorer not on file.
int SeasonGoalTotal(const std::vector<std::string>& seasonLines, const std::string& scorerText,
    int goalsInGame);
std::vector<std::string> ReadSeasonGoals(const DataStore& store, bool home);

// A shootout is entered at the end of the last period that has a length.
// CurrentPeriod becomes that period's key ("OT1" for the first overtime) or,
// when no period has a length, stays as it was; the period list and the
// minutes are selected only for one of the fourteen keys.
struct ShootoutTime {
    std::string CurrentPeriod;
    std::optional<std::string> periodLabel;
    std::optional<int> minutes;
};
ShootoutTime ShootoutTimeOf(const PeriodLengths& lengths, const std::string& CurrentPeriod);

} // namespace tf
