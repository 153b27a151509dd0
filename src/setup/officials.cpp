#include "setup/officials.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

void EnsureOfficialsFile(const DataStore& store) { loadListOrCreate(store, paths::OfficialsListFile, 1001); }
void EnsureGameOfficialsFile(const DataStore& store) { loadListOrCreate(store, paths::GameOfficialsFile, 5); }
void EnsureGameRefereesFile(const DataStore& store) { loadListOrCreate(store, paths::GameRefereesFile, 4); }
void EnsureGameLinesmenFile(const DataStore& store) { loadListOrCreate(store, paths::GameLinesmenFile, 3); }

} // namespace tf
