#pragma once

#include "print/scoresheet_data.h"

#include <string>

namespace tf {

// The opening words of the title line, from the classification options, the
// game's gender, age code and level code, and for a high-school game the
// checklist's varsity or junior-varsity choice: "(Girls H.S. Varsity
// Hockey)" and four blanks, for example. Empty when no rule gives words.
std::string TitleClassificationWords(
    const Classification& classification, const GameTeams& teams, HighSchoolTeam team);

// " (OT)" and the like while the game is in overtime (the current period,
// or any overtime shot on a goaltender), then " (SO)" for each shootout line.
std::string TitleSuffix(const ScoresheetData& data);

// The whole title line: the classification words, the visitors and their
// goals, " at ", the home team and its goals, and the suffix.
std::string TitleLine(const ScoresheetData& data);

// 16 points, or smaller when the names and codes make the line long.
double TitleFontSize(const ScoresheetData& data);

} // namespace tf
