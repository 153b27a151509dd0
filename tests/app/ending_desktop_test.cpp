// The scorekeeper's roads on a desktop whose window manager stacks and
// activates the windows: shots typed into SOG/Saves, or a penalty waiting in
// its confirmation; the menu brought to the front as Alt+Tab does, End
// pressed and answered with the mouse.
#include "app/unanswered_notices.h"

#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"

#include "support/desktop_input.h"
#include "support/virtual_desktop.h"
#include "support/window_manager.h"

#include <QLineEdit>
#include <QPointer>

namespace tf::test {
namespace {

class EndingOnTheDesktop : public FirstRunFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
        firstStart();
        prompts.notices.clear();
    }

    // The menu brought forward through the window manager. A dialog in front
    // keeps the keyboard from a request to activate another window, as
    // wmctrl makes it; Alt+Tab, pressed where the keyboard settled, then
    // gives it to the window raised.
    ::testing::AssertionResult bringTheMenuForward()
    {
        if (::testing::AssertionResult asked = askToActivate(menu()); !asked)
            return asked;
        for (int press = 0; press < 3; ++press) {
            QWidget* front = nullptr;
            if (::testing::AssertionResult settled = holdsOnceSettled(
                    [&] {
                        front = managersActiveWindow();
                        return holdsTheKeyboard(front);
                    },
                    "the keyboard with one window");
                !settled)
                return settled;
            if (front == menu())
                return ::testing::AssertionSuccess();
            if (::testing::AssertionResult pressed = pressKeys(front, "alt+Tab"); !pressed)
                return pressed;
        }
        return ::testing::AssertionFailure() << "the menu is not in front; " << whereTheKeyboardIs();
    }
};

TEST_F(EndingOnTheDesktop, ShotsTypedTheMenuBroughtForwardAndEndSavesThem)
{
    menu()->cmdShotsOnGoal->click();
    frmShots* shots = ctx().shots->shotsWindow();
    ASSERT_TRUE(typeInto(shots->GoalieShots[0], "7"));
    ASSERT_TRUE(waitUntil([&] { return shots->GoalieShots[0]->text() == "7"; }, "7 typed"));
    shots->GoalieShots[1]->setFocus();
    ASSERT_TRUE(typeInto(shots->GoalieShots[1], "7"));
    ASSERT_TRUE(waitUntil([&] { return shots->GoalieShots[1]->text() == "7"; }, "7 typed"))
        << shots->GoalieShots[1]->text().toStdString();

    // Alt+Tab: the window manager activates the menu, which stands behind the backdrop.
    ASSERT_TRUE(askToActivate(menu()));
    ASSERT_TRUE(takesTheKeyboard(menu())) << "the menu is in front";

    ASSERT_TRUE(click(menu()->cmdEnd));
    ASSERT_TRUE(waitUntil(
        [&] {
            frmMessageBox2* q = app.menu().noticeWindows().confirmation;
            return q && q->isVisible() && QApplication::activeWindow() == q;
        },
        "End asks its question in front"));
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    EXPECT_EQ(question->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
    const std::string saved = work.read(kGame + "TFGoalieSOG.dat");
    EXPECT_EQ(saved.substr(0, 10), "\"7\"\r\n\"7\"\r\n") << "saved before the question";

    ASSERT_TRUE(click(question->cmdOK));
    EXPECT_TRUE(waitUntil([&] { return quits == 1; }, "the program ends"));

    Restarted again(store, clock, prompts);
    again.app.mainMenu()->cmdShotsOnGoal->click();
    EXPECT_EQ(again.ctx().shots->shotsWindow()->GoalieShots[0]->text(), "7") << "read back after a restart";
    EXPECT_EQ(again.ctx().shots->shotsWindow()->GoalieShots[1]->text(), "7");
}

// A penalty confirmed once and waiting for its Enter when the menu is brought
// forward: End names it, No brings the confirmation back in front as it
// stood, and the program ends only when answered Yes, the log untouched.
TEST_F(EndingOnTheDesktop, APenaltyWaitingInItsConfirmationComesBackInFrontAndIsNotLost)
{
    const std::string log = work.read(kGameLogFile);
    session.ShowCalculator = 0;
    menu()->cmdPenalty->click();
    frmPenalties* penalty = ctx().penalties->penaltyWindow();
    ASSERT_GT(penalty->lstPenPlayer->count(), 1);
    choose(penalty->lstPenPlayer, penalty->lstPenPlayer->item(1)->text().toUtf8().constData());
    choose(penalty->lstPenalty, "Holding");
    ASSERT_TRUE(click(penalty->cmdReturn));
    QPointer<frmVerifyPenalty> confirmation = ctx().penalties->verifyWindow();
    ASSERT_TRUE(takesTheKeyboard(confirmation)) << "Penalty(s) Assessed stands";

    ASSERT_TRUE(bringTheMenuForward());
    ASSERT_TRUE(click(menu()->cmdEnd));
    ASSERT_TRUE(waitUntil([&] { return prompts.questions.size() == 1; }, "End asks"));
    EXPECT_EQ(prompts.questions.front().find("A penalty being entered is not in the game log."), 0u)
        << prompts.questions.front();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(inFront(confirmation)) << "No brings it back in front, where the screen shows it";
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    EXPECT_FALSE(question && question->isVisible()) << "nothing says everything has been saved";
    EXPECT_EQ(quits, 0);

    ASSERT_TRUE(bringTheMenuForward());
    prompts.answers = {true};
    ASSERT_TRUE(click(menu()->cmdEnd));
    EXPECT_TRUE(waitUntil([&] { return quits == 1; }, "the program ends"));
    EXPECT_EQ(work.read(kGameLogFile), log) << "the penalty is not written on the way out";
}

} // namespace
} // namespace tf::test
