#pragma once

#include "store/data_store.h"

namespace tf {

// Start-up checks of the officials' master list and the game's officials.
void EnsureOfficialsFile(const DataStore& store);
void EnsureGameOfficialsFile(const DataStore& store);
void EnsureGameRefereesFile(const DataStore& store);
void EnsureGameLinesmenFile(const DataStore& store);

} // namespace tf
