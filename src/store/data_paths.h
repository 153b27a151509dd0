/*
 * Names every data file as a path text for DataFolder::resolve, with "\" between the names and the
 * data folder first. The names are matched without regard to case, so the texts spelled with
 * "game" open the same files as those with "Game". Each constant is an inline constexpr pointer to
 * a literal, so every translation unit shares one definition. AllDataFiles and AllTeamFileEnds
 * gather them for code that goes over everything the program keeps.
 */
#pragma once

// The path texts of the program's data files, below the working folder.
namespace tf::paths {

// The same root text that folderTree uses when it makes the tree, so the tree and these files
// share one folder.
inline constexpr const char* DataFolder = "app.path TF02";

// Each text below names a file directly in the Game folder of the tree that makeTree builds, so
// opening or saving one needs no further folder.
inline constexpr const char* MenuColorsFile = "app.path TF02\\Game\\TFColors.dat";
inline constexpr const char* CurrentPeriodFile = "app.path TF02\\Game\\TFPeriodsDefault.dat";
// The lowercase "game" still resolves to the "Game" folder made by makeTree, because resolve falls
// back to case-insensitive matching when the exact spelling is missing.
inline constexpr const char* GameStartTimeFile = "app.path TF02\\game\\TFGameStartTime.dat";
inline constexpr const char* GameEndTimeFile = "app.path TF02\\game\\TFGameEndTime.dat";
inline constexpr const char* PeriodLengthsFile = "app.path TF02\\game\\TFPerLen.dat";
inline constexpr const char* RinkSetupFile = "app.path TF02\\Game\\TFAttendance.dat";

// Stored as raw const char* rather than string_view, so each constant can be passed where a
// std::string_view path text is expected and also stored in the pointer arrays below.
inline constexpr const char* OfficialsListFile = "app.path TF02\\Game\\TFOfficials.dat";
inline constexpr const char* GameRefereesFile = "app.path TF02\\Game\\TFGameReferees.dat";
inline constexpr const char* GameLinesmenFile = "app.path TF02\\Game\\TFGameLinesmen.dat";
inline constexpr const char* GameOfficialsFile = "app.path TF02\\Game\\TFGameOfficials.dat";

inline constexpr const char* CoachListFile = "app.path TF02\\Game\\TFCoaches.dat";
inline constexpr const char* HeadCoachesFile = "app.path TF02\\Game\\TFGameCoaches.dat";
inline constexpr const char* HomeAssistantCoachesFile = "app.path TF02\\Game\\TFHAssistC.dat";
inline constexpr const char* VisitorAssistantCoachesFile = "app.path TF02\\Game\\TFVAssistC.dat";

inline constexpr const char* ScoresheetTitleFile = "app.path TF02\\Game\\TFCurConference.dat";
inline constexpr const char* TitleListFile = "app.path TF02\\Game\\TFConferences.dat";
inline constexpr const char* TeamRecordsFile = "app.path TF02\\Game\\TFRecords.dat";

inline constexpr const char* TeamDefaultsFile = "app.path TF02\\Game\\TFTeamDefaults.dat";
inline constexpr const char* TeamsListFile = "app.path TF02\\Game\\TFTeams.dat";
inline constexpr const char* TeamCodesFile = "app.path TF02\\Game\\TFTeamCaps.dat";
inline constexpr const char* GameTeamsFile = "app.path TF02\\Game\\TFGameTeams.dat";
inline constexpr const char* TeamNamesFile = "app.path TF02\\Game\\TFNoGenderTeams.dat";

inline constexpr const char* HomeStartersFile = "app.path TF02\\Game\\TFHomeStarters.dat";
inline constexpr const char* VisitorStartersFile = "app.path TF02\\Game\\TFVisitorStarters.dat";
inline constexpr const char* HomeAlternatesFile = "app.path TF02\\Game\\TFHomeAlternates.dat";
inline constexpr const char* VisitorAlternatesFile = "app.path TF02\\Game\\TFVisitorAlternates.dat";
inline constexpr const char* HomeMasterFile = "app.path TF02\\Game\\TFHomeMaster.dat";
inline constexpr const char* VisitorMasterFile = "app.path TF02\\Game\\TFVisitorMaster.dat";
inline constexpr const char* PlayerStatsFile = "app.path TF02\\Game\\TFPlayerStats.dat";
inline constexpr const char* HomeSeasonGoalsFile = "app.path TF02\\Game\\TFHPlayerStats.dat";
inline constexpr const char* VisitorSeasonGoalsFile = "app.path TF02\\Game\\TFVPlayerStats.dat";
// The only text here that ends in ".txt"; the store treats it like any other file, reading and
// replacing it whole.
inline constexpr const char* AnnouncerScriptFile = "app.path TF02\\Game\\TFAnnouncements.txt";

inline constexpr const char* GameLogFile = "app.path TF02\\Game\\TFDisplay.dat";
inline constexpr const char* OverflowLogFile = "app.path TF02\\Game\\TFOverflow.dat";
// Another lowercase "game" spelling; like the others, it names the one "Game" folder.
inline constexpr const char* GameWinnerFile = "app.path TF02\\game\\TFGameWinner.dat";

inline constexpr const char* GoaliesFile = "app.path TF02\\Game\\TFGoalies.dat";
inline constexpr const char* GoalieShotsFile = "app.path TF02\\Game\\TFGoalieSOG.dat";
inline constexpr const char* TeamShotsFile = "app.path TF02\\Game\\TFTeamShots.dat";
inline constexpr const char* GoalieDecisionsFile = "app.path TF02\\Game\\TFGoaliesDecisions.dat";
inline constexpr const char* HomeShutoutFlagFile = "app.path TF02\\Game\\TFGoaliesHShutouts.dat";
inline constexpr const char* VisitorShutoutFlagFile = "app.path TF02\\Game\\TFGoaliesVShutouts.dat";
inline constexpr const char* ShutoutFlagFile = "app.path TF02\\Game\\TFGoaliesShutouts.dat";
inline constexpr const char* AutoGoalieTimesFile = "app.path TF02\\Game\\TFAutoGoalieTimes.dat";
inline constexpr const char* QualityChancesFile = "app.path TF02\\Game\\TFQualityChances.dat";

inline constexpr const char* PowerPlaySummaryFile = "app.path TF02\\Game\\TFPowerPlays.dat";
inline constexpr const char* PowerPlayTempFile = "app.path TF02\\Game\\TFTempPowerPlays.dat";
inline constexpr const char* PowerPlayRunnerFile = "app.path TF02\\Game\\TFPowerPlayRunner.dat";

// The teams' own files: the folder of the team's age group, then the team
// identity and these words.
inline constexpr const char* TeamRosterFileEnd = " Roster.dat";
// Each end begins with a space because it is appended straight after the team identity; the
// resulting path is not a fixed text, so these ends are kept apart from AllDataFiles.
inline constexpr const char* TeamHeadCoachFileEnd = " headcoach.dat";
inline constexpr const char* TeamAssistantCoachesFileEnd = " assistcoach.dat";

// Every file above, each once, for what goes over all the program keeps.
inline constexpr const char* AllDataFiles[] = {MenuColorsFile, CurrentPeriodFile, GameStartTimeFile, GameEndTimeFile,
    PeriodLengthsFile, RinkSetupFile, OfficialsListFile, GameRefereesFile, GameLinesmenFile, GameOfficialsFile,
    CoachListFile, HeadCoachesFile, HomeAssistantCoachesFile, VisitorAssistantCoachesFile, ScoresheetTitleFile,
    TitleListFile, TeamRecordsFile, TeamDefaultsFile, TeamsListFile, TeamCodesFile, GameTeamsFile, TeamNamesFile,
    HomeStartersFile, VisitorStartersFile, HomeAlternatesFile, VisitorAlternatesFile, HomeMasterFile,
    VisitorMasterFile, PlayerStatsFile, HomeSeasonGoalsFile, VisitorSeasonGoalsFile, AnnouncerScriptFile,
    GameLogFile, OverflowLogFile, GameWinnerFile, GoaliesFile, GoalieShotsFile, TeamShotsFile, GoalieDecisionsFile,
    HomeShutoutFlagFile, VisitorShutoutFlagFile, ShutoutFlagFile, AutoGoalieTimesFile, QualityChancesFile,
    PowerPlaySummaryFile, PowerPlayTempFile, PowerPlayRunnerFile};
// Holds the same pointers as the constants above, so comparing against them by address works as
// well as by text. A new file constant has to be added to one of these arrays, or code that goes
// over all the files never sees it.
inline constexpr const char* AllTeamFileEnds[] = {
    TeamRosterFileEnd, TeamHeadCoachFileEnd, TeamAssistantCoachesFileEnd};

} // namespace tf::paths
