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

private:
    Context& ctx_;
};

} // namespace tf
