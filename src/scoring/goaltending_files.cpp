#include "scoring/goaltending_files.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

namespace {

constexpr int kGoalieShotsCells = 76;
constexpr std::size_t kQualityChancesBound = 20;

std::vector<Field> goalieFields(Goalies& g)
{
    return {textField(g.HomeGoalie1), textField(g.HomeGoalie2), textField(g.HomeGoalie3),
        textField(g.VisitingGoalie1), textField(g.VisitingGoalie2), textField(g.VisitingGoalie3),
        numberField(g.PeriodsWithShots)};
}

// The home decision is written as a bare empty line when it holds none.
std::vector<Field> decisionFields(GoalieDecisions& d)
{
    return {Field{&d.HomeGoalieDecision, nullptr, true}, textField(d.VisitingGoalieDecision)};
}

} // namespace

void LoadGoalies(const DataStore& store, Goalies& goalies)
{
    loadOrCreate(store, paths::GoaliesFile, goalieFields(goalies));
}

bool SaveGoalies(const DataStore& store, const Goalies& goalies)
{
    return saveRecord(store, paths::GoaliesFile, goalies, goalieFields);
}

void EnsureGoalieShotsFile(const DataStore& store)
{
    std::array<std::string, kGoalieShotsCells> scratch;
    loadOrCreate(store, paths::GoalieShotsFile, textFields(scratch));
}

void LoadGoalieDecisions(const DataStore& store, GoalieDecisions& decisions)
{
    loadAndWriteBack(store, paths::GoalieDecisionsFile, decisionFields(decisions));
}

bool SaveGoalieDecisions(const DataStore& store, const GoalieDecisions& decisions)
{
    return saveRecord(store, paths::GoalieDecisionsFile, decisions, decisionFields);
}

void EnsureQualityChancesFile(const DataStore& store)
{
    loadListOrCreate(store, paths::QualityChancesFile, kQualityChancesBound);
}

bool ReadGoalies(const DataStore& store, Goalies& goalies)
{
    return readFields(store, paths::GoaliesFile, goalieFields(goalies));
}

} // namespace tf
