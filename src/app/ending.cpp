#include "app/ending.h"

#include "core/kept_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf {

namespace {

// The game log first: the shots check compares with its score, and its
// leaving stores the power-play figures.
KeptWindows keptWindowsOf(Context& ctx)
{
    KeptWindows all;
    auto add = [&all](KeptWindows windows) { std::move(windows.begin(), windows.end(), std::back_inserter(all)); };
    add(ctx.log->keptWindows());
    add(ctx.shots->keptWindows());
    add(ctx.powerplay->keptWindows());
    add(ctx.setupLists->keptWindows());
    add(ctx.setup->keptWindows());
    add(ctx.rosters->keptWindows());
    add(ctx.announcer->keptWindows());
    return all;
}

struct Unwritten {
    std::string what;
    std::vector<SaveWatch::Failure> files;
};

std::string unwrittenText(const std::vector<Unwritten>& unwritten)
{
    std::string text;
    for (const Unwritten& u : unwritten) {
        std::vector<std::string> named;
        for (const SaveWatch::Failure& f : u.files) {
            if (std::find(named.begin(), named.end(), f.pathText) != named.end())
                continue;
            named.push_back(f.pathText);
            text += "Not saved: " + u.what + " (the file \"" + f.pathText + "\" "
                + (f.refused ? "could not be read at the start, so it is left as it is" : "could not be written")
                + ").\n";
        }
    }
    return text;
}

} // namespace

Ending::Pass Ending::leaveKeptWindows()
{
    std::vector<Unwritten> unwritten;
    KeptWindow* firstUnwritten = nullptr;
    KeptWindows windows = keptWindowsOf(ctx_);
    for (KeptWindow& window : windows) {
        if (!window.holdsUnsaved())
            continue;
        // One word at the end says what was not written, not a notice a file.
        SaveWatch written(ctx_.store, SaveWatch::Reports::Quiet);
        window.show();
        const bool left = window.leave();
        if (!written.failures().empty()) {
            unwritten.push_back({window.what, written.failures()});
            if (!firstUnwritten)
                firstUnwritten = &window;
            continue;
        }
        if (!left) {
            // Its checks keep it in front with their message.
            if (!unwritten.empty())
                ctx_.prompts.notice(unwrittenText(unwritten));
            return Pass::Stopped;
        }
    }
    if (unwritten.empty())
        return Pass::Saved;
    if (ctx_.prompts.ask(unwrittenText(unwritten) + "\nDo you wish to Quit anyway?  What is not saved will be lost.")) {
        ctx_.quit();
    } else {
        firstUnwritten->show();
    }
    return Pass::Answered;
}

void Ending::endAfterQuestion()
{
    if (leaveKeptWindows() != Pass::Saved)
        return;
    ctx_.menu->showConfirmation(1, {{"Everything has been saved.  Are you sure you wish to Quit?"}}, "&End",
        [this] { ctx_.quit(); }, [this] { ctx_.menu->showMenu(); });
}

void Ending::endAtOnce()
{
    if (leaveKeptWindows() == Pass::Saved)
        ctx_.quit();
}

} // namespace tf
