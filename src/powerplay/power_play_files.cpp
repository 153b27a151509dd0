/*
 * Maps the automatic-calculator flag, the full special-teams summary and its four power-play texts
 * onto three files through lists of field references. summaryFields lists all fourteen values in
 * the order they sit in the summary file. tempFields lists the first four of them, so the temp
 * file holds the same texts as the head of the summary file. Each Read, Load and Save function
 * only picks a file path and a field list, and leaves the reading and writing to the store
 * helpers.
 */
#include "powerplay/power_play_files.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

namespace {

// The fields refer to the members of s, which is how readFields fills the summary. The list is
// therefore only usable while s lives. Its order is the order of the values in the file, so
// reordering it changes how existing files are read.
std::vector<Field> summaryFields(SpecialTeamsSummary& s)
{
    return {textField(s.HomePPTimeText), textField(s.VisitingPPTimeText),
        textField(s.HomePPAttemptsText), textField(s.VisitingPPAttemptsText),
        numberField(s.HomePPGoals), numberField(s.VisitingPPGoals), numberField(s.HomeSHGoals),
        numberField(s.VisitingSHGoals), numberField(s.HomeENGoals), numberField(s.VisitingENGoals),
        numberField(s.HomePenaltyCount), numberField(s.VisitingPenaltyCount),
        textField(s.HomePenaltyMinutesText), textField(s.VisitingPenaltyMinutesText)};
}

// The same four texts, in the same order, as the first four entries of summaryFields.
std::vector<Field> tempFields(SpecialTeamsSummary& s)
{
    return {textField(s.HomePPTimeText), textField(s.VisitingPPTimeText),
        textField(s.HomePPAttemptsText), textField(s.VisitingPPAttemptsText)};
}

} // namespace

void LoadPowerPlayRunner(const DataStore& store, std::int16_t& UseAutoPPCalculator)
{
    loadAndWriteBack(store, paths::PowerPlayRunnerFile, {numberField(UseAutoPPCalculator)});
}

bool ReadPowerPlayRunner(const DataStore& store, std::int16_t& UseAutoPPCalculator)
{
    return readFields(store, paths::PowerPlayRunnerFile, {numberField(UseAutoPPCalculator)});
}

bool SavePowerPlayRunner(const DataStore& store, std::int16_t UseAutoPPCalculator)
{
    return saveNumber(store, paths::PowerPlayRunnerFile, UseAutoPPCalculator);
}

bool ReadSpecialTeamsSummary(const DataStore& store, SpecialTeamsSummary& summary)
{
    return readFields(store, paths::PowerPlaySummaryFile, summaryFields(summary));
}

bool SaveSpecialTeamsSummary(const DataStore& store, const SpecialTeamsSummary& summary)
{
    // The builder is passed rather than a built list because summaryFields takes a non-const
    // summary and this one is const.
    return saveRecord(store, paths::PowerPlaySummaryFile, summary, summaryFields);
}

bool ReadPowerPlayTemp(const DataStore& store, SpecialTeamsSummary& summary)
{
    return readFields(store, paths::PowerPlayTempFile, tempFields(summary));
}

LoadOutcome LoadPowerPlayTemp(const DataStore& store, SpecialTeamsSummary& summary)
{
    return loadOrCreate(store, paths::PowerPlayTempFile, tempFields(summary));
}

bool SavePowerPlayTemp(const DataStore& store, const SpecialTeamsSummary& summary)
{
    return saveRecord(store, paths::PowerPlayTempFile, summary, tempFields);
}

} // namespace tf
