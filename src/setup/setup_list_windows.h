#pragma once

#include "app/context.h"

#include <QObject>

namespace tf {

// The officials, coaches, scoresheet title and records windows, each created
// on first use, and the operations other windows call on them.
class SetupListWindows : public QObject {
    Q_OBJECT
public:
    explicit SetupListWindows(Context& ctx);
    ~SetupListWindows() override;

private:
    Context& ctx_;
};

} // namespace tf
