#pragma once

#include <string_view>

namespace tf {

// The facility that keeps the scoresheets: printed in letterheads and read
// by the announcer's script. Fixed values of the program.
struct Facility {
    std::string_view name;
    std::string_view secondName;
    std::string_view street;
    std::string_view cityLine; // city, state and postal code
    std::string_view telephone;
    std::string_view kind; // "Arena", "Team" or "League"
};

inline constexpr Facility kFacility{
    "Pine Hollow Ice Center",
    "Home of the Pine Hollow Skating Club",
    "1200 Rinkside Drive",
    "Pine Hollow, MN 55999",
    "(555) 010-4477",
    "Arena",
};

} // namespace tf
