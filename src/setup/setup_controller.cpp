/*
 * Drives the Game Setup window and the period-lengths window, building each on first use and
 * keeping the session's rink record, options and period lengths in step with what they show. Box
 * edits reach boxChanged, which copies them into session.rinkSetup and saves at once, except while
 * loadRecord fills the window under filling_. Option handlers record the choice, repaint the
 * buttons and write their texts into boxes 5 and 6, so those choices are saved by the same path.
 * showPeriodLengths opens the lengths window with a caller name. cmdEnterClick saves the lengths,
 * may change the current period, and returns to that caller's window.
 */
#include "setup/setup_controller.h"

#include "core/clock.h"
#include "core/current_period.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/penalty_controller.h"
#include "powerplay/power_play_controller.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths_window.h"
#include "store/data_paths.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace tf {

namespace {

// Paints the two buttons with the same two colours in opposite order, each at its own point size;
// minorSelected passes 14 and 10 so the chosen option is drawn larger.
void paintChosen(QRadioButton* chosen, QRadioButton* other, double chosenPoints = 12, double otherPoints = 12)
{
    paintOption(chosen, ui::kBlack, ui::kWhite, chosenPoints);
    paintOption(other, ui::kWhite, ui::kBlack, otherPoints);
}

} // namespace

SetupController::SetupController(Context& ctx) : ctx_(ctx) {}
SetupController::~SetupController() = default;

// ---- The Game Setup window ----

frmAttendance* SetupController::gameSetup()
{
    // gameSetup_ is assigned before connecting and loading, so the calls they make back into
    // gameSetup() find the window and do not build it again. Connecting first means the texts
    // loadRecord sets pass through boxChanged into session.rinkSetup.
    if (!gameSetup_) {
        gameSetup_ = std::make_unique<frmAttendance>();
        connectGameSetup();
        loadRecord();
        selectAutoDate(true);
    }
    return gameSetup_.get();
}

void SetupController::connectGameSetup()
{
    frmAttendance* w = gameSetup_.get();
    // Box i reports to boxChanged with the same index, so box i mirrors RinkTimeAtt[i].
    for (int i = 0; i < RinkSetup::kCount; ++i)
        connect(w->RinkTimeAtt[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { boxChanged(i, text); });
    // toggled fires for the button turned off as well as the one turned on; only the on edge runs
    // the handler, so a switch between two options runs one handler once.
    auto whenChosen = [this](QRadioButton* option, auto handler) {
        connect(option, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    };
    for (MinorOption o : {MinorOption::Minutes15, MinorOption::Minutes2})
        whenChosen(button(o), [this, o] { minorSelected(o); });
    for (AttendanceOption o : {AttendanceOption::Attendance, AttendanceOption::GameNumber})
        whenChosen(button(o), [this, o] { attendanceSelected(o); });
    for (PeriodOption o : {PeriodOption::Minutes15, PeriodOption::Minutes17, PeriodOption::Minutes20, PeriodOption::Other})
        whenChosen(button(o), [this, o] { periodOptionSelected(o); });
    whenChosen(w->optAutodateOn, [this] { autoDateSelected(true); });
    whenChosen(w->optAutodateOff, [this] { autoDateSelected(false); });
    connect(w->cmdshow, &QPushButton::clicked, this, &SetupController::cmdshowClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &SetupController::cmdClearClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &SetupController::cmdReturnClick);
    connect(w->Timer1, &QTimer::timeout, this, &SetupController::dateTick);
    connect(w, &frmAttendance::pointerOverBackground, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

QRadioButton* SetupController::button(MinorOption option)
{
    // Any value but Minutes15, None included, gives optminor2; going through gameSetup() builds
    // the window when needed.
    return option == MinorOption::Minutes15 ? gameSetup()->optminor15 : gameSetup()->optminor2;
}

QRadioButton* SetupController::button(AttendanceOption option)
{
    return option == AttendanceOption::Attendance ? gameSetup()->optAttend : gameSetup()->optgamenum;
}

QRadioButton* SetupController::button(PeriodOption option)
{
    // None falls to the default branch, as Other does, and gives optother.
    frmAttendance* w = gameSetup();
    switch (option) {
    case PeriodOption::Minutes15: return w->opt15Min;
    case PeriodOption::Minutes17: return w->opt17Min;
    case PeriodOption::Minutes20: return w->opt20Min;
    default: return w->optother;
    }
}

// The period-lengths window, when the command opened it, stays in front of
// the Game Setup window with the keyboard.
void SetupController::showGameSetup()
{
    showCentred(gameSetup());
    if (lenPer_ && lenPer_->isVisible())
        showInFront(lenPer_.get());
}

const RinkSetup& SetupController::rinkSetup()
{
    // Called for its effect: on first use it builds the window, which loads the record from the
    // file into the session.
    gameSetup();
    return ctx_.session.rinkSetup;
}

void SetupController::LoadRinkSetup()
{
    // Taken before gameSetup(): on first use building the window already loads the record, so only
    // a window built earlier is loaded again here.
    bool loaded = isGameSetupLoaded();
    gameSetup();
    if (loaded)
        loadRecord();
}

// Each box takes its line of the file, then the record's options are
// selected. Filling the window saves nothing: a save from a half-filled
// window would write a record that lost the lines not shown yet.
void SetupController::loadRecord()
{
    // The read goes into a copy seeded with the session's record, and its result is not checked;
    // the copy is shown whatever it holds.
    RinkSetup read = ctx_.session.rinkSetup;
    ReadRinkSetup(ctx_.store, read);
    ctx_.session.rinkSetup = read;
    {
        // Restored on leaving the block, so every textChanged and option handler raised below
        // updates the session without marking texts held or saving.
        QScopedValueRollback<bool> filling(filling_, true);
        for (int i = 0; i < RinkSetup::kCount; ++i)
            gameSetup_->RinkTimeAtt[static_cast<std::size_t>(i)]->setText(
                QString::fromStdString(read.RinkTimeAtt[static_cast<std::size_t>(i)]));
        // An option already checked emits no toggled, so its handler does not run and box 5 keeps
        // the text read from the file.
        MinorOption minor = minorOptionOfRecord(read.RinkTimeAtt[5]);
        if (minor != MinorOption::None)
            selectMinorOption(minor);
        AttendanceOption kind = attendanceOptionOfRecord(read.RinkTimeAtt[6]);
        if (kind != AttendanceOption::None)
            selectAttendanceOption(kind);
    }
    // An empty minor length became "2": the whole record is saved once.
    if (ctx_.session.rinkSetup.RinkTimeAtt != read.RinkTimeAtt)
        SaveRinkSetup();
}

void SetupController::SaveRinkSetup()
{
    // Writes the whole session record, all seven texts at once.
    if (!filling_)
        tf::SaveRinkSetup(ctx_.store, ctx_.session.rinkSetup);
}

void SetupController::boxChanged(int index, const QString& text)
{
    // Every change reaches the session, including ones made while filling.
    ctx_.session.rinkSetup.RinkTimeAtt[static_cast<std::size_t>(index)] = text.toStdString();
    // Only changes made outside loadRecord mark the text held.
    if (!filling_)
        ctx_.session.rinkSetup.held[static_cast<std::size_t>(index)] = true;
    SaveRinkSetup();
}

void SetupController::HighlightPeriodLengthOption()
{
    // Builds the window first so the four buttons exist; with None chosen the buttons keep their
    // present colours.
    gameSetup();
    PeriodOption chosen = ctx_.session.setup.options.period;
    if (chosen == PeriodOption::None)
        return;
    for (PeriodOption o : {PeriodOption::Minutes15, PeriodOption::Minutes17, PeriodOption::Minutes20, PeriodOption::Other})
        if (o == chosen)
            paintOption(button(o), ui::kBlack, ui::kWhite);
        else
            paintOption(button(o), ui::kWhite, ui::kBlack);
}

// setChecked emits toggled only on a change of state, so selecting the option already checked runs
// no handler.
void SetupController::selectMinorOption(MinorOption option) { button(option)->setChecked(true); }
void SetupController::selectAttendanceOption(AttendanceOption option) { button(option)->setChecked(true); }
void SetupController::selectPeriodOption(PeriodOption option) { button(option)->setChecked(true); }

void SetupController::selectAutoDate(bool on)
{
    frmAttendance* w = gameSetup();
    (on ? w->optAutodateOn : w->optAutodateOff)->setChecked(true);
}

void SetupController::minorSelected(MinorOption option)
{
    ctx_.session.setup.options.minor = option;
    bool minutes15 = option == MinorOption::Minutes15;
    paintChosen(button(option), button(minutes15 ? MinorOption::Minutes2 : MinorOption::Minutes15), 14, 10);
    // Example: Minutes15 gives 1.5 minutes, any other option 2.0; the penalties are told the new
    // length before the box is updated.
    ctx_.session.setup.MinorPenaltyMinutes = minutes15 ? 1.5 : 2.0;
    ctx_.penalties->minorLengthChanged(ctx_.session.setup.MinorPenaltyMinutes);
    QLineEdit* box = gameSetup_->RinkTimeAtt[5];
    QString text = minorLengthText(option);
    // A box already holding the text would raise no textChanged, so the record is saved here
    // instead.
    if (box->text() == text)
        SaveRinkSetup();
    else
        box->setText(text); // the change saves the record
}

void SetupController::attendanceSelected(AttendanceOption option)
{
    ctx_.session.setup.options.attendance = option;
    bool attendance = option == AttendanceOption::Attendance;
    paintChosen(button(option), button(attendance ? AttendanceOption::GameNumber : AttendanceOption::Attendance));
    // When the text differs, boxChanged stores it at index 6 and saves the record.
    gameSetup_->RinkTimeAtt[6]->setText(attendanceKindText(option));
}

void SetupController::periodOptionSelected(PeriodOption option)
{
    ctx_.session.setup.options.period = option;
    // Other opens the lengths window with "RinkSetting" as caller; its highlighting and saving are
    // left to that window.
    if (option == PeriodOption::Other) {
        showPeriodLengths("RinkSetting", gameSetup_.get());
        return;
    }
    HighlightPeriodLengthOption();
    // A fixed option sets every length from its minutes and saves them at once.
    ctx_.session.lengths = fixedPeriodLengths(minutesOfOption(option));
    SavePeriodLengths(ctx_.store, ctx_.session.lengths);
}

void SetupController::autoDateSelected(bool on)
{
    frmAttendance* w = gameSetup_.get();
    ctx_.session.setup.options.autoDate = on;
    paintOption(on ? w->optAutodateOn : w->optAutodateOff, ui::kYellow, ui::kBlack);
    paintOption(on ? w->optAutodateOff : w->optAutodateOn, ui::kWhite, ui::kBlack);
    // While on, each Timer1 tick runs dateTick, which writes the date into box 4 and so saves it.
    if (on) {
        w->Timer1->start();
        return;
    }
    w->Timer1->stop();
    // Clearing goes through boxChanged, so the empty date is stored, held and saved; the focus
    // invites a typed date.
    w->RinkTimeAtt[4]->clear();
    w->RinkTimeAtt[4]->setFocus();
}

void SetupController::dateTick()
{
    gameSetup()->RinkTimeAtt[4]->setText(QString::fromStdString(longDateText(ctx_.clock.now())));
}

void SetupController::cmdshowClick() { showPeriodLengths("RinkSetting", gameSetup_.get()); }

void SetupController::cmdClearClick()
{
    frmAttendance* w = gameSetup();
    // Only boxes 0 to 4; boxes 5 and 6 follow the minor and attendance options and are kept. Each
    // clear saves through boxChanged.
    for (int i = 0; i <= 4; ++i)
        w->RinkTimeAtt[static_cast<std::size_t>(i)]->clear();
}

void SetupController::cmdReturnClick()
{
    // The window is hidden, not destroyed, so its boxes and options stay for the next showing.
    SaveRinkSetup();
    gameSetup()->hide();
    Menu& menu = *ctx_.menu;
    menu.showBackdrop();
    menu.paintStepDone(MenuStep::RinkTimeAtt);
    menu.showMenu();
    menu.ShowCurrentPeriod();
    menu.LoadPeriodLengths();
}

// ---- The period-lengths window ----

frmLenPer* SetupController::periodLengths()
{
    // Built once; Timer1's ticks only hide the menu's hint.
    if (!lenPer_) {
        lenPer_ = std::make_unique<frmLenPer>();
        connect(lenPer_->cmdEnter, &QPushButton::clicked, this, &SetupController::cmdEnterClick);
        connect(lenPer_->Timer1, &QTimer::timeout, this, [this] { ctx_.menu->hideHint(); });
        // It has no cancel: the lengths shown are entered as its OK does.
        closeActsAs(lenPer_.get(), lenPer_->cmdEnter);
    }
    return lenPer_.get();
}

// A file spoilt during the run leaves the lengths in memory as they were.
void SetupController::readPeriodLengths()
{
    // A copy seeded with the session's lengths, adopted only when the read succeeds.
    PeriodLengths read = ctx_.session.lengths;
    if (ReadPeriodLengths(ctx_.store, read))
        ctx_.session.lengths = read;
}

void SetupController::showPeriodLengths(const std::string& caller, QWidget* opener)
{
    // An empty caller keeps the previous PeriodSetupCaller, so cmdEnterClick still returns to the
    // earlier opener.
    if (!caller.empty())
        ctx_.session.setup.PeriodSetupCaller = caller;
    frmLenPer* w = periodLengths();
    // It waits over the window that opened it; opened from code while that
    // window is out of sight, over the window it waits over already, or else
    // over the menu.
    if (opener && opener->isVisible())
        waitOver(w, opener);
    else if (!w->isVisible())
        waitOver(w, ctx_.menu->menuWindow());
    showCentred(w);
    HighlightPeriodLengthOption();
    readPeriodLengths();
    w->showLengths(ctx_.session.lengths);
    // Taken after the boxes are filled from the file; keptWindows compares the boxes with this to
    // find lengths typed but not entered.
    lengthsAsFilled_ = w->boxTexts();
}

void SetupController::showPeriodLengthsForOvertime()
{
    // The menu is the opener and the caller is left as it was; only a game setup window already
    // built is disabled.
    showPeriodLengths("", ctx_.menu->menuWindow());
    if (gameSetup_)
        gameSetup_->setEnabled(false);
}

bool SetupController::cmdEnterClick()
{
    // The typed boxes are parsed, and the result replaces the session's lengths before the watched
    // save.
    PeriodLengthsEntry entry = EnterPeriodLengths(periodLengths()->boxTexts());
    ctx_.session.lengths = entry.lengths;
    SaveWatch written(ctx_.store);
    SavePeriodLengths(ctx_.store, ctx_.session.lengths);
    // The current period changes only when the entry names one and the lengths were written; the
    // penalties are told after it is saved.
    if (entry.currentPeriod && !written.writeFailed()) {
        ctx_.session.CurrentPeriod = *entry.currentPeriod;
        SaveCurrentPeriod(ctx_.store, ctx_.session.CurrentPeriod);
        ctx_.penalties->currentPeriodChanged();
    }
    // Lengths that could not be written stay in front, to be tried again.
    if (written.keepsWindow())
        return false;

    Menu& menu = *ctx_.menu;
    menu.showBackdrop();
    // The window goes once its own button's click has ended.
    unloadWindow(lenPer_);
    if (gameSetup_)
        gameSetup_->setEnabled(true);

    const std::string& caller = ctx_.session.setup.PeriodSetupCaller;
    // "RinkSetting" enables the game setup window again after showing it.
    if (caller == "RinkSetting") {
        showGameSetup();
        gameSetup_->setEnabled(true);
    } else if (caller == "PowerPlays") {
        ctx_.powerplay->returnFromPeriodLengths();
    } else {
        // "Main", and any other opener: the main menu, so no one is left
        // facing the bare backdrop.
        menu.showMenu();
        menu.setMenuEnabled(true);
    }
    // Every path ends with the menu reloading the lengths and showing the current period.
    menu.LoadPeriodLengths();
    menu.ShowCurrentPeriod();
    return true;
}

KeptWindows SetupController::keptWindows()
{
    // One entry: whether lengths were typed since filling, how to bring the window back, and the
    // Enter that commits them, whose false keeps the window.
    return {{[this] { return lenPer_ && lenPer_->boxTexts() != lengthsAsFilled_; },
        [this] { showCentred(lenPer_.get()); }, [this] { return cmdEnterClick(); }}};
}

void SetupController::ResetOvertimes()
{
    PeriodLengths read = ctx_.session.lengths;
    // A failed read changes nothing and does not return to the menu.
    if (!ReadPeriodLengths(ctx_.store, read))
        return;
    ctx_.session.lengths = read;
    // Example: n = 1 zeroes index 3 and n = 11 zeroes index 13; indices 0 to 2 keep their minutes.
    for (int n = 1; n <= 11; ++n)
        ctx_.session.lengths.minutes[static_cast<std::size_t>(n + 2)] = 0;
    // periodLengths() builds the window when needed; the snapshot marks these lengths as not
    // typed.
    periodLengths()->showLengths(ctx_.session.lengths);
    lengthsAsFilled_ = periodLengths()->boxTexts();
    PeriodOption fixed = optionOfMinutes(ctx_.session.lengths.period(1));
    // If this changes the checked button, its handler replaces the lengths with the fixed set and
    // saves them before the game length is computed below.
    if (fixed != PeriodOption::None)
        selectPeriodOption(fixed);
    ctx_.session.lengths.GameLengthSeconds = gameLengthOf(ctx_.session.lengths);
    SavePeriodLengths(ctx_.store, ctx_.session.lengths);
    cmdReturnClick();
}

} // namespace tf
