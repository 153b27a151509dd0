/*
 * Holds the shared context the game log windows' operations work from.
 */
#include "log/log_windows.h"

namespace tf {

LogWindows::LogWindows(Context& ctx) : ctx_(ctx) {}
LogWindows::~LogWindows() = default;

void LogWindows::showGameLog() {}
void LogWindows::cmdReturnClick() {}

} // namespace tf
