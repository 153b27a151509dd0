#include "log/log_controller.h"

#include "core/prompts.h"
#include "core/window_parts.h"
#include "core/window_style.h"

#include "log/game_log_window.h"
#include "log/game_time.h"
#include "log/log_checks.h"
#include "log/log_grid_view.h"
#include "log/log_operations.h"
#include "log/overflow_window.h"
#include "log/time_calculator_window.h"
#include "powerplay/power_play_controller.h"
#include "scoring/entry_lists.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "store/data_paths.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace tf {

namespace {

constexpr int kFlashCountLimit = 10000;

QString qs(const std::string& text) { return QString::fromStdString(text); }

bool selectEntry(QListWidget* list, const QString& text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    list->setCurrentItem(items.first());
    list->scrollToItem(items.first());
    return true;
}

QString selectedText(const QListWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

} // namespace

CalculatorTarget CalculatorTarget::lists(std::int16_t code, QListWidget* minutes, QListWidget* seconds)
{
    QPointer<QListWidget> m(minutes), s(seconds);
    return {code,
        [m, s](const QString& mm, const QString& ss) {
            if (!m || !s || m->findItems(mm, Qt::MatchExactly).isEmpty()
                || s->findItems(ss, Qt::MatchExactly).isEmpty())
                return false;
            return selectEntry(m, mm) && selectEntry(s, ss);
        },
        [m, s] { return m && s; }, minutes->window()};
}

LogController::LogController(Context& ctx) : ctx_(ctx) {}
LogController::~LogController() = default;

// --- the windows -----------------------------------------------------------

frmDisplay* LogController::display()
{
    if (!display_) {
        display_ = std::make_unique<frmDisplay>();
        display_->grid->showGrid(ctx_.session.gameLog);
        connectDisplay();
    }
    return display_.get();
}

bool LogController::isLogWindow(const QWidget* w) const { return w && w == display_.get(); }

frmOverFlow* LogController::overflow()
{
    if (!overflow_) {
        overflow_ = std::make_unique<frmOverFlow>();
        overflow_->grid->showGrid(ctx_.session.overflowLog);
        connectOverflow();
    }
    return overflow_.get();
}

frmverifyTimes* LogController::verifyTimes()
{
    if (!verify_) {
        verify_ = std::make_unique<frmverifyTimes>();
        connect(verify_->cmdfixed, &QPushButton::clicked, this, &LogController::verifyTimesToMenuClick);
        connect(verify_->cmdReturn, &QPushButton::clicked, this, &LogController::verifyTimesToMenuClick);
        connect(verify_->Command1, &QPushButton::clicked, this, &LogController::verifyTimesHideClick);
        // Closed, the message goes and the log under it stays, as its Hide does.
        closeActsAs(verify_.get(), verify_->Command1);
        serveWindow(verify_.get(), display());
    }
    return verify_.get();
}

frmPenaltyHelp* LogController::penaltyHelp()
{
    if (!help_) {
        help_ = std::make_unique<frmPenaltyHelp>();
        // In the right half of the screen, clear of the log's penalty columns.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            help_->move(screen->availableGeometry().center().x(), screen->availableGeometry().top() + 60);
        connect(help_->cmdOK, &QPushButton::clicked, help_.get(), &QWidget::hide);
        connect(help_->cmdreset, &QPushButton::clicked, this, &LogController::cmdRetrieveClick);
        closeActsAs(help_.get(), help_->cmdOK);
        // In front of the game log, whose grid its reset reloads, also for a
        // fault of the overflow; behind the main menu with the log.
        serveWindow(help_.get(), display());
    }
    return help_.get();
}

void LogController::connectDisplay()
{
    frmDisplay* w = display_.get();
    connect(w->grid, &LogGridView::cellEdited, this,
        [this](int cell, const QString& text) { ctx_.session.gameLog.cells[cell] = text.toStdString(); });
    connect(w->cmdReturn, &QPushButton::clicked, this, &LogController::cmdReturnClick);
    connect(w->cmdRetrieve, &QPushButton::clicked, this, &LogController::cmdRetrieveClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &LogController::cmdClearClick);
    connect(w->cmdOverFlow, &QPushButton::clicked, this, &LogController::cmdOverFlowClick);
    closeActsAs(w, w->cmdReturn);
    connect(w, &frmDisplay::pointerOverBackground, this, [this] { ctx_.menu->hideHint(); });
    connect(w, &frmDisplay::pointerOver, this, [this, w](QLabel* area) {
        if (area == w->Label4)
            ctx_.menu->showHint("Corrections and Additions May be Typed in This Window...", w);
        else if (area == w->Label6)
            ctx_.menu->showHint("'Clear Unsaved' Will Erase All Entries That Are Not Saved", w);
        else
            showHintOverLog(Grid::Main);
    });
}

void LogController::connectOverflow()
{
    frmOverFlow* w = overflow_.get();
    connect(w->grid, &LogGridView::cellEdited, this,
        [this](int cell, const QString& text) { ctx_.session.overflowLog.cells[cell] = text.toStdString(); });
    connect(w->cmdReturn, &QPushButton::clicked, this, &LogController::overflowReturnClick);
    connect(w->cmdShowDisplay, &QPushButton::clicked, this, &LogController::cmdShowDisplayClick);
    connect(w->cmdRetrieve, &QPushButton::clicked, this, &LogController::overflowRetrieveClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &LogController::overflowClearClick);
    closeActsAs(w, w->cmdReturn);
    connect(w, &frmOverFlow::pointerOverReturn, this, [this] { ctx_.menu->hideHint(); });
    connect(w, &frmOverFlow::pointerOverHintArea, this, [this] { showHintOverLog(Grid::Overflow); });
}

void LogController::showHintOverLog(Grid which)
{
    const GameLogGrid& grid = which == Grid::Main ? ctx_.session.gameLog : ctx_.session.overflowLog;
    QWidget* owner = which == Grid::Main ? static_cast<QWidget*>(display()) : overflow();
    if (HasEmptyTimeGap(grid))
        ctx_.menu->showHint("ALERT!! An Empty Time Cell will Stop Printing Above That Line.", owner);
    else if (which == Grid::Main)
        ctx_.menu->showHint("Corrections and additions may be typed in this window. The format is important.", owner);
    else
        ctx_.menu->showHint("It is Recommended to 'Save' Each Completed Entry ", owner);
}

void LogController::refreshGrids()
{
    if (display_)
        display_->grid->showGrid(ctx_.session.gameLog);
    if (overflow_)
        overflow_->grid->showGrid(ctx_.session.overflowLog);
}

// --- opening the log ---------------------------------------------------------

void LogController::showGameLog()
{
    const Session& s = ctx_.session;
    bool overflowUsed = !IsFreeLine(s.overflowLog, 0);
    refreshGrids();
    if (!IsFreeLine(s.gameLog, 0)) {
        showLogWindows();
    } else {
        display()->setEnabled(false);
        showMaximizedInFront(display());
        ctx_.powerplay->showGorP(display());
    }
    display()->cmdOverFlow->setVisible(overflowUsed);
}

void LogController::showLogWindows()
{
    bool overflowUsed = !IsFreeLine(ctx_.session.overflowLog, 0);
    refreshGrids();
    ctx_.menu->showBackdrop();
    showMaximizedInFront(display());
    if (overflowUsed)
        showInFront(overflow());
    display()->cmdOverFlow->setVisible(overflowUsed);
}

void LogController::showAfterEntry(bool wroteIntoOverflow)
{
    refreshGrids();
    // The log holds an entry now: a notice that it holds none no longer
    // stands, over the log or over the power plays.
    ctx_.powerplay->closeGorPAfterEntry();
    showMaximizedInFront(display());
    if (wroteIntoOverflow) {
        display()->cmdOverFlow->setVisible(true);
        showInFront(overflow());
    }
}

void LogController::showPenaltyHelp() { showPenaltyHelp(Grid::Main); }

void LogController::showPenaltyHelp(Grid which)
{
    ctx_.menu->showBackdrop();
    showMaximizedInFront(display());
    if (which == Grid::Overflow)
        showInFront(overflow());
    frmPenaltyHelp* help = penaltyHelp();
    showInFront(help);
    // "&OK" leaves the lines as typed; the reset would drop them.
    help->cmdOK->setFocus();
}

// --- leaving the log ----------------------------------------------------------

void LogController::repairEmptyTimes(GameLogGrid& grid)
{
    for (int line : ColonOnlyTimes(grid)) {
        ctx_.prompts.notice("Please Enter the Expired 'Time' in line " + std::to_string(line + 1));
        grid.cell(line, logcol::ExpiredTime) = "0:00";
    }
    refreshGrids();
}

bool LogController::penaltyLinesPass(Grid which)
{
    const GameLogGrid& grid = which == Grid::Main ? ctx_.session.gameLog : ctx_.session.overflowLog;
    PenaltyCheck check = CheckPenaltyLines(grid, which == Grid::Main);
    if (check.fault == PenaltyFault::CodeAlone) {
        showVerifyTimes();
        verify_->Label2->setText(qs("Please enter the name of the penalized player and/or the penalty at "
            + grid.cell(check.line, logcol::ExpiredTime) + " of Period " + grid.cell(check.line, logcol::LogPeriod)));
        verify_->label1->setText("");
        return false;
    }
    if (check.fault == PenaltyFault::Format) {
        showPenaltyHelp(which);
        return false;
    }
    return true;
}

// Every time of both grids must split into minutes and seconds before the
// log is saved and its times compared.
bool LogController::timesReadable()
{
    const Session& s = ctx_.session;
    for (Grid which : {Grid::Main, Grid::Overflow}) {
        const GameLogGrid& grid = which == Grid::Main ? s.gameLog : s.overflowLog;
        if (auto line = FirstUnreadableTime(grid)) {
            std::string where = "line " + std::to_string(*line + 1) + (which == Grid::Overflow ? " of the Overflow" : "");
            ctx_.prompts.notice("The Expired 'Time' \"" + grid.cell(*line, logcol::ExpiredTime) + "\" in " + where
                + " (Period " + grid.cell(*line, logcol::LogPeriod)
                + ") cannot be read.  Please enter it as minutes, a colon and two-digit seconds.");
            return false;
        }
    }
    return true;
}

void LogController::showVerifyTimes() { showCentred(verifyTimes()); }

void LogController::showTimeOrderFault()
{
    showVerifyTimes();
    verify_->label1->setText("Check for the correct   'PERIOD'   and  the correct EXPIRED TIME(S)...?");
    verify_->Label2->setText("... your  'EXPIRED TIMES'  must be in order.  Please make the appropriate "
                             "corrections...there is an error.");
    verify_->Label3->setText("Are you in Overtime?  Have you set it up?");
}

// Reads the period lengths again when a line is in an overtime; true when
// the first overtime has no length (or the lengths cannot be read).
bool LogController::overtimeLacksLength(const GameLogGrid& grid)
{
    bool overtimeUsed = false;
    for (int line = 0; line < GameLogGrid::kLines; ++line)
        overtimeUsed = overtimeUsed || grid.cell(line, logcol::LogPeriod).compare(0, 2, "OT") == 0;
    if (!overtimeUsed)
        return false;
    if (!ReadPeriodLengths(ctx_.store, ctx_.session.lengths)) {
        ctx_.prompts.notice("The Length of Periods could not be read.  Please enter the Length of Periods again.");
        return true;
    }
    return ctx_.session.lengths.overtime(1) == 0;
}

bool LogController::saveGrids(Grid first)
{
    Session& s = ctx_.session;
    SaveWatch written(ctx_.store);
    // While the disk fails the other grid waits: one notice says it.
    for (Grid which : {first, first == Grid::Main ? Grid::Overflow : Grid::Main})
        if (!written.writeFailed())
            which == Grid::Main ? SaveGameLog(s, ctx_.store) : SaveOverflowLog(s, ctx_.store);
    if (written.keepsWindow())
        return false;
    // The menu shows the score just saved, whatever check stops the leaving next.
    TallyScoreByPeriod(s);
    ctx_.menu->setScoreLine(ScoreLine(s));
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

bool LogController::finishLeaving(Grid which, bool overtimeMissing)
{
    Session& s = ctx_.session;
    // Counted from a grid whose file is left as it is, the figures would stand
    // for entries that are not on file: their files keep what they hold.
    if (!ctx_.store.refusesSaves(paths::GameLogFile) && !ctx_.store.refusesSaves(paths::OverflowLogFile)) {
        {
            // Counted from the grids, nothing typed: only a write that may yet
            // come through keeps the log.
            SaveWatch written(ctx_.store);
            ComputeGameWinningGoal(s, ctx_.store);
            if (written.writeFailed())
                return false;
        }
        ctx_.powerplay->storeSummaryAfterGameLog();
    }
    // Left, the log no longer waits for the empty-log notice raised over it.
    if (display_)
        ctx_.powerplay->closeGorPOver(display_.get());
    if (which == Grid::Main)
        ctx_.menu->ShowCurrentPeriod();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    // Shown last so that the period-lengths window stays in front of the menu.
    if (overtimeMissing) {
        ctx_.setup->showPeriodLengthsForOvertime();
        ctx_.powerplay->optYesOTClick();
        ctx_.menu->showHint("Please Update Length of Periods to Include Overtime(s).", ctx_.setup->periodLengthsWindow());
    }
    return true;
}

bool LogController::cmdReturnClick()
{
    Session& s = ctx_.session;
    repairEmptyTimes(s.gameLog);
    if (!penaltyLinesPass(Grid::Main) || !timesReadable() || !saveGrids(Grid::Main))
        return false;
    CheckLogTimeOrder(s);
    if (s.LogOrderState == 2) {
        showTimeOrderFault();
        return false;
    }
    return finishLeaving(Grid::Main, overtimeLacksLength(s.gameLog));
}

KeptWindows LogController::keptWindows()
{
    return {{[this] { return !LogIsSaved(ctx_.session, ctx_.store); }, [this] { showLogWindows(); },
        [this] { return cmdReturnClick(); }}};
}

bool LogController::overflowReturnClick()
{
    Session& s = ctx_.session;
    repairEmptyTimes(s.overflowLog);
    if (!penaltyLinesPass(Grid::Overflow) || !timesReadable() || !saveGrids(Grid::Overflow))
        return false;
    return finishLeaving(Grid::Overflow, overtimeLacksLength(s.overflowLog));
}

// --- the other buttons ----------------------------------------------------------

void LogController::reload(Grid which)
{
    GameLogGrid& grid = which == Grid::Main ? ctx_.session.gameLog : ctx_.session.overflowLog;
    const char* file = which == Grid::Main ? paths::GameLogFile : paths::OverflowLogFile;
    bool read = ReadGridFile(ctx_.store, file, grid);
    refreshGrids();
    // A file left as it is is not written anew: the cells keep what they hold.
    if (!read && ctx_.store.refusesSaves(file)) {
        ctx_.prompts.notice(refusedSaveText(file, false));
        return;
    }
    if (!read) {
        ctx_.prompts.notice("A new file will be created");
        RewriteGridFile(ctx_.store, file, grid);
        return;
    }
    if (which == Grid::Main) {
        ctx_.menu->showBackdrop();
        showMaximizedInFront(display());
    }
}

void LogController::cmdRetrieveClick() { reload(Grid::Main); }
void LogController::overflowRetrieveClick() { reload(Grid::Overflow); }

void LogController::showClearConfirmation()
{
    // Unloaded by either answer, so every showing starts from its own texts.
    unloadWindow(clear_);
    clear_ = std::make_unique<frmMessageClearDisplay>();
    frmMessageClearDisplay* w = clear_.get();
    connect(w->cmdClear, &QPushButton::clicked, this, &LogController::clearConfirmedClick);
    connect(w->cmdCancel, &QPushButton::clicked, this, &LogController::clearCancelledClick);
    closeActsAs(w, w->cmdCancel);
    ctx_.menu->showBackdrop();
    showFittedCentred(w);
    // The answer that keeps the log is the one Enter gives.
    w->cmdCancel->setFocus();
}

void LogController::cmdClearClick()
{
    ctx_.session.log.ClearLogMode = 1;
    showClearConfirmation();
    TallyScoreByPeriod(ctx_.session);
}

void LogController::overflowClearClick()
{
    ctx_.session.log.ClearLogMode = 2;
    showClearConfirmation();
    clear_->Label1->setText("Do You Wish to Clear the Overflow Log?");
    clear_->cmdClear->setText("Clear Overflow");
    clear_->cmdCancel->setText("Cancel");
    TallyScoreByPeriod(ctx_.session);
}

void LogController::clearConfirmedClick()
{
    if (ctx_.session.log.ClearLogMode == 1) {
        ClearGameLog(ctx_.session);
        refreshGrids();
        // The backdrop shown with the question must not cover the log.
        showMaximizedInFront(display());
    } else if (ctx_.session.log.ClearLogMode == 2) {
        ClearOverflowLog(ctx_.session);
        refreshGrids();
        showMaximizedInFront(display());
        showInFront(overflow());
    }
    unloadWindow(clear_);
}

void LogController::clearCancelledClick()
{
    // The log asks for the keyboard before the question goes: a window
    // manager that saw it go first would hand the keys to the backdrop.
    showMaximizedInFront(display());
    unloadWindow(clear_);
}

void LogController::cmdOverFlowClick()
{
    if (!IsFreeLine(ctx_.session.overflowLog, 0))
        showInFront(overflow());
    else if (overflow_)
        overflow_->hide();
}

void LogController::cmdShowDisplayClick()
{
    SaveOverflowLog(ctx_.session, ctx_.store);
    showMaximizedInFront(display());
}

void LogController::verifyTimesToMenuClick()
{
    verifyTimes()->hide();
    ctx_.menu->showMenu();
}

void LogController::verifyTimesHideClick() { verifyTimes()->hide(); }

// --- the time calculator ----------------------------------------------------------

void LogController::OpenTimeCalculator(CalculatorTarget target, const std::string& period)
{
    aimCalculator(std::move(target));
    frmCalculateTime* w = calculatorWindow();
    w->move(67, 20); // 1000 twips from the left, 300 from the top
    showTimeCalculator();
    if (auto length = PeriodMinutesOfLabel(period, ctx_.session.lengths)) {
        w->lblLenPeriod->setText(QString::number(*length) + ":00");
        w->Label9->setText(QString::number(*length) + " Minute Period");
    }
    w->cmdShowLenPer->setText("Change Period Length");
    w->lblPeriod->setText(qs(period));
}

void LogController::aimCalculator(CalculatorTarget target)
{
    ctx_.session.log.CalculatorTarget = target.code;
    target_ = std::move(target);
    if (calculator_)
        serveTarget();
}

// The calculator stands in front of the window it fills, not of the
// program's others, and goes with it.
void LogController::serveTarget()
{
    if (target_.owner)
        serveWindow(calculator_.get(), target_.owner);
}

frmCalculateTime* LogController::calculatorWindow()
{
    if (!calculator_) {
        calculator_ = std::make_unique<frmCalculateTime>();
        frmCalculateTime* w = calculator_.get();
        connect(w->cmdCalculate, &QPushButton::clicked, this, &LogController::calculateClick);
        connect(w->cmdAdvanceSeconds, &QPushButton::clicked, this, &LogController::advanceSecondsClick);
        connect(w->cmdCancel, &QPushButton::clicked, this, &LogController::hideCalculatorClick);
        connect(w->Command1, &QPushButton::clicked, this, &LogController::hideForGameClick);
        connect(w->cmdShowLenPer, &QPushButton::clicked, this, &LogController::showLenPerClick);
        connect(w->Command2, &QPushButton::clicked, this, &LogController::overtimeSetupClick);
        connect(w, &frmCalculateTime::pointerMoved, this, [this] { ctx_.menu->hideHint(); });
        closeActsAs(w, w->cmdCancel);
        serveTarget();
    }
    return calculator_.get();
}

void LogController::showTimeCalculator() { showInFront(calculatorWindow()); }

bool LogController::blinkCalculator(std::int32_t& count)
{
    if (++count > kFlashCountLimit)
        count = 0;
    bool even = count % 2 == 0;
    if (calculator_)
        ui::setButtonColor(calculator_->cmdCalculate, even ? ui::kLightCyanButton : ui::kYellow);
    return even;
}

void LogController::closeCalculator()
{
    // The keyboard goes back to the window it served and, when the box the
    // program brought in front of that window last before the calculator is
    // still there, on to that box; asked for before the calculator goes so
    // that the window manager hands it nowhere else.
    QWidget* owner = target_.owner;
    if (owner && owner->isVisible()) {
        QWidget* box = lastBroughtToFront(calculator_.get());
        showInFront(owner);
        if (box && box->windowHandle()->transientParent() == owner->windowHandle())
            showInFront(box);
    }
    // Closed, not hidden: the next opening starts from an empty window. The
    // window goes once its click has been handled.
    unloadWindow(calculator_);
}

void LogController::calculateClick()
{
    ctx_.menu->hideHint();
    frmCalculateTime* w = calculator_.get();
    if (!w)
        return;
    QString minutesRead = selectedText(w->lstGoalMin);
    QString secondsRead = selectedText(w->lstGoalSec);
    int length = static_cast<int>(NumericValue(w->lblLenPeriod->text().toStdString()));
    int m = static_cast<int>(NumericValue(minutesRead.toStdString()));
    int sec = static_cast<int>(NumericValue(secondsRead.toStdString()));
    ElapsedTime elapsed = ElapsedFromScoreboard(length, m, sec);
    QString reading = QString("%1:%2").arg(m).arg(sec, 2, 10, QChar('0'));
    if (elapsed.minutes < 0) {
        ctx_.prompts.notice("The Scoreboard Time " + reading.toStdString() + " exceeds the Length of the Period ("
            + std::to_string(length) + " Minutes).  The Expired Time was not changed.");
        return;
    }
    QString minutes = qs(elapsed.minutesText());
    QString seconds = qs(elapsed.secondsText());
    if (!target_.alive || !target_.alive()) {
        ctx_.prompts.notice("The entry window that opened the Time Calculator is closed.  The Expired Time was not "
                            "written.");
        closeCalculator();
        return;
    }
    if (!target_.select(minutes, seconds)) {
        ctx_.prompts.notice("The Expired Time " + elapsed.minutesText() + ":" + elapsed.secondsText()
            + " is beyond the times the entry window offers.  The Expired Time was not changed.");
        return;
    }
    closeCalculator();
    if (ctx_.session.log.CalculatorTarget == 3)
        ctx_.session.ShowCalculator = 1;
}

void LogController::advanceSecondsClick()
{
    if (calculator_)
        selectEntry(calculator_->lstGoalSec, "59");
}

void LogController::hideCalculatorClick() { closeCalculator(); }

void LogController::hideForGameClick()
{
    ctx_.session.ShowCalculator = 0;
    closeCalculator();
}

void LogController::showLenPerClick()
{
    ctx_.menu->showBackdrop();
    ctx_.menu->cmdRinkTimeAttClick();
    ctx_.setup->cmdshowClick();
}

void LogController::overtimeSetupClick() { ctx_.menu->cmdOvertimeClick(); }

} // namespace tf
