#include "app/main_menu.h"

namespace tf {

// Coaches, officials, scoresheet title and records commands.
void MainMenu::cmdCoachesClick() {}
void MainMenu::cmdOfficialsClick() {}
void MainMenu::cmdConferencesClick() {}
void MainMenu::cmdNextClick() {}

} // namespace tf
