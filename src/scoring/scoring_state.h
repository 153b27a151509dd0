#pragma once

#include "scoring/goalie_shots.h"
#include "scoring/quality_chances.h"

#include <cstdint>
#include <string>

namespace tf {

// Which of the shots window's "Automatically Enter Goalie Times?" options
// is chosen; none until the window is opened or the first run chooses.
enum class AutoTimesOption { None, Yes, No };

// Shared values of this part of the program that other parts read or set.
struct ScoringState {
    // The goal being handed from an entry window to the confirmation.
    std::string GoalTypeName;
    std::string PenaltyShotGoal;                 // "no" from the goal window, "yes" from the penalty-shot window
    std::int16_t GoalFromPenaltyShotForm = 0;    // where the confirmation's Edit returns
    std::int16_t PenaltyShotMissed = 0;          // 1 after the penalty-shot window's "&No"
    std::int16_t ShootoutDecidesWinner = 0;      // 1: the shootout line counts for the score

    // Counts of the last player clicked in the goal window.
    std::int16_t GoalsInGame = 0;
    std::int16_t Assist1InGame = 0;
    std::int16_t Assist2InGame = 0;

    // Time cell (10 * line + 4) of the last line found free by a writer.
    std::int16_t LogEntryCell = 0;

    // The goaltender shots grid (the shots window shows it).
    GoalieShotsCells GoalieShots;
    // The grid is the program's: filled from its file, typed or cleared in
    // this run. Until then it is the empty grid of the start.
    bool goalieShotsHeld = false;
    std::int16_t AutoGoalieTimes = 0; // 1: goaltender times are filled in automatically
    AutoTimesOption autoTimesOption = AutoTimesOption::None;
    std::int16_t SavesMismatch = 0;   // 1 when leaving the shots window found a mismatch
    std::string ShutoutFlag;          // "1" when the side whose decision was chosen last has a shutout

    // The quality chances window's cells while it is loaded.
    QualityChances qualityChances;
    bool qualityChancesHeld = false; // filled by its window's load in this run

    // Tick counters of the blink timers.
    std::int32_t CalcFlashCount = 0;
    std::int32_t PenaltyShotFlashCount = 0;
};

} // namespace tf
