#include "teams/teams_windows.h"

namespace tf {

TeamsWindows::TeamsWindows(Context& ctx) : ctx_(ctx) {}
TeamsWindows::~TeamsWindows() = default;

} // namespace tf
