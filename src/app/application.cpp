#include "app/application.h"

#include "app/clear_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "core/window_parts.h"
#include "log/log_controller.h"
#include "penalties/penalty_controller.h"
#include "powerplay/power_play_controller.h"
#include "print/print_backend.h"
#include "print/print_controller.h"
#include "printouts/printout_controller.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/teams_controller.h"

#include <QApplication>
#include <QPushButton>

namespace tf {

void endProgram() { QApplication::exit(0); }

Application::Application(Session& session, DataStore& store, const Clock& clock, Prompts& prompts,
    std::function<void()> quit)
    : ctx_{session, store, clock, prompts, std::move(quit)},
      overBackdrop_([this]() -> QWidget* { return menu_ && menu_->isBackdropShown() ? menu_->backdrop() : nullptr; })
{
    qApp->installEventFilter(&enterKey_);
    qApp->installEventFilter(&minimised_);
    qApp->installEventFilter(&overBackdrop_);
    store.setSaveFailureHandler(
        [this](const std::string& pathText) { ctx_.prompts.notice(saveFailureText(pathText)); });
    store.setLeftAsItIsHandler(
        [this](const std::string& pathText) { ctx_.prompts.notice(leftAsItIsText(pathText)); });
    store.setRefusedSaveHandler(
        [this](const std::string& pathText) { ctx_.prompts.notice(refusedSaveText(pathText, true)); });
    menu_ = std::make_unique<MainMenu>(ctx_);
    setup_ = std::make_unique<SetupController>(ctx_);
    setupLists_ = std::make_unique<SetupListsController>(ctx_);
    teams_ = std::make_unique<TeamsController>(ctx_);
    rosters_ = std::make_unique<RosterController>(ctx_);
    log_ = std::make_unique<LogController>(ctx_);
    scoring_ = std::make_unique<ScoringController>(ctx_);
    shots_ = std::make_unique<ShotsController>(ctx_);
    penalties_ = std::make_unique<PenaltyController>(ctx_);
    powerplay_ = std::make_unique<PowerPlayController>(ctx_);
    print_ = std::make_unique<PrintController>(ctx_);
    printouts_ = std::make_unique<PrintoutController>(ctx_);
    printerDialog_ = std::make_unique<QtPrinterDialog>();
    announcer_ = std::make_unique<AnnouncerController>(ctx_);
    ctx_.menu = menu_.get();
    ctx_.setup = setup_.get();
    ctx_.setupLists = setupLists_.get();
    ctx_.teams = teams_.get();
    ctx_.rosters = rosters_.get();
    ctx_.log = log_.get();
    ctx_.scoring = scoring_.get();
    ctx_.shots = shots_.get();
    ctx_.penalties = penalties_.get();
    ctx_.powerplay = powerplay_.get();
    ctx_.print = print_.get();
    ctx_.printouts = printouts_.get();
    ctx_.printerDialog = printerDialog_.get();
    ctx_.announcer = announcer_.get();
}

Application::~Application() = default;

frmMain* Application::mainMenu() const { return menu_->isLoaded() ? menu_->window() : nullptr; }

void Application::start()
{
    splash_ = std::make_unique<frmSplash>();
    connect(splash_->cmdProceed, &QPushButton::clicked, this, &Application::proceed);
    connect(splash_->cmdQuit, &QPushButton::clicked, this, &Application::quitAtStart);
    closeActsAs(splash_.get(), splash_->cmdQuit);
    showMaximizedInFront(splash_.get());
}

void Application::proceed()
{
    if (!menu_->isLoaded())
        menu_->load();
    menu_->showMenu();
    menu_->window()->setEnabled(false);
    ctx_.teams->LoadTeamsList();
    // With two teams or fewer the game is continued at once: the question
    // would never be seen.
    if (ContinueIsPressedAtOnce(ctx_.session)) {
        continueGame();
    } else {
        question_ = std::make_unique<frmClear>();
        connect(question_->cmdNo, &QPushButton::clicked, this, &Application::continueGame);
        connect(question_->cmdYes, &QPushButton::clicked, this, &Application::beginNewGame);
        // Continuing changes nothing on file: it is the answer a close gives.
        closeActsAs(question_.get(), question_->cmdNo);
        // It waits over the menu it holds disabled.
        waitOver(question_.get(), menu_->window());
        showFittedCentred(question_.get());
    }
    if (splash_)
        splash_->hide();
}

void Application::quitAtStart() { ctx_.quit(); }

void Application::continueGame()
{
    ContinueGame(ctx_.session);
    menu_->window()->setEnabled(true);
    // Continuing re-applies the saved pair of teams (a first run sets up the
    // sample game first) and brings the game log's counts up to date.
    menu_->teamsCommand(false);
    teams_->cmdReturnMainClick();
    // Those commands leave the backdrop shown behind the maximised menu; at
    // the start nothing is behind the menu, so the backdrop is put away before
    // it is ever drawn, and the first command brings it up in front again.
    menu_->hideBackdrop();
    if (question_)
        question_->hide();
}

void Application::beginNewGame()
{
    NewGame(ctx_.session, ctx_.store);
    menu_->window()->setEnabled(true);
    if (question_)
        question_->hide();
}

} // namespace tf
