/*
 * Main-menu commands that open penalty entry: a single penalty, coincidental penalties and the
 * outbreak window. Each one resets the log order state, shows the backdrop and reloads the period
 * lengths and current period, and the penalty controller opens its window, which is then captioned
 * from the session. The single and coincidental commands share prepareSides. All three click the
 * time calculator open when ShowCalculator is 1.
 */
#include "app/main_menu.h"
#include "core/current_period.h"
#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/outbreak_window.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_text.h"
#include "penalties/penalty_window.h"
#include "scoring/entry_lists.h"
#include "setup/setup_controller.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tf {

namespace {

// Player-list heights in twips, a little taller for juniors; they are converted to pixels when the
// penalty window is opened.
constexpr int kPlayerListTwips = 6666;
constexpr int kJuniorsPlayerListTwips = 6983;

// What both commands do to the opened window once it is shown: the visitors
// chosen, the window black, the sides captioned, the default length
// captioned with the game's minor length.
void prepareSides(Context& ctx, frmPenalties* w)
{
    const Session& s = ctx.session;
    w->timerKindPen->start();
    ctx.penalties->chooseSide(Side::Visiting);
    ui::paint(w, ui::kBlack, ui::kWhite);
    ui::setSideCaption(w->optHomeTeam, "(H) ", s.teamNames.HomeTeamName);
    ui::setSideCaption(w->optVisitingTeam, "(V) ", s.teamNames.VisitingTeamName);
    w->opt2Min->setText(QString::fromStdString(PenaltyLengthText(s.setup.MinorPenaltyMinutes)) + " Minutes (Default)");
    // A checked default length gets a white background with black text, like the other default
    // options.
    if (w->opt2Min->isChecked())
        ui::paint(w->opt2Min, ui::kWhite, ui::kBlack);
}

} // namespace

// Penalty commands.
void MainMenu::cmdPenaltyClick()
{
    Session& s = ctx_.session;
    PenaltyController& penalties = *ctx_.penalties;
    s.LogOrderState = 0;
    showBackdrop();
    LoadPeriodLengths();
    penalties.beginEntry();
    ctx_.setup->LoadRinkSetup();
    LoadCurrentPeriod(ctx_.store, s.CurrentPeriod);
    penalties.choosePeriod(s.CurrentPeriod);
    frmPenalties* w = penalties.penaltyWindow();
    // Integer division turns the twips into whole pixels and drops any remainder.
    int twips = s.teams.classification.is(Age::Juniors) ? kJuniorsPlayerListTwips : kPlayerListTwips;
    // Shorter only where the screen leaves no room for it.
    w->lstPenPlayer->setMaximumHeight(twips / ui::kTwipsPerPixel);
    penalties.showPenaltyWindow();
    prepareSides(ctx_, w);
    // The visiting team is named because prepareSides has just chosen the visiting side.
    w->Label5->setNamedText({{s.teamNames.VisitingTeamName, true}});
    ui::paint(w->optMinor, ui::kWhite, ui::kBlack);
    w->optMinor->setText("Minor Penalty (Default)");
    ui::paint(w->optNone, ui::kWhite, ui::kBlack);
    w->optNone->setText("None (Default)");
    if (s.ShowCalculator == 1)
        w->cmdTimeCalculator->click();
    penalties.penaltyOpened();
}

void MainMenu::cmdCoincidentalClick()
{
    Session& s = ctx_.session;
    PenaltyController& penalties = *ctx_.penalties;
    showBackdrop();
    s.LogOrderState = 0;
    LoadPeriodLengths();
    penalties.beginEntry();
    LoadCurrentPeriod(ctx_.store, s.CurrentPeriod);
    penalties.choosePeriod(s.CurrentPeriod);
    frmPenalties* w = penalties.penaltyWindow();
    penalties.showPenaltyWindow();
    // The coincidental-minors type is chosen before prepareSides recaptions and repaints the
    // window.
    penalties.chooseType(w->optCoincidMinors);
    prepareSides(ctx_, w);
    w->Label5->setNamedText({{s.teamNames.VisitingTeamName, true}, {" Players"}});
    if (s.ShowCalculator == 1)
        w->cmdTimeCalculator->click();
    penalties.penaltyOpened();
}

void MainMenu::cmd3PenaltiesClick()
{
    Session& s = ctx_.session;
    PenaltyController& penalties = *ctx_.penalties;
    ctx_.setup->LoadRinkSetup();
    frmPenaltyOutbreak* w = penalties.openOutbreakWindow();
    const double minor = s.setup.MinorPenaltyMinutes;
    // Only a 2- or 1.5-minute minor recaptions the lines; any other length leaves each line's
    // minor caption as the window made it.
    for (const OutbreakLineControls& line : w->lines)
        if (minor == 2.0 || minor == 1.5)
            line.minor->setText(QString::fromStdString(PenaltyLengthText(minor)) + " Min");
    // The backdrop comes up only once the outbreak window is built and captioned, and the window
    // is then shown maximized over it.
    showBackdrop();
    showMaximizedInFront(w);
    s.LogOrderState = 0;
    LoadPeriodLengths();
    LoadCurrentPeriod(ctx_.store, s.CurrentPeriod);
    // The period is applied only when the current period is found in the period list.
    if (ui::chooseText(w->lstPer, QString::fromStdString(s.CurrentPeriod)))
        penalties.outbreakPerClick();
    // Every line starts on a minor, and one outbreakLengthClick then applies that length.
    for (const OutbreakLineControls& line : w->lines)
        line.minor->setChecked(true);
    penalties.outbreakLengthClick();
    w->showTeamCodes(QString::fromStdString(s.teamCodes.HomeTeamCode),
        QString::fromStdString(s.teamCodes.VisitingTeamCode));
    if (s.ShowCalculator == 1)
        w->cmdTimeCalculator->click();
    penalties.outbreakOpened();
}

} // namespace tf
