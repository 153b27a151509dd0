/*
 * Reads the data files used by the pregame sheets and fills the header they share. Each reader
 * works on a local value and copies it to the caller only after the whole read succeeds; on
 * failure it returns text naming the file. LoadPregameSheetHeader reads the title into the
 * session, copies the classification, rink and team names from the session, and fails when no rink
 * name can be relied on. classificationAndRink turns that header into its first printed line.
 */
#include "printouts/sheet_files.h"

#include "core/session.h"
#include "setup/titles.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <limits>

namespace tf {

LayoutFailure ReadSheetTitle(const DataStore& store, std::string& ScoresheetTitle)
{
    std::string title;
    if (!ReadCurrentConference(store, title))
        return unreadableFileText(paths::ScoresheetTitleFile);
    ScoresheetTitle = title;
    return {};
}

LayoutFailure ReadSheetList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& lines)
{
    std::vector<std::string> read;
    // One line past the bound tells a longer file.
    const std::size_t readBound = bound == std::numeric_limits<std::size_t>::max() ? bound : bound + 1;
    if (!readList(store, pathText, readBound, read))
        return unreadableFileText(std::string(pathText));
    if (read.size() > bound)
        return "The file \"" + std::string(pathText) + "\" holds more than " + std::to_string(bound) + " lines.";
    lines = std::move(read);
    return {};
}

LayoutFailure ReadSheetRecords(const DataStore& store, TeamRecords& RecordsBuffer)
{
    TeamRecords read;
    if (!readFields(store, paths::TeamRecordsFile, textFields(read.boxes)))
        return unreadableFileText(paths::TeamRecordsFile);
    RecordsBuffer = read;
    return {};
}

LayoutFailure LoadPregameSheetHeader(Session& s, const DataStore& store, PregameSheetHeader& header)
{
    if (LayoutFailure failed = ReadSheetTitle(store, s.ScoresheetTitle))
        return failed;
    header.ScoresheetTitle = s.ScoresheetTitle;
    header.GameGender = s.gameTeams.GameGender;
    header.GameAge = s.gameTeams.GameAge;
    header.GameLevel = s.teams.GameLevel;
    // The rink as the game setup holds it; while its file is left as it is,
    // only a name entered in this run.
    if (!s.rinkSetup.held[1] && store.refusesSaves(paths::RinkSetupFile))
        return unreadableFileText(paths::RinkSetupFile);
    header.rinkName = s.rinkSetup.RinkTimeAtt[1];
    header.VisitingTeamName = s.teamNames.VisitingTeamName;
    header.HomeTeamName = s.teamNames.HomeTeamName;
    return std::nullopt;
}

// Only the rink piece is marked typed, so printFitted shortens the rink name and leaves the
// classification words whole.
NamedText classificationAndRink(const PregameSheetHeader& header)
{
    return {{header.GameGender + " / " + header.GameAge + " / " + header.GameLevel + " @ "}, {header.rinkName, true}};
}

} // namespace tf
