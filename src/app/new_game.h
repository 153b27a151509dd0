#pragma once

#include "app/new_game_windows.h"
#include "core/context.h"

#include <QObject>
#include <QPointer>

namespace tf {

class MainMenu;

// The two questions asked when a new game's teams are chosen: clear the
// previous game or keep it; each window lives until one of its buttons has
// done its work.
class NewGameQuestions : public QObject {
    Q_OBJECT
public:
    NewGameQuestions(Context& ctx, MainMenu& menu);
    ~NewGameQuestions() override;

    void showNewGame();
    frmNewGame* newGameWindow() const { return newGame_; }           // null while closed
    frmVerifyClearGame* verifyWindow() const { return verify_; }     // null while closed

    void cmdClearClick();       // "&Clear Previous Game"
    void cmdNotClearClick();    // "Do &Not Clear Previous Game"
    void cmdYesClick();         // "&Clear Previous Game" of the second question
    void verifyNotClearClick(); // "Do &NOT Clear Previous Game"

private:
    bool pairWillBeRefused() const;
    void clearPreviousGame();

    Context& ctx_;
    MainMenu& menu_;
    QPointer<frmNewGame> newGame_;
    QPointer<frmVerifyClearGame> verify_;
};

} // namespace tf
