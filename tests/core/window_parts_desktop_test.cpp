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
    showMaximizedInFront(&window);
    ASSERT_TRUE(waitFor([&] { return window.windowHandle()->isExposed() && window.frameGeometry() == screen; }));
    for (int round = 1; round <= 6; ++round) {
        window.hide();
        showMaximizedInFront(&window);
        waitAMoment(300);
        EXPECT_EQ(window.frameGeometry(), screen) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowPartsOnTheDesktop,
    ::testing::Values(frameless(Qt::Window), titledWithoutButtons(Qt::Window)),
    [](const ::testing::TestParamInfo<Qt::WindowFlags>& info) {
        return std::string(info.param & Qt::FramelessWindowHint ? "frameless" : "titled");
    });

} // namespace
} // namespace tf::test
