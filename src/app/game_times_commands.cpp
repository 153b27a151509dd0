#include "app/main_menu.h"

namespace tf {

// Game start and end times.
void MainMenu::cmdStartTimeClick() {}
void MainMenu::cmdEndTimeClick() {}

} // namespace tf
