#pragma once

#include "app/context.h"

#include <QObject>

#include <string>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class SetupWindows : public QObject {
    Q_OBJECT
public:
    explicit SetupWindows(Context& ctx);
    ~SetupWindows() override;

    // The game setup window's record, and the period-lengths window opened by "Main", "RinkSetting",
    // "PowerPlays" or, with an empty caller, by the game log's return.
    void LoadRinkSetup();
    void showPeriodLengths(const std::string& caller);

private:
    Context& ctx_;
};

} // namespace tf
