/*
 * Runs each printout through runPrintout with a layout callback. Around the pregame sheets it
 * shows the backdrop and the main menu again.
 */
#include "printouts/printout_controller.h"

#include "print/print_run.h"
#include "printouts/lineups_sheet.h"
#include "printouts/rosters_sheet.h"
#include "printouts/worksheet.h"
#include "setup/setup_controller.h"

namespace tf {

PrintoutController::PrintoutController(Context& ctx) : ctx_(ctx) {}
PrintoutController::~PrintoutController() = default;

void PrintoutController::PrintPregameRosters(QWidget* dialogParent)
{
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    // rinkSetup() on the setup is called each time the callback runs, before the rosters layout.
    runPrintout(ctx_, dialogParent, [this](Printer& printer) {
        ctx_.setup->rinkSetup(); // the rink name is the game setup window's
        return LayOutRostersSheet(printer, ctx_.session, ctx_.store);
    });
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
}

void PrintoutController::PrintPregameLineups(QWidget* dialogParent)
{
    Session& s = ctx_.session;
    // Captures by reference, so the session's setup, classification and team names are read only
    // when runPrintout invokes the callback.
    runPrintout(ctx_, dialogParent, [&](Printer& printer) {
        return printLineupsSheet(
            printer, ctx_.store, OfficialsAndCoachesOf(s.setup), s.teams.classification, s.teamNames);
    });
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
}

void PrintoutController::PrintGameWorksheet(QWidget* dialogParent)
{
    runPrintout(ctx_, dialogParent, [this](Printer& printer) {
        ctx_.setup->rinkSetup();
        return LayOutWorksheet(printer, ctx_.session, ctx_.store);
    });
}

} // namespace tf
