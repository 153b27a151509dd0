#include "app/main_menu.h"

#include "powerplay/power_play_controller.h"
#include "setup/setup_controller.h"

namespace tf {

// The power plays command: the minor length from the rink setup, then the tally shows the window.
void MainMenu::cmdPowerPlaysClick()
{
    ctx_.setup->LoadRinkSetup();
    ctx_.powerplay->TallySpecialTeams();
}

} // namespace tf
