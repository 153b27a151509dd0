#pragma once

#include "core/named_text.h"
#include "print/page.h"
#include "setup/records.h"
#include "store/data_store.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct Session;

// Readers of the data files the pregame sheets print. Each gives back
// nothing when it read all, and otherwise what failed, naming the file; the
// value in memory is replaced only by a whole read.

LayoutFailure ReadSheetTitle(const DataStore& store, std::string& ScoresheetTitle);
// Every line of the file, empty ones included; more than `bound` lines fail.
LayoutFailure ReadSheetList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& lines);
LayoutFailure ReadSheetRecords(const DataStore& store, TeamRecords& RecordsBuffer);

// The header the pregame rosters sheet and the worksheet share: the title
// (read again from its file into the session), the classification words,
// the rink and the team names. A rink the program does not hold (its file
// left as it is, none entered) fails, naming the file.
struct PregameSheetHeader {
    std::string ScoresheetTitle;
    std::string GameGender;
    std::string GameAge;
    std::string GameLevel;
    std::string rinkName;
    std::string VisitingTeamName;
    std::string HomeTeamName;
};
LayoutFailure LoadPregameSheetHeader(Session& s, const DataStore& store, PregameSheetHeader& header);

// The header's first line: "gender / age / level @ " and the rink, typed.
NamedText classificationAndRink(const PregameSheetHeader& header);

} // namespace tf
