/*
 * Exercises the penalty outbreak window opened from the menu. It has twelve lines, each with a
 * Select box, two side buttons, a player box, a penalty box and length buttons, and all lines
 * share one period and time. Enter writes each selected line to the game log in line order and
 * unloads the window; a selected line without a side is refused and named in the hints. The tests
 * also follow the flashing timer, the calculator aimed at the window, a layout that must not
 * shift, and the fit on common screen sizes.
 */
#include "core/window_style.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "log/overflow_window.h"
#include "log/time_calculator_window.h"
#include "penalties/outbreak_window.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_lines.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_lines.h"
#include "setup/period_lengths.h"
#include "support/app_fixture.h"
#include "support/pictures.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

// Wolf Lake Falls (WLF, home) against Moose River (MR), with game rosters.
class OutbreakWindow : public test::AppFixture {
protected:
    void SetUp() override
    {
        startProgram();
        prompts.notices.clear();
        session.teamNames = {"Wolf Lake Falls", "Moose River"};
        session.teamCodes = {"WLF", "MR"};
        // The player boxes later list these entries as padded text, so fill() quotes that exact
        // text, trailing spaces included.
        work.write("app.path TF02/Game/TFHomeStarters.dat",
            quotedLines({"30 Gus Hart     12  G", "12 Ann Lee (C)  11  LD"}));
        work.write("app.path TF02/Game/TFHomeAlternates.dat", quotedLines({"07 Bo Park      11  LW"}));
        work.write("app.path TF02/Game/TFVisitorStarters.dat",
            quotedLines({"31 Max Gray     12  G", "15 Lou Finn     11  C "}));
        work.write("app.path TF02/Game/TFVisitorAlternates.dat", "");
        PeriodLengths lengths;
        lengths.minutes = {17, 17, 17};
        // Three periods of 17 minutes give 3 × 17 × 60 = 3060 seconds.
        lengths.GameLengthSeconds = 3 * 17 * 60;
        SavePeriodLengths(store, lengths);
        // The button is enabled here so each test can open the window by clicking it.
        menu()->cmd3Penalties->setEnabled(true);
    }

    frmPenaltyOutbreak* window() { return ctx().penalties->outbreakWindow(); }
    // Lines are numbered from 1 as on screen, while lines holds them from index 0.
    const OutbreakLineControls& line(int n) { return window()->lines[static_cast<std::size_t>(n - 1)]; }

    // Ticks line n and chooses its side, player and infraction as clicks do.
    void fill(int n, bool home, const char* player, const char* infraction)
    {
        const OutbreakLineControls& l = line(n);
        l.select->click();
        (home ? l.home : l.visiting)->click();
        l.players->setCurrentIndex(l.players->findText(player));
        // The test stops if the player text is not found in the box.
        ASSERT_EQ(l.players->currentText(), player);
        l.penalties->setEditText(infraction);
    }

    static void movePointerOver(QWidget* widget)
    {
        QPointF inside(1, 1);
        // A move at (1,1) inside the widget, with no button held, is what brings up that widget's
        // hint.
        QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
};

TEST_F(OutbreakWindow, ThreePenaltiesFromTheMenuReachTheLogAndThePowerPlays)
{
    menu()->cmd3Penalties->click();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->TimerOutBreak->isActive());
    EXPECT_EQ(ui::chosenText(window()->lstPer), "1");
    EXPECT_EQ(window()->lstGoalMin->count(), 26);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(line(n).home->text(), "WLF");
        EXPECT_EQ(line(n).visiting->text(), "MR");
        EXPECT_FALSE(line(n).home->isChecked() || line(n).visiting->isChecked());
        EXPECT_TRUE(line(n).minor->isChecked());
        EXPECT_EQ(line(n).minor->text(), "2 Min");
        EXPECT_TRUE(line(n).minor->font().bold());
        EXPECT_EQ(line(n).select->text(), "Select");
        EXPECT_EQ(line(n).players->currentText(), "Select Player Here");
        EXPECT_EQ(line(n).penalties->currentText(), "Select Penalty Here");
        EXPECT_EQ(line(n).penalties->count(), 41);
    }
    // Opening the window aims the time calculator at code 2.
    EXPECT_EQ(session.log.CalculatorTarget, 2);

    choose(window()->lstPer, "2");
    // The click signal is raised by hand after the period is chosen.
    window()->lstPer->itemClicked(window()->lstPer->currentItem());
    choose(window()->lstGoalMin, "6");
    choose(window()->lstGoalSec, "15");
    fill(2, false, "15 Lou Finn    ", "Roughing");
    EXPECT_EQ(line(2).select->text(), "Selected");
    fill(5, true, "12 Ann Lee (C) ", "Roughing");
    line(5).tenMinutes->click();
    fill(9, false, "31 Max Gray   ", "Slashing");
    line(9).five->click();
    EXPECT_TRUE(line(9).five->font().bold());
    EXPECT_FALSE(line(9).minor->font().bold());
    EXPECT_TRUE(line(2).minor->font().bold()) << "other lines keep their length";

    window()->cmdEnter->click();
    EXPECT_EQ(lineOf(session.gameLog, 0), penaltyLine("MR", "15 Lou Finn    ", "Roughing (2)", "2", "6:15"));
    EXPECT_EQ(lineOf(session.gameLog, 1), penaltyLine("WLF", "12 Ann Lee (C) ", "Roughing (2+10)", "2", "6:15"));
    EXPECT_EQ(lineOf(session.gameLog, 2), penaltyLine("MR", "31 Max Gray   ", "Slashing (5)", "2", "6:15"));
    EXPECT_EQ(session.LogOrderState, 1);
    EXPECT_EQ(session.scoring.LogEntryCell, 24);
    // Enter unloads the window and shows the log display without its overflow button.
    EXPECT_EQ(window(), nullptr) << "unloaded";
    EXPECT_TRUE(ctx().log->display()->isVisible());
    EXPECT_FALSE(ctx().log->display()->cmdOverFlow->isVisibleTo(ctx().log->display()));

    // The roughing minors cancel; the visitors' major gives the home side
    // five minutes.
    work.write("app.path TF02/Game/TFPowerPlayRunner.dat", "1\r\n");
    app.menu().cmdPowerPlaysClick();
    // The MR major gives WLF a 5:00 power play and one attempt, while the cancelled minors give
    // neither side one.
    EXPECT_EQ(find<QLineEdit>(ctx().powerplay->window(), "txthomePPTime")->text(), "5:00");
    EXPECT_EQ(find<QLineEdit>(ctx().powerplay->window(), "txtHAttptPP")->text(), "1");
    EXPECT_EQ(find<QLineEdit>(ctx().powerplay->window(), "txtVAttptPP")->text(), "0");
}

TEST_F(OutbreakWindow, ALineWithoutASideIsRefusedAndTheHintsNameIt)
{
    // After this file is written the minor button reads 1.5 Min, and Holding is later logged as
    // (1.5).
    work.write("app.path TF02/Game/TFAttendance.dat",
        quotedLines({"7:00 PM", "North Rink", "", "Pat Doe", "", "1.5", "Attendance"}));
    menu()->cmd3Penalties->click();
    EXPECT_EQ(line(1).minor->text(), "1.5 Min");
    fill(1, true, "07 Bo Park     ", "Holding");
    line(4).select->click();
    line(4).penalties->setEditText("Game EJ");

    movePointerOver(window()->Label12);
    EXPECT_EQ(hintText(), "You Must Select a Team on Line 4");
    movePointerOver(line(4).players);
    EXPECT_EQ(hintText(), "You Must Select a Team on Line 4") << "a control leaves it";
    movePointerOver(window());
    EXPECT_EQ(hintText(), "");
    movePointerOver(window()->Label17);
    EXPECT_EQ(hintText(),
        "Check the 'Select' box for each penalty and it works best to announce penalties from this window.");

    window()->cmdEnter->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"You Must Select a Team on Line 4"});
    EXPECT_TRUE(IsFreeLine(session.gameLog, 0));
    ASSERT_NE(window(), nullptr) << "the entry stays to be finished";

    line(4).visiting->click();
    EXPECT_EQ(line(4).players->currentText(), "Moose River");
    EXPECT_EQ(line(4).players->count(), 2);
    window()->cmdEnter->click();
    EXPECT_EQ(session.gameLog.cell(0, 2), "Holding (1.5)");
    EXPECT_EQ(session.gameLog.cell(1, 1), "Moose River");
    // Game EJ carries no minutes, hence (0+GEJ). No time was picked, so the time cell holds only
    // ":".
    EXPECT_EQ(session.gameLog.cell(1, 2), "Game EJ (0+GEJ)");
    EXPECT_EQ(session.gameLog.cell(1, 4), ":");
    EXPECT_EQ(hintText(), "") << "the hint goes with the window that showed it";
}

TEST_F(OutbreakWindow, CancelAndClearAllWriteNothingAndTheNextOpeningStartsAfresh)
{
    // Each pass leaves by Cancel (Command1) and then by Clear All (cmdClear), called through a
    // member pointer.
    for (QPushButton* (frmPenaltyOutbreak::*leave) : {&frmPenaltyOutbreak::Command1, &frmPenaltyOutbreak::cmdClear}) {
        menu()->cmd3Penalties->click();
        fill(3, true, "30 Gus Hart   ", "Hooking");
        choose(window()->lstPer, "OT");
        window()->lstPer->itemClicked(window()->lstPer->currentItem());
        (window()->*leave)->click();
        EXPECT_EQ(window(), nullptr);
        EXPECT_TRUE(menu()->isVisible());
        EXPECT_TRUE(IsFreeLine(session.gameLog, 0));
        // Both ways of leaving still save the chosen period, OT, as the default.
        EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({"OT"}));
        // Deferred deletes run here so the closed window is gone before the next opening.
        flushDeletes();
        menu()->cmd3Penalties->click();
        EXPECT_FALSE(line(3).select->isChecked());
        EXPECT_FALSE(line(3).home->isChecked());
        EXPECT_EQ(line(3).players->currentText(), "Select Player Here");
        // The lines start empty again, but the period keeps OT.
        EXPECT_EQ(ui::chosenText(window()->lstPer), "OT");
        window()->Command1->click();
        flushDeletes();
    }
}

TEST_F(OutbreakWindow, TheBlinkFlashesTheLinesNotSelected)
{
    menu()->cmd3Penalties->click();
    line(2).select->click();
    // This large count is set back to 0 by the next tick.
    session.penalties.OutbreakFlashCount = 10000;
    ctx().penalties->TimerOutBreakTimer();
    EXPECT_EQ(session.penalties.OutbreakFlashCount, 0);
    // Unselected lines flash cyan and then black on alternate ticks. The selected line stays
    // yellow, and so does the calculator's Calculate button.
    EXPECT_EQ(line(1).select->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(line(2).select->palette().color(QPalette::WindowText), ui::kYellow);
    ctx().penalties->TimerOutBreakTimer();
    EXPECT_EQ(line(1).select->palette().color(QPalette::WindowText), ui::kBlack);
    ASSERT_NE(ctx().log->calculator(), nullptr);
    EXPECT_EQ(ui::buttonColor(ctx().log->calculator()->cmdCalculate), ui::kYellow);
}

TEST_F(OutbreakWindow, ALineRestyledMovesNoControl)
{
    menu()->cmd3Penalties->click();
    frmPenaltyOutbreak* w = window();
    // Where every control of a line stands once the window has laid it out.
    auto places = [this, w](int n) {
        QApplication::processEvents();
        const OutbreakLineControls& l = line(n);
        std::vector<QRect> found;
        for (QWidget* c : std::initializer_list<QWidget*>{l.select, l.home, l.visiting, l.players, l.minor, l.five,
                 l.penalties, l.tenMinutes, l.gameMisconduct, l.gameDisqualification})
            found.emplace_back(c->mapTo(w, QPoint(0, 0)), c->size());
        return found;
    };
    const std::vector<QRect> line3 = places(3), line4 = places(4);
    const OutbreakLineControls& l = line(3);
    struct Step {
        const char* name;
        QAbstractButton* control;
    } steps[] = {{"ticking Select", l.select}, {"choosing a side", l.home}, {"choosing 5 Min", l.five},
        {"unticking Select", l.select}};
    for (const Step& step : steps) {
        step.control->click();
        EXPECT_EQ(places(4), line4) << step.name << " moved another line";
        EXPECT_EQ(places(3), line3) << step.name << " moved its own line";
    }
    EXPECT_EQ(l.select->text(), "Select");
    EXPECT_TRUE(l.five->font().bold());
    EXPECT_TRUE(l.home->font().bold());
}

TEST_F(OutbreakWindow, TheTitleAndTheTimeHeadingStandInTheirFaces)
{
    menu()->cmd3Penalties->click();
    // Each entry gives a control's object name, its point size, two style flags and its font
    // family.
    test::expectFonts(window(),
        {{"Label6", 48, true, true, "Liberation Serif"}, {"Label4(0)", 9.6, true, false, "Liberation Sans"}});
}

TEST_F(OutbreakWindow, TheWindowShowsWholeOnCommonScreens)
{
    // Longer team names and the longest infractions produce the widest texts for the fit check.
    session.teamNames = {"Wolf Lake Falls Northern", "Moose River Valley"};
    menu()->cmd3Penalties->click();
    fill(1, true, "12 Ann Lee (C) ", "Misconduct (10 Min only)");
    fill(2, false, "15 Lou Finn    ", "Game Disqualification (Only)");
    frmPenaltyOutbreak* w = window();
    for (QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1280, 720)}) {
        w->showNormal();
        w->setFixedSize(size);
        QApplication::processEvents();
        // A picture of each size is saved for inspection.
        w->grab().save(test::picturePath(QString("outbreak_%1x%2.png").arg(size.width()).arg(size.height())));
        const QRect inside = w->rect();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)))
                continue;
            QRect area(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(inside.contains(area)) << c->objectName().toStdString() << " at " << size.height();
            // No button or box may be squeezed below the height it asks for, unless its maximum
            // height is lower still.
            EXPECT_GE(c->height(), std::min(c->minimumSizeHint().height(), c->maximumHeight()))
                << c->objectName().toStdString() << " at " << size.height();
        }
    }
}

} // namespace
} // namespace tf
