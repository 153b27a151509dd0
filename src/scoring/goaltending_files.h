#pragma once

#include "scoring/goalie_shots.h"
#include "scoring/quality_chances.h"
#include "store/data_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// Home goaltenders 1-3, visiting goaltenders 1-3, and the last regular
// period in which a first or second goaltender has shots or saves.
struct Goalies {
    std::string HomeGoalie1, HomeGoalie2, HomeGoalie3;
    std::string VisitingGoalie1, VisitingGoalie2, VisitingGoalie3;
    std::int16_t PeriodsWithShots = 0;

    // Goaltender 1-3 of a side.
    const std::string& name(TeamSide side, int goalie) const;
};

// The decision codes of both sides (see goalie_decisions.h). The home
// decision holds no value until the file is read, and when the file's
// first line is bare; it is then written back as a bare line and counts as
// no decision, as "" does.
struct GoalieDecisions {
    std::optional<std::string> HomeGoalieDecision;
    std::string VisitingGoalieDecision;
};

// The goalies file: start-up loader (a damaged file is written anew from
// memory) and the save.
void LoadGoalies(const DataStore& store, Goalies& goalies);
bool SaveGoalies(const DataStore& store, const Goalies& goalies);

// The shots grid file: 76 texts in cell order.
// Checks the 76 cells at start-up; a damaged file is written anew with the
// values read before the failure followed by empty texts.
void EnsureGoalieShotsFile(const DataStore& store);
// Reads the cells in order; false when the file holds fewer than 76 (the
// cells read so far keep their new text).
bool ReadGoalieShotsFile(const DataStore& store, GoalieShotsCells& cells);
bool SaveGoalieShotsFile(const DataStore& store, const GoalieShotsCells& cells);

// The team shots file: ten whole numbers.
bool ReadTeamShots(const DataStore& store, TeamShots& shots);
bool SaveTeamShots(const DataStore& store, const TeamShots& shots);

// Reads the two decisions and always writes the file back from memory.
void LoadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions);
// Reads them alone; false (the decisions as far as read) when it cannot.
bool ReadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions);
bool SaveGoalieDecisions(const DataStore& store, const GoalieDecisions& decisions);

// A shutout flag file ("1" or "0"): the home, visiting or cleared game's.
bool SaveShutoutFlag(const DataStore& store, std::string_view pathText, const std::string& ShutoutFlag);

// The automatic goaltender times flag (1 = filled in automatically): read
// when it can be, and always written back from memory.
void LoadAutoGoalieTimes(const DataStore& store, std::int16_t& AutoGoalieTimes);
bool SaveAutoGoalieTimes(const DataStore& store, std::int16_t AutoGoalieTimes);

// The quality chances file: twenty texts in cell order.
void EnsureQualityChancesFile(const DataStore& store);
// Sets each cell that the file has a value for; false when it cannot be read.
bool LoadQualityChances(const DataStore& store, QualityChances& chances);
// The window's load: a fresh sheet from the file. One left as it is leaves
// the sheet as the program holds it (`held`), or, held nowhere yet in the
// run, gives what the file held when the program last read it.
void FillQualityChances(const DataStore& store, QualityChances& chances, bool held);
bool SaveQualityChances(const DataStore& store, const QualityChances& chances);

// The goaltenders for a printout: false, with the values read so far, when
// the file is missing or short.
bool ReadGoalies(const DataStore& store, Goalies& goalies);

} // namespace tf
