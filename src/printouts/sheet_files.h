#pragma once

#include "setup/records.h"
#include "store/data_store.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// Readers of the data files the pregame sheets print. Each returns the
// reason it failed, naming the file, or an empty text when it read all.

std::string ReadSheetTitle(const DataStore& store, std::string& ScoresheetTitle);
std::string ReadSheetHeadCoaches(const DataStore& store, std::string& home, std::string& visiting);
// Every line of the file, empty ones included; more than `bound` lines fail.
std::string ReadSheetList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& lines);
std::string ReadSheetRecords(const DataStore& store, TeamRecords& RecordsBuffer);

std::string missingFileText(std::string_view pathText);

} // namespace tf
