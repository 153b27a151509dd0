#include "teams/team_defaults.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

static std::vector<Field> defaultFields(TeamDefaults& d)
{
    return {textField(d.DefaultAge), textField(d.DefaultLevel), textField(d.DefaultGender)};
}

void LoadTeamDefaults(const DataStore& store, TeamDefaults& defaults)
{
    if (readFields(store, paths::TeamDefaultsFile, defaultFields(defaults)))
        return;
    defaults = TeamDefaults{"High School", "Varsity", "Boys"};
    rewrite(store, paths::TeamDefaultsFile, writeFields(defaultFields(defaults)));
}

bool SaveTeamDefaults(const DataStore& store, const TeamDefaults& defaults)
{
    return saveRecord(store, paths::TeamDefaultsFile, defaults, defaultFields);
}

} // namespace tf
