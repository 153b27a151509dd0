#pragma once

#include "store/data_store.h"

#include <array>
#include <string>

namespace tf {

// Per team (home first) overall and conference wins, losses and ties, then
// per team the next game's "H" or "A", its date and the opponent.
struct TeamRecords {
    static constexpr int kCount = 18;
    std::array<std::string, kCount> boxes;
};

// Reads the eighteen texts into the buffer and, when all were read, into the
// record; a short or missing file is written anew from the buffer.
void LoadRecords(const DataStore& store, TeamRecords& RecordsBuffer, TeamRecords& records);
bool SaveRecords(const DataStore& store, const TeamRecords& records);
void ClearRecords(TeamRecords& records);

} // namespace tf
