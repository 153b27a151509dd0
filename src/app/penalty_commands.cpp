#include "app/main_menu.h"

namespace tf {

// Penalty commands.
void MainMenu::cmdPenaltyClick() {}
void MainMenu::cmdCoincidentalClick() {}
void MainMenu::cmd3PenaltiesClick() {}

} // namespace tf
