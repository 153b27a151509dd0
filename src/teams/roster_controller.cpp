/*
 * Drives two windows: the team roster window, where editor_ edits one roster file a player at a
 * time, and the game rosters window, where each team's starters and alternates are taken from its
 * roster list. Both windows are built on first use, kept in unique pointers and reached mostly
 * through rosterWindow() and startersWindow(). The lineups live in ctx_.session.teams.gameRosters,
 * and the game rosters window only shows them, redrawn by refreshStarters after each change. Every
 * lineup save also hands the team's starters and alternates to the announcer controller.
 * keptWindows lets the menu hold the game rosters window while the lineups differ from
 * lineupsAsLeft_.
 */
#include "teams/roster_controller.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "printouts/printout_controller.h"
#include "setup/list_window_style.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/announcer_controller.h"
#include "teams/classification.h"
#include "teams/roster_file.h"
#include "teams/roster_line.h"
#include "teams/roster_window.h"
#include "teams/sample_data.h"
#include "teams/starters_window.h"
#include "teams/teams_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tf {

namespace {

// The values double as the `which` argument of listOf and the `move` argument of moveClick, both
// passed as int.
enum Move { ToStarters, FromStarters, ToAlternates, FromAlternates };

// Twips of the design at 15 to the pixel, and never fewer than the rows the
// list must show.
constexpr int kStartersHeight = 1600 / 15;
constexpr int kAlternatesHeight = 3750 / 15;
constexpr int kCollegiateAlternatesHeight = 4000 / 15;
constexpr int kJuniorsAlternatesHeight = 4170 / 15;
// The roster list of the game rosters window reads one line more when it is
// refilled after a clear.
constexpr std::size_t kResetReadBound = 101;

const char* const kEditHint =
    "Double clicking on a rostered player's name is a shortcut when selecting a player to be edited";
const char* const kPositionHint = "Double clicking on a position will send or return a player to the roster.";

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A list can have a current item that is not selected; that counts as no selection and gives -1.
int selectedRow(const QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

std::string chosenWord(const QListWidget* list)
{
    int row = selectedRow(list);
    // "NA" for no selection, the same word cmdAddToRosterClick passes as the grade when grades are
    // hidden.
    return row < 0 ? std::string("NA") : list->item(row)->text().toStdString();
}

void chooseWord(QListWidget* list, const std::string& word)
{
    // Only an exact match selects anything; a word not in the list leaves the current item as it
    // was.
    QList<QListWidgetItem*> found = list->findItems(qs(word), Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
}

void fill(QListWidget* box, const std::vector<std::string>& lines)
{
    box->clear();
    for (const std::string& line : lines)
        box->addItem(qs(line));
}

// Fills a team's roster list from its roster file; a missing or spoilt file
// gives what it holds, one left as it is leaves the list as it was.
void fillMasterFromRoster(const DataStore& store, TeamLineup& team, const std::string& path, std::size_t bound)
{
    std::optional<std::vector<std::string>> lines;
    // A team with no roster file (an empty path) gets an empty list, so fillMaster is still
    // called. An unreadable file yields no list, which sets rosterUnread and leaves the master
    // untouched. resetClick checks that flag.
    if (!path.empty())
        lines = readListUnlessLeft(store, path, bound);
    else
        lines.emplace();
    team.rosterUnread = !lines;
    if (lines)
        fillMaster(team, *lines);
}

} // namespace

RosterController::RosterController(Context& ctx) : ctx_(ctx), editor_(ctx.store) {}
RosterController::~RosterController() = default;

std::string RosterController::rosterPath(const std::string& identity) const
{
    // Empty when TeamRosterFile finds no file for the team. selectRosterSide compares this against
    // editor_'s path.
    return TeamRosterFile(ctx_.session.teams.AgeFolder, identity).value_or("");
}

// ---- The team roster window ------------------------------------------------

frmRosters* RosterController::rosterWindow()
{
    if (rosters_)
        return rosters_.get();
    // Built once. RemoveGrade runs only after the window exists, because without a window it
    // records gradeShown_ but shows or hides nothing.
    rosters_ = std::make_unique<frmRosters>();
    connectRosters();
    rosters_->Label5->setNamedText({{ctx_.session.teamNames.HomeTeamName, true}, {" Roster"}});
    rosters_->cmdAddToRoster->setText("&Add Player to Roster");
    RemoveGrade();
    return rosters_.get();
}

void RosterController::connectRosters()
{
    frmRosters* w = rosters_.get();
    // toggled fires on both the button turned off and the one turned on. Acting only on `on` means
    // each switch loads one roster, once.
    connect(w->optVisitingRoster, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rosterSideSelected(TeamSide::Visiting);
    });
    connect(w->optHomeRoster, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rosterSideSelected(TeamSide::Home);
    });
    connect(w->txtNewPlayer, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Yellow marks a pending entry; a successful add paints the button light blue again.
        if (!text.isEmpty())
            ui::setButtonColor(rosters_->cmdAddToRoster, ui::kYellow);
    });
    connect(w->cmdAddToRoster, &QPushButton::clicked, this, &RosterController::cmdAddToRosterClick);
    connect(w->lstPosition, &QListWidget::itemDoubleClicked, this, [this] { rosters_->cmdAddToRoster->click(); });
    connect(w->cmdEdit, &QPushButton::clicked, this, &RosterController::cmdEditClick);
    connect(w->lstRoster, &QListWidget::itemDoubleClicked, this, &RosterController::cmdEditClick);
    connect(w->cmdRemovePlayer, &QPushButton::clicked, this, &RosterController::cmdRemovePlayerClick);
    connect(w->Command1, &QPushButton::clicked, this, &RosterController::Command1Click);
    connect(w->cmdPrintRosters, &QPushButton::clicked, this, &RosterController::cmdPrintRostersClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &RosterController::cmdReturnClick);
    connect(w->cmdStarters, &QPushButton::clicked, this, &RosterController::cmdStartersClick);
    connect(w, &frmRosters::hintAreaEntered, this, &RosterController::rosterHint);
    connect(w, &frmRosters::backgroundMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

void RosterController::showRosterWindow()
{
    frmRosters* w = rosterWindow();
    showFittedCentred(w);
    // The size is fixed after the first fitting, so the window keeps the size it was laid out at.
    w->setFixedSize(w->size());
}

void RosterController::RemoveGrade()
{
    const Classification& c = ctx_.session.teams.classification;
    // Grades are shown only for high school and collegiate teams. The flag is refreshed before
    // each add and edit, so a change of classification takes effect without rebuilding the window.
    gradeShown_ = c.is(Age::HighSchool) || c.is(Age::Collegiate);
    if (!rosters_)
        return;
    rosters_->Label3->setVisible(gradeShown_);
    rosters_->lstGrade->setVisible(gradeShown_);
}

void RosterController::selectRosterSide(TeamSide side)
{
    frmRosters* w = rosterWindow();
    QRadioButton* option = side == TeamSide::Home ? w->optHomeRoster : w->optVisitingRoster;
    const GameTeams& teams = ctx_.session.gameTeams;
    const std::string& identity = side == TeamSide::Home ? teams.HomeTeam : teams.VisitingTeam;
    // Checking the button fires toggled, which loads the roster. When it is already checked no
    // signal fires, so the roster is reloaded only if the game's team for that side now has a
    // different file from the one editor_ holds.
    if (!option->isChecked())
        option->setChecked(true);
    else if (editor_.pathText() != rosterPath(identity))
        rosterSideSelected(side); // the game's teams changed since it was chosen
}

void RosterController::rosterSideSelected(TeamSide side)
{
    frmRosters* w = rosterWindow();
    const bool home = side == TeamSide::Home;
    const std::string& name = home ? ctx_.session.teamNames.HomeTeamName : ctx_.session.teamNames.VisitingTeamName;
    w->lblAddPlayer->setNamedText({{"Create and/or Edit the "}, {name, true}, {" Roster Below"}});
    ui::paintText(w->optHomeRoster, home ? ui::kYellow : ui::kWhite);
    ui::paintText(w->optVisitingRoster, home ? ui::kWhite : ui::kYellow);
    w->Label5->setNamedText({{name, true}, {" Roster"}});
    const GameTeams& teams = ctx_.session.gameTeams;
    // Each switch of side reloads the editor from that team's file, so anything shown before
    // belongs to the other team.
    editor_.load(rosterPath(home ? teams.HomeTeam : teams.VisitingTeam), kRosterWindowBound);
    showRosterList();
}

void RosterController::showRosterList()
{
    if (rosters_)
        fill(rosters_->lstRoster, editor_.lines());
}

void RosterController::clearEntry()
{
    frmRosters* w = rosterWindow();
    w->txtNewPlayer->clear();
    w->txtNewNo->clear();
    w->lstGrade->setCurrentRow(0);
    w->lstPosition->setCurrentRow(0);
    w->txtNewNo->setFocus();
}

void RosterController::cmdAddToRosterClick()
{
    frmRosters* w = rosterWindow();
    RemoveGrade();
    w->cmdAddToRoster->setText("&Add Player to Roster");
    // With grades hidden, "NA" is passed whatever the grade list shows.
    std::string grade = gradeShown_ ? chosenWord(w->lstGrade) : std::string("NA");
    PlayerEntry entry = editor_.add(w->txtNewNo->text().toStdString(), w->txtNewPlayer->text().toStdString(), grade,
        chosenWord(w->lstPosition));
    if (entry.message)
        ctx_.prompts.notice(*entry.message);
    if (entry.refused)
        return;
    clearEntry();
    showRosterList();
    ui::setButtonColor(w->cmdAddToRoster, ui::kLightBlue);
}

void RosterController::cmdEditClick()
{
    frmRosters* w = rosterWindow();
    RemoveGrade();
    int row = selectedRow(w->lstRoster);
    if (row < 0) {
        ctx_.prompts.notice("No Player Selected");
        return;
    }
    // The line text is taken before takeOut, so the question window shows the player as they were
    // in the list.
    QString line = w->lstRoster->item(row)->text();
    showEditQuestion(line);
    std::optional<RosterFields> fields = editor_.takeOut(row);
    // When takeOut gives nothing, the fields stay as they were and the list is not redrawn.
    if (!fields)
        return;
    w->txtNewNo->setText(qs(fields->number));
    w->txtNewPlayer->setText(qs(fields->name));
    if (!fields->position.empty())
        chooseWord(w->lstPosition, fields->position);
    if (gradeShown_ && !fields->grade.empty())
        chooseWord(w->lstGrade, fields->grade);
    showRosterList();
    // The add button then serves to put the edited player back; cmdAddToRosterClick restores its
    // usual caption.
    w->cmdAddToRoster->setText("Return Player to Roster");
}

void RosterController::showEditQuestion(const QString& line)
{
    // The question window is built once. Its OK hides it and brings the roster window back with
    // the add button marked yellow, since an edit is now pending.
    if (!editQuestion_) {
        editQuestion_ = std::make_unique<frmEditRoster>();
        connect(editQuestion_->cmdEdit, &QPushButton::clicked, this, [this] {
            editQuestion_->hide();
            showRosterWindow();
            ui::setButtonColor(rosters_->cmdAddToRoster, ui::kYellow);
        });
        // It has no way back but its OK, and it belongs to the roster window.
        closeActsAs(editQuestion_.get(), editQuestion_->cmdEdit);
        serveWindow(editQuestion_.get(), rosterWindow());
    }
    editQuestion_->Label2->setNamedText(RosterLineText(line.toStdString()));
    showFittedCentred(editQuestion_.get());
}

void RosterController::cmdRemovePlayerClick()
{
    frmRosters* w = rosterWindow();
    int row = selectedRow(w->lstRoster);
    if (row < 0) {
        ctx_.prompts.notice("No Player Selected");
        return;
    }
    std::string line = w->lstRoster->item(row)->text().toStdString();
    if (!ctx_.prompts.ask("Are you sure you want to permanently delete " + line + " ?"))
        return;
    // The row passed is the one read above, so the removed player is the one named in the
    // question.
    editor_.remove(row);
    showRosterList();
}

void RosterController::Command1Click()
{
    frmRosters* w = rosterWindow();
    const TeamNames& names = ctx_.session.teamNames;
    const NamedText question = w->optHomeRoster->isChecked()
        ? NamedText{{"Are You Sure That You Wish to Clear the Entire  "}, {names.HomeTeamName, true}, {" Roster?"}}
        : NamedText{{"Are You Sure That You Wish to Clear the Entire "}, {names.VisitingTeamName, true}, {" Roster?"}};
    // Both answers reopen the roster window. Only the confirming one clears the editor and redraws
    // the list first.
    ctx_.menu->showConfirmation(
        4, question, "Clear Roster",
        [this] {
            editor_.clear();
            showRosterList();
            ctx_.menu->showBackdrop();
            showRosterWindow();
        },
        [this] { showRosterWindow(); });
}

void RosterController::cmdPrintRostersClick()
{
    // The sheet is printed with this window's own printer dialog, the window
    // itself hidden, and leads to the main menu.
    frmRosters* w = rosterWindow();
    // Hidden before printing, since PrintPregameRosters takes over from here.
    w->hide();
    ctx_.printouts->PrintPregameRosters(w);
}

void RosterController::cmdReturnClick()
{
    ctx_.menu->hideHint();
    ctx_.menu->showMenu();
    if (rosters_)
        rosters_->hide();
    // The Rosters step is marked done on every return, whether or not anything changed.
    ctx_.menu->paintStepDone(MenuStep::Rosters);
    ctx_.menu->ShowCurrentPeriod();
}

void RosterController::cmdStartersClick()
{
    // The roster window is closed through the usual return first, so the menu is back before it
    // opens the starting lineups.
    cmdReturnClick();
    ctx_.menu->cmdStartingLineupsClick();
}

void RosterController::rosterHint(QLabel* area)
{
    // Hovering over Label10 always gives the edit hint; any other hint area gives the position
    // hint only once a player's name has been typed.
    if (area == rosters_->Label10)
        ctx_.menu->showHint(kEditHint, rosters_.get());
    else if (!rosters_->txtNewPlayer->text().isEmpty())
        ctx_.menu->showHint(kPositionHint, rosters_.get());
}

// ---- The game rosters window -----------------------------------------------

frmStarters* RosterController::startersWindow()
{
    if (starters_)
        return starters_.get();
    starters_ = std::make_unique<frmStarters>();
    connectStarters();
    // Built anew after an unloading, it shows the lineups kept in memory,
    // changed or not since they were last left.
    if (!ctx_.session.teams.gameRosters.loaded) {
        EnsureGameRostersLoaded(ctx_.store, ctx_.session.teams.gameRosters);
        lineupsSaved();
    }
    refreshStarters();
    return starters_.get();
}

void RosterController::connectStarters()
{
    frmStarters* w = starters_.get();
    // Wires a button's click to a handler, so each row below stays one line.
    auto on = [this](QPushButton* button, auto handler) { connect(button, &QPushButton::clicked, this, handler); };
    on(w->cmdToHStarters, [this] { moveClick(true, ToStarters); });
    on(w->cmdFromHStarters, [this] { moveClick(true, FromStarters); });
    on(w->cmdToHAlternates, [this] { moveClick(true, ToAlternates); });
    on(w->cmdFromHAlternates, [this] { moveClick(true, FromAlternates); });
    on(w->cmdToVStarters, [this] { moveClick(false, ToStarters); });
    on(w->cmdFromVStarters, [this] { moveClick(false, FromStarters); });
    on(w->cmdToVAlternates, [this] { moveClick(false, ToAlternates); });
    on(w->cmdFromVAlternates, [this] { moveClick(false, FromAlternates); });
    on(w->cmdHReset, [this] { resetClick(true); });
    on(w->cmdVReset, [this] { resetClick(false); });
    on(w->cmdAddHomePlayer, [this] { addPlayerClick(true); });
    on(w->cmdAddVisitingPlayer, [this] { addPlayerClick(false); });
    on(w->cmdSaveH, [this] { SaveHomeLineup(); });
    on(w->cmdSaveV, [this] { SaveVisitorLineup(); });
    on(w->cmdReturn, [this] { startersReturnClick(); });
    connect(w, &frmStarters::hintAreaEntered, this, &RosterController::startersHint);
    connect(w, &frmStarters::backgroundMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

void RosterController::refreshStarters()
{
    // Does nothing without a window. The session's lineups are the only source; every list is
    // cleared and refilled from them.
    if (!starters_)
        return;
    frmStarters* w = starters_.get();
    fill(w->lstHomeMaster, ctx_.session.teams.gameRosters.home.master.items());
    fill(w->lstHomeStarters, ctx_.session.teams.gameRosters.home.starters);
    fill(w->lstHomeAlternates, ctx_.session.teams.gameRosters.home.alternates.items());
    fill(w->lstVisitorMaster, ctx_.session.teams.gameRosters.visitor.master.items());
    fill(w->lstVisitorStarters, ctx_.session.teams.gameRosters.visitor.starters);
    fill(w->lstVisitorAlternates, ctx_.session.teams.gameRosters.visitor.alternates.items());
}

void RosterController::showStartersWindow() { showMaximizedInFront(startersWindow()); }

void RosterController::openStarters()
{
    Session& s = ctx_.session;
    ctx_.menu->showBackdrop();
    frmStarters* w = startersWindow();
    // The window is shown before its labels, heights and lists are set, and the menu is hidden
    // only once it stands in front.
    showStartersWindow();
    ctx_.menu->hideMenu();

    const TeamNames& names = s.teamNames;
    w->lblHomeStarters->setNamedText({{names.HomeTeamName, true}, {" -> Game Roster"}});
    w->lblVisitingStarters->setNamedText({{names.VisitingTeamName, true}, {" -> Game Roster"}});

    const Classification& c = s.teams.classification;
    const bool collegiate = c.is(Age::Collegiate);
    const bool juniors = c.is(Age::Juniors) && !c.is(Level::MJHL);
    // The alternates limit is set before the list heights, because the alternates lists are sized
    // to show that many rows.
    ctx_.session.teams.gameRosters.AlternatesLimit = AlternatesLimitFor(c.is(Age::Collegiate), c.is(Age::Juniors), c.is(Level::MJHL));
    // MJHL juniors fall back to the standard height; the juniors test comes before the collegiate
    // one.
    int alternatesHeight = juniors ? kJuniorsAlternatesHeight
        : collegiate               ? kCollegiateAlternatesHeight
                                   : kAlternatesHeight;
    for (QListWidget* list : {w->lstHomeStarters, w->lstVisitorStarters})
        list->setFixedHeight(std::max(kStartersHeight, rowsHeight(list, static_cast<int>(kStartersLimit))));
    for (QListWidget* list : {w->lstHomeAlternates, w->lstVisitorAlternates})
        list->setFixedHeight(std::max(alternatesHeight, rowsHeight(list, ctx_.session.teams.gameRosters.AlternatesLimit)));

    // The roster lists are read afresh from the teams' roster files on each opening, up to
    // kRosterLimit lines, so players added in the roster window appear.
    fillMasterFromRoster(ctx_.store, ctx_.session.teams.gameRosters.home, rosterPath(s.gameTeams.HomeTeam), kRosterLimit);
    fillMasterFromRoster(
        ctx_.store, ctx_.session.teams.gameRosters.visitor, rosterPath(s.gameTeams.VisitingTeam), kRosterLimit);
    refreshStarters();

    w->cmdSaveH->setText(qs("Click Here to Save the " + names.HomeTeamName + " Game Roster"));
    w->cmdSaveV->setText(qs("Click Here to Save the " + names.VisitingTeamName + " Game Roster"));
}

QListWidget* RosterController::listOf(bool home, int which) const
{
    frmStarters* w = starters_.get();
    // Moves into the starters or alternates act on the row selected in the roster list; moves out
    // act on the row selected in the list being emptied.
    switch (which) {
    case ToStarters:
    case ToAlternates:
        return home ? w->lstHomeMaster : w->lstVisitorMaster;
    case FromStarters:
        return home ? w->lstHomeStarters : w->lstVisitorStarters;
    // Everything else, that is FromAlternates, reads the alternates list.
    default:
        return home ? w->lstHomeAlternates : w->lstVisitorAlternates;
    }
}

void RosterController::moveClick(bool home, int move)
{
    frmStarters* w = startersWindow();
    TeamLineup& team = home ? ctx_.session.teams.gameRosters.home : ctx_.session.teams.gameRosters.visitor;
    // -1 when nothing is selected; it is passed to the move functions as it is.
    int selected = selectedRow(listOf(home, move));
    LineupMove result;
    switch (move) {
    case ToStarters:
        result = moveToStarters(team, selected);
        break;
    case FromStarters:
        result = moveFromStarters(team, selected);
        break;
    case ToAlternates:
        result = moveToAlternates(team, selected, ctx_.session.teams.gameRosters.AlternatesLimit);
        break;
    default:
        result = moveFromAlternates(team, selected);
        break;
    }
    if (result.message)
        ctx_.prompts.notice(*result.message);
    // A refused move shows its message, if any, and changes nothing on screen.
    if (!result.moved)
        return;
    refreshStarters();
    QListWidget* master = home ? w->lstHomeMaster : w->lstVisitorMaster;
    // A negative selectMaster leaves the roster list's selection as the refresh left it.
    if (result.selectMaster >= 0)
        master->setCurrentRow(result.selectMaster);
    (home ? w->cmdSaveH : w->cmdSaveV)->click();
}

void RosterController::SaveHomeLineup()
{
    // Qualified with tf:: to reach the free save function of the same name rather than this
    // member.
    tf::SaveHomeLineup(ctx_.store, ctx_.session.teams.gameRosters.home);
    copyLineup(TeamSide::Home);
}

void RosterController::SaveVisitorLineup()
{
    tf::SaveVisitorLineup(ctx_.store, ctx_.session.teams.gameRosters.visitor);
    copyLineup(TeamSide::Visiting);
}

void RosterController::copyLineup(TeamSide side)
{
    const TeamLineup& team =
        side == TeamSide::Home ? ctx_.session.teams.gameRosters.home : ctx_.session.teams.gameRosters.visitor;
    // The announcer gets the starters for the lineups screen, and the starters with the alternates
    // for the statistics slots.
    ctx_.announcer->setPAStarters(side, team.starters);
    ctx_.announcer->copyLineupToStats(side, team.starters, team.alternates.items());
}

void RosterController::copyLineups()
{
    copyLineup(TeamSide::Home);
    copyLineup(TeamSide::Visiting);
}

void RosterController::resetClick(bool home)
{
    const std::string& name = home ? ctx_.session.teamNames.HomeTeamName : ctx_.session.teamNames.VisitingTeamName;
    const NamedText question = {{"Are You Sure You Wish to Clear the "}, {name, true}, {" Starters and Alternates?"}};
    ctx_.menu->showConfirmation(
        home ? 2 : 3, question, "Clear",
        [this, home] {
            TeamLineup& team = home ? ctx_.session.teams.gameRosters.home : ctx_.session.teams.gameRosters.visitor;
            // The chosen players are copied before the lists are cleared, so they can be given
            // back if the roster cannot be read.
            std::vector<std::string> chosen = team.starters;
            chosen.insert(chosen.end(), team.alternates.items().begin(), team.alternates.items().end());
            team.starters.clear();
            team.alternates.clear();
            const GameTeams& teams = ctx_.session.gameTeams;
            // The roster list is refilled from the file with kResetReadBound. A readable file
            // gives the players back through the file itself.
            fillMasterFromRoster(
                ctx_.store, team, rosterPath(home ? teams.HomeTeam : teams.VisitingTeam), kResetReadBound);
            // A roster that cannot be read gives them back to its list as they stand.
            if (team.rosterUnread)
                for (const std::string& line : chosen)
                    team.master.add(line);
            // Nothing is saved here; until the return, keptWindows sees the lineups as changed.
            refreshStarters();
            ctx_.menu->showBackdrop();
            showStartersWindow();
        },
        [this] { showStartersWindow(); });
}

void RosterController::addPlayerClick(bool home)
{
    ctx_.menu->showBackdrop();
    startersWindow()->hide();
    frmRosters* w = rosterWindow();
    showRosterWindow();
    const Session& s = ctx_.session;
    // The frame title carries the game's gender from the teams of the game.
    w->fraRosters->setTitle(qs(s.gameTeams.GameGender + " Hockey    -----    Select Team to Enter or Edit Roster"));
    ui::FittingOption* chosen = home ? w->optHomeRoster : w->optVisitingRoster;
    ui::FittingOption* other = home ? w->optVisitingRoster : w->optHomeRoster;
    ui::paintText(chosen, ui::kYellow);
    chosen->setNamedText({{home ? s.teamNames.HomeTeamName : s.teamNames.VisitingTeamName, true}});
    // The chosen option is painted and named before selectRosterSide, which may load the roster
    // and repaint both options through rosterSideSelected. The other option is set after.
    selectRosterSide(home ? TeamSide::Home : TeamSide::Visiting);
    ui::paintText(other, ui::kWhite);
    other->setNamedText({{home ? s.teamNames.VisitingTeamName : s.teamNames.HomeTeamName, true}});
}

bool RosterController::startersReturnClick()
{
    // Watches the store across ReturnFromGameRosters, so a write that fails can be seen after it.
    SaveWatch written(ctx_.store);
    ReturnFromGameRosters(ctx_.store, ctx_.session.teams.gameRosters, ctx_.session.goalies);
    // Returning false lets keptWindows tell the menu that the window stayed.
    if (written.keepsWindow())
        return false; // what could not be written stays in front, to be tried again
    startersReturned();
    return true;
}

void RosterController::startersReturned()
{
    // The lineups are recorded as left before being copied to the announcer, so keptWindows sees
    // no change once this has run.
    lineupsSaved();
    copyLineups();
    ctx_.menu->hideHint();
    if (starters_)
        starters_->hide();
    ctx_.menu->showMenu();
    ctx_.menu->ShowCurrentPeriod();
    ctx_.menu->paintStepDone(MenuStep::StartingLineups);
}

// After this, startersWindow builds a new window that shows the lineups still held in memory.
void RosterController::unloadStartersWindow() { unloadWindow(starters_); }

void RosterController::startersHint(QLabel* area)
{
    if (area == starters_->Label16)
        ctx_.menu->showHint("Select the Starters in the correct order.  The Goaltender must be selected first.", starters_.get());
    else
        ctx_.menu->showHint("Select the Alternates.  They will be automatically sorted into numerical order.", starters_.get());
}

KeptWindows RosterController::keptWindows()
{
    // Alternates are compared as whole lists, so any difference in players or order counts as a
    // change.
    auto changed = [](const TeamLineup& now, const TeamLineup& left) {
        return now.starters != left.starters || now.alternates != left.alternates;
    };
    // The menu gets three parts: whether the game rosters differ from lineupsAsLeft_ (only once
    // they are loaded), how to bring the window to the front, and how to close it, true only when
    // the save succeeded.
    return {{[this, changed] {
            const GameRosterState& now = ctx_.session.teams.gameRosters;
            return now.loaded && (changed(now.home, lineupsAsLeft_.home) || changed(now.visitor, lineupsAsLeft_.visitor));
        },
        [this] {
            ctx_.menu->showBackdrop();
            showStartersWindow();
        },
        [this] { return startersReturnClick(); }}};
}

// ---- First run -------------------------------------------------------------

void RosterController::WriteSampleRosters()
{
    tf::WriteSampleRosters(ctx_.store, ctx_.session.teams.AgeFolder);
    // After the sample files are written, the roster window's editor shows the sample home team's
    // roster.
    editor_.load(rosterPath(kSampleHomeIdentity), kRosterWindowBound);
    showRosterList();
    ctx_.menu->hideStepHint();
}

void RosterController::FillSampleLineups()
{
    // startersWindow is called first: it loads the game rosters when they are not yet loaded, so
    // that load comes before the sample lineups are put in, not after them.
    startersWindow();
    ctx_.session.teams.gameRosters.home.starters.clear();
    ctx_.session.teams.gameRosters.home.alternates.clear();
    ctx_.session.teams.gameRosters.visitor.starters.clear();
    ctx_.session.teams.gameRosters.visitor.alternates.clear();
    SampleLineup visitors = SampleLineupOf(SampleTeam::MooseRiver);
    SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
    ctx_.session.teams.gameRosters.visitor.starters = visitors.starters;
    ctx_.session.teams.gameRosters.visitor.alternates = SortedList(visitors.alternates);
    ctx_.session.teams.gameRosters.home.starters = home.starters;
    // The alternates are wrapped in SortedList, like alternates taken through the window.
    ctx_.session.teams.gameRosters.home.alternates = SortedList(home.alternates);
    refreshStarters();
    // The return click runs startersReturnClick, so the sample lineups are saved and handed to the
    // announcer like any other.
    starters_->cmdReturn->click();
}

} // namespace tf
