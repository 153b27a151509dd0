#pragma once

#include <string>
#include <string_view>

namespace tf {

// True when the character is its own upper case: capitals, digits, blanks
// and signs; small letters (ASCII and Latin-1) are not.
bool isOwnUpperCase(const std::string& character);

// The characters of a team name that are their own upper case, less blank,
// period, apostrophe and minus: "Wolf Lake Falls" gives "WLF".
std::string TeamInitials(std::string_view name);

struct TeamCodePair {
    std::string HomeTeamCode;
    std::string VisitingTeamCode;
};

// The codes by the initials and their fallbacks, at most three characters.
// Where the fallbacks still leave a code empty or the two codes equal, the
// codes are made distinct (see DistinctTeamCodes).
TeamCodePair DeriveTeamCodes(std::string_view homeName, std::string_view visitingName);

// Codes the fallbacks give, before they are made distinct.
TeamCodePair FallbackTeamCodes(std::string_view homeName, std::string_view visitingName);

// An empty code becomes the first three characters of its name that are
// not blank, period, apostrophe or minus ("H" or "V" for a name without
// any); then, while the two are equal, the visiting code keeps its first
// two characters and takes the next digit from 2. Distinct, non-empty
// codes are returned as they are.
TeamCodePair DistinctTeamCodes(TeamCodePair codes, std::string_view homeName, std::string_view visitingName);

} // namespace tf
