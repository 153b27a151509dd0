#include "printouts/printout_controller.h"

namespace tf {

PrintoutController::PrintoutController(Context& ctx) : ctx_(ctx) {}
PrintoutController::~PrintoutController() = default;

} // namespace tf
