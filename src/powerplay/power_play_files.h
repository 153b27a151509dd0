#pragma once

#include "store/data_store.h"
#include "store/load_or_create.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tf {

// Reads the automatic power-play calculator flag and always writes it back.
void LoadPowerPlayRunner(const DataStore& store, std::int16_t& UseAutoPPCalculator);
// Reads the flag alone; false (the flag unchanged) when the file cannot be read.
bool ReadPowerPlayRunner(const DataStore& store, std::int16_t& UseAutoPPCalculator);
bool SavePowerPlayRunner(const DataStore& store, std::int16_t UseAutoPPCalculator);

// The special-teams summary: per side (home first) time on power play and
// attempts (texts), power-play, shorthanded and empty-net goals and
// penalties (numbers), penalty minutes (texts).
struct SpecialTeamsSummary {
    std::string HomePPTimeText, VisitingPPTimeText;
    std::string HomePPAttemptsText, VisitingPPAttemptsText;
    std::int16_t HomePPGoals = 0, VisitingPPGoals = 0;
    std::int16_t HomeSHGoals = 0, VisitingSHGoals = 0;
    std::int16_t HomeENGoals = 0, VisitingENGoals = 0;
    std::int16_t HomePenaltyCount = 0, VisitingPenaltyCount = 0;
    std::string HomePenaltyMinutesText, VisitingPenaltyMinutesText;
};

// Reads as many values as the file holds; false when it could not be read
// whole (the values not read keep what they held).
bool ReadSpecialTeamsSummary(const DataStore& store, SpecialTeamsSummary& summary);
bool SaveSpecialTeamsSummary(const DataStore& store, const SpecialTeamsSummary& summary);
// The four power-play texts of the summary, kept from one start to the next.
bool ReadPowerPlayTemp(const DataStore& store, SpecialTeamsSummary& summary);
// Reads the four texts; a file that cannot be read whole is written anew
// from the values in memory (those read before the failure included).
LoadOutcome LoadPowerPlayTemp(const DataStore& store, SpecialTeamsSummary& summary);
bool SavePowerPlayTemp(const DataStore& store, const SpecialTeamsSummary& summary);

} // namespace tf
