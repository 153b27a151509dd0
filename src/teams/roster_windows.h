#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The team roster and game roster windows, each created on first use, and
// the operations other windows call on them.
class RosterWindows : public QObject {
    Q_OBJECT
public:
    explicit RosterWindows(Context& ctx);
    ~RosterWindows() override;

private:
    Context& ctx_;
};

} // namespace tf
