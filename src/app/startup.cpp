#include "app/startup.h"

#include "powerplay/power_play_files.h"
#include "setup/officials.h"
#include "setup/titles.h"
#include "teams/game_roster_files.h"
#include "teams/team_list.h"

namespace tf {

const std::vector<StartupStep>& startupSteps()
{
    using S = Session&;
    using D = const DataStore&;
    static const std::vector<StartupStep> steps = {
        {"EnsureAttendanceFile", [](S, D d) { EnsureAttendanceFile(d); }},
        {"LoadAnnouncements", [](S s, D d) { LoadAnnouncements(d, s.AnnouncerScript); }},
        {"LoadColors", [](S s, D d) { LoadColors(d, s.colors); }},
        {"LoadCurrentPeriod", [](S s, D d) { LoadCurrentPeriod(d, s.CurrentPeriod); }},
        {"LoadPeriodLengthsAtStart",
            [](S s, D d) { s.overtimeButton = LoadPeriodLengthsAtStart(d, s.lengths); }},
        {"ShowCurrentPeriod", [](S s, D) { s.lights = ShowCurrentPeriod(s.CurrentPeriod, s.lengths); }},
        {"LoadGameWinner", [](S s, D d) { LoadGameWinner(d, s.GameWinningGoalLine); }},
        {"EnsureOfficialsFile", [](S, D d) { EnsureOfficialsFile(d); }},
        {"EnsureGameOfficialsFile", [](S, D d) { EnsureGameOfficialsFile(d); }},
        {"EnsureGameRefereesFile", [](S s, D d) { s.setup.gameRefereesAtStart = EnsureGameRefereesFile(d); }},
        {"EnsureGameLinesmenFile",
            [](S s, D d) {
                // Where both were read, the game's officials follow them; a
                // file made anew holds none to follow.
                if (EnsureGameLinesmenFile(d) == LoadOutcome::Read && s.setup.gameRefereesAtStart == LoadOutcome::Read)
                    MatchGameOfficialsFile(d);
                // The game's officials for the run, which the window shows and the sheets print.
                ReadGameOfficials(d, s.setup.officials);
                s.setup.officialsOnFiles = s.setup.officials;
            }},
        {"LoadTeamCodes", [](S s, D d) { LoadTeamCodes(d, s.teamCodes); }},
        {"LoadGameCoaches", [](S s, D d) { LoadGameCoaches(d, s.headCoaches); }},
        {"EnsureCoachesFile", [](S, D d) { EnsureCoachesFile(d); }},
        {"EnsureHomeAssistantCoachesFile", [](S, D d) { EnsureHomeAssistantCoachesFile(d); }},
        {"EnsureVisitorAssistantCoachesFile",
            [](S s, D d) {
                EnsureVisitorAssistantCoachesFile(d);
                // The game's coaches for the run, as the game's files hold them.
                LoadCoaches(d, s.setup.coaches, s.headCoaches);
                s.setup.coachesOnFiles = s.setup.coaches;
            }},
        {"EnsurePlayerStatsFile", [](S, D d) { EnsurePlayerStatsFile(d); }},
        {"EnsureHomePlayerStatsFile", [](S, D d) { EnsureHomePlayerStatsFile(d); }},
        {"EnsureVisitorPlayerStatsFile", [](S, D d) { EnsureVisitorPlayerStatsFile(d); }},
        {"LoadTeamDefaults", [](S s, D d) { LoadTeamDefaults(d, s.teamDefaults); }},
        {"EnsureTeamsFile", [](S, D d) { EnsureTeamsFile(d); }},
        {"LoadNoGenderTeams", [](S s, D d) { LoadNoGenderTeams(d, s.teamNames); }},
        {"LoadCurrentConference", [](S s, D d) { LoadCurrentConference(d, s.ScoresheetTitle); }},
        {"EnsureConferencesFile", [](S s, D d) { EnsureConferencesFile(d, s.ScoresheetTitle); }},
        {"LoadRecords", [](S s, D d) { LoadRecords(d, s.RecordsBuffer, s.records); }},
        {"LoadPowerPlayRunner", [](S s, D d) { LoadPowerPlayRunner(d, s.UseAutoPPCalculator); }},
        {"EnsureHomeStartersFile", [](S, D d) { EnsureHomeStartersFile(d); }},
        {"EnsureVisitorStartersFile", [](S, D d) { EnsureVisitorStartersFile(d); }},
        {"EnsureHomeAlternatesFile", [](S, D d) { EnsureHomeAlternatesFile(d); }},
        {"EnsureVisitorAlternatesFile", [](S, D d) { EnsureVisitorAlternatesFile(d); }},
        {"EnsureQualityChancesFile", [](S, D d) { EnsureQualityChancesFile(d); }},
        {"LoadGoalies", [](S s, D d) { LoadGoalies(d, s.goalies); }},
        {"EnsureGoalieShotsFile", [](S, D d) { EnsureGoalieShotsFile(d); }},
        {"LoadGoalieDecisions", [](S s, D d) { LoadGoalieDecisions(d, s.goalieDecisions); }},
        {"LoadGameLog", [](S s, D d) { LoadGameLog(d, s.gameLog); }},
        {"LoadOverflowLog", [](S s, D d) { LoadOverflowLog(d, s.overflowLog); }},
    };
    return steps;
}

void MainMenuLoad(Session& session, const DataStore& store)
{
    session.TeamsChanged = 0;
    session.ShotsVisited = 0;
    session.GameLogVisited = 0;
    store.folder().makeTree();
    session.CurrentPeriod = std::string(1, '1'); // not = "1": GCC 12 warns falsely there
    for (const StartupStep& step : startupSteps())
        step.run(session, store);
    session.ShowCalculator = 1;
    session.PenaltyShotMode = 0;
}

bool ContinueIsPressedAtOnce(const Session& session) { return session.teamList.size() <= 2; }

void ContinueGame(Session& session)
{
    session.TeamsChanged = 0;
    session.NewGameStarted = 0;
    session.LogOrderState = 0;
}

void NewGame(Session& session, const DataStore& store)
{
    session.TeamsChanged = 1;
    session.NewGameStarted = 1;
    session.UseAutoPPCalculator = 1;
    SavePowerPlayRunner(store, session.UseAutoPPCalculator);
}

} // namespace tf
