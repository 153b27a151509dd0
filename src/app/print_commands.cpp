#include "app/main_menu.h"

#include "app/main_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "print/print_controller.h"
#include "print/print_run.h"
#include "print/scoresheet_load.h"
#include "printouts/printout_controller.h"
#include "scoring/shots_controller.h"
#include "setup/setup_lists_controller.h"

namespace tf {

// Printout commands.

// Print Scoresheet brings every figure of the scoresheet up to date, also
// those of windows not opened in this run, then opens the checklist.
void MainMenu::cmdCallRememberClick()
{
    Session& s = ctx_.session;
    s.print.PendingPrintout = "scoresheet";
    ctx_.powerplay->TallySpecialTeams();
    ctx_.powerplay->cmdReturnClick();
    ctx_.print->ShowClockAtLastEntry();
    if (s.ShotsVisited == 0)
        cmdShotsOnGoalClick();
    else
        ctx_.shots->countEmptyNets(); // an empty-net goal since the window was opened
    if (s.GameLogVisited == 0) {
        cmdDisplayClick();
        ctx_.log->cmdReturnClick();
    }
    cmdCoachesClick();
    ctx_.setupLists->cmdReturnCoachesClick();
    ctx_.print->openChecklist();
}

// The scoresheet printer, pressed by the print dispatcher.
void MainMenu::cmdPrintClick()
{
    Session& s = ctx_.session;
    s.print.PendingPrintout = "scoresheet";
    showMenu();
    // The yellow printer button stands in for Print Scoresheet during the
    // printer dialog only.
    runPrintout(
        ctx_, window(), [&](Printer& printer) { return LayOutScoresheet(printer, s, ctx_.store); },
        [this] { showPrintChecklistCommand(); });
    showBackdrop();
    showMenu();
}

void MainMenu::cmdPrintRostersClick() { ctx_.printouts->PrintPregameRosters(window()); }

// Print Starting Lineups goes through the print dispatcher, without the checklist.
void MainMenu::cmdPPRClick()
{
    ctx_.session.print.PendingPrintout = "pressreport";
    ctx_.print->cmdSignaturePadReturnClick();
}

// The pregame lineups sheet, pressed by the print dispatcher.
void MainMenu::cmdPressReportClick() { ctx_.printouts->PrintPregameLineups(window()); }

void MainMenu::cmdPrintTallyClick() { ctx_.printouts->PrintGameWorksheet(window()); }

} // namespace tf
