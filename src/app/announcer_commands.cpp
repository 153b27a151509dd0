#include "app/main_menu.h"

#include "teams/announcer_controller.h"

namespace tf {

// "Player Stats (Optional)": both game rosters with their season goals.
void MainMenu::cmdStatsClick()
{
    LoadPeriodLengths();
    ctx_.announcer->openStats();
}

void MainMenu::cmdStartersClick() {}
void MainMenu::cmdAnnouncementsClick() {}

} // namespace tf
