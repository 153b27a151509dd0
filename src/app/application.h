#pragma once

#include "app/context.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tf {

class frmSplash;
class frmClear;
class frmMain;
class MainMenu;

// Builds the windows over the session and the data folder and carries the
// program from the start screen to the main menu.
class Application : public QObject {
    Q_OBJECT
public:
    Application(Session& session, DataStore& store, const Clock& clock, Prompts& prompts,
        std::function<void()> quit);
    ~Application() override;

    void start(); // shows the start screen

    // The start screen's two buttons and the question's two answers.
    void proceed();
    void quitAtStart();
    void continueGame();
    void beginNewGame();

    Context& context() { return ctx_; }
    frmSplash* splash() const { return splash_.get(); }
    frmClear* question() const { return question_.get(); }
    frmMain* mainMenu() const;

private:
    Context ctx_;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<class SetupWindows> setup_;
    std::unique_ptr<class SetupListWindows> setupLists_;
    std::unique_ptr<class TeamsWindows> teams_;
    std::unique_ptr<class RosterWindows> rosters_;
    std::unique_ptr<class LogWindows> log_;
    std::unique_ptr<class ScoringWindows> scoring_;
    std::unique_ptr<class PenaltyWindows> penalties_;
    std::unique_ptr<class PowerPlayWindows> powerplay_;
    std::unique_ptr<class PrintWindows> print_;
    std::unique_ptr<class PrintoutWindows> printouts_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmClear> question_;
};

} // namespace tf
