/*
 * Handles penalty-shot and shootout entry: the penalty-shot window, the shootout question, and the
 * paths from them to the goal confirmation or straight into the game log. The penalty-shot window
 * is created once and is afterwards only hidden, so its choices persist between uses. A scored
 * shot goes through psEnterClick, which fills the confirmation and sets PenaltyShotGoal to "yes",
 * so writeGoalLine builds a PS or SO line from this window. A miss in mode 0 is logged directly by
 * cmdNoPenaltyShotClick, while a miss in shootout mode goes through psEnterClick with
 * PenaltyShotMissed set. The shootout question stores ShootoutDecidesWinner and clears the
 * shootout boxes before the main menu's shootout command runs.
 */
#include "scoring/scoring_controller.h"

#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/log_controller.h"
#include "log/log_operations.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_entry.h"
#include "scoring/goal_lines.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/verify_goal_window.h"
#include "setup/setup_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

} // namespace

frmPenaltyShot* ScoringController::penaltyShotWindow()
{
    // Returns the existing window; wiring and timer start happen only on the first call.
    if (penaltyShot_)
        return penaltyShot_.get();
    penaltyShot_ = std::make_unique<frmPenaltyShot>();
    frmPenaltyShot* p = penaltyShot_.get();
    ui::onChosen(p->optHomeTeam, this, [this] { psOptHomeTeamClick(); });
    ui::onChosen(p->optVisitingTeam, this, [this] { psOptVisitingTeamClick(); });
    connect(p->cmdYesPenaltyShot, &QPushButton::clicked, this, &ScoringController::cmdYesPenaltyShotClick);
    connect(p->cmdNoPenaltyShot, &QPushButton::clicked, this, &ScoringController::cmdNoPenaltyShotClick);
    connect(p->cmdEnter, &QPushButton::clicked, this, &ScoringController::psEnterClick);
    connect(p->cmdReturn, &QPushButton::clicked, this, &ScoringController::psReturnClick);
    connect(p->cmdAutoCalcTime, &QPushButton::clicked, this, &ScoringController::psAutoCalcTimeClick);
    connect(p->cmdOTsetup, &QPushButton::clicked, this, &ScoringController::cmdOTsetupClick);
    connect(p->Timer1, &QTimer::timeout, this, &ScoringController::Timer1Timer);
    // A click on the window background hides the main menu's hint.
    connect(p, &frmPenaltyShot::backgroundClicked, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(p, p->cmdReturn);
    // Blinks from the first opening to the end of the program.
    p->Timer1->start();
    return p;
}

void ScoringController::psOptHomeTeamClick() { fillPenaltyShotScorers(true); }
void ScoringController::psOptVisitingTeamClick() { fillPenaltyShotScorers(false); }

void ScoringController::fillPenaltyShotScorers(bool home)
{
    frmPenaltyShot* p = penaltyShot_.get();
    const TeamNames& names = ctx_.session.teamNames;
    // Highlights the chosen side, captions the roster as that team's name followed by " Roster",
    // and refills the scorer list from the side's sorted roster.
    ui::paintSides(home ? p->optHomeTeam : p->optVisitingTeam, home ? p->optVisitingTeam : p->optHomeTeam);
    p->lblTeamRoster->setNamedText({{home ? names.HomeTeamName : names.VisitingTeamName, true}, {" Roster"}});
    ui::fillList(p->lstGoal, SortedPlayerTexts(ReadSideRoster(ctx_.store, home)));
}

void ScoringController::cmdYesPenaltyShotClick()
{
    frmPenaltyShot* p = penaltyShotWindow();
    const TeamNames& names = ctx_.session.teamNames;
    // A scored shot clears the missed flag and shows the scorer controls, recaptioned for the side
    // currently chosen.
    ctx_.session.scoring.PenaltyShotMissed = 0;
    p->Label7->show();
    p->lblTeamRoster->show();
    p->lstGoal->show();
    bool home = p->optHomeTeam->isChecked();
    p->lblTeamRoster->setNamedText({{home ? names.HomeTeamName : names.VisitingTeamName, true}, {" Roster"}});
}

void ScoringController::cmdNoPenaltyShotClick()
{
    Session& s = ctx_.session;
    frmPenaltyShot* p = penaltyShotWindow();
    // The missed flag is set first, so that in shootout mode psEnterClick shows "00 Team Goal" as
    // the scorer and writeGoalLine passes the miss on.
    s.scoring.PenaltyShotMissed = 1;
    if (s.PenaltyShotMode == 1) {
        psEnterClick();
        return;
    }
    bool home = p->optHomeTeam->isChecked();
    // A missed penalty shot line carries only period, time and team code; no scorer is taken from
    // the list.
    GameLogLine line = MissedPenaltyShotLine(ui::chosenString(p->lstPer),
        ElapsedTimeText(ui::chosenString(p->lstGoalMin), ui::chosenString(p->lstGoalSec)),
        home ? s.teamCodes.HomeTeamCode : s.teamCodes.VisitingTeamCode);
    std::optional<LogLine> place = WriteLogLine(s.gameLog, s.overflowLog, line, LogWriter::MissedPenaltyShot);
    if (!place) {
        // No line is free for this writer: nothing may be overwritten.
        ctx_.prompts.notice(kGameLogFullText);
        return;
    }
    // As with a goal, the written line's time cell is kept, the score by period is retallied, and
    // the log is shown.
    s.scoring.LogEntryCell = static_cast<std::int16_t>(TimeCellOf(*place));
    TallyScoreByPeriod(s);
    showLogAfterWriting(place->overflow);
}

void ScoringController::psEnterClick()
{
    Session& s = ctx_.session;
    ScoringState& sc = s.scoring;
    frmPenaltyShot* p = penaltyShotWindow();
    // "yes" lets cmdEnterClick go ahead without the goal window and makes writeGoalLine read this
    // window.
    sc.PenaltyShotGoal = "yes";

    bool home = p->optHomeTeam->isChecked();
    frmVerifyGoal* v = verifyGoalWindow();
    v->lblTeam->setNamedText({{home ? s.teamNames.HomeTeamName : s.teamNames.VisitingTeamName, true}});
    v->lblPer->setText(ui::chosenText(p->lstPer));
    v->lblTime->setText(qs(ElapsedTimeText(ui::chosenString(p->lstGoalMin), ui::chosenString(p->lstGoalSec))));
    v->lblGoalType->setText("Penalty Shot");

    if (s.PenaltyShotMode == 1) {
        // Only when both goal boxes are empty does the check stop here; one filled box is enough
        // to pass.
        if (p->txthgoals->text().isEmpty() && p->txtvgoals->text().isEmpty()) {
            ctx_.prompts.notice("Please enter Shootout 'Goals Scored' for each team");
            return;
        }
        if (p->txtTotalShooters->text().isEmpty()) {
            ctx_.prompts.notice("Please enter the total number of shooters in the Shootout");
            return;
        }
        v->lblGoalType->setText("Shoot Out");
        v->lblScorer->setNamedText({{sc.PenaltyShotMissed == 1 ? "00 Team Goal" : ui::chosenString(p->lstGoal), true}});
        v->Label10->show();
        v->Label2->show();
        v->lblAssist1->show();
        v->lblAssist2->show();
        const std::string homeGoals = p->txthgoals->text().toStdString();
        const std::string visitingGoals = p->txtvgoals->text().toStdString();
        // The result text puts the chosen side's code and goals first: for the visitors it is
        // given the visiting code, then visiting goals, then home goals.
        v->lblAssist1->setText(qs(home ? ShootoutResultText(s.teamCodes.HomeTeamCode, homeGoals, visitingGoals)
                                       : ShootoutResultText(s.teamCodes.VisitingTeamCode, visitingGoals, homeGoals)));
        v->lblAssist2->setText(qs(ShootersText(p->txtTotalShooters->text().toStdString())));
    } else {
        v->lblScorer->setNamedText({{ui::chosenString(p->lstGoal), true}});
        v->lblAssist1->setText("");
        v->lblAssist2->setText("");
        v->Label10->hide();
        v->Label2->hide();
    }
    // Game and season goal counts do not apply here, so they are cleared and hidden along with
    // both images.
    v->lblNumGoals->setText("");
    v->lblNumGoals->hide();
    v->lblSeasonTotal->setText("");
    for (QLabel* label : {v->Image1, v->Image2, v->Label12, v->Label5, v->Label3, v->Label4})
        label->hide();

    ctx_.menu->showBackdrop();
    showFittedCentred(v);
    v->cmdEnter->setFocus();
    ctx_.menu->ShowCurrentPeriod();
}

void ScoringController::psReturnClick()
{
    // Hidden rather than closed, so the entries stay for the next use.
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    // Hidden, not closed: the entries stay for the next use.
    penaltyShot_->hide();
}

void ScoringController::psAutoCalcTimeClick() { openTimeCalculator(true); }

// The OT setup button selects the Other period option in setup.
void ScoringController::cmdOTsetupClick() { ctx_.setup->selectPeriodOption(PeriodOption::Other); }

// Each tick blinks the calculator, using PenaltyShotFlashCount as the blink counter.
void ScoringController::Timer1Timer() { ctx_.log->blinkCalculator(ctx_.session.scoring.PenaltyShotFlashCount); }

// ---------------------------------------------------------------------------
// The shootout question

frmShootoutresult* ScoringController::shootoutQuestion()
{
    if (!question_) {
        question_ = std::make_unique<frmShootoutresult>();
        // cmdNo stores 1 and cmdYes stores 0 in ShootoutDecidesWinner, which writeGoalLine
        // compares with 1.
        connect(question_->cmdNo, &QPushButton::clicked, this, [this] { shootoutAnswerClick(1); });
        connect(question_->cmdYes, &QPushButton::clicked, this, [this] { shootoutAnswerClick(0); });
        connect(question_->Command1, &QPushButton::clicked, this, &ScoringController::shootoutCancelClick);
        closeActsAs(question_.get(), question_->Command1);
    }
    return question_.get();
}

void ScoringController::shootoutAnswerClick(int decidesWinner)
{
    ctx_.session.scoring.ShootoutDecidesWinner = static_cast<std::int16_t>(decidesWinner);
    frmPenaltyShot* p = penaltyShotWindow();
    // The shooter and goal boxes are emptied before the shootout command runs, so a new shootout
    // starts blank.
    for (QLineEdit* box : {p->txtTotalShooters, p->txthgoals, p->txtvgoals})
        box->clear();
    question_->hide();
    ctx_.menu->cmdShootoutClick();
}

void ScoringController::shootoutCancelClick()
{
    // Cancelling leaves ShootoutDecidesWinner and the boxes as they were and returns to the menu.
    question_->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
}

} // namespace tf
