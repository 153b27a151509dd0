#pragma once

#include "support/app_fixture.h"
#include "support/virtual_desktop.h"
#include "support/wait.h"
#include "support/window_checks.h"

#include <QApplication>

namespace tf::test {

// The whole program on a virtual desktop with a window manager; skipped
// where none can be started.
class DesktopFixture : public AppFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
    }

    // The program's window that the screen shows at this point, as the
    // window system stacks them.
    static QWidget* seenAt(const QPoint& point) { return QApplication::topLevelAt(point); }
};

} // namespace tf::test
