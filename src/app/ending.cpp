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

// What stays unsaved, and the files that could not take it.
struct Unwritten {
    std::string what;
    std::vector<SaveFailure> files;
};

std::string whyNotWritten(const SaveFailure& file)
{
    return file.refused ? "could not be read at the start, so it is left as it is" : "could not be written";
}

// One line a file: what it would hold, and why it does not.
std::string unwrittenText(const std::vector<Unwritten>& unwritten, const std::vector<SaveFailure>& others)
{
    std::string text;
    std::vector<std::string> named;
    for (const Unwritten& u : unwritten)
        for (const SaveFailure& f : u.files) {
            if (std::find(named.begin(), named.end(), f.place) != named.end())
                continue;
            named.push_back(f.place);
            text += "Not saved: " + u.what + " (the file \"" + f.pathText + "\" " + whyNotWritten(f) + ").\n";
        }
    for (const SaveFailure& f : others)
        text += "Not saved: the last change meant for the file \"" + f.pathText + "\", which " + whyNotWritten(f)
            + ".\n";
    return text;
}

// The files written at each change whose last save failed, which no window
// named already.
std::vector<SaveFailure> otherUnwrittenFiles(const DataStore& store, const std::vector<Unwritten>& named)
{
    std::vector<SaveFailure> others;
    for (const SaveFailure& file : store.unwrittenFiles()) {
        bool isNamed = false;
        for (const Unwritten& u : named)
            for (const SaveFailure& f : u.files)
                isNamed = isNamed || f.place == file.place;
        if (!isNamed)
            others.push_back(file);
    }
    return others;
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
                ctx_.prompts.notice(unwrittenText(unwritten, {}));
            return Pass::Stopped;
        }
    }
    const std::vector<SaveFailure> others = otherUnwrittenFiles(ctx_.store, unwritten);
    if (unwritten.empty() && others.empty())
        return Pass::Saved;
    if (ctx_.prompts.ask(
            unwrittenText(unwritten, others) + "\nDo you wish to Quit anyway?  What is not saved will be lost.")) {
        ctx_.quit();
    } else if (firstUnwritten) {
        firstUnwritten->show();
    } else {
        ctx_.menu->showMenu();
    }
    return Pass::Answered;
}

void Ending::endAfterQuestion()
{
    if (leaveKeptWindows() != Pass::Saved)
        return;
    // The question waits without holding the other windows: what was typed
    // while it stood is left too before the program ends.
    ctx_.menu->showConfirmation(1, {{"Everything has been saved.  Are you sure you wish to Quit?"}}, "&End",
        [this] { endAtOnce(); }, [this] { ctx_.menu->showMenu(); });
}

void Ending::endAtOnce()
{
    if (leaveKeptWindows() == Pass::Saved)
        ctx_.quit();
}

} // namespace tf
