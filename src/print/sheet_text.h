#pragma once

#include "teams/team_codes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The length of a printed text in characters, as the sheet's rules count it.
inline std::size_t CharCount(std::string_view text) { return characters(text).size(); }

// The characters [from, to) of a text split by characters(), joined again.
inline std::string joinCharacters(const std::vector<std::string>& chars, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += chars[i];
    return out;
}

} // namespace tf
