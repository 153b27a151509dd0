#pragma once

#include "setup/setup_state.h"
#include "store/data_store.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tf {

// What the announcer's lineups screen shows, read from the game files each
// time it is shown, the officials and coaches as the game holds them. The screen has room for six starters and six assistant
// coaches a team and four officials; longer files show up to that.
inline constexpr std::size_t kPAStartersShown = 6;
inline constexpr std::size_t kAssistantsShown = 6;
inline constexpr std::size_t kOfficialsShown = 4;
inline constexpr int kRecordLabels = 12;

struct AnnouncerLineups {
    // Won, lost and tied counts by record label: 0-2 visiting overall, 3-5
    // home overall, 8-6 visiting conference, 11-9 home conference.
    std::array<std::string, kRecordLabels> lblRecords;
    std::string HomeTeamName;
    std::string VisitingTeamName;
    std::vector<std::string> officials; // linesmen first
    std::string HomeHeadCoach;
    std::string VisitingHeadCoach;
    std::vector<std::string> homeStarters; // starting order, goaltender first
    std::vector<std::string> visitorStarters;
    std::vector<std::string> homeAssistants; // sorted
    std::vector<std::string> visitorAssistants;
};

// The records file line (from 0) that a record label shows.
int RecordsFileLine(int label);

// The assistant coaches a team's list shows: the first that fit, sorted.
std::vector<std::string> ShownAssistants(const std::vector<std::string>& assistants);

// Missing files and lines show as empty texts and lists; empty lines of a
// list file show as empty rows.
AnnouncerLineups ReadAnnouncerLineups(const DataStore& store, const PrintedOfficialsAndCoaches& names);

// The officials list's height in twips: taller for a fourth official.
int OfficialsListTwips(std::size_t officials);

} // namespace tf
