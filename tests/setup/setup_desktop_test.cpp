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
        EXPECT_TRUE(waitUntil([&] { return upAt(menu(), middle); }, "the menu in front")) << c.window;
    }
}

// The period-lengths window opened from the game setup and left open waits
// over that window: the menu the game setup returns to stands in front of
// it, and showing the game setup again brings it back in front.
TEST_F(SetupOnTheDesktop, PeriodLengthsLeftOpenStayWithTheGameSetup)
{
    startProgram();
    menu()->cmdRinkTimeAtt->click();
    QWidget* setup = shownWindow("frmAttendance");
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(takesTheKeyboard(setup));
    setup->findChild<QPushButton*>("cmdshow")->click();
    QWidget* lengths = shownWindow("frmLenPer");
    ASSERT_NE(lengths, nullptr);
    const QPoint middle = lengths->geometry().center();
    ASSERT_TRUE(waitUntil([&] { return upAt(lengths, middle); }, "the period lengths in front"));

    setup->findChild<QPushButton*>("cmdReturn")->click();
    EXPECT_TRUE(waitUntil([&] { return upAt(menu(), middle); }, "the menu in front"))
        << "seen: " << nameOf(seenAt(middle));

    menu()->cmdRinkTimeAtt->click();
    EXPECT_TRUE(waitUntil([&] { return seenAt(middle) == lengths; }, "the period lengths seen"))
        << "back in front of the game setup";
}

} // namespace
} // namespace tf::test
