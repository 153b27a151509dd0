#pragma once

#include <string>

namespace tf::test {

// Team names as long as a scorekeeper may type, in pairs (home, visiting):
// the first long enough to crowd a printed line, a long pair, a pair so long
// that no line of a window can show both whole, and the longest a name may be.
inline const std::string kCrowdingHome = "Clearwater Heights Academy";
inline const std::string kCrowdingVisiting = "Cedar Hollow Ravens";
inline const std::string kLongHome = "Saint Bartholomew Academy of the Northshore";
inline const std::string kLongVisiting = "Lake of the Woods Consolidated Bears";
inline const std::string kLongestHome =
    "Saint Bartholomew Academy of the Northshore and the Consolidated Schools of Lake Country";
inline const std::string kLongestVisiting =
    "Lake of the Woods and Rainy River Consolidated Bears of the Northwest Angle Inlet";
inline const std::string kHundredHome =
    "Saint Bartholomew Academy of the Northshore and the Consolidated Schools of Lake Country Highlanders";
inline const std::string kHundredVisiting =
    "Lake of the Woods and Rainy River Consolidated Bears of the Northwest Angle Inlet and Islanders";

} // namespace tf::test
