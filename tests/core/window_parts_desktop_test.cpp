#include "core/window_parts.h"

#include "support/desktop_fixture.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class WindowPartsOnTheDesktop : public DesktopFixture, public ::testing::WithParamInterface<Qt::WindowFlags> {};

// A window manager's word that a maximised window, hidden a moment ago, is
// no longer maximised can come in after the window is shown again; a
// maximised window keeps covering the screen, frame and all.
TEST_P(WindowPartsOnTheDesktop, AMaximisedWindowKeepsCoveringTheScreenWhenHiddenAndShownAtOnce)
{
    QWidget window;
    window.setWindowFlags(GetParam());
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const auto covers = [&] { return window.windowHandle()->isExposed() && window.frameGeometry() == screen; };
    showMaximizedInFront(&window);
    ASSERT_TRUE(waitUntil(covers, "the window covering the screen"));
    for (int round = 1; round <= 6; ++round) {
        window.hide();
        showMaximizedInFront(&window);
        EXPECT_TRUE(holdsOnceSettled(covers, "the window covering the screen"))
            << "round " << round << ": " << described(&window, window.frameGeometry());
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowPartsOnTheDesktop,
    ::testing::Values(frameless(Qt::Window), titledWithoutButtons(Qt::Window)),
    [](const ::testing::TestParamInfo<Qt::WindowFlags>& info) {
        return std::string(info.param & Qt::FramelessWindowHint ? "frameless" : "titled");
    });

} // namespace
} // namespace tf::test
