#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class LogWindows : public QObject {
    Q_OBJECT
public:
    explicit LogWindows(Context& ctx);
    ~LogWindows() override;

    // The game log window: shown by the Game Log command; its return runs the leaving checks.
    void showGameLog();
    void cmdReturnClick();

private:
    Context& ctx_;
};

} // namespace tf
