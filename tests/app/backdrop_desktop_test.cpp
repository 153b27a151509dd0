#include "log/log_lines.h"
#include "support/desktop_fixture.h"
#include "support/desktop_input.h"
#include "support/window_checks.h"
#include "support/window_manager.h"

#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>

#include <ostream>

namespace tf::test {
namespace {

struct Command {
    const char* button; // on the main menu
    const char* window; // what it shows
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.button; }

class BackdropOnTheDesktop : public DesktopFixture, public ::testing::WithParamInterface<Command> {};

// A point of the main menu that the command windows leave uncovered unless
// they fill the screen.
const QPoint kBesideTheWindows(12, 120);

TEST_P(BackdropOnTheDesktop, EveryCommandShowsItsWindowOverBlueAlsoAfterReturningToTheMenu)
{
    startProgram();
    // A goal in the log, so that no empty-log notice covers the power plays.
    setGoal(session.gameLog, 0, "1", "5:00", session.teamCodes.HomeTeamCode, "ES", "10 Ann Lee");
    ASSERT_TRUE(waitUntil([&] { return seenAt(kBesideTheWindows) == menu(); }, "the menu beside the windows"));

    // Once there and back: the backdrop stays shown behind the menu.
    menu()->cmdOfficials->click();
    ASSERT_TRUE(takesTheKeyboard(shownWindow("frmOfficials")));
    shownWindow("frmOfficials")->findChild<QPushButton*>("cmdReturn")->click();
    ASSERT_TRUE(waitUntil([&] { return seenAt(kBesideTheWindows) == menu(); }, "the menu beside the windows"));

    const Command command = GetParam();
    menu()->findChild<QPushButton*>(command.button)->click();
    QWidget* window = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            window = shownWindow(command.window);
            return window && seenAt(window->geometry().center()) == window;
        },
        std::string(command.window) + " seen at its middle"));
    auto besideIsBlueOrTheWindow = [&] {
        QWidget* beside = seenAt(kBesideTheWindows);
        return beside == app.menu().backdrop() || beside == window;
    };
    EXPECT_TRUE(waitUntil(besideIsBlueOrTheWindow, "blue or the window beside it"))
        << "beside the window the screen shows " << nameOf(seenAt(kBesideTheWindows));
}

INSTANTIATE_TEST_SUITE_P(Commands, BackdropOnTheDesktop,
    ::testing::Values(Command{"cmdOfficials", "frmOfficials"}, Command{"cmdCoaches", "frmCoaches"},
        Command{"cmdConferences", "frmConferences"}, Command{"cmdNext", "frmRecord"},
        Command{"cmdRinkTimeAtt", "frmAttendance"}, Command{"cmdPowerPlays", "frmPowerPlays"},
        Command{"cmdTeams", "frmTeams"}, Command{"cmdCallRemember", "frmRemember"},
        Command{"cmdShotsOnGoal", "frmShots"}, Command{"cmdScoringChances", "frmQualityChances"},
        Command{"cmdPenaltyShot", "frmPenaltyShot"}),
    [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.button); });

// Whether a window got an event of a kind, however briefly its effect lasted.
struct EventSeen : QObject {
    EventSeen(QWidget* window, QEvent::Type type) : type(type) { window->installEventFilter(this); }
    QEvent::Type type;
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen = seen || event->type() == type;
        return false;
    }
};

class WindowsOnTheDesktop : public DesktopFixture {
protected:
    // The officials window open over the backdrop, with the keyboard.
    QWidget* openOfficials()
    {
        startProgram();
        menu()->cmdOfficials->click();
        QWidget* officials = shownWindow("frmOfficials");
        EXPECT_TRUE(takesTheKeyboard(officials));
        return officials;
    }
};

// The window manager raises a window that is clicked; a click on the blue
// beside a command window must not bury that window.
TEST_F(WindowsOnTheDesktop, AClickOnTheBackdropLeavesTheCommandWindowInFront)
{
    QWidget* officials = openOfficials();
    ASSERT_NE(officials, nullptr);
    QWidget* backdrop = app.menu().backdrop();

    ASSERT_TRUE(click(backdrop, backdrop->mapFromGlobal(kBesideTheWindows)));
    EXPECT_TRUE(inFront(officials)) << "the officials window is behind the blue";
}

// Some window managers draw a minimise button whatever the window asks; a
// window minimised there comes back, for nothing on the screen would lead
// back to it.
TEST_F(WindowsOnTheDesktop, AWindowMinimisedFromItsFrameComesBackOverBlue)
{
    QWidget* officials = openOfficials();
    ASSERT_NE(officials, nullptr);
    // openbox draws a minimise button whatever the window asks, left of its
    // maximise and close buttons at the title bar's right end; the window is
    // framed and centred again before the button is where it stays.
    ASSERT_TRUE(holdsOnceSettled(
        [&] {
            return officials->frameGeometry().top() < officials->geometry().top() && centredOnScreen(officials)
                && upAt(officials, officials->geometry().center());
        },
        "the officials window framed and centred in front"));
    const QRect frame = officials->frameGeometry();
    const QPoint minimise(frame.right() - 43, (frame.top() + officials->geometry().top()) / 2);
    EventSeen hidden(officials, QEvent::Hide);
    ASSERT_TRUE(clickOnFrame(officials, minimise));
    ASSERT_TRUE(waitUntil([&] { return hidden.seen; }, "the click minimising it"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return !officials->isMinimized() && seenAt(officials->geometry().center()) == officials
                && seenAt(kBesideTheWindows) == app.menu().backdrop();
        },
        "the officials window back over blue"));
}

// A window manager's word that a window hidden a moment ago is no longer
// maximised can come in after the window is shown again; the backdrop must
// cover the screen under the checklist however often the scoresheet is
// prepared and its checklist closed from the keyboard.
TEST_F(WindowsOnTheDesktop, TheBackdropCoversTheScreenUnderTheChecklistRoundAfterRound)
{
    startProgram();
    setGoal(session.gameLog, 0, "1", "5:00", session.teamCodes.HomeTeamCode, "ES", "10 Ann Lee");
    ASSERT_TRUE(waitUntil([&] { return seenAt(kBesideTheWindows) == menu(); }, "the menu beside the windows"));
    QWidget* backdrop = app.menu().backdrop();
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QPoint corners[] = {screen.topLeft() + QPoint(2, 2), screen.topRight() + QPoint(-2, 2),
        screen.bottomLeft() + QPoint(2, -2), screen.bottomRight() + QPoint(-2, -2)};

    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        menu()->cmdCoaches->click();
        ASSERT_TRUE(takesTheKeyboard(shownWindow("frmCoaches")));
        shownWindow("frmCoaches")->findChild<QPushButton*>("cmdReturn")->click();
        ASSERT_TRUE(takesTheKeyboard(menu()));

        menu()->cmdCallRemember->click();
        QWidget* checklist = shownWindow("frmRemember");
        ASSERT_TRUE(inFront(checklist));
        // Every corner shows blue, also once a late word of the window
        // manager, which would shrink it, is in.
        EXPECT_TRUE(holdsOnceSettled(
            [&] {
                return backdrop->frameGeometry() == screen
                    && std::all_of(std::begin(corners), std::end(corners),
                        [&](const QPoint& corner) { return seenAt(corner) == backdrop; });
            },
            "the backdrop over the whole screen"))
            << "it stands " << described(backdrop, backdrop->frameGeometry());

        // Alt+F4, through the window manager, closes the checklist.
        ASSERT_TRUE(pressKeys(checklist, "alt+F4"));
        EXPECT_TRUE(waitUntil(
            [&] {
                return !checklist->isVisible() && QApplication::activeWindow() == menu()
                    && seenAt(screen.center()) == menu() && seenAt(kBesideTheWindows) == menu();
            },
            "the menu in front after the close"));
    }
}

} // namespace
} // namespace tf::test
