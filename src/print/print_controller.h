#pragma once

#include "core/context.h"
#include "print/print_state.h"

#include <QObject>

#include <memory>

class QRadioButton;

namespace tf {

class frmRemember;
class frmhelpprinting;
class frmPDFnames;
class frmComments;
class frmSignaturePad;

// The printing checklist, its help windows, the fair-play window and the
// print dispatcher, each created on first use, and the operations other
// windows call on them. The checklist's choices live in PrintState; its time
// boxes show the game's times (TeamsState::times).
class PrintController : public QObject {
    Q_OBJECT
public:
    explicit PrintController(Context& ctx);
    ~PrintController() override;

    frmRemember* checklist(); // created on first use; its flash timer runs from then on
    bool isChecklistLoaded() const { return checklist_ != nullptr; }
    frmComments* fairPlayWindow() const { return fairPlay_.get(); } // nullptr while unloaded
    frmhelpprinting* helpWindow();
    frmPDFnames* pdfNamesWindow();
    frmSignaturePad* dispatcherWindow(); // never shown

    // What other parts ask of the checklist.
    void showGameTimes(); // its time boxes and Set buttons as the game's times stand
    void ShowClockAtLastEntry();
    void openChecklist(); // the end of the main menu's Print Scoresheet
    void optVarsityClick(); // the main menu's load and the Teams window choose Varsity

    // The print dispatcher (its hidden Print button): starts the pending
    // printout from the main menu and puts the menu's print buttons back.
    void cmdSignaturePadReturnClick();

    // The checklist's buttons and choices.
    void cmdStartTimeClick();
    void cmdSetEndClick();
    void cmdupdaterecordsClick();
    void cmdCancelClick();
    void Command1Click(); // Print
    void cmdhelpClick();
    void cmdPDFClick();
    void cmdEndClick();
    void momentClick(SheetMoment moment);
    void optJVClick();
    void Timer1Tick();
    void frmexitClick();    // the printing help's Exit
    void cmdhidePDFClick(); // the PDF names' Exit

    // The fair-play window.
    void ShowFairPlayOptions();
    void fairPlayOptionClick(QRadioButton* option);
    void cmdCommentsReturnClick(); // Continue
    void cmdCommentsClearClick();  // Clear All
    void cmdCommentsCancelClick(); // Cancel

private:
    void connectChecklist();
    void showChecklist();
    void showTimeOptions(bool shown);
    void refreshHighSchoolFrame();
    void showHighSchoolChoice();
    void openFairPlay();

    Context& ctx_;
    std::unique_ptr<frmRemember> checklist_;
    std::unique_ptr<frmhelpprinting> help_;
    std::unique_ptr<frmPDFnames> pdfNames_;
    std::unique_ptr<frmComments> fairPlay_;
    std::unique_ptr<frmSignaturePad> dispatcher_;
};

} // namespace tf
