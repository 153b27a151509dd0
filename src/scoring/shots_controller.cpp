/*
 * Drives the shots-and-saves window, its warning and the quality chances window. Each window is
 * created on first use, its widgets' signals are wired to handlers, typed changes go to the
 * session model through the shots operations, and the model is then written back into the boxes.
 * The refreshing_ flag keeps those write-backs from re-entering the change handlers. shotsAsLeft_
 * and qualityAsLeft_ hold the cells as last loaded or left. keptWindows compares against them to
 * tell which window still holds typed figures not yet saved, and can bring that window back or run
 * its Return.
 */
#include "scoring/shots_controller.h"

#include "core/session.h"
#include "core/window_parts.h"
#include "core/window_style.h"
#include "scoring/goalie_decisions.h"
#include "scoring/goaltending_files.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_operations.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"
#include "store/data_paths.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tf {

namespace {

// Point sizes for a side's decision labels: the chosen one, the chosen clear option, and all the
// others.
constexpr double kChoiceLabelPoints = 18;
constexpr double kClearChoicePoints = 16;
constexpr double kOtherLabelPoints = 8;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Writes a text that differs, as a changed text box would show it.
void show(QLineEdit* box, const std::string& text)
{
    // Only boxes whose text actually differs are rewritten, so only they raise textChanged from
    // this write.
    QString shown = qs(text);
    if (box->text() != shown)
        box->setText(shown);
}

void paintLabel(QLabel* label, const QColor& color, double points)
{
    ui::paintText(label, color);
    label->setFont(ui::timesFont(points, true));
}

// A chosen option large, yellow and bold; the other small and white.
void paintChoice(QRadioButton* option, bool chosen)
{
    option->setFont(ui::timesFont(chosen ? 18 : 10, chosen));
    ui::paintText(option, chosen ? ui::kYellow : ui::kWhite);
}

// Hands every change of a box's text, with the box's index, to the handler.
template <std::size_t N, class Handler>
void onCellChanges(QObject* context, const std::array<QLineEdit*, N>& cells, Handler handler)
{
    for (QLineEdit* cell : cells) {
        // Each box carries its cell index in the dynamic "index" property; a box without it reads
        // as 0.
        int index = cell->property("index").toInt();
        // The connection is tied to context, so it ends when the controller is destroyed.
        QObject::connect(cell, &QLineEdit::textChanged, context,
            [handler, index](const QString& text) { handler(index, text); });
    }
}

} // namespace

ShotsController::ShotsController(Context& ctx) : ctx_(ctx) {}
ShotsController::~ShotsController() = default;

// ---------------------------------------------------------------------------
// SOG/Saves window

frmShots* ShotsController::shotsWindow()
{
    // The first call runs the load handler; later calls return the same window.
    if (!shots_)
        loadShotsWindow();
    return shots_.get();
}

void ShotsController::loadShotsWindow()
{
    shots_ = std::make_unique<frmShots>();
    frmShots* w = shots_.get();
    // Typed cells reach cellChanged with their grid index.
    onCellChanges(this, w->GoalieShots, [this](int index, const QString& text) { cellChanged(index, text); });
    // Option1 holds the home decision buttons and Option2 the visiting ones; each click passes its
    // option index.
    for (int option = 0; option < kDecisionOptions; ++option) {
        connect(w->Option1[option], &QRadioButton::clicked, this,
            [this, option] { decisionClick(TeamSide::Home, option); });
        connect(w->Option2[option], &QRadioButton::clicked, this,
            [this, option] { decisionClick(TeamSide::Visiting, option); });
    }
    connect(w->optgtyes, &QRadioButton::clicked, this, &ShotsController::optgtyesClick);
    connect(w->optgtno, &QRadioButton::clicked, this, &ShotsController::optgtnoClick);
    connect(w->cmdClear, &QPushButton::clicked, this, &ShotsController::cmdClearClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &ShotsController::cmdReturnClick);
    connect(w->cmdStartingLineups, &QPushButton::clicked, this, &ShotsController::cmdStartingLineupsClick);
    connect(w, &frmShots::hintAreaEntered, this, &ShotsController::hintAreaEntered);
    connect(w, &frmShots::backgroundMouseMove, this, &ShotsController::backgroundMouseMove);
    // The game rosters may have named other goaltenders while this window waited.
    connect(w, &frmShots::activated, this, &ShotsController::refreshNames);
    closeActsAs(w, w->cmdReturn);

    // The load handler.
    DecisionSelection shown = LoadShotsWindow(ctx_.session, ctx_.store);
    // LoadShotsWindow has already read the goaltenders, tallied the period scores and reapplied
    // the saved decisions, so these steps only paint that state.
    refreshNames();
    showDecision(TeamSide::Home, shown.home);
    showDecision(TeamSide::Visiting, shown.visiting);
    paintAutoTimes();
    refreshScores();
    refreshCells();
    // The grid as loaded is the baseline; only later typing makes keptWindows treat the window as
    // holding unsaved cells.
    shotsAsLeft_ = ctx_.session.scoring.GoalieShots;
}

void ShotsController::showShotsWindow()
{
    frmShots* w = shotsWindow();
    showFittedCentred(w);
}

void ShotsController::prepareShotsWindow()
{
    Session& s = ctx_.session;
    frmShots* w = shotsWindow();
    // OpenGoalieShots reloads the period, the auto-times choice, the saved grid, the names and the
    // empty-net shots, and recomputes times and totals. It returns the period to highlight, the
    // cell to focus and the decisions.
    ShotsOpening opening = OpenGoalieShots(s, ctx_.store);
    highlightPeriod(opening.highlightedPeriod);
    paintAutoTimes();

    const std::string& home = s.teamNames.HomeTeamName;
    const std::string& visiting = s.teamNames.VisitingTeamName;
    // The labels are crossed: each side's shots-faced area is captioned with the other team's
    // shooters.
    w->lblHome->setNamedText({{" SOG by "}, {visiting, true}, {" Shooters"}});
    w->lblVisitors->setNamedText({{" SOG by "}, {home, true}, {" Shooters"}});
    refreshCells();
    refreshNames();
    w->Label76->setNamedText(EmptyNetCaption(home));
    w->Label77->setNamedText(EmptyNetCaption(visiting));
    w->Label1->setNamedText({{home, true}, {" Goaltenders"}});
    w->Label72->setNamedText({{visiting, true}, {" Goaltenders"}});
    showDecision(TeamSide::Home, opening.decisions.home);
    showDecision(TeamSide::Visiting, opening.decisions.visiting);
    refreshScores();
    w->Label100->setNamedText({{"Goals scored by "}, {home, true}, {" ---->"}});
    w->Label101->setNamedText({{"Goals scored by "}, {visiting, true}, {" ---->"}});
    // focusCell follows the current period, so typing starts in that period's cell.
    w->GoalieShots[opening.focusCell]->setFocus();
    // Reset after filling, because the reloaded grid is what the files hold.
    shotsAsLeft_ = s.scoring.GoalieShots;
}

void ShotsController::refreshCells()
{
    if (!shots_)
        return;
    // Set while the boxes are written, so the textChanged handlers ignore these writes instead of
    // storing them and recomputing again.
    refreshing_ = true;
    for (int i = 0; i < kGoalieShotsCellCount; ++i)
        show(shots_->GoalieShots[i], ctx_.session.scoring.GoalieShots[i]);
    refreshing_ = false;
}

void ShotsController::refreshNames()
{
    // Runs on every activation and from other windows, so a window not loaded yet is skipped.
    if (!shots_)
        return;
    for (TeamSide side : {TeamSide::Home, TeamSide::Visiting})
        for (int g = 1; g <= kGoaliesPerSide; ++g)
            show(shots_->nameBox(side, g), ctx_.session.goalies.name(side, g));
}

void ShotsController::countEmptyNets()
{
    // Copied before counting, so the cells the count changed can be told apart from typed ones.
    const GoalieShotsCells before = ctx_.session.scoring.GoalieShots;
    CountEmptyNetShots(ctx_.session, ctx_.store);
    const GoalieShotsCells& now = ctx_.session.scoring.GoalieShots;
    // Only changed cells are copied into the baseline. The new empty-net counts count as left,
    // while other typed cells still differ from it and keep the window pending.
    for (std::size_t cell = 0; cell < now.size(); ++cell)
        if (now[cell] != before[cell])
            shotsAsLeft_[cell] = now[cell];
    refreshCells();
}

void ShotsController::refreshScores()
{
    const LogState& score = ctx_.session.log;
    // lblScores holds home periods at 0–3 and the home total at 4, visiting periods at 5–8 and the
    // visiting total at 9. For example, visiting overtime goals go to index 8.
    for (int p = 0; p < kGridPeriods; ++p) {
        // Every caller reaches this point only with shots_ loaded; there is no null check here.
        shots_->lblScores[p]->setText(QString::number(score.HomePeriodGoals[p]));
        shots_->lblScores[p + 5]->setText(QString::number(score.VisitingPeriodGoals[p]));
    }
    shots_->lblScores[4]->setText(QString::number(score.HomeGoals));
    shots_->lblScores[9]->setText(QString::number(score.VisitingGoals));
}

void ShotsController::highlightPeriod(int period)
{
    frmShots* w = shots_.get();
    for (int p = 0; p < kGridPeriods; ++p) {
        // Only the highlighted period's bands, headings and scores turn yellow; a period outside
        // 0–3 marks none.
        bool marked = p == period;
        const QColor& band = marked ? ui::kYellow : frmShots::kBandGrey;
        ui::paint(w->homeBands[p], band, ui::kBlack);
        ui::paint(w->visitingBands[p], band, ui::kBlack);
        ui::paintText(w->homeHeadings[p], marked ? ui::kYellow : ui::kGreen);
        ui::paintText(w->visitingHeadings[p], marked ? ui::kYellow : ui::kGreen);
        ui::paintText(w->lblScores[p], marked ? ui::kYellow : ui::kGrey);
        ui::paintText(w->lblScores[p + 5], marked ? ui::kYellow : ui::kGrey);
    }
    // The game totals stay yellow whichever period is marked.
    ui::paintText(w->lblScores[4], ui::kYellow);
    ui::paintText(w->lblScores[9], ui::kYellow);
}

void ShotsController::showDecision(TeamSide side, std::optional<int> option)
{
    // When no decision was read, the buttons are left as they are.
    if (!option)
        return;
    bool home = side == TeamSide::Home;
    auto& options = home ? shots_->Option1 : shots_->Option2;
    auto& labels = home ? shots_->lblHWLT : shots_->lblVWLT;
    options[*option]->setChecked(true);
    // All labels are reset first, so a previous choice loses its cyan.
    for (QLabel* label : labels)
        paintLabel(label, ui::kWhite, kOtherLabelPoints);
    // The clear option's label is drawn at 16 points, the others' chosen labels at 18.
    paintLabel(labels[*option], ui::kCyan, *option == kClearDecision ? kClearChoicePoints : kChoiceLabelPoints);
}

void ShotsController::paintAutoTimes()
{
    if (!shots_)
        return;
    AutoTimesOption chosen = ctx_.session.scoring.autoTimesOption;
    // Until the first choice, both options keep their designed look.
    if (chosen == AutoTimesOption::None)
        return;
    shots_->optgtyes->setChecked(chosen == AutoTimesOption::Yes);
    shots_->optgtno->setChecked(chosen == AutoTimesOption::No);
    paintChoice(shots_->optgtyes, chosen == AutoTimesOption::Yes);
    paintChoice(shots_->optgtno, chosen == AutoTimesOption::No);
}

void ShotsController::cellChanged(int index, const QString& text)
{
    // Writes made by refreshCells come back here and are ignored.
    if (refreshing_)
        return;
    // Stores the text and, when it differs, recomputes times and totals and writes the team shots
    // file.
    SetGoalieShotsCell(ctx_.session, ctx_.store, index, text.toStdString());
    // Recomputing can change other cells, such as goaltender times and totals, so every box is
    // reread.
    refreshCells();
}

void ShotsController::cmdClearClick()
{
    // Empties the grid and recomputes it, then sets and saves both decisions as the clear option.
    ClearGoalieShots(ctx_.session, ctx_.store);
    ClearGoalieDecisions(ctx_.session, ctx_.store);
    refreshCells();
    showDecision(TeamSide::Home, kClearDecision);
    showDecision(TeamSide::Visiting, kClearDecision);
}

void ShotsController::goaltendingCleared()
{
    // The clearing saved the emptied grid, so it becomes the baseline even when the window is not
    // loaded.
    shotsAsLeft_ = ctx_.session.scoring.GoalieShots; // saved so by the clearing
    if (!shots_)
        return;
    refreshCells();
    refreshScores();
    showDecision(TeamSide::Home, kClearDecision);
    showDecision(TeamSide::Visiting, kClearDecision);
}

void ShotsController::decisionClick(TeamSide side, int option)
{
    // Saves the side's decision and shutout flag before the buttons are repainted.
    ChooseGoalieDecision(ctx_.session, ctx_.store, side, option);
    showDecision(side, option);
}

void ShotsController::optgtyesClick()
{
    // Stores the choice, sets AutoGoalieTimes to 1 and saves it to its file.
    ChooseAutoGoalieTimes(ctx_.session, ctx_.store, true);
    paintAutoTimes();
}

void ShotsController::optgtnoClick()
{
    ChooseAutoGoalieTimes(ctx_.session, ctx_.store, false);
    paintAutoTimes();
}

bool ShotsController::cmdReturnClick()
{
    // The watch over the store is asked after leaving whether a failed write must keep the window.
    SaveWatch written(ctx_.store);
    // Records the last period with shots and saves the goaltenders, then checks the grid against
    // the score. A mismatch, unless there is a shootout line, stops before the grid is saved.
    ShotsLeaving leaving = LeaveGoalieShots(ctx_.session, ctx_.store);
    if (!leaving.saved) {
        frmverifySaves* warning = verifySavesWindow();
        warning->Label1->setNamedText(leaving.warning);
        serveWindow(warning, shots_.get());
        showFittedCentred(warning);
        // Enter goes back to the numbers; nothing typed is dropped by it.
        warning->cmdReturn->setFocus();
        // The shots window stays and shotsAsLeft_ is untouched, so the typed cells still count as
        // unsaved.
        return false;
    }
    // Saving recomputed the totals and tallied the score by period, so the boxes and the scores
    // are reread.
    refreshCells();
    refreshScores();
    // What could not be written stays in front, to be tried again.
    if (written.keepsWindow())
        return false;
    // The grid becomes the baseline only after a successful write.
    shotsAsLeft_ = ctx_.session.scoring.GoalieShots;
    shots_->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
    return true;
}

void ShotsController::cmdStartingLineupsClick() { ctx_.menu->cmdStartingLineupsClick(); }

void ShotsController::hintAreaEntered(ShotsHint area)
{
    // Each hint area shows a fixed text. Only the empty-net area also writes Label113, which
    // backgroundMouseMove clears.
    switch (area) {
    case ShotsHint::StartingShots:
        ctx_.menu->showHint("The number of goals scored in each period is displayed above each period.", shots_.get());
        break;
    case ShotsHint::AutoTimes:
        ctx_.menu->showHint("If a goalie is pulled during a period... select  'No' and manually enter 'ALL' of the "
                            "goaltender playing times.", shots_.get());
        break;
    case ShotsHint::EmptyNet:
        ctx_.menu->showHint("A shot on an empty net is not included in the number of shots faced by a goaltender.  ", shots_.get());
        shots_->Label113->setText(
            "  Shots on a Empty Net are automatically entered whenever an EN goal is scored.");
        break;
    case ShotsHint::Names:
        ctx_.menu->showHint("These goaltenders were entered as 'Starters' and  'Alternates'.  Edit names by going to "
                            "the 'Create Game Rosters' window.", shots_.get());
        break;
    }
}

void ShotsController::backgroundMouseMove()
{
    ctx_.menu->hideHint();
    shots_->Label113->clear();
}

// ---------------------------------------------------------------------------
// The warning

frmverifySaves* ShotsController::verifySavesWindow()
{
    // Created and wired once; its text is set on each failed return.
    if (!verify_) {
        verify_ = std::make_unique<frmverifySaves>();
        connect(verify_->cmdReturn, &QPushButton::clicked, this, &ShotsController::verifyOkClick);
        connect(verify_->Command1, &QPushButton::clicked, this, &ShotsController::verifyIgnoreClick);
        closeActsAs(verify_.get(), verify_->cmdReturn);
    }
    return verify_.get();
}

void ShotsController::verifyOkClick()
{
    // OK leaves the baseline unchanged, so the shots window's cells remain pending.
    verify_->hide();
    // Back to the numbers to correct, with the keyboard.
    if (shots_ && shots_->isVisible())
        showInFront(shots_.get());
}

void ShotsController::verifyIgnoreClick()
{
    verify_->hide();
    // The warning said so: the numbers are not saved, and no ending asks
    // for them again unless more is typed.
    shotsAsLeft_ = ctx_.session.scoring.GoalieShots;
    ctx_.menu->showMenu();
}

// ---------------------------------------------------------------------------
// Quality chances window

frmQualityChances* ShotsController::qualityChancesWindow()
{
    // The first call runs the load handler and reads the sheet from its file.
    if (!quality_)
        loadQualityChances();
    return quality_.get();
}

void ShotsController::loadQualityChances()
{
    quality_ = std::make_unique<frmQualityChances>();
    frmQualityChances* w = quality_.get();
    onCellChanges(
        this, w->QualityChancesBoxes, [this](int index, const QString& text) { qualityCellChanged(index, text); });
    connect(w->cmdClear, &QPushButton::clicked, this, &ShotsController::qualityClearClick);
    connect(w->cmdReturn, &QPushButton::clicked, this, &ShotsController::qualityReturnClick);
    connect(w, &frmQualityChances::backgroundMouseMove, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdReturn);

    // The load handler: a fresh sheet filled from the file. The team names are
    // written by the command that opens the window, loaded or not.
    Session& s = ctx_.session;
    // The fill is told whether the sheet was already held in this run; from here on it counts as
    // held.
    FillQualityChances(ctx_.store, s.scoring.qualityChances, s.scoring.qualityChancesHeld);
    s.scoring.qualityChancesHeld = true;
    // Totals are recomputed after the fill, so the boxes show consistent sums.
    ComputeQualityTotals(s.scoring.qualityChances);
    refreshQualityCells();
    // The sheet as loaded is the baseline for keptWindows.
    qualityAsLeft_ = s.scoring.qualityChances;
}

void ShotsController::refreshQualityCells()
{
    if (!quality_)
        return;
    // The same refreshing_ flag guards the boxes of both windows.
    refreshing_ = true;
    for (int i = 0; i < QualityChances::kCells; ++i)
        show(quality_->QualityChancesBoxes[i], ctx_.session.scoring.qualityChances.cells[i]);
    refreshing_ = false;
}

void ShotsController::qualityCellChanged(int index, const QString& text)
{
    if (refreshing_)
        return;
    QualityChances& chances = ctx_.session.scoring.qualityChances;
    // Stored as typed; the totals are then recomputed and every box rewritten, the total boxes
    // included.
    chances.cells[index] = text.toStdString();
    ComputeQualityTotals(chances);
    refreshQualityCells();
}

void ShotsController::qualityClearClick()
{
    // Only the sheet in memory is cleared; no store is passed, so nothing is written until Return.
    ClearQualityChances(ctx_.session.scoring.qualityChances);
    refreshQualityCells();
}

void ShotsController::qualityChancesCleared()
{
    // The clearing saved the emptied sheet, so it becomes the baseline.
    qualityAsLeft_ = ctx_.session.scoring.qualityChances; // saved so by the clearing
    refreshQualityCells();
}

bool ShotsController::qualityReturnClick()
{
    Session& s = ctx_.session;
    SaveWatch written(ctx_.store);
    // Writes the sheet together with the current period.
    LeaveQualityChances(ctx_.store, s.scoring.qualityChances, s.CurrentPeriod);
    // A failed write keeps the window and leaves qualityAsLeft_ as it was.
    if (written.keepsWindow())
        return false; // what could not be written stays in front, to be tried again
    ctx_.menu->showMenu();
    // The window is discarded; the next opening creates it again and refills the sheet from its
    // file.
    unloadWindow(quality_);
    ctx_.menu->ShowCurrentPeriod();
    return true;
}

KeptWindows ShotsController::keptWindows()
{
    // Each entry gives a test for unsaved typing, a way to bring the window back, and its Return,
    // which answers whether the window could be left. The shots test compares the whole grid, the
    // quality test only the cells.
    return {
        {[this] { return shots_ && ctx_.session.scoring.GoalieShots != shotsAsLeft_; },
            [this] {
                ctx_.menu->showBackdrop();
                showShotsWindow();
            },
            [this] { return cmdReturnClick(); }},
        {[this] { return quality_ && ctx_.session.scoring.qualityChances.cells != qualityAsLeft_.cells; },
            [this] {
                ctx_.menu->showBackdrop();
                showFittedCentred(quality_.get());
            },
            [this] { return qualityReturnClick(); }},
    };
}

} // namespace tf
