#include "app/main_menu.h"

namespace tf {

// The power plays command.
void MainMenu::cmdPowerPlaysClick() {}

} // namespace tf
