/*
 * Runs the power-play window, built on first use. It shows each side's goal and penalty counts,
 * plus four boxes of power-play time and attempts that come from the stored files, from the
 * calculator or from typing. boxesAsFilled_ is a snapshot of those boxes taken after every fill,
 * so that keptWindows can tell typed changes from filled ones. Return takes the window's figures
 * into the session summary and writes it, the temp file, the period lengths and the calculator
 * choice, keeping the window up if a write fails. The controller also keeps a notice shown over an
 * empty log, and storeSummaryAfterGameLog recounts and stores the summary with or without the
 * window.
 */
#include "powerplay/power_play_controller.h"

#include "core/file_contents.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/game_time.h"
#include "log/log_controller.h"
#include "log/log_operations.h"
#include "powerplay/power_play_files.h"
#include "powerplay/power_play_window.h"
#include "powerplay/special_teams_tally.h"
#include "setup/period_lengths.h"
#include "setup/setup_controller.h"
#include "store/data_paths.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string text(const QLineEdit* box) { return box->text().toStdString(); }
// A count label's leading number, 0 when it holds none.
std::int16_t number(const QLabel* label)
{
    // Clamped to the 16-bit range before rounding, so 40000 gives 32767 and 2.5 gives 3.
    double value = NumericValue(label->text().toStdString());
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

// Why the calculator leaves the power-play figures as they are.
std::string lengthsNotHeldText()
{
    const std::string file = paths::PeriodLengthsFile;
    // The message names what the file holds when ContentsOfFile can tell, and gives only its name
    // otherwise.
    auto contents = ContentsOfFile(file);
    return "The power-play times and attempts are not counted: the file \"" + file + "\""
        + (contents ? ", which holds " + contents->what + "," : std::string()) + " cannot be read.  "
        + "Enter the lengths in Overtime Setup to have them counted.";
}

// The chosen answer stands out; the other is drawn plainly.
void drawChoice(QRadioButton* chosen, QRadioButton* other)
{
    chosen->setFont(ui::timesFont(12, true));
    ui::paintText(chosen, ui::kYellow);
    other->setFont(ui::timesFont(10));
    ui::paintText(other, ui::kWhite);
}

} // namespace

PowerPlayController::PowerPlayController(Context& ctx) : ctx_(ctx) {}
PowerPlayController::~PowerPlayController() = default;

frmPowerPlays* PowerPlayController::window()
{
    // Built once, on the first call from any method that needs it.
    if (!window_) {
        // Set before connecting and loading, so the window() calls inside formLoad find this
        // window and do not build another.
        window_ = std::make_unique<frmPowerPlays>();
        connectWindow();
        formLoad();
    }
    return window_.get();
}

void PowerPlayController::connectWindow()
{
    frmPowerPlays* w = window_.get();
    connect(w->cmdCalculate, &QPushButton::clicked, this, &PowerPlayController::cmdCalculateClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &PowerPlayController::cmdClearClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &PowerPlayController::cmdReturnClick);
    connect(w->cmdChronology, &QPushButton::clicked, this, &PowerPlayController::cmdChronologyClick);
    // toggled fires for the button turned off as well; only the one turned on acts.
    connect(w->optYesOT, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            overtimeYesSelected();
    });
    connect(w->optmppyes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            autoCalculatorSelected(true);
    });
    connect(w->optmppno, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            autoCalculatorSelected(false);
    });
    // Any pointer movement the window reports hides the menu's hint.
    connect(w, &frmPowerPlays::pointerMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);
}

void PowerPlayController::formLoad()
{
    frmPowerPlays* w = window_.get();
    w->Label1->setNamedText({{ctx_.session.teamNames.HomeTeamName, true}});
    w->Label2->setNamedText({{ctx_.session.teamNames.VisitingTeamName, true}});
    SpecialTeamsSummary& tally = ctx_.session.powerplay.SpecialTeamsTally;
    if (LoadPowerPlayTemp(ctx_.store, tally) == LoadOutcome::Read) {
        w->txthomePPTime->setText(qs(tally.HomePPTimeText));
        w->txtvisitingPPTime->setText(qs(tally.VisitingPPTimeText));
        w->txtHAttptPP->setText(qs(tally.HomePPAttemptsText));
        w->txtVAttptPP->setText(qs(tally.VisitingPPAttemptsText));
    } // else written anew from memory; the boxes keep what they hold
    // Whatever the boxes hold now counts as filled, not typed.
    boxesFilled();
}

std::array<std::string, 4> PowerPlayController::boxTexts()
{
    frmPowerPlays* w = window();
    return {text(w->txthomePPTime), text(w->txtvisitingPPTime), text(w->txtHAttptPP), text(w->txtVAttptPP)};
}

// The boxes hold what their files or the calculator gave them: nothing typed.
void PowerPlayController::boxesFilled() { boxesAsFilled_ = boxTexts(); }

void PowerPlayController::gameCleared()
{
    clearBoxes();
    boxesFilled();
}

KeptWindows PowerPlayController::keptWindows()
{
    // The first test holds only when the window was built and its boxes differ from the snapshot.
    // The last function is Return, whose result tells whether the window could close.
    return {{[this] { return window_ && boxTexts() != boxesAsFilled_; },
        [this] {
            ctx_.menu->showBackdrop();
            showWindow();
        },
        [this] { return cmdReturnClick(); }}};
}

void PowerPlayController::showWindow()
{
    showFittedCentred(window());
}

void PowerPlayController::TallySpecialTeams()
{
    frmPowerPlays* w = window();
    Session& s = ctx_.session;
    clearBoxes();
    w->Label1->setNamedText({{s.teamNames.HomeTeamName, true}});
    w->Label2->setNamedText({{s.teamNames.VisitingTeamName, true}});
    ctx_.menu->showBackdrop();
    ctx_.menu->LoadPeriodLengths();

    // A free first line is read as an empty log: the window is shown disabled, with the notice
    // over it.
    bool emptyLog = IsFreeLine(s.gameLog, 0);
    w->setEnabled(!emptyLog);
    showWindow();
    if (emptyLog)
        showGorP(w);

    // The goal and penalty counts come from the log each time the tally runs.
    countIntoLabels();

    // The stored figures replace the counts in memory; Return takes them from the labels again.
    SpecialTeamsSummary& tally = s.powerplay.SpecialTeamsTally;
    ReadSpecialTeamsSummary(ctx_.store, tally);
    w->txtHAttptPP->setText(qs(tally.HomePPAttemptsText));
    w->txthomePPTime->setText(qs(tally.HomePPTimeText));
    w->txtVAttptPP->setText(qs(tally.VisitingPPAttemptsText));
    w->txtvisitingPPTime->setText(qs(tally.VisitingPPTimeText));
    ui::setButtonColor(w->cmdCalculate, ui::kYellow);

    // A choice of 1 runs the calculator before its button is checked; checking it then fires the
    // toggled handler, which saves the choice again. Any value other than 0 or 1 leaves both
    // buttons as they are.
    ReadPowerPlayRunner(ctx_.store, s.UseAutoPPCalculator);
    if (s.UseAutoPPCalculator == 1) {
        cmdCalculateClick();
        w->optmppyes->setChecked(true);
    } else if (s.UseAutoPPCalculator == 0) {
        w->optmppno->setChecked(true);
    }
    // Taken last, so figures the calculator put in count as filled.
    boxesFilled();
}

void PowerPlayController::countIntoLabels()
{
    Session& s = ctx_.session;
    SpecialTeamsSummary& tally = s.powerplay.SpecialTeamsTally;
    CountSpecialTeams(s.gameLog, s.overflowLog, s.teamCodes, tally);
    frmPowerPlays* w = window();
    // Counts are shown as whole numbers; the minutes come as texts.
    auto show = [](QLabel* label, std::int16_t value) { label->setText(QString::number(value)); };
    show(w->lblHENG, tally.HomeENGoals);
    show(w->lblVENG, tally.VisitingENGoals);
    show(w->lblHSHG, tally.HomeSHGoals);
    show(w->lblVSHG, tally.VisitingSHGoals);
    show(w->lblHPPG, tally.HomePPGoals);
    show(w->lblVPPG, tally.VisitingPPGoals);
    show(w->lblHPen, tally.HomePenaltyCount);
    show(w->lblVPen, tally.VisitingPenaltyCount);
    w->lblHPenMin->setText(qs(tally.HomePenaltyMinutesText));
    w->lblVPenMin->setText(qs(tally.VisitingPenaltyMinutesText));
}

// The calculator counts with the period lengths the program holds: while it
// has none (their file left as it is since the start, none entered), the
// figures keep what they hold.
bool PowerPlayController::lengthsKnown() const { return ctx_.session.lengths.held; }

// Without period lengths, the notice appears once per controller and the boxes keep their texts.
void PowerPlayController::cmdCalculateClick()
{
    window();
    if (!lengthsKnown()) {
        if (!toldLengthsNotHeld_)
            ctx_.prompts.notice(lengthsNotHeldText());
        toldLengthsNotHeld_ = true;
        return;
    }
    // Boxes are cleared, refilled from the figures and snapshot in this order, so a calculated
    // fill never looks typed.
    clearBoxes();
    calculate();
    DisplayPPTimes();
    boxesFilled();
}

void PowerPlayController::calculate()
{
    Session& s = ctx_.session;
    // figures_ keeps the result for DisplayPPTimes and SetPowerPlayTexts.
    figures_ = CalculatePowerPlays(s.gameLog, s.overflowLog, s.teamCodes, s.lengths);
    // A game won in overtime ends at the winning goal; Return stores that length.
    s.lengths.GameLengthSeconds = figures_.gameEnd;

    // A penalty text without its parenthesis has no length: show the scorekeeper the log.
    for (int line = 0; line < GameLogGrid::kLines; ++line) {
        const std::string& penalty = s.gameLog.cell(line, logcol::PenaltyTypeLength);
        // One such line is enough; the help is shown once per calculation.
        if (!penalty.empty() && LacksLengthParenthesis(penalty)) {
            ctx_.log->showPenaltyHelp();
            break;
        }
    }
}

void PowerPlayController::DisplayPPTimes()
{
    frmPowerPlays* w = window();
    w->txtHAttptPP->setText(QString::number(figures_.HomePPAttempts));
    // For example, 245 seconds shows as "4:05".
    w->txthomePPTime->setText(qs(PowerPlayTimeText(figures_.HomePPSeconds)));
    w->txtVAttptPP->setText(QString::number(figures_.VisitingPPAttempts));
    w->txtvisitingPPTime->setText(qs(PowerPlayTimeText(figures_.VisitingPPSeconds)));
}

void PowerPlayController::clearBoxes()
{
    frmPowerPlays* w = window();
    for (QLineEdit* box : {w->txtHAttptPP, w->txtVAttptPP, w->txthomePPTime, w->txtvisitingPPTime})
        box->clear();
}

void PowerPlayController::cmdClearClick() { clearBoxes(); }

// The four power-play boxes are taken as typed; the counts are read back from their labels as
// numbers, and the minutes as texts.
void PowerPlayController::takeSummaryFromWindow()
{
    frmPowerPlays* w = window();
    SpecialTeamsSummary& tally = ctx_.session.powerplay.SpecialTeamsTally;
    tally.HomePPTimeText = text(w->txthomePPTime);
    tally.VisitingPPTimeText = text(w->txtvisitingPPTime);
    tally.HomePPAttemptsText = text(w->txtHAttptPP);
    tally.VisitingPPAttemptsText = text(w->txtVAttptPP);
    tally.HomePPGoals = number(w->lblHPPG);
    tally.VisitingPPGoals = number(w->lblVPPG);
    tally.HomeSHGoals = number(w->lblHSHG);
    tally.VisitingSHGoals = number(w->lblVSHG);
    tally.HomeENGoals = number(w->lblHENG);
    tally.VisitingENGoals = number(w->lblVENG);
    tally.HomePenaltyCount = number(w->lblHPen);
    tally.VisitingPenaltyCount = number(w->lblVPen);
    tally.HomePenaltyMinutesText = w->lblHPenMin->text().toStdString();
    tally.VisitingPenaltyMinutesText = w->lblVPenMin->text().toStdString();
}

void PowerPlayController::takeAutoCalculatorChoice()
{
    frmPowerPlays* w = window();
    // When neither button is checked, the choice keeps its value, and it is saved either way.
    if (w->optmppno->isChecked())
        ctx_.session.UseAutoPPCalculator = 0;
    if (w->optmppyes->isChecked())
        ctx_.session.UseAutoPPCalculator = 1;
    SavePowerPlayRunner(ctx_.store, ctx_.session.UseAutoPPCalculator);
}

bool PowerPlayController::cmdReturnClick()
{
    frmPowerPlays* w = window();
    Session& s = ctx_.session;
    // Collects failures of the writes below; every one of them is tried before it is asked.
    SaveWatch written(ctx_.store);
    takeSummaryFromWindow();
    SaveSpecialTeamsSummary(ctx_.store, s.powerplay.SpecialTeamsTally);
    SavePowerPlayTemp(ctx_.store, s.powerplay.SpecialTeamsTally);
    SavePeriodLengths(ctx_.store, s.lengths);
    takeAutoCalculatorChoice();
    if (written.keepsWindow())
        return false; // what could not be written stays in front, to be tried again
    // The snapshot is retaken only after the writes stand, so a kept window still reports its
    // typed changes.
    boxesFilled();
    w->hide();
    // The notice closes with this window only when it stands over it.
    closeGorPOver(w);
    ctx_.menu->hideBackdrop();
    ctx_.menu->showMenu();
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

void PowerPlayController::cmdChronologyClick()
{
    ctx_.log->showLogWindows();
    takeAutoCalculatorChoice();
}

// Returns without writing anything when no period lengths are held.
void PowerPlayController::storeSummaryAfterGameLog()
{
    Session& s = ctx_.session;
    SpecialTeamsSummary& tally = s.powerplay.SpecialTeamsTally;
    if (!lengthsKnown())
        return;
    // The calculator runs whatever the automatic-calculator flag holds: that
    // flag decides only whether opening the window runs it.
    if (window_) {
        countIntoLabels();
        // This clears, recalculates and refills the boxes, so any typed figures are replaced
        // before the summary takes them.
        cmdCalculateClick();
        takeSummaryFromWindow();
    } else {
        // The window is not built: the figures go straight into the summary.
        CountSpecialTeams(s.gameLog, s.overflowLog, s.teamCodes, tally);
        calculate();
        SetPowerPlayTexts(figures_, tally);
    }
    SaveSpecialTeamsSummary(ctx_.store, tally);
}

void PowerPlayController::optYesOTClick() { window()->optYesOT->setChecked(true); }

void PowerPlayController::overtimeYesSelected()
{
    frmPowerPlays* w = window();
    ctx_.session.setup.PeriodSetupCaller = "PowerPlays";
    w->setEnabled(false);
    // This window stays disabled until returnFromPeriodLengths enables it again.
    ctx_.setup->showPeriodLengths("PowerPlays", w);
    ReadPeriodLengths(ctx_.store, ctx_.session.lengths);
    ui::paintText(w->optNoOT, ui::kWhite);
    ui::paintText(w->optYesOT, ui::kYellow);
    // When that option was not chosen yet, its handler makes the game setup
    // window the one the period lengths return to.
    ctx_.setup->selectPeriodOption(PeriodOption::Other);
}

void PowerPlayController::returnFromPeriodLengths()
{
    window()->setEnabled(true);
    showWindow();
}

void PowerPlayController::optmppyesClick() { window()->optmppyes->setChecked(true); }

void PowerPlayController::autoCalculatorSelected(bool yes)
{
    frmPowerPlays* w = window();
    if (yes)
        drawChoice(w->optmppyes, w->optmppno);
    else
        drawChoice(w->optmppno, w->optmppyes);
    // The choice is written as soon as it is made, not only on Return.
    ctx_.session.UseAutoPPCalculator = yes ? 1 : 0;
    SavePowerPlayRunner(ctx_.store, ctx_.session.UseAutoPPCalculator);
}

void PowerPlayController::showGorP(QWidget* over)
{
    // The notice is built and connected once and then reused.
    if (!notice_) {
        notice_ = std::make_unique<frmGorP>();
        connect(notice_->Command1, &QPushButton::clicked, this, &PowerPlayController::noticeOK);
        closeActsAs(notice_.get(), notice_->Command1);
    }
    // Remembered so closeGorP can enable again the widget the notice stood over.
    noticeOver_ = over;
    waitOver(notice_.get(), over);
    showCentred(notice_.get());
}

void PowerPlayController::closeGorP()
{
    // Callers check notice_ first, and the notice's own button exists only once notice_ does.
    notice_->hide();
    if (noticeOver_)
        noticeOver_->setEnabled(true);
    // This window is enabled as well, whichever widget the notice stood over.
    if (window_)
        window_->setEnabled(true);
}

void PowerPlayController::closeGorPOver(QWidget* over)
{
    // Leaves open a notice that stands over another window.
    if (notice_ && notice_->isVisible() && noticeOver_ == over)
        closeGorP();
}

void PowerPlayController::closeGorPAfterEntry()
{
    if (notice_ && notice_->isVisible())
        closeGorP();
}

void PowerPlayController::noticeOK()
{
    closeGorP();
    // An entry confirmed while the notice stood, over the log or over this
    // window, must not stay only in memory behind the menu.
    if (!IsFreeLine(ctx_.session.gameLog, 0) && !LogIsSaved(ctx_.session, ctx_.store)) {
        ctx_.log->showLogWindows();
        ctx_.log->cmdReturnClick();
        return;
    }
    // With the log saved, or its first line free, the menu comes back directly.
    ctx_.menu->showMenu();
}

} // namespace tf
