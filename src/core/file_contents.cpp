/*
 * Maps a data file's path to a description of what it holds and the name of the window that keeps
 * it, used to tell the scorekeeper which file could not be written. A fixed table pairs each known
 * path constant with those two texts. Lookup takes the name after the last backslash and compares
 * it with each entry's name, ignoring case. Entries whose name begins with a blank are the endings
 * of a team's own files and are matched against the end of a longer name. The first entry that
 * matches, in table order, is returned.
 */
#include "core/file_contents.h"

#include "store/data_folder.h"
#include "store/data_paths.h"

namespace tf {

namespace {

struct KnownFile {
    const char* path; // a path constant, or the words a team's own file ends in
    // The phrase returned as FileContents::what.
    const char* what;
    // The window name returned as FileContents::window; many entries share one.
    const char* window;
};

// Order matters only when two entries could match one name, since the first match is returned.
// Several paths share a description: the four starters and alternates files and both master files
// all give "the game rosters".
const KnownFile kFiles[] = {
    {paths::MenuColorsFile, "the main menu colors", "frmMain"},
    {paths::CurrentPeriodFile, "the current period", "frmMain"},
    {paths::GameStartTimeFile, "the game start time", "frmMain"},
    {paths::GameEndTimeFile, "the game end time", "frmMain"},
    {paths::PeriodLengthsFile, "the lengths of periods and overtimes", "frmLenPer"},
    {paths::RinkSetupFile, "the rink and game details", "frmAttendance"},
    {paths::OfficialsListFile, "the list of officials", "frmOfficials"},
    {paths::GameRefereesFile, "the referees of the game", "frmOfficials"},
    {paths::GameLinesmenFile, "the linesmen of the game", "frmOfficials"},
    {paths::GameOfficialsFile, "the officials of the game", "frmOfficials"},
    {paths::CoachListFile, "the list of coaches", "frmCoaches"},
    {paths::HeadCoachesFile, "the head coaches of the game", "frmCoaches"},
    {paths::HomeAssistantCoachesFile, "the assistant coaches of the game", "frmCoaches"},
    {paths::VisitorAssistantCoachesFile, "the assistant coaches of the game", "frmCoaches"},
    {paths::TeamHeadCoachFileEnd, "the head coach a team keeps from game to game", "frmCoaches"},
    {paths::TeamAssistantCoachesFileEnd, "the assistant coaches a team keeps from game to game", "frmCoaches"},
    {paths::ScoresheetTitleFile, "the scoresheet title", "frmConferences"},
    {paths::TitleListFile, "the list of titles", "frmConferences"},
    {paths::TeamRecordsFile, "the records and next opponents", "frmRecord"},
    {paths::TeamDefaultsFile, "the game classification", "frmTeams"},
    {paths::TeamsListFile, "the list of teams", "frmTeams"},
    {paths::TeamCodesFile, "the team codes", "frmTeams"},
    {paths::GameTeamsFile, "the teams of the game", "frmTeams"},
    {paths::TeamNamesFile, "the team names", "frmTeams"},
    {paths::TeamRosterFileEnd, "a team's roster", "frmRosters"},
    {paths::HomeStartersFile, "the game rosters", "frmStarters"},
    {paths::VisitorStartersFile, "the game rosters", "frmStarters"},
    {paths::HomeAlternatesFile, "the game rosters", "frmStarters"},
    {paths::VisitorAlternatesFile, "the game rosters", "frmStarters"},
    {paths::HomeMasterFile, "the game rosters", "frmStarters"},
    {paths::VisitorMasterFile, "the game rosters", "frmStarters"},
    {paths::GoaliesFile, "the goaltenders of the game", "frmStarters"},
    {paths::PlayerStatsFile, "the player statistics", "frmStats"},
    {paths::HomeSeasonGoalsFile, "the season goals of the players", "frmStats"},
    {paths::VisitorSeasonGoalsFile, "the season goals of the players", "frmStats"},
    {paths::AnnouncerScriptFile, "the announcer's script", "frmAnnouncements"},
    {paths::GameLogFile, "the entries of the game log", "frmDisplay"},
    {paths::OverflowLogFile, "the entries of the game log", "frmOverFlow"},
    {paths::GameWinnerFile, "the game-winning goal", "frmDisplay"},
    {paths::GoalieShotsFile, "the shots and saves of SOG/Saves", "frmShots"},
    {paths::TeamShotsFile, "the shots and saves of SOG/Saves", "frmShots"},
    {paths::GoalieDecisionsFile, "the goaltender decisions", "frmShots"},
    {paths::HomeShutoutFlagFile, "the goaltender decisions", "frmShots"},
    {paths::VisitorShutoutFlagFile, "the goaltender decisions", "frmShots"},
    {paths::ShutoutFlagFile, "the goaltender decisions", "frmShots"},
    {paths::AutoGoalieTimesFile, "the choice of automatic goaltender times", "frmShots"},
    {paths::QualityChancesFile, "the quality chances and face-offs", "frmQualityChances"},
    {paths::PowerPlaySummaryFile, "the power-play and special-teams summary", "frmPowerPlays"},
    {paths::PowerPlayTempFile, "the power-play times and attempts", "frmPowerPlays"},
    {paths::PowerPlayRunnerFile, "the choice of the automatic power-play calculator", "frmPowerPlays"},
};

// The name of a file, after the last folder of its path text.
std::string_view fileName(std::string_view pathText)
{
    // Only backslashes count as folder separators; a path text using forward slashes is taken
    // whole as the name.
    const std::size_t slash = pathText.find_last_of('\\');
    // With no backslash the text is returned unchanged, and a text ending in a backslash gives an
    // empty name.
    return slash == std::string_view::npos ? pathText : pathText.substr(slash + 1);
}

} // namespace

std::optional<FileContents> ContentsOfFile(std::string_view pathText)
{
    // Both this name and each table name are cut from their paths, so the folders on either side
    // never matter.
    const std::string_view name = fileName(pathText);
    for (const KnownFile& file : kFiles) {
        const std::string_view known = fileName(file.path);
        // A whole name, or the words after a team identity.
        const bool whole = known.front() != ' ';
        // A team ending matches only a strictly longer name, so a file named just the ending, with
        // no team before it, does not match. For example, an ending of 10 characters needs a name
        // of at least 11 characters whose last 10 equal it, ignoring case.
        if (whole ? equalsIgnoringCase(name, known)
                  : name.size() > known.size() && equalsIgnoringCase(name.substr(name.size() - known.size()), known))
            return FileContents{file.what, file.window};
    }
    // No entry matched the name.
    return std::nullopt;
}

} // namespace tf
