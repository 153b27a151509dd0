#include "penalties/penalty_controller.h"

namespace tf {

PenaltyController::PenaltyController(Context& ctx) : ctx_(ctx) {}
PenaltyController::~PenaltyController() = default;

} // namespace tf
