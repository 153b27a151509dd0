#include "print/scoresheet_load.h"

#include "core/current_period.h"
#include "core/session.h"
#include "log/score.h"
#include "powerplay/power_play_calculator.h"
#include "powerplay/power_play_files.h"
#include "powerplay/special_teams_tally.h"
#include "print/scoresheet.h"
#include "scoring/goaltending_files.h"
#include "printouts/sheet_files.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/classification.h"
#include "teams/roster_file.h"
#include "teams/team_selection.h"

namespace tf {

namespace {

constexpr std::size_t kPrintedOfficials = 4;

// The game rosters in file order; a list longer than its table on the sheet fails.
LayoutFailure readGameRosters(const DataStore& store, ScoresheetData& data)
{
    struct Roster {
        const char* path;
        std::size_t table;
        std::vector<std::string>& lines;
    };
    for (const Roster& r : {Roster{paths::HomeStartersFile, kStartersTable, data.homeStarters},
             Roster{paths::VisitorStartersFile, kStartersTable, data.visitingStarters},
             Roster{paths::HomeAlternatesFile, kAlternatesTable, data.homeAlternates},
             Roster{paths::VisitorAlternatesFile, kAlternatesTable, data.visitingAlternates}}) {
        if (LayoutFailure failed = ReadSheetList(store, r.path, r.table, r.lines))
            return failed;
        r.lines = withoutEmptyLines(std::move(r.lines));
    }
    return std::nullopt;
}

// The score, the game-winning goal and the special-teams figures, counted
// afresh from the log as the game log and the power-play window count them.
LayoutFailure recount(const DataStore& store, const Session& session, ScoresheetData& data)
{
    CountScoreByPeriod(data.gameLog, data.overflowLog, data.teamCodes, data.score);
    data.GameWinningGoalLine = GameWinningGoalText(data.gameLog, data.teamCodes);

    std::int16_t automatic = session.UseAutoPPCalculator;
    ReadPowerPlayRunner(store, automatic);
    // Without the automatic calculator, the power-play figures are those stored.
    bool summaryRead = ReadSpecialTeamsSummary(store, data.specialTeams);
    CountSpecialTeams(data.gameLog, data.overflowLog, data.teamCodes, data.specialTeams);
    if (automatic != 1)
        return summaryRead ? std::nullopt : std::optional(unreadableFileText(paths::PowerPlaySummaryFile));

    // The lengths on file, or those the program holds while the file cannot be read.
    PeriodLengths lengths = session.lengths;
    if (PeriodLengths read = lengths; ReadPeriodLengths(store, read))
        lengths = read;
    else if (!lengths.held)
        return unreadableFileText(paths::PeriodLengthsFile);
    PowerPlayFigures figures = CalculatePowerPlays(data.gameLog, data.overflowLog, data.teamCodes, lengths);
    SetPowerPlayTexts(figures, data.specialTeams);
    return std::nullopt;
}

} // namespace

LayoutFailure LoadScoresheetData(const DataStore& store, const Session& session, ScoresheetData& data)
{
    data.checklist = session.print.checklist;
    data.FairPlayEntered = session.print.FairPlayEntered;
    data.HomeFairPlay = session.print.HomeFairPlay;
    data.VisitingFairPlay = session.print.VisitingFairPlay;
    data.classification = session.teams.classification;
    // A time whose file is left as it is prints only when it was set in this run.
    const GameTimes& times = session.teams.times;
    if (!times.startHeld && store.refusesSaves(paths::GameStartTimeFile))
        return unreadableFileText(paths::GameStartTimeFile);
    if (!times.endHeld && store.refusesSaves(paths::GameEndTimeFile))
        return unreadableFileText(paths::GameEndTimeFile);
    data.GameStartTime = times.GameStartTime;
    data.GameEndTime = times.GameEndTime;

    if (!ReadGameTeams(store, data.gameTeams))
        return unreadableFileText(paths::GameTeamsFile);
    // With a gender word the names are cut from the identities; without
    // one they stay as the teams were applied.
    const GameTeams& teams = data.gameTeams;
    if (isGenderWord(teams.GameGender)) {
        data.teamNames.HomeTeamName = TeamName(teams.HomeTeam, teams.GameGender);
        data.teamNames.VisitingTeamName = TeamName(teams.VisitingTeam, teams.GameGender);
    } else if (!ReadNoGenderTeams(store, data.teamNames)) {
        return unreadableFileText(paths::TeamNamesFile);
    }
    if (!ReadCurrentPeriod(store, data.CurrentPeriod))
        return unreadableFileText(paths::CurrentPeriodFile);
    if (LayoutFailure failed = ReadSheetTitle(store, data.ScoresheetTitle))
        return failed;
    if (!ReadRinkSetup(store, data.rinkSetup))
        return unreadableFileText(paths::RinkSetupFile);
    // The officials and coaches as the game holds them, which their windows show.
    const PrintedOfficialsAndCoaches names = OfficialsAndCoachesOf(session.setup);
    data.headCoaches = {names.homeHeadCoach, names.visitingHeadCoach};
    data.officials = names.officials;
    if (data.officials.size() > kPrintedOfficials)
        data.officials.resize(kPrintedOfficials);
    if (auto failed = readGameRosters(store, data))
        return failed;
    if (!ReadTeamCodes(store, data.teamCodes))
        return unreadableFileText(paths::TeamCodesFile);
    data.gameLog = GameLogGrid{};
    data.overflowLog = GameLogGrid{};
    if (!ReadGridFile(store, paths::GameLogFile, data.gameLog))
        return unreadableFileText(paths::GameLogFile);
    if (!ReadGridFile(store, paths::OverflowLogFile, data.overflowLog))
        return unreadableFileText(paths::OverflowLogFile);
    if (LayoutFailure failed = ReadSheetRecords(store, data.records))
        return failed;
    if (!ReadGoalies(store, data.goalies))
        return unreadableFileText(paths::GoaliesFile);
    // The grid as Print Scoresheet filled it; while its file is left as it
    // is, only one the program holds.
    if (!session.scoring.goalieShotsHeld && store.refusesSaves(paths::GoalieShotsFile))
        return unreadableFileText(paths::GoalieShotsFile);
    data.goalieShots = session.scoring.GoalieShots;
    if (!ReadTeamShots(store, data.teamShots))
        return unreadableFileText(paths::TeamShotsFile);
    if (!ReadGoalieDecisions(store, data.decisions))
        return unreadableFileText(paths::GoalieDecisionsFile);
    if (!LoadQualityChances(store, data.qualityChances))
        return unreadableFileText(paths::QualityChancesFile);
    return recount(store, session, data);
}

LayoutFailure LayOutScoresheet(Printer& printer, const Session& session, const DataStore& store)
{
    ScoresheetData data;
    if (LayoutFailure failed = LoadScoresheetData(store, session, data))
        return failed;
    return PrintScoresheet(printer, data);
}

} // namespace tf
