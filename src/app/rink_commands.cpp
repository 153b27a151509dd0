#include "app/main_menu.h"

#include "app/main_window.h"
#include "setup/game_setup.h"
#include "setup/game_setup_window.h"
#include "setup/setup_controller.h"

namespace tf {

// Rink/game setup and overtime setup commands.
void MainMenu::cmdRinkTimeAttClick()
{
    SetupController& setup = *ctx_.setup;
    showBackdrop();
    setup.LoadRinkSetup();
    LoadPeriodLengths();
    setup.gameSetup()->setEnabled(true);
    if (ctx_.session.setup.options.minor == MinorOption::None)
        setup.selectMinorOption(MinorOption::Minutes2);

    PeriodLengths read = ctx_.session.lengths;
    if (ReadPeriodLengths(ctx_.store, read))
        ctx_.session.lengths = read;
    // The option of the lengths on file; "Other" opens the period-lengths
    // window, which stays in front of the Game Setup window shown below.
    PeriodOptionChoice choice = periodOptionOf(ctx_.session.lengths);
    if (choice.byGameLength != PeriodOption::None) {
        setup.selectPeriodOption(choice.byGameLength);
        setup.HighlightPeriodLengthOption();
    }
    if (choice.otherForUnequalPeriods)
        setup.selectPeriodOption(PeriodOption::Other);
    setup.showGameSetup();
}

void MainMenu::cmdOvertimeClick()
{
    // The main menu stays in view behind the window, disabled until Enter.
    window()->setEnabled(false);
    ctx_.setup->showPeriodLengths("Main", window());
}

} // namespace tf
