/*
 * Drives the print checklist window and the windows it opens: help, PDF names, fair play and the
 * signature pad. Each window is built on first use by its accessor, which wires its buttons to
 * this controller's handlers; after that it is only shown, hidden, enabled or disabled. Choices
 * made on the checklist are written straight into the session's print state, and the game times go
 * through the menu. Command1Click first detours through the fair-play window when points were
 * asked for and not yet entered. Otherwise it hands back to the menu, which runs the printout
 * named by PendingPrintout.
 */
#include "print/print_controller.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "log/log_controller.h"
#include "print/checklist.h"
#include "print/checklist_window.h"
#include "print/fair_play_window.h"
#include "teams/classification.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <utility>

namespace tf {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Changes only the point size and keeps the widget's other font settings.
void setPoints(QWidget* widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

// An option's look: caption colour and size.
void paintCaption(QRadioButton* option, const QColor& color, double points)
{
    paintOptionCaption(option, color);
    setPoints(option, points);
}

// The checklist's moment options, each with the moment it stands for.
std::array<std::pair<QRadioButton*, SheetMoment>, 4> momentOptions(const frmRemember* w)
{
    return {{{w->opt1stPer, SheetMoment::FirstPeriod}, {w->opt2ndPer, SheetMoment::SecondPeriod},
        {w->optFinal, SheetMoment::Final}, {w->optOther, SheetMoment::Other}}};
}

std::array<QRadioButton*, 5> fairPlayOptions(const frmComments* w)
{
    // The points option comes first, then the home yes and no options, then the visitor yes and no
    // options.
    return {w->optFairPlayPts, w->optHomeYes, w->optHomeNo, w->optVisitorYes, w->optVisitorNo};
}

// Chooses or clears an option from code, whatever its group holds.
void setChosen(QRadioButton* option, bool chosen)
{
    // Qt will not uncheck the checked option of an auto-exclusive group. Exclusivity is switched
    // off for the change and back on afterwards.
    option->setAutoExclusive(false);
    option->setChecked(chosen);
    option->setAutoExclusive(true);
}

} // namespace

PrintController::PrintController(Context& ctx) : ctx_(ctx) {}
PrintController::~PrintController() = default;

frmRemember* PrintController::checklist()
{
    if (!checklist_) {
        checklist_ = std::make_unique<frmRemember>();
        // Connecting comes before the boxes are filled, so showGameTimes's setText also reaches
        // the menu's time boxes through textChanged.
        connectChecklist();
        showGameTimes();
        showHighSchoolChoice();
        checklist_->Timer1->start();
    }
    return checklist_.get();
}

void PrintController::connectChecklist()
{
    frmRemember* w = checklist_.get();
    auto on = [this](QPushButton* button, void (PrintController::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    on(w->cmdStartTime, &PrintController::cmdStartTimeClick);
    on(w->cmdSetEnd, &PrintController::cmdSetEndClick);
    on(w->cmdupdaterecords, &PrintController::cmdupdaterecordsClick);
    on(w->cmdCancel, &PrintController::cmdCancelClick);
    on(w->Command1, &PrintController::Command1Click);
    on(w->cmdhelp, &PrintController::cmdhelpClick);
    on(w->cmdPDF, &PrintController::cmdPDFClick);
    on(w->cmdEnd, &PrintController::cmdEndClick);
    for (auto [option, moment] : momentOptions(w))
        connect(option, &QRadioButton::clicked, this, [this, moment = moment] { momentClick(moment); });
    connect(w->optVarsity, &QRadioButton::clicked, this, &PrintController::optVarsityClick);
    connect(w->optJV, &QRadioButton::clicked, this, &PrintController::optJVClick);
    connect(w->Timer1, &QTimer::timeout, this, &PrintController::Timer1Tick);
    connect(w, &frmRemember::pointerMoved, this, [this] { ctx_.menu->hideHint(); });
    closeActsAs(w, w->cmdCancel);

    // The lambdas write into the session's checklist state at once. textEdited fires only for
    // typing, so setText from ShowClockAtLastEntry does not write back.
    Checklist& c = ctx_.session.print.checklist;
    connect(w->txtPer, &QLineEdit::textEdited, this, [&c](const QString& text) { c.period = text.toStdString(); });
    connect(w->txtTime, &QLineEdit::textEdited, this, [&c](const QString& text) { c.timeLeft = text.toStdString(); });
    connect(w->chkSignatures, &QCheckBox::toggled, this, [&c](bool on) { c.signatures = on; });
    connect(w->chkPrintOptions, &QCheckBox::toggled, this, [&c](bool on) { c.fairPlayAsked = on; });
    // Each change of a time box goes to the menu's box, which keeps the time.
    connect(w->txtStartTime, &QLineEdit::textChanged, this, [this](const QString& text) {
        ctx_.menu->setStartTimeBox(text);
    });
    connect(w->txtEndTime, &QLineEdit::textChanged, this, [this](const QString& text) {
        ctx_.menu->setEndTimeBox(text);
    });
}

frmhelpprinting* PrintController::helpWindow()
{
    if (!help_) {
        help_ = std::make_unique<frmhelpprinting>();
        connect(help_->frmexit, &QPushButton::clicked, this, &PrintController::frmexitClick);
        closeActsAs(help_.get(), help_->frmexit);
        // Shown over the checklist without the backdrop: it stays in front of it.
        serveWindow(help_.get(), checklist());
    }
    return help_.get();
}

frmPDFnames* PrintController::pdfNamesWindow()
{
    if (!pdfNames_) {
        pdfNames_ = std::make_unique<frmPDFnames>();
        connect(pdfNames_->cmdhidePDF, &QPushButton::clicked, this, &PrintController::cmdhidePDFClick);
        closeActsAs(pdfNames_.get(), pdfNames_->cmdhidePDF);
    }
    return pdfNames_.get();
}

frmSignaturePad* PrintController::dispatcherWindow()
{
    if (!dispatcher_) {
        dispatcher_ = std::make_unique<frmSignaturePad>();
        connect(dispatcher_->cmdReturn, &QPushButton::clicked, this, &PrintController::cmdSignaturePadReturnClick);
    }
    return dispatcher_.get();
}

// The time boxes --------------------------------------------------------

// The checklist, built on first use, shows the times then.
void PrintController::showGameTimes()
{
    // Before the checklist exists there is nothing to fill; checklist() calls this when it builds
    // the window.
    if (!checklist_)
        return;
    frmRemember* w = checklist_.get();
    const GameTimes& times = ctx_.session.teams.times;
    w->txtStartTime->setText(qs(times.GameStartTime));
    w->txtEndTime->setText(qs(times.GameEndTime));
    // The stamp button shows until a time is set, and then the box with the time replaces it.
    w->cmdStartTime->setVisible(!times.startSet);
    w->txtStartTime->setVisible(times.startSet);
    w->cmdSetEnd->setVisible(!times.endSet);
    w->txtEndTime->setVisible(times.endSet);
}

void PrintController::cmdStartTimeClick() { ctx_.menu->StampGameStartTime(); }
void PrintController::cmdSetEndClick() { ctx_.menu->StampGameEndTime(); }

// Opening and leaving ---------------------------------------------------

void PrintController::showChecklist()
{
    frmRemember* w = checklist();
    ctx_.menu->showBackdrop();
    // Re-enabled here because the help and PDF-names windows disable the checklist while they
    // show.
    w->setEnabled(true);
    showCentred(w);
}

void PrintController::openChecklist()
{
    frmRemember* w = checklist();
    refreshHighSchoolFrame();
    showChecklist();
    // Every opening starts on Final with fair play not asked. Unticking the box also clears
    // fairPlayAsked through toggled, and FairPlayEntered 0 makes points be asked for anew.
    momentClick(SheetMoment::Final);
    w->chkPrintOptions->setChecked(false);
    w->chkPrintOptions->setText("Add Fair Play Points?");
    ctx_.session.print.FairPlayEntered = 0;
}

void PrintController::cmdupdaterecordsClick()
{
    checklist()->hide();
    ctx_.menu->cmdNextClick();
}

void PrintController::cmdCancelClick()
{
    checklist()->hide();
    ctx_.menu->showBackdrop();
    ctx_.menu->showMenu();
}

void PrintController::cmdEndClick() { ctx_.menu->endAtOnce(); }

void PrintController::cmdhelpClick()
{
    // Stays disabled until frmexitClick calls showChecklist.
    checklist()->setEnabled(false);
    showCentred(helpWindow());
}

void PrintController::frmexitClick()
{
    ctx_.menu->showBackdrop();
    helpWindow()->hide();
    showChecklist();
}

void PrintController::cmdPDFClick()
{
    ctx_.menu->showBackdrop();
    // cmdhidePDFClick re-enables it through showChecklist.
    checklist()->setEnabled(false);
    showCentred(pdfNamesWindow());
}

void PrintController::cmdhidePDFClick()
{
    pdfNamesWindow()->hide();
    showChecklist();
}

// The choices -----------------------------------------------------------

void PrintController::showTimeOptions(bool shown)
{
    frmRemember* w = checklist();
    for (QWidget* control : {static_cast<QWidget*>(w->lblPer), static_cast<QWidget*>(w->lblTime),
             static_cast<QWidget*>(w->lblMinSec), static_cast<QWidget*>(w->txtPer),
             static_cast<QWidget*>(w->txtTime)})
        control->setVisible(shown);
}

void PrintController::momentClick(SheetMoment moment)
{
    frmRemember* w = checklist();
    // The moment is stored before the boxes change. Only Other shows the period and time boxes,
    // filled from the last entry.
    ctx_.session.print.checklist.moment = moment;
    if (moment == SheetMoment::Other) {
        ShowClockAtLastEntry();
        showTimeOptions(true);
    } else {
        showTimeOptions(false);
    }
    for (auto [option, m] : momentOptions(w)) {
        if (m == moment) {
            // Only the chosen option is checked here, and it takes the reversed colours of the
            // others.
            option->setChecked(true);
            paintOption(option, ui::kWhite, ui::kBlack);
        } else {
            paintOption(option, ui::kBlack, ui::kWhite);
        }
    }
}

void PrintController::ShowClockAtLastEntry()
{
    frmRemember* w = checklist();
    // Sets the session's time left and period first, then shows them in the boxes.
    tf::ShowClockAtLastEntry(ctx_.session, ctx_.store);
    w->txtTime->setText(qs(ctx_.session.print.checklist.timeLeft));
    w->txtPer->setText(qs(ctx_.session.print.checklist.period));
}

void PrintController::optVarsityClick()
{
    ctx_.session.print.checklist.highSchool = HighSchoolTeam::Varsity;
    showHighSchoolChoice();
}

void PrintController::optJVClick()
{
    ctx_.session.print.checklist.highSchool = HighSchoolTeam::JuniorVarsity;
    showHighSchoolChoice();
}

// The chosen squad stands out; the checklist, built on first use, shows it then.
void PrintController::showHighSchoolChoice()
{
    if (!checklist_)
        return;
    frmRemember* w = checklist_.get();
    refreshHighSchoolFrame();
    const HighSchoolTeam squad = ctx_.session.print.checklist.highSchool;
    // With no squad chosen, the frame is still refreshed but neither option is checked or
    // repainted.
    if (squad == HighSchoolTeam::None)
        return;
    QRadioButton* chosen = squad == HighSchoolTeam::Varsity ? w->optVarsity : w->optJV;
    QRadioButton* other = chosen == w->optVarsity ? w->optJV : w->optVarsity;
    chosen->setChecked(true);
    paintCaption(chosen, ui::kYellow, 18);
    paintCaption(other, ui::kWhite, 12);
}

// The frame "High School Games" belongs to high-school games only.
void PrintController::refreshHighSchoolFrame()
{
    // Visible only when the game's classification is high school.
    checklist()->fraHSGames->setVisible(ctx_.session.teams.classification.is(Age::HighSchool));
}

void PrintController::Timer1Tick()
{
    frmRemember* w = checklist();
    // The frame caption and Label4 always take opposite colours on each tick, so they flash
    // against each other.
    bool captionYellow = ChecklistFlashTick(ctx_.session.print.ChecklistFlashCount);
    setCaptionColor(w->fraPrintingbyPeriods, captionYellow ? ui::kYellow : kFlashGrey);
    ui::paintText(w->Label4, captionYellow ? kFlashGrey : ui::kYellow);
}

// Print and the fair-play window -----------------------------------------

void PrintController::Command1Click()
{
    const PrintState& p = ctx_.session.print;
    // The fair-play return sets FairPlayEntered to 1, so the next click skips the detour and
    // prints.
    if (p.checklist.fairPlayAsked && p.FairPlayEntered != 1) {
        openFairPlay();
        return;
    }
    checklist()->hide();
    // Printing follows the same path as returning from the signature pad.
    cmdSignaturePadReturnClick();
}

void PrintController::openFairPlay()
{
    checklist()->hide();
    ctx_.menu->showBackdrop();
    // Connections are made only when the window is built. Cancel unloads it, so the next opening
    // builds and wires it anew.
    if (!fairPlay_) {
        fairPlay_ = std::make_unique<frmComments>();
        frmComments* w = fairPlay_.get();
        for (QRadioButton* option : fairPlayOptions(w))
            connect(option, &QRadioButton::clicked, this, [this, option] { fairPlayOptionClick(option); });
        connect(w->cmdReturn, &QPushButton::clicked, this, &PrintController::cmdCommentsReturnClick);
        connect(w->cmdClear, &QPushButton::clicked, this, &PrintController::cmdCommentsClearClick);
        connect(w->cmdCancel, &QPushButton::clicked, this, &PrintController::cmdCommentsCancelClick);
        closeActsAs(w, w->cmdCancel);
    }
    frmComments* w = fairPlay_.get();
    showCentred(w);
    // Every opening resets the choices to points, home yes and visitor yes.
    ShowFairPlayOptions();
    const TeamNames& names = ctx_.session.teamNames;
    // The captions are taken from the team names as they stand at each opening.
    w->optHomeYes->setText(qs(fairPlayYesCaption(names.HomeTeamName)));
    w->optHomeNo->setText(qs(fairPlayNoCaption(names.HomeTeamName)));
    w->optVisitorYes->setText(qs(fairPlayYesCaption(names.VisitingTeamName)));
    w->optVisitorNo->setText(qs(fairPlayNoCaption(names.VisitingTeamName)));
}

void PrintController::ShowFairPlayOptions()
{
    frmComments* w = fairPlay_.get();
    for (QRadioButton* option : fairPlayOptions(w))
        paintCaption(option, ui::kWhite, 12);
    // setChecked does not emit clicked, so each option's handler is run here by hand.
    for (QRadioButton* option : {w->optFairPlayPts, w->optHomeYes, w->optVisitorYes}) {
        option->setChecked(true);
        fairPlayOptionClick(option);
    }
}

void PrintController::fairPlayOptionClick(QRadioButton* option)
{
    frmComments* w = fairPlay_.get();
    // Only a checked option is highlighted; an unchecked one changes nothing.
    if (!option->isChecked())
        return;
    paintCaption(option, ui::kYellow, 14);
    // Each yes or no option maps to its partner, which is repainted plain. The points option has
    // no partner.
    const std::pair<QRadioButton*, QRadioButton*> pairs[] = {{w->optHomeYes, w->optHomeNo},
        {w->optHomeNo, w->optHomeYes}, {w->optVisitorYes, w->optVisitorNo}, {w->optVisitorNo, w->optVisitorYes}};
    for (auto [chosen, other] : pairs)
        if (chosen == option)
            paintCaption(other, ui::kWhite, 12);
}

void PrintController::cmdCommentsReturnClick()
{
    frmComments* w = fairPlay_.get();
    PrintState& p = ctx_.session.print;
    w->hide();
    showChecklist();
    p.FairPlayEntered = 1;
    // If neither option of a pair is checked (after Clear), the team's earlier fair-play text
    // stays as it was.
    if (w->optHomeNo->isChecked())
        p.HomeFairPlay = "  No ";
    if (w->optHomeYes->isChecked())
        p.HomeFairPlay = "  Yes ";
    if (w->optVisitorNo->isChecked())
        p.VisitingFairPlay = "  No ";
    if (w->optVisitorYes->isChecked())
        p.VisitingFairPlay = "  Yes ";
    frmRemember* c = checklist();
    // Ticking the box also sets fairPlayAsked through toggled.
    c->chkPrintOptions->setChecked(true);
    c->chkPrintOptions->setText("Fair Play Points Entered");
}

void PrintController::cmdCommentsClearClick()
{
    frmComments* w = fairPlay_.get();
    for (QRadioButton* option : {w->optHomeYes, w->optHomeNo, w->optVisitorYes, w->optVisitorNo}) {
        paintCaption(option, ui::kWhite, 12);
        setChosen(option, false);
    }
    paintCaption(w->optFairPlayPts, ui::kWhite, 12);
    // Shown and re-captioned here so that its look is restored along with the cleared choices.
    w->optFairPlayPts->show();
    setChosen(w->optFairPlayPts, false);
    w->optFairPlayPts->setText("Fair Play Points");
}

void PrintController::cmdCommentsCancelClick()
{
    // Unticking the box clears fairPlayAsked through toggled, so the next print goes straight to
    // the menu.
    ctx_.session.print.FairPlayEntered = 0;
    // Unloaded: the next request builds the window anew.
    unloadWindow(fairPlay_);
    showChecklist();
    checklist()->chkPrintOptions->setChecked(false);
}

// The dispatcher --------------------------------------------------------

void PrintController::cmdSignaturePadReturnClick()
{
    dispatcherWindow();
    Menu& menu = *ctx_.menu;
    menu.showBackdrop();
    menu.showMenu();
    menu.showScoresheetPrinterButton();
    // The two checks compare against different names, so at most one printout starts. Any other
    // value only brings back the menu.
    if (ctx_.session.print.PendingPrintout == "pressreport") {
        menu.cmdPressReportClick();
        menu.showPrintChecklistCommand();
    }
    if (ctx_.session.print.PendingPrintout == "scoresheet") {
        menu.cmdPrintClick();
        menu.showPrintChecklistCommand();
    }
}

} // namespace tf
