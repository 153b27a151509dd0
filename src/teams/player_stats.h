#pragma once

#include "store/data_store.h"
#include "teams/game_roster.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The statistics window's 44 slots, each a player label and the season goal
// count typed beside it: 0-5 the visiting starters (G, LD, RD, LW, RW, C),
// 6-21 its alternates, 22-27 the home starters, 28-43 its alternates.
// Counts belong to slots, not to players.
inline constexpr int kStatsSlots = 44;
inline constexpr int kStatsTeamSlots = 22;
inline constexpr std::size_t kStatsAlternateSlots = static_cast<std::size_t>(kStatsTeamSlots) - kStartersLimit;

struct PlayerStats {
    std::array<std::string, kStatsSlots> labels;
    std::array<std::string, kStatsSlots> counts;
    bool filled = false; // by the window's opening, once in the run
};

// A roster line as the window shows it: with a two-letter position the
// grade and the blanks after it are cut ("... Sr  LW" shows "... LW").
std::string PlayerLabel(std::string_view rosterLine);

// The window's opening: every label and count replaced from the four game
// roster files and the statistics file. A missing file or a short line
// leaves its slots empty and the rest is still read, so that the counts
// saved last are always shown (and saved again) whole; a file left as it is
// leaves its slots as they were, or, at the first opening of the run, gives
// what it held when the start read it.
void FillPlayerStats(const DataStore& store, PlayerStats& stats);

// A game roster save: the team's starters and alternates, whole roster
// lines in list order, into its slots; the slots after them keep theirs.
void CopyLineupToStats(PlayerStats& stats, bool home, const std::vector<std::string>& starters,
    const std::vector<std::string>& alternates);

// The window's save: the 44 counts, then each team's 22 lines of the first
// 10 characters of a label, four blanks and the count's last two (not while
// the counts' file or one of the team's game roster files is left as it is).
void SavePlayerStats(const DataStore& store, const PlayerStats& stats);
std::string PlayerStatsLine(const std::string& label, const std::string& count);

} // namespace tf
