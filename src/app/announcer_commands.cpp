#include "app/main_menu.h"

#include "teams/announcer_controller.h"
#include "teams/pa_starters_window.h"

#include <QPushButton>

namespace tf {

// "Player Stats (Optional)": both game rosters with their season goals.
void MainMenu::cmdStatsClick()
{
    LoadPeriodLengths();
    ctx_.announcer->openStats();
}

// "S&how Starting Lineups": the lineups screen, filled from the game files.
void MainMenu::cmdStartersClick()
{
    LoadPeriodLengths();
    ctx_.announcer->ShowAnnouncerLineups(kMenuPAStartersTwips);
    ctx_.announcer->lineupsWindow()->cmdReturn->setFocus();
}
// "&Announcer's Script": the script as last saved.
void MainMenu::cmdAnnouncementsClick()
{
    LoadPeriodLengths();
    ctx_.announcer->openScript();
}

} // namespace tf
