/*
 * Checks on a real desktop that the roster windows hand the front and the keyboard back as they
 * should: a game rosters window closed by the window system brings the hidden menu back, and the
 * edit question is a transient of the roster window. Each test starts the sample game and needs
 * the menu to take the keyboard first.
 */
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"

#include "support/desktop_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QWindow>

namespace tf::test {
namespace {

class RostersOnTheDesktop : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        // The base SetUp may skip the test, and then the program must not be started.
        if (IsSkipped())
            return;
        startProgram(); // an empty folder: the sample game
        ASSERT_TRUE(takesTheKeyboard(menu()));
    }
};

TEST_F(RostersOnTheDesktop, ClosingTheGameRostersBringsTheHiddenMenuBackWithTheKeyboard)
{
    menu()->cmdStartingLineups->click();
    frmStarters* starters = ctx().rosters->startersWindow();
    ASSERT_TRUE(inFront(starters));
    ASSERT_FALSE(menu()->isVisible());

    starters->windowHandle()->close(); // as the window manager asks
    EXPECT_TRUE(inFront(menu()));
    EXPECT_FALSE(starters->isVisible());
}

TEST_F(RostersOnTheDesktop, TheEditQuestionStaysInFrontOfTheRosterWindowOnly)
{
    menu()->cmdRosters->click();
    frmRosters* rosters = ctx().rosters->rosterWindow();
    ASSERT_TRUE(takesTheKeyboard(rosters));
    rosters->lstRoster->setCurrentRow(0);
    rosters->cmdEdit->click();
    QWidget* question = shownWindow("frmEditRoster");
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(inFront(question));

    // Its transient parent is the roster window, which is why it stays in front of that window and
    // goes when that window closes.
    EXPECT_EQ(question->windowHandle()->transientParent(), rosters->windowHandle());

    rosters->cmdReturn->click();
    EXPECT_TRUE(inFront(menu()));
    EXPECT_FALSE(question->isVisible()) << "it goes with its window";
}

} // namespace
} // namespace tf::test
