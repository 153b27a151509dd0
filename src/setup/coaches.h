#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

struct HeadCoaches {
    std::string HomeHeadCoach;
    std::string VisitingHeadCoach;
};

void LoadGameCoaches(const DataStore& store, HeadCoaches& coaches);
bool SaveGameCoaches(const DataStore& store, const HeadCoaches& coaches);
void EnsureCoachesFile(const DataStore& store);
void EnsureHomeAssistantCoachesFile(const DataStore& store);
void EnsureVisitorAssistantCoachesFile(const DataStore& store);

} // namespace tf
