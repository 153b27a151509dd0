#include "app/ending.h"

#include "core/file_contents.h"
#include "core/kept_window.h"
#include "core/window_parts.h"
#include "log/log_controller.h"
#include "penalties/penalty_controller.h"
#include "powerplay/power_play_controller.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <functional>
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

std::string whyNotWritten(const SaveFailure& file)
{
    return file.refused ? "cannot be read, so it is left as it is" : "could not be written";
}

// What the scorekeeper is told of a file not written: what it would hold,
// and why it does not.
std::string notSavedLine(const SaveFailure& file)
{
    if (auto contents = ContentsOfFile(file.pathText))
        return "Not saved: " + contents->what + " (the file \"" + file.pathText + "\" " + whyNotWritten(file) + ").";
    return "Not saved: the last change meant for the file \"" + file.pathText + "\", which " + whyNotWritten(file)
        + ".";
}

// The window that keeps a file written at each change, while it is shown.
QWidget* shownWindowOf(const SaveFailure& file)
{
    auto contents = ContentsOfFile(file.pathText);
    if (!contents)
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName().toStdString() == contents->window)
            return window;
    return nullptr;
}

// One line for each thing not saved, in the order named; No brings back the
// window of the first whose window is still there to hold it.
struct Unsaved {
    std::string line;
    std::function<bool()> bringBack;
};

// Each file once, the first time it is met.
void nameFiles(std::vector<Unsaved>& unsaved, std::vector<std::string>& named, const std::vector<SaveFailure>& files,
    const std::function<bool()>& bringBack)
{
    for (const SaveFailure& file : files) {
        if (std::find(named.begin(), named.end(), file.place) != named.end())
            continue;
        named.push_back(file.place);
        unsaved.push_back({notSavedLine(file), bringBack});
    }
}

std::string unsavedText(const std::vector<Unsaved>& unsaved)
{
    std::string text;
    for (const Unsaved& u : unsaved)
        text += u.line + "\n";
    return text;
}

} // namespace

Ending::Pass Ending::leaveKeptWindows()
{
    std::vector<Unsaved> unsaved;
    std::vector<std::string> named; // the files named, by their places
    for (KeptWindow& window : keptWindowsOf(ctx_)) {
        if (!window.holdsUnsaved())
            continue;
        // One word at the end says what was not written, not a notice a file.
        SaveWatch written(ctx_.store, SaveWatch::Reports::Quiet);
        window.show();
        const bool left = window.leave();
        // Brought back while it still holds what its files do not.
        nameFiles(unsaved, named, written.failures(), [window] {
            if (!window.holdsUnsaved())
                return false;
            window.show();
            return true;
        });
        if (!left && written.failures().empty()) {
            // Its checks keep it in front with their message.
            if (!unsaved.empty())
                ctx_.prompts.notice(unsavedText(unsaved));
            return Pass::Stopped;
        }
    }
    // The files written at each change whose last save failed.
    for (const SaveFailure& file : ctx_.store.unwrittenFiles())
        nameFiles(unsaved, named, {file}, [this, file] {
            QWidget* window = shownWindowOf(file);
            if (!window)
                return false;
            if (window->objectName() == "frmMain") {
                ctx_.menu->showMenu();
            } else {
                ctx_.menu->showBackdrop();
                showInFront(window);
            }
            return true;
        });
    std::vector<Unsaved> entries;
    for (const StandingEntry& entry : standingEntriesOf(ctx_)) {
        std::string line = entry.what;
        line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
        entries.push_back({line + ".", [show = entry.show] {
                               show();
                               return true;
                           }});
    }
    unsaved.insert(unsaved.begin(), entries.begin(), entries.end());
    if (unsaved.empty())
        return Pass::Saved;
    if (ctx_.prompts.ask(unsavedText(unsaved) + "\nDo you wish to Quit anyway?  What is not saved will be lost.")) {
        ctx_.quit();
        return Pass::Answered;
    }
    // No: the first thing named comes in front as it stands, an entry first;
    // the menu when no window of them is there any more.
    for (const Unsaved& u : unsaved)
        if (u.bringBack())
            return Pass::Answered;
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
