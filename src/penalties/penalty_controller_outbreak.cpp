/*
 * Runs the window for entering three or more penalties at once. Each opening makes a fresh window,
 * wires every line's select box and side and length options to handlers that take the line index,
 * and starts a timer that blinks the captions of unselected lines. A side click fills that line's
 * player box from the side's sorted roster. Enter reads every line's controls into one entry and
 * hands it to the writer for the game and overflow logs. The writer either refuses, and the window
 * stays open showing why, or the log is shown and the window unloaded. Cancel and Clear both
 * unload the window and return to the menu.
 */
#include "penalties/penalty_controller.h"

#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "penalties/outbreak_window.h"
#include "penalties/penalty_outbreak.h"
#include "penalties/pointer_areas.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_entry.h"
#include "scoring/goal_lines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace tf {

namespace {


// The caption's colour; the box or circle keeps its own.
void paintCaption(QWidget* control, const QColor& color)
{
    // Both roles are set because buttons and plain labels can take their caption colour from
    // different palette roles.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

// The chosen option of a line's pair yellow, large and bold, the other
// white, small and regular.
void paintPair(QRadioButton* chosen, QRadioButton* other)
{
    paintCaption(chosen, ui::kYellow);
    chosen->setFont(frmPenaltyOutbreak::chosenFont());
    paintCaption(other, ui::kWhite);
    other->setFont(frmPenaltyOutbreak::otherFont());
}

// The index must lie from 0 to kLines - 1; the loops and connections in this file only pass such
// values.
const OutbreakLineControls& lineAt(const frmPenaltyOutbreak* w, int index)
{
    return w->lines[static_cast<std::size_t>(index)];
}

} // namespace

frmPenaltyOutbreak* PenaltyController::openOutbreakWindow()
{
    // Any window left from an earlier opening is dropped first, so every opening starts with
    // nothing chosen.
    unloadWindow(outbreak_);
    outbreak_ = std::make_unique<frmPenaltyOutbreak>();
    connectOutbreakWindow();
    // The blink runs while the window is loaded; unloadOutbreakWindow stops it before the window
    // is dropped.
    outbreak_->TimerOutBreak->start();
    return outbreak_.get();
}

void PenaltyController::unloadOutbreakWindow()
{
    // outbreak_ may be null here, for example when nothing was opened, so the timer is stopped
    // only for a loaded window.
    if (outbreak_)
        outbreak_->TimerOutBreak->stop();
    unloadWindow(outbreak_);
}

void PenaltyController::connectOutbreakWindow()
{
    frmPenaltyOutbreak* w = outbreak_.get();
    for (int i = 0; i < frmPenaltyOutbreak::kLines; ++i) {
        const OutbreakLineControls& l = lineAt(w, i);
        // Each lambda captures its own line index i, so one handler serves every line; the length
        // options carry no index and repaint all lines instead.
        connect(l.select, &QCheckBox::clicked, this, [this, i] { outbreakSelectClick(i); });
        connect(l.home, &QRadioButton::clicked, this, [this, i] { outbreakSideClick(i, Side::Home); });
        connect(l.visiting, &QRadioButton::clicked, this, [this, i] { outbreakSideClick(i, Side::Visiting); });
        connect(l.minor, &QRadioButton::clicked, this, &PenaltyController::outbreakLengthClick);
        connect(l.five, &QRadioButton::clicked, this, &PenaltyController::outbreakLengthClick);
    }
    connect(w->lstPer, &QListWidget::itemClicked, this, &PenaltyController::outbreakPerClick);
    closeActsAs(w, w->Command1);
    connect(w->cmdTimeCalculator, &QPushButton::clicked, this, &PenaltyController::outbreakCalculatorClick);
    connect(w->TimerOutBreak, &QTimer::timeout, this, &PenaltyController::TimerOutBreakTimer);
    connect(w->cmdEnter, &QPushButton::clicked, this, &PenaltyController::outbreakEnterClick);
    connect(w->Command1, &QPushButton::clicked, this, &PenaltyController::outbreakCancelClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &PenaltyController::outbreakClearClick);
    connect(w->pointer, &PointerAreas::overBareSurface, this, &PenaltyController::parkHint);
    // Label17 gets a fixed hint; every other area reported runs Label12MouseMove's check of the
    // current lines.
    connect(w->pointer, &PointerAreas::overArea, this, [this, w](QWidget* area) {
        if (area == w->Label17)
            Label17MouseMove();
        else
            Label12MouseMove();
    });
}

void PenaltyController::outbreakSelectClick(int index)
{
    QCheckBox* box = lineAt(outbreak_.get(), index).select;
    // A checked box is painted yellow at once and keeps that colour, since the blink timer only
    // repaints unchecked boxes.
    if (box->isChecked()) {
        box->setFont(frmPenaltyOutbreak::selectedFont());
        paintCaption(box, ui::kYellow);
        box->setText("Selected");
    } else {
        // Its colour waits for the next blink.
        box->setFont(frmPenaltyOutbreak::unselectedFont());
        box->setText("Select");
    }
}

void PenaltyController::outbreakSideClick(int index, Side side)
{
    const OutbreakLineControls& l = lineAt(outbreak_.get(), index);
    bool home = side == Side::Home;
    paintPair(home ? l.home : l.visiting, home ? l.visiting : l.home);
    // The player box is cleared and refilled on each click, so switching sides replaces the whole
    // list.
    std::vector<std::string> players = SortedPlayerTexts(ReadSideRoster(ctx_.store, home));
    l.players->clear();
    for (const std::string& player : players)
        l.players->addItem(QString::fromStdString(player));
    // With no current item, the edit text shows the team name until a player is picked.
    l.players->setCurrentIndex(-1);
    l.players->setEditText(QString::fromStdString(TeamNameOf(side, ctx_.session.teamNames)));
}

void PenaltyController::outbreakLengthClick()
{
    // The slot does not know which line was clicked, so every line is repainted; a line with
    // neither option checked keeps its look.
    for (const OutbreakLineControls& l : outbreak_->lines) {
        if (l.minor->isChecked())
            paintPair(l.minor, l.five);
        else if (l.five->isChecked())
            paintPair(l.five, l.minor);
    }
}

void PenaltyController::outbreakPerClick()
{
    ui::storeChosenPeriod(outbreak_->lstPer, ctx_.session.CurrentPeriod, ctx_.store);
}

void PenaltyController::outbreakCalculatorClick()
{
    frmPenaltyOutbreak* w = outbreak_.get();
    openCalculator(2, w->lstPer, w->lstGoalMin, w->lstGoalSec);
}

void PenaltyController::TimerOutBreakTimer()
{
    // blinkCalculator decides from the outbreak flash count whether this tick is even; unchecked
    // boxes then alternate between cyan and black.
    bool even = ctx_.log->blinkCalculator(ctx_.session.penalties.OutbreakFlashCount);
    for (const OutbreakLineControls& l : outbreak_->lines)
        if (!l.select->isChecked())
            paintCaption(l.select, even ? ui::kCyan : ui::kBlack);
}

// This is a snapshot of every line, selected or not; the writer and the hint check decide which
// lines count.
OutbreakEntry PenaltyController::outbreakEntry() const
{
    const frmPenaltyOutbreak* w = outbreak_.get();
    OutbreakEntry entry;
    for (int i = 0; i < frmPenaltyOutbreak::kLines; ++i) {
        const OutbreakLineControls& c = lineAt(w, i);
        OutbreakLine& line = entry.lines[static_cast<std::size_t>(i)];
        line.selected = c.select->isChecked();
        // Side and length fall back to None when neither option of the pair is checked; Five is
        // tested before Minor.
        line.side = c.home->isChecked() ? Side::Home : c.visiting->isChecked() ? Side::Visiting : Side::None;
        line.player = c.players->currentText().toStdString();
        line.infraction = c.penalties->currentText().toStdString();
        line.length = c.five->isChecked() ? LengthChoice::Five
            : c.minor->isChecked()        ? LengthChoice::Minor
                                          : LengthChoice::None;
        line.tenMinutes = c.tenMinutes->isChecked();
        line.gameMisconduct = c.gameMisconduct->isChecked();
        line.gameDisqualification = c.gameDisqualification->isChecked();
    }
    entry.period = ui::chosenString(w->lstPer);
    entry.minutes = ui::chosenString(w->lstGoalMin);
    entry.seconds = ui::chosenString(w->lstGoalSec);
    return entry;
}

void PenaltyController::outbreakEnterClick()
{
    Session& s = ctx_.session;
    OutbreakWrite written =
        WriteOutbreak(outbreakEntry(), s.gameLog, s.overflowLog, s.teamCodes, s.setup.MinorPenaltyMinutes);
    // A refusal leaves the window open with everything as entered, so the user can correct it and
    // press Enter again.
    if (written.refusal) {
        ctx_.prompts.notice(*written.refusal);
        return;
    }
    if (!written.places.empty()) {
        // The times are checked when the log is left, as after every entry.
        s.LogOrderState = 1;
        // The entry cell is the time cell of the last place written.
        s.scoring.LogEntryCell = static_cast<std::int16_t>(TimeCellOf(written.places.back()));
    }
    ctx_.log->display()->setEnabled(true);
    // With nothing written, the plain log windows show; otherwise the view after an entry is
    // shown, told whether any line went into the overflow log.
    if (written.places.empty()) {
        ctx_.log->showLogWindows();
    } else {
        const bool intoOverflow = std::any_of(
            written.places.begin(), written.places.end(), [](const LogLine& place) { return place.overflow; });
        ctx_.log->showAfterEntry(intoOverflow);
    }
    // The window is unloaded only after the log is shown, and only on a write that was not
    // refused.
    unloadOutbreakWindow();
    ctx_.menu->ShowCurrentPeriod();
}

void PenaltyController::outbreakCancelClick()
{
    // Cancel returns to the menu before unloading; Clear below runs the same steps with the unload
    // first.
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    unloadOutbreakWindow();
}

void PenaltyController::outbreakClearClick()
{
    unloadOutbreakWindow();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
}

void PenaltyController::Label12MouseMove()
{
    // The hint appears only when OutbreakLineCheck reports something about the current lines.
    if (std::optional<std::string> hint = OutbreakLineCheck(outbreakEntry()))
        ctx_.menu->showHint(QString::fromStdString(*hint), outbreak_.get());
}

void PenaltyController::Label17MouseMove()
{
    ctx_.menu->showHint(
        "Check the 'Select' box for each penalty and it works best to announce penalties from this window.",
        outbreak_.get());
}

} // namespace tf
