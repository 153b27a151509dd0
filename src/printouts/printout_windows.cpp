#include "printouts/printout_windows.h"

namespace tf {

// Holds only a reference to the context, which must outlive it.
PrintoutWindows::PrintoutWindows(Context& ctx) : ctx_(ctx) {}
PrintoutWindows::~PrintoutWindows() = default;

} // namespace tf
