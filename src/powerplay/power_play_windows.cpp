#include "powerplay/power_play_windows.h"

namespace tf {

PowerPlayWindows::PowerPlayWindows(Context& ctx) : ctx_(ctx) {}
PowerPlayWindows::~PowerPlayWindows() = default;

} // namespace tf
