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

#include "support/virtual_desktop.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

namespace tf::test {
namespace {

class EndingOnTheDesktop : public FirstRunFixture {
protected:
    void SetUp() override
    {
        if (!VirtualDesktop::unavailable().isEmpty())
            GTEST_SKIP() << VirtualDesktop::unavailable().toStdString();
        xdotool = QStandardPaths::findExecutable("xdotool");
        wmctrl = QStandardPaths::findExecutable("wmctrl");
        if (xdotool.isEmpty() || wmctrl.isEmpty())
            GTEST_SKIP() << "xdotool or wmctrl is not installed (Debian packages xdotool, wmctrl)";
        firstStart();
        prompts.notices.clear();
    }

    void typeKeys(const QString& text) { QProcess::execute(xdotool, {"type", "--delay", "20", text}); }

    // A click on the middle of a button, where the window system shows it.
    void click(QWidget* button)
    {
        const QPoint middle = button->mapToGlobal(button->rect().center());
        QProcess::execute(
            xdotool, {"mousemove", "--sync", QString::number(middle.x()), QString::number(middle.y()), "click", "1"});
    }

    static bool active(QWidget* w)
    {
        return waitFor([w] { return QApplication::activeWindow() == w; });
    }

    // The menu brought forward through the window manager. A dialog in front
    // keeps the keyboard from a request to activate another window, as
    // wmctrl makes it; Alt+Tab then gives it to the window raised.
    ::testing::AssertionResult bringTheMenuForward()
    {
        QProcess::execute(wmctrl, {"-i", "-a", QString::number(menu()->winId())});
        for (int press = 0; press < 3 && !active(menu()); ++press)
            QProcess::execute(xdotool, {"key", "alt+Tab"});
        if (QApplication::activeWindow() == menu())
            return ::testing::AssertionSuccess();
        QWidget* front = QApplication::activeWindow();
        return ::testing::AssertionFailure()
            << "the menu is not in front: " << (front ? front->objectName().toStdString() : "no window");
    }

    QString xdotool, wmctrl;
};

TEST_F(EndingOnTheDesktop, ShotsTypedTheMenuBroughtForwardAndEndSavesThem)
{
    menu()->cmdShotsOnGoal->click();
    frmShots* shots = ctx().shots->shotsWindow();
    ASSERT_TRUE(active(shots));
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == shots->GoalieShots[0]; }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "no focus");
    typeKeys("7");
    ASSERT_TRUE(waitFor([&] { return shots->GoalieShots[0]->text() == "7"; }));
    shots->GoalieShots[1]->setFocus();
    typeKeys("7");
    ASSERT_TRUE(waitFor([&] { return shots->GoalieShots[1]->text() == "7"; }))
        << shots->GoalieShots[1]->text().toStdString();

    // Alt+Tab: the window manager activates the menu, which stands behind the backdrop.
    QProcess::execute(wmctrl, {"-i", "-a", QString::number(menu()->winId())});
    ASSERT_TRUE(active(menu())) << "the menu is in front";

    click(menu()->cmdEnd);
    ASSERT_TRUE(waitFor([&] {
        frmMessageBox2* q = app.menu().noticeWindows().confirmation;
        return q && q->isVisible() && QApplication::activeWindow() == q;
    })) << "End asks its question in front";
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    EXPECT_EQ(question->Label1->text(), "Everything has been saved.  Are you sure you wish to Quit?");
    const std::string saved = work.read(kGame + "TFGoalieSOG.dat");
    EXPECT_EQ(saved.substr(0, 10), "\"7\"\r\n\"7\"\r\n") << "saved before the question";

    click(question->cmdOK);
    EXPECT_TRUE(waitFor([&] { return quits == 1; }));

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
    click(penalty->cmdReturn);
    QPointer<frmVerifyPenalty> confirmation = ctx().penalties->verifyWindow();
    ASSERT_TRUE(active(confirmation)) << "Penalty(s) Assessed stands";

    ASSERT_TRUE(bringTheMenuForward());
    click(menu()->cmdEnd);
    ASSERT_TRUE(waitFor([&] { return prompts.questions.size() == 1; }));
    EXPECT_EQ(prompts.questions.front().find("A penalty being entered is not in the game log."), 0u)
        << prompts.questions.front();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(active(confirmation)) << "No brings it back in front";
    EXPECT_EQ(QApplication::topLevelAt(confirmation->geometry().center()), confirmation.data())
        << "where the screen shows it";
    frmMessageBox2* question = app.menu().noticeWindows().confirmation;
    EXPECT_FALSE(question && question->isVisible()) << "nothing says everything has been saved";
    EXPECT_EQ(quits, 0);

    ASSERT_TRUE(bringTheMenuForward());
    prompts.answers = {true};
    click(menu()->cmdEnd);
    EXPECT_TRUE(waitFor([&] { return quits == 1; }));
    EXPECT_EQ(work.read(kGameLogFile), log) << "the penalty is not written on the way out";
}

} // namespace
} // namespace tf::test
