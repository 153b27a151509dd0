#include "app/application.h"

#include "app/clear_window.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "app/startup.h"

#include <QPushButton>

namespace tf {

Application::Application(Session& session, DataStore& store, const Clock& clock, Prompts& prompts,
    std::function<void()> quit)
    : session_(session), store_(store), clock_(clock), prompts_(prompts), quit_(std::move(quit))
{
    store_.setSaveFailureHandler(
        [this](const std::string& pathText) { prompts_.notice(saveFailureText(pathText)); });
}

Application::~Application() = default;

void Application::start()
{
    splash_ = std::make_unique<frmSplash>();
    connect(splash_->cmdProceed, &QPushButton::clicked, this, &Application::proceed);
    connect(splash_->cmdQuit, &QPushButton::clicked, this, &Application::quitAtStart);
    splash_->showMaximized();
}

void Application::loadMainMenu()
{
    mainMenu_ = std::make_unique<frmMain>(clock_);
    connect(mainMenu_->cmdEnd, &QPushButton::clicked, this, &Application::end);
    connect(mainMenu_.get(), &frmMain::endHintClicked, this, [this] { quit_(); });
    MainMenuLoad(session_, store_);
    mainMenu_->showPeriod(session_);
}

void Application::proceed()
{
    if (!mainMenu_)
        loadMainMenu();
    mainMenu_->showMaximized();
    mainMenu_->setEnabled(false);
    FillTeamList(session_, store_);
    question_ = std::make_unique<frmClear>();
    connect(question_->cmdNo, &QPushButton::clicked, this, &Application::continueGame);
    connect(question_->cmdYes, &QPushButton::clicked, this, &Application::beginNewGame);
    question_->show();
    if (ContinueIsPressedAtOnce(session_))
        question_->cmdNo->click();
    if (splash_)
        splash_->close();
}

void Application::quitAtStart() { quit_(); }

void Application::continueGame()
{
    ContinueGame(session_);
    mainMenu_->setEnabled(true);
    question_->close();
}

void Application::beginNewGame()
{
    NewGame(session_, store_);
    mainMenu_->setEnabled(true);
    question_->close();
}

void Application::end()
{
    if (prompts_.ask(kQuitQuestion))
        quit_();
}

} // namespace tf
