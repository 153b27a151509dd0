#include "app/main_menu.h"

namespace tf {

// The game log command.
void MainMenu::cmdDisplayClick() {}

} // namespace tf
