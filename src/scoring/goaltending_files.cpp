/*
 * Reads and writes the goaltending files of a game: goaltender names, the shots grid, team shots,
 * decisions, shutout flags, the automatic times flag and the quality chances sheet. The goalies
 * and team shots records are each described once as a list of fields bound to the struct's
 * members, and that one list serves load, read and save, so its order is the file's line order.
 * Decisions are read line by line instead, because the home line may be bare.
 */
#include "scoring/goaltending_files.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/teams_state.h"

namespace tf {

namespace {

constexpr std::size_t kQualityChancesBound = QualityChances::kCells;

std::vector<Field> goalieFields(Goalies& g)
{
    // Home 1-3, visiting 1-3, then PeriodsWithShots; reordering these changes the file layout for
    // reading and saving at once.
    return {textField(g.HomeGoalie1), textField(g.HomeGoalie2), textField(g.HomeGoalie3),
        textField(g.VisitingGoalie1), textField(g.VisitingGoalie2), textField(g.VisitingGoalie3),
        numberField(g.PeriodsWithShots)};
}

std::vector<Field> teamShotFields(TeamShots& shots)
{
    // One number field per team shot, bound by reference, so a read fills values in file order:
    // home periods 1-4, home total, then the visitors' five.
    std::vector<Field> fields;
    for (std::int16_t& value : shots.values)
        fields.push_back(numberField(value));
    return fields;
}

DataWriter decisionsWriter(const GoalieDecisions& d)
{
    DataWriter out;
    // A home decision holding no value goes out through textOrBlank rather than text;
    // ReadGoalieDecisions turns a bare first line back into no value.
    if (d.HomeGoalieDecision)
        out.text(*d.HomeGoalieDecision);
    else
        out.textOrBlank("");
    out.text(d.VisitingGoalieDecision);
    return out;
}

} // namespace

const std::string& Goalies::name(TeamSide side, int goalie) const
{
    const std::string* names[] = {&HomeGoalie1, &HomeGoalie2, &HomeGoalie3, &VisitingGoalie1, &VisitingGoalie2,
        &VisitingGoalie3};
    // Home starts at slot 0, visiting at 3, and goalie must be 1-3; visiting goaltender 2 gives 3
    // + 2 - 1 = 4, VisitingGoalie2.
    return *names[(side == TeamSide::Home ? 0 : 3) + goalie - 1];
}

void LoadGoalies(const DataStore& store, Goalies& goalies)
{
    loadOrCreate(store, paths::GoaliesFile, goalieFields(goalies));
}

bool ReadGoalies(const DataStore& store, Goalies& goalies)
{
    return readFields(store, paths::GoaliesFile, goalieFields(goalies));
}

bool SaveGoalies(const DataStore& store, const Goalies& goalies)
{
    return saveRecord(store, paths::GoaliesFile, goalies, goalieFields);
}

void EnsureGoalieShotsFile(const DataStore& store)
{
    // The scratch cells only carry what is read into a rewrite; they are dropped afterwards.
    GoalieShotsCells scratch;
    loadOrCreate(store, paths::GoalieShotsFile, textFields(scratch));
}

bool ReadGoalieShotsFile(const DataStore& store, GoalieShotsCells& cells)
{
    return readFields(store, paths::GoalieShotsFile, textFields(cells));
}

bool SaveGoalieShotsFile(const DataStore& store, const GoalieShotsCells& cells)
{
    return store.save(paths::GoalieShotsFile, listWriter({cells.begin(), cells.end()}));
}

bool ReadTeamShots(const DataStore& store, TeamShots& shots)
{
    return readFields(store, paths::TeamShotsFile, teamShotFields(shots));
}

bool SaveTeamShots(const DataStore& store, const TeamShots& shots)
{
    return saveRecord(store, paths::TeamShotsFile, shots, teamShotFields);
}

bool ReadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions)
{
    auto reader = store.open(paths::GoalieDecisionsFile);
    if (!reader)
        return false;
    // The bare line is consumed so that the next read lands on the visiting line.
    if (reader->atBareLine()) {
        reader->readText();
        decisions.HomeGoalieDecision.reset();
    } else if (auto home = reader->readText()) {
        decisions.HomeGoalieDecision = *home;
    } else {
        return false;
    }
    auto visiting = reader->readText();
    if (!visiting)
        return false;
    decisions.VisitingGoalieDecision = *visiting;
    return true;
}

void LoadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions)
{
    // Both branches write the decisions as held after the read, one through save and one through
    // rewrite.
    if (ReadGoalieDecisions(store, decisions))
        SaveGoalieDecisions(store, decisions);
    else
        rewrite(store, paths::GoalieDecisionsFile, decisionsWriter(decisions));
}

bool SaveGoalieDecisions(const DataStore& store, const GoalieDecisions& decisions)
{
    return store.save(paths::GoalieDecisionsFile, decisionsWriter(decisions));
}

bool SaveShutoutFlag(const DataStore& store, std::string_view pathText, const std::string& ShutoutFlag)
{
    return saveText(store, pathText, ShutoutFlag);
}

void LoadAutoGoalieTimes(const DataStore& store, std::int16_t& AutoGoalieTimes)
{
    loadAndWriteBack(store, paths::AutoGoalieTimesFile, {numberField(AutoGoalieTimes)});
}

bool SaveAutoGoalieTimes(const DataStore& store, std::int16_t AutoGoalieTimes)
{
    return saveNumber(store, paths::AutoGoalieTimesFile, AutoGoalieTimes);
}

void EnsureQualityChancesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::QualityChancesFile, kQualityChancesBound);
}

bool LoadQualityChances(const DataStore& store, QualityChances& chances)
{
    std::vector<std::string> values;
    bool read = readList(store, paths::QualityChancesFile, kQualityChancesBound, values);
    // Copies as many values as were read, even when the read failed; cells past the last value
    // keep what they held.
    for (std::size_t i = 0; i < values.size(); ++i)
        chances.cells[i] = values[i];
    return read;
}

void FillQualityChances(const DataStore& store, QualityChances& chances, bool held)
{
    QualityChances fresh;
    // A good read, or a file the store will save, makes the sheet a fresh copy of what was read,
    // with empty text in cells the file lacked.
    if (LoadQualityChances(store, fresh) || !store.refusesSaves(paths::QualityChancesFile)) {
        chances = fresh;
        return;
    }
    // The read failed and saves are refused: a sheet already held stays as the program has it.
    if (held)
        return;
    if (auto lines = readListAsLastKnown(store, paths::QualityChancesFile, kQualityChancesBound)) {
        // The sheet is emptied first so cells the last known list lacks end up blank; with no last
        // known list the sheet is left unchanged.
        chances = QualityChances{};
        for (std::size_t i = 0; i < lines->size(); ++i)
            chances.cells[i] = (*lines)[i];
    }
}

bool SaveQualityChances(const DataStore& store, const QualityChances& chances)
{
    return store.save(paths::QualityChancesFile, listWriter({chances.cells.begin(), chances.cells.end()}));
}

} // namespace tf
