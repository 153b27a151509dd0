#include "scoring/shots_operations.h"

#include "core/current_period.h"
#include "core/session.h"
#include "log/log_operations.h"
#include "powerplay/special_teams_tally.h"
#include "scoring/goalie_decisions.h"
#include "scoring/goalie_minutes.h"
#include "scoring/goaltending_files.h"
#include "scoring/shots_check.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <algorithm>

namespace tf {

namespace {

bool isWin(int option) { return option == 0 || option == 3 || option == 6; }

std::array<bool, kGoaliesPerSide> namedGoalies(const Goalies& goalies, TeamSide side)
{
    std::array<bool, kGoaliesPerSide> named{};
    for (int g = 1; g <= kGoaliesPerSide; ++g)
        named[g - 1] = !goalies.name(side, g).empty();
    return named;
}

// The goaltender times and the totals, without the team shots.
void recomputeCells(Session& session, const DataStore& store)
{
    ScoringState& s = session.scoring;
    std::optional<PeriodLengths> lengths;
    PeriodLengths read = session.lengths;
    if (ReadPeriodLengths(store, read))
        session.lengths = read;
    if (session.lengths.held)
        lengths = session.lengths;
    OvertimePlayed overtime
        = ComputeOvertimePlayed(lengths, session.gameLog, session.log.HomeGoals, session.log.VisitingGoals);
    // No playing time is worked out from lengths the program does not have.
    bool automatic = s.autoTimesOption == AutoTimesOption::Yes && session.lengths.held;
    for (TeamSide side : {TeamSide::Home, TeamSide::Visiting})
        ComputeGoalieMinutes(
            side, s.GoalieShots, namedGoalies(session.goalies, side), automatic, session.lengths, overtime);
    ComputeGoalieTotals(s.GoalieShots);
}

void saveTeamShotsAfterChange(Session& session, const DataStore& store)
{
    SaveTeamShots(store, TeamShotsAfterChange(session.scoring.GoalieShots));
}

// Whether the team shots file counts these shots otherwise (either kind
// taken as the save counts it) or cannot be read. A file left as it is
// takes no save: the grid and the game log keep what it would hold.
bool teamShotsFileDiffers(const DataStore& store, const TeamShots& shots)
{
    TeamShots stored;
    if (!ReadTeamShots(store, stored))
        return !store.refusesSaves(paths::TeamShotsFile);
    return TeamShotsAsSaved(stored).values != TeamShotsAsSaved(shots).values;
}

// The grid from its file. One left as it is leaves the grid as the program
// holds it, or, never held yet in the run, gives what the start read of it.
void fillGoalieShots(ScoringState& s, const DataStore& store)
{
    if (ReadGoalieShotsFile(store, s.GoalieShots)) {
        s.goalieShotsHeld = true;
        return;
    }
    if (s.goalieShotsHeld || !store.refusesSaves(paths::GoalieShotsFile))
        return;
    if (auto lines = readListAsLastKnown(store, paths::GoalieShotsFile, kGoalieShotsCellCount)) {
        std::copy(lines->begin(), lines->end(), s.GoalieShots.begin());
        s.goalieShotsHeld = true;
    }
}

// One shot on an empty net for each empty-net goal, counted from both grids.
void setEmptyNetShots(Session& session)
{
    SpecialTeamsSummary counts;
    CountSpecialTeams(session.gameLog, session.overflowLog, session.teamCodes, counts);
    session.scoring.GoalieShots[shotcell::HomeEmptyNetShots] = DecimalText(counts.VisitingENGoals);
    session.scoring.GoalieShots[shotcell::VisitingEmptyNetShots] = DecimalText(counts.HomeENGoals);
}

} // namespace

void CountEmptyNetShots(Session& session, const DataStore& store)
{
    const GoalieShotsCells before = session.scoring.GoalieShots;
    setEmptyNetShots(session);
    if (session.scoring.GoalieShots != before)
        RecomputeGoalieShots(session, store);
}

void RecomputeGoalieShots(Session& session, const DataStore& store)
{
    recomputeCells(session, store);
    saveTeamShotsAfterChange(session, store);
}

void SetGoalieShotsCell(Session& session, const DataStore& store, int index, const std::string& text)
{
    session.scoring.goalieShotsHeld = true;
    std::string& cell = session.scoring.GoalieShots[index];
    if (cell == text)
        return;
    cell = text;
    RecomputeGoalieShots(session, store);
}

void ClearGoalieShots(Session& session, const DataStore& store)
{
    session.scoring.goalieShotsHeld = true;
    bool changed = false;
    for (std::string& cell : session.scoring.GoalieShots) {
        changed = changed || !cell.empty();
        cell.clear();
    }
    if (changed)
        RecomputeGoalieShots(session, store);
}

bool SaveGoalieShots(Session& session, const DataStore& store)
{
    ScoringState& s = session.scoring;
    bool saved = SaveGoalieShotsFile(store, s.GoalieShots);
    ComputeGoalieTotals(s.GoalieShots);
    saved = SaveTeamShots(store, TeamShotsOnSave(s.GoalieShots)) && saved;
    TallyScoreByPeriod(session);
    return saved;
}

void ChooseAutoGoalieTimes(Session& session, const DataStore& store, bool automatic)
{
    ScoringState& s = session.scoring;
    s.autoTimesOption = automatic ? AutoTimesOption::Yes : AutoTimesOption::No;
    s.AutoGoalieTimes = automatic ? 1 : 0;
    SaveAutoGoalieTimes(store, s.AutoGoalieTimes);
}

void ChooseGoalieDecision(Session& session, const DataStore& store, TeamSide side, int option)
{
    ScoringState& s = session.scoring;
    bool home = side == TeamSide::Home;
    s.ShutoutFlag = "0";
    std::string code = GoalieDecisionCode(side, option);
    if (home)
        session.goalieDecisions.HomeGoalieDecision = code;
    else
        session.goalieDecisions.VisitingGoalieDecision = code;
    if (isWin(option) && IsShutout(side, s.GoalieShots, session.log))
        s.ShutoutFlag = "1";
    SaveGoalieDecisions(store, session.goalieDecisions);
    SaveShutoutFlag(store, home ? paths::HomeShutoutFlagFile : paths::VisitorShutoutFlagFile, s.ShutoutFlag);
}

DecisionSelection ShowGoalieDecisions(Session& session, const DataStore& store)
{
    GoalieDecisions& d = session.goalieDecisions;
    // A file left as it is leaves the decisions the program holds.
    if (!ReadGoalieDecisions(store, d) && !store.refusesSaves(paths::GoalieDecisionsFile))
        d = GoalieDecisions{};
    DecisionSelection shown;
    shown.home = DecisionOptionOfCode(TeamSide::Home, d.HomeGoalieDecision);
    shown.visiting = DecisionOptionOfCode(TeamSide::Visiting, d.VisitingGoalieDecision);
    if (shown.home)
        ChooseGoalieDecision(session, store, TeamSide::Home, *shown.home);
    if (shown.visiting)
        ChooseGoalieDecision(session, store, TeamSide::Visiting, *shown.visiting);
    return shown;
}

void ClearGoalieDecisions(Session& session, const DataStore& store)
{
    ChooseGoalieDecision(session, store, TeamSide::Home, kClearDecision);
    ChooseGoalieDecision(session, store, TeamSide::Visiting, kClearDecision);
}

DecisionSelection LoadShotsWindow(Session& session, const DataStore& store)
{
    ReadGoalies(store, session.goalies);
    TallyScoreByPeriod(session);
    return ShowGoalieDecisions(session, store);
}

ShotsOpening OpenGoalieShots(Session& session, const DataStore& store)
{
    ScoringState& s = session.scoring;
    const GoalieShotsCells before = s.GoalieShots;
    ShotsOpening opening;
    LoadCurrentPeriod(store, session.CurrentPeriod);
    opening.highlightedPeriod = HighlightedShotsPeriod(session.CurrentPeriod);
    opening.focusCell = ShotsFocusCell(session.CurrentPeriod);

    LoadAutoGoalieTimes(store, s.AutoGoalieTimes);
    if (s.AutoGoalieTimes == 1 || s.AutoGoalieTimes == 0)
        ChooseAutoGoalieTimes(session, store, s.AutoGoalieTimes == 1);

    // The saved grid replaces what the window held; the names are read
    // again before the times are worked out from them.
    fillGoalieShots(s, store);
    ReadGoalies(store, session.goalies);

    // Counted afresh: a game kept without leaving the log since has no
    // stale count.
    setEmptyNetShots(session);

    TallyScoreByPeriod(session);
    recomputeCells(session, store);
    // As after any change, but the grid loaded from its file is no change by
    // the scorekeeper: the team shots are written only when the grid counts
    // them otherwise than the file does (an empty-net goal since the save).
    if (s.GoalieShots != before && teamShotsFileDiffers(store, TeamShotsAfterChange(s.GoalieShots)))
        saveTeamShotsAfterChange(session, store);
    opening.decisions = ShowGoalieDecisions(session, store);
    return opening;
}

ShotsLeaving LeaveGoalieShots(Session& session, const DataStore& store)
{
    ScoringState& s = session.scoring;
    session.goalies.PeriodsWithShots = FindLastPeriodWithShots(s.GoalieShots);
    SaveGoalies(store, session.goalies);

    s.SavesMismatch = 0;
    ShotsCheck check = VerifyShotsAndSaves(s.GoalieShots, session.log, session.teamNames);
    if (check.mismatch)
        s.SavesMismatch = 1;
    if (HasShootoutLine(session.gameLog, session.overflowLog))
        s.SavesMismatch = 0;
    if (s.SavesMismatch == 1)
        return {false, check.message};

    SaveGoalieShots(session, store);
    return {true, {}};
}

} // namespace tf
