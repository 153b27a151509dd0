/*
 * Drives the scoring windows through their menu buttons and checks how each is shown, where focus
 * lands and what its way back leaves behind. Each kRoads entry names a window, its frame and
 * placement, the control expected to hold focus (or none), how to open it, the window expected
 * afterwards and the checks run once it has gone; followRoad plays one entry per parameterised
 * test. Two further tests cover the shots window refusing to close on mismatched numbers, and a
 * goal carried from entry into the log by keys alone.
 */
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/quality_chances_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_goal_window.h"
#include "scoring/verify_saves_window.h"
#include "scoring/window_roads.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tf {
namespace {

using test::Frame;
using test::Place;
using test::quotedLines;

// Fixture giving the roads and tests direct access to the scoring and shots controllers and to the
// game's data files.
class ScoringRoads : public test::RoadsFixture<ScoringRoads> {
public:
    ScoringController& scoring() { return *ctx().scoring; }
    ShotsController& shots() { return *ctx().shots; }
    std::string gameFile(const char* name) { return file(name); }

    // A goal entered up to its confirmation.
    void goalUpToItsConfirmation()
    {
        // Row 1 is chosen only after checking that the list has rows. The ASSERT only ends this
        // helper, so the calling road still runs on after a failure here.
        menu()->cmdGoalScored->click();
        frmGoal* goal = scoring().goalWindow();
        ASSERT_GT(goal->lstGoal->count(), 0);
        goal->lstGoal->setCurrentRow(1);
        goal->cmdReturn->click();
    }

    // Shots that do not match the goals, and the SOG/Saves window left.
    void shotsThatDoNotMatch()
    {
        // Typing 5 and 3 into the first two cells makes the Return click raise frmverifySaves
        // instead of saving, which the frmverifySaves road depends on.
        menu()->cmdShotsOnGoal->click();
        shots().shotsWindow()->GoalieShots[0]->setText("5");
        shots().shotsWindow()->GoalieShots[1]->setText("3");
        shots().shotsWindow()->cmdReturn->click();
    }
};

const test::Road<ScoringRoads> kRoads[] = {
    {"frmGoal", Frame::Frameless, Place::Maximised, nullptr,
        [](ScoringRoads& f) { f.mainMenu()->cmdGoalScored->click(); },
        true, "frmMain",
        [](ScoringRoads& f) {
            // Cancel Entry has to unload the goal window and leave the first log row's time cell
            // empty.
            EXPECT_FALSE(f.scoring().isGoalLoaded()) << "Cancel Entry unloads it";
            EXPECT_EQ(f.game().gameLog.cell(0, 4), "");
        }},
    {"frmVerifyGoal", Frame::Frameless, Place::Centred, "cmdEnter",
        [](ScoringRoads& f) { f.goalUpToItsConfirmation(); },
        true, "frmMain",
        [](ScoringRoads& f) {
            EXPECT_FALSE(f.scoring().isGoalLoaded()) << "its Cancel drops the goal";
            EXPECT_FALSE(f.scoring().isVerifyGoalLoaded());
            EXPECT_EQ(f.game().gameLog.cell(0, 4), "") << "nothing written";
        }},
    {"frmPenaltyShot", Frame::Frameless, Place::Centred, nullptr,
        [](ScoringRoads& f) {
            f.mainMenu()->cmdPenaltyShot->click();
            ui::chooseText(f.scoring().penaltyShotWindow()->lstGoalMin, "4");
        },
        true, "frmMain",
        [](ScoringRoads& f) {
            EXPECT_EQ(ui::chosenText(f.scoring().penaltyShotWindow()->lstGoalMin), "4") << "the entries stay";
            EXPECT_EQ(f.game().gameLog.cell(0, 4), "");
        }},
    {"frmShootoutresult", Frame::Frameless, Place::Centred, nullptr,
        [](ScoringRoads& f) { f.mainMenu()->cmdSOtype->click(); },
        true, "frmMain", [](ScoringRoads& f) { EXPECT_FALSE(f.scoring().penaltyShotWindow()->isVisible()); }},
    {"frmShots", Frame::Frameless, Place::Centred, "GoalieShots(0)",
        [](ScoringRoads& f) {
            f.mainMenu()->cmdShotsOnGoal->click();
            f.shots().shotsWindow()->GoalieShots[0]->setText("4");
            f.shots().shotsWindow()->GoalieShots[1]->setText("4");
        },
        true, "frmMain",
        [](ScoringRoads& f) {
            // quotedLines({"4", "4"}) is ten characters, two quoted lines, so only the first two
            // cells of the saved grid are compared.
            EXPECT_EQ(f.gameFile("TFGoalieSOG.dat").substr(0, 10), quotedLines({"4", "4"})) << "its Return saves";
        }},
    {"frmverifySaves", Frame::Frameless, Place::Centred, "cmdReturn", [](ScoringRoads& f) { f.shotsThatDoNotMatch(); },
        true, "frmShots",
        [](ScoringRoads& f) {
            EXPECT_EQ(f.shots().shotsWindow()->GoalieShots[1]->text(), "3") << "its OK keeps the numbers to correct";
            // The file opening with an empty quoted value shows that the first cell was never
            // written.
            EXPECT_EQ(f.gameFile("TFGoalieSOG.dat").substr(0, 2), "\"\"") << "and saves nothing";
        }},
    {"frmQualityChances", Frame::Frameless, Place::Centred, "QualityChances(5)",
        [](ScoringRoads& f) {
            f.mainMenu()->cmdScoringChances->click();
            f.shots().qualityChancesWindow()->QualityChancesBoxes[0]->setText("3");
        },
        true, "frmMain",
        [](ScoringRoads& f) {
            EXPECT_FALSE(f.shots().isQualityChancesLoaded());
            // Five characters cover the single quoted line "3" and its line break.
            EXPECT_EQ(f.gameFile("TFQualityChances.dat").substr(0, 5), quotedLines({"3"})) << "its Return saves";
        }},
};

// Each instance is named after its window, so a failure points at the road that broke.
INSTANTIATE_TEST_SUITE_P(Windows, ScoringRoads, ::testing::ValuesIn(kRoads),
    [](const ::testing::TestParamInfo<test::Road<ScoringRoads>>& info) { return std::string(info.param.window); });

TEST_P(ScoringRoads, ShownInFrontWithoutControlBoxAndClosedByItsWayBack)
{
    followRoad();
}

TEST_F(ScoringRoads, ShotsThatDoNotMatchKeepTheWindowOpenOnClose)
{
    menu()->cmdShotsOnGoal->click();
    frmShots* w = shots().shotsWindow();
    w->GoalieShots[0]->setText("5");
    w->GoalieShots[1]->setText("3");
    // close() returns false: the close is refused while shots and saves disagree, and the warning
    // is opened instead.
    EXPECT_FALSE(w->close());
    frmverifySaves* warning = shots().verifySavesWindow();
    EXPECT_TRUE(w->isVisible()) << "the Return refused";
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(gameFile("TFGoalieSOG.dat").substr(0, 2), "\"\"");

    // The warning serves the shots window: it goes with it.
    EXPECT_EQ(test::ownerOf(warning), w);
    warning->Command1->click(); // Ignore
    // After Ignore, the 5 typed here is not kept. Reopening reloads the grid from its file, where
    // that cell was never saved, so it reads empty.
    w->GoalieShots[1]->setText("5");
    menu()->cmdShotsOnGoal->click();
    EXPECT_EQ(w->GoalieShots[1]->text(), "") << "the saved grid again";
}

TEST_F(ScoringRoads, TheKeyboardCarriesAGoalFromItsEntryIntoTheLog)
{
    menu()->cmdGoalScored->click();
    frmGoal* goal = scoring().goalWindow();
    ui::chooseText(goal->lstGoalMin, "4");
    ui::chooseText(goal->lstGoalSec, "07");
    goal->lstGoal->setCurrentRow(1);
    test::expectInFront(goal, "cmdReturn");
    // Return on the goal window acts on the focused cmdReturn and opens the confirmation.
    test::pressEnter(Qt::Key_Return);

    frmVerifyGoal* verify = scoring().verifyGoalWindow();
    test::expectInFront(verify, "cmdEnter");
    EXPECT_EQ(verify->lblTime->text(), "4:07");
    // The keypad Enter, sent with KeypadModifier, is accepted like Return and triggers the focused
    // cmdEnter.
    test::pressEnter(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(session.gameLog.cell(0, 4), "4:07") << "one Enter more writes the goal";
    EXPECT_FALSE(verify->isVisible());
}

} // namespace
} // namespace tf
