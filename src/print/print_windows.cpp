/*
 * Builds PrintWindows around the given context; its destructor is the default.
 */
#include "print/print_windows.h"

namespace tf {

PrintWindows::PrintWindows(Context& ctx) : ctx_(ctx) {}
PrintWindows::~PrintWindows() = default;

} // namespace tf
