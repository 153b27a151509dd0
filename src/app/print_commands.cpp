#include "app/main_menu.h"
#include "app/main_window.h"
#include "printouts/printout_controller.h"

namespace tf {

// Printout commands.
void MainMenu::cmdCallRememberClick() {}
void MainMenu::cmdPrintClick() {}
void MainMenu::cmdPrintRostersClick() { ctx_.printouts->PrintPregameRosters(window()); }
void MainMenu::cmdPPRClick() {}
void MainMenu::cmdPressReportClick() {}
void MainMenu::cmdPrintTallyClick() { ctx_.printouts->PrintGameWorksheet(window()); }

} // namespace tf
