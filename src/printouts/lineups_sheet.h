#pragma once

#include "print/page.h"
#include "setup/records.h"
#include "setup/rink_setup.h"
#include "setup/setup_state.h"
#include "teams/classification.h"
#include "teams/game_teams.h"

#include <string>
#include <vector>

namespace tf {

class DataStore;

// What the pregame lineups sheet prints, as read from the game's files.
struct LineupsSheetData {
    GameTeams teams;
    RinkSetup rinkSetup;
    TeamRecords records;
    std::vector<std::string> homeStarters;
    std::vector<std::string> visitingStarters;
    std::vector<std::string> homeAlternates;
    std::vector<std::string> visitingAlternates;
    std::string homeHeadCoach;
    std::string visitingHeadCoach;
    std::vector<std::string> homeAssistants;
    std::vector<std::string> visitingAssistants;
    std::vector<std::string> officials;
};

// The limits of the sheet's tables, per team: a longer table prints its
// first lines.
inline constexpr std::size_t kLineupsStarters = 20;
inline constexpr std::size_t kLineupsAlternates = 40;
inline constexpr std::size_t kLineupsAssistants = 11;
inline constexpr std::size_t kLineupsOfficials = 4;

// Reads every file of the sheet, and takes the officials and coaches as the
// game holds them; an empty line of a list is no entry and a list is cut to
// its limit. A file that is missing, cannot be read or is shorter than its
// layout gives the failure naming it.
LayoutFailure readLineupsSheet(
    const DataStore& store, const PrintedOfficialsAndCoaches& names, LineupsSheetData& data);

// A roster line with an empty grade column loses the grade's blanks, so
// that the position follows the name after four blanks; a line with a grade,
// or too short for the rule, stays as it is.
std::string lineupLine(const std::string& rosterLine);

// The gender, age and level words of the classification and " Hockey"
// ("Boys' High School  Hockey"); a choice without a word leaves its blank.
std::string classificationLine(const Classification& classification);

// The team name printed for an identity: with one of the five genders the
// identity less its gender and codes (a text too short to cut stays whole);
// without a gender the name held in memory.
std::string lineupsTeamName(const std::string& identity, const std::string& gender, const std::string& nameInMemory);

// Lays the sheet out on one page: title and game details with the facility's
// name and street, the officials, then a column per team (visitors left,
// home right) with records, coaches, next game, starters and alternates.
void layoutLineupsSheet(Printer& printer, const LineupsSheetData& data, const Classification& classification,
    const TeamNames& namesInMemory);

// The whole printout: the files read, then the page laid out.
LayoutFailure printLineupsSheet(Printer& printer, const DataStore& store, const PrintedOfficialsAndCoaches& names,
    const Classification& classification, const TeamNames& namesInMemory);

} // namespace tf
