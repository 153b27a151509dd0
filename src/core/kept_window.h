#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tf {

// A window that keeps what the scorekeeper typed into it in memory until its
// Return writes it to its files. Every way the program ends first leaves such
// a window as its Return does, so that nothing typed is lost without a word.
struct KeptWindow {
    // It holds typed values that its files do not.
    std::function<bool()> holdsUnsaved;
    // Brings it in front as it stands.
    std::function<void()> show;
    // Leaves it as its Return does: false when it stays, stopped by its own
    // checks or by a file that could not be written.
    std::function<bool()> leave;
};

using KeptWindows = std::vector<KeptWindow>;

// An entry that stands in an entry window or its confirmation: only the
// scorekeeper's own confirmation writes it into the game log, so the program
// never enters it on its way out; it says so and may bring it back.
struct StandingEntry {
    // As the scorekeeper is told it: "a penalty being entered is not in the
    // game log".
    std::string what;
    // Brings its window in front as it stands.
    std::function<void()> show;
};

using StandingEntries = std::vector<StandingEntry>;

} // namespace tf
