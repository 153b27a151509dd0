#pragma once

namespace tf {

// Shared values of this part of the program that other parts read or set.
struct MenuState {
};

} // namespace tf
