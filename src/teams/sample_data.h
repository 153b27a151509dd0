#pragma once

#include "store/data_store.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The two fictitious teams of the first run and their identities.
inline constexpr const char* kSampleVisitingName = "Moose River";
inline constexpr const char* kSampleHomeName = "Wolf Lake Falls";
inline constexpr const char* kSampleVisitingIdentity = "Moose River Boys H.S. RS";
inline constexpr const char* kSampleHomeIdentity = "Wolf Lake Falls Boys H.S. RS";

inline constexpr const char* kSampleAnnouncerScript =
    "Type and save any pre-game or game-time announcements for the public address announcer in this "
    "window.  You may also copy and paste a script from another source.";

enum class SampleTeam { MooseRiver, WolfLakeFalls };

// The 20 roster lines of a sample team, in number order.
std::vector<std::string> SampleRosterLines(SampleTeam team);

// A sample team's game rosters: its lines with two blanks (not four) before
// the grade, starters in the order G, D, D, F, F, C, the rest as alternates.
struct SampleLineup {
    std::vector<std::string> starters;
    std::vector<std::string> alternates;
};
SampleLineup SampleLineupOf(SampleTeam team);

// The master lists in the order they are added (surname, comma, given name).
std::vector<std::string> SampleCoaches();
std::vector<std::string> SampleOfficials();
std::vector<std::string> SampleTitles();

// Each writes its list file sorted as its window's list sorts it; the
// rosters go to the age folder given.
void WriteSampleRosters(const DataStore& store, std::string_view ageFolder);
void WriteSampleCoaches(const DataStore& store);
void WriteSampleOfficials(const DataStore& store);
void WriteSampleConferences(const DataStore& store);

} // namespace tf
