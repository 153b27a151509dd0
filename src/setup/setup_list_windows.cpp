/*
 * Constructs SetupListWindows, which keeps only the context.
 */
#include "setup/setup_list_windows.h"

namespace tf {

SetupListWindows::SetupListWindows(Context& ctx) : ctx_(ctx) {}
SetupListWindows::~SetupListWindows() = default;

} // namespace tf
