#pragma once

#include "log/game_log.h"
#include "powerplay/power_play_calculator.h"
#include "powerplay/power_play_files.h"
#include "teams/game_teams.h"

#include <string>
#include <string_view>

namespace tf {

// What one penalty text adds to its side: penalties (the line itself and
// each added "+10", "+GMC" or "+GEJ") and penalty minutes in half minutes.
struct PenaltyTally {
    int penalties = 0;
    int halfMinutes = 0;
};
PenaltyTally TallyPenaltyText(std::string_view text);

// Penalty minutes as the summary shows them: whole minutes and ":00" or ":30".
std::string PenaltyMinutesText(int halfMinutes);

// Counts both sides' goals, penalties and penalty minutes over every line of
// both grids into the summary; its four power-play texts are left as they are.
void CountSpecialTeams(
    const GameLogGrid& main, const GameLogGrid& overflow, const TeamCodes& codes, SpecialTeamsSummary& counts);

// The summary's four power-play texts from the calculator's figures.
void SetPowerPlayTexts(const PowerPlayFigures& figures, SpecialTeamsSummary& summary);

} // namespace tf
