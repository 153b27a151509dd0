#include "setup/officials_window.h"
#include "setup/setup_lists_controller.h"
#include "support/app_fixture.h"
#include "support/fake_printer_dialog.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace tf::test {
namespace {

struct Command {
    const char* button; // on the main menu
    std::function<void(Context&)> then = {}; // a further step of the window it opened
    // The windows shown that wait over another, by name: the window each
    // waits over. Every other window shown waits over none.
    std::map<std::string, std::string> owners = {};
};

void PrintTo(const Command& command, std::ostream* out) { *out << command.button; }

// The program's own windows; Qt's dialogs and pop-ups are not among them.
bool isProgramWindow(const QWidget* w)
{
    return QString(w->metaObject()->className()).startsWith("tf::") || w->objectName().startsWith("frm");
}

class CommandWindowFrames : public AppFixture, public ::testing::WithParamInterface<Command> {
protected:
    FakePrinterDialog printer;
};

TEST_P(CommandWindowFrames, NoWindowOfACommandCarriesACloseMinimiseOrMaximiseButtonOrStandsOverAllOthers)
{
    flushDeletes();
    printer.cancel = true;
    ctx().printerDialog = &printer;
    startProgram(); // the sample game: every command is usable
    const Command& command = GetParam();
    auto* button = menu()->findChild<QPushButton*>(command.button);
    ASSERT_NE(button, nullptr);
    button->click();
    if (command.then)
        command.then(ctx());

    int checked = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!isProgramWindow(w))
            continue;
        ++checked;
        const std::string name = w->objectName().toStdString();
        EXPECT_FALSE(hasControlBoxButtons(w)) << name << " carries the window system's buttons";
        const auto owner = command.owners.find(name);
        expectInFrontOfItsOwnerOnly(
            w, owner == command.owners.end() ? nullptr : shownWindow(QString::fromStdString(owner->second)));
    }
    EXPECT_GT(checked, 2) << "the menu, its backdrop and the command's window";
}

void addAnOfficial(Context& ctx) { ctx.setupLists->officialsWindow()->cmdWishAdd->click(); }

// Every command of the main menu that opens a window (the colour buttons
// open Qt's colour chooser; the printouts the printer dialog, cancelled).
INSTANTIATE_TEST_SUITE_P(MainMenu, CommandWindowFrames,
    ::testing::Values(Command{"cmdTeams"}, Command{"cmdRosters"}, Command{"cmdStartingLineups"},
        Command{"cmdCoaches"}, Command{"cmdOfficials"}, Command{"cmdOfficials", addAnOfficial},
        Command{"cmdRinkTimeAtt"}, Command{"cmdConferences"}, Command{"cmdNext"}, Command{"cmdStats"},
        Command{"cmdPenalty", {}, {{"frmCalculateTime", "frmPenalties"}}},
        Command{"cmdGoalScored", {}, {{"frmCalculateTime", "frmGoal"}}},
        Command{"cmdCoincidental", {},
            {{"frmCalculateTime", "frmPenalties"}, {"frmCoincidentalPenalties", "frmPenalties"},
                {"frmRememberLevelandAge", "frmPenalties"}}},
        Command{"cmd3Penalties", {}, {{"frmCalculateTime", "frmPenaltyOutbreak"}}},
        Command{"cmdPenaltyShot", {}, {{"frmPenaltyShot", "frmBlue"}, {"frmCalculateTime", "frmPenaltyShot"}}},
        Command{"cmdSOtype", {}, {{"frmShootoutresult", "frmBlue"}}},
        Command{"cmdShootout", {}, {{"frmPenaltyShot", "frmBlue"}, {"frmRememberLevelandAge", "frmPenaltyShot"}}},
        Command{"cmdShotsOnGoal"}, Command{"cmdScoringChances"}, Command{"cmdOvertime", {}, {{"frmLenPer", "frmMain"}}},
        Command{"cmdDisplay", {}, {{"frmGorP", "frmDisplay"}}},
        Command{"cmdPowerPlays", {}, {{"frmGorP", "frmPowerPlays"}}}, Command{"cmdPrintRosters"},
        Command{"cmdPrintTally"}, Command{"cmdPPR"}, Command{"cmdCallRemember", {}, {{"frmGorP", "frmDisplay"}}},
        Command{"cmdStarters"}, Command{"cmdAnnouncements"}, Command{"cmdEnd", {}, {{"frmMessageBox2", "frmBlue"}}},
        Command{"cmdmin"}),
    [](const ::testing::TestParamInfo<Command>& info) {
        return std::string(info.param.button) + (info.param.then ? "AndAddAnOfficial" : "");
    });

} // namespace
} // namespace tf::test
