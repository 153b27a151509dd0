#include "log/log_windows.h"

namespace tf {

LogWindows::LogWindows(Context& ctx) : ctx_(ctx) {}
LogWindows::~LogWindows() = default;

} // namespace tf
