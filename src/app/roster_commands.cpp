/*
 * Main-menu roster commands. Team Rosters prepares the roster window on the visiting team and
 * shows it only once both game teams are set. Create Game Rosters reloads the period lengths and
 * hands over to the roster controller.
 */
#include "app/main_menu.h"

#include "app/main_window.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "teams/roster_controller.h"
#include "teams/roster_file.h"
#include "teams/roster_window.h"
#include "teams/teams_controller.h"
#include "teams/teams_state.h"
#include "teams/teams_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace tf {

// "Team Rosters": the roster window on the visiting team.
void MainMenu::cmdRostersClick()
{
    Session& s = ctx_.session;
    RosterController& rosters = *ctx_.rosters;
    LoadPeriodLengths();
    showBackdrop();

    frmRosters* w = rosters.rosterWindow();
    // The chosen visiting side is yellow and the home side white.
    ui::paintText(w->optVisitingRoster, ui::kYellow);
    w->optVisitingRoster->setNamedText({{"(V) "}, {s.teamNames.VisitingTeamName, true}});
    rosters.selectRosterSide(TeamSide::Visiting);
    ui::paintText(w->optHomeRoster, ui::kWhite);
    w->optHomeRoster->setNamedText({{"(H) "}, {s.teamNames.HomeTeamName, true}});
    w->Label5->setNamedText({{s.teamNames.VisitingTeamName, true}, {" Roster"}});
    rosters.rosterEditor().endEdit(); // the boxes are emptied: the player stays in his file
    w->txtNewNo->clear();
    w->txtNewPlayer->clear();
    w->lstGrade->setCurrentRow(0);
    w->lstPosition->setCurrentRow(0);

    // The window is prepared first but shown only when both teams are chosen; otherwise the notice
    // sends the scorekeeper back to a re-enabled Teams window.
    if (s.gameTeams.VisitingTeam.empty() || s.gameTeams.HomeTeam.empty()) {
        showMessageBox3("You Must Enter Teams First", [this] {
            ctx_.teams->window()->setEnabled(true);
            ctx_.teams->showTeamsWindow();
        });
        return;
    }
    rosters.showRosterWindow();
    // A failed load reports its error, yet the roster list is still shown.
    if (!rosters.rosterEditor().load(rosters.rosterPath(s.gameTeams.VisitingTeam), kRosterLimit))
        ctx_.prompts.notice("No Roster Available....form Main....Rosters error");
    rosters.showRosterList();
}

// Create "Game Rosters": both rosters into the game rosters window.
void MainMenu::cmdStartingLineupsClick()
{
    LoadPeriodLengths();
    ctx_.rosters->openStarters();
}

} // namespace tf
