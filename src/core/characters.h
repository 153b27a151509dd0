#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// A text split into its characters (UTF-8 sequences kept whole), so that
// texts are cut by characters, never inside one.
std::vector<std::string> characters(std::string_view text);

// The characters [from, to) of a text split by characters(), joined again;
// those past its end are none.
inline std::string joinCharacters(const std::vector<std::string>& chars, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i)
        out += chars[i];
    return out;
}

} // namespace tf
