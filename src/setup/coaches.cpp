#include "setup/coaches.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

static std::vector<Field> coachFields(HeadCoaches& c)
{
    return {textField(c.HomeHeadCoach), textField(c.VisitingHeadCoach)};
}

void LoadGameCoaches(const DataStore& store, HeadCoaches& coaches)
{
    loadOrCreate(store, paths::HeadCoachesFile, coachFields(coaches));
}

bool SaveGameCoaches(const DataStore& store, const HeadCoaches& coaches)
{
    return saveRecord(store, paths::HeadCoachesFile, coaches, coachFields);
}

void EnsureCoachesFile(const DataStore& store) { loadListOrCreate(store, paths::CoachListFile, 1000); }
void EnsureHomeAssistantCoachesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::HomeAssistantCoachesFile, 10);
}
void EnsureVisitorAssistantCoachesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::VisitorAssistantCoachesFile, 10);
}

} // namespace tf
