/*
 * Runs the main menu's start-up. A fixed, ordered table of named steps loads or creates each data
 * file into the Session, and MainMenuLoad resets flags, builds the folder tree and runs every step
 * in table order. Some steps rely on earlier ones. The period lights need the lengths loaded
 * first. Matching the linesmen needs the referees' outcome that the step before it stored. Coach
 * files not read at start are collected by three steps and filled in by the last coach step. The
 * remaining functions answer the continue-or-new-game question by setting session flags.
 */
#include "app/startup.h"

#include "powerplay/power_play_files.h"
#include "setup/coaches.h"
#include "setup/officials.h"
#include "setup/titles.h"
#include "store/data_paths.h"
#include "teams/game_roster_files.h"
#include "teams/game_teams.h"
#include "teams/team_list.h"

namespace tf {

namespace {

// Any outcome other than a full read is recorded, Created as well as Unreadable, so
// coachesOfUnreadFiles later fills that file from the teams' own files.
void unreadCoachFile(Session& s, LoadOutcome outcome, GameCoachFile file)
{
    if (outcome != LoadOutcome::Read)
        s.setup.gameCoachFilesUnread.push_back(file);
}

// A game coach file missing or unreadable at the start takes its coaches
// from where the Coaches window's opening would: the teams' own files. So
// every sheet printed before that opening names what the window will show,
// and a file made anew holds them too.
void coachesOfUnreadFiles(Session& s, const DataStore& d)
{
    // Filled by the three coach steps before this runs; when it is empty every game coach file was
    // read and nothing is imported.
    const std::vector<GameCoachFile>& unread = s.setup.gameCoachFilesUnread;
    GameTeams teams;
    // Without readable game teams there are no team files to import from, so memory keeps what
    // LoadCoaches gave.
    if (unread.empty() || !ReadGameTeams(d, teams))
        return;
    CoachLists& lists = s.setup.coaches;
    // Both game teams and the unread list are passed along, together with the on-file copy, so the
    // import knows which files it is filling.
    ImportCoaches(d, lists, s.setup.coachesOnFiles, s.headCoaches, {teams.HomeTeam, teams.VisitingTeam}, unread);
    // Each unread file is written back from memory unless the store refuses saves for its path, so
    // a file missing or unreadable at start ends up holding the imported coaches.
    for (GameCoachFile file : unread) {
        if (file == GameCoachFile::HeadCoaches && !d.refusesSaves(paths::HeadCoachesFile))
            SaveGameCoaches(d, s.headCoaches);
        if (file == GameCoachFile::HomeAssistants && !d.refusesSaves(paths::HomeAssistantCoachesFile))
            d.save(paths::HomeAssistantCoachesFile, listWriter(lists.lstHomeAssistants.items()));
        if (file == GameCoachFile::VisitingAssistants && !d.refusesSaves(paths::VisitorAssistantCoachesFile))
            d.save(paths::VisitorAssistantCoachesFile, listWriter(lists.lstVisitingAssistants.items()));
    }
}

} // namespace

const std::vector<StartupStep>& startupSteps()
{
    using S = Session&;
    using D = const DataStore&;
    // Built once on first call as a function-local static and returned by reference. MainMenuLoad
    // runs the entries in this order, so moving one can break a later step that reads what an
    // earlier one stored in the Session.
    static const std::vector<StartupStep> steps = {
        {"EnsureAttendanceFile", [](S s, D d) { EnsureAttendanceFile(d, s.rinkSetup); }},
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
                // Where both were read, or made from the game's officials,
                // those follow them; one written anew over a damaged file
                // holds none to follow.
                auto followed = [](LoadOutcome outcome) {
                    return outcome == LoadOutcome::Read || outcome == LoadOutcome::Created;
                };
                // Uses the referees' outcome kept by the EnsureGameRefereesFile step, so that step
                // must stay before this one.
                if (followed(EnsureGameLinesmenFile(d)) && followed(s.setup.gameRefereesAtStart))
                    MatchGameOfficialsFile(d);
                // The game's officials for the run, which the window shows and the sheets print.
                ReadGameOfficials(d, s.setup.officials);
                // The copy is taken after any matching, so the officials in memory and the on-file
                // copy start out equal.
                s.setup.officialsOnFiles = s.setup.officials;
            }},
        {"LoadTeamCodes", [](S s, D d) { LoadTeamCodes(d, s.teamCodes); }},
        {"LoadGameCoaches",
            [](S s, D d) { unreadCoachFile(s, LoadGameCoaches(d, s.headCoaches), GameCoachFile::HeadCoaches); }},
        {"EnsureCoachesFile", [](S, D d) { EnsureCoachesFile(d); }},
        {"EnsureHomeAssistantCoachesFile",
            [](S s, D d) {
                // Only a full read leaves the home assistants' file off the unread list.
                unreadCoachFile(s, EnsureHomeAssistantCoachesFile(d), GameCoachFile::HomeAssistants);
            }},
        {"EnsureVisitorAssistantCoachesFile",
            [](S s, D d) {
                // Recorded before LoadCoaches runs, so the unread list is complete by the time
                // coachesOfUnreadFiles reads it.
                unreadCoachFile(s, EnsureVisitorAssistantCoachesFile(d), GameCoachFile::VisitingAssistants);
                // The game's coaches for the run, as the game's files hold them.
                LoadCoaches(d, s.setup.coaches, s.headCoaches);
                // Taken before the import below, which receives this copy as well as the lists it
                // fills.
                s.setup.coachesOnFiles = s.setup.coaches;
                coachesOfUnreadFiles(s, d);
            }},
        {"EnsurePlayerStatsFile", [](S, D d) { EnsurePlayerStatsFile(d); }},
        {"EnsureHomePlayerStatsFile", [](S, D d) { EnsureHomePlayerStatsFile(d); }},
        {"EnsureVisitorPlayerStatsFile", [](S, D d) { EnsureVisitorPlayerStatsFile(d); }},
        {"LoadTeamDefaults", [](S s, D d) { LoadTeamDefaults(d, s.teamDefaults); }},
        {"EnsureTeamsFile", [](S, D d) { EnsureTeamsFile(d); }},
        {"LoadNoGenderTeams", [](S s, D d) { LoadNoGenderTeams(d, s.teamNames); }},
        {"LoadCurrentConference", [](S s, D d) { LoadCurrentConference(d, s.ScoresheetTitle); }},
        {"EnsureConferencesFile", [](S s, D d) { EnsureConferencesFile(d, s.ScoresheetTitle, s.setup.titles); }},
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

// Clears the three visit flags and creates the data folder tree before any step runs. It seeds the
// current period as "1" so LoadCurrentPeriod has a value to keep or write. Then it runs every step
// and sets the calculator and penalty-shot flags last.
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

// Two teams or fewer on the list (0, 1 or 2) gives true; three or more gives false.
bool ContinueIsPressedAtOnce(const Session& session) { return session.teamList.size() <= 2; }

// Clears the changed, new-game and log-order flags; nothing is written to the store.
void ContinueGame(Session& session)
{
    session.TeamsChanged = 0;
    session.NewGameStarted = 0;
    session.LogOrderState = 0;
}

// Turns the automatic power-play calculator on and saves that choice at once, so the
// LoadPowerPlayRunner step reads it back at the next start.
void NewGame(Session& session, const DataStore& store)
{
    session.TeamsChanged = 1;
    session.NewGameStarted = 1;
    session.UseAutoPPCalculator = 1;
    SavePowerPlayRunner(store, session.UseAutoPPCalculator);
}

} // namespace tf
