#include "core/window_parts.h"

#include "support/desktop_fixture.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class WindowPartsOnTheDesktop : public DesktopFixture {};

// A window manager's word that a maximised window, hidden a moment ago, is
// no longer maximised can come in after the window is shown again; a window
// that must cover the screen keeps covering it.
TEST_F(WindowPartsOnTheDesktop, AWindowShownCoveringTheScreenStaysSoWhenHiddenAndShownAtOnce)
{
    QWidget window;
    window.setWindowFlags(frameless(Qt::Window));
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    showCoveringTheScreen(&window);
    ASSERT_TRUE(waitFor([&] { return window.windowHandle()->isExposed(); }));
    for (int round = 1; round <= 6; ++round) {
        window.hide();
        showCoveringTheScreen(&window);
        waitAMoment(300);
        EXPECT_EQ(window.frameGeometry(), screen) << "round " << round;
    }
}

} // namespace
} // namespace tf::test
