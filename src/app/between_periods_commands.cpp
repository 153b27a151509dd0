#include "app/main_menu.h"

namespace tf {

// Shots and quality-chances commands.
void MainMenu::cmdShotsOnGoalClick() {}
void MainMenu::cmdScoringChancesClick() {}

} // namespace tf
