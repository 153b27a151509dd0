#include "core/file_contents.h"

#include "store/data_folder.h"

namespace tf {

namespace {

struct KnownFile {
    const char* name; // as it ends the path text
    const char* what;
    const char* window;
};

// The data files by their names; the teams' own roster and coach files end
// in the words that follow their team identity.
const KnownFile kFiles[] = {
    {"TFColors.dat", "the main menu colors", "frmMain"},
    {"TFPeriodsDefault.dat", "the current period", "frmMain"},
    {"TFGameStartTime.dat", "the game start time", "frmMain"},
    {"TFGameEndTime.dat", "the game end time", "frmMain"},
    {"TFPerLen.dat", "the lengths of periods and overtimes", "frmLenPer"},
    {"TFAttendance.dat", "the rink and game details", "frmAttendance"},
    {"TFOfficials.dat", "the list of officials", "frmOfficials"},
    {"TFGameReferees.dat", "the officials of the game", "frmOfficials"},
    {"TFGameLinesmen.dat", "the officials of the game", "frmOfficials"},
    {"TFGameOfficials.dat", "the officials of the game", "frmOfficials"},
    {"TFCoaches.dat", "the list of coaches", "frmCoaches"},
    {"TFGameCoaches.dat", "the head coaches of the game", "frmCoaches"},
    {"TFHAssistC.dat", "the assistant coaches of the game", "frmCoaches"},
    {"TFVAssistC.dat", "the assistant coaches of the game", "frmCoaches"},
    {" headcoach.dat", "the head coach a team keeps from game to game", "frmCoaches"},
    {" assistcoach.dat", "the assistant coaches a team keeps from game to game", "frmCoaches"},
    {"TFCurConference.dat", "the scoresheet title", "frmConferences"},
    {"TFConferences.dat", "the list of titles", "frmConferences"},
    {"TFRecords.dat", "the records and next opponents", "frmRecord"},
    {"TFTeamDefaults.dat", "the game classification", "frmTeams"},
    {"TFTeams.dat", "the list of teams", "frmTeams"},
    {"TFTeamCaps.dat", "the team codes", "frmTeams"},
    {"TFGameTeams.dat", "the teams of the game", "frmTeams"},
    {"TFNoGenderTeams.dat", "the team names", "frmTeams"},
    {" Roster.dat", "a team's roster", "frmRosters"},
    {"TFHomeStarters.dat", "the game rosters", "frmStarters"},
    {"TFVisitorStarters.dat", "the game rosters", "frmStarters"},
    {"TFHomeAlternates.dat", "the game rosters", "frmStarters"},
    {"TFVisitorAlternates.dat", "the game rosters", "frmStarters"},
    {"TFHomeMaster.dat", "the game rosters", "frmStarters"},
    {"TFVisitorMaster.dat", "the game rosters", "frmStarters"},
    {"TFGoalies.dat", "the goaltenders of the game", "frmStarters"},
    {"TFPlayerStats.dat", "the player statistics", "frmStats"},
    {"TFHPlayerStats.dat", "the season goals of the players", "frmStats"},
    {"TFVPlayerStats.dat", "the season goals of the players", "frmStats"},
    {"TFAnnouncements.txt", "the announcer's script", "frmAnnouncements"},
    {"TFDisplay.dat", "the entries of the game log", "frmDisplay"},
    {"TFOverflow.dat", "the entries of the game log", "frmOverFlow"},
    {"TFGameWinner.dat", "the game-winning goal", "frmDisplay"},
    {"TFGoalieSOG.dat", "the shots and saves of SOG/Saves", "frmShots"},
    {"TFTeamShots.dat", "the shots and saves of SOG/Saves", "frmShots"},
    {"TFGoaliesDecisions.dat", "the goaltender decisions", "frmShots"},
    {"TFGoaliesHShutouts.dat", "the goaltender decisions", "frmShots"},
    {"TFGoaliesVShutouts.dat", "the goaltender decisions", "frmShots"},
    {"TFGoaliesShutouts.dat", "the goaltender decisions", "frmShots"},
    {"TFAutoGoalieTimes.dat", "the choice of automatic goaltender times", "frmShots"},
    {"TFQualityChances.dat", "the quality chances and face-offs", "frmQualityChances"},
    {"TFPowerPlays.dat", "the power-play and special-teams summary", "frmPowerPlays"},
    {"TFTempPowerPlays.dat", "the power-play times and attempts", "frmPowerPlays"},
    {"TFPowerPlayRunner.dat", "the choice of the automatic power-play calculator", "frmPowerPlays"},
};

} // namespace

std::optional<FileContents> ContentsOfFile(std::string_view pathText)
{
    const std::size_t slash = pathText.find_last_of('\\');
    const std::string_view name = slash == std::string_view::npos ? pathText : pathText.substr(slash + 1);
    for (const KnownFile& file : kFiles) {
        const std::string_view known = file.name;
        // A whole name, or the words after a team identity.
        const bool whole = known.front() != ' ';
        if (whole ? equalsIgnoringCase(name, known)
                  : name.size() > known.size() && equalsIgnoringCase(name.substr(name.size() - known.size()), known))
            return FileContents{file.what, file.window};
    }
    return std::nullopt;
}

} // namespace tf
