#pragma once

#include "store/data_store.h"

#include <array>
#include <cstdint>
#include <string>

namespace tf {

// Home goaltenders 1-3, visiting goaltenders 1-3, and the last regular
// period in which a first or second goaltender has shots or saves.
struct Goalies {
    std::string HomeGoalie1, HomeGoalie2, HomeGoalie3;
    std::string VisitingGoalie1, VisitingGoalie2, VisitingGoalie3;
    std::int16_t PeriodsWithShots = 0;
};

struct GoalieDecisions {
    std::string HomeGoalieDecision;
    std::string VisitingGoalieDecision;
};

void LoadGoalies(const DataStore& store, Goalies& goalies);
bool SaveGoalies(const DataStore& store, const Goalies& goalies);

// Checks the 76 cells of the shots grid file; a damaged file is written anew
// with the values read before the failure followed by empty texts.
void EnsureGoalieShotsFile(const DataStore& store);

// Reads the two decisions and always writes the file back from memory.
void LoadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions);
bool SaveGoalieDecisions(const DataStore& store, const GoalieDecisions& decisions);

void EnsureQualityChancesFile(const DataStore& store);

// The goaltenders for a printout: false when the file is missing or short.
bool ReadGoalies(const DataStore& store, Goalies& goalies);

} // namespace tf
