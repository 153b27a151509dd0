#include "support/desktop_fixture.h"

#include <QPushButton>

namespace tf::test {
namespace {

using SetupOnTheDesktop = DesktopFixture;

// Closed from the window system, each setup window leaves the scorekeeper
// at the main menu, in front and with the keyboard, not at the backdrop.
TEST_F(SetupOnTheDesktop, ClosingEachWindowBringsTheMenuBackInFront)
{
    startProgram();
    ASSERT_TRUE(takesTheKeyboard(menu()));
    const struct {
        const char* command;
        const char* window;
    } windows[] = {{"cmdRinkTimeAtt", "frmAttendance"}, {"cmdOfficials", "frmOfficials"},
        {"cmdCoaches", "frmCoaches"}, {"cmdConferences", "frmConferences"}, {"cmdNext", "frmRecord"},
        {"cmdOvertime", "frmLenPer"}};
    for (const auto& c : windows) {
        menu()->findChild<QPushButton*>(c.command)->click();
        QWidget* w = shownWindow(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        ASSERT_TRUE(takesTheKeyboard(w)) << c.window;
        const QPoint middle = w->geometry().center();
        w->close();
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == menu() && seenAt(middle) == menu(); }))
            << c.window;
    }
}

} // namespace
} // namespace tf::test
