/*
 * Binds PenaltyWindows to the shared context, which it keeps by reference.
 */
#include "penalties/penalty_windows.h"

namespace tf {

PenaltyWindows::PenaltyWindows(Context& ctx) : ctx_(ctx) {}
PenaltyWindows::~PenaltyWindows() = default;

} // namespace tf
