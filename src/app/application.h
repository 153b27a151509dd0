#pragma once

#include "core/context.h"
#include "core/window_parts.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tf {

// Ends the program at once. Not QApplication::quit, which first asks every
// shown window to close: each window's close request is its way back, which
// would run instead and keep the program open.
void endProgram();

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
    MainMenu& menu() { return *menu_; }

private:
    Context ctx_;
    EnterPressesButtons enterKey_;
    MinimisedWindowsComeBack minimised_;
    UnownedWindowsWaitOver overBackdrop_;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<class SetupController> setup_;
    std::unique_ptr<class SetupListsController> setupLists_;
    std::unique_ptr<class TeamsController> teams_;
    std::unique_ptr<class RosterController> rosters_;
    std::unique_ptr<class LogController> log_;
    std::unique_ptr<class ScoringController> scoring_;
    std::unique_ptr<class ShotsController> shots_;
    std::unique_ptr<class PenaltyController> penalties_;
    std::unique_ptr<class PowerPlayController> powerplay_;
    std::unique_ptr<class PrintController> print_;
    std::unique_ptr<class PrintoutController> printouts_;
    std::unique_ptr<class PrinterDialog> printerDialog_;
    std::unique_ptr<class AnnouncerController> announcer_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmClear> question_;
};

} // namespace tf
