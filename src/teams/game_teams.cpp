/*
 * Binds three team records to their files, each through one field list. The list names the
 * record's fields in file order, and the load, save and read functions all hand that same list to
 * the store helpers. That shared list is why a record is read back in the order it was written.
 */
#include "teams/game_teams.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

// The field list of the teams-of-the-game record: six texts, then the row spacing as a number.
// Adding or moving a field here changes the file layout for load, save and read together.
static std::vector<Field> gameTeamFields(GameTeams& t)
{
    return {textField(t.HomeTeam), textField(t.VisitingTeam), textField(t.GameGender),
        textField(t.GameLevelCode), textField(t.GameAge), textField(t.GameAgeCode),
        numberField(t.RosterRowSpacing)};
}

static std::vector<Field> nameFields(TeamNames& n)
{
    return {textField(n.HomeTeamName), textField(n.VisitingTeamName)};
}

static std::vector<Field> codeFields(TeamCodes& c)
{
    return {textField(c.HomeTeamCode), textField(c.VisitingTeamCode)};
}

void LoadGameTeams(const DataStore& store, GameTeams& teams)
{
    // Unlike the two loaders below, this one goes through loadAndWriteBack, so the file is
    // rewritten from the record even when it was read whole.
    loadAndWriteBack(store, paths::GameTeamsFile, gameTeamFields(teams));
}

bool SaveGameTeams(const DataStore& store, const GameTeams& teams)
{
    // saveRecord is given the builder rather than a built list, because the builders take a
    // non-const record and `teams` is const here.
    return saveRecord(store, paths::GameTeamsFile, teams, gameTeamFields);
}

void LoadNoGenderTeams(const DataStore& store, TeamNames& names)
{
    loadOrCreate(store, paths::TeamNamesFile, nameFields(names));
}

bool SaveNoGenderTeams(const DataStore& store, const TeamNames& names)
{
    return saveRecord(store, paths::TeamNamesFile, names, nameFields);
}

void LoadTeamCodes(const DataStore& store, TeamCodes& codes)
{
    loadOrCreate(store, paths::TeamCodesFile, codeFields(codes));
}

bool SaveTeamCodes(const DataStore& store, const TeamCodes& codes)
{
    return saveRecord(store, paths::TeamCodesFile, codes, codeFields);
}

bool ReadGameTeams(const DataStore& store, GameTeams& teams)
{
    // The same field list as LoadGameTeams, so a printout reads exactly the fields the window
    // loads, in the same order.
    return readFields(store, paths::GameTeamsFile, gameTeamFields(teams));
}

bool ReadNoGenderTeams(const DataStore& store, TeamNames& names)
{
    return readFields(store, paths::TeamNamesFile, nameFields(names));
}

bool ReadTeamCodes(const DataStore& store, TeamCodes& codes)
{
    return readFields(store, paths::TeamCodesFile, codeFields(codes));
}

} // namespace tf
