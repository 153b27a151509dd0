/*
 * Gives PowerPlayWindows a constructor that keeps the context, and eight operations whose bodies
 * are empty, so each call returns at once.
 */
#include "powerplay/power_play_windows.h"

namespace tf {

PowerPlayWindows::PowerPlayWindows(Context& ctx) : ctx_(ctx) {}
PowerPlayWindows::~PowerPlayWindows() = default;

void PowerPlayWindows::TallySpecialTeams() {}
void PowerPlayWindows::cmdCalculateClick() {}
void PowerPlayWindows::optYesOTClick() {}
void PowerPlayWindows::cmdClearClick() {}
void PowerPlayWindows::cmdReturnClick() {}
void PowerPlayWindows::optmppyesClick() {}
void PowerPlayWindows::storeSummaryAfterGameLog() {}
void PowerPlayWindows::returnFromPeriodLengths() {}

} // namespace tf
