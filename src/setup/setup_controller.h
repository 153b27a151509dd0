#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "setup/game_setup.h"
#include "setup/period_lengths.h"
#include "setup/rink_setup.h"

#include <QObject>

#include <memory>
#include <string>

class QRadioButton;
class QWidget;

namespace tf {

class frmAttendance;
class frmLenPer;

// The Game Setup window and the period-lengths window, each created on
// first use, and the operations other windows call on them. The Game Setup
// window's boxes and options show session.rinkSetup and
// session.setup.options, which other parts read.
class SetupController : public QObject {
    Q_OBJECT
public:
    explicit SetupController(Context& ctx);
    ~SetupController() override;

    // The Game Setup window; its first use loads the record and turns the
    // automatic date on. It is never destroyed, only hidden.
    frmAttendance* gameSetup();
    bool isGameSetupLoaded() const { return gameSetup_ != nullptr; }
    void showGameSetup();
    // The record as the window holds it (loading the window when needed).
    const RinkSetup& rinkSetup();

    void LoadRinkSetup();
    void SaveRinkSetup();
    void HighlightPeriodLengthOption();

    // Options selected from code: an option's handler runs only when it was
    // not selected before.
    void selectMinorOption(MinorOption option);
    void selectAttendanceOption(AttendanceOption option);
    void selectPeriodOption(PeriodOption option);
    void selectAutoDate(bool on);

    // The Game Setup window's buttons and its date timer.
    void cmdshowClick();
    void cmdClearClick();
    void cmdReturnClick();
    void dateTick();

    // The period-lengths window opened by "Main", "RinkSetting",
    // "PowerPlays", or by the game log's return with an empty caller (which
    // leaves PeriodSetupCaller as it is): shown with the lengths on file.
    void showPeriodLengths(const std::string& caller, QWidget* opener);
    // The game log's overtime check: the period-lengths window over a
    // disabled game setup window, which its Enter enables again.
    void showPeriodLengthsForOvertime();
    frmLenPer* periodLengthsWindow() const { return lenPer_.get(); } // null unless loaded
    // False when the window stays: the lengths could not be written.
    bool cmdEnterClick();

    // The period-lengths window keeps typed lengths until its Enter; the
    // Game Setup window saves every change at once.
    KeptWindows keptWindows();

    // Every overtime back to 0 (clearing the previous game).
    void ResetOvertimes();

private:
    frmLenPer* periodLengths(); // created on first use
    void connectGameSetup();
    void loadRecord();
    void boxChanged(int index, const QString& text);
    void minorSelected(MinorOption option);
    void attendanceSelected(AttendanceOption option);
    void periodOptionSelected(PeriodOption option);
    void autoDateSelected(bool on);
    void readPeriodLengths();
    QRadioButton* button(MinorOption option);
    QRadioButton* button(AttendanceOption option);
    QRadioButton* button(PeriodOption option);

    Context& ctx_;
    std::unique_ptr<frmAttendance> gameSetup_;
    std::unique_ptr<frmLenPer> lenPer_;
    bool filling_ = false; // the window is being filled from its file
    // The lengths' boxes as last filled: what differs was typed since.
    std::array<std::string, PeriodLengths::kCount> lengthsAsFilled_;
};

} // namespace tf
