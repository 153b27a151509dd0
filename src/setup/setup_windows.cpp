#include "setup/setup_windows.h"

namespace tf {

SetupWindows::SetupWindows(Context& ctx) : ctx_(ctx) {}
SetupWindows::~SetupWindows() = default;

} // namespace tf
