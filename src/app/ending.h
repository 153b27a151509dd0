#pragma once

#include "core/context.h"

namespace tf {

// Every way the program ends: the menu's End (and a close of the menu's
// window), the End hint and the printing checklist's End. Each first leaves
// every window that keeps typed values not yet in its files as its Return
// leaves it; where a window's checks keep it, it stays in front with its
// message and nothing ends. Where a file cannot be written, the scorekeeper
// is told which and what is not saved, and may quit all the same: the
// program can always be ended. An entry standing in an entry window is
// never written on the way out: it is named the same way, and No brings it
// back as it stands.
class Ending {
public:
    explicit Ending(Context& ctx) : ctx_(ctx) {}

    // The menu's End: "Everything has been saved" is asked only once it is so.
    void endAfterQuestion();
    // The End hint and the checklist's End: no question once all is saved.
    void endAtOnce();

private:
    enum class Pass { Saved, Stopped, Answered };
    Pass leaveKeptWindows();

    Context& ctx_;
};

} // namespace tf
