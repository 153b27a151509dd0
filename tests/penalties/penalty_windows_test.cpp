/*
 * Drives the penalty entry window, its confirmation, the pair prompt and the instruction box from
 * the main menu, on a game that SetUp writes to disk. The tests check the lines written to the
 * game and overflow logs, the power-play figures, hints, timers, edits and layout. A single
 * penalty goes from the entry window's Enter to the confirmation's Enter. Coincidental and
 * multiple penalties pass through the prompt between their first and second entries, and a pair is
 * written only when the confirmation's Enter is pressed. Helpers send pointer moves to raise
 * hints, read list texts, and reopen the power-play window to read a figure.
 */
#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/overflow_window.h"
#include "log/time_calculator_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_lines.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_lines.h"
#include "setup/game_setup_window.h"
#include "setup/period_lengths.h"
#include "setup/period_lengths_window.h"
#include "setup/setup_controller.h"
#include "support/app_fixture.h"
#include "support/pictures.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tf {
namespace {

using test::lineOf;
using test::penaltyLine;
using test::quotedLines;
using test::shownWindow;
using test::useLines;

// A game between Wolf Lake Falls (home) and Moose River, with game rosters.
class PenaltyWindows : public test::AppFixture {
protected:
    void SetUp() override
    {
        startProgram();
        prompts.notices.clear(); // the first run's notice
        session.teamNames = {"Wolf Lake Falls", "Moose River"};
        session.teamCodes = {"WLF", "MR"};
        // Each side gets a starters file and an alternates file of quoted lines, each starting
        // with a two-digit number. The entry window merges a side's two files into one list sorted
        // by text, with a bench line first.
        work.write("app.path TF02/Game/TFHomeStarters.dat",
            quotedLines({"30 Gus Hart     12  G", "12 Ann Lee (C)  11  LD", "04 Eve Moss     10  RD"}));
        work.write("app.path TF02/Game/TFHomeAlternates.dat",
            quotedLines({"21 Kit Roe (A)  10  C ", "07 Bo Park      11  LW", "09 Ray Dunn     12  RW",
                "14 Cal Ives     12  RW"}));
        work.write("app.path TF02/Game/TFVisitorStarters.dat",
            quotedLines({"31 Max Gray     12  G", "15 Lou Finn (C) 11  C ", "02 amy Vale     10  LD"}));
        work.write("app.path TF02/Game/TFVisitorAlternates.dat",
            quotedLines({"19 Dot Kerr     11  RW", "08 Ned Bolt     12  LW", "22 Ike Shaw     10  RD",
                "05 Jo Wren      12  C "}));
        // Three 17-minute periods, 3 × 17 × 60 = 3060 seconds in all. The calculator works against
        // these lengths.
        PeriodLengths lengths;
        lengths.minutes = {17, 17, 17};
        lengths.GameLengthSeconds = 3 * 17 * 60;
        SavePeriodLengths(store, lengths);
        // The menu buttons that open an entry are enabled here so that every test can click them.
        for (QPushButton* b : {menu()->cmdPenalty, menu()->cmdCoincidental, menu()->cmd3Penalties})
            b->setEnabled(true);
    }

    PenaltyController& penalties() { return *ctx().penalties; }
    frmPenalties* entry() { return penalties().penaltyWindow(); }
    frmVerifyPenalty* verify() { return penalties().verifyWindow(); }

    // A synthetic move at (2, 2) inside the widget, with no button held, is sent straight to that
    // widget. This raises or clears hints without moving the real cursor.
    static void movePointerOver(QWidget* widget)
    {
        QPointF inside(2, 2);
        QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    // Returns the list's texts in row order, so a test can compare the whole list, including order
    // and padding, in one check.
    static std::vector<std::string> items(const QListWidget* list)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list->count(); ++row)
            texts.push_back(list->item(row)->text().toStdString());
        return texts;
    }

    // The power-play window's figures, as the calculator leaves them.
    QString powerPlayBox(const char* name)
    {
        // The runner file is written before each opening, and the power-play window is reopened
        // from the menu, so every call reads figures the calculator has just worked out again.
        work.write("app.path TF02/Game/TFPowerPlayRunner.dat", "1\r\n");
        app.menu().cmdPowerPlaysClick();
        return find<QLineEdit>(ctx().powerplay->window(), name)->text();
    }
};

TEST_F(PenaltyWindows, APenaltyAndACoincidentalPairReachTheLogAndThePowerPlays)
{
    menu()->cmdPenalty->click();
    ASSERT_TRUE(penalties().isPenaltyWindowLoaded());
    frmPenalties* w = entry();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->optVisitingTeam->isChecked());
    EXPECT_EQ(w->optVisitingTeam->text(), "(V) Moose River");
    EXPECT_EQ(w->optHomeTeam->text(), "(H) Wolf Lake Falls");
    EXPECT_EQ(w->Label5->text(), "Moose River");
    EXPECT_EQ(items(w->lstPenPlayer),
        (std::vector<std::string>{"00 Bench Penalty", "02 amy Vale    ", "05 Jo Wren     ", "08 Ned Bolt    ",
            "15 Lou Finn (C)", "19 Dot Kerr    ", "22 Ike Shaw    ", "31 Max Gray   "}));
    // The infraction list is compared by count only; its texts are chosen by name below.
    EXPECT_EQ(w->lstPenalty->count(), 38);
    EXPECT_TRUE(w->optMinor->isChecked());
    EXPECT_TRUE(w->opt2Min->isChecked());
    EXPECT_EQ(w->opt2Min->text(), "2 Minutes (Default)");
    EXPECT_EQ(w->optNone->text(), "None (Default)");
    EXPECT_EQ(ui::chosenText(w->lstPer), "1");
    // The entry window's timer runs while it is in front and stops once the confirmation takes
    // over.
    EXPECT_TRUE(w->timerKindPen->isActive());
    EXPECT_FALSE(shownWindow("frmmustcreategamerosters"));
    ASSERT_NE(ctx().log->calculator(), nullptr) << "the calculator opens with the window";
    // The calculator opens with the window, and its target is 0 for a plain penalty entry.
    EXPECT_EQ(session.log.CalculatorTarget, 0);

    choose(w->lstGoalMin, "4");
    choose(w->lstGoalSec, "07");
    choose(w->lstPenPlayer, "15 Lou Finn (C)");
    choose(w->lstPenalty, "Holding");
    w->cmdReturn->click();
    frmVerifyPenalty* v = verify();
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(w->isVisible()) << "kept behind the confirmation";
    EXPECT_FALSE(w->timerKindPen->isActive());
    EXPECT_EQ(v->lblTeam1->text(), "Moose River");
    EXPECT_EQ(v->lblPlayer1->text(), "15 Lou Finn (C)");
    EXPECT_EQ(v->lblPenalty1->text(), "Holding (2)");
    EXPECT_EQ(v->lblPenType1->text(), "Minor Penalty");
    EXPECT_EQ(v->lblTime->text(), "4:07");
    EXPECT_EQ(v->lblPer->text(), "1");
    EXPECT_EQ(v->cmdeditplayer1->text(), "Edit Lou Finn (C)'s Penalty");
    EXPECT_FALSE(v->cmdeditplayer2->isVisibleTo(v));

    v->cmdEnter->click();
    v->cmdEnter->click(); // a second press before the window has gone
    // The written line drops the player name's padding and the captain mark, and it carries the
    // team code, the infraction with its length, the period and the time.
    EXPECT_EQ(lineOf(session.gameLog, 0), penaltyLine("MR", "15 Lou Finn", "Holding (2)", "1", "4:07"));
    EXPECT_TRUE(IsFreeLine(session.gameLog, 1)) << "written once";
    EXPECT_FALSE(penalties().isPenaltyWindowLoaded());
    EXPECT_FALSE(penalties().isVerifyLoaded());
    // After one written line, LogEntryCell is 4, the fifth cell of row 0.
    EXPECT_EQ(session.LogOrderState, 1);
    EXPECT_EQ(session.scoring.LogEntryCell, 4);
    EXPECT_TRUE(ctx().log->display()->isVisible());
    EXPECT_TRUE(ctx().log->display()->isEnabled());
    EXPECT_FALSE(ctx().log->display()->cmdOverFlow->isVisibleTo(ctx().log->display()));
    // Lets the closed windows go, so that the next menu click builds a fresh entry window and
    // confirmation.
    flushDeletes();

    // Coincidental minors: the visitors first, then the home side.
    menu()->cmdCoincidental->click();
    w = entry();
    EXPECT_TRUE(w->optCoincidMinors->isChecked());
    EXPECT_TRUE(w->optVisitingTeam->isChecked());
    // For a coincidental entry the label names the side's players, where a plain entry shows only
    // the team name.
    EXPECT_EQ(w->Label5->text(), "Moose River Players");
    EXPECT_EQ(hintText(), "DOUBLE MINORS must be entered as two separate minor penalties");
    frmCoincidentalPenalties* box = penalties().instructions();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Label3->text(), "Coincidental Minors");
    EXPECT_EQ(box->Label2->text(), "First, select and 'Enter' the penalty on Moose River  (Set as Default)");
    EXPECT_EQ(box->Label1->text(),
        "'Enter'...and then you will be prompted to 'Enter' the second penalty... on Wolf Lake Falls");
    box->Command1->click();
    EXPECT_FALSE(box->isVisible());

    choose(w->lstPer, "2");
    choose(w->lstGoalMin, "10");
    choose(w->lstGoalSec, "00");
    choose(w->lstPenPlayer, "08 Ned Bolt    ");
    choose(w->lstPenalty, "Roughing");
    w->cmdReturn->click();
    frmMessageBox1* prompt = penalties().prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->Label1->text(), "Next, select Wolf Lake Falls and Enter the Penalty Assessed to Wolf Lake Falls");
    // While the prompt is up, both the confirmation and the entry window are disabled, so the
    // prompt's OK is the only way on.
    EXPECT_FALSE(verify()->isEnabled());
    EXPECT_FALSE(w->isEnabled());
    // Lengths in pair entries are written with two spaces before the bracket, where a single
    // penalty has one, as in "Holding (2)" against "Roughing  (2)".
    EXPECT_EQ(verify()->lblPenalty1->text(), "Roughing  (2)");

    prompt->cmdOK->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(verify()->isEnabled());
    EXPECT_TRUE(w->optHomeTeam->isChecked());
    EXPECT_EQ(w->lstPenPlayer->count(), 8);
    // The second entry switches to the other side, and the player list is rebuilt with nothing
    // chosen. The infraction, period and time carry over from the first entry, which is why only a
    // player is picked.
    EXPECT_EQ(ui::chosenText(w->lstPenPlayer), "");
    choose(w->lstPenPlayer, "12 Ann Lee (C) ");
    w->cmdReturn->click();
    v = verify();
    EXPECT_EQ(v->lblPenType1->text(), "Coincidental Minors");
    EXPECT_EQ(v->lblTeam2->text(), "Wolf Lake Falls");
    EXPECT_EQ(v->lblPenalty2->text(), "Roughing  (2)");
    EXPECT_EQ(v->cmdeditplayer2->text(), "Edit Ann Lee (C)'s Penalty");
    v->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 1), penaltyLine("MR", "08 Ned Bolt", "Roughing  (2)", "2", "10:00"));
    EXPECT_EQ(lineOf(session.gameLog, 2), penaltyLine("WLF", "12 Ann Lee", "Roughing  (2)", "2", "10:00"));
    EXPECT_EQ(session.penalties.PenaltyPairStep, 0);
    // LogEntryCell goes from 4 to 24 as the last row written goes from 0 to 2, which is ten cells
    // per row plus 4.
    EXPECT_EQ(session.scoring.LogEntryCell, 24);

    // The visitors' minor gave the home side its power play; the
    // coincidental minors gave none.
    EXPECT_EQ(powerPlayBox("txthomePPTime"), "2:00");
    // Only the visitors' single minor counts toward the power plays: the home side has one attempt
    // and a 2:00 power-play time, and the visitors have none.
    EXPECT_EQ(powerPlayBox("txtHAttptPP"), "1");
    EXPECT_EQ(powerPlayBox("txtVAttptPP"), "0");
}

TEST_F(PenaltyWindows, MinorsOfOneAndAHalfMinutesFromTheGameSetup)
{
    // The sixth line of the attendance file gives the minor length. With 1.5 there, the default
    // option's caption and the written length both read 1.5.
    work.write("app.path TF02/Game/TFAttendance.dat",
        quotedLines({"7:00 PM", "North Rink", "", "Pat Doe", "", "1.5", "Attendance"}));
    menu()->cmdPenalty->click();
    frmPenalties* w = entry();
    EXPECT_EQ(w->opt2Min->text(), "1.5 Minutes (Default)");
    choose(w->lstPenalty, "Tripping");
    w->optHomeTeam->click();
    EXPECT_EQ(w->Label5->text(), "Wolf Lake Falls");
    choose(w->lstPenPlayer, "00 Bench Penalty");
    w->cmdReturn->click();
    EXPECT_EQ(verify()->lblPenalty1->text(), "Tripping (1.5)");
    // With no minute or second chosen, the time reads ":", and that is what gets written.
    EXPECT_EQ(verify()->lblTime->text(), ":");
    EXPECT_EQ(verify()->cmdeditplayer1->text(), "Edit Bench Penalty's Penalty");

    // The game setup's minor length captions a loaded window.
    ctx().setup->gameSetup()->optminor2->click();
    EXPECT_EQ(w->opt2Min->text(), "2 Minutes");
    verify()->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 0), penaltyLine("WLF", "00 Bench Penalty", "Tripping (1.5)", "1", ":"));
}

TEST_F(PenaltyWindows, TheEditRoadsAndCancelsWriteOnlyWhatIsConfirmed)
{
    menu()->cmdPenalty->click();
    frmPenalties* w = entry();
    w->optMajor->click();
    // Choosing a major moves the length to 5 minutes, and the Game Misconduct extra is kept in
    // PenaltyExtras. This is how "(5+GMC)" is built.
    EXPECT_TRUE(w->opt5Min->isChecked());
    w->optAddGameMC->click();
    EXPECT_EQ(session.penalties.PenaltyExtras, "+GMC");
    choose(w->lstPenPlayer, "22 Ike Shaw    ");
    choose(w->lstPenalty, "Fighting");
    w->cmdReturn->click();
    EXPECT_EQ(verify()->lblPenalty1->text(), "Fighting (5+GMC)");
    EXPECT_EQ(verify()->lblPenType1->text(), "Major Penalty");

    // Edit Player 1 brings the window back with the side and player chosen.
    verify()->cmdeditplayer1->click();
    // PenaltyEditMode records which player is being edited, 1 here and 2 for the second player of
    // a pair. A new entry resets it to 0.
    EXPECT_EQ(session.penalties.PenaltyEditMode, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(verify()->isVisible());
    EXPECT_TRUE(w->optVisitingTeam->isChecked());
    EXPECT_EQ(ui::chosenText(w->lstPenPlayer), "22 Ike Shaw    ");
    choose(w->lstPenPlayer, "05 Jo Wren     ");
    w->cmdReturn->click();
    // Only the player changes on this edit; the infraction and its extras stay as they were.
    EXPECT_EQ(verify()->lblPlayer1->text(), "05 Jo Wren     ");
    EXPECT_EQ(verify()->lblPenalty1->text(), "Fighting (5+GMC)");

    // Edit Time opens the calculator for the window's lists.
    verify()->cmdEdittime->click();
    EXPECT_TRUE(w->isVisible());
    ASSERT_NE(ctx().log->calculator(), nullptr);
    EXPECT_TRUE(ctx().log->calculator()->isVisible());
    choose(ctx().log->calculator()->lstGoalMin, "12");
    choose(ctx().log->calculator()->lstGoalSec, "30");
    // The calculator takes the clock reading 12:30 and fills the entry window's lists with 4:30,
    // the 17-minute period less 12:30.
    ctx().log->calculateClick();
    EXPECT_EQ(ui::chosenText(w->lstGoalMin), "4");
    EXPECT_EQ(ui::chosenText(w->lstGoalSec), "30");
    w->cmdReturn->click();
    EXPECT_EQ(verify()->lblTime->text(), "4:30");

    // Cancel drops it all.
    verify()->cmdCancel->click();
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(penalties().isPenaltyWindowLoaded());
    EXPECT_FALSE(penalties().isVerifyLoaded());
    EXPECT_TRUE(IsFreeLine(session.gameLog, 0));
    EXPECT_EQ(session.penalties.PenaltyEditMode, 1) << "left until the next entry begins";
    flushDeletes();

    // A fresh window: nothing carries over, the extras included.
    menu()->cmdPenalty->click();
    w = entry();
    EXPECT_EQ(session.penalties.PenaltyEditMode, 0);
    EXPECT_TRUE(w->optMinor->isChecked());
    EXPECT_TRUE(w->optNone->isChecked());
    EXPECT_EQ(session.penalties.PenaltyExtras, "");
    EXPECT_EQ(verify()->lblPenalty1->text(), "");

    // A period chosen before Cancel Entry stays chosen.
    choose(w->lstPer, "3");
    // itemClicked is called directly as the click on the period list. That click saves the period
    // to TFPeriodsDefault.dat and sets CurrentPeriod, so both outlast the cancelled entry.
    w->lstPer->itemClicked(w->lstPer->currentItem());
    EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({"3"}));
    w->cmdCancel->click();
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_FALSE(penalties().isPenaltyWindowLoaded());
    EXPECT_EQ(session.CurrentPeriod, "3");
    EXPECT_TRUE(IsFreeLine(session.gameLog, 0));
}

TEST_F(PenaltyWindows, CoincidentalMajorsWriteTwoLinesOfFiveMinutes)
{
    useLines(session.gameLog, 1, 3);
    menu()->cmdCoincidental->click();
    frmPenalties* w = entry();
    w->optCoincidMajors->click();
    EXPECT_TRUE(w->opt5Min->isChecked());
    // The chosen length is shown by its background, white when chosen and black when not.
    EXPECT_EQ(w->opt5Min->palette().color(QPalette::Window), ui::kWhite) << "shown chosen";
    EXPECT_EQ(w->opt2Min->palette().color(QPalette::Window), ui::kBlack);
    frmCoincidentalPenalties* box = penalties().instructions();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Label3->text(), "Coincidental Majors");
    EXPECT_EQ(box->Label2->text(), "First, select and 'Enter' the penalty on Moose River  (Set as Default)");
    EXPECT_EQ(box->Label1->text(),
        "...'Enter'and then you will be prompted to 'Enter' the second penalty... on Wolf Lake Falls");

    choose(w->lstPer, "2");
    choose(w->lstGoalMin, "7");
    choose(w->lstGoalSec, "15");
    choose(w->lstPenPlayer, "19 Dot Kerr    ");
    choose(w->lstPenalty, "Fighting");
    w->cmdReturn->click();
    // The prompt's wording differs by pair kind: for majors it asks for the offsetting or second
    // penalty.
    EXPECT_EQ(penalties().prompt()->Label1->text(), "Enter Offsetting Penalty or Second Penalty");
    EXPECT_EQ(verify()->lblPenalty1->text(), "Fighting  (5)");
    penalties().prompt()->cmdOK->click();
    EXPECT_TRUE(w->optHomeTeam->isChecked());
    EXPECT_TRUE(w->opt5Min->isChecked()) << "the first penalty's length stays";
    choose(w->lstPenPlayer, "21 Kit Roe (A) ");
    w->cmdReturn->click();
    frmVerifyPenalty* v = verify();
    EXPECT_EQ(v->lblPenType1->text(), "Coincidental Majors");
    EXPECT_EQ(v->lblTeam1->text(), "Moose River");
    EXPECT_EQ(v->lblTeam2->text(), "Wolf Lake Falls");
    EXPECT_EQ(v->lblPenalty2->text(), "Fighting  (5)");

    // Edit Player 2 changes the second line and the shared time only.
    v->cmdeditplayer2->click();
    EXPECT_EQ(session.penalties.PenaltyEditMode, 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(v->isVisible());
    choose(w->lstPenPlayer, "09 Ray Dunn    ");
    choose(w->lstGoalMin, "8");
    w->cmdReturn->click();
    EXPECT_FALSE(penalties().prompt()) << "no new pair begins";
    EXPECT_EQ(v->lblPlayer1->text(), "19 Dot Kerr    ");
    EXPECT_EQ(v->lblPlayer2->text(), "09 Ray Dunn    ");
    EXPECT_EQ(v->cmdeditplayer2->text(), "Edit Ray Dunn's Penalty");
    // The edited minute, 8, replaces the shared time's minute and keeps the chosen seconds, 15, so
    // both written lines read 8:15.
    EXPECT_EQ(v->lblTime->text(), "8:15");

    v->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 3), penaltyLine("MR", "19 Dot Kerr", "Fighting  (5)", "2", "8:15"));
    EXPECT_EQ(lineOf(session.gameLog, 4), penaltyLine("WLF", "09 Ray Dunn", "Fighting  (5)", "2", "8:15"));
    EXPECT_TRUE(IsFreeLine(session.gameLog, 5));
    // Rows 3 and 4 were written, so LogEntryCell is 10 × 4 + 4 = 44.
    EXPECT_EQ(session.scoring.LogEntryCell, 44);
}

TEST_F(PenaltyWindows, EachAdditionalPenaltyOptionWritesItsCode)
{
    const struct {
        const char* option;
        const char* text;
    } cases[] = {
        {"optAdd10Minutes", "Hooking (2+10)"},
        {"optAddGameDQ", "Hooking (2+GDQ)"},
        {"optAddGameEJ", "Hooking (2+GEJ)"},
    };
    // Each case writes one line, so the expected row moves on by one per case.
    int line = 0;
    for (const auto& c : cases) {
        menu()->cmdPenalty->click();
        frmPenalties* w = entry();
        choose(w->lstPenPlayer, "05 Jo Wren     ");
        choose(w->lstPenalty, "Hooking");
        find<QRadioButton>(w, c.option)->click();
        w->cmdReturn->click();
        verify()->cmdEnter->click();
        EXPECT_EQ(lineOf(session.gameLog, line++), penaltyLine("MR", "05 Jo Wren", c.text, "1", ":")) << c.option;
        flushDeletes();
    }
}

TEST_F(PenaltyWindows, APairFromMainLine43EndsInTheOverflowAndAFullLogIsRefused)
{
    useLines(session.gameLog, 1, 42);
    menu()->cmdPenalty->click();
    frmPenalties* w = entry();
    w->optDoubleMinor->click();
    EXPECT_EQ(penalties().instructions()->Label3->text(), "Multiple Penalties");
    choose(w->lstPenPlayer, "19 Dot Kerr    ");
    choose(w->lstPenalty, "Slashing");
    w->cmdReturn->click();
    EXPECT_EQ(penalties().prompt()->Label1->text(), "Please Enter the Second Penalty");
    penalties().prompt()->cmdOK->click();
    EXPECT_TRUE(w->optVisitingTeam->isChecked()) << "the same side again";
    choose(w->lstPenPlayer, "02 amy Vale    ");
    w->cmdReturn->click();
    EXPECT_EQ(verify()->lblPenType1->text(), "Double Minor or Multiple Penalties");
    verify()->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 42), penaltyLine("MR", "19 Dot Kerr", "Slashing  (2)", "1", ":"));
    EXPECT_EQ(lineOf(session.overflowLog, 0), penaltyLine("MR", "02 amy Vale", "Slashing  (2)", "1", ":"));
    EXPECT_TRUE(ctx().log->overflow()->isVisible());
    EXPECT_TRUE(ctx().log->display()->cmdOverFlow->isVisibleTo(ctx().log->display()));
    flushDeletes();

    // The overflow log's rows 0 to 41 are now taken as well. An entry confirmed with nothing
    // chosen gets the full-log notice, neither grid changes, and the confirmation stays up.
    useLines(session.overflowLog, 1, 42);
    const GameLogGrid mainBefore = session.gameLog, overflowBefore = session.overflowLog;
    menu()->cmdPenalty->click();
    entry()->cmdReturn->click();
    verify()->cmdEnter->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{kGameLogFullText});
    EXPECT_EQ(session.gameLog.cells, mainBefore.cells);
    EXPECT_EQ(session.overflowLog.cells, overflowBefore.cells);
    EXPECT_TRUE(verify()->isVisible()) << "the entry can still be cancelled";
}

TEST_F(PenaltyWindows, ShortLongAndSpoiltGameRosters)
{
    std::string hundredTwenty;
    for (int n = 0; n < 120; ++n)
        hundredTwenty += "\"" + std::to_string(10 + n) + " Player" + std::to_string(n) + "  11  C \"\r\n";
    work.write("app.path TF02/Game/TFVisitorStarters.dat", hundredTwenty);
    work.write("app.path TF02/Game/TFVisitorAlternates.dat", quotedLines({"05 Al", ""}));
    // The second home starter line has no quotes, so that file cannot be read.
    work.write("app.path TF02/Game/TFHomeStarters.dat", quotedLines({"04 Eve Moss     10  RD"}) + "12 Ann Lee\r\n");
    menu()->cmdPenalty->click();
    std::vector<std::string> listed = items(entry()->lstPenPlayer);
    // The list keeps a hundred of the 120 starters, adds both alternate lines and the bench line,
    // for 103 rows.
    EXPECT_EQ(listed.size(), 1u + 100 + 2) << "a hundred starters, the alternates, the bench";
    EXPECT_EQ(listed[0], "00 Bench Penalty");
    // The list is sorted as text, so the empty alternate line comes right after the bench line.
    EXPECT_EQ(listed[1], "") << "an empty line is listed as it stands";
    EXPECT_EQ(listed[2], "05 Al") << "a short line is listed whole";
    // Only two alternate lines are present, so the window asking for game rosters is shown.
    EXPECT_TRUE(shownWindow("frmmustcreategamerosters")) << "fewer than four alternates";

    // A file that cannot be read lists nothing, not the lines before the fault.
    entry()->optHomeTeam->click();
    EXPECT_EQ(items(entry()->lstPenPlayer),
        (std::vector<std::string>{"00 Bench Penalty", "07 Bo Park     ", "09 Ray Dunn    ", "14 Cal Ives    ",
            "21 Kit Roe (A) "}));
}

TEST_F(PenaltyWindows, HintsFollowThePointer)
{
    menu()->cmdPenalty->click();
    entry()->cmdReturn->click();
    frmVerifyPenalty* v = verify();
    // The time is still empty, and the hints below depend on that.
    ASSERT_EQ(v->lblTime->text(), ":");
    movePointerOver(v->cmdEnter);
    EXPECT_EQ(hintText(), "") << "the button keeps the pointer to itself";
    movePointerOver(v->Label2);
    EXPECT_EQ(hintText(), " 'Edit Time' to Enter the Expired Time");
    // The time hint opens at its own position, apart from where the other hints open.
    EXPECT_EQ(shownWindow("frmRememberLevelandAge")->pos(), QPoint(467, 467))
        << "the time hint stands apart";
    movePointerOver(v->lblPlayer1);
    EXPECT_EQ(hintText(), " 'Edit Time' to Enter the Expired Time") << "a caption leaves it";
    // Moving over the confirmation window itself, away from any caption, clears the hint.
    movePointerOver(v);
    EXPECT_EQ(hintText(), "");
    // Parked where the next hint of these windows opens.
    app.menu().showHint("next", v);
    EXPECT_EQ(shownWindow("frmRememberLevelandAge")->pos(), QPoint(733, 207));
    app.menu().hideHint();

    // With a time there is nothing to say.
    v->cmdEdittime->click();
    // Once a time of 0:00 has been chosen and entered, the frame gives no hint.
    choose(entry()->lstGoalMin, "0");
    choose(entry()->lstGoalSec, "00");
    entry()->cmdReturn->click();
    movePointerOver(v->findChild<QFrame*>("Shape1"));
    EXPECT_EQ(hintText(), "");

    // The coincidental hint goes when the pointer crosses the entry window.
    v->cmdCancel->click();
    menu()->cmdCoincidental->click();
    EXPECT_NE(hintText(), "");
    // A move over the infraction list's viewport leaves the coincidental hint up; only a move over
    // the entry window itself clears it.
    movePointerOver(entry()->lstPenalty->viewport());
    EXPECT_NE(hintText(), "");
    movePointerOver(entry());
    EXPECT_EQ(hintText(), "");
}

TEST_F(PenaltyWindows, TheTimeToolsReachTheMenuAndTheCalculator)
{
    menu()->cmdPenalty->click();
    frmPenalties* w = entry();
    w->cmdTimeOut->click();
    // Starting a timeout shows the running label on the entry window and the menu's Stop Timer
    // button.
    EXPECT_EQ(w->lblTimeOut->text(), "Timer is Running");
    EXPECT_TRUE(menu()->cmdStopTimer->isVisibleTo(menu()));
    app.menu().timeoutTick();
    // One tick shows the seconds left, 59.
    EXPECT_EQ(w->lblTimeOut->text(), "Timer is Running: 59");
    // Stop Timer hides the label; the next timeout shows it again.
    menu()->cmdStopTimer->click();
    EXPECT_FALSE(w->lblTimeOut->isVisibleTo(w));
    w->cmdTimeOut->click();
    EXPECT_TRUE(w->lblTimeOut->isVisibleTo(w));
    app.menu().timeoutTick();
    EXPECT_EQ(w->lblTimeOut->text(), "Timer is Running: 59");
    w->cmdReturn->click();
    // The confirmation opened after the timeout shows the same running count.
    EXPECT_EQ(verify()->lblTimeOut->text(), "Timer is Running: 59");

    verify()->cmdEndTime->click();
    // The end time goes to the menu's box and is saved to TFGameEndTime.dat.
    EXPECT_EQ(menu()->txtEndTime->text(), "7:05PM");
    EXPECT_EQ(work.read("app.path TF02/Game/TFGameEndTime.dat"), quotedLines({"7:05PM"}));

    // The blink counts on the goal window's counter.
    verify()->cmdEdittime->click();
    // The penalty timer uses the goal window's blink counter. A count of 10000 is set back to 0,
    // and the Calculate button alternates between light cyan and yellow on successive ticks.
    session.scoring.CalcFlashCount = 10000;
    penalties().timerKindPenTimer();
    EXPECT_EQ(session.scoring.CalcFlashCount, 0);
    EXPECT_EQ(ui::buttonColor(ctx().log->calculator()->cmdCalculate), ui::kLightCyanButton);
    penalties().timerKindPenTimer();
    EXPECT_EQ(ui::buttonColor(ctx().log->calculator()->cmdCalculate), ui::kYellow);

    // An overtime set up while the window is open becomes its period.
    ctx().log->showLenPerClick();
    frmLenPer* lengths = ctx().setup->periodLengthsWindow();
    ASSERT_NE(lengths, nullptr);
    // Giving the first overtime a length of 5 and entering it makes the current period OT, and the
    // open window's period list follows that.
    lengths->findChild<QLineEdit*>("txtLofOT1")->setText("5");
    lengths->cmdEnter->click();
    EXPECT_EQ(session.CurrentPeriod, "OT");
    EXPECT_EQ(ui::chosenText(w->lstPer), "OT");
}

// Every button and option shows whole within its window.
void expectLaidOut(QWidget* window, const char* what)
{
    const QRect inside = window->rect();
    QList<QWidget*> controls;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        controls << b;
    for (QRadioButton* o : window->findChildren<QRadioButton*>())
        controls << o;
    // Hidden controls are skipped. Each visible push button and option is mapped to window
    // coordinates, so controls inside frames are placed correctly. It must lie inside the window
    // and be at least as wide as its size hint, so no caption is clipped.
    for (QWidget* c : controls) {
        if (!c->isVisibleTo(window))
            continue;
        QRect area(c->mapTo(window, QPoint(0, 0)), c->size());
        EXPECT_TRUE(inside.contains(area)) << what << ": " << c->objectName().toStdString();
        EXPECT_GE(c->width(), c->sizeHint().width()) << what << ": " << c->objectName().toStdString();
    }
}

TEST_F(PenaltyWindows, TheTeamOptionsAndTheTitleStandInTheirSizes)
{
    menu()->cmdPenalty->click();
    // The fonts are checked after the switch to the home side, so the home option's caption is the
    // one being shown.
    entry()->optHomeTeam->click();
    test::expectFonts(entry(),
        {{"Label6", 48, true, true}, {"optVisitingTeam", 25.8, true, true}, {"optHomeTeam", 25.8, true, true}});
}

TEST_F(PenaltyWindows, WindowsShowWholeOnCommonScreens)
{
    // Longer team names make the team options and labels as wide as they get.
    session.teamNames = {"Wolf Lake Falls Northern", "Moose River Valley"};
    menu()->cmdCoincidental->click();
    frmPenalties* w = entry();
    choose(w->lstPenPlayer, "15 Lou Finn (C)");
    choose(w->lstPenalty, "Cross Checking");
    w->optAddGameMC->click();
    // Each screen size is tried from the normal window state, fixed to that size, and laid out by
    // processEvents before the picture is taken and the layout checked.
    for (QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1280, 720)}) {
        w->showNormal();
        w->setFixedSize(size);
        QApplication::processEvents();
        w->grab().save(test::picturePath(QString("penalties_%1x%2.png").arg(size.width()).arg(size.height())));
        expectLaidOut(w, "frmPenalties");
    }
    penalties().instructions()->grab().save(test::picturePath("penalty_instructions.png"));
    w->cmdReturn->click();
    penalties().prompt()->grab().save(test::picturePath("penalty_prompt.png"));
    penalties().prompt()->cmdOK->click();
    // The second penalty of the pair completes the confirmation, which is then laid out and must
    // fit within 1280 pixels of width.
    choose(w->lstPenPlayer, "12 Ann Lee (C) ");
    w->cmdReturn->click();
    QApplication::processEvents();
    verify()->grab().save(test::picturePath("verify_penalty.png"));
    expectLaidOut(verify(), "frmVerifyPenalty");
    EXPECT_LE(verify()->width(), 1280);
}

} // namespace
} // namespace tf
