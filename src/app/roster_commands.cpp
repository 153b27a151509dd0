#include "app/main_menu.h"

namespace tf {

// Roster commands.
void MainMenu::cmdRostersClick() {}
void MainMenu::cmdStartingLineupsClick() {}

} // namespace tf
