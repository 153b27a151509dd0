/*
 * Builds the window holder, which keeps only a reference to the context.
 */
#include "scoring/scoring_windows.h"

namespace tf {

ScoringWindows::ScoringWindows(Context& ctx) : ctx_(ctx) {}
ScoringWindows::~ScoringWindows() = default;

} // namespace tf
