#pragma once

#include "store/data_store.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Most lines a roster holds, and the bounds its readers use.
inline constexpr std::size_t kRosterLimit = 100;
inline constexpr std::size_t kRosterWindowBound = 501;

// "app.path TF02\Teams\<age folder>\TF<identity> Roster.dat"; nullopt when
// the identity is empty or would leave the folder, or the age folder is none
// of the tree's.
std::optional<std::string> TeamRosterFile(std::string_view ageFolder, std::string_view identity);

// Every line of a roster file, empty ones included; nullopt when the file is
// missing, unreadable or longer than `bound` lines.
std::optional<std::vector<std::string>> ReadRosterFile(
    const DataStore& store, std::string_view pathText, std::size_t bound);

std::vector<std::string> withoutEmptyLines(std::vector<std::string> lines);

// Writes the non-empty lines in the order given.
bool WriteRosterFile(const DataStore& store, std::string_view pathText, const std::vector<std::string>& lines);

} // namespace tf
