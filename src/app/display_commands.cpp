#include "app/main_menu.h"

#include "log/log_controller.h"

namespace tf {

// The game log command: the log's times are checked when it is left.
void MainMenu::cmdDisplayClick()
{
    ctx_.session.LogOrderState = 1;
    ctx_.session.GameLogVisited = 1;
    LoadPeriodLengths();
    ctx_.log->showGameLog();
}

} // namespace tf
