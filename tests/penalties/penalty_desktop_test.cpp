#include "log/log_controller.h"
#include "log/time_calculator_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "support/desktop_fixture.h"
#include "support/desktop_input.h"
#include "support/window_checks.h"

#include <QListWidget>
#include <QPushButton>

namespace tf::test {
namespace {

class PenaltyPairOnTheDesktop : public DesktopFixture {
protected:
    PenaltyController& penalties() { return *ctx().penalties; }

    void pickAPlayer()
    {
        frmPenalties* w = penalties().penaltyWindow();
        w->lstPenalty->setCurrentRow(3);
        w->lstPenPlayer->setCurrentRow(2);
        emit w->lstPenPlayer->itemClicked(w->lstPenPlayer->currentItem());
    }
};

// A coincidental pair entered with Enter alone: each window shown holds the
// keyboard, and the instruction box stands in front of the entry window
// only while that window is there.
TEST_F(PenaltyPairOnTheDesktop, EachStepHoldsTheKeyboardAndTheInstructionsGoWithTheEntry)
{
    startProgram();
    session.ShowCalculator = 0;
    menu()->cmdCoincidental->click();
    frmPenalties* entry = penalties().penaltyWindow();
    frmCoincidentalPenalties* box = penalties().instructions();
    ASSERT_TRUE(takesTheKeyboard(box));
    EXPECT_EQ(box->frameGeometry().topLeft(), QPoint(67, 67)) << "where it is placed, not where its owner is";
    const QPoint boxMiddle = box->geometry().center();
    EXPECT_TRUE(waitUntil([&] { return seenAt(boxMiddle) == box; }, "the instructions seen"))
        << "in front of the entry window";
    ASSERT_TRUE(pressKeys(box, "Return")); // its OK
    ASSERT_TRUE(takesTheKeyboard(entry));

    pickAPlayer();
    ASSERT_TRUE(pressKeys(entry, "Return"));
    frmMessageBox1* prompt = penalties().prompt();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(takesTheKeyboard(prompt));
    frmVerifyPenalty* verify = penalties().verifyWindow();
    EXPECT_TRUE(waitUntil([&] { return seenAt(boxMiddle) != box; }, "the instructions gone from over the prompt"))
        << "not over the confirmation";
    ASSERT_TRUE(pressKeys(prompt, "Return")); // the prompt's OK
    ASSERT_TRUE(takesTheKeyboard(entry));

    pickAPlayer();
    ASSERT_TRUE(pressKeys(entry, "Return"));
    ASSERT_TRUE(takesTheKeyboard(verify));
    EXPECT_EQ(QApplication::focusWidget(), verify->cmdEnter);
    ASSERT_TRUE(pressKeys(verify, "Return"));
    EXPECT_EQ(session.gameLog.cell(1, 4), ":") << "both penalties written";
    EXPECT_FALSE(box->isVisible());
}

// Opened from the menu, the pair's entry shows its instruction box and then
// the time calculator; put away, the calculator leaves the keys with the box
// shown last before it, so that they answer the box's OK.
TEST_F(PenaltyPairOnTheDesktop, TheInstructionBoxHoldsTheKeysOnceTheCalculatorIsPutAway)
{
    struct Case {
        const char* putAway; // the calculator's button
        const char* keys;
    };
    const Case cases[] = {
        {"cmdCancel", "Return"},
        {"cmdCalculate", "alt+o"},
    };
    startProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.putAway);
        session.ShowCalculator = 1;
        menu()->cmdCoincidental->click();
        frmPenalties* entry = penalties().penaltyWindow();
        frmCoincidentalPenalties* box = penalties().instructions();
        frmCalculateTime* calculator = ctx().log->calculator();
        ASSERT_NE(calculator, nullptr);
        ASSERT_TRUE(takesTheKeyboard(calculator));
        ASSERT_TRUE(box->isVisible());

        calculator->findChild<QPushButton*>(c.putAway)->click();
        ASSERT_TRUE(takesTheKeyboard(box)) << "not left with the entry window";
        ASSERT_TRUE(pressKeys(box, c.keys));
        // A mnemonic presses its button as a click does, after a moment.
        EXPECT_TRUE(waitUntil([&] { return !box->isVisible(); }, "the box gone")) << "its OK pressed";
        EXPECT_TRUE(takesTheKeyboard(entry));

        entry->cmdCancel->click();
        ASSERT_TRUE(takesTheKeyboard(menu()));
    }
}

} // namespace
} // namespace tf::test
