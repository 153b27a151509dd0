#pragma once

#include "powerplay/power_play_files.h"

namespace tf {

// Shared values of this part of the program that other parts read or set.
struct PowerPlayState {
    // The fourteen special-teams values as last taken from the power-play
    // window or read from the summary file.
    SpecialTeamsSummary SpecialTeamsTally;
};

} // namespace tf
