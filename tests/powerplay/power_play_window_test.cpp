/*
 * Drives the power-play window through the application fixture. SetUp gives the session team
 * codes, names and 15/15/15/5 period lengths. Tests write game-log lines into the session grids,
 * open the window from the menu or call its handlers directly, then check its boxes, labels and
 * the files it stores. The runner flag chooses between the calculator's figures and stored typed
 * ones. The tests also cover the empty-log notice that disables the window until answered, storing
 * the summary when the game log is left (where an overtime winner shortens the game length), the
 * overtime option handing off to the period-lengths window, and closing each window from the
 * window system.
 */
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <ostream>

namespace tf {
namespace {

using test::quotedLines;

const char* kSummary = "app.path TF02/Game/TFPowerPlays.dat";
const char* kTemp = "app.path TF02/Game/TFTempPowerPlays.dat";
const char* kRunner = "app.path TF02/Game/TFPowerPlayRunner.dat";
const char* kLengths = "app.path TF02/Game/TFPerLen.dat";

// The summary of the known game below: time on power play and attempts of
// each side, then its goals, penalties and penalty minutes.
const std::string kKnownGameSummary = quotedLines({"2:30", "3:00", "2", "2"})
    + "1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n4\r\n5\r\n" + quotedLines({"19:00", "29:00"});

class PowerPlayWindow : public test::AppFixture {
public:
    using AppFixture::ctx;
    using AppFixture::menu;
    using AppFixture::work;

    void SetUp() override
    {
        // The lengths are saved and read back so that the session holds what the file holds, which
        // the return button later writes out again.
        startProgramWithTeams();
        session.teamCodes = {"HOM", "VIS"};
        session.teamNames = {"Hometown", "Visitors"};
        PeriodLengths lengths;
        lengths.minutes = {15, 15, 15, 5};
        lengths.GameLengthSeconds = 3000;
        SavePeriodLengths(store, lengths);
        ReadPeriodLengths(store, session.lengths); // the lengths the program holds
    }

    void line(int n, const char* team, const char* player, const char* text, const char* period,
        const char* time, const char* scorer = "", const char* type = "")
    {
        // Line numbers from 43 onward go to the overflow grid at n % 43, as in the calculator's
        // logs.
        GameLogGrid& grid = n < 43 ? session.gameLog : session.overflowLog;
        // The cells fill columns 0 to 6 in order: team, player, text, period, time, scorer team
        // and goal type.
        const char* cells[] = {team, player, text, period, time, scorer, type};
        for (int c = 0; c < 7; ++c)
            grid.cell(n % 43, c) = cells[c];
    }

    // A power-play goal ends a minor; a minor and a two-plus-ten against a
    // power-play goal; fighting majors that cancel; a shorthanded goal that
    // ends nothing; an empty-net goal.
    void writeKnownGame()
    {
        line(0, "HOM", "4 Al Home", "Hooking (2)", "1", "5:00");
        line(1, "", "", "", "1", "6:00", "VIS", "PP");
        line(2, "VIS", "9 Bo Away", "Slashing (2+10)", "2", "3:00");
        line(3, "VIS", "8 Cy Away", "Tripping (2)", "2", "3:30");
        line(4, "", "", "", "2", "4:00", "HOM", "PP");
        line(5, "HOM", "5 Di Home", "Fighting (5+GMC)", "3", "2:00");
        line(6, "VIS", "7 Ed Away", "Fighting (5+GMC)", "3", "2:00");
        line(7, "HOM", "6 Fy Home", "Holding (2)", "3", "10:00");
        line(8, "", "", "", "3", "11:00", "HOM", "SH");
        line(9, "", "", "", "3", "14:30", "VIS", "EN");
    }

    frmPowerPlays* pp() { return ctx().powerplay->window(); }
    QString box(const char* name) { return find<QLineEdit>(pp(), name)->text(); }
    QString label(const char* name) { return find<QLabel>(pp(), name)->text(); }
    void openFromMenu() { app.menu().cmdPowerPlaysClick(); }
};

TEST_F(PowerPlayWindow, PowerPlaysCommandShowsTheKnownGameAndReturnStoresIt)
{
    // Runner "1" turns the calculator on, so the window shows calculated figures and "Yes" is
    // checked.
    work.write(kRunner, "1\r\n");
    writeKnownGame();
    openFromMenu();

    ASSERT_TRUE(pp()->isVisible());
    EXPECT_TRUE(pp()->isEnabled());
    EXPECT_EQ(label("Label1"), "Hometown");
    EXPECT_EQ(label("Label2"), "Visitors");
    EXPECT_EQ(box("txthomePPTime"), "2:30");
    EXPECT_EQ(box("txtHAttptPP"), "2");
    EXPECT_EQ(box("txtvisitingPPTime"), "3:00");
    EXPECT_EQ(box("txtVAttptPP"), "2");
    EXPECT_EQ(label("lblHPen"), "4");
    EXPECT_EQ(label("lblVPenMin"), "29:00");
    EXPECT_TRUE(find<QRadioButton>(pp(), "optmppyes")->isChecked());
    EXPECT_FALSE(find<QPushButton>(pp(), "cmdCalculate")->isVisible());
    EXPECT_FALSE(find<QGroupBox>(pp(), "fraAutoGoalieTimes")->isVisible());

    find<QPushButton>(pp(), "cmdReturn")->click();
    EXPECT_EQ(work.read(kSummary), kKnownGameSummary);
    EXPECT_EQ(work.read(kTemp), quotedLines({"2:30", "3:00", "2", "2"}));
    EXPECT_EQ(work.read(kRunner), "1\r\n");
    // The lengths file holds the four period minutes, ten zero lines and the game length in
    // seconds.
    EXPECT_EQ(work.read(kLengths), "15\r\n15\r\n15\r\n5\r\n" + test::repeatLine("0", 10) + "3000\r\n");
    EXPECT_FALSE(pp()->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_TRUE(prompts.notices.empty());
}

TEST_F(PowerPlayWindow, WithTheCalculatorOffTypedFiguresAreKeptAsTyped)
{
    // With the runner at "0", the stored summary's power-play figures are shown, while penalty
    // counts are still counted from the log.
    work.write(kRunner, "0\r\n");
    work.write(kSummary, quotedLines({"1:30", "0:00", "1", "0"}) + test::repeatLine("0", 8)
            + quotedLines({"0:00", "0:00"}));
    writeKnownGame();
    openFromMenu();
    EXPECT_EQ(box("txthomePPTime"), "1:30") << "the stored figures, not the calculator's";
    EXPECT_EQ(box("txtVAttptPP"), "0");
    EXPECT_TRUE(find<QRadioButton>(pp(), "optmppno")->isChecked());
    EXPECT_EQ(label("lblVPen"), "5") << "the counts are made afresh";

    find<QLineEdit>(pp(), "txthomePPTime")->setText("2:15 \"approx\"");
    find<QLineEdit>(pp(), "txtVAttptPP")->setText("1");
    find<QPushButton>(pp(), "cmdReturn")->click();
    // Quotes typed into a box are doubled inside the quoted line of the temporary file.
    EXPECT_EQ(work.read(kTemp), quotedLines({"2:15 \"\"approx\"\"", "0:00", "1", "1"}));
    EXPECT_EQ(work.read(kRunner), "0\r\n");

    openFromMenu();
    EXPECT_EQ(box("txthomePPTime"), "2:15 \"approx\"");
    EXPECT_EQ(box("txtVAttptPP"), "1");
}

TEST_F(PowerPlayWindow, AnEmptyLogShowsTheNoticeOverTheDisabledWindow)
{
    // No log lines are written, so the log is empty and the notice opens over the disabled window.
    work.write(kRunner, "1\r\n");
    openFromMenu();
    ASSERT_NE(ctx().powerplay->notice(), nullptr);
    frmGorP* notice = ctx().powerplay->notice();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(find<QLabel>(notice, "Label1")->text(), "No Goals or Penalties have been entered");
    EXPECT_TRUE(pp()->isVisible());
    EXPECT_FALSE(pp()->isEnabled());
    EXPECT_EQ(box("txtHAttptPP"), "0");
    EXPECT_EQ(box("txtvisitingPPTime"), "0:00");
    EXPECT_EQ(label("lblHPenMin"), "0:00");

    find<QPushButton>(notice, "Command1")->click();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(pp()->isEnabled());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(PowerPlayWindow, LeavingTheGameLogStoresTheSummaryAndAWinningOvertimeGoal)
{
    writeKnownGame();
    // OT 1:10 is 2700 + 70 = 2770, which becomes the game length.
    line(9, "", "", "", "OT", "1:10", "VIS", "ES"); // the empty-net goal becomes an overtime winner
    for (int n = 10; n < 50; ++n)
        line(n, "", "", "", "3", "14:00", "", "PS");
    line(50, "HOM", "4 Al Home", "Tripping (2)", "3", "14:40"); // on the overflow grid
    session.UseAutoPPCalculator = 0; // leaving the log calculates whatever the flag holds
    ctx().powerplay->storeSummaryAfterGameLog();

    EXPECT_FALSE(pp()->isVisible()) << "the log's leaving shows nothing";
    EXPECT_EQ(work.read(kSummary), quotedLines({"2:30", "4:30", "2", "3"})
            + "1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n5\r\n5\r\n" + quotedLines({"21:00", "29:00"}));
    EXPECT_EQ(session.lengths.GameLengthSeconds, 2770);

    pp()->show();
    find<QPushButton>(pp(), "cmdReturn")->click();
    EXPECT_EQ(work.read(kLengths), "15\r\n15\r\n15\r\n5\r\n" + test::repeatLine("0", 10) + "2770\r\n");
}

TEST_F(PowerPlayWindow, OptionsAndHiddenButtonsPressedFromCode)
{
    // Continuing at start left the game log, whose summary holds the
    // calculator's figures; the window's first load writes them into its
    // missing temporary copy.
    EXPECT_FALSE(work.exists(kTemp));
    // The handler runs the window's first load, which creates the missing temporary file from the
    // summary and writes runner "1".
    ctx().powerplay->optmppyesClick();
    EXPECT_EQ(work.read(kTemp), quotedLines({"0:00", "0:00", "0", "0"}));
    EXPECT_EQ(work.read(kRunner), "1\r\n");
    EXPECT_EQ(session.UseAutoPPCalculator, 1);
    auto* yes = find<QRadioButton>(pp(), "optmppyes");
    EXPECT_TRUE(yes->font().bold());
    // The chosen option is shown bold and yellow.
    EXPECT_EQ(yes->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    find<QLineEdit>(pp(), "txtHAttptPP")->setText("3");
    ctx().powerplay->cmdClearClick();
    EXPECT_EQ(box("txtHAttptPP"), "");

    find<QRadioButton>(pp(), "optmppno")->setChecked(true);
    find<QPushButton>(pp(), "cmdChronology")->click();
    EXPECT_EQ(work.read(kRunner), "0\r\n") << "going to the game log keeps the choice";

    // Overtime "Yes" chooses the game setup's "Other" option, whose own
    // handler sends the period lengths back to the game setup window.
    frmAttendance* setup = ctx().setup->gameSetup();
    ASSERT_FALSE(setup->optother->isChecked());
    // The game setup's "Other" option is not yet checked, so "Yes" checks it, and that handler
    // names the setup as caller of the period-lengths window.
    ctx().powerplay->optYesOTClick();
    EXPECT_TRUE(setup->optother->isChecked());
    EXPECT_EQ(session.setup.PeriodSetupCaller, "RinkSetting");
    EXPECT_FALSE(pp()->isEnabled());
    ASSERT_NE(ctx().setup->periodLengthsWindow(), nullptr);
    ctx().setup->periodLengthsWindow()->cmdEnter->click();
    EXPECT_TRUE(setup->isVisible());
    EXPECT_FALSE(pp()->isEnabled()) << "until the window is next opened";

    // With "Other" chosen already, the caller stays the power-play window.
    find<QRadioButton>(pp(), "optNoOT")->setChecked(true);
    setup->hide();
    // The second call finds "Other" already checked, so the power-play window becomes the caller
    // and gets back control when the lengths are entered.
    ctx().powerplay->optYesOTClick();
    EXPECT_EQ(session.setup.PeriodSetupCaller, "PowerPlays");
    EXPECT_FALSE(pp()->isEnabled()) << "until the period lengths are confirmed";
    ctx().setup->periodLengthsWindow()->cmdEnter->click();
    EXPECT_TRUE(pp()->isEnabled());
    EXPECT_TRUE(pp()->isVisible());
    EXPECT_FALSE(setup->isVisible());
}

// Closing each window from the window system.
struct CloseCase {
    const char* name;
    // Opens the window as the program does and returns it.
    QWidget* (*open)(PowerPlayWindow&);
    test::Frame frame;
    bool waitsOverPowerPlays; // else it has no owner
    // What the close request did.
    void (*check)(PowerPlayWindow&, QWidget* closed);
};

// Gives each parameter its name in test output.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

// A window that waits over the power-play window must be checked as owned by it; the other has no
// owner.
const CloseCase kCloseCases[] = {
    {"PowerPlaysReturnsAndStores",
        [](PowerPlayWindow& t) -> QWidget* {
            t.work.write(kRunner, "1\r\n");
            t.writeKnownGame();
            t.openFromMenu();
            // The typed attempts count must reach the temporary file when the window is closed.
            t.pp()->txtHAttptPP->setText("7");
            return t.pp();
        },
        test::Frame::Frameless, false,
        [](PowerPlayWindow& t, QWidget* pp) {
            EXPECT_FALSE(pp->isVisible());
            EXPECT_TRUE(test::takesTheKeyboard(t.menu()));
            EXPECT_EQ(t.work.read(kTemp), quotedLines({"2:30", "3:00", "7", "2"})) << "the boxes stored";
        }},
    {"EmptyLogNoticeAnswersOK",
        [](PowerPlayWindow& t) -> QWidget* {
            t.openFromMenu();
            // Disabled under the notice, the window's way back is too.
            t.pp()->close();
            EXPECT_TRUE(t.pp()->isVisible());
            return t.ctx().powerplay->notice();
        },
        test::Frame::Titled, true,
        [](PowerPlayWindow& t, QWidget* notice) {
            EXPECT_FALSE(notice->isVisible());
            EXPECT_TRUE(t.pp()->isEnabled());
            EXPECT_TRUE(test::takesTheKeyboard(t.menu()));
        }},
};

// The fixture runs once for each CloseCase.
class PowerPlayWindowClose : public PowerPlayWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PowerPlayWindowClose, ActsAsItsWayBackAndHasNoFrameButtons)
{
    const CloseCase& c = GetParam();
    // Each case opens its window, the test checks keyboard focus, frame, owner and centring, then
    // closes it as the window system would before running the case's own checks.
    QWidget* w = c.open(*this);
    ASSERT_TRUE(test::takesTheKeyboard(w)) << "the window shown has the keys";
    test::expectNoControlBox(w, c.frame);
    test::expectInFrontOfItsOwnerOnly(w, c.waitsOverPowerPlays ? pp() : nullptr);
    EXPECT_TRUE(test::centredOnScreen(w));

    w->close();
    c.check(*this, w);
}

// Tests are named after each case's name.
INSTANTIATE_TEST_SUITE_P(Windows, PowerPlayWindowClose, ::testing::ValuesIn(kCloseCases),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tf
