#include "app/main_menu.h"

namespace tf {

// Printout commands.
void MainMenu::cmdCallRememberClick() {}
void MainMenu::cmdPrintClick() {}
void MainMenu::cmdPrintRostersClick() {}
void MainMenu::cmdPPRClick() {}
void MainMenu::cmdPressReportClick() {}
void MainMenu::cmdPrintTallyClick() {}

} // namespace tf
