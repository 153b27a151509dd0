#include "app/main_menu.h"

namespace tf {

// Announcer commands.
void MainMenu::cmdStatsClick() {}
void MainMenu::cmdStartersClick() {}
void MainMenu::cmdAnnouncementsClick() {}

} // namespace tf
