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
    // A file left as it is once the program holds defaults keeps them: they
    // are the game's classification, which its teams' names are cut by.
    const bool held = !defaults.DefaultAge.empty() || !defaults.DefaultLevel.empty() || !defaults.DefaultGender.empty();
    if (!held || !store.refusesSaves(paths::TeamDefaultsFile))
        defaults = TeamDefaults{"High School", "Varsity", "Boys"};
    rewrite(store, paths::TeamDefaultsFile, writeFields(defaultFields(defaults)));
}

bool SaveTeamDefaults(const DataStore& store, const TeamDefaults& defaults)
{
    return saveRecord(store, paths::TeamDefaultsFile, defaults, defaultFields);
}

} // namespace tf
