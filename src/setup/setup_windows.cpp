/*
 * Keeps the shared context by reference for the setup window operations.
 */
#include "setup/setup_windows.h"

namespace tf {

SetupWindows::SetupWindows(Context& ctx) : ctx_(ctx) {}
SetupWindows::~SetupWindows() = default;

void SetupWindows::LoadRinkSetup() {}
void SetupWindows::showPeriodLengths(const std::string&) {}

} // namespace tf
