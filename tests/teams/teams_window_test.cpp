/*
 * Drives the teams window as a user would, through the controller the program sets up, and checks
 * the files, session and main menu that result. Each test starts from a store with an unsorted
 * team list and saved defaults of High School, Regular Season and Boys. It then starts the
 * program, loads the list and shows frmTeams. Clicks go to the real buttons and radio options, and
 * list picks are sent as itemClicked signals. Dialogs are found by object name among the visible
 * top-level windows.
 */
#include "core/window_style.h"
#include "support/app_fixture.h"
#include "support/window_checks.h"
#include "teams/classification.h"
#include "teams/team_dialogs.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace tf {
namespace {

using test::quotedLines;

const std::string kGame = "app.path TF02/Game/";
const std::string kHS = "app.path TF02/Teams/HS/";

class TeamsWindowTest : public test::AppFixture {
protected:
    frmTeams* w = nullptr;

    void SetUp() override
    {
        store.folder().makeTree();
        work.write(kGame + "TFTeams.dat", quotedLines({"Wolf Lake Falls", "Moose River"}));
        work.write(kGame + "TFTeamDefaults.dat", quotedLines({"High School", "Regular Season", "Boys"}));
        startProgram();
        ctx().teams->LoadTeamsList();
        w = ctx().teams->window();
        w->show();
    }

    void pick(const char* name)
    {
        // The test fails unless exactly one list entry matches the name.
        auto items = w->lstSelectTeams->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name;
        // Emitting itemClicked runs the slots connected to it, as a mouse click would, without
        // needing the row's screen position.
        emit w->lstSelectTeams->itemClicked(items.front());
    }

    std::map<std::string, std::string> snapshot() const { return work.contents(); }
};

TEST_F(TeamsWindowTest, TheWindowShowsTheRestoredClassificationAndTheSortedList)
{
    ASSERT_EQ(w->lstSelectTeams->count(), 2);
    // TFTeams.dat lists Wolf Lake Falls first, so Moose River at row 0 shows the list was sorted.
    EXPECT_EQ(w->lstSelectTeams->item(0)->text(), "Moose River");
    EXPECT_TRUE(w->ageOptions[int(Age::HighSchool)]->isChecked());
    EXPECT_TRUE(w->genderOptions[int(Gender::Boys)]->isChecked());
    EXPECT_TRUE(w->levelOptions[int(Level::RegularSeason)]->isChecked());
    EXPECT_FALSE(w->levelOptions[int(Level::RegularSeason)]->isHidden());
    EXPECT_TRUE(w->levelOptions[int(Level::AAA)]->isHidden());
    EXPECT_TRUE(w->optVisitingTeam->isChecked()) << "the restore points the next pick at the visitor";

    // Choosing Bantams reveals the AAA level and is saved to TFTeamDefaults.dat at once, in the
    // order age, level, gender.
    w->ageOptions[int(Age::Bantams)]->click();
    EXPECT_FALSE(w->levelOptions[int(Level::AAA)]->isHidden());
    EXPECT_TRUE(w->levelOptions[int(Level::RegularSeason)]->isChecked()) << "hidden, still selected";
    EXPECT_EQ(work.read(kGame + "TFTeamDefaults.dat"), quotedLines({"Bantams", "Regular Season", "Boys"}));
}

TEST_F(TeamsWindowTest, PickingTwoTeamsAndReturningAppliesThem)
{
    pick("Moose River");
    pick("Wolf Lake Falls");
    EXPECT_EQ(w->lblVisitingTeam->text(), "Moose River Boys H.S. RS");
    // The short visiting label holds the plain name with a trailing blank.
    EXPECT_EQ(w->lblshortvname->text(), "Moose River ");
    EXPECT_EQ(w->lblHomeTeam->text(), "Wolf Lake Falls Boys H.S. RS");
    EXPECT_TRUE(w->optVisitingTeam->isChecked()) << "the third pick goes to the visitor";

    session.NewGameStarted = 1;
    // Returning to the main menu is what applies the picks; the files below are checked only after
    // it.
    w->cmdReturnMain->click();

    EXPECT_EQ(work.read(kGame + "TFTeamCaps.dat"), quotedLines({"WLF", "MR"}));
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"Moose River", "Wolf Lake Falls"}));
    EXPECT_EQ(work.read(kGame + "TFGameTeams.dat"),
        quotedLines({"Wolf Lake Falls Boys H.S. RS", "Moose River Boys H.S. RS", "Boys", "RS", "High School", "H.S."})
            + "200\r\n");
    EXPECT_EQ(work.read(kGame + "TFNoGenderTeams.dat"), quotedLines({"Wolf Lake Falls", "Moose River"}));
    EXPECT_EQ(work.read(kHS + "TFMoose River Boys H.S. RS Roster.dat"), "\"\"\r\n");
    EXPECT_EQ(work.read(kHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat"), "\"\"\r\n");
    // Applying also empties the stored start and end times, leaving one empty quoted line in each.
    EXPECT_EQ(work.read(kGame + "TFGameStartTime.dat"), "\"\"\r\n");
    EXPECT_EQ(work.read(kGame + "TFGameEndTime.dat"), "\"\"\r\n");

    frmMain* m = menu();
    EXPECT_EQ(m->Label1->text(), "  Moose River 0 at Wolf Lake Falls 0  ");
    EXPECT_EQ(session.TeamsChanged, 0);
    EXPECT_TRUE(m->Label5->isHidden());
    for (QWidget* control : {static_cast<QWidget*>(m->cmdCoaches), static_cast<QWidget*>(m->cmdGoalScored),
             static_cast<QWidget*>(m->cmdRosters), static_cast<QWidget*>(m->cmdPrintRosters),
             static_cast<QWidget*>(m->lblTimeOutTimer), static_cast<QWidget*>(m->cmdOvertime)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // Rosters is expected to hold focus unless the menu is not the active window.
    EXPECT_TRUE(m->cmdRosters->hasFocus() || !m->isActiveWindow());
    EXPECT_EQ(ui::buttonColor(m->cmdCoaches), ui::kYellow) << "a step still to do";
    EXPECT_EQ(ui::buttonColor(m->cmdNext), ui::kYellow);
    EXPECT_NE(ui::buttonColor(m->cmdGoalScored), ui::kYellow);
    EXPECT_EQ(ui::buttonColor(m->cmdTeams), ui::kLightBlue);
    EXPECT_TRUE(m->cmdPrint->isHidden());
    EXPECT_FALSE(m->cmdStartTime->isHidden()) << "no start time on file";
}

TEST_F(TeamsWindowTest, APairOfTwoTypesIsRefusedAndTouchesNoFile)
{
    pick("Moose River");
    // Changing the level between picks gives the two teams different types, so returning is
    // refused.
    w->levelOptions[int(Level::Tier1)]->click();
    w->optHomeTeam->click();
    pick("Wolf Lake Falls");
    const auto before = snapshot();
    const QString scoreLine = menu()->Label1->text();
    w->cmdReturnMain->click();
    EXPECT_EQ(snapshot(), before);
    // The refusal shows frmMessageBox4 and leaves the score line and the coaches button as they
    // were.
    EXPECT_NE(test::shownWindow("frmMessageBox4"), nullptr);
    EXPECT_EQ(menu()->Label1->text(), scoreLine);
    EXPECT_FALSE(menu()->cmdCoaches->isEnabled());
    EXPECT_EQ(session.TeamsChanged, 0) << "reset whatever happens";
}

TEST_F(TeamsWindowTest, AddingChecksTheNameAndSavesTheList)
{
    w->cmdWishAddTeam->click();
    EXPECT_FALSE(w->txtAddTeam->isHidden());
    EXPECT_TRUE(w->cmdWishAddTeam->isHidden());

    w->txtAddTeam->setText("Moose/Elk");
    w->cmdAddTeam->click();
    // Refusals here go through the prompts recorder, and the typed text stays so it can be
    // corrected.
    EXPECT_EQ(prompts.notices, std::vector<std::string>{" /  cannot be used as part of the team name"});
    EXPECT_EQ(w->txtAddTeam->text(), "Moose/Elk") << "the typed text stays";
    EXPECT_EQ(w->lstSelectTeams->count(), 2);

    w->txtAddTeam->setText("  blue Lake ");
    w->cmdAddTeam->click();
    // The trimmed name sorts ahead of Moose River without regard to case, and the list file is
    // written straight away.
    EXPECT_EQ(w->lstSelectTeams->item(0)->text(), "blue Lake");
    EXPECT_EQ(w->txtAddTeam->text(), "");
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"blue Lake", "Moose River", "Wolf Lake Falls"}));

    w->txtAddTeam->setText("   ");
    w->cmdAddTeam->click();
    EXPECT_NE(test::shownWindow("frmMessageBox3"), nullptr);
    // A blank name shows frmMessageBox3 and disables the teams window until that notice is
    // dismissed.
    EXPECT_FALSE(w->isEnabled()) << "until the notice's OK";
    EXPECT_EQ(w->txtAddTeam->text(), "");
}

TEST_F(TeamsWindowTest, RemovingATeamWaitsForTheNextApplication)
{
    w->cmdRemoveTeam->click();
    EXPECT_NE(test::shownWindow("frmMessageBox3"), nullptr) << "no team selected";

    // Stands in for the notice's OK, which would enable the window again.
    w->setEnabled(true);
    // Row 1 of the sorted list is Wolf Lake Falls.
    w->lstSelectTeams->setCurrentRow(1);
    w->cmdRemoveTeam->click();
    auto* question = qobject_cast<frmRemoveTeam*>(test::shownWindow("frmRemoveTeam"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Label1->text(), "Are You Sure You Wish to Remove Wolf Lake Falls Boys H.S. RS ? ");
    question->cmdRemoveTeam->click();
    ASSERT_EQ(w->lstSelectTeams->count(), 1);
    EXPECT_EQ(session.teamList, std::vector<std::string>{"Moose River"});
    // The list file keeps its original unsorted content; the removal is written only when teams
    // are next applied.
    EXPECT_EQ(work.read(kGame + "TFTeams.dat"), quotedLines({"Wolf Lake Falls", "Moose River"}));
}

} // namespace
} // namespace tf
