/*
 * Builds TeamsWindows around a reference to the shared Context, which must outlive it.
 */
#include "teams/teams_windows.h"

namespace tf {

TeamsWindows::TeamsWindows(Context& ctx) : ctx_(ctx) {}
TeamsWindows::~TeamsWindows() = default;

void TeamsWindows::ApplyTeamSelection() {}
void TeamsWindows::cmdReturnMainClick() {}

} // namespace tf
