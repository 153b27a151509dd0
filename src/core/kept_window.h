#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tf {

// A window that keeps what the scorekeeper typed into it in memory until its
// Return writes it to its files. Every way the program ends first leaves such
// a window as its Return does, so that nothing typed is lost without a word.
struct KeptWindow {
    // What stays unsaved when its files cannot be written, as the scorekeeper
    // is told it ("the records and next opponents").
    std::string what;
    // It holds typed values that its files do not.
    std::function<bool()> holdsUnsaved;
    // Brings it in front as it stands.
    std::function<void()> show;
    // Leaves it as its Return does: false when it stays, stopped by its own
    // checks or by a file that could not be written.
    std::function<bool()> leave;
};

using KeptWindows = std::vector<KeptWindow>;

} // namespace tf
