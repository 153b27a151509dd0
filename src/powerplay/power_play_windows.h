#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class PowerPlayWindows : public QObject {
    Q_OBJECT
public:
    explicit PowerPlayWindows(Context& ctx);
    ~PowerPlayWindows() override;

    // The power-play window's buttons and options pressed from code, the summary that leaving the game
    // log stores, and the return of the period-lengths window opened from here.
    void TallySpecialTeams();
    void cmdCalculateClick();
    void optYesOTClick();
    void cmdClearClick();
    void cmdReturnClick();
    void optmppyesClick();
    void storeSummaryAfterGameLog();
    void returnFromPeriodLengths();

private:
    Context& ctx_;
};

} // namespace tf
