/*
 * Loads, saves and clears the eighteen record texts, bound to their file as text fields.
 */
#include "setup/records.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

static std::vector<Field> recordFields(TeamRecords& r) { return textFields(r.boxes); }

void LoadRecords(const DataStore& store, TeamRecords& RecordsBuffer, TeamRecords& records)
{
    // records changes only on a full read; otherwise it keeps its texts.
    if (loadOrCreate(store, paths::TeamRecordsFile, recordFields(RecordsBuffer)) == LoadOutcome::Read)
        records = RecordsBuffer;
}

bool SaveRecords(const DataStore& store, const TeamRecords& records)
{
    return saveRecord(store, paths::TeamRecordsFile, records, recordFields);
}

void ClearRecords(TeamRecords& records) { records = TeamRecords{}; }

} // namespace tf
