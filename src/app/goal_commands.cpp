#include "app/main_menu.h"

namespace tf {

// Goal, penalty-shot and shootout commands.
void MainMenu::cmdGoalScoredClick() {}
void MainMenu::cmdPenaltyShotClick() {}
void MainMenu::cmdSOtypeClick() {}
void MainMenu::cmdShootoutClick() {}

} // namespace tf
