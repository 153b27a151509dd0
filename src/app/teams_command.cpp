#include "app/main_menu.h"

namespace tf {

// The Teams command.
void MainMenu::cmdTeamsClick() {}

} // namespace tf
