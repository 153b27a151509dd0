#include "log/log_lines.h"
#include "support/desktop_fixture.h"

#include <QPushButton>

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
    ASSERT_TRUE(waitFor([] { return QApplication::activeWindow() == shown("frmOfficials"); }));
    shown("frmOfficials")->findChild<QPushButton*>("cmdReturn")->click();
    ASSERT_TRUE(waitFor([&] { return seenAt(kBesideTheWindows) == menu(); }));

    const Command command = GetParam();
    menu()->findChild<QPushButton*>(command.button)->click();
    QWidget* window = nullptr;
    ASSERT_TRUE(waitFor([&] {
        window = shown(command.window);
        return window && seenAt(window->geometry().center()) == window;
    }));
    auto besideIsBlueOrTheWindow = [&] {
        QWidget* beside = seenAt(kBesideTheWindows);
        return beside == app.menu().backdrop() || beside == window;
    };
    EXPECT_TRUE(waitFor(besideIsBlueOrTheWindow)) << "the live menu shows beside the window";
}

INSTANTIATE_TEST_SUITE_P(Commands, BackdropOnTheDesktop,
    ::testing::Values(Command{"cmdOfficials", "frmOfficials"}, Command{"cmdCoaches", "frmCoaches"},
        Command{"cmdConferences", "frmConferences"}, Command{"cmdNext", "frmRecord"},
        Command{"cmdRinkTimeAtt", "frmAttendance"}, Command{"cmdPowerPlays", "frmPowerPlays"},
        Command{"cmdTeams", "frmTeams"}, Command{"cmdCallRemember", "frmRemember"},
        Command{"cmdShotsOnGoal", "frmShots"}, Command{"cmdScoringChances", "frmQualityChances"},
        Command{"cmdPenaltyShot", "frmPenaltyShot"}),
    [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.button); });

} // namespace
} // namespace tf::test
