#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class ScoringWindows : public QObject {
    Q_OBJECT
public:
    explicit ScoringWindows(Context& ctx);
    ~ScoringWindows() override;

private:
    Context& ctx_;
};

} // namespace tf
