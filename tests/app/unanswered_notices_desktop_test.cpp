#include "app/unanswered_notices.h"

#include "support/desktop_input.h"
#include "support/virtual_desktop.h"

namespace tf::test {
namespace {

// The same road on a desktop whose window manager stacks the windows and
// whose keyboard goes where it puts the focus.
class EmptyLogNoticeOnTheDesktop : public EmptyLogNoticeFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
        EmptyLogNoticeFixture::SetUp();
    }

    // Return, typed on the keyboard the window system hands to the window in front.
    static void typeReturn(QWidget* front) { ASSERT_TRUE(pressKeys(front, "Return")); }
};

TEST_F(EmptyLogNoticeOnTheDesktop, AGoalConfirmedAfterTheScoresheetWasPreparedIsSavedAndOutlivesARestart)
{
    prepareTheScoresheetAndCancel();
    confirmAGoal();
    QWidget* log = ctx().log->display();
    EXPECT_TRUE(takesTheKeyboard(log)) << "the log, not a notice, is in front";
    answerWhatIsInFront(typeReturn);

    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    EXPECT_NE(work.read(kGameLogFile).find(scorer), std::string::npos) << "the goal is in the log's file";
    session = Session{};
    LoadGameLog(store, session.gameLog);
    EXPECT_EQ(session.gameLog.cell(0, logcol::ExpiredTime), "4:07") << "read back as a restart reads it";
}

} // namespace
} // namespace tf::test
