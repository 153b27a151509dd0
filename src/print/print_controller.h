#pragma once

#include "core/context.h"

#include <QObject>

namespace tf {

// The windows of this part of the program, each created on first use, and
// the operations other windows call on them.
class PrintController : public QObject {
    Q_OBJECT
public:
    explicit PrintController(Context& ctx);
    ~PrintController() override;

private:
    Context& ctx_;
};

} // namespace tf
