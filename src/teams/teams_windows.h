#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class TeamsWindows : public QObject {
    Q_OBJECT
public:
    explicit TeamsWindows(Context& ctx);
    ~TeamsWindows() override;

    // Applying the picked pair of teams, and the Teams window's return.
    void ApplyTeamSelection();
    void cmdReturnMainClick();

private:
    Context& ctx_;
};

} // namespace tf
