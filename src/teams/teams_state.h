#pragma once

#include "core/game_times.h"
#include "teams/classification.h"
#include "teams/game_roster.h"

#include <cstdint>
#include <string>

namespace tf {

enum class TeamSide { Visiting, Home };
// How the two side options of the Teams window were last painted: by a
// click, by the move after a pick, or by a change of classification.
enum class SideLook { Clicked, Picked, Pointed };

// Shared values of this part of the program that other parts read or set.
struct TeamsState {
    Classification classification; // the Teams window's selected options
    std::string GameLevel;
    std::string AgeFolder; // age-group folder of roster and coach files
    std::string HomeTeamShort;
    std::string VisitingTeamShort;
    TeamSide pickSide = TeamSide::Home; // the side the next pick goes to
    SideLook sideLook = SideLook::Clicked;
    std::int16_t TeamPickCount = 1;
    GameTimes times; // game start and end times
    GameRosterState gameRosters; // starters, alternates and the unchosen lines of both teams
};

} // namespace tf
