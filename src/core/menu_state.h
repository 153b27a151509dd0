#pragma once

#include "core/timeout.h"

#include <cstdint>

namespace tf {

// Shared values of the main menu that other parts read or set.
struct MenuState {
    // The shared confirmation window's question: 1 quit, 2 clear the home
    // game roster, 3 the visiting game roster, 4 the roster window's roster.
    int ConfirmBoxMode = 0;
    // The timeout countdown, with the timeout labels of the four entry
    // windows, which show them from here.
    Timeout timeout;
    // The colour chooser starts on the colour it last returned (black first).
    std::int32_t chooserColor = 0;
};

} // namespace tf
