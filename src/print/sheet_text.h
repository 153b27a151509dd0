#pragma once

#include "core/characters.h"

#include <cstddef>
#include <string_view>

namespace tf {

// The length of a printed text in characters, as the sheet's rules count it.
inline std::size_t CharCount(std::string_view text) { return characters(text).size(); }

} // namespace tf
