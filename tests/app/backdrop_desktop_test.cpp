#include "log/log_lines.h"
#include "support/desktop_fixture.h"
#include "support/window_checks.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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
    ASSERT_TRUE(waitFor([&] { return seenAt(kBesideTheWindows) == menu(); }));

    // Once there and back: the backdrop stays shown behind the menu.
    menu()->cmdOfficials->click();
    ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() == shownWindow("frmOfficials"); }));
    shownWindow("frmOfficials")->findChild<QPushButton*>("cmdReturn")->click();
    ASSERT_TRUE(waitFor([&] { return seenAt(kBesideTheWindows) == menu(); }));

    const Command command = GetParam();
    menu()->findChild<QPushButton*>(command.button)->click();
    QWidget* window = nullptr;
    ASSERT_TRUE(waitFor([&] {
        window = shownWindow(command.window);
        return window && seenAt(window->geometry().center()) == window;
    }));
    auto besideIsBlueOrTheWindow = [&] {
        QWidget* beside = seenAt(kBesideTheWindows);
        return beside == app.menu().backdrop() || beside == window;
    };
    EXPECT_TRUE(waitFor(besideIsBlueOrTheWindow))
        << "beside the window the screen shows "
        << (seenAt(kBesideTheWindows) ? seenAt(kBesideTheWindows)->objectName().toStdString() : "no window");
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
        QWidget* officials = nullptr;
        EXPECT_TRUE(waitFor([&] {
            officials = shownWindow("frmOfficials");
            return officials && QApplication::activeWindow() == officials;
        }));
        return officials;
    }
};

// The window manager raises a window that is clicked; a click on the blue
// beside a command window must not bury that window.
TEST_F(WindowsOnTheDesktop, AClickOnTheBackdropLeavesTheCommandWindowInFront)
{
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    QWidget* officials = openOfficials();
    ASSERT_NE(officials, nullptr);
    ASSERT_TRUE(waitFor([&] { return seenAt(kBesideTheWindows) == app.menu().backdrop(); }));

    EventSeen pressed(app.menu().backdrop(), QEvent::MouseButtonPress);
    QProcess::execute(xdotool, {"mousemove", QString::number(kBesideTheWindows.x()),
                                   QString::number(kBesideTheWindows.y()), "click", "1"});
    ASSERT_TRUE(waitFor([&] { return pressed.seen; })) << "the click reached the backdrop";
    EXPECT_TRUE(waitFor([&] {
        return seenAt(officials->geometry().center()) == officials && QApplication::activeWindow() == officials;
    })) << "the officials window is behind the blue";
}

// Some window managers draw a minimise button whatever the window asks; a
// window minimised there comes back, for nothing on the screen would lead
// back to it.
TEST_F(WindowsOnTheDesktop, AWindowMinimisedFromItsFrameComesBackOverBlue)
{
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    QWidget* officials = openOfficials();
    ASSERT_NE(officials, nullptr);
    // openbox draws a minimise button whatever the window asks, left of its
    // maximise and close buttons at the title bar's right end; the window is
    // framed and centred again before the button is where it stays.
    ASSERT_TRUE(waitFor([&] {
        return officials->frameGeometry().top() < officials->geometry().top() && centredOnScreen(officials)
            && seenAt(officials->geometry().center()) == officials;
    }));
    const QRect frame = officials->frameGeometry();
    const QPoint minimise(frame.right() - 43, (frame.top() + officials->geometry().top()) / 2);
    EventSeen hidden(officials, QEvent::Hide);
    // A window manager busy with the windows just shown may miss a click.
    for (int tries = 0; tries < 2 && !hidden.seen; ++tries) {
        QProcess::execute(
            xdotool, {"mousemove", QString::number(minimise.x()), QString::number(minimise.y()), "click", "1"});
        waitFor([&] { return hidden.seen; });
    }
    ASSERT_TRUE(hidden.seen) << "the click minimised it";
    EXPECT_TRUE(waitFor([&] {
        return !officials->isMinimized() && seenAt(officials->geometry().center()) == officials
            && seenAt(kBesideTheWindows) == app.menu().backdrop();
    }));
}

// A window manager's word that a window hidden a moment ago is no longer
// maximised can come in after the window is shown again; the backdrop must
// cover the screen under the checklist however often the scoresheet is
// prepared and its checklist closed from the keyboard.
TEST_F(WindowsOnTheDesktop, TheBackdropCoversTheScreenUnderTheChecklistRoundAfterRound)
{
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    startProgram();
    setGoal(session.gameLog, 0, "1", "5:00", session.teamCodes.HomeTeamCode, "ES", "10 Ann Lee");
    ASSERT_TRUE(waitFor([&] { return seenAt(kBesideTheWindows) == menu(); }));
    QWidget* backdrop = app.menu().backdrop();
    const QRect screen = QApplication::primaryScreen()->geometry();
    const QPoint corners[] = {screen.topLeft() + QPoint(2, 2), screen.topRight() + QPoint(-2, 2),
        screen.bottomLeft() + QPoint(2, -2), screen.bottomRight() + QPoint(-2, -2)};

    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        menu()->cmdCoaches->click();
        ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() == shownWindow("frmCoaches"); }));
        shownWindow("frmCoaches")->findChild<QPushButton*>("cmdReturn")->click();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == menu(); }));

        menu()->cmdCallRemember->click();
        QWidget* checklist = nullptr;
        ASSERT_TRUE(waitFor([&] {
            checklist = shownWindow("frmRemember");
            return checklist && QApplication::activeWindow() == checklist
                && seenAt(checklist->geometry().center()) == checklist;
        }));
        // Every corner shows blue, as long as the window manager's last
        // word may take to come in.
        EXPECT_TRUE(waitFor([&] {
            return std::all_of(std::begin(corners), std::end(corners),
                [&](const QPoint& corner) { return seenAt(corner) == backdrop; });
        })) << "the backdrop stands " << backdrop->frameGeometry().width() << " x "
            << backdrop->frameGeometry().height() << " at " << backdrop->frameGeometry().x() << ", "
            << backdrop->frameGeometry().y();
        // A late word from the window manager would shrink it now.
        waitAMoment(300);
        EXPECT_EQ(backdrop->frameGeometry(), screen);

        // Alt+F4, through the window manager, closes the checklist.
        QProcess::execute(xdotool, {"key", "--clearmodifiers", "alt+F4"});
        EXPECT_TRUE(waitFor([&] {
            return !checklist->isVisible() && QApplication::activeWindow() == menu()
                && seenAt(screen.center()) == menu() && seenAt(kBesideTheWindows) == menu();
        })) << "the menu is in front after the close";
    }
}

} // namespace
} // namespace tf::test
