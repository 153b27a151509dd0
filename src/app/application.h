#pragma once

#include "app/clock.h"
#include "app/prompts.h"
#include "app/session.h"
#include "store/data_store.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tf {

class frmSplash;
class frmClear;
class frmMain;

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
    void end();

    frmSplash* splash() const { return splash_.get(); }
    frmClear* question() const { return question_.get(); }
    frmMain* mainMenu() const { return mainMenu_.get(); }

private:
    void loadMainMenu();

    Session& session_;
    DataStore& store_;
    const Clock& clock_;
    Prompts& prompts_;
    std::function<void()> quit_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmClear> question_;
    std::unique_ptr<frmMain> mainMenu_;
};

inline constexpr const char* kQuitQuestion = "Everything has been saved.  Are you sure you wish to Quit?";

} // namespace tf
