/*
 * Desktop tests that run the program on screen and check, by what is drawn on top and which window
 * takes the keys, that the game log regains the keyboard and its own shortcuts when shown again,
 * and that the goal time calculator does not stay over the menu after the setup windows it opens
 * are left.
 */
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/log_lines.h"
#include "support/desktop_fixture.h"
#include "support/desktop_input.h"

#include <QPushButton>

namespace tf::test {
namespace {

using LogOnTheDesktop = DesktopFixture;

TEST_F(LogOnTheDesktop, GameLogShownAgainTakesTheKeysFromTheMenu)
{
    startProgram();
    setGoal(session.gameLog, 0, "1", "5:00", session.teamCodes.HomeTeamCode, "ES", "10 Ann Lee");
    QWidget* log = ctx().log->display();
    menu()->cmdDisplay->click();
    ASSERT_TRUE(takesTheKeyboard(log));
    log->findChild<QPushButton*>("cmdReturn")->click();
    ASSERT_TRUE(takesTheKeyboard(menu()));

    // Shown again while still open behind the menu, the log must come to the front before Alt+C is
    // pressed.
    menu()->cmdDisplay->click();
    ASSERT_TRUE(waitUntil([&] { return upAt(log, {600, 300}); }, "the log in front"));
    ASSERT_TRUE(pressKeys(log, "alt+c"));
    QWidget* question = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            question = shownWindow("frmMessageClearDisplay");
            return question && upAt(question, question->geometry().center());
        },
        "the log's own Clear, in front"));
    // The menu's Coaches window must not have opened from the same keys.
    EXPECT_EQ(shownWindow("frmCoaches"), nullptr);

    // Enter keeps the log, which is in front again, not the backdrop.
    ASSERT_TRUE(pressKeys(question, "Return"));
    EXPECT_TRUE(waitUntil([&] { return upAt(log, {600, 300}); }, "the log in front again"));
    EXPECT_EQ(session.gameLog.cell(0, 4), "5:00");
}

TEST_F(LogOnTheDesktop, CalculatorStaysWithTheGoalWhenTheMenuComesBack)
{
    startProgram();
    menu()->cmdGoalScored->click();
    QWidget* calculator = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            calculator = shownWindow("frmCalculateTime");
            return calculator && seenAt(calculator->geometry().center()) == calculator;
        },
        "the time calculator seen"));
    // Saved before the round trip through the lengths and setup windows, to see what stands at
    // that point at the end.
    const QPoint middle = calculator->geometry().center();

    calculator->findChild<QPushButton*>("cmdShowLenPer")->click();
    ASSERT_TRUE(takesTheKeyboard(shownWindow("frmLenPer")));
    shownWindow("frmLenPer")->findChild<QPushButton*>("cmdEnter")->click();
    ASSERT_TRUE(takesTheKeyboard(shownWindow("frmAttendance")));
    shownWindow("frmAttendance")->findChild<QPushButton*>("cmdReturn")->click();

    EXPECT_TRUE(waitUntil([&] { return seenAt(middle) == menu(); }, "the menu where the calculator stood"))
        << "the calculator floats over the menu";
}

} // namespace
} // namespace tf::test
