#include "app/clear_window.h"
#include "app/new_game.h"
#include "app/splash_window.h"
#include "app/window_checks.h"
#include "core/notice_windows.h"
#include "support/app_fixture.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace tf::test {
namespace {

QWidget* shown(const char* name) { return shownWindow(name); }

void pressEnter(QWidget* receiver, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
    QApplication::sendEvent(receiver, &event);
}

class AppWindows : public AppFixture {
protected:
    void writeTeams(int count)
    {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += "\"Team " + std::to_string(i) + "\"\r\n";
        work.write("app.path TF02/Game/TFTeams.dat", list);
    }
};

TEST_F(AppWindows, TheStartScreenClosesAsItsQuit)
{
    app.start();
    ASSERT_TRUE(becomesActive(app.splash()));
    app.splash()->close();
    EXPECT_EQ(quits, 1) << "as its quit button does";
    EXPECT_TRUE(work.files().empty());
}

TEST_F(AppWindows, TheQuestionClosesAsContinueWhileTheMenuBehindItWaits)
{
    store.folder().makeTree();
    writeTeams(3);
    app.start();
    app.proceed();
    EXPECT_FALSE(app.splash()->isVisible());
    EXPECT_FALSE(app.splash()->close());
    EXPECT_EQ(quits, 0) << "a start screen that has gone has nothing to quit";
    frmClear* question = app.question();
    ASSERT_TRUE(becomesActive(question));
    EXPECT_FALSE(menu()->close()) << "the menu behind the question reacts to nothing";
    EXPECT_EQ(shown("frmMessageBox2"), nullptr);

    EXPECT_FALSE(question->close());
    EXPECT_FALSE(question->isVisible());
    EXPECT_TRUE(menu()->isEnabled()) << "continued: the menu is there to use";
    EXPECT_EQ(session.NewGameStarted, 0);
    EXPECT_EQ(work.read("app.path TF02/Game/TFPowerPlayRunner.dat"), "0\r\n") << "no new game begun";
}

TEST_F(AppWindows, TheMenuClosesAsItsEndAndTheBackdropNotAtAll)
{
    startProgram();
    ASSERT_TRUE(becomesActive(menu()));
    EXPECT_FALSE(menu()->close());
    auto* box = qobject_cast<frmMessageBox2*>(shown("frmMessageBox2"));
    ASSERT_NE(box, nullptr) << "End asks first";
    EXPECT_EQ(box->cmdOK->text(), "&End");
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(app.menu().backdrop()->isVisible());

    // The question's own close is its Cancel: back to the menu.
    EXPECT_FALSE(box->close());
    EXPECT_EQ(shown("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(becomesActive(menu()));

    EXPECT_FALSE(app.menu().backdrop()->close());
    EXPECT_TRUE(app.menu().backdrop()->isVisible()) << "it still covers what stands behind the windows";
    EXPECT_EQ(shown("frmMessageBox2"), nullptr);
}

TEST_F(AppWindows, OnceEndIsConfirmedTheWindowsCloseUnasked)
{
    startProgram();
    menu()->cmdEnd->click();
    qobject_cast<frmMessageBox2*>(shown("frmMessageBox2"))->cmdOK->click();
    EXPECT_EQ(quits, 1);
    // Ending closes every window; none may press its way back and stay.
    EXPECT_TRUE(menu()->close());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(shown("frmMessageBox2"), nullptr);
    EXPECT_TRUE(app.menu().backdrop()->close());
}

// The program's own quit, as it is started: asked to quit, Qt first closes
// every window, and a window whose close presses its way back would refuse.
TEST(ProgramEnd, ConfirmingEndLeavesTheEventLoop)
{
    TempFolder work;
    DataStore store = work.store();
    Session session;
    FakeClock clock;
    FakePrompts prompts;
    Application program(session, store, clock, prompts, [] { QApplication::quit(); });
    program.start();
    program.proceed();
    QTimer::singleShot(0, [&program] {
        program.mainMenu()->cmdEnd->click();
        shownWindow("frmMessageBox2")->findChild<QPushButton*>("cmdOK")->click();
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "still running five seconds after End";
    EXPECT_FALSE(program.mainMenu()->isVisible());
}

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
                app.menu().showConfirmation(3, "Are You Sure?", "Clear", [&] { done = "ok"; }, [&] { done = "cancel"; });
            },
            "cancel"},
    };
    for (const Case& c : cases) {
        std::string done;
        c.show(done);
        QWidget* notice = shown(c.window);
        ASSERT_NE(notice, nullptr) << c.window;
        EXPECT_TRUE(centred(notice)) << c.window;
        EXPECT_TRUE(becomesActive(notice)) << c.window;
        EXPECT_FALSE(notice->close());
        EXPECT_EQ(done, c.effect) << c.window;
        EXPECT_EQ(shown(c.window), nullptr) << c.window;
    }

    // The game-rosters notice is only hidden; it belongs to the window that asked.
    QWidget owner;
    owner.show();
    app.menu().showMustCreateGameRosters(&owner);
    auto* rosters = qobject_cast<frmmustcreategamerosters*>(shown("frmmustcreategamerosters"));
    ASSERT_NE(rosters, nullptr);
    EXPECT_TRUE(becomesActive(rosters));
    rosters->close();
    EXPECT_FALSE(rosters->isVisible());
    EXPECT_EQ(shown("frmStarters"), nullptr) << "its OK, not Create Game Rosters";
    app.menu().showMustCreateGameRosters(&owner);
    EXPECT_FALSE(rosters->windowFlags() & Qt::WindowStaysOnTopHint) << "not in front of every window";
    owner.hide();
    EXPECT_FALSE(rosters->isVisible()) << "it goes with the window that asked";
}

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
    const Qt::WindowFlags buttons =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    for (const char* name : {"frmSplash", "frmClear", "frmMain", "frmBlue", "frmVerifyClearGame", "frmMessageBox3",
             "frmMessageBox4", "frmMessageBoxSelectTeams", "frmmustcreategamerosters", "frmRememberLevelandAge"}) {
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name)
                w = top;
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->windowFlags() & buttons) << name;
        EXPECT_TRUE(w->windowFlags() & (Qt::WindowTitleHint | Qt::FramelessWindowHint)) << name;
    }
}

TEST_F(AppWindows, ShownWindowsTakeTheKeyboardAlsoWhenShownAgain)
{
    startProgram();
    ASSERT_TRUE(becomesActive(menu()));
    QWidget other;
    other.show();
    ASSERT_TRUE(becomesActive(&other));
    app.menu().showMenu();
    EXPECT_TRUE(becomesActive(menu())) << "shown again while open";

    // Enter presses the focused button: the End question's Cancel.
    menu()->cmdEnd->click();
    auto* box = qobject_cast<frmMessageBox2*>(shown("frmMessageBox2"));
    ASSERT_TRUE(becomesActive(box));
    EXPECT_EQ(box->focusWidget(), box->cmdCancel);
    pressEnter(box->cmdCancel, Qt::KeypadModifier);
    EXPECT_EQ(shown("frmMessageBox2"), nullptr);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(becomesActive(menu()));
}

} // namespace
} // namespace tf::test
