/*
 * Runs the penalty entry flow. It creates the entry window, the confirmation, the pair prompt and
 * the instruction box on first use, connects their controls, and turns clicks into session changes
 * and penalty-logic calls. Return hides the entry window, runs EnterPenalty, fills and shows the
 * confirmation, and may ask for a second penalty. Enter writes the confirmed penalties into the
 * game log and unloads both windows. The edit buttons go back to the entry window, and Cancel
 * drops the entry. Option handlers repaint each frame around its chosen option. standingEntries
 * lists, for the end of the program, entries not yet in the log, each with an action that shows it
 * again.
 */
#include "penalties/penalty_controller.h"

#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "penalties/outbreak_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_text.h"
#include "penalties/penalty_window.h"
#include "penalties/pointer_areas.h"
#include "penalties/verify_penalty_window.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_entry.h"
#include "scoring/goal_lines.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tf {

namespace {

// Where the hint window stands for these windows, in twips of the screen.
constexpr int kParkedHintLeft = 10995;
constexpr int kParkedHintTop = 3105;
// Where the hint about a missing expired time opens over the confirmation.
constexpr int kTimeHintLeft = 7000;
constexpr int kTimeHintTop = 7000;

// If the chosen side's roster has fewer alternates than this, sideClick shows the notice to create
// game rosters.
constexpr int kFewestAlternates = 4;
// Put at the top of every player list, so a penalty can go to the bench.
constexpr const char* kBenchPenalty = "00 Bench Penalty";
constexpr int kInstructionsPlace = 67; // 1000 twips from the screen's left and top

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The chosen option of a frame black on white, the others white on black.
void paintFrame(QRadioButton* chosen, const QList<QRadioButton*>& options)
{
    // Every option other than the chosen one is repainted too, so a previous choice goes back to
    // white on black.
    for (QRadioButton* option : options)
        if (option == chosen)
            ui::paint(option, ui::kWhite, ui::kBlack);
        else
            ui::paint(option, ui::kBlack, ui::kWhite);
}

// Selects an option from code and runs its handler, as a click does.
void select(QRadioButton* option, const std::function<void()>& handler)
{
    // setChecked does not emit clicked, the signal the handlers are connected to, so the handler
    // is run by hand.
    option->setChecked(true);
    handler();
}

void showLabel(QLabel* label, const std::string& text, double points = 0)
{
    label->setText(qs(text));
    // A points value of zero or less, the default, keeps the label's font size; the confirmation's
    // penalty lines pass their own size.
    if (points > 0) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
}

} // namespace

PenaltyController::PenaltyController(Context& ctx) : ctx_(ctx) {}
PenaltyController::~PenaltyController() = default;

// ---------------------------------------------------------------------------
// The penalty entry window

frmPenalties* PenaltyController::penaltyWindow()
{
    // Loads the window on first use, so every caller that goes through here gets a connected
    // window.
    if (!penalties_)
        loadPenaltyWindow();
    return penalties_.get();
}

void PenaltyController::loadPenaltyWindow()
{
    penalties_ = std::make_unique<frmPenalties>();
    frmPenalties* w = penalties_.get();
    connect(w->optHomeTeam, &QRadioButton::clicked, this, [this] { sideClick(Side::Home); });
    connect(w->optVisitingTeam, &QRadioButton::clicked, this, [this] { sideClick(Side::Visiting); });
    connect(w->lstPer, &QListWidget::itemClicked, this, &PenaltyController::lstPerClick);
    // Picking a penalty or a player moves the keyboard to Return.
    connect(w->lstPenalty, &QListWidget::itemClicked, this, [w] { w->cmdReturn->setFocus(); });
    connect(w->lstPenPlayer, &QListWidget::itemClicked, this, [w] { w->cmdReturn->setFocus(); });
    for (QRadioButton* option : w->typeOptions())
        connect(option, &QRadioButton::clicked, this, [this, option] { typeClick(option); });
    for (QRadioButton* option : {w->opt2Min, w->opt5Min})
        connect(option, &QRadioButton::clicked, this, [this, option] { lengthClick(option); });
    for (QRadioButton* option : w->extrasOptions())
        connect(option, &QRadioButton::clicked, this, [this, option] { extrasClick(option); });
    connect(w->cmdTimeCalculator, &QPushButton::clicked, this, &PenaltyController::cmdTimeCalculatorClick);
    connect(w->timerKindPen, &QTimer::timeout, this, &PenaltyController::timerKindPenTimer);
    connect(w->cmdReturn, &QPushButton::clicked, this, &PenaltyController::cmdReturnClick);
    connect(w->cmdCancel, &QPushButton::clicked, this, &PenaltyController::cmdCancelClick);
    connect(w->cmdEndTime, &QPushButton::clicked, this, &PenaltyController::SetGameEndTime);
    connect(w->cmdTimeOut, &QPushButton::clicked, this, &PenaltyController::StartTimeoutTimer);
    connect(w->pointer, &PointerAreas::overBareSurface, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdCancel);

    // The load handler.
    w->timerKindPen->start();
    ctx_.menu->backdrop()->setEnabled(false);
    // Each default is set through its handler, so frame colours and PenaltyExtras match the
    // options from the start: no extras, the minor length, then the minor type.
    select(w->optNone, [this, w] { extrasClick(w->optNone); });
    select(w->opt2Min, [this, w] { lengthClick(w->opt2Min); });
    ui::paintText(w->opt2Min, ui::kYellow);
    select(w->optMinor, [this, w] { typeClick(w->optMinor); });
    ui::paintText(w->optMinor, ui::kYellow);
    // Until a side is chosen, the player heading names the visiting team.
    w->Label5->setNamedText({{ctx_.session.teamNames.VisitingTeamName, true}, {" Player"}});
    showTimeoutLabels();
}

void PenaltyController::showPenaltyWindow()
{
    showMaximizedInFront(penaltyWindow());
}

void PenaltyController::unloadPenaltyWindow()
{
    // The blink timer is stopped before the window is unloaded.
    if (penalties_)
        penalties_->timerKindPen->stop();
    unloadWindow(penalties_);
}

void PenaltyController::choosePeriod(const std::string& period)
{
    // The period is stored only when the text was found in the list.
    if (ui::chooseText(penaltyWindow()->lstPer, qs(period)))
        lstPerClick();
}

void PenaltyController::chooseSide(Side side)
{
    frmPenalties* w = penaltyWindow();
    select(side == Side::Home ? w->optHomeTeam : w->optVisitingTeam, [this, side] { sideClick(side); });
}

void PenaltyController::chooseType(QRadioButton* typeOption)
{
    select(typeOption, [this, typeOption] { typeClick(typeOption); });
}

void PenaltyController::sideClick(Side side)
{
    frmPenalties* w = penalties_.get();
    bool home = side == Side::Home;
    QRadioButton* chosen = home ? w->optHomeTeam : w->optVisitingTeam;
    // A click that leaves the option unchecked changes nothing.
    if (!chosen->isChecked())
        return;
    ui::paintSides(chosen, home ? w->optVisitingTeam : w->optHomeTeam);
    w->Label5->setNamedText({{TeamNameOf(side, ctx_.session.teamNames), true}});
    SideRoster roster = ReadSideRoster(ctx_.store, home);
    // The list becomes the bench line followed by the roster sorted by SortedPlayerTexts; the
    // roster is read again on every side click.
    std::vector<std::string> players = SortedPlayerTexts(roster);
    players.insert(players.begin(), kBenchPenalty);
    ui::fillList(w->lstPenPlayer, players);
    if (roster.alternates.size() < kFewestAlternates)
        ctx_.menu->showMustCreateGameRosters(w);
}

void PenaltyController::lstPerClick()
{
    ui::storeChosenPeriod(penalties_->lstPer, ctx_.session.CurrentPeriod, ctx_.store);
}

void PenaltyController::typeClick(QRadioButton* option)
{
    frmPenalties* w = penalties_.get();
    // The three pair kinds go to pairKindClick before the checked test, so that the instruction
    // box opens even when the option is clicked again.
    if (option == w->optDoubleMinor || option == w->optCoincidMinors || option == w->optCoincidMajors) {
        pairKindClick(option);
        return;
    }
    if (!option->isChecked())
        return;
    // Minor forces the minor length and Major forces the five-minute one, each then painted as
    // chosen in its frame.
    if (option == w->optMinor) {
        select(w->opt2Min, [this, w] { lengthClick(w->opt2Min); });
        paintFrame(w->opt2Min, {w->opt2Min, w->opt5Min});
        paintFrame(w->optMinor, w->typeOptions());
    } else if (option == w->optMajor) {
        paintFrame(w->optMajor, w->typeOptions());
        paintFrame(w->opt5Min, {w->opt2Min, w->opt5Min});
        select(w->opt5Min, [this, w] { lengthClick(w->opt5Min); });
    }
}

void PenaltyController::pairKindClick(QRadioButton* option)
{
    frmPenalties* w = penalties_.get();
    const TeamNames& names = ctx_.session.teamNames;
    if (option->isChecked())
        paintFrame(option, w->typeOptions());
    // Coincidental majors always take five minutes: the option is painted as chosen and selected
    // through lengthClick.
    if (option == w->optCoincidMajors) {
        ui::paint(w->opt5Min, ui::kWhite, ui::kBlack);
        select(w->opt5Min, [this, w] { lengthClick(w->opt5Min); });
    }
    if (option == w->optCoincidMinors)
        ctx_.menu->showHint("DOUBLE MINORS must be entered as two separate minor penalties", w);

    // The box is created and connected once and kept; every pair kind click rewrites all three
    // texts.
    if (!instructions_) {
        instructions_ = std::make_unique<frmCoincidentalPenalties>();
        connect(instructions_->Command1, &QPushButton::clicked, this, &PenaltyController::instructionsOKClick);
        closeActsAs(instructions_.get(), instructions_->Command1);
    }
    frmCoincidentalPenalties* box = instructions_.get();
    const NamedText firstOnVisitors = {
        {"First, select and 'Enter' the penalty on "}, {names.VisitingTeamName, true}, {"  (Set as Default)"}};
    const TextPiece home = {names.HomeTeamName, true};
    // Only the three pair options reach this method, so the last branch is coincidental majors.
    if (option == w->optDoubleMinor) {
        box->Label3->setText("Multiple Penalties");
        box->Label2->setText("First, select and 'Enter' the first penalty and then...");
        box->Label1->setText("...you will be prompted to 'Enter' the second penalty... ");
    } else if (option == w->optCoincidMinors) {
        box->Label3->setText("Coincidental Minors");
        box->Label2->setNamedText(firstOnVisitors);
        box->Label1->setNamedText(
            {{"'Enter'...and then you will be prompted to 'Enter' the second penalty... on "}, home});
    } else {
        box->Label3->setText("Coincidental Majors");
        box->Label2->setNamedText(firstOnVisitors);
        box->Label1->setNamedText(
            {{"...'Enter'and then you will be prompted to 'Enter' the second penalty... on "}, home});
    }
    // Refits the box to the new texts before it is placed and shown.
    box->adjustSize();
    box->move(kInstructionsPlace, kInstructionsPlace);
    // It instructs this entry window only, and goes when the window goes.
    serveWindow(box, w);
    showInFront(box);
}

void PenaltyController::instructionsOKClick()
{
    // The box is hidden, not unloaded, so the next pair kind click reuses it.
    instructions_->hide();
    // The entry window it instructs takes the keyboard back.
    if (penalties_ && penalties_->isVisible())
        showPenaltyWindow();
}

void PenaltyController::lengthClick(QRadioButton* option)
{
    if (option->isChecked())
        paintFrame(option, {penalties_->opt2Min, penalties_->opt5Min});
}

void PenaltyController::extrasClick(QRadioButton* option)
{
    frmPenalties* w = penalties_.get();
    if (!option->isChecked())
        return;
    // Maps each extras option to the code stored in PenaltyExtras; the None option stores an empty
    // string.
    const std::pair<QRadioButton*, const char*> codes[] = {
        {w->optNone, ""},
        {w->optAdd10Minutes, extras::TenMinutes},
        {w->optAddGameMC, extras::GameMisconduct},
        {w->optAddGameDQ, extras::GameDisqualification},
        {w->optAddGameEJ, extras::GameEjection},
    };
    for (const auto& [extrasOption, code] : codes)
        if (extrasOption == option)
            ctx_.session.penalties.PenaltyExtras = code;
    paintFrame(option, w->extrasOptions());
}

PenaltyChoices PenaltyController::choices() const
{
    const frmPenalties* w = penalties_.get();
    PenaltyChoices c;
    // Side::None when neither side option is checked.
    c.side = w->optHomeTeam->isChecked() ? Side::Home : w->optVisitingTeam->isChecked() ? Side::Visiting : Side::None;
    c.player = ui::chosenString(w->lstPenPlayer);
    c.infraction = ui::chosenString(w->lstPenalty);
    c.period = ui::chosenString(w->lstPer);
    c.minutes = ui::chosenString(w->lstGoalMin);
    c.seconds = ui::chosenString(w->lstGoalSec);
    const std::pair<QRadioButton*, PenaltyType> types[] = {
        {w->optMinor, PenaltyType::Minor},
        {w->optMajor, PenaltyType::Major},
        {w->optDoubleMinor, PenaltyType::DoubleMinor},
        {w->optCoincidMinors, PenaltyType::CoincidentalMinors},
        {w->optCoincidMajors, PenaltyType::CoincidentalMajors},
    };
    // The type stays at PenaltyChoices' default when no type option is checked.
    for (const auto& [option, type] : types)
        if (option->isChecked())
            c.type = type;
    // A checked five-minute option wins over the minor one; with neither checked the length is
    // None.
    c.length = w->opt5Min->isChecked() ? LengthChoice::Five
        : w->opt2Min->isChecked()      ? LengthChoice::Minor
                                       : LengthChoice::None;
    return c;
}

void PenaltyController::cmdReturnClick()
{
    frmPenalties* w = penalties_.get();
    Session& s = ctx_.session;
    ctx_.menu->showBackdrop();
    // The verify window is fetched after the hide, so a first-time creation happens behind the
    // backdrop.
    w->hide(); // it stays loaded behind the confirmation
    frmVerifyPenalty* v = verifyWindow();
    w->timerKindPen->stop();

    // With MinorOption::Minutes2 the minor length is forced back to 2.0 before EnterPenalty reads
    // it, e.g. a stored 1.5 becomes 2.
    if (s.setup.options.minor == MinorOption::Minutes2)
        s.setup.MinorPenaltyMinutes = 2.0;
    PenaltyEnterResult result = EnterPenalty(s.penalties, choices(), s.teamNames, s.setup.MinorPenaltyMinutes);
    // EnterPenalty has just rebuilt the confirmation state, so the labels are filled from it
    // before the window is shown.
    showConfirmation();
    showFittedCentred(v);
    v->cmdEnter->setFocus();
    // The prompt opens over the shown confirmation, which the prompt is tied to.
    if (result.prompt)
        askForSecondPenalty(*result.prompt);
    if (result.refreshLights)
        ctx_.menu->ShowCurrentPeriod();
}

void PenaltyController::askForSecondPenalty(const NamedText& text)
{
    // Both windows are disabled so that only the prompt takes input until its OK.
    penalties_->setEnabled(false);
    verify_->setEnabled(false);
    // Each prompt is new; a previous one held here is destroyed by the assignment.
    prompt_ = std::make_unique<frmMessageBox1>();
    connect(prompt_->cmdOK, &QPushButton::clicked, this, &PenaltyController::promptOKClick);
    // It has no other way out than its OK.
    closeActsAs(prompt_.get(), prompt_->cmdOK);
    serveWindow(prompt_.get(), verify_.get());
    prompt_->Label1->setNamedText(text);
    prompt_->adjustSize();
    showCentred(prompt_.get());
}

void PenaltyController::promptOKClick()
{
    // The prompt goes first; the side of the first penalty counts as visiting unless home is
    // checked.
    unloadWindow(prompt_);
    frmPenalties* w = penaltyWindow();
    Side chosen = w->optHomeTeam->isChecked() ? Side::Home : Side::Visiting;
    Side side = SecondPenaltySide(ctx_.session.penalties, choices().type, chosen);
    verify_->hide(); // behind the entry window until its next Enter
    showPenaltyWindow();
    // Both windows are enabled again; chooseSide runs sideClick so that the player list is
    // refilled for the side of the second penalty.
    w->setEnabled(true);
    verify_->setEnabled(true);
    chooseSide(side);
}

void PenaltyController::cmdCancelClick()
{
    CancelPenaltyEntry(ctx_.session.penalties);
    if (verify_) {
        // The confirmation is refilled from the state CancelPenaltyEntry leaves before it is
        // hidden, so a later showing starts from that state.
        showConfirmation();
        verify_->hide();
    }
    ctx_.menu->showMenu();
    unloadPenaltyWindow();
}

void PenaltyController::cmdTimeCalculatorClick()
{
    frmPenalties* w = penaltyWindow();
    // Target 0 sends the calculator's result into the entry window's minute and second lists.
    openCalculator(0, w->lstPer, w->lstGoalMin, w->lstGoalSec);
}

void PenaltyController::openCalculator(std::int16_t target, const QListWidget* periods, QListWidget* minutes,
    QListWidget* seconds)
{
    ctx_.log->OpenTimeCalculator(CalculatorTarget::lists(target, minutes, seconds), ui::chosenString(periods));
}

void PenaltyController::timerKindPenTimer() { ctx_.log->blinkCalculator(ctx_.session.scoring.CalcFlashCount); }

void PenaltyController::SetGameEndTime() { ctx_.menu->StampGameEndTime(); }

void PenaltyController::StartTimeoutTimer() { ctx_.menu->cmdTimeOutClick(); }

void PenaltyController::minorLengthChanged(double MinorPenaltyMinutes)
{
    if (penalties_)
        penalties_->opt2Min->setText(qs(PenaltyLengthText(MinorPenaltyMinutes) + " Minutes"));
}

void PenaltyController::currentPeriodChanged()
{
    if (!penalties_)
        return;
    // Signals are blocked while the list follows the session's period, so the change is not
    // handled as a user choice.
    QSignalBlocker block(penalties_->lstPer);
    ui::chooseText(penalties_->lstPer, qs(ctx_.session.CurrentPeriod));
}

void PenaltyController::showTimeoutLabels()
{
    const Timeout& timeout = ctx_.session.menu.timeout;
    if (penalties_)
        ui::showTimeoutLabel(penalties_->lblTimeOut, timeout.entryLabels[kPenaltyWindow]);
    if (verify_)
        ui::showTimeoutLabel(verify_->lblTimeOut, timeout.entryLabels[kVerifyPenaltyWindow]);
}

// ---------------------------------------------------------------------------
// The confirmation

frmVerifyPenalty* PenaltyController::verifyWindow()
{
    // Created, connected and filled once; later calls return the same window until it is unloaded.
    if (!verify_) {
        verify_ = std::make_unique<frmVerifyPenalty>();
        connectVerifyWindow();
        showConfirmation();
        showTimeoutLabels();
    }
    return verify_.get();
}

void PenaltyController::connectVerifyWindow()
{
    frmVerifyPenalty* v = verify_.get();
    connect(v->cmdEnter, &QPushButton::clicked, this, &PenaltyController::cmdEnterClick);
    connect(v->cmdeditplayer1, &QPushButton::clicked, this, &PenaltyController::cmdeditplayer1Click);
    connect(v->cmdeditplayer2, &QPushButton::clicked, this, &PenaltyController::cmdeditplayer2Click);
    connect(v->cmdEdittime, &QPushButton::clicked, this, &PenaltyController::cmdEdittimeClick);
    connect(v->cmdCancel, &QPushButton::clicked, this, &PenaltyController::verifyCancelClick);
    connect(v->cmdEndTime, &QPushButton::clicked, this, &PenaltyController::SetGameEndTime);
    connect(v->cmdTimeOut, &QPushButton::clicked, this, &PenaltyController::StartTimeoutTimer);
    // Moving over an area may show the missing-time hint; bare surface hides and parks it.
    connect(v->pointer, &PointerAreas::overArea, this, &PenaltyController::Label2MouseMove);
    connect(v->pointer, &PointerAreas::overBareSurface, this, &PenaltyController::parkHint);
    closeActsAs(v, v->cmdCancel);
}

void PenaltyController::unloadVerifyWindow() { unloadWindow(verify_); }

void PenaltyController::beginEntry()
{
    BeginPenaltyEntry(ctx_.session.penalties);
    // The confirmation is refreshed only if it exists, since showConfirmation reads verify_
    // without a check.
    if (verify_)
        showConfirmation();
}

void PenaltyController::showConfirmation()
{
    // Requires verify_ to exist; every caller creates it or checks it first.
    frmVerifyPenalty* v = verify_.get();
    const PenaltyConfirmation& c = ctx_.session.penalties.confirmation;
    showLabel(v->lblPer, c.period);
    showLabel(v->lblTime, c.time);
    showLabel(v->lblPenType1, c.typeLabel);
    v->lblTeam1->setNamedText({{c.first.team, true}});
    v->lblPlayer1->setNamedText({{c.first.player, true}});
    showLabel(v->lblPenalty1, c.first.text, c.first.points);
    v->lblTeam2->setNamedText({{c.second.team, true}});
    v->lblPlayer2->setNamedText({{c.second.player, true}});
    showLabel(v->lblPenalty2, c.second.text, c.second.points);
    // When no second penalty is present, the confirmation shows the first one alone.
    v->showAlone(!c.second.present());
    v->cmdeditplayer1->setNamedText(c.editPlayer1Caption);
    v->cmdeditplayer1->setVisible(c.editPlayer1Shown);
    v->cmdeditplayer2->setNamedText(c.editPlayer2Caption);
    v->cmdeditplayer2->setVisible(c.editPlayer2Shown);
}

void PenaltyController::cmdEnterClick()
{
    Session& s = ctx_.session;
    std::optional<std::vector<LogLine>> places =
        WriteConfirmedPenalties(s.penalties, s.gameLog, s.overflowLog, s.teamCodes);
    // No result means the game log is full; an empty list means nothing was written.
    if (!places) {
        // No used line may be overwritten: the entry stays to be cancelled.
        ctx_.prompts.notice(kGameLogFullText);
        return;
    }
    if (places->empty()) // nothing was entered
        return;
    // The log's entry cell becomes the time cell of the last line written.
    s.LogOrderState = 1;
    s.scoring.LogEntryCell = static_cast<std::int16_t>(TimeCellOf(places->back()));
    bool intoOverflow = std::any_of(places->begin(), places->end(), [](const LogLine& p) { return p.overflow; });

    LogController& log = *ctx_.log;
    log.display()->setEnabled(true);
    unloadPenaltyWindow();
    unloadVerifyWindow();
    log.showAfterEntry(intoOverflow);
    log.display()->cmdOverFlow->setVisible(!IsFreeLine(s.overflowLog, 0));
    // When any line went into the overflow log, the log opens for it, and the focus and period
    // refresh are skipped.
    if (!intoOverflow) {
        log.display()->cmdReturn->setFocus();
        ctx_.menu->ShowCurrentPeriod();
    }
}

void PenaltyController::cmdeditplayer1Click()
{
    FirstPenaltyChoices again = EditFirstPenalty(ctx_.session.penalties);
    ctx_.menu->showBackdrop();
    verify_->hide();
    frmPenalties* w = penaltyWindow();
    // The side is chosen first, because sideClick refills the player list that chooseText then
    // searches.
    if (again.side != Side::None)
        chooseSide(again.side);
    ui::chooseText(w->lstPenPlayer, qs(again.player));
    ui::chooseText(w->lstPenalty, qs(again.infraction));
    showPenaltyWindow();
}

void PenaltyController::cmdeditplayer2Click()
{
    EditSecondPenalty(ctx_.session.penalties);
    ctx_.menu->showBackdrop();
    verify_->hide();
    showPenaltyWindow();
}

void PenaltyController::cmdEdittimeClick()
{
    ctx_.menu->showBackdrop();
    verify_->hide();
    showPenaltyWindow();
    // click() emits clicked, so the calculator opens as if pressed, over the entry window just
    // shown.
    penalties_->cmdTimeCalculator->click();
}

void PenaltyController::verifyCancelClick()
{
    // Unlike the entry window's Cancel, this one unloads both windows.
    CancelPenaltyEntry(ctx_.session.penalties);
    ctx_.menu->showMenu();
    unloadPenaltyWindow();
    unloadVerifyWindow();
}

void PenaltyController::Label2MouseMove()
{
    // The hint shows only while the confirmation's time label holds just ":".
    if (verify_->lblTime->text() == ":") {
        ctx_.menu->placeHint(kTimeHintLeft, kTimeHintTop);
        ctx_.menu->showHint(" 'Edit Time' to Enter the Expired Time", verify_.get());
    }
}

// Crossing the bare surface of the confirmation or the three-or-more window
// hides the hint and parks it where the next hint of these windows opens.
void PenaltyController::parkHint()
{
    ctx_.menu->hideHint();
    ctx_.menu->placeHint(kParkedHintLeft, kParkedHintTop);
}

// What stands in the entry windows when the program is to end.

void PenaltyController::penaltyOpened() { penaltyAsOpened_.take(penalties_.get()); }
// Each snapshot records the window as it was when opened; differIn later tells whether anything in
// it has changed.
void PenaltyController::outbreakOpened() { outbreakAsOpened_.take(outbreak_.get()); }

StandingEntries PenaltyController::standingEntries()
{
    const PenaltyState& state = ctx_.session.penalties;
    const PenaltyConfirmation& confirmed = state.confirmation;
    StandingEntries entries;
    const bool prompting = prompt_ && prompt_->isVisible();
    const bool confirming = verify_ && verify_->isVisible();
    // A visible entry window counts only when something is confirmed, a pair is at its second
    // step, or it differs from its opened snapshot.
    const bool entering = penalties_ && penalties_->isVisible()
        && (confirmed.first.present() || confirmed.second.present() || state.PenaltyPairStep == 2
            || penaltyAsOpened_.differIn(penalties_.get()));
    if (prompting || confirming || entering) {
        // Without a loaded entry window, the type counts as Minor.
        const PenaltyType type = penalties_ ? choices().type : PenaltyType::Minor;
        // A pair is reported when the second step is reached, a second penalty is confirmed, or
        // the chosen type is one of the pair kinds.
        const bool pair = state.PenaltyPairStep == 2 || confirmed.second.present()
            || (type != PenaltyType::Minor && type != PenaltyType::Major);
        entries.push_back({pair ? "a pair of penalties being entered is not in the game log"
                                : "a penalty being entered is not in the game log",
            [this] {
                ctx_.menu->showBackdrop();
                // As they stood: the prompt over the confirmation, else the
                // confirmation, else the entry window.
                if (verify_ && verify_->isVisible())
                    showInFront(verify_.get());
                else if (penalties_)
                    showPenaltyWindow();
                if (prompt_ && prompt_->isVisible())
                    showInFront(prompt_.get());
            }});
    }
    // The three-or-more window counts when it differs from the snapshot taken on opening.
    if (outbreakAsOpened_.differIn(outbreak_.get())) {
        entries.push_back({"three or more penalties being entered are not in the game log", [this] {
                               ctx_.menu->showBackdrop();
                               if (outbreak_)
                                   showMaximizedInFront(outbreak_.get());
                           }});
    }
    return entries;
}

} // namespace tf
