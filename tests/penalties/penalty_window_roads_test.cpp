/*
 * Parameterised tests follow each penalty window along its road. Each road opens the window from
 * the main menu, checks its frame, placement and the button in front, then closes it by its own
 * way back. The checks then confirm which window is in front again and that no log line or pair
 * step was left behind. The fixture reaches the penalty controller and its entry window, and it
 * can pick a player and an infraction and press Enter the way a user would. Fixed tests cover
 * closing the confirmation under the prompt, where the instruction box belongs during an entry,
 * and a keyboard-only entry.
 */
#include "penalties/outbreak_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_controller.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "scoring/window_roads.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::Frame;
using test::Place;

// The fixture passes itself to RoadsFixture as its own type, so every road's lambdas receive a
// PenaltyRoads and can call the helpers declared here.
class PenaltyRoads : public test::RoadsFixture<PenaltyRoads> {
public:
    PenaltyController& penalties() { return *ctx().penalties; }
    frmPenalties* entry() { return penalties().penaltyWindow(); }

    // A player and an infraction picked, as a click picks them, and Enter.
    void enterAPenalty()
    {
        frmPenalties* w = entry();
        w->lstPenalty->setCurrentRow(3);
        w->lstPenPlayer->setCurrentRow(2);
        // Setting the current row does not emit itemClicked, so the click is emitted by hand for
        // the player list. The window reacts to that click, and without it cmdReturn would run
        // with no player taken up.
        emit w->lstPenPlayer->itemClicked(w->lstPenPlayer->currentItem());
        w->cmdReturn->click();
    }

    // Used after a road closes a window: cell (0, 4) of the game log must still be empty, and
    // PenaltyPairStep must be back at 0, so that no pair is half entered.
    void expectNothingWritten()
    {
        EXPECT_EQ(session.gameLog.cell(0, 4), "");
        EXPECT_EQ(session.penalties.PenaltyPairStep, 0);
    }
};

// One road per window, each giving its name, frame, placement, the button expected in front, how
// to open it, the window expected in front after it closes, and the checks to run then. The two
// maximised windows have no button in front.
const test::Road<PenaltyRoads> kRoads[] = {
    {"frmPenalties", Frame::Frameless, Place::Maximised, nullptr,
        [](PenaltyRoads& f) { f.mainMenu()->cmdPenalty->click(); },
        true, "frmMain",
        [](PenaltyRoads& f) {
            EXPECT_FALSE(f.penalties().isPenaltyWindowLoaded()) << "Cancel Entry unloads it";
            f.expectNothingWritten();
        }},
    {"frmVerifyPenalty", Frame::Titled, Place::Centred, "cmdEnter",
        [](PenaltyRoads& f) {
            f.mainMenu()->cmdPenalty->click();
            f.enterAPenalty();
        },
        true, "frmMain",
        [](PenaltyRoads& f) {
            EXPECT_FALSE(f.penalties().isPenaltyWindowLoaded()) << "its Cancel drops the entry";
            EXPECT_FALSE(f.penalties().isVerifyLoaded());
            EXPECT_EQ(f.game().penalties.confirmation.first.team, "");
            f.expectNothingWritten();
        }},
    {"frmMessageBox1", Frame::Frameless, Place::Centred, "cmdOK",
        [](PenaltyRoads& f) {
            // The message box only appears between the two entries of a pair, so this road starts
            // a coincidental entry and enters the first penalty.
            f.mainMenu()->cmdCoincidental->click();
            f.enterAPenalty();
        },
        false, "frmPenalties",
        [](PenaltyRoads& f) {
            EXPECT_EQ(f.penalties().prompt(), nullptr) << "its OK, the only way on";
            EXPECT_TRUE(f.entry()->isEnabled());
            EXPECT_TRUE(f.entry()->optHomeTeam->isChecked()) << "the second penalty is the home team's";
            EXPECT_EQ(f.game().penalties.PenaltyPairStep, 2);
        }},
    {"frmCoincidentalPenalties", Frame::Frameless, Place::Anywhere, "Command1",
        [](PenaltyRoads& f) { f.mainMenu()->cmdCoincidental->click(); }, true, "frmPenalties",
        [](PenaltyRoads& f) {
            EXPECT_TRUE(f.entry()->optCoincidMinors->isChecked()) << "its OK only hides it";
            EXPECT_EQ(f.game().penalties.PenaltyPairStep, 0);
        }},
    {"frmPenaltyOutbreak", Frame::Frameless, Place::Maximised, nullptr,
        [](PenaltyRoads& f) { f.mainMenu()->cmd3Penalties->click(); }, true, "frmMain",
        [](PenaltyRoads& f) {
            EXPECT_EQ(f.penalties().outbreakWindow(), nullptr) << "its Cancel unloads it";
            f.expectNothingWritten();
        }},
};

// Each instantiated case is named after its road's window, so a failure names the window.
INSTANTIATE_TEST_SUITE_P(Windows, PenaltyRoads, ::testing::ValuesIn(kRoads),
    [](const ::testing::TestParamInfo<test::Road<PenaltyRoads>>& info) { return std::string(info.param.window); });

TEST_P(PenaltyRoads, ShownInFrontWithoutControlBoxAndClosedByItsWayBack)
{
    followRoad();
}

TEST_F(PenaltyRoads, UnderThePromptTheConfirmationStaysOnClose)
{
    menu()->cmdCoincidental->click();
    enterAPenalty();
    frmVerifyPenalty* verify = penalties().verifyWindow();
    ASSERT_NE(penalties().prompt(), nullptr);
    // close() returning false means the close was refused, and the pair step stays at 2 with the
    // prompt still up.
    EXPECT_FALSE(verify->close());
    EXPECT_TRUE(verify->isVisible()) << "it takes no input under the prompt";
    EXPECT_NE(penalties().prompt(), nullptr);
    EXPECT_EQ(session.penalties.PenaltyPairStep, 2);
}

TEST_F(PenaltyRoads, TheInstructionBoxServesItsEntryWindowOnly)
{
    menu()->cmdCoincidental->click();
    frmCoincidentalPenalties* box = penalties().instructions();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(test::ownerOf(box), entry());
    EXPECT_EQ(box->pos(), QPoint(67, 67)) << "1000 twips from the left and the top";

    // Gone with the entry window, over the confirmation, the log and the menu.
    enterAPenalty();
    EXPECT_FALSE(box->isVisible());
    // Once the entry has gone to the confirmation, the prompt is owned by the confirmation window
    // and not by the entry window.
    EXPECT_EQ(test::ownerOf(penalties().prompt()), penalties().verifyWindow());
    penalties().prompt()->cmdOK->click();
    EXPECT_FALSE(box->isVisible());
    enterAPenalty();
    penalties().verifyWindow()->cmdEnter->click();
    EXPECT_NE(session.gameLog.cell(1, 4), "");
    EXPECT_FALSE(box->isVisible());

    // The next entry's window has the box in front of it, until it goes.
    menu()->cmdPenalty->click();
    // Choosing a double minor in a plain entry brings the instruction box back, now owned by the
    // new entry window.
    entry()->optDoubleMinor->click();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(test::ownerOf(box), entry());
    entry()->cmdCancel->click();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(PenaltyRoads, TheKeyboardCarriesAPenaltyFromItsEntryIntoTheLog)
{
    menu()->cmdPenalty->click();
    frmPenalties* w = entry();
    w->lstPenalty->setCurrentRow(3);
    w->lstPenPlayer->setCurrentRow(2);
    emit w->lstPenPlayer->itemClicked(w->lstPenPlayer->currentItem());
    test::expectInFront(w, "cmdReturn");
    // The main keyboard's Return works the entry window's default button.
    test::pressEnter(Qt::Key_Return);

    frmVerifyPenalty* verify = penalties().verifyWindow();
    test::expectInFront(verify, "cmdEnter");
    EXPECT_NE(verify->lblPlayer1->text(), "");
    // The keypad's Enter, sent with KeypadModifier, works the confirmation's button as well, so
    // both keys are covered.
    test::pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(session.gameLog.cell(0, 4), ":") << "one Enter more writes the penalty";
    EXPECT_NE(session.gameLog.cell(0, 1), "");
}

} // namespace
} // namespace tf
