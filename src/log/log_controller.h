#pragma once

#include "core/context.h"
#include "core/kept_window.h"
#include "log/log_message_windows.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QListWidget;

namespace tf {

class frmDisplay;
class frmOverFlow;
class frmCalculateTime;
struct GameLogGrid;

// The window that opened the time calculator and receives its result.
struct CalculatorTarget {
    std::int16_t code = 0; // 0 penalties, 1 goal, 2 three or more penalties, 3 penalty shot
    // Selects the elapsed minutes and seconds in the opener's lists; false,
    // with nothing selected, when its lists hold no such entries.
    std::function<bool(const QString& minutes, const QString& seconds)> select;
    // False once the opener's lists are gone with their window.
    std::function<bool()> alive;
    // The window the calculator serves: it stands in front of that one.
    QPointer<QWidget> owner;

    // A target whose lists are the opener's minute and second lists; it
    // serves the window that holds them.
    static CalculatorTarget lists(std::int16_t code, QListWidget* minutes, QListWidget* seconds);
};

// The windows of the game log, each created on first use, and the
// operations other windows call on them. The grids themselves live in the
// session; these windows show them and write typed changes back at once.
class LogController : public QObject {
    Q_OBJECT
public:
    explicit LogController(Context& ctx);
    ~LogController() override;

    frmDisplay* display();
    frmOverFlow* overflow();
    frmverifyTimes* verifyTimes();
    frmPenaltyHelp* penaltyHelp();
    frmMessageClearDisplay* clearConfirmation() const { return clear_.get(); }
    frmCalculateTime* calculator() const { return calculator_.get(); } // null while closed
    bool isLogWindow(const QWidget* w) const;

    // Showing the log: as the Game Log command does (disabled under the
    // empty-log notice when the log holds no entry); the log and, when used,
    // the overflow over the backdrop; after an entry window wrote a line;
    // after another part changed the grids.
    void showGameLog();
    void showLogWindows();
    void showAfterEntry(bool wroteIntoOverflow);
    void refreshGrids();
    // The backdrop, the log and the penalty-format help in front.
    void showPenaltyHelp();

    // The game log window's buttons. The returns are true when the log was
    // left for the main menu.
    bool cmdReturnClick();
    void cmdRetrieveClick();
    void cmdClearClick();
    void cmdOverFlowClick();

    // The log holds entries its files do not until it is left: confirmed
    // entries wait in it unsaved.
    KeptWindows keptWindows();

    // The overflow window's buttons.
    bool overflowReturnClick();
    void cmdShowDisplayClick();
    void overflowRetrieveClick();
    void overflowClearClick();

    // The small windows' buttons.
    void clearConfirmedClick();
    void clearCancelledClick();
    void verifyTimesToMenuClick();
    void verifyTimesHideClick();

    // The time calculator: opened by an entry window for the period chosen in
    // its period list, or shown again as it was left.
    void OpenTimeCalculator(CalculatorTarget target, const std::string& period);
    // Points the calculator, open or not, at another window's lists; an open
    // calculator then serves that window.
    void aimCalculator(CalculatorTarget target);
    void showTimeCalculator();
    // One tick of an entry window's blink timer on its own counter, which
    // wraps past 10000: the open calculator's Calculate button light cyan on
    // an even count, yellow otherwise. True on an even count.
    bool blinkCalculator(std::int32_t& count);
    void calculateClick();
    void advanceSecondsClick();
    void hideCalculatorClick();
    void hideForGameClick();
    void showLenPerClick();
    void overtimeSetupClick();

private:
    enum class Grid { Main, Overflow };

    void connectDisplay();
    void connectOverflow();
    void repairEmptyTimes(GameLogGrid& grid);
    bool penaltyLinesPass(Grid which);
    bool timesReadable();
    bool overtimeLacksLength(const GameLogGrid& grid);
    // Saves both grids, `first` first: false when the window must stay.
    bool saveGrids(Grid first);
    bool finishLeaving(Grid which, bool overtimeMissing);
    void reload(Grid which);
    void showPenaltyHelp(Grid which);
    void showClearConfirmation();
    void showVerifyTimes();
    void showTimeOrderFault();
    frmCalculateTime* calculatorWindow();
    void serveTarget();
    void closeCalculator();
    void showHintOverLog(Grid which);

    Context& ctx_;
    std::unique_ptr<frmDisplay> display_;
    std::unique_ptr<frmOverFlow> overflow_;
    std::unique_ptr<frmverifyTimes> verify_;
    std::unique_ptr<frmPenaltyHelp> help_;
    std::unique_ptr<frmMessageClearDisplay> clear_;
    std::unique_ptr<frmCalculateTime> calculator_;
    CalculatorTarget target_;
};

} // namespace tf
