/*
 * Drives the Game Setup window through SetupController and the main menu, checking the files on
 * disk after each step. The rink record holds seven quoted lines: the window's boxes, then the
 * minor length at index 5 and the attendance option at index 6. Every option click or box edit
 * saves that whole record at once, but filling the window from the file saves nothing. Opening the
 * window from the menu reads the period lengths on file to choose a period option, and opens the
 * period-lengths window only for the Other case. The fixture loads only the start's data files;
 * the window is built the first time window() is called.
 */
#include "core/window_style.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;

const char* kRinkFile = "app.path TF02/Game/TFAttendance.dat";
const char* kLengthsFile = "app.path TF02/Game/TFPerLen.dat";
const char* kPeriodFile = "app.path TF02/Game/TFPeriodsDefault.dat";

// Builds a lengths file in its on-disk form: the given minutes, then "0" lines up to 14 slots,
// then the game length in seconds, each line ending in CRLF. For example, {17,17,17} and 3060
// gives three 17s, eleven 0s and 3060.
std::string lengthsFile(std::initializer_list<int> minutes, int gameLength)
{
    std::string out;
    int written = 0;
    for (int m : minutes) {
        out += std::to_string(m) + "\r\n";
        ++written;
    }
    for (; written < 14; ++written)
        out += "0\r\n";
    return out + std::to_string(gameLength) + "\r\n";
}

class GameSetupWindow : public test::AppFixture {
protected:
    // The main menu's load alone: the data files of a start, no teams.
    void SetUp() override { app.menu().load(); }

    SetupController& setup() { return *ctx().setup; }
    frmAttendance* window() { return setup().gameSetup(); }
    QLineEdit* box(int i) { return window()->RinkTimeAtt[static_cast<std::size_t>(i)]; }
    std::string rinkFile() { return work.read(kRinkFile); }
};

TEST_F(GameSetupWindow, AFirstStartPlaysTwoMinuteMinorsAndTheDateComesEverySecond)
{
    // A first start leaves seven empty quoted lines. Loading fills in the 2-minute minor at index
    // 5, and that is the only line it writes.
    EXPECT_EQ(rinkFile(), repeatLine("\"\"", 7));
    setup().LoadRinkSetup();
    EXPECT_TRUE(window()->optminor2->isChecked());
    EXPECT_FALSE(window()->optminor15->isChecked());
    EXPECT_EQ(session.setup.MinorPenaltyMinutes, 2.0);
    EXPECT_FALSE(window()->optAttend->isChecked());
    EXPECT_FALSE(window()->optgamenum->isChecked());
    EXPECT_EQ(rinkFile(), quotedLines({"", "", "", "", "", "2", ""}));

    EXPECT_TRUE(window()->optAutodateOn->isChecked());
    EXPECT_TRUE(window()->Timer1->isActive());
    // A tick of the running timer writes the date into index 4 of both the file and the in-memory
    // record.
    setup().dateTick();
    EXPECT_EQ(rinkFile(), quotedLines({"", "", "", "", "Saturday, December 12, 2026", "2", ""}));
    EXPECT_EQ(setup().rinkSetup().RinkTimeAtt[4], "Saturday, December 12, 2026");
}

TEST_F(GameSetupWindow, EveryOptionAndBoxSavesTheRecord)
{
    work.write(kRinkFile,
        quotedLines({"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5",
            "Game Number"}));
    setup().LoadRinkSetup();
    EXPECT_TRUE(window()->optminor15->isChecked());
    EXPECT_EQ(session.setup.MinorPenaltyMinutes, 1.5);
    EXPECT_TRUE(window()->optgamenum->isChecked());
    EXPECT_EQ(box(1)->text(), "Wolf Lake Arena");

    struct Step {
        const char* name;
        std::function<void()> act;
        std::initializer_list<std::string> file;
    } steps[] = {
        {"2 minutes", [&] { window()->optminor2->click(); },
            {"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "2", "Game Number"}},
        {"1.5 minutes", [&] { window()->optminor15->click(); },
            {"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5", "Game Number"}},
        {"attendance", [&] { window()->optAttend->click(); },
            {"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5", "Attendance"}},
        {"game number", [&] { window()->optgamenum->click(); },
            {"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5", "Game Number"}},
        {"a typed rink", [&] { box(1)->setText("Moose River Rink"); },
            {"7:30 PM", "Moose River Rink", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5", "Game Number"}},
        {"automatic date off", [&] { window()->optAutodateOff->click(); },
            {"7:30 PM", "Moose River Rink", "312", "Pat Keeper", "", "1.5", "Game Number"}},
        {"a typed date", [&] { box(4)->setText("Sat, Dec 12"); },
            {"7:30 PM", "Moose River Rink", "312", "Pat Keeper", "Sat, Dec 12", "1.5", "Game Number"}},
        {"clear all", [&] { window()->cmdClear->click(); }, {"", "", "", "", "", "1.5", "Game Number"}},
    };
    // Each step is compared against the whole file right after it runs, so each step must have
    // saved its own change by itself. The steps run in order, and each one builds on the state the
    // previous one left.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(rinkFile(), quotedLines(step.file)) << step.name;
    }
    // Clear all blanked only the five boxes; the options and the minor length at 1.5 stay as they
    // were.
    EXPECT_EQ(session.setup.MinorPenaltyMinutes, 1.5);
    EXPECT_FALSE(window()->Timer1->isActive()) << "the date stays off";
    EXPECT_FALSE(window()->optAutodateOn->isChecked());
    window()->optAutodateOn->click();
    EXPECT_TRUE(window()->Timer1->isActive());
}

// A kill while the window fills must not find a record that lost its lines:
// filling saves nothing, and no save ever writes a partly filled record.
TEST_F(GameSetupWindow, FillingTheWindowFromItsFileSavesNothing)
{
    const std::string record = quotedLines(
        {"7:30 PM", "Wolf Lake Arena", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5", "Game Number"});
    // Builds the window before the record changes on disk, so the load below refills an existing
    // window instead of building a new one.
    window(); // built over the first start's empty record
    work.write(kRinkFile, record);
    // Drops earlier saves so the check counts only what the load itself writes.
    files.saves.clear();
    setup().LoadRinkSetup();
    EXPECT_TRUE(files.savesOf("TFAttendance.dat").empty());
    EXPECT_EQ(rinkFile(), record);
    EXPECT_EQ(setup().rinkSetup().RinkTimeAtt[1], "Wolf Lake Arena");

    box(1)->setText("Moose River Rink");
    // A single edit gives exactly one save, and that save holds the whole record with the new
    // rink.
    ASSERT_EQ(files.savesOf("TFAttendance.dat").size(), 1u);
    EXPECT_EQ(files.savesOf("TFAttendance.dat")[0],
        quotedLines({"7:30 PM", "Moose River Rink", "312", "Pat Keeper", "Friday, December 11, 2026", "1.5",
            "Game Number"}));
}

TEST_F(GameSetupWindow, AnUnknownMinorLengthSelectsNothingUntilTheCommandPicksTwoMinutes)
{
    // "3" matches no minor option, so the load leaves both buttons unchecked. The menu command
    // then checks 2 minutes and saves "2" at index 5.
    work.write(kRinkFile, quotedLines({"", "", "", "", "", "3", ""}));
    setup().LoadRinkSetup();
    EXPECT_FALSE(window()->optminor15->isChecked());
    EXPECT_FALSE(window()->optminor2->isChecked());
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->optminor2->isChecked());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(rinkFile(), quotedLines({"", "", "", "", "", "2", ""}));
}

TEST_F(GameSetupWindow, TheCommandChoosesThePeriodOptionFromTheLengthsOnFile)
{
    // Each opening follows the lengths then on file; an option already
    // selected runs nothing again.
    work.write(kLengthsFile, lengthsFile({17, 17, 17}, 3060));
    // 17+17+17 is 51 minutes, or 3060 seconds, which selects the 17-minute option. No
    // period-lengths window opens, and the lengths file is left untouched.
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->opt17Min->isChecked());
    EXPECT_EQ(setup().periodLengthsWindow(), nullptr) << "the period-lengths window does not open";
    EXPECT_EQ(work.read(kLengthsFile), lengthsFile({17, 17, 17}, 3060));
    // The checked option is painted with the reverse colours of an unchecked one.
    EXPECT_TRUE(window()->opt17Min->styleSheet().contains("color: #000000; background: #ffffff"));
    EXPECT_TRUE(window()->optother->styleSheet().contains("color: #ffffff; background: #000000"));

    // 17×3 plus a 5-minute overtime is 56 minutes, or 3360 seconds. That matches no fixed option,
    // so Other is checked and the period-lengths window opens, showing the overtime in box 3.
    work.write(kLengthsFile, lengthsFile({17, 17, 17, 5}, 3360));
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->optother->isChecked());
    ASSERT_NE(setup().periodLengthsWindow(), nullptr);
    EXPECT_TRUE(setup().periodLengthsWindow()->isVisible());
    EXPECT_EQ(session.setup.PeriodSetupCaller, "RinkSetting");
    EXPECT_EQ(setup().periodLengthsWindow()->boxTexts()[3], "5");
    setup().periodLengthsWindow()->cmdEnter->click();
    // Runs the deferred deletions so the closed period-lengths window is really gone and its
    // pointer reads null.
    flushDeletes();
    EXPECT_EQ(setup().periodLengthsWindow(), nullptr);
    EXPECT_TRUE(window()->isVisible()) << "Enter returns to the Game Setup window";

    // 13×3+6 is 45 minutes, the 15-minute game length. The option chosen from it is None, so the
    // Other already checked stays and nothing reopens.
    work.write(kLengthsFile, lengthsFile({13, 13, 13, 6}, 2700));
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->optother->isChecked()) << "a fixed game length over other periods changes nothing";
    EXPECT_EQ(setup().periodLengthsWindow(), nullptr);

    work.write(kLengthsFile, lengthsFile({20, 20, 20}, 3600));
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->opt20Min->isChecked());

    // Unequal periods with no overtime still go to Other, and they open the period-lengths window
    // again.
    work.write(kLengthsFile, lengthsFile({15, 20, 15}, 3000));
    app.menu().cmdRinkTimeAttClick();
    EXPECT_TRUE(window()->optother->isChecked());
    EXPECT_NE(setup().periodLengthsWindow(), nullptr);
}

TEST_F(GameSetupWindow, AFixedLengthDropsEveryOvertime)
{
    // 17×3+5+5 is 61 minutes, or 3660 seconds. Choosing a fixed option rewrites three equal
    // periods with every overtime zeroed, for example 15×3 = 2700.
    work.write(kLengthsFile, lengthsFile({17, 17, 17, 5, 5}, 3660));
    app.menu().cmdRinkTimeAttClick();
    window()->opt15Min->click();
    EXPECT_EQ(work.read(kLengthsFile), lengthsFile({15, 15, 15}, 2700));
    window()->opt17Min->click();
    EXPECT_EQ(work.read(kLengthsFile), lengthsFile({17, 17, 17}, 3060));
    EXPECT_EQ(session.lengths.GameLengthSeconds, 3060);
}

TEST_F(GameSetupWindow, ReturnSavesAndPaintsTheStepDone)
{
    // Paints the button yellow first, so the light blue after Return shows a change.
    app.menu().paintButton(menu()->cmdRinkTimeAtt, ui::kYellow);
    app.menu().cmdRinkTimeAttClick();
    window()->cmdReturn->click();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(ui::buttonColor(menu()->cmdRinkTimeAtt), ui::kLightBlue);
}

TEST_F(GameSetupWindow, OvertimeSetupFromTheMenuReturnsToTheMenu)
{
    work.write(kLengthsFile, lengthsFile({17, 17, 17}, 3060));
    // The period file and the session both say period 3, so any change the OT light makes to the
    // period would show.
    work.write(kPeriodFile, quotedLines({"3"}));
    session.CurrentPeriod = "3";
    app.menu().showMenu();
    menu()->optOTlight->click();
    // The OT light opens the period-lengths window and disables the menu until that window's Enter
    // is pressed.
    EXPECT_FALSE(menu()->isEnabled()) << "the menu waits for Enter";
    frmLenPer* lengths = setup().periodLengthsWindow();
    ASSERT_NE(lengths, nullptr);
    EXPECT_TRUE(lengths->isVisible());
    // Three 17-minute periods followed by eleven zero overtimes: the 14 boxes of the lengths file.
    std::array<std::string, 14> expected{"17", "17", "17"};
    for (int i = 3; i < 14; ++i)
        expected[static_cast<std::size_t>(i)] = "0";
    EXPECT_EQ(lengths->boxTexts(), expected);
    EXPECT_EQ(work.read(kPeriodFile), quotedLines({"3"})) << "the OT light changes no period";

    // Enter with every overtime 0 leaves the current period alone.
    lengths->cmdEnter->click();
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(work.read(kPeriodFile), quotedLines({"3"}));

    app.menu().cmdOvertimeClick();
    lengths = setup().periodLengthsWindow();
    lengths->findChild<QLineEdit*>("txtLofOT1")->setText("5");
    // "2.9" is saved as 2 minutes, so the file holds 17×3+5+2 = 58 minutes, or 3480 seconds. With
    // a second overtime set, the period becomes OT2.
    lengths->findChild<QLineEdit*>("txtLofOT2")->setText("2.9");
    lengths->cmdEnter->click();
    flushDeletes();
    EXPECT_EQ(setup().periodLengthsWindow(), nullptr);
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(work.read(kLengthsFile), lengthsFile({17, 17, 17, 5, 2}, 3480));
    EXPECT_EQ(work.read(kPeriodFile), quotedLines({"OT2"}));
    EXPECT_EQ(menu()->cmdOvertime->text(), "Overtime 2 is Set Up");
    EXPECT_EQ(menu()->cmdmin->text(), "2");
    EXPECT_EQ(ui::buttonColor(menu()->optOTlight), ui::kGreen);
}

TEST_F(GameSetupWindow, TheOvertimeBoxesAreAsLargeAsThePeriodBoxes)
{
    work.write(kLengthsFile, lengthsFile({17, 17, 17}, 3060));
    app.menu().showMenu();
    app.menu().cmdOvertimeClick();
    ASSERT_NE(setup().periodLengthsWindow(), nullptr);
    // The three period boxes and the eleven overtime boxes are all checked at the same size.
    std::vector<test::FontCase> fonts{{"Label19", 36, true, true}};
    for (int n = 1; n <= 3; ++n)
        fonts.push_back({"txtLofPer" + std::to_string(n), 22.8, true, false});
    for (int n = 1; n <= 11; ++n)
        fonts.push_back({"txtLofOT" + std::to_string(n), 22.8, true, false});
    test::expectFonts(setup().periodLengthsWindow(), fonts);
}

TEST_F(GameSetupWindow, ResetOvertimesKeepsThePeriodsAndDropsTheOvertimes)
{
    struct Case {
        std::string before;
        std::string after;
    } cases[] = {
        {lengthsFile({17, 17, 17, 5}, 3360), lengthsFile({17, 17, 17}, 3060)}, // selects the 17-minute option
        {lengthsFile({12, 12, 12, 4}, 2400), lengthsFile({12, 12, 12}, 2160)},
    };
    for (const Case& c : cases) {
        work.write(kLengthsFile, c.before);
        app.menu().LoadPeriodLengths();
        setup().ResetOvertimes();
        EXPECT_EQ(work.read(kLengthsFile), c.after);
        EXPECT_EQ(menu()->cmdOvertime->text(), "Overtime Setup");
        EXPECT_FALSE(window()->isVisible()) << "the Game Setup window's return was pressed";
    }
}

TEST_F(GameSetupWindow, ResetOvertimesWithoutAFileChangesNothing)
{
    // With no lengths file there is nothing to reset. ResetOvertimes creates no file and leaves
    // the game setup unloaded.
    std::filesystem::remove(work.path() / kLengthsFile);
    setup().ResetOvertimes();
    EXPECT_FALSE(work.exists(kLengthsFile));
    EXPECT_FALSE(setup().isGameSetupLoaded());
}

} // namespace
} // namespace tf
