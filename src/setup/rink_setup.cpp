/*
 * Loads, reads, saves and clears the rink setup texts, all through one list of text fields bound
 * to RinkTimeAtt. The held flags are set only after a load that was not unreadable, a full read,
 * or a clear.
 */
#include "setup/rink_setup.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

static std::vector<Field> rinkFields(RinkSetup& setup) { return textFields(setup.RinkTimeAtt); }

void EnsureAttendanceFile(const DataStore& store, RinkSetup& setup)
{
    // Any outcome but Unreadable marks every text held.
    if (loadOrCreate(store, paths::RinkSetupFile, rinkFields(setup)) != LoadOutcome::Unreadable)
        setup.held.fill(true);
}

bool ReadRinkSetup(const DataStore& store, RinkSetup& setup)
{
    if (!readFields(store, paths::RinkSetupFile, rinkFields(setup)))
        return false;
    setup.held.fill(true);
    return true;
}

bool SaveRinkSetup(const DataStore& store, const RinkSetup& setup)
{
    return saveRecord(store, paths::RinkSetupFile, setup, rinkFields);
}

void ClearRinkSetup(RinkSetup& setup)
{
    for (int i = 0; i <= 4; ++i) {
        setup.RinkTimeAtt[i].clear();
        setup.held[i] = true; // cleared by the scorekeeper: empty is what the program holds
    }
}

} // namespace tf
