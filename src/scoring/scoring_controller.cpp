/*
 * Runs goal entry: the goal entry window, its confirmation window, and writing the confirmed goal
 * into the game log. Both windows are created lazily by goalWindow and verifyGoalWindow, which
 * also wire their buttons and lists to this controller. The goal window is released by
 * unloadGoalWindow, while the confirmation is released only by its own Cancel. cmdReturnClick
 * copies the goal window's choices into the confirmation. cmdEnterClick then builds a regular,
 * penalty-shot or shootout line, chosen by scoring.PenaltyShotGoal and PenaltyShotMode, and writes
 * it. Session.scoring carries values between these steps, such as GoalTypeName, GoalsInGame and
 * the assist counts, and standingEntries reports entries still open in the windows.
 */
#include "scoring/scoring_controller.h"

#include "core/game_times.h"
#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/log_operations.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_entry.h"
#include "scoring/goal_lines.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/verify_goal_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <vector>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

ScoringController::ScoringController(Context& ctx) : ctx_(ctx) {}
ScoringController::~ScoringController() = default;

// ---------------------------------------------------------------------------
// Goal entry window

frmGoal* ScoringController::goalWindow()
{
    // Creates and wires the window on the first call only; later calls return the same window
    // until unloadGoalWindow releases it.
    if (!goal_)
        loadGoalWindow();
    return goal_.get();
}

void ScoringController::loadGoalWindow()
{
    goal_ = std::make_unique<frmGoal>();
    frmGoal* w = goal_.get();
    ui::onChosen(w->optHomeTeam, this, [this] { optHomeTeamClick(); });
    ui::onChosen(w->optVisitingTeam, this, [this] { optVisitingTeamClick(); });
    connect(w->lstPer, &QListWidget::itemSelectionChanged, this, &ScoringController::lstPerClick);
    connect(w->lstGoal, &QListWidget::itemSelectionChanged, this, &ScoringController::lstGoalClick);
    connect(w->lstAssist1, &QListWidget::itemSelectionChanged, this, &ScoringController::lstAssist1Click);
    connect(w->lstAssist2, &QListWidget::itemSelectionChanged, this, &ScoringController::lstAssist2Click);
    // Each goal-type option passes itself to goalTypeClick, which looks up its type name by the
    // option's object name.
    for (QRadioButton* option : w->goalTypeOptions())
        connect(option, &QRadioButton::clicked, this, [this, option] { goalTypeClick(option); });
    connect(w->Command1, &QPushButton::clicked, this, &ScoringController::Command1Click);
    connect(w->cmdAutoCalcTime, &QPushButton::clicked, this, &ScoringController::cmdAutoCalcTimeClick);
    connect(w->Flasher, &QTimer::timeout, this, &ScoringController::FlasherTimer);
    connect(w->cmdReturn, &QPushButton::clicked, this, &ScoringController::cmdReturnClick);
    connect(w->cmdCancel, &QPushButton::clicked, this, &ScoringController::cmdCancelClick);
    connect(w->cmdEndTime, &QPushButton::clicked, this, &ScoringController::SetGameEndTime);
    connect(w->cmdTimeOut, &QPushButton::clicked, this, &ScoringController::StartTimeoutTimer);
    connect(w, &frmGoal::backgroundMouseMove, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdCancel);

    // The load handler.
    w->Flasher->start();
    // The window starts on the home side with Even Strength chosen and highlighted.
    ui::paintText(w->optHomeTeam, ui::kYellow);
    w->optHomeTeam->setChecked(true);
    w->optES->setChecked(true);
    goalTypeClick(w->optES);
    ctx_.session.scoring.GoalTypeName = "Even Strength";
    // Calling verifyGoalWindow here creates the confirmation if needed, so loading the goal window
    // also loads the confirmation.
    verifyGoalWindow()->Image1->hide();
    showTimeoutLabels();
}

void ScoringController::showGoalWindow()
{
    showMaximizedInFront(goalWindow());
}

void ScoringController::unloadGoalWindow()
{
    // The flasher timer is stopped before the window is released; calling this with no window
    // loaded only hands the empty pointer to unloadWindow.
    if (goal_)
        goal_->Flasher->stop();
    unloadWindow(goal_);
}

void ScoringController::optHomeTeamClick() { fillGoalPlayers(true); }
void ScoringController::optVisitingTeamClick() { fillGoalPlayers(false); }

void ScoringController::fillGoalPlayers(bool home)
{
    frmGoal* w = goal_.get();
    // Highlights the chosen side's option against the other side's, then refills all three player
    // lists from that side's roster, sorted.
    ui::paintSides(home ? w->optHomeTeam : w->optVisitingTeam, home ? w->optVisitingTeam : w->optHomeTeam);
    std::vector<std::string> players = SortedPlayerTexts(ReadSideRoster(ctx_.store, home));
    for (QListWidget* list : {w->lstGoal, w->lstAssist1, w->lstAssist2}) {
        // Blocking signals keeps the refill from firing lstGoalClick and assistClick, which would
        // otherwise recount for a choice that is being replaced.
        QSignalBlocker block(list);
        ui::fillList(list, players);
    }
}

void ScoringController::lstPerClick()
{
    // Stores the chosen period as CurrentPeriod, passing the store along with it.
    ui::storeChosenPeriod(goal_->lstPer, ctx_.session.CurrentPeriod, ctx_.store);
}

static const std::string& sideCode(const Session& s, bool home)
{
    // Returns a reference into the session, so the code follows later changes to the team codes.
    return home ? s.teamCodes.HomeTeamCode : s.teamCodes.VisitingTeamCode;
}

void ScoringController::lstGoalClick()
{
    frmGoal* w = goal_.get();
    // An empty choice, such as the one left after Command1 clears the lists, leaves the previous
    // count in place.
    if (ui::chosenText(w->lstGoal).isEmpty())
        return;
    Session& s = ctx_.session;
    bool home = w->optHomeTeam->isChecked();
    // Counts the scorer's goals already logged for that team code in this game, narrowed to 16
    // bits, and shows the count on the confirmation.
    s.scoring.GoalsInGame = static_cast<std::int16_t>(
        GoalsInGameOf(s.gameLog, sideCode(s, home), ui::chosenString(w->lstGoal)));
    verifyGoalWindow()->lblNumGoals->setText(QString::number(s.scoring.GoalsInGame));
    w->cmdReturn->setFocus();
}

void ScoringController::lstAssist1Click() { assistClick(1); }
void ScoringController::lstAssist2Click() { assistClick(2); }

void ScoringController::assistClick(int which)
{
    frmGoal* w = goal_.get();
    QListWidget* list = which == 1 ? w->lstAssist1 : w->lstAssist2;
    if (ui::chosenText(list).isEmpty())
        return;
    Session& s = ctx_.session;
    bool home = w->optHomeTeam->isChecked();
    // which == 1 selects lstAssist1, Label3, lblAssists1 and Assist1InGame; any other value
    // selects the second assist's set.
    auto count = static_cast<std::int16_t>(AssistsInGameOf(s.gameLog, sideCode(s, home), ui::chosenString(list)));
    frmVerifyGoal* v = verifyGoalWindow();
    QLabel* caption = which == 1 ? v->Label3 : v->Label4;
    QLabel* label = which == 1 ? v->lblAssists1 : v->lblAssists2;
    (which == 1 ? s.scoring.Assist1InGame : s.scoring.Assist2InGame) = count;
    caption->show();
    label->show();
    label->setText(QString::number(count));
    w->cmdReturn->setFocus();
}

void ScoringController::SetWhites()
{
    // Resets every goal-type option to the plain colours and font; goalTypeClick then paints only
    // the clicked option with its colours swapped.
    for (QRadioButton* option : goal_->goalTypeOptions()) {
        ui::paint(option, ui::kBlack, ui::kWhite);
        option->setFont(ui::timesFont(14, true));
    }
}

void ScoringController::goalTypeClick(QRadioButton* option)
{
    frmGoal* w = goal_.get();
    SetWhites();
    ui::paint(option, ui::kWhite, ui::kBlack);
    static const std::pair<const char*, const char*> names[] = {
        {"optES", "Even Strength"}, {"optPP", "Power Play"}, {"optSH", "Short Handed"},
        {"optEN", "Empty Net"}, {"optSHEN", "Short Handed Empty Net"}, {"optPS", "Penalty Shot"},
    };
    // An option whose object name is not in the table leaves GoalTypeName as it was.
    for (const auto& [name, typeName] : names)
        if (option->objectName() == name)
            ctx_.session.scoring.GoalTypeName = typeName;
    // Choosing Penalty Shot also runs the main menu's penalty-shot command.
    if (option == w->optPS)
        ctx_.menu->cmdPenaltyShotClick();
}

void ScoringController::Command1Click()
{
    // Clears only the scorer and assist choices; side, period and time stay.
    for (QListWidget* list : {goal_->lstGoal, goal_->lstAssist1, goal_->lstAssist2})
        ui::clearChoice(list);
}

void ScoringController::cmdAutoCalcTimeClick() { openTimeCalculator(false); }

// Each tick blinks the calculator, using CalcFlashCount as the blink counter.
void ScoringController::FlasherTimer() { ctx_.log->blinkCalculator(ctx_.session.scoring.CalcFlashCount); }

void ScoringController::cmdReturnClick()
{
    frmGoal* w = goal_.get();
    Session& s = ctx_.session;
    // Marking PenaltyShotGoal "no" tells cmdEnterClick and writeGoalLine to read this goal window
    // rather than the penalty-shot window.
    w->Flasher->stop();
    s.scoring.PenaltyShotGoal = "no";

    bool home = w->optHomeTeam->isChecked();
    frmVerifyGoal* v = verifyGoalWindow();
    v->lblTeam->setNamedText({{home ? s.teamNames.HomeTeamName : s.teamNames.VisitingTeamName, true}});
    // The season total is worked out from the side's stored season goals, the chosen scorer and
    // this game's GoalsInGame.
    int seasonTotal = SeasonGoalTotal(ReadSeasonGoals(ctx_.store, home), ui::chosenString(w->lstGoal),
        s.scoring.GoalsInGame);

    v->lblPer->setText(ui::chosenText(w->lstPer));
    v->lblTime->setText(qs(ElapsedTimeText(ui::chosenString(w->lstGoalMin), ui::chosenString(w->lstGoalSec))));
    v->lblGoalType->setText(qs(s.scoring.GoalTypeName));
    v->lblScorer->setNamedText({{ui::chosenString(w->lstGoal), true}});
    v->lblAssist1->setNamedText({{ui::chosenString(w->lstAssist1), true}});
    v->lblAssist2->setNamedText({{ui::chosenString(w->lstAssist2), true}});
    v->lblNumGoals->setText(QString::number(s.scoring.GoalsInGame));
    v->lblSeasonTotal->setText(QString::number(seasonTotal));

    ctx_.menu->showBackdrop();
    showFittedCentred(v);
    // One more Enter writes the goal.
    v->cmdEnter->setFocus();

    // Both images are hidden first. Only when the scorer's game count is exactly 3 is one shown:
    // Image2 for a Girls or Women classification, Image1 for Boys or Men, and neither otherwise.
    v->Image1->hide();
    v->Image2->hide();
    for (QLabel* label : {v->Label10, v->Label2, v->Label12, v->Label5, v->Label3, v->Label4, v->lblAssists1,
             v->lblAssists2, v->lblNumGoals})
        label->show();
    if (s.scoring.GoalsInGame == 3) {
        const Classification& c = s.teams.classification;
        if (c.is(Gender::Girls) || c.is(Gender::Women))
            v->Image2->show();
        else if (c.is(Gender::Boys) || c.is(Gender::Men))
            v->Image1->show();
    }
    ctx_.menu->ShowCurrentPeriod();
}

void ScoringController::cmdCancelClick()
{
    // Shows the menu before releasing the window.
    ctx_.menu->showMenu();
    unloadGoalWindow();
}

void ScoringController::SetGameEndTime() { ctx_.menu->StampGameEndTime(); }

// Runs the main menu's timeout command, then redraws the timeout labels from the state it leaves.
void ScoringController::StartTimeoutTimer()
{
    ctx_.menu->cmdTimeOutClick();
    showTimeoutLabels();
}

void ScoringController::showTimeoutLabels()
{
    const Timeout& timeout = ctx_.session.menu.timeout;
    // Each label is drawn only for a window that is loaded, using that window's entry in
    // entryLabels.
    if (goal_)
        ui::showTimeoutLabel(goal_->lblTimeOut, timeout.entryLabels[kGoalWindow]);
    if (verify_)
        ui::showTimeoutLabel(verify_->lblTimeOut, timeout.entryLabels[kVerifyGoalWindow]);
}

// ---------------------------------------------------------------------------
// Goal confirmation

frmVerifyGoal* ScoringController::verifyGoalWindow()
{
    // Built and wired once. showTimeoutLabels runs after verify_ is set, so the new confirmation
    // gets its timeout label too.
    if (!verify_) {
        verify_ = std::make_unique<frmVerifyGoal>();
        frmVerifyGoal* v = verify_.get();
        connect(v->cmdEnter, &QPushButton::clicked, this, &ScoringController::cmdEnterClick);
        connect(v->cmdEdit, &QPushButton::clicked, this, &ScoringController::cmdEditClick);
        connect(v->cmdCancel, &QPushButton::clicked, this, &ScoringController::verifyCancelClick);
        connect(v->cmdEndTime, &QPushButton::clicked, this, &ScoringController::SetGameEndTime);
        connect(v->cmdTimeOut, &QPushButton::clicked, this, &ScoringController::StartTimeoutTimer);
        connect(v, &frmVerifyGoal::enterHovered, this, &ScoringController::Label13MouseMove);
        connect(v, &frmVerifyGoal::backgroundMouseMove, this, [this] { ctx_.menu->hideHint(); });
        closeActsAs(v, v->cmdCancel);
        showTimeoutLabels();
    }
    return verify_.get();
}

// For a penalty-shot goal the goal window is not needed, so only a regular goal requires it to be
// loaded.
void ScoringController::cmdEnterClick()
{
    // A regular goal is read from its entry window, which must still be there.
    if (ctx_.session.scoring.PenaltyShotGoal == "no" && !goal_)
        return;
    writeGoalLine();
}

// A regular goal takes period, time, side, scorer and assists from the goal window. A penalty shot
// in mode 0 becomes a "PS" line with no assists. Any other mode becomes an "SO" line carrying the
// winner and missed flags plus the two assist label texts that psEnterClick filled with the
// shootout result and shooter count.
void ScoringController::writeGoalLine()
{
    Session& s = ctx_.session;
    frmVerifyGoal* v = verify_.get();
    ScoringState& sc = s.scoring;
    GameLogLine line;
    if (sc.PenaltyShotGoal == "no") {
        frmGoal* w = goal_.get();
        bool home = w->optHomeTeam->isChecked();
        // GoalTypeName is replaced by its code here, so from this point it holds the code rather
        // than the full name.
        sc.GoalTypeName = GoalTypeCode(sc.GoalTypeName);
        line = RegularGoalLine({ui::chosenString(w->lstPer),
                                   ElapsedTimeText(ui::chosenString(w->lstGoalMin), ui::chosenString(w->lstGoalSec)),
                                   sideCode(s, home), ui::chosenString(w->lstGoal), ui::chosenString(w->lstAssist1),
                                   ui::chosenString(w->lstAssist2)},
            sc.GoalTypeName);
    } else {
        frmPenaltyShot* p = penaltyShotWindow();
        bool home = p->optHomeTeam->isChecked();
        GoalLineEntry entry{ui::chosenString(p->lstPer),
            ElapsedTimeText(ui::chosenString(p->lstGoalMin), ui::chosenString(p->lstGoalSec)), sideCode(s, home),
            ui::chosenString(p->lstGoal), "", ""};
        if (s.PenaltyShotMode == 0) {
            sc.GoalTypeName = "PS";
            line = PenaltyShotGoalLine(entry);
        } else {
            sc.GoalTypeName = "SO";
            line = ShootoutLine({entry.period, entry.time, entry.teamCode, sc.ShootoutDecidesWinner == 1,
                entry.scorer, sc.PenaltyShotMissed == 1, v->lblAssist1->text().toStdString(),
                v->lblAssist2->text().toStdString()});
        }
    }
    // No place returned means neither the game log nor the overflow log had a line free for a
    // goal.
    std::optional<LogLine> place = WriteLogLine(s.gameLog, s.overflowLog, line, LogWriter::Goal);
    if (!place) {
        // No line is free in either grid: nothing may be overwritten.
        ctx_.prompts.notice(kGameLogFullText);
        return;
    }
    // LogEntryCell records the time cell of the line just written.
    s.LogOrderState = 1;
    sc.LogEntryCell = static_cast<std::int16_t>(TimeCellOf(*place));
    // Only a regular goal releases its entry window; the penalty-shot window is kept.
    if (sc.PenaltyShotGoal == "no")
        unloadGoalWindow();
    TallyScoreByPeriod(s);
    // The assist captions and counts are hidden ready for the next confirmation; cmdReturnClick
    // and assistClick show them again.
    for (QLabel* label : {v->Label3, v->Label4, v->lblAssists1, v->lblAssists2})
        label->hide();
    frmDisplay* log = ctx_.log->display();
    log->setEnabled(true);
    showLogAfterWriting(place->overflow);
    log->cmdOverFlow->setVisible(!IsFreeLine(s.overflowLog, 0));
    // The log's Return has the focus, unless the overflow came in front.
    if (!place->overflow)
        log->cmdReturn->setFocus();
}

void ScoringController::showLogAfterWriting(bool overflow)
{
    // Hides each entry window that is loaded, without releasing any of them.
    if (verify_)
        verify_->hide();
    if (goal_)
        goal_->hide();
    if (penaltyShot_)
        penaltyShot_->hide();
    ctx_.menu->showBackdrop();
    ctx_.log->showAfterEntry(overflow);
}

void ScoringController::cmdEditClick()
{
    Session& s = ctx_.session;
    ctx_.menu->showBackdrop();
    verify_->hide();
    // GoalFromPenaltyShotForm 0 returns to the goal window and restarts its flasher, which
    // cmdReturnClick stopped. Any other value returns to the penalty-shot window.
    if (s.scoring.GoalFromPenaltyShotForm == 0) {
        showGoalWindow();
        // The calculator comes back for the goal window, whoever opened it last.
        openTimeCalculator(false);
        goal_->Flasher->start();
    } else {
        showFittedCentred(penaltyShotWindow());
    }
}

void ScoringController::verifyCancelClick()
{
    // Releases the goal window and the confirmation. The penalty-shot window is only hidden, so
    // its entries stay.
    unloadGoalWindow();
    unloadWindow(verify_);
    if (penaltyShot_)
        penaltyShot_->hide();
    ctx_.menu->showMenu();
}

void ScoringController::Label13MouseMove()
{
    // The hint appears only while the time label reads exactly ":".
    if (verify_->lblTime->text() == ":")
        ctx_.menu->showHint("Click on 'Edit Scoring' and Enter the Expired Time", verify_.get());
}

// ---------------------------------------------------------------------------
// The time calculator, which fills the minute and second lists of the
// window that opened it.

void ScoringController::openTimeCalculator(bool penaltyShot)
{
    // The calculator's target is either the penalty-shot window's lists with 3 or the goal
    // window's lists with 1, together with that window's chosen period.
    if (penaltyShot) {
        frmPenaltyShot* p = penaltyShotWindow();
        ctx_.log->OpenTimeCalculator(CalculatorTarget::lists(3, p->lstGoalMin, p->lstGoalSec),
            ui::chosenString(p->lstPer));
    } else {
        frmGoal* w = goalWindow();
        ctx_.log->OpenTimeCalculator(CalculatorTarget::lists(1, w->lstGoalMin, w->lstGoalSec),
            ui::chosenString(w->lstPer));
    }
}

// ---------------------------------------------------------------------------
// What stands in the entry windows when the program is to end

void ScoringController::goalOpened() { goalAsOpened_.take(goal_.get()); }
// Each opener records its window's choices as opened, so differIn can later tell whether anything
// has changed since.
void ScoringController::penaltyShotOpened() { penaltyShotAsOpened_.take(penaltyShot_.get()); }

StandingEntries ScoringController::standingEntries()
{
    const ScoringState& sc = ctx_.session.scoring;
    // The shot entry's wording names a shootout only when PenaltyShotMode is 1.
    const std::string shotEntry = ctx_.session.PenaltyShotMode == 1
        ? "a shootout being entered is not in the game log"
        : "a penalty shot being entered is not in the game log";
    const std::string goalEntry = "a goal being entered is not in the game log";
    // The windows in front of the entry come back in their order, each over the one before.
    auto showOverBackdrop = [this](std::vector<QWidget*> windows) {
        // QPointer is used so that a window deleted before the returned function runs is skipped
        // rather than shown.
        std::vector<QPointer<QWidget>> kept(windows.begin(), windows.end());
        return [this, kept] {
            ctx_.menu->showBackdrop();
            for (const QPointer<QWidget>& window : kept)
                if (window)
                    showInFront(window);
        };
    };
    StandingEntries entries;
    // The confirmation stands in front of the window it was filled from.
    if (verify_ && verify_->isVisible()) {
        entries.push_back({sc.PenaltyShotGoal == "no" ? goalEntry : shotEntry, showOverBackdrop({verify_.get()})});
        return entries;
    }
    const bool goal = goalAsOpened_.differIn(goal_.get());
    const bool shot = penaltyShotAsOpened_.differIn(penaltyShot_.get());
    const bool shotShown = penaltyShot_ && penaltyShot_->isVisible();
    // A changed goal window with Penalty Shot checked and the penalty-shot window visible gives
    // one shot entry, which brings back the goal window and then the penalty-shot window over it.
    if (goal && goal_->optPS->isChecked() && shotShown) {
        // Handed over: named once, by the window in front of it.
        entries.push_back({shotEntry, showOverBackdrop({goal_.get(), penaltyShot_.get()})});
        return entries;
    }
    // Otherwise there are up to two separate entries. For example, a changed goal window with an
    // unchanged penalty-shot window gives one goal entry.
    if (goal)
        entries.push_back({goalEntry, showOverBackdrop({goal_.get()})});
    if (shot)
        entries.push_back({shotEntry, showOverBackdrop({penaltyShot_.get()})});
    return entries;
}

} // namespace tf
