/*
 * Drives the Time Calculator through the log controller. OpenTimeCalculator points it at an entry
 * window's minute and second lists, with a target code and a period. The window turns a scoreboard
 * reading (time left) into elapsed time, selects that time in the lists and closes. The tests
 * check the period lengths taken from the session, refusals that leave the lists alone,
 * retargeting with aimCalculator, a target destroyed meanwhile, the ShowCalculator flag, and where
 * the window sits and where the keyboard goes.
 */
#include "log/log_controller.h"
#include "log/time_calculator_window.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include <memory>

namespace tf {
namespace {

using test::takesTheKeyboard;

// An entry window with its minute and second lists.
struct EntryLists {
    QWidget window;
    // Both lists are children of window, so destroying an EntryLists destroys them too;
    // TargetWindowClosedMeanwhile relies on this.
    QListWidget* minutes = new QListWidget(&window);
    QListWidget* seconds = new QListWidget(&window);
    explicit EntryLists(int lastMinute)
    {
        for (int m = 0; m <= lastMinute; ++m)
            minutes->addItem(QString::number(m));
        // Seconds are two digits, 00 to 59, so a result such as 4:15 matches an item exactly.
        for (int s = 0; s < 60; ++s)
            seconds->addItem(QString("%1").arg(s, 2, 10, QChar('0')));
    }
    QString picked() const
    {
        auto m = minutes->selectedItems(), s = seconds->selectedItems();
        // The result is empty unless both lists have a selection; minutes are not padded, as in
        // "4:15".
        return m.isEmpty() || s.isEmpty() ? QString() : m.first()->text() + ":" + s.first()->text();
    }
};

class TimeCalculatorTest : public test::AppFixture {
protected:
    void SetUp() override
    {
        startProgram();
        // Periods 1 to 3 last 17 minutes; the fourth entry, 40, is the length the OT period uses
        // below.
        session.lengths.minutes = {17, 17, 17, 40};
        prompts.notices.clear();
    }

    frmCalculateTime* open(EntryLists& lists, std::int16_t code, const std::string& period)
    {
        // Returns the window the controller now holds, which is null once it has closed.
        ctx().log->OpenTimeCalculator(CalculatorTarget::lists(code, lists.minutes, lists.seconds), period);
        return ctx().log->calculator();
    }

    static void pick(QListWidget* list, const QString& text)
    {
        // first() assumes the text is present in the list.
        list->setCurrentItem(list->findItems(text, Qt::MatchExactly).first());
    }
};

TEST_F(TimeCalculatorTest, ScoreboardReadingBecomesTheElapsedTime)
{
    EntryLists penalty(30);
    frmCalculateTime* calc = open(penalty, 0, "2");
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->lblLenPeriod->text(), "17:00");
    EXPECT_EQ(calc->Label9->text(), "17 Minute Period");
    EXPECT_EQ(session.log.CalculatorTarget, 0);

    pick(calc->lstGoalMin, "12");
    pick(calc->lstGoalSec, "45");
    calc->cmdCalculate->click();
    // 17:00 minus the reading 12:45 leaves 4:15 elapsed.
    EXPECT_EQ(penalty.picked(), "4:15");
    EXPECT_EQ(ctx().log->calculator(), nullptr) << "closed after a conversion";

    // Reopened, nothing picked: the full period.
    calc = open(penalty, 0, "1");
    EXPECT_TRUE(calc->lstGoalMin->selectedItems().isEmpty()) << "a fresh window";
    calc->cmdCalculate->click();
    // With nothing picked the reading counts as no time left, so the whole 17:00 period has
    // elapsed.
    EXPECT_EQ(penalty.picked(), "17:00");
    EXPECT_TRUE(prompts.notices.empty());
}

TEST_F(TimeCalculatorTest, ItsTextsStandInTheirSizes)
{
    EntryLists lists(30);
    test::expectFonts(open(lists, 1, "1"),
        {{"Label4", 36, true, false}, {"Label6", 22.2, true, false}, {"cmdCalculate", 16.8, true, false}});
}

TEST_F(TimeCalculatorTest, ResultOutsideTheListsChangesNothing)
{
    EntryLists outbreak(25);
    pick(outbreak.minutes, "3");
    pick(outbreak.seconds, "10");

    frmCalculateTime* calc = open(outbreak, 2, "1");
    pick(calc->lstGoalMin, "17");
    pick(calc->lstGoalSec, "30");
    calc->cmdCalculate->click();
    // 17:30 is longer than the period, so the window warns, leaves the lists at 3:10 and stays
    // open.
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"The Scoreboard Time 17:30 exceeds the Length of the "
                                                        "Period (17 Minutes).  The Expired Time was not changed."});
    EXPECT_EQ(outbreak.picked(), "3:10");
    ASSERT_NE(ctx().log->calculator(), nullptr) << "left open to correct the reading";

    // A 40-minute overtime: 5:00 left is 35:00, beyond a list of 0 to 25.
    prompts.notices.clear();
    calc = open(outbreak, 2, "OT");
    pick(calc->lstGoalMin, "5");
    pick(calc->lstGoalSec, "00");
    calc->cmdCalculate->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"The Expired Time 35:00 is beyond the times the entry "
                                                        "window offers.  The Expired Time was not changed."});
    // This is refused too, and the lists still show 3:10.
    EXPECT_EQ(outbreak.picked(), "3:10");
}

TEST_F(TimeCalculatorTest, PenaltyShotConversionShowsTheCalculatorAgain)
{
    EntryLists shot(25), goal(30);
    // Command1 closes the window and switches ShowCalculator off.
    open(goal, 1, "1")->Command1->click();
    EXPECT_EQ(session.ShowCalculator, 0);
    EXPECT_EQ(ctx().log->calculator(), nullptr);

    frmCalculateTime* calc = open(shot, 3, "3");
    pick(calc->lstGoalMin, "5");
    calc->cmdAdvanceSeconds->click();
    // With no second picked yet, advancing the seconds selects 59.
    EXPECT_EQ(calc->lstGoalSec->selectedItems().first()->text(), "59");
    pick(calc->lstGoalSec, "00");
    calc->cmdCalculate->click();
    // Period 3 with 5:00 left gives 12:00, and this conversion for code 3 sets ShowCalculator back
    // to 1.
    EXPECT_EQ(shot.picked(), "12:00");
    EXPECT_EQ(goal.picked(), "") << "only the opener's lists";
    EXPECT_EQ(session.ShowCalculator, 1);
}

TEST_F(TimeCalculatorTest, AimedAtAnotherWindowItAnswersThatOne)
{
    EntryLists goal(30), shootout(25);
    frmCalculateTime* calc = open(goal, 1, "1");
    // aimCalculator swaps both the code and the lists while the window stays open with its picks.
    ctx().log->aimCalculator(CalculatorTarget::lists(3, shootout.minutes, shootout.seconds));
    EXPECT_EQ(session.log.CalculatorTarget, 3);
    pick(calc->lstGoalMin, "12");
    pick(calc->lstGoalSec, "45");
    calc->cmdCalculate->click();
    EXPECT_EQ(shootout.picked(), "4:15");
    EXPECT_EQ(goal.picked(), "");
}

TEST_F(TimeCalculatorTest, TargetWindowClosedMeanwhile)
{
    auto lists = std::make_unique<EntryLists>(30);
    frmCalculateTime* calc = open(*lists, 1, "1");
    lists.reset();
    // The lists were destroyed by lists.reset(), so the click reports that and closes the window
    // instead of writing.
    calc->cmdCalculate->click();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"The entry window that opened the Time Calculator is "
                                                         "closed.  The Expired Time was not written."});
    EXPECT_EQ(ctx().log->calculator(), nullptr);
}

TEST_F(TimeCalculatorTest, ServesTheWindowItFillsAndGivesItTheKeyboardBack)
{
    EntryLists goal(30), shootout(25);
    goal.window.show();
    frmCalculateTime* calc = open(goal, 1, "1");
    // The window is frameless, is not kept on top, and is transient to the target's window, so it
    // stays in front of that window only.
    test::expectNoControlBox(calc, test::Frame::Frameless);
    EXPECT_FALSE(calc->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(calc->windowHandle()->transientParent(), goal.window.windowHandle());
    ASSERT_TRUE(takesTheKeyboard(calc));
    EXPECT_TRUE(calc->isAncestorOf(QApplication::focusWidget()));

    // Aimed elsewhere, it goes with its new window; converted, that window
    // has the keys again.
    shootout.window.show();
    ctx().log->aimCalculator(CalculatorTarget::lists(3, shootout.minutes, shootout.seconds));
    EXPECT_EQ(calc->windowHandle()->transientParent(), shootout.window.windowHandle());
    goal.window.hide();
    EXPECT_TRUE(calc->isVisible()) << "no longer the goal's";
    calc->cmdCalculate->click();
    // The conversion hands the keyboard back to the window it wrote to, not to the first opener.
    EXPECT_TRUE(takesTheKeyboard(&shootout.window));

    // Shown again for a window that then goes: it goes with it.
    calc = open(shootout, 3, "1");
    shootout.window.hide();
    EXPECT_FALSE(calc->isVisible());
}

TEST_F(TimeCalculatorTest, CloseRequestHidesItAsHideCalculatorDoes)
{
    EntryLists penalty(30);
    pick(penalty.minutes, "3");
    pick(penalty.seconds, "10");
    frmCalculateTime* calc = open(penalty, 0, "1");
    pick(calc->lstGoalMin, "12");
    calc->close();
    // close() works like hiding: the controller drops the window, nothing is written, no notice
    // appears and ShowCalculator stays 1.
    EXPECT_EQ(ctx().log->calculator(), nullptr);
    EXPECT_EQ(penalty.picked(), "3:10") << "nothing converted";
    EXPECT_EQ(session.ShowCalculator, 1);
    EXPECT_TRUE(prompts.notices.empty());
}

} // namespace
} // namespace tf
