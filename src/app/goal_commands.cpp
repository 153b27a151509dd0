/*
 * Prepares the entry windows behind the main menu's goal, penalty-shot and shootout commands. Each
 * command raises the blue backdrop first and fills its window from the session and the stored
 * period, roster and period lengths. It then tells the scoring controller the window is open. The
 * penalty-shot window serves both penalty shots and shootouts, and preparePenaltyShotWindow
 * switches it between the two modes. The goal command clears the mode flags that path sets.
 */
#include "app/main_menu.h"
#include "core/current_period.h"
#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/log_controller.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_entry.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/verify_goal_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf {

namespace {

// The goal window warns that game rosters must be created when the home roster has fewer starters
// than this; four starters, for example, brings the warning.
constexpr int kMinimumStarters = 5;

// The side options of an entry window: home chosen and yellow, both captioned.
void prepareSides(const Session& s, ui::FittingOption* home, ui::FittingOption* visiting)
{
    home->setChecked(true);
    ui::setSideCaption(home, "(H) ", s.teamNames.HomeTeamName);
    ui::setSideCaption(visiting, "(V) ", s.teamNames.VisitingTeamName);
    ui::paintSides(home, visiting);
}

// The penalty-shot window keeps its controls from one use to the next, so
// each of its two commands sets everything that differs between the modes.
frmPenaltyShot* preparePenaltyShotWindow(Context& ctx, MainMenu& menu, bool shootout)
{
    Session& s = ctx.session;
    menu.showBackdrop();
    s.LogOrderState = 0;
    frmPenaltyShot* shot = ctx.scoring->penaltyShotWindow();
    showFittedCentred(shot);
    shot->cmdOTsetup->setVisible(shootout);
    // Both modes mark the goal as coming from this window; only PenaltyShotMode and the captions
    // tell a shootout (1) from a penalty shot (0).
    s.PenaltyShotMode = shootout ? 1 : 0;
    s.scoring.GoalFromPenaltyShotForm = 1;
    shot->Label11->setVisible(shootout);
    shot->Frame1->setTitle(shootout ? "Team Winning Shootout" : "Team Shooting Penalty Shot");
    shot->Label6->setText(shootout ? "Shootout" : "Penalty Shot");
    shot->Label5->setText(shootout ? "Award the winning goal to a specific player?" : "Was The Penalty Shot Successful?");
    s.scoring.GoalTypeName = shootout ? "Shoot Out" : "Penalty Shot";
    prepareSides(s, shot->optHomeTeam, shot->optVisitingTeam);
    for (QWidget* control : shot->shootoutControls())
        control->setVisible(shootout);
    shot->lblhgoals->setNamedText({{s.teamNames.HomeTeamName, true}});
    shot->lblvgoals->setNamedText({{s.teamNames.VisitingTeamName, true}});
    // The stored current period is read into the session before it is chosen in the period list.
    LoadCurrentPeriod(ctx.store, s.CurrentPeriod);
    ui::chooseText(shot->lstPer, QString::fromStdString(s.CurrentPeriod));
    // These three controls are hidden on each opening, whatever an earlier use left shown.
    shot->lblTeamRoster->hide();
    shot->lstGoal->hide();
    shot->Label7->hide();
    return shot;
}

} // namespace

// Goal, penalty-shot and shootout commands.
void MainMenu::cmdGoalScoredClick()
{
    Session& s = ctx_.session;
    ScoringController& scoring = *ctx_.scoring;
    // These flags are cleared because preparePenaltyShotWindow sets them, so a penalty shot or
    // shootout entered before does not mark this goal as one.
    s.LogOrderState = 0;
    s.PenaltyShotMode = 0;
    s.scoring.GoalFromPenaltyShotForm = 0;
    showBackdrop();

    frmGoal* goal = scoring.goalWindow();
    // Height in twips of the three player lists: 6348 by default, 6366 for Collegiate and 6683 for
    // Juniors. The Juniors test comes last, so it wins if both match.
    int twips = 6348;
    if (s.teams.classification.is(Age::Collegiate))
        twips = 6366;
    if (s.teams.classification.is(Age::Juniors))
        twips = 6683;
    for (QListWidget* list : {goal->lstGoal, goal->lstAssist1, goal->lstAssist2})
        list->setFixedHeight(twips / ui::kTwipsPerPixel);
    scoring.showGoalWindow();

    frmVerifyGoal* verify = scoring.verifyGoalWindow();
    verify->Label12->show();
    verify->Label5->show();
    LoadPeriodLengths();
    ui::setSideCaption(goal->optHomeTeam, "(H) ", s.teamNames.HomeTeamName);
    ui::setSideCaption(goal->optVisitingTeam, "(V) ", s.teamNames.VisitingTeamName);
    goal->optES->setChecked(true);
    // setChecked does not emit clicked, so the goal-type handler is called directly to act on the
    // even-strength choice.
    scoring.goalTypeClick(goal->optES);
    LoadCurrentPeriod(ctx_.store, s.CurrentPeriod);
    ui::chooseText(goal->lstPer, QString::fromStdString(s.CurrentPeriod));
    prepareSides(s, goal->optHomeTeam, goal->optVisitingTeam);

    // Only the home roster is read, matching the home side that prepareSides checks; the same
    // sorted player texts fill the goal list and both assist lists.
    SideRoster home = ReadSideRoster(ctx_.store, true);
    std::vector<std::string> players = SortedPlayerTexts(home);
    for (QListWidget* list : {goal->lstGoal, goal->lstAssist1, goal->lstAssist2}) {
        // Signals are blocked while filling, so the lists' change handlers do not run during the
        // loading.
        QSignalBlocker block(list);
        ui::fillList(list, players);
    }
    // With ShowCalculator at 1, the calculator is opened by clicking its button once the window is
    // shown.
    if (s.ShowCalculator == 1)
        goal->cmdAutoCalcTime->click();
    scoring.goalOpened();
    if (home.starters.size() < kMinimumStarters)
        showMustCreateGameRosters(goal);
}

void MainMenu::cmdPenaltyShotClick()
{
    frmPenaltyShot* shot = preparePenaltyShotWindow(ctx_, *this, false);
    if (ctx_.session.ShowCalculator == 1)
        shot->cmdAutoCalcTime->click();
    ctx_.scoring->penaltyShotOpened();
}

void MainMenu::cmdSOtypeClick()
{
    showBackdrop();
    frmShootoutresult* question = ctx_.scoring->shootoutQuestion();
    showFittedCentred(question);
}

void MainMenu::cmdShootoutClick()
{
    Session& s = ctx_.session;
    frmPenaltyShot* shot = preparePenaltyShotWindow(ctx_, *this, true);
    // A calculator still open from a goal now answers the shootout window.
    ctx_.log->aimCalculator(CalculatorTarget::lists(3, shot->lstGoalMin, shot->lstGoalSec));

    ReadPeriodLengths(ctx_.store, s.lengths);
    // The shootout's time comes from the period lengths and the current period. When it has no
    // period label, only the seconds are set, to 00.
    ShootoutTime time = ShootoutTimeOf(s.lengths, s.CurrentPeriod);
    s.CurrentPeriod = time.CurrentPeriod; // in memory only
    if (time.periodLabel) {
        // A period longer than the minute list reaches shows no minute
        // rather than the last entry's.
        if (!ui::chooseText(shot->lstGoalMin, QString::number(*time.minutes)))
            ui::clearChoice(shot->lstGoalMin);
        ui::chooseText(shot->lstPer, QString::fromStdString(*time.periodLabel));
    }
    ui::chooseText(shot->lstGoalSec, "00");
    ctx_.scoring->penaltyShotOpened();
    showHint("The 'Expired Time' has been automatically set to the end of the last Period or OT.", shot);
}

} // namespace tf
