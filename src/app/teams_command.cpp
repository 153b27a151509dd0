#include "app/main_menu.h"

#include "app/main_window.h"
#include "app/menu_look.h"
#include "core/window_parts.h"
#include "scoring/shots_controller.h"
#include "setup/game_setup.h"
#include "setup/setup_controller.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcements_window.h"
#include "teams/announcer_controller.h"
#include "teams/classification.h"
#include "teams/roster_controller.h"
#include "teams/sample_data.h"
#include "teams/team_selection.h"
#include "teams/teams_controller.h"
#include "teams/teams_state.h"
#include "teams/teams_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tf {

namespace {

const char* const kFirstRunMessage =
    "Tallyforge is 'set up' with the two fictitious high school teams... 'Wolf Lake Falls' and 'Moose River'.  "
    "Creating a fictitious scoresheet will initialize all of the files needed for printing.    "
    "Step #1: 'Select Teams'  ";

// Fewer than two teams on file: two sample teams with everything a sample
// game needs, picked (Moose River visiting, Wolf Lake Falls home on an
// empty list) but not yet applied.
void firstRun(Context& ctx)
{
    Session& s = ctx.session;
    TeamsController& teams = *ctx.teams;
    insertTeamSorted(s.teamList, kSampleVisitingName);
    insertTeamSorted(s.teamList, kSampleHomeName);
    teams.refreshTeamsWindow();

    chooseAge(s, ctx.store, Age::HighSchool);
    chooseGender(s, ctx.store, Gender::Boys);
    chooseLevel(s, ctx.store, Level::RegularSeason);
    teams.refreshTeamsWindow();
    if (ctx.rosters->isRosterWindowLoaded())
        ctx.rosters->RemoveGrade();

    ctx.setup->selectPeriodOption(PeriodOption::Minutes17);
    ctx.shots->optgtyesClick();

    frmAnnouncements* script = ctx.announcer->scriptWindow();
    script->Text1->setPlainText(kSampleAnnouncerScript);
    script->cmdReturn->click();
    ctx.menu->showMenu();

    selectSide(s, ctx.store, TeamSide::Visiting, SideLook::Clicked);
    teams.lstSelectTeamsClick(0);
    ctx.setup->selectAttendanceOption(AttendanceOption::Attendance);
    selectSide(s, ctx.store, TeamSide::Home, SideLook::Clicked);
    teams.lstSelectTeamsClick(1);

    ctx.rosters->WriteSampleRosters();
    WriteSampleCoaches(ctx.store);
    ctx.setupLists->reloadCoaches();
    WriteSampleOfficials(ctx.store);
    ctx.setupLists->reloadOfficials();
    WriteSampleConferences(ctx.store);
    ctx.rosters->FillSampleLineups();

    ctx.prompts.notice(kFirstRunMessage);
}

} // namespace

// The Teams command: the Teams window with the game's teams, the saved menu
// colours, the list of teams reloaded, and the first run when it is short.
void MainMenu::cmdTeamsClick() { teamsCommand(true); }

// Continuing a game runs the command and returns from it at once: the
// window, which the main menu would cover, is not built for it.
void MainMenu::teamsCommand(bool showWindow)
{
    Session& s = ctx_.session;
    TeamsController& teams = *ctx_.teams;
    showBackdrop();
    if (showWindow) {
        teams.showTeamsWindow();
        teams.window()->cmdReturnMain->setVisible(true);
    } else {
        teams.ensureLoaded();
    }

    s.teams.HomeTeamShort = TeamShort(s.gameTeams.HomeTeam);
    s.teams.VisitingTeamShort = TeamShort(s.gameTeams.VisitingTeam);
    selectSide(s, ctx_.store, TeamSide::Visiting, SideLook::Clicked);
    teams.refreshTeamsWindow();

    // Colours that are no colour numbers (a first start) end this step there.
    frmMain* m = window();
    if (auto text = colorOfNumberText(s.colors.MenuTextColor)) {
        applyMenuTextColor(*m, QColor(text->red, text->green, text->blue));
        if (auto back = colorOfNumberText(s.colors.MenuBackColor)) {
            applyMenuBackColor(*m, QColor(back->red, back->green, back->blue));
            m->Label5->hide();
        }
    }

    // A list of teams that could not be read says nothing of a first run,
    // whose sample game would be written over the game on file.
    if (teams.LoadTeamsList() && s.teamList.size() < 2)
        firstRun(ctx_);

    while (!s.teamList.empty() && s.teamList.front().empty())
        s.teamList.erase(s.teamList.begin());
    teams.refreshTeamsWindow();
}

} // namespace tf
