#include "print/print_controller.h"

namespace tf {

PrintController::PrintController(Context& ctx) : ctx_(ctx) {}
PrintController::~PrintController() = default;

} // namespace tf
