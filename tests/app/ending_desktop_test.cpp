// The scorekeeper's road on a desktop whose window manager stacks and
// activates the windows: shots typed into SOG/Saves, the menu brought to the
// front as Alt+Tab does, End pressed and answered with the mouse.
#include "app/unanswered_notices.h"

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

} // namespace
} // namespace tf::test
