#pragma once

#include <string>
#include <string_view>

namespace tf {

// What a ready-made pregame script is built from: the clock text of the
// main menu ("7:05:23 PM"), the rink, the teams, the scoresheet title, the
// classification and the facility's city line.
struct ScriptFacts {
    std::string clockText;
    std::string rinkName;
    std::string HomeTeamName;
    std::string VisitingTeamName;
    std::string ScoresheetTitle;
    std::string GameGender;
    std::string GameAge;
    std::string cityLine;
};

// "Morning", "Afternoon" (12 to 4 PM) or "Evening" (5 to 11 PM).
std::string GreetingWord(std::string_view clockText);
// The state high-school league of a city line ending in "akota" or "esota";
// empty for any other.
std::string LeagueWord(std::string_view cityLine);

// The two scripts, each one paragraph, replacing the window's text.
std::string HighSchoolScript(const ScriptFacts& facts);
std::string OtherScript(const ScriptFacts& facts);

// The window's line breaks are single line feeds; the file keeps every
// line break as CR LF, as its lines end.
std::string ScriptForFile(std::string_view typed);
std::string ScriptForWindow(std::string_view stored);

} // namespace tf
