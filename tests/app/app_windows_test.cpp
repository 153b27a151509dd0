/*
 * Tests what closing each window from its frame does, through the AppFixture's app. Closing the
 * start screen quits and closing the new-game question continues. Closing the main menu asks the
 * End question, closing a notice runs the callback of the button that leads back, and the backdrop
 * ignores the close. Checks along the way cover keyboard focus, centring and window flags with no
 * control-box buttons. The counters quits and session.NewGameStarted record the effects. close()
 * returns false where the window refuses the close event and does a button's work instead.
 */
#include "app/clear_window.h"
#include "app/new_game.h"
#include "app/splash_window.h"
#include "core/notice_windows.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QPushButton>

#include <functional>

namespace tf::test {
namespace {

class AppWindows : public AppFixture {
protected:
    // Writes count quoted team names to the teams file, one per CRLF line; count 3 gives the
    // quoted lines Team 0, Team 1 and Team 2. Tests that go past the start screen call it before
    // app.start().
    void writeTeams(int count)
    {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += "\"Team " + std::to_string(i) + "\"\r\n";
        work.write("app.path TF02/Game/TFTeams.dat", list);
    }
};

// With nothing prepared, closing the start screen counts one quit, as its quit button does, and
// writes no file into the work folder.
TEST_F(AppWindows, TheStartScreenClosesAsItsQuit)
{
    app.start();
    ASSERT_TRUE(takesTheKeyboard(app.splash()));
    app.splash()->close();
    EXPECT_EQ(quits, 1) << "as its quit button does";
    EXPECT_TRUE(work.files().empty());
}

// A built folder tree and three teams let proceed() go on to the frmClear question over the menu.
// Closing that question takes the continue path, so no new game begins. The power-play runner file
// still reads 0, where a cleared game leaves 1.
TEST_F(AppWindows, TheQuestionClosesAsContinueWhileTheMenuBehindItWaits)
{
    store.folder().makeTree();
    writeTeams(3);
    app.start();
    app.proceed();
    EXPECT_FALSE(app.splash()->isVisible());
    // The start screen is already hidden, so its close is refused and quits stays 0.
    EXPECT_FALSE(app.splash()->close());
    EXPECT_EQ(quits, 0) << "a start screen that has gone has nothing to quit";
    frmClear* question = app.question();
    ASSERT_TRUE(takesTheKeyboard(question));
    EXPECT_TRUE(centredOnScreen(question));
    // While the question is up, the menu refuses its close and opens no End question.
    EXPECT_FALSE(menu()->close()) << "the menu behind the question reacts to nothing";
    EXPECT_EQ(shownNow("frmMessageBox2"), nullptr);

    // The question refuses the close event and hides itself, which leaves the menu enabled.
    EXPECT_FALSE(question->close());
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(menu()->isEnabled()) << "continued: the menu is there to use";
    EXPECT_EQ(session.NewGameStarted, 0);
    EXPECT_EQ(work.read("app.path TF02/Game/TFPowerPlayRunner.dat"), "0\r\n") << "no new game begun";
}

// The menu's close is turned into its End button, which first asks with a frmMessageBox2 whose OK
// reads &End, so nothing quits yet.
TEST_F(AppWindows, TheMenuClosesAsItsEndAndTheBackdropNotAtAll)
{
    startProgram();
    ASSERT_TRUE(takesTheKeyboard(menu()));
    EXPECT_FALSE(menu()->close());
    auto* box = qobject_cast<frmMessageBox2*>(shownNow("frmMessageBox2"));
    ASSERT_NE(box, nullptr) << "End asks first";
    EXPECT_EQ(box->cmdOK->text(), "&End");
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(app.menu().backdrop()->isVisible());

    // The question's own close is its Cancel: back to the menu.
    EXPECT_FALSE(box->close());
    EXPECT_EQ(shownNow("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(takesTheKeyboard(menu()));

    // The backdrop refuses every close and stays visible, and it raises no question.
    EXPECT_FALSE(app.menu().backdrop()->close());
    EXPECT_TRUE(app.menu().backdrop()->isVisible()) << "it still covers what stands behind the windows";
    EXPECT_EQ(shownNow("frmMessageBox2"), nullptr);
}

// Each row shows one notice with callbacks that write into done, closes it from its frame and
// expects the effect of the button that leads back. That is OK for the two plain notices, the
// return callback for team selection and cancel for the confirmation.
TEST_F(AppWindows, EachNoticeClosesAsTheButtonThatLeadsBack)
{
    startProgramWithTeams();
    struct Case {
        const char* window;
        std::function<void(std::string&)> show; // records the button's effect
        std::string effect;
    } cases[] = {
        {"frmMessageBox3",
            [this](std::string& done) { app.menu().showMessageBox3("You Must Enter Teams First", [&] { done = "ok"; }); },
            "ok"},
        {"frmMessageBox4", [this](std::string& done) { app.menu().showMessageBox4([&] { done = "ok"; }); }, "ok"},
        {"frmMessageBoxSelectTeams",
            [this](std::string& done) {
                app.menu().showMessageBoxSelectTeams([&] { done = "ok"; }, [&] { done = "return"; });
            },
            "return"},
        {"frmMessageBox2",
            [this](std::string& done) {
                app.menu().showConfirmation(
                    3, {{"Are You Sure?"}}, "Clear", [&] { done = "ok"; }, [&] { done = "cancel"; });
            },
            "cancel"},
    };
    // done is fresh for each row; the callbacks capture it by reference and run during the close
    // within the same iteration.
    for (const Case& c : cases) {
        std::string done;
        c.show(done);
        QWidget* notice = shownNow(c.window);
        ASSERT_NE(notice, nullptr) << c.window;
        EXPECT_TRUE(centredOnScreen(notice)) << c.window;
        EXPECT_TRUE(takesTheKeyboard(notice)) << c.window;
        // The notice refuses the close event and runs its leading-back button instead; afterwards
        // shownNow finds no such window.
        EXPECT_FALSE(notice->close());
        EXPECT_EQ(done, c.effect) << c.window;
        EXPECT_EQ(shownNow(c.window), nullptr) << c.window;
    }

    // The game-rosters notice is only hidden; it belongs to the window that asked.
    QWidget owner;
    owner.show();
    // The rosters notice gets an owner window; closing it only hides it and opens no frmStarters.
    // The later checks read the same widget pointer after a second showing.
    app.menu().showMustCreateGameRosters(&owner);
    auto* rosters = qobject_cast<frmmustcreategamerosters*>(shownNow("frmmustcreategamerosters"));
    ASSERT_NE(rosters, nullptr);
    EXPECT_TRUE(takesTheKeyboard(rosters));
    rosters->close();
    EXPECT_FALSE(rosters->isVisible());
    EXPECT_EQ(shownNow("frmStarters"), nullptr) << "its OK, not Create Game Rosters";
    app.menu().showMustCreateGameRosters(&owner);
    EXPECT_FALSE(rosters->windowFlags() & Qt::WindowStaysOnTopHint) << "not in front of every window";
    owner.hide();
    // Hiding the owner hides the notice along with it.
    EXPECT_FALSE(rosters->isVisible()) << "it goes with the window that asked";
}

// Every question and notice is opened at once. Each of the ten is then looked up by object name
// among the top-level widgets and must have no control-box buttons, plus either a title hint or
// the frameless flag.
TEST_F(AppWindows, TheQuestionsAndNoticesHaveNoControlBoxButtons)
{
    store.folder().makeTree();
    writeTeams(3);
    app.start();
    app.proceed();
    app.menu().newGameQuestions().showNewGame();
    app.menu().newGameQuestions().cmdClearClick();
    app.menu().showMessageBox3("x", {});
    app.menu().showMessageBox4({});
    app.menu().showMessageBoxSelectTeams({}, {});
    app.menu().showMustCreateGameRosters(menu());
    app.menu().showHint("x", menu());
    for (const char* name : {"frmSplash", "frmClear", "frmMain", "frmBlue", "frmVerifyClearGame", "frmMessageBox3",
             "frmMessageBox4", "frmMessageBoxSelectTeams", "frmmustcreategamerosters", "frmRememberLevelandAge"}) {
        QWidget* w = nullptr;
        // If several top-level widgets share a name, the last one listed is the one checked.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                w = top;
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(hasControlBoxButtons(w)) << name;
        EXPECT_TRUE(w->windowFlags() & (Qt::WindowTitleHint | Qt::FramelessWindowHint)) << name;
    }
}

// Showing the menu again while another window holds the keyboard gives the keyboard back to the
// menu.
TEST_F(AppWindows, ShownWindowsTakeTheKeyboardAlsoWhenShownAgain)
{
    startProgram();
    ASSERT_TRUE(takesTheKeyboard(menu()));
    QWidget other;
    other.show();
    ASSERT_TRUE(takesTheKeyboard(&other));
    app.menu().showMenu();
    EXPECT_TRUE(takesTheKeyboard(menu())) << "shown again while open";

    // Enter presses the focused button: the End question's Cancel.
    menu()->cmdEnd->click();
    auto* box = qobject_cast<frmMessageBox2*>(shownNow("frmMessageBox2"));
    ASSERT_TRUE(takesTheKeyboard(box));
    EXPECT_EQ(box->focusWidget(), box->cmdCancel);
    // A keypad Enter presses the End question's focused Cancel, so no quit is counted and the menu
    // takes the keyboard again.
    pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shownNow("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(takesTheKeyboard(menu()));
}

} // namespace
} // namespace tf::test
