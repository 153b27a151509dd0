#include "app/main_menu.h"

#include "setup/setup_lists_controller.h"

namespace tf {

// Coaches, officials, scoresheet title and records commands.

void MainMenu::cmdCoachesClick()
{
    SetupListsController& lists = *ctx_.setupLists;
    lists.LoadCoaches();
    showBackdrop();
    lists.openCoaches();
    // The teams' own coach files win over the game files.
    lists.cmdImportCoachesClick();
    LoadPeriodLengths();
}

void MainMenu::cmdOfficialsClick()
{
    showBackdrop();
    ctx_.setupLists->openOfficials();
    LoadPeriodLengths();
}

void MainMenu::cmdConferencesClick()
{
    showBackdrop();
    ctx_.setupLists->openTitles();
    LoadPeriodLengths();
}

void MainMenu::cmdNextClick()
{
    showBackdrop();
    ctx_.setupLists->openRecords();
    LoadPeriodLengths();
}

} // namespace tf
