/*
 * Two main-menu commands used between periods. The shots command marks the shots window as
 * visited, shows it, loads the period lengths and then prepares it. The quality-chances command
 * puts both team names on that window, reads the current period from file, and gives focus to the
 * box for that period.
 */
#include "app/main_menu.h"
#include "core/current_period.h"
#include "core/session.h"
#include "core/window_parts.h"
#include "scoring/quality_chances.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_controller.h"

#include <QLabel>
#include <QLineEdit>

namespace tf {

// Shots and quality-chances commands.
void MainMenu::cmdShotsOnGoalClick()
{
    ctx_.session.ShotsVisited = 1;
    showBackdrop();
    ShotsController& shots = *ctx_.shots;
    shots.showShotsWindow();
    LoadPeriodLengths();
    shots.prepareShotsWindow();
}

void MainMenu::cmdScoringChancesClick()
{
    Session& s = ctx_.session;
    LoadPeriodLengths();
    frmQualityChances* chances = ctx_.shots->qualityChancesWindow();
    // Label1 and Label12 both carry the home team name, and Label2 and Label13 both carry the
    // visiting name.
    for (ui::FittingLabel* home : {chances->Label1, chances->Label12})
        home->setNamedText({{s.teamNames.HomeTeamName, true}});
    for (ui::FittingLabel* visiting : {chances->Label2, chances->Label13})
        visiting->setNamedText({{s.teamNames.VisitingTeamName, true}});
    // The period is read from file here, rather than taken as held in the session, because it
    // picks which box gets focus below.
    LoadCurrentPeriod(ctx_.store, s.CurrentPeriod);
    showBackdrop();
    showFittedCentred(chances);
    chances->QualityChancesBoxes[QualityChancesFocusCell(s.CurrentPeriod)]->setFocus();
}

} // namespace tf
