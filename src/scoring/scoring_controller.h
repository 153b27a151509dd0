#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "core/window_parts.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QRadioButton;

namespace tf {

class frmGoal;
class frmVerifyGoal;
class frmPenaltyShot;
class frmShootoutresult;

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class ScoringController : public QObject {
    Q_OBJECT
public:
    explicit ScoringController(Context& ctx);
    ~ScoringController() override;

    // The goal entry window: created on first use (its load handler runs),
    // unloaded by its Cancel and by the confirmation.
    frmGoal* goalWindow();
    bool isGoalLoaded() const { return goal_ != nullptr; }
    void showGoalWindow();
    void unloadGoalWindow();

    // The goal confirmation, created when an opener first fills it.
    frmVerifyGoal* verifyGoalWindow();
    bool isVerifyGoalLoaded() const { return verify_ != nullptr; }

    // The penalty-shot window (never unloaded) and the shootout question.
    frmPenaltyShot* penaltyShotWindow();
    frmShootoutresult* shootoutQuestion();

    // Redraws the timeout labels of the goal window and the confirmation from
    // the main menu's timeout state.
    void showTimeoutLabels();

    // The goal window and the penalty-shot window as their commands opened
    // them: nothing chosen in them yet.
    void goalOpened();
    void penaltyShotOpened();
    // A goal, penalty shot or shootout being entered: in its window, changed
    // since it was opened, or in the confirmation. A goal handed to the
    // penalty-shot window by its goal type is one entry.
    StandingEntries standingEntries();

    // Goal entry window.
    void optHomeTeamClick();
    void optVisitingTeamClick();
    void lstPerClick();
    void lstGoalClick();
    void lstAssist1Click();
    void lstAssist2Click();
    void goalTypeClick(QRadioButton* option);
    void Command1Click();
    void cmdAutoCalcTimeClick();
    void FlasherTimer();
    void cmdReturnClick();
    void cmdCancelClick();
    void SetGameEndTime();
    void StartTimeoutTimer();

    // Goal confirmation.
    void cmdEnterClick();
    void cmdEditClick();
    void verifyCancelClick();
    void Label13MouseMove();

    // Penalty-shot window and shootout question.
    void psOptHomeTeamClick();
    void psOptVisitingTeamClick();
    void cmdYesPenaltyShotClick();
    void cmdNoPenaltyShotClick();
    void psEnterClick();
    void psReturnClick();
    void psAutoCalcTimeClick();
    void cmdOTsetupClick();
    void Timer1Timer();
    void shootoutAnswerClick(int decidesWinner);
    void shootoutCancelClick();

private:
    void loadGoalWindow();
    void fillGoalPlayers(bool home);
    void fillPenaltyShotScorers(bool home);
    void assistClick(int which);
    void SetWhites();
    void writeGoalLine();
    void showLogAfterWriting(bool overflow);
    void openTimeCalculator(bool penaltyShot);

    Context& ctx_;
    std::unique_ptr<frmGoal> goal_;
    std::unique_ptr<frmVerifyGoal> verify_;
    std::unique_ptr<frmPenaltyShot> penaltyShot_;
    std::unique_ptr<frmShootoutresult> question_;
    ChoicesAsOpened goalAsOpened_;
    ChoicesAsOpened penaltyShotAsOpened_;
};

} // namespace tf
