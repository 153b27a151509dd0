#pragma once

#include "core/named_text.h"
#include "log/game_log.h"
#include "log/log_state.h"
#include "scoring/goalie_shots.h"
#include "teams/game_teams.h"

#include <string>

namespace tf {

// The outcome of comparing the grid with the score: for each side and period
// the goaltenders' SOG minus their saves must equal the other side's goals;
// a side with shots on its empty net is compared on its totals alone, the
// empty-net shots added. The message is that of the last failed comparison.
struct ShotsCheck {
    bool mismatch = false;
    NamedText message; // the team's name in it marked
};

ShotsCheck VerifyShotsAndSaves(const GoalieShotsCells& cells, const LogState& score, const TeamNames& names);

// A game with a shootout line in either grid is never warned about.
bool HasShootoutLine(const GameLogGrid& main, const GameLogGrid& overflow);

} // namespace tf
