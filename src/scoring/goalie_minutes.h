#pragma once

#include "log/game_log.h"
#include "scoring/goalie_shots.h"
#include "setup/period_lengths.h"

#include <array>
#include <optional>
#include <string>

namespace tf {

// The overtime played, as whole minutes and the seconds beyond them.
struct OvertimePlayed {
    int minutes = 0;
    int seconds = 0;
};

// The overtime played, worked out from the lengths (nullopt when they could
// not be read), the last line of the main game log and the score: a goal
// in an overtime ends it at that goal's time; otherwise every overtime set
// up was played in full; a tied game counts every overtime minute set up.
// Whatever cannot be determined counts 0.
OvertimePlayed ComputeOvertimePlayed(const std::optional<PeriodLengths>& lengths, const GameLogGrid& mainLog,
    int homeGoals, int visitingGoals);

// One side's goaltender times and periods played. With `automatic`, each
// named goaltender is credited with every period whose SOG cell holds a
// positive number or the text "0": a regular period's full length, the
// overtime played for the overtimes. A goaltender without a name keeps no
// SOG, time or periods played, whatever the choice.
void ComputeGoalieMinutes(TeamSide side, GoalieShotsCells& cells, const std::array<bool, kGoaliesPerSide>& named,
    bool automatic, const PeriodLengths& lengths, OvertimePlayed overtime);

} // namespace tf
