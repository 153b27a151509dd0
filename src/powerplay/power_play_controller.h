#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "powerplay/power_play_calculator.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <string>

class QWidget;

namespace tf {

class frmPowerPlays;
class frmGorP;

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class PowerPlayController : public QObject {
    Q_OBJECT
public:
    explicit PowerPlayController(Context& ctx);
    ~PowerPlayController() override;

    frmPowerPlays* window(); // created, and its stored boxes restored, on first use
    bool isLoaded() const { return window_ != nullptr; }
    frmGorP* notice() const { return notice_.get(); }

    // Counts both grids into the window, restores the stored summary, shows
    // the window (disabled under the empty-log notice when the log holds no
    // entry) and runs the calculator when the automatic calculator is on.
    void TallySpecialTeams();
    // The window's buttons, pressed by the scorekeeper or from code.
    void cmdCalculateClick();
    void cmdClearClick();
    // False when the window stays: a file could not be written.
    bool cmdReturnClick();
    void cmdChronologyClick();
    // Select "Yes" of the hidden questions; as with any option, its handler
    // runs only when it was not selected yet.
    void optYesOTClick();
    void optmppyesClick();
    // What leaving the game log stores, every time: the tally and the
    // calculator over both grids, then the summary file.
    void storeSummaryAfterGameLog();
    // The period-lengths window opened for overtimes was confirmed.
    void returnFromPeriodLengths();
    // The previous game was cleared: the boxes emptied, their files left to
    // the next leaving of the log or of this window.
    void gameCleared();
    // The power-play boxes keep what was typed into them until the Return.
    KeptWindows keptWindows();
    // The notice "No Goals or Penalties have been entered" over a disabled
    // window; its OK enables that window and this part's window again and
    // shows the main menu, or, when the game log it covers holds entries by
    // then, leaves the log as its Return does, so that they are saved.
    void showGorP(QWidget* over);
    // A window left from code takes its notice along: the notice goes and
    // the windows it disabled are enabled again.
    void closeGorPOver(QWidget* over);
    // An entry was written into the log: the notice goes wherever it stands.
    void closeGorPAfterEntry();

private:
    // Runs the calculator over the log into figures_ and the game length.
    void calculate();
    bool lengthsKnown() const;
    void connectWindow();
    void formLoad();
    void showWindow();
    void clearBoxes();
    void DisplayPPTimes();
    void countIntoLabels();
    void takeSummaryFromWindow();
    void takeAutoCalculatorChoice();
    void overtimeYesSelected();
    void autoCalculatorSelected(bool yes);
    void noticeOK();
    void closeGorP();
    std::array<std::string, 4> boxTexts();
    void boxesFilled();

    Context& ctx_;
    std::unique_ptr<frmPowerPlays> window_;
    std::unique_ptr<frmGorP> notice_;
    QPointer<QWidget> noticeOver_;
    PowerPlayFigures figures_; // the counters of the last calculator run
    // The boxes as last filled or left: what differs was typed since.
    std::array<std::string, 4> boxesAsFilled_;
    // Why the figures are not counted without the period lengths is told once a run.
    bool toldLengthsNotHeld_ = false;
};

} // namespace tf
