#include "app/new_game.h"

#include "app/clear_game.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/new_game_windows.h"
#include "core/notice_windows.h"
#include "core/game_times.h"
#include "core/window_parts.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/team_selection.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace tf {

NewGameQuestions::NewGameQuestions(Context& ctx, MainMenu& menu) : ctx_(ctx), menu_(menu) {}

NewGameQuestions::~NewGameQuestions()
{
    delete newGame_.data();
    delete verify_.data();
}

namespace {

// A question goes once its button has done its work: hidden now, destroyed
// when the button's click is over. Closing it would be taken as the
// scorekeeper's own close, which answers it.
template <class Window>
void unloadQuestion(QPointer<Window>& question)
{
    if (Window* w = question.data()) {
        question = nullptr;
        w->hide();
        w->deleteLater();
    }
}

} // namespace

void NewGameQuestions::showNewGame()
{
    if (!newGame_) {
        newGame_ = new frmNewGame();
        connect(newGame_->cmdClear, &QPushButton::clicked, this, &NewGameQuestions::cmdClearClick);
        connect(newGame_->cmdNotClear, &QPushButton::clicked, this, &NewGameQuestions::cmdNotClearClick);
        // Not clearing keeps the game as it is.
        closeActsAs(newGame_, newGame_->cmdNotClear);
    }
    waitOver(newGame_, menu_.backdrop());
    showFittedCentred(newGame_);
}

bool NewGameQuestions::pairWillBeRefused() const
{
    const GameTeams& g = ctx_.session.gameTeams;
    return g.HomeTeam.empty() || g.VisitingTeam.empty() || !sameTypeOfGame(g.VisitingTeam, g.HomeTeam);
}

void NewGameQuestions::cmdClearClick()
{
    ctx_.menu->showBackdrop();
    if (!verify_) {
        verify_ = new frmVerifyClearGame();
        connect(verify_->cmdYes, &QPushButton::clicked, this, &NewGameQuestions::cmdYesClick);
        connect(verify_->cmdNotClear, &QPushButton::clicked, this, &NewGameQuestions::verifyNotClearClick);
        closeActsAs(verify_, verify_->cmdNotClear);
    }
    waitOver(verify_, menu_.backdrop());
    showFittedCentred(verify_);
    // The safe answer waits for Enter: a second Enter must not clear a game.
    verify_->cmdNotClear->setFocus();
    unloadQuestion(newGame_);
    frmMain* menu = menu_.window();
    menu->cmdPPR->setEnabled(true);
    menu->cmdOvertime->setEnabled(true);
}

void NewGameQuestions::cmdNotClearClick()
{
    // A refused pair shows only its notice; this question waits behind it,
    // and out of sight once the notice is answered (the scorekeeper is back
    // at the Teams window or the menu): the next return with new teams asks
    // it again.
    bool refused = pairWillBeRefused();
    ctx_.teams->ApplyTeamSelection();
    if (refused) {
        for (QWidget* notice : menu_.noticeWindows().waiting())
            connect(notice, &QObject::destroyed, newGame_, &QWidget::hide);
        return;
    }
    // Its next use starts afresh, with the window's loading steps.
    ctx_.teams->unloadWindow();
    unloadQuestion(newGame_);
}

void NewGameQuestions::verifyNotClearClick()
{
    ctx_.teams->ApplyTeamSelection();
    menu_.window()->cmdOvertime->setEnabled(true);
    unloadQuestion(verify_);
}

void NewGameQuestions::cmdYesClick()
{
    // A pair that will be refused keeps the previous game: clearing it first
    // would leave its teams with an empty game.
    if (pairWillBeRefused())
        ctx_.teams->ApplyTeamSelection();
    else
        clearPreviousGame();
    unloadQuestion(verify_);
}

void NewGameQuestions::clearPreviousGame()
{
    Context& ctx = ctx_;
    MainMenu& menu = menu_;
    SetupListsController& lists = *ctx.setupLists;
    RosterController& rosters = *ctx.rosters;

    ClearGameWindows windows;
    windows.coaches = [&lists] {
        lists.LoadCoaches();
        lists.ResetGameCoaches();
        lists.SaveCoaches();
        lists.LoadCoaches();
    };
    windows.officials = [&lists] {
        lists.LoadOfficials();
        lists.ResetGameOfficials();
        lists.SaveAllOfficials();
        lists.LoadOfficials();
    };
    windows.goaltending = [&ctx] { ctx.shots->goaltendingCleared(); };
    windows.qualityChances = [&ctx] { ctx.shots->qualityChancesCleared(); };
    windows.records = [&lists] {
        lists.ClearRecords();
        lists.SaveRecords();
    };
    windows.clearStartTime = [&menu] { menu.ClearGameStartTime(); };
    windows.resetOvertimes = [&ctx] { ctx.setup->ResetOvertimes(); };
    windows.clearEndTime = [&menu] { menu.ClearGameEndTime(); };
    windows.gameLog = [&ctx] { ctx.log->refreshGrids(); };
    windows.playerStats = [&ctx] {
        ctx.announcer->statsClearClick();
        ctx.announcer->statsReturnClick();
    };
    windows.powerPlays = [&ctx] { ctx.powerplay->gameCleared(); };
    windows.gameRostersReturned = [&rosters] { rosters.startersReturned(); };
    windows.gameRostersEmptied = [&rosters, &ctx] {
        rosters.lineupsSaved();
        rosters.refreshStarters();
        rosters.copyLineups();
        ctx.shots->refreshNames();
    };
    windows.applyTeams = [&ctx] { ctx.teams->ApplyTeamSelection(); };
    windows.gameTimes = [&ctx, &menu] {
        frmMain* m = menu.window();
        m->cmdOvertime->setEnabled(true);
        m->txtEndTime->setText(QString());
        m->txtStartTime->setText(QString());
        m->cmdEndTime->setVisible(true);
        SaveGameStartTime(ctx.store, ctx.session.teams.times);
        SaveGameEndTime(ctx.store, ctx.session.teams.times);
    };
    windows.periodLights = [&menu] { menu.ShowCurrentPeriod(); };
    windows.autoCalculator = [&ctx] { ctx.powerplay->optmppyesClick(); };
    ClearPreviousGame(ctx.session, ctx.store, rosters.gameRosters(), windows);
}

} // namespace tf
