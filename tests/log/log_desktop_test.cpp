#include "support/focused_key.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/log_lines.h"
#include "support/desktop_fixture.h"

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

    menu()->cmdDisplay->click();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == log && seenAt({600, 300}) == log; }));
    pressFocused(Qt::Key_C, Qt::AltModifier);
    QWidget* question = nullptr;
    ASSERT_TRUE(waitFor([&] {
        question = shownWindow("frmMessageClearDisplay");
        return question && seenAt(question->geometry().center()) == question
            && QApplication::activeWindow() == question;
    })) << "the log's own Clear, in front";
    EXPECT_EQ(shownWindow("frmCoaches"), nullptr);

    // Enter keeps the log, which is in front again, not the backdrop.
    pressFocused(Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == log && seenAt({600, 300}) == log; }));
    EXPECT_EQ(session.gameLog.cell(0, 4), "5:00");
}

TEST_F(LogOnTheDesktop, CalculatorStaysWithTheGoalWhenTheMenuComesBack)
{
    startProgram();
    menu()->cmdGoalScored->click();
    QWidget* calculator = nullptr;
    ASSERT_TRUE(waitFor([&] {
        calculator = shownWindow("frmCalculateTime");
        return calculator && seenAt(calculator->geometry().center()) == calculator;
    }));
    const QPoint middle = calculator->geometry().center();

    calculator->findChild<QPushButton*>("cmdShowLenPer")->click();
    ASSERT_TRUE(
        waitFor([] { return shownWindow("frmLenPer") && QApplication::activeWindow() == shownWindow("frmLenPer"); }));
    shownWindow("frmLenPer")->findChild<QPushButton*>("cmdEnter")->click();
    ASSERT_TRUE(waitFor(
        [] { return shownWindow("frmAttendance") && QApplication::activeWindow() == shownWindow("frmAttendance"); }));
    shownWindow("frmAttendance")->findChild<QPushButton*>("cmdReturn")->click();

    EXPECT_TRUE(waitFor([&] { return seenAt(middle) == menu(); })) << "the calculator floats over the menu";
}

} // namespace
} // namespace tf::test
