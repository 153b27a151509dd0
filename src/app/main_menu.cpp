/*
 * Drives the main menu window: it builds the window on first use and wires each button and timer
 * to a handler. It keeps the period lights, overtime button, clock, colours and timeout countdown
 * in step with the session. Commands that open another window raise a blue backdrop first.
 * hideBackdrop puts the backdrop away only on the next pass of the event loop, so a show that
 * follows cancels the pending hide. A lazily built hint window, the new-game questions and the
 * Ending object sit beside the menu; the Ending is reached through End, the End hint and a close
 * of the menu window.
 */
#include "app/main_menu.h"

#include "app/ending.h"
#include "app/main_window.h"
#include "app/menu_look.h"
#include "app/new_game.h"
#include "app/startup.h"
#include "core/current_period.h"
#include "core/notice_windows.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/log_controller.h"
#include "penalties/penalty_controller.h"
#include "print/print_controller.h"
#include "scoring/scoring_controller.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace tf {

// The hidden print button's face once the teams are applied.
const QColor kPrintBlue(128, 128, 255);

// The Ending is built with the menu, while the window, backdrop, hint and new-game questions are
// built on first use.
MainMenu::MainMenu(Context& ctx) : ctx_(ctx), ending_(std::make_unique<Ending>(ctx)) {}
MainMenu::~MainMenu() = default;

frmMain* MainMenu::window()
{
    // Buttons are connected only when the window is created, so each handler is connected exactly
    // once.
    if (!window_) {
        window_ = std::make_unique<frmMain>();
        connectButtons();
        // The program ends only through End, which asks first.
        closeActsAs(window_.get(), window_->cmdEnd);
    }
    return window_.get();
}

void MainMenu::connectButtons()
{
    frmMain* w = window_.get();
    // Each connection uses this as its context, so it ends when the MainMenu is destroyed.
    auto on = [this](QPushButton* button, void (MainMenu::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    on(w->cmdBackColors, &MainMenu::cmdBackColorsClick);
    on(w->cmdForeColors, &MainMenu::cmdForeColorsClick);
    on(w->cmdSaveColors, &MainMenu::cmdSaveColorsClick);
    on(w->cmdTimeOut, &MainMenu::cmdTimeOutClick);
    on(w->cmdStopTimer, &MainMenu::cmdStopTimerClick);
    on(w->cmdEnd, &MainMenu::cmdEndClick);
    on(w->optOTlight, &MainMenu::optOTlightClick);
    on(w->cmdmin, &MainMenu::cmdminClick);
    on(w->cmdStartTime, &MainMenu::cmdStartTimeClick);
    on(w->cmdEndTime, &MainMenu::cmdEndTimeClick);
    on(w->cmdDisplay, &MainMenu::cmdDisplayClick);
    on(w->cmdPowerPlays, &MainMenu::cmdPowerPlaysClick);
    on(w->cmdCallRemember, &MainMenu::cmdCallRememberClick);
    on(w->cmdPrint, &MainMenu::cmdPrintClick);
    on(w->cmdPrintRosters, &MainMenu::cmdPrintRostersClick);
    on(w->cmdPPR, &MainMenu::cmdPPRClick);
    on(w->cmdPressReport, &MainMenu::cmdPressReportClick);
    on(w->cmdPrintTally, &MainMenu::cmdPrintTallyClick);
    on(w->cmdGoalScored, &MainMenu::cmdGoalScoredClick);
    on(w->cmdPenaltyShot, &MainMenu::cmdPenaltyShotClick);
    on(w->cmdSOtype, &MainMenu::cmdSOtypeClick);
    on(w->cmdShootout, &MainMenu::cmdShootoutClick);
    on(w->cmdPenalty, &MainMenu::cmdPenaltyClick);
    on(w->cmdCoincidental, &MainMenu::cmdCoincidentalClick);
    on(w->cmd3Penalties, &MainMenu::cmd3PenaltiesClick);
    on(w->cmdShotsOnGoal, &MainMenu::cmdShotsOnGoalClick);
    on(w->cmdScoringChances, &MainMenu::cmdScoringChancesClick);
    on(w->cmdOvertime, &MainMenu::cmdOvertimeClick);
    on(w->cmdRinkTimeAtt, &MainMenu::cmdRinkTimeAttClick);
    on(w->cmdCoaches, &MainMenu::cmdCoachesClick);
    on(w->cmdOfficials, &MainMenu::cmdOfficialsClick);
    on(w->cmdConferences, &MainMenu::cmdConferencesClick);
    on(w->cmdNext, &MainMenu::cmdNextClick);
    on(w->cmdTeams, &MainMenu::cmdTeamsClick);
    on(w->cmdRosters, &MainMenu::cmdRostersClick);
    on(w->cmdStartingLineups, &MainMenu::cmdStartingLineupsClick);
    on(w->cmdStats, &MainMenu::cmdStatsClick);
    on(w->cmdStarters, &MainMenu::cmdStartersClick);
    on(w->cmdAnnouncements, &MainMenu::cmdAnnouncementsClick);
    // The three period lights share one handler, which is told the period number each light stands
    // for.
    connect(w->opt1light, &QPushButton::clicked, this, [this] { periodLightClick(1); });
    connect(w->opt2light, &QPushButton::clicked, this, [this] { periodLightClick(2); });
    connect(w->opt3light, &QPushButton::clicked, this, [this] { periodLightClick(3); });
    connect(w->Timer1, &QTimer::timeout, this, &MainMenu::clockTick);
    connect(w->Timer2, &QTimer::timeout, this, &MainMenu::timeoutTick);
    connect(w, &frmMain::endHintClicked, this, &MainMenu::endHintClick);
}

void MainMenu::load()
{
    frmMain* w = window();
    MainMenuLoad(ctx_.session, ctx_.store);
    ShowCurrentPeriod();
    w->Timer1->start();
    // Showing the time at once fills the clock labels before Timer1's first timeout.
    clockTick();
    // The end time can be stamped from the start; Varsity is the checklist's
    // choice (the checklist shows it when it is built).
    w->cmdEndTime->setVisible(true);
    ctx_.print->optVarsityClick();
}

void MainMenu::showMenu() { showMaximizedInFront(window()); }

QWidget* MainMenu::backdrop()
{
    if (!backdrop_) {
        backdrop_ = std::make_unique<frmBlue>();
        // The backdrop is no one's to close: gone, it would leave the live
        // menu beside the command window in front of it.
        closeActsAs(backdrop_.get(), [] {});
        // Nor is it to cover the window it stands behind when clicked.
        stayBehind(backdrop_.get());
    }
    return backdrop_.get();
}

QWidget* MainMenu::menuWindow() { return window(); }

// A backdrop whose hide is pending counts as not shown, though it is still visible.
bool MainMenu::isBackdropShown() const { return backdrop_ && backdrop_->isVisible() && !backdropGoing_; }

// In front of every other window of the program, so that the command's
// window, shown next, stands over blue rather than over the live menu.
void MainMenu::showBackdrop()
{
    // Clearing the flag cancels a hide still pending, because the queued lambda finds
    // backdropGoing_ false and leaves the backdrop up. For example, hideBackdrop followed by
    // showBackdrop within one command keeps it shown.
    backdropGoing_ = false;
    showMaximizedInFront(backdrop());
}

// Put away only when the command in hand is done: many commands put it
// away and show it again at once, and a window hidden and shown within a
// moment may take the window system's late word on its hiding.
void MainMenu::hideBackdrop()
{
    // A second hide while one is pending does nothing, so only one single-shot is ever queued.
    if (!backdrop_ || backdropGoing_)
        return;
    backdropGoing_ = true;
    QTimer::singleShot(0, this, [this] {
        if (backdropGoing_ && backdrop_)
            backdrop_->hide();
        backdropGoing_ = false;
    });
}

void MainMenu::showHint(const QString& text, QWidget* owner)
{
    // The hint window is built on first use and then reused, with its owner and text set anew each
    // time.
    if (!hint_)
        hint_ = std::make_unique<frmRememberLevelandAge>();
    serveWindow(hint_.get(), owner);
    hint_->Label1->setText(text);
    hint_->show();
    hint_->raise();
}

void MainMenu::placeHint(int leftTwips, int topTwips)
{
    // Placing may come before any showing, so it too builds the window; the position stays for the
    // next showHint.
    if (!hint_)
        hint_ = std::make_unique<frmRememberLevelandAge>();
    hint_->move(ui::px(leftTwips), ui::px(topTwips));
}

void MainMenu::hideHint()
{
    if (hint_)
        hint_->hide();
}

void MainMenu::ShowCurrentPeriod()
{
    frmMain* w = window();
    // lights.lit indexes the four buttons, so 0 lights period 1 and 3 lights OT; any other value
    // leaves all four grey.
    PeriodLights lights = tf::ShowCurrentPeriod(ctx_.session.CurrentPeriod, ctx_.session.lengths);
    ctx_.session.lights = lights;
    QPushButton* buttons[] = {w->opt1light, w->opt2light, w->opt3light, w->optOTlight};
    for (int i = 0; i < 4; ++i)
        paintButton(buttons[i], lights.lit == i ? ui::kGreen : ui::kGrey);
    // The minutes caption changes only when one is given; otherwise the button keeps its text.
    if (lights.minutesCaption)
        w->cmdmin->setText(QString::fromStdString(*lights.minutesCaption));
    w->cmdOvertime->setText(QString::fromStdString(ctx_.session.overtimeButton.caption));
    paintButton(w->cmdOvertime, ctx_.session.overtimeButton.yellow ? ui::kYellow : ui::kLightBlue);
}

void MainMenu::LoadPeriodLengths()
{
    // A file spoilt during the run leaves the lengths in memory as they were.
    PeriodLengths read = ctx_.session.lengths;
    if (ReadPeriodLengths(ctx_.store, read))
        ctx_.session.lengths = read;
    // The overtime button is worked out from the lengths and its previous state, then captioned
    // and painted as in ShowCurrentPeriod.
    ctx_.session.overtimeButton = OvertimeButtonAfterLoad(ctx_.session.lengths, ctx_.session.overtimeButton);
    frmMain* w = window();
    w->cmdOvertime->setText(QString::fromStdString(ctx_.session.overtimeButton.caption));
    paintButton(w->cmdOvertime, ctx_.session.overtimeButton.yellow ? ui::kYellow : ui::kLightBlue);
}

// The menu's layout sizes the line to its text, as far as the screen allows.
void MainMenu::setScoreLine(const NamedText& line) { window()->Label1->setNamedText(line); }

void MainMenu::paintButton(QPushButton* button, const QColor& color) { ui::setButtonColor(button, color); }

void MainMenu::hideMenu() { window()->hide(); }
void MainMenu::setMenuEnabled(bool enabled) { window()->setEnabled(enabled); }
void MainMenu::hideStepHint() { window()->Label5->hide(); }

void MainMenu::paintStepDone(MenuStep step)
{
    frmMain* w = window();
    QPushButton* button = nullptr;
    // Each menu step maps to its own button, which is painted light blue once the step is done.
    switch (step) {
    case MenuStep::Teams: button = w->cmdTeams; break;
    case MenuStep::Rosters: button = w->cmdRosters; break;
    case MenuStep::StartingLineups: button = w->cmdStartingLineups; break;
    case MenuStep::Coaches: button = w->cmdCoaches; break;
    case MenuStep::Officials: button = w->cmdOfficials; break;
    case MenuStep::RinkTimeAtt: button = w->cmdRinkTimeAtt; break;
    case MenuStep::Conferences: button = w->cmdConferences; break;
    case MenuStep::Next: button = w->cmdNext; break;
    case MenuStep::Stats: button = w->cmdStats; break;
    }
    paintButton(button, ui::kLightBlue);
}

void MainMenu::enableGameCommands()
{
    frmMain* m = window();
    ui::paint(m, ui::kBlue, ui::kWhite);
    QWidget* const enabled[] = {m->cmdCoaches, m->cmdStats, m->cmdDisplay, m->cmdGoalScored, m->cmdNext,
        m->cmdOfficials, m->cmdPenalty, m->cmd3Penalties, m->cmdPenaltyShot, m->cmdConferences,
        m->cmdCoincidental, m->cmdShootout, m->cmdCallRemember, m->cmdPowerPlays, m->cmdShotsOnGoal,
        m->cmdRinkTimeAtt, m->cmdAnnouncements, m->cmdStartingLineups, m->cmdRosters, m->cmdScoringChances,
        m->cmdPrintTally, m->cmdPrint, m->cmdStarters, m->cmdSaveColors, m->cmdForeColors, m->cmdBackColors,
        m->cmdPressReport, m->cmdOvertime, m->cmdPPR, m->cmdStopTimer, m->cmdTimeOut, m->lblTimeOutTimer,
        m->cmdStartTime, m->cmdEndTime, m->cmdPrintRosters};
    // Rosters takes the focus, and the print button, enabled here, gets its blue face.
    for (QWidget* control : enabled) {
        control->setEnabled(true);
        if (control == m->cmdRosters)
            m->cmdRosters->setFocus();
        if (control == m->cmdPrint)
            paintButton(m->cmdPrint, kPrintBlue);
    }
    paintButton(m->cmdTeams, ui::kLightBlue);

    // At a new game the eight setup step buttons are painted yellow, the colour that paintStepDone
    // replaces with light blue.
    if (ctx_.session.NewGameStarted == 1) {
        for (QPushButton* step : {m->cmdCoaches, m->cmdStats, m->cmdOfficials, m->cmdConferences, m->cmdRinkTimeAtt,
                 m->cmdStartingLineups, m->cmdRosters, m->cmdNext})
            paintButton(step, ui::kYellow);
    }

    // Reading the stored times decides whether each time shows its button or its box; the three
    // controls are then enabled again.
    LoadGameEndTime();
    LoadGameStartTime();
    for (QWidget* control : {m->cmdEndTime, m->cmdStartTime, m->cmdPrintRosters})
        control->setEnabled(true);
}

void MainMenu::enableHighSchoolCommands()
{
    window()->cmdOvertime->setEnabled(true);
    window()->cmdPPR->setEnabled(true);
    ctx_.print->optVarsityClick();
}

void MainMenu::showPrintChecklistCommand()
{
    window()->cmdCallRemember->setVisible(true);
    window()->cmdPrint->setVisible(false);
}

void MainMenu::showScoresheetPrinterButton()
{
    // The scoresheet printer button takes the place of the checklist command;
    // showPrintChecklistCommand does the reverse.
    frmMain* w = window();
    w->cmdPrint->setVisible(true);
    w->cmdPrint->setEnabled(true);
    paintButton(w->cmdPrint, ui::kYellow);
    w->cmdCallRemember->setVisible(false);
}

NewGameQuestions& MainMenu::newGameQuestions()
{
    if (!newGame_)
        newGame_ = std::make_unique<NewGameQuestions>(ctx_, *this);
    return *newGame_;
}

void MainMenu::showNewGameQuestion() { newGameQuestions().showNewGame(); }

void MainMenu::clockTick()
{
    LocalDateTime now = ctx_.clock.now();
    window()->lblTime->setText(QString::fromStdString(longTimeText(now)));
    window()->lblDate->setText(QString::fromStdString(longDateText(now)));
}

void MainMenu::cmdEndClick() { ending_->endAfterQuestion(); }

void MainMenu::endHintClick() { endAtOnce(); }

void MainMenu::endAtOnce() { ending_->endAtOnce(); }

void MainMenu::periodLightClick(int period)
{
    // Clicking light 2, for example, makes the period "2", saves it and repaints the lights from
    // it.
    ctx_.session.CurrentPeriod = std::to_string(period);
    SaveCurrentPeriod(ctx_.store, ctx_.session.CurrentPeriod);
    ShowCurrentPeriod();
}

void MainMenu::optOTlightClick()
{
    // The OT light acts as the Overtime button, and the lights are then redrawn from the period
    // that button leaves.
    cmdOvertimeClick();
    ShowCurrentPeriod();
}

void MainMenu::cmdminClick() { cmdRinkTimeAttClick(); }

// The colour chooser starts on the colour it last returned; cancelling it
// leaves every colour as it was.
static std::optional<Rgb> chooseColor(frmMain* menu, std::int32_t& chooserColor)
{
    // The dialog is a child of the menu and is found by its object name, so one chooser is built
    // and then reused.
    auto* dialog = menu->findChild<QColorDialog*>("cdbDialog2");
    if (!dialog) {
        dialog = new QColorDialog(menu);
        dialog->setObjectName("cdbDialog2");
    }
    // The stored number holds red in its low byte, then green, then blue; for example, 0x102030
    // opens on red 0x30, green 0x20 and blue 0x10.
    dialog->setCurrentColor(QColor(chooserColor & 0xFF, (chooserColor >> 8) & 0xFF, (chooserColor >> 16) & 0xFF));
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    QColor chosen = dialog->selectedColor();
    Rgb rgb{chosen.red(), chosen.green(), chosen.blue()};
    // The remembered number changes on every accepted choice, even one that chooseMenuColor then
    // refuses.
    chooserColor = colorNumber(rgb);
    return rgb;
}

static QColor qColorOf(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// A colour chosen for one role, refused when it is the other role's colour.
static void chooseMenuColor(Context& ctx, frmMain* menu, bool (*choose)(MenuColors&, const Rgb&),
    const char* refusal, void (*apply)(frmMain&, const QColor&))
{
    auto chosen = chooseColor(menu, ctx.session.menu.chooserColor);
    if (!chosen)
        return;
    // A refused colour shows the refusal and is not applied to the menu.
    if (!choose(ctx.session.colors, *chosen)) {
        ctx.prompts.notice(refusal);
        return;
    }
    apply(*menu, qColorOf(*chosen));
}

void MainMenu::cmdBackColorsClick()
{
    chooseMenuColor(ctx_, window(), chooseMenuBackColor, "Background Color Cannot Equal Text Color", applyMenuBackColor);
}

void MainMenu::cmdForeColorsClick()
{
    chooseMenuColor(ctx_, window(), chooseMenuTextColor, "Text Color Cannot Equal Background Color", applyMenuTextColor);
}

// Only this button writes the colours to the store; the two choice handlers pass nothing to it.
void MainMenu::cmdSaveColorsClick() { SaveColors(ctx_.store, ctx_.session.colors); }

// The main menu's part of the timeout as the countdown stands.
static void showTimeout(frmMain* w, const Timeout& t)
{
    w->lblTimeOutTimer->setText(QString::fromStdString(t.counterText));
    w->lblTimeOutTimer->setVisible(t.counterVisible);
    // The timeout button and the stop button take turns: one is set visible and the other hidden.
    w->cmdTimeOut->setVisible(!t.stopButtonShown);
    w->cmdStopTimer->setVisible(t.stopButtonShown);
}

void MainMenu::cmdTimeOutClick()
{
    frmMain* w = window();
    // The countdown state lives in the session, so the scoring and penalty windows show the same
    // timeout as the menu.
    StartTimeout(ctx_.session.menu.timeout);
    ui::paintText(w->lblTimeOutTimer, ui::kYellow);
    w->Timer2->start();
    showTimeout(w, ctx_.session.menu.timeout);
    ctx_.scoring->showTimeoutLabels();
    ctx_.penalties->showTimeoutLabels();
}

void MainMenu::timeoutTick()
{
    frmMain* w = window();
    Timeout& t = ctx_.session.menu.timeout;
    // When the countdown reports it has stopped, Timer2 stops and the Overtime button is shown and
    // enabled.
    if (TimeoutTick(t) == TimeoutTickOutcome::Stopped) {
        w->Timer2->stop();
        w->cmdOvertime->show();
        w->cmdOvertime->setEnabled(true);
    }
    showTimeout(w, t);
    ctx_.scoring->showTimeoutLabels();
    ctx_.penalties->showTimeoutLabels();
}

void MainMenu::cmdStopTimerClick()
{
    // Stopping by hand redraws the same three displays that a tick does.
    StopTimer(ctx_.session.menu.timeout);
    showTimeout(window(), ctx_.session.menu.timeout);
    ctx_.scoring->showTimeoutLabels();
    ctx_.penalties->showTimeoutLabels();
}

} // namespace tf
