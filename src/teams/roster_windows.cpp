/*
 * Holds the shared Context by reference; the destructor is defaulted.
 */
#include "teams/roster_windows.h"

namespace tf {

RosterWindows::RosterWindows(Context& ctx) : ctx_(ctx) {}
RosterWindows::~RosterWindows() = default;

} // namespace tf
