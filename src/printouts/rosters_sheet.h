#pragma once

#include "print/page.h"
#include "printouts/sheet_files.h"
#include "setup/records.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tf {

struct Session;
class DataStore;

// The most roster lines the sheet takes from a file.
inline constexpr std::size_t kSheetRosterRows = 101;

// What the pregame rosters sheet prints.
struct RostersSheetData : PregameSheetHeader {
    std::string HomeHeadCoach;
    std::string VisitingHeadCoach;
    std::vector<std::string> homeAssistants;     // file lines, empty ones included
    std::vector<std::string> visitingAssistants;
    TeamRecords records;
    std::vector<std::string> visitingRoster; // players only, at most kSheetRosterRows
    std::vector<std::string> homeRoster;
    bool schoolGame = false; // High School or Collegiate: rows carry the grade
};

// Reads the sheet's data from the session and the data files, storing the
// title, head coaches and records it reads into the session as it goes.
// Gives back what failed, naming the file, or nothing. An empty roster
// line is no player; a roster longer than the sheet's table gives its first
// lines. The rink name is the game setup's, as the session holds it.
LayoutFailure LoadRostersSheet(Session& s, const DataStore& store, RostersSheetData& data);

// One roster line cut from its end into the texts of its row; a line too
// short for the cut is all number and name.
struct RosterRow {
    std::string numberAndName;
    std::string grade;    // school games only
    std::string position;
    bool operator==(const RosterRow&) const = default;
};
RosterRow cutRosterLine(const std::string& line, bool schoolGame);

// The whole one-page sheet.
void PrintRostersSheet(Printer& printer, const RostersSheetData& data);

// Reads and lays out the sheet; nothing is drawn when a read fails.
LayoutFailure LayOutRostersSheet(Printer& printer, Session& s, const DataStore& store);

} // namespace tf
