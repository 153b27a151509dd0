#include "app/unanswered_notices.h"

#include "support/virtual_desktop.h"

#include <QProcess>
#include <QStandardPaths>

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
        xdotool = QStandardPaths::findExecutable("xdotool");
        if (xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
        EmptyLogNoticeFixture::SetUp();
    }

    // Return, typed on the keyboard the window system hands to the window in front.
    void typeReturn() { QProcess::execute(xdotool, {"key", "Return"}); }

    QString xdotool;
};

TEST_F(EmptyLogNoticeOnTheDesktop, AGoalConfirmedAfterTheScoresheetWasPreparedIsSavedAndOutlivesARestart)
{
    prepareTheScoresheetAndCancel();
    confirmAGoal();
    QWidget* log = ctx().log->display();
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == log; })) << "the log, not a notice, is in front";
    answerWhatIsInFront([this] { typeReturn(); });

    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    EXPECT_NE(work.read(kGameLogFile).find(scorer), std::string::npos) << "the goal is in the log's file";
    session = Session{};
    LoadGameLog(store, session.gameLog);
    EXPECT_EQ(session.gameLog.cell(0, logcol::ExpiredTime), "4:07") << "read back as a restart reads it";
}

} // namespace
} // namespace tf::test
