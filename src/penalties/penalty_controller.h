#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "core/window_parts.h"
#include "penalties/penalty_entry.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class QListWidget;
class QRadioButton;

namespace tf {

class frmPenalties;
class frmVerifyPenalty;
class frmMessageBox1;
class frmCoincidentalPenalties;
class frmPenaltyOutbreak;
struct OutbreakEntry;

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class PenaltyController : public QObject {
    Q_OBJECT
public:
    explicit PenaltyController(Context& ctx);
    ~PenaltyController() override;

    // The penalty entry window: created on first use (its load handler
    // runs), unloaded by its Cancel Entry and by the confirmation's Enter
    // and Cancel.
    frmPenalties* penaltyWindow();
    bool isPenaltyWindowLoaded() const { return penalties_ != nullptr; }
    void showPenaltyWindow();
    // The confirmation, created when first needed.
    frmVerifyPenalty* verifyWindow();
    bool isVerifyLoaded() const { return verify_ != nullptr; }
    // The prompt between the penalties of a pair (null while not shown) and
    // the pair kinds' instruction box (kept once made).
    frmMessageBox1* prompt() const { return prompt_.get(); }
    frmCoincidentalPenalties* instructions() const { return instructions_.get(); }
    // The three-or-more window: created anew by each opening, unloaded by its
    // Enter Penalties, Cancel and Clear All.
    frmPenaltyOutbreak* openOutbreakWindow();
    frmPenaltyOutbreak* outbreakWindow() const { return outbreak_.get(); }

    // What the main menu's commands and the other parts ask of the windows.
    // A fresh entry: no edit under way, the confirmation's labels emptied.
    void beginEntry();
    // Selects a period, side or type in the entry window as a click does.
    void choosePeriod(const std::string& period);
    void chooseSide(Side side);
    void chooseType(QRadioButton* typeOption);
    // The game setup's minor length: the caption of a loaded entry window's
    // minor option.
    void minorLengthChanged(double MinorPenaltyMinutes);
    // The current period changed elsewhere: a loaded entry window lists it.
    void currentPeriodChanged();
    // Redraws the timeout labels from the main menu's timeout state.
    void showTimeoutLabels();

    // The penalty window and the three-or-more window as their commands
    // opened them: nothing chosen in them yet.
    void penaltyOpened();
    void outbreakOpened();
    // Penalties being entered: in their window, changed since it was opened,
    // in the confirmation, or half a pair.
    StandingEntries standingEntries();

    // Entry window.
    void sideClick(Side side);
    void lstPerClick();
    void typeClick(QRadioButton* option);
    void pairKindClick(QRadioButton* option);
    void lengthClick(QRadioButton* option);
    void extrasClick(QRadioButton* option);
    void cmdTimeCalculatorClick();
    void timerKindPenTimer();
    void cmdReturnClick();
    void cmdCancelClick();
    void SetGameEndTime();
    void StartTimeoutTimer();

    // Confirmation.
    void cmdEnterClick();
    void cmdeditplayer1Click();
    void cmdeditplayer2Click();
    void cmdEdittimeClick();
    void verifyCancelClick();
    void Label2MouseMove();
    void parkHint();

    // The prompt between the penalties of a pair, and the pair kinds'
    // instruction box.
    void promptOKClick();
    void instructionsOKClick();

    // Three-or-more window (line index from 0).
    void outbreakSelectClick(int index);
    void outbreakSideClick(int index, Side side);
    void outbreakLengthClick();
    void outbreakPerClick();
    void outbreakCalculatorClick();
    void TimerOutBreakTimer();
    void outbreakEnterClick();
    void outbreakCancelClick();
    void outbreakClearClick();
    void Label12MouseMove();
    void Label17MouseMove();

private:
    void loadPenaltyWindow();
    void connectVerifyWindow();
    PenaltyChoices choices() const;
    void askForSecondPenalty(const NamedText& text);
    void showConfirmation();
    void unloadPenaltyWindow();
    void unloadVerifyWindow();
    void connectOutbreakWindow();
    void unloadOutbreakWindow();
    void openCalculator(std::int16_t target, const QListWidget* periods, QListWidget* minutes, QListWidget* seconds);
    OutbreakEntry outbreakEntry() const;

    Context& ctx_;
    std::unique_ptr<frmPenalties> penalties_;
    std::unique_ptr<frmVerifyPenalty> verify_;
    std::unique_ptr<frmMessageBox1> prompt_;
    std::unique_ptr<frmCoincidentalPenalties> instructions_;
    std::unique_ptr<frmPenaltyOutbreak> outbreak_;
    ChoicesAsOpened penaltyAsOpened_;
    ChoicesAsOpened outbreakAsOpened_;
};

} // namespace tf
