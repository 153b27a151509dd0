#include "app/main_menu.h"

namespace tf {

// Rink/game setup and overtime setup commands.
void MainMenu::cmdRinkTimeAttClick() {}
void MainMenu::cmdOvertimeClick() {}

} // namespace tf
