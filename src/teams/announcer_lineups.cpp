/*
 * Gathers what the announcer's lineups screen shows: team records rearranged into its labels, team
 * names, officials and coaches, starters and sorted assistants. Files are read with readListUpTo
 * and padded where a fixed count is needed, so a missing or short file gives empty texts instead
 * of failing. OfficialsListTwips picks the officials list's height from how many there are.
 */
#include "teams/announcer_lineups.h"

#include <algorithm>

#include "setup/records.h"
#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

namespace {

constexpr std::array<int, kRecordLabels> kRecordsLineOfLabel = {6, 7, 8, 0, 1, 2, 11, 10, 9, 5, 4, 3};
constexpr int kShortOfficialsTwips = 1365;
constexpr int kTallOfficialsTwips = 1820;
constexpr std::size_t kThreeOfficials = 3;

// The two texts of a file that holds the home value, then the visiting one.
void readPair(const DataStore& store, const char* pathText, std::string& home, std::string& visiting)
{
    std::vector<std::string> pair = readListUpTo(store, pathText, 2);
    // Padding makes a missing or one-line file give empty texts for the missing sides.
    pair.resize(2);
    home = pair[0];
    visiting = pair[1];
}

} // namespace

std::vector<std::string> ShownAssistants(const std::vector<std::string>& assistants)
{
    // The list is cut to kAssistantsShown before sorting, so which assistants appear depends on
    // their given order, not on sort order.
    const std::size_t shown = std::min(assistants.size(), kAssistantsShown);
    return SortedList(std::vector<std::string>(assistants.begin(), assistants.begin() + static_cast<std::ptrdiff_t>(shown)))
        .items();
}

// at() throws for a label outside the table instead of reading past it.
int RecordsFileLine(int label) { return kRecordsLineOfLabel.at(static_cast<std::size_t>(label)); }

AnnouncerLineups ReadAnnouncerLineups(const DataStore& store, const PrintedOfficialsAndCoaches& names)
{
    AnnouncerLineups shown;
    std::vector<std::string> records = readListUpTo(store, paths::TeamRecordsFile, TeamRecords::kCount);
    // Padding to the full count lets every mapped line be indexed even when the file is short or
    // missing.
    records.resize(TeamRecords::kCount);
    for (int label = 0; label < kRecordLabels; ++label)
        shown.lblRecords[static_cast<std::size_t>(label)] = records[static_cast<std::size_t>(RecordsFileLine(label))];
    readPair(store, paths::TeamNamesFile, shown.HomeTeamName, shown.VisitingTeamName);
    shown.officials = names.officials;
    if (shown.officials.size() > kOfficialsShown)
        shown.officials.resize(kOfficialsShown);
    shown.HomeHeadCoach = names.homeHeadCoach;
    shown.VisitingHeadCoach = names.visitingHeadCoach;
    shown.homeStarters = readListUpTo(store, paths::HomeStartersFile, kPAStartersShown);
    shown.visitorStarters = readListUpTo(store, paths::VisitorStartersFile, kPAStartersShown);
    shown.homeAssistants = ShownAssistants(names.homeAssistants);
    shown.visitorAssistants = ShownAssistants(names.visitingAssistants);
    return shown;
}

int OfficialsListTwips(std::size_t officials)
{
    // More than three officials need the tall list: four give 1820 twips, three give 1365.
    return officials > kThreeOfficials ? kTallOfficialsTwips : kShortOfficialsTwips;
}

} // namespace tf
