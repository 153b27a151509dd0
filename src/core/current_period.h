#pragma once

#include "setup/period_lengths.h"
#include "store/data_store.h"

#include <optional>
#include <string>

namespace tf {

void LoadCurrentPeriod(const DataStore& store, std::string& CurrentPeriod);
bool SaveCurrentPeriod(const DataStore& store, const std::string& CurrentPeriod);
// The current period for a printout: false when the file is missing or empty.
bool ReadCurrentPeriod(const DataStore& store, std::string& CurrentPeriod);

// What the main menu's period lights show.
struct PeriodLights {
    int lit = -1;                          // 0..2 periods 1-3, 3 "OT", -1 none
    std::optional<std::string> minutesCaption; // none: the caption stays as it is
};
PeriodLights ShowCurrentPeriod(const std::string& CurrentPeriod, const PeriodLengths& lengths);

// The "Overtime Setup" button's caption and colour.
struct OvertimeButton {
    std::string caption = "Overtime Setup";
    bool yellow = false;
};

// Start-up loader of the period lengths: a file that cannot be read whole is
// written anew from memory and the button is left as designed.
OvertimeButton LoadPeriodLengthsAtStart(const DataStore& store, PeriodLengths& lengths);

// The caption that every later reading of the lengths gives the button.
OvertimeButton OvertimeButtonAfterLoad(const PeriodLengths& lengths, OvertimeButton button);

} // namespace tf
