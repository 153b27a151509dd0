#include "app/ending.h"

#include "core/kept_window.h"
#include "log/log_controller.h"
#include "penalties/penalty_controller.h"
#include "powerplay/power_play_controller.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"

#include <algorithm>
#include <cctype>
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

// The entries standing in the entry windows, which no ending writes.
StandingEntries standingEntriesOf(Context& ctx)
{
    StandingEntries all = ctx.scoring->standingEntries();
    StandingEntries penalties = ctx.penalties->standingEntries();
    std::move(penalties.begin(), penalties.end(), std::back_inserter(all));
    return all;
}

// A file that could not take what a window meant for it.
struct Unwritten {
    std::string what;
    SaveFailure file;
};

std::string whyNotWritten(const SaveFailure& file)
{
    return file.refused ? "could not be read at the start, so it is left as it is" : "could not be written";
}

// One line an entry and a file: what it would hold, and why it does not.
std::string unsavedText(const StandingEntries& entries, const std::vector<Unwritten>& unwritten,
    const std::vector<SaveFailure>& others)
{
    std::string text;
    for (const StandingEntry& entry : entries) {
        std::string line = entry.what;
        line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
        text += line + ".\n";
    }
    std::vector<std::string> named;
    for (const Unwritten& u : unwritten) {
        if (std::find(named.begin(), named.end(), u.file.place) != named.end())
            continue;
        named.push_back(u.file.place);
        text += "Not saved: " + u.what + " (the file \"" + u.file.pathText + "\" " + whyNotWritten(u.file) + ").\n";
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
        auto isNamed = [&file](const Unwritten& u) { return u.file.place == file.place; };
        if (std::none_of(named.begin(), named.end(), isNamed))
            others.push_back(file);
    }
    return others;
}

} // namespace

Ending::Pass Ending::leaveKeptWindows()
{
    std::vector<Unwritten> unwritten;
    for (KeptWindow& window : keptWindowsOf(ctx_)) {
        if (!window.holdsUnsaved())
            continue;
        // One word at the end says what was not written, not a notice a file.
        SaveWatch written(ctx_.store, SaveWatch::Reports::Quiet);
        window.show();
        const bool left = window.leave();
        for (const SaveFailure& file : written.failures())
            unwritten.push_back({window.whatOf(file.pathText), file});
        if (!left && written.failures().empty()) {
            // Its checks keep it in front with their message.
            if (!unwritten.empty())
                ctx_.prompts.notice(unsavedText({}, unwritten, {}));
            return Pass::Stopped;
        }
    }
    const StandingEntries entries = standingEntriesOf(ctx_);
    const std::vector<SaveFailure> others = otherUnwrittenFiles(ctx_.store, unwritten);
    if (entries.empty() && unwritten.empty() && others.empty())
        return Pass::Saved;
    if (ctx_.prompts.ask(unsavedText(entries, unwritten, others)
            + "\nDo you wish to Quit anyway?  What is not saved will be lost.")) {
        ctx_.quit();
        return Pass::Answered;
    }
    // No: what holds it comes in front as it stands, the entry first. A
    // window is asked again, for it may be gone by now.
    if (!entries.empty()) {
        entries.front().show();
        return Pass::Answered;
    }
    for (KeptWindow& window : keptWindowsOf(ctx_))
        if (window.holdsUnsaved()) {
            window.show();
            return Pass::Answered;
        }
    ctx_.menu->showMenu();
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
