/*
 * Connects the Teams window to the session's teams state. Each click handler calls a model
 * function on ctx_.session, such as chooseGender, selectSide or pickTeam, and then
 * refreshTeamsWindow repaints the whole window from the session, so the session stays the record
 * and the window only mirrors it. window() builds the window lazily, after ensureLoaded has run
 * its loading steps once; unloadWindow clears that flag so the next build loads again. The
 * remove-team question, the name help and the chosen-teams hint are each created on first use and
 * then kept. Both ways back to the main menu pass through ApplyTeamSelection.
 */
#include "teams/teams_controller.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/log_controller.h"
#include "log/score.h"
#include "setup/list_window_style.h"
#include "setup/setup_lists_controller.h"
#include "teams/announcer_controller.h"
#include "teams/classification.h"
#include "teams/roster_controller.h"
#include "teams/team_dialogs.h"
#include "teams/team_selection.h"
#include "teams/teams_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf {

namespace {


QString qs(const std::string& text) { return QString::fromStdString(text); }

// A highlighted option shows black text on white, any other white on black; adjustSize refits the
// button to its new style.
void paintOption(QRadioButton* o, bool highlighted)
{
    o->setStyleSheet(highlighted ? optionStyle(ui::kBlack, ui::kWhite) : optionStyle(ui::kWhite, ui::kBlack));
    o->adjustSize();
}

// Sets which option of one frame is checked (none for -1) without running
// its click handler.
void checkOnly(const std::vector<QRadioButton*>& options, int selected)
{
    // Auto-exclusion is switched off around setChecked because Qt will not uncheck the checked
    // button of an auto-exclusive set, which -1 needs. Buttons already in the wanted state are
    // skipped, and the blocker silences their toggled signal.
    for (std::size_t i = 0; i < options.size(); ++i) {
        QRadioButton* o = options[i];
        const bool on = static_cast<int>(i) == selected;
        if (o->isChecked() == on)
            continue;
        QSignalBlocker block(o);
        o->setAutoExclusive(false);
        o->setChecked(on);
        o->setAutoExclusive(true);
    }
}

// The selected side gets bold 18-point black on yellow. The other gets 14-point on black, in grey
// 192 after a click, darker grey 128 after a pick, or white when pointed to by a classification
// change.
void paintSide(QRadioButton* o, bool selected, SideLook look)
{
    QColor text = QColor(192, 192, 192);
    if (look == SideLook::Picked)
        text = QColor(128, 128, 128);
    else if (look == SideLook::Pointed)
        text = ui::kWhite;
    o->setFont(ui::timesFont(selected ? 18 : 14, selected));
    o->setStyleSheet(selected ? optionStyle(ui::kBlack, ui::kYellow) : optionStyle(text, ui::kBlack));
    o->adjustSize();
}

} // namespace

TeamsController::TeamsController(Context& ctx) : ctx_(ctx) {}
TeamsController::~TeamsController() = default;

// The Teams window's loading steps on the game's record, run once whether or
// not the window itself is ever built.
void TeamsController::ensureLoaded()
{
    if (loaded_)
        return;
    // The flag is set before the steps, and only unloadWindow clears it again.
    loaded_ = true;
    restoreClassification(ctx_.session, ctx_.store);
    sortTeamList(ctx_.session.teamList);
    ctx_.rosters->RemoveGrade();
}

frmTeams* TeamsController::window()
{
    if (window_)
        return window_.get();
    // The loading steps come before the window is built, so the first refresh paints the restored
    // classification.
    ensureLoaded();
    window_ = std::make_unique<frmTeams>();
    frmTeams* w = window_.get();
    // The loop index is cast to the enum, so option i must match enum value i, as the window
    // builds its options in table order. Each lambda captures its own copy of i.
    for (std::size_t i = 0; i < w->genderOptions.size(); ++i)
        connect(w->genderOptions[i], &QRadioButton::clicked, this, [this, i] { genderClick(static_cast<Gender>(i)); });
    for (std::size_t i = 0; i < w->ageOptions.size(); ++i)
        connect(w->ageOptions[i], &QRadioButton::clicked, this, [this, i] { ageClick(static_cast<Age>(i)); });
    for (std::size_t i = 0; i < w->levelOptions.size(); ++i)
        connect(w->levelOptions[i], &QRadioButton::clicked, this, [this, i] { levelClick(static_cast<Level>(i)); });
    connect(w->optVisitingTeam, &QRadioButton::clicked, this, [this] { sideClick(TeamSide::Visiting); });
    connect(w->optHomeTeam, &QRadioButton::clicked, this, [this] { sideClick(TeamSide::Home); });
    connect(w->lstSelectTeams, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { lstSelectTeamsClick(window_->lstSelectTeams->row(item)); });
    connect(w->cmdWishAddTeam, &QPushButton::clicked, this, &TeamsController::cmdWishAddTeamClick);
    connect(w->cmdAddTeam, &QPushButton::clicked, this, &TeamsController::cmdAddTeamClick);
    connect(w->cmdRemoveTeam, &QPushButton::clicked, this, &TeamsController::cmdRemoveTeamClick);
    connect(w->cmdNameHelp, &QPushButton::clicked, this, &TeamsController::cmdNameHelpClick);
    connect(w->cmdReturnMain, &QPushButton::clicked, this, &TeamsController::cmdReturnMainClick);
    connect(w, &frmTeams::returnAreaEntered, this, &TeamsController::showChosenHint);
    connect(w, &frmTeams::hintAreaLeft, this, &TeamsController::hideChosenHint);
    closeActsAs(w, w->cmdReturnMain);

    // Until this refresh the new window shows only its constructor's defaults.
    refreshTeamsWindow();
    return w;
}

void TeamsController::unloadWindow()
{
    // The dialogs that stand over the Teams window are hidden with it. Clearing loaded_ makes the
    // next window() restore the classification from its file again.
    hideChosenHint();
    if (removeTeam_)
        removeTeam_->hide();
    if (nameHelp_)
        nameHelp_->hide();
    tf::unloadWindow(window_);
    loaded_ = false;
}

void TeamsController::refreshTeamsWindow()
{
    if (!window_)
        return; // the window shows the record when it is built
    frmTeams* w = window_.get();
    const Session& s = ctx_.session;
    const Classification& c = s.teams.classification;

    // Each frame is checked from the session, then repainted. A gender option is highlighted only
    // while genderHighlighted is set; age and level options are highlighted whenever they are the
    // chosen ones.
    checkOnly(w->genderOptions, static_cast<int>(c.gender));
    for (std::size_t i = 0; i < w->genderOptions.size(); ++i)
        paintOption(w->genderOptions[i], c.is(static_cast<Gender>(i)) && c.genderHighlighted);
    checkOnly(w->ageOptions, c.age);
    for (std::size_t i = 0; i < w->ageOptions.size(); ++i)
        paintOption(w->ageOptions[i], c.is(static_cast<Age>(i)));
    checkOnly(w->levelOptions, c.level);
    for (std::size_t i = 0; i < w->levelOptions.size(); ++i) {
        const Level level = static_cast<Level>(i);
        paintOption(w->levelOptions[i], c.is(level));
        w->levelOptions[i]->setVisible(c.levelShown(level));
    }
    // The level options are laid out again, since the season arrangement moves some of them to the
    // first column.
    w->placeLevels(c.arrangement == LevelArrangement::Season);

    const bool home = s.teams.pickSide == TeamSide::Home;
    // Index 0 is the visiting option and 1 the home option, the order of the list given here.
    checkOnly({w->optVisitingTeam, w->optHomeTeam}, home ? 1 : 0);
    paintSide(w->optVisitingTeam, !home, s.teams.sideLook);
    paintSide(w->optHomeTeam, home, s.teams.sideLook);

    w->lblVisitingTeam->setNamedText(IdentityLine(s.gameTeams.VisitingTeam));
    w->lblshortvname->setNamedText(ShortIdentityLine(s.gameTeams.VisitingTeam));
    w->lblHomeTeam->setNamedText(IdentityLine(s.gameTeams.HomeTeam));
    w->lblshorthname->setNamedText(ShortIdentityLine(s.gameTeams.HomeTeam));
    refreshList();
}

// The widget is rebuilt only when its texts differ from the session's list. An unchanged list
// keeps its current row, which pickTeam's caller and cmdRemoveTeamClick rely on; calling clear()
// each time would drop that row.
void TeamsController::refreshList()
{
    if (!window_)
        return;
    QListWidget* list = window_->lstSelectTeams;
    const auto& names = ctx_.session.teamList;
    bool same = list->count() == static_cast<int>(names.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == qs(names[static_cast<std::size_t>(i)]);
    if (same)
        return;
    list->clear();
    for (const std::string& name : names)
        list->addItem(qs(name));
}

bool TeamsController::LoadTeamsList()
{
    // The loading steps run first and only once, so a later window build does not run them over
    // the list just read.
    ensureLoaded();
    const bool read = tf::LoadTeamsList(ctx_.session, ctx_.store);
    refreshList();
    return read;
}

// Every classification click goes to the model first and then repaints the whole window from the
// session, not only the clicked frame.
void TeamsController::genderClick(Gender g)
{
    chooseGender(ctx_.session, ctx_.store, g);
    refreshTeamsWindow();
}

void TeamsController::ageClick(Age a)
{
    chooseAge(ctx_.session, ctx_.store, a);
    refreshTeamsWindow();
    ctx_.rosters->RemoveGrade();
}

void TeamsController::levelClick(Level l)
{
    chooseLevel(ctx_.session, ctx_.store, l);
    refreshTeamsWindow();
}

void TeamsController::sideClick(TeamSide side)
{
    selectSide(ctx_.session, ctx_.store, side, SideLook::Clicked);
    refreshTeamsWindow();
}

void TeamsController::lstSelectTeamsClick(int row)
{
    // window() is called because this is also reached from code, before the window may exist. A
    // row outside the list, such as -1, is ignored.
    frmTeams* w = window();
    const auto& names = ctx_.session.teamList;
    if (row < 0 || row >= static_cast<int>(names.size()))
        return;
    // The current row is set first, so a call from code shows the same selection a click would.
    w->lstSelectTeams->setCurrentRow(row);
    pickTeam(ctx_.session, ctx_.store, names[static_cast<std::size_t>(row)]);
    refreshTeamsWindow();
    w->cmdReturnMain->setFocus();
}

void TeamsController::cmdWishAddTeamClick()
{
    // The add button shares the wish button's place, so one is shown while the other is hidden.
    frmTeams* w = window();
    w->Label4->show();
    w->Label7->show();
    w->txtAddTeam->show();
    w->cmdAddTeam->show();
    w->cmdAddTeam->setEnabled(true);
    w->cmdWishAddTeam->hide();
    w->txtAddTeam->clear();
    w->txtAddTeam->setFocus();
}

void TeamsController::cmdAddTeamClick()
{
    frmTeams* w = window();
    w->Label7->show();
    NewTeamName typed = checkNewTeamName(w->txtAddTeam->text().toStdString());
    switch (typed.verdict) {
    // An empty name disables the Teams window behind a backdrop until the message box closes. Its
    // callback then shows the window again and enables it.
    case NewTeamName::Verdict::Empty:
        ctx_.menu->showBackdrop();
        w->setEnabled(false);
        ctx_.menu->showMessageBox3(qs(typed.message), [this] {
            showTeamsWindow();
            window_->setEnabled(true);
        });
        w->txtAddTeam->clear();
        return;
    case NewTeamName::Verdict::Refused:
        ctx_.prompts.notice(typed.message);
        showTeamsWindow();
        return;
    case NewTeamName::Verdict::Accepted:
        break;
    }
    // An accepted name goes into the list in its case-insensitive sorted place, and the list is
    // saved right away. Save's result is not checked.
    insertTeamSorted(ctx_.session.teamList, typed.name);
    SaveTeamsList(ctx_.store, ctx_.session.teamList);
    refreshList();
    w->txtAddTeam->clear();
    w->txtAddTeam->setFocus();
}

void TeamsController::cmdRemoveTeamClick()
{
    frmTeams* w = window();
    QListWidgetItem* entry = w->lstSelectTeams->currentItem();
    // The backdrop goes up in both branches, the no-selection message and the question.
    ctx_.menu->showBackdrop();
    if (!entry || !entry->isSelected()) {
        w->setEnabled(false);
        ctx_.menu->showMessageBox3("No Team Selected for Removal", [this] {
            showTeamsWindow();
            window_->setEnabled(true);
        });
        return;
    }
    if (!removeTeam_) {
        removeTeam_ = std::make_unique<frmRemoveTeam>();
        connect(removeTeam_->cmdRemoveTeam, &QPushButton::clicked, this, &TeamsController::removeTeamConfirmed);
        connect(removeTeam_->cmdCancel, &QPushButton::clicked, this, &TeamsController::removeTeamCancelled);
        closeActsAs(removeTeam_.get(), removeTeam_->cmdCancel);
    }
    const GameTeams& g = ctx_.session.gameTeams;
    // The question shows the entry's text with the current game's gender, age code and level code
    // from gameTeams, not codes read from the entry.
    removeTeam_->Label1->setNamedText({{"Are You Sure You Wish to Remove "}, {entry->text().toStdString(), true},
        {" " + g.GameGender + " " + g.GameAgeCode + " " + g.GameLevelCode + " ? "}});
    waitOver(removeTeam_.get(), ctx_.menu->backdrop());
    showFittedCentred(removeTeam_.get());
}

void TeamsController::removeTeamConfirmed()
{
    // The entry removed is the one at the list's current row. The bounds check covers a row of -1.
    int row = window()->lstSelectTeams->currentRow();
    auto& names = ctx_.session.teamList;
    if (row >= 0 && row < static_cast<int>(names.size()))
        names.erase(names.begin() + row);
    refreshList();
    removeTeam_->hide();
    ctx_.menu->showBackdrop();
    showTeamsWindow();
}

void TeamsController::removeTeamCancelled()
{
    removeTeam_->hide();
    // Cancelling hides the backdrop, where confirming shows it again.
    ctx_.menu->hideBackdrop();
    // The Teams window beneath takes the keyboard back from the question.
    showInFront(window());
}

void TeamsController::cmdNameHelpClick()
{
    ctx_.menu->showBackdrop();
    if (!nameHelp_) {
        nameHelp_ = std::make_unique<frmNameHelp>();
        connect(nameHelp_->cmdExit, &QPushButton::clicked, this, &TeamsController::nameHelpExit);
        closeActsAs(nameHelp_.get(), nameHelp_->cmdExit);
    }
    waitOver(nameHelp_.get(), ctx_.menu->backdrop());
    showFittedCentred(nameHelp_.get());
}

void TeamsController::nameHelpExit()
{
    nameHelp_->hide();
    // The window is enabled again in case an earlier message left it disabled.
    window()->setEnabled(true);
    ctx_.menu->showBackdrop();
    showTeamsWindow();
}

void TeamsController::showChosenHint()
{
    if (!chosenHint_)
        chosenHint_ = std::make_unique<frmVerifyTeams>();
    // Served anew each time: the Teams window may have been built afresh.
    serveWindow(chosenHint_.get(), window());
    const Session& s = ctx_.session;
    chosenHint_->lblGender->setText(qs(s.gameTeams.GameGender));
    chosenHint_->lblAge->setText(qs(s.gameTeams.GameAge));
    chosenHint_->lblLevel->setText(qs(s.teams.GameLevel));
    chosenHint_->adjustSize();
    QPushButton* anchor = window()->cmdReturnMain;
    // The hint is placed to the left of the return button, 20 pixels clear, with the same top. For
    // a button at global x 840 and a hint 200 wide, the hint's left edge is at 620.
    chosenHint_->move(anchor->mapToGlobal(QPoint(0, 0)) - QPoint(chosenHint_->width() + 20, 0));
    chosenHint_->show();
}

void TeamsController::hideChosenHint()
{
    if (chosenHint_)
        chosenHint_->hide();
}

void TeamsController::showTeamsWindow() { showCentred(window()); }

void TeamsController::ApplyTeamSelection()
{
    Session& s = ctx_.session;
    Menu& menu = *ctx_.menu;
    // A refused pair goes back to the user. For a missing team, the first choice reopens the Teams
    // window and the second goes to the main menu. For a different type of game, the Teams window
    // is enabled and shown again.
    switch (applyTeams(s, ctx_.store)) {
    case ApplyOutcome::MissingTeam:
        menu.showMessageBoxSelectTeams(
            [this] {
                ctx_.menu->showBackdrop();
                showTeamsWindow();
            },
            [this] {
                ctx_.menu->showBackdrop();
                ctx_.menu->showMenu();
            });
        return;
    case ApplyOutcome::DifferentType:
        menu.showMessageBox4([this] {
            window()->setEnabled(true);
            ctx_.menu->showBackdrop();
            showTeamsWindow();
        });
        return;
    case ApplyOutcome::Applied:
        break;
    }
    // Only an applied pair reaches here. The new names go to the setup lists, to the announcer
    // (home first) and to the score line with the current goals.
    menu.showBackdrop();
    ctx_.setupLists->ShowTeamNames();
    ctx_.announcer->setPATeamNames(s.teamNames.HomeTeamName, s.teamNames.VisitingTeamName);
    menu.setScoreLine(ScoreLineText(s.teamNames, s.log.HomeGoals, s.log.VisitingGoals));

    menu.showMenu();
    menu.ShowCurrentPeriod();
    menu.enableGameCommands();
}

void TeamsController::cmdReturnMainClick()
{
    Session& s = ctx_.session;
    Menu& menu = *ctx_.menu;
    // The window stays loaded under the main menu; its hint goes now.
    hideChosenHint();
    // When the teams changed and more than two are on file, the new-game question is asked instead
    // of applying directly.
    if (s.TeamsChanged == 1) {
        menu.showBackdrop();
        // With more than two teams on file the new-game question applies
        // the teams on either answer.
        if (s.teamList.size() > 2)
            menu.showNewGameQuestion();
        else
            ApplyTeamSelection();
        menu.showPrintChecklistCommand();
    } else {
        ApplyTeamSelection();
        ctx_.log->cmdReturnClick();
        // A refused pair's notice stays in front of the menu the log showed.
        menu.bringWaitingNoticesForward();
    }
    // The changed flag is cleared on every return, whichever branch ran.
    s.TeamsChanged = 0;
    menu.hideStepHint();
    if (s.teams.classification.is(Age::HighSchool))
        menu.enableHighSchoolCommands();
    menu.ShowCurrentPeriod();
    menu.paintStepDone(MenuStep::Teams);
}

} // namespace tf
