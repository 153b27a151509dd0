/*
 * Drives the team rosters window and the game rosters window through their buttons and lists on
 * the sample first-run teams, and checks the shown text, the prompts raised and what is written to
 * the roster and lineup files. RosterWindowsTest starts the program for each test and clears its
 * notices, so a test reads only the notices it caused; StartersTest adds opening the game rosters
 * from the menu. Answers to yes/no questions are queued in prompts.answers before the click that
 * asks, and confirmation boxes are found as shown frmMessageBox2 windows and clicked directly. A
 * parameterized suite repeats the unreadable-roster case for the home and visiting sides.
 */
#include "teams/roster_controller.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"

#include "core/notice_windows.h"
#include "teams/classification.h"
#include "core/window_style.h"
#include "support/drawn_text.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>

namespace tf {
namespace {

using test::entries;
using test::kMooseRiver;
using test::kTeamsHS;
using test::kWolfLakeFalls;
using test::lineupLines;
using test::lines;
using test::quotedLines;

// Full paths of the two sample teams' roster files, read back through work.read.
const std::string kMooseRiverFile = kTeamsHS + "TFMoose River Boys H.S. RS Roster.dat";
const std::string kWolfLakeFallsFile = kTeamsHS + "TFWolf Lake Falls Boys H.S. RS Roster.dat";

// Selects the item whose text matches exactly; when none does, ASSERT_FALSE records the failure
// and returns from this helper only, so the test goes on.
void pick(QListWidget* box, const std::string& text)
{
    auto found = box->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text;
    box->setCurrentItem(found.front());
}

// Selects the first row beginning with start, such as a player's number, and records a failure if
// no row does.
void pickStartingWith(QListWidget* box, const std::string& start)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->text().toStdString().starts_with(start)) {
            box->setCurrentRow(i);
            return;
        }
    ADD_FAILURE() << start;
}

// qobject_cast gives nullptr when no such window is shown, so tests can assert on the result
// before using it.
frmMessageBox2* confirmation() { return qobject_cast<frmMessageBox2*>(test::shownWindow("frmMessageBox2")); }

class RosterWindowsTest : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        // Notices raised while starting are dropped, so the notices a test checks are its own.
        firstStart();
        prompts.notices.clear();
    }
    RosterController& rosters() { return *ctx().rosters; }

    frmRosters* openTeamRosters()
    {
        menu()->cmdRosters->click();
        return rosters().rosterWindow();
    }

    // Grade and position are chosen from their lists, so both must be item texts there.
    void type(frmRosters* w, const char* number, const char* name, const char* grade, const char* position)
    {
        w->txtNewNo->setText(number);
        w->txtNewPlayer->setText(name);
        pick(w->lstGrade, grade);
        pick(w->lstPosition, position);
    }
};

TEST_F(RosterWindowsTest, TeamRostersOpensOnTheVisitors)
{
    frmRosters* w = openTeamRosters();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->optVisitingRoster->isChecked());
    EXPECT_EQ(w->optVisitingRoster->text(), "(V) Moose River");
    EXPECT_EQ(w->optHomeRoster->text(), "(H) Wolf Lake Falls");
    EXPECT_EQ(w->Label5->text(), "Moose River Roster");
    EXPECT_EQ(w->lblAddPlayer->text(), "Create and/or Edit the Moose River Roster Below");
    EXPECT_EQ(entries(w->lstRoster), kMooseRiver);
    EXPECT_TRUE(w->lstGrade->isVisible()) << "High School rosters carry grades";

    w->optHomeRoster->click();
    EXPECT_EQ(entries(w->lstRoster), kWolfLakeFalls);
    EXPECT_EQ(w->Label5->text(), "Wolf Lake Falls Roster");

    w->cmdReturn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
}

TEST_F(RosterWindowsTest, AddEditAndRemoveRewriteTheRoster)
{
    frmRosters* w = openTeamRosters();
    type(w, "07", "First Last", "Fr", "Defense");
    w->cmdAddToRoster->click();
    std::vector<std::string> expected = kMooseRiver;
    // Adding writes the file at once, with the new line at index 6 of the sample list, not at the
    // end.
    expected.insert(expected.begin() + 6, "07 First Last    Fr  D");
    EXPECT_EQ(work.read(kMooseRiverFile), lines(expected));
    EXPECT_TRUE(w->txtNewNo->text().isEmpty());
    EXPECT_TRUE(w->txtNewPlayer->text().isEmpty());

    // Edit by double-click: the boxes receive the player, the list loses him.
    pick(w->lstRoster, "07 First Last    Fr  D");
    // Double-clicking moves the player from the list into the boxes, so 21 lines become 20 while
    // he is edited, and the edit window is shown.
    emit w->lstRoster->itemDoubleClicked(w->lstRoster->currentItem());
    EXPECT_EQ(w->txtNewNo->text(), "07");
    EXPECT_EQ(w->txtNewPlayer->text(), "First Last");
    EXPECT_EQ(w->lstGrade->currentItem()->text(), "Fr");
    EXPECT_EQ(w->lstPosition->currentItem()->text(), "Defense");
    EXPECT_EQ(w->cmdAddToRoster->text(), "Return Player to Roster");
    EXPECT_EQ(w->lstRoster->count(), 20);
    EXPECT_TRUE(test::shownWindow("frmEditRoster"));

    // Leaving and coming back keeps him on file.
    w->cmdReturn->click();
    // Returning while he sits in the boxes leaves the file as it was after the add, which is why
    // reopening lists 21.
    EXPECT_EQ(work.read(kMooseRiverFile), lines(expected));

    w = openTeamRosters();
    EXPECT_EQ(w->lstRoster->count(), 21);
    pick(w->lstRoster, "07 First Last    Fr  D");
    w->cmdEdit->click();
    w->txtNewNo->setText("17");
    emit w->lstPosition->itemDoubleClicked(w->lstPosition->currentItem()); // sends him back
    // The new number moves his line: gone from index 6, it is expected at index 15 among the
    // sample numbers.
    expected.erase(expected.begin() + 6);
    expected.insert(expected.begin() + 15, "17 First Last    Fr  D");
    EXPECT_EQ(work.read(kMooseRiverFile), lines(expected));
    EXPECT_EQ(w->cmdAddToRoster->text(), "&Add Player to Roster");

    pick(w->lstRoster, "17 First Last    Fr  D");
    // The yes is queued before the click because removal asks first; the question quotes the whole
    // line, and the file goes back to the sample roster.
    prompts.answers.push_back(true);
    w->cmdRemovePlayer->click();
    EXPECT_EQ(prompts.questions.back(), "Are you sure you want to permanently delete 17 First Last    Fr  D ?");
    EXPECT_EQ(work.read(kMooseRiverFile), lines(kMooseRiver));
}

TEST_F(RosterWindowsTest, RefusedEntriesAndMissingSelections)
{
    frmRosters* w = openTeamRosters();
    struct Case {
        const char* number;
        const char* name;
        const char* message;
    };
    // Each refused entry shows its message, keeps what was typed, and leaves the file untouched.
    const Case cases[] = {
        {"7", "First Last", "The Player's number must have exactly 2 digits1"},
        {"07", "FIRST LAST", "Please Enter Names with Upper and Lower Case Letters"},
        {"07", "Last, First", "You Must Enter First Name followed by Last Name"},
    };
    for (const Case& c : cases) {
        type(w, c.number, c.name, "NA", "NA");
        w->cmdAddToRoster->click();
        EXPECT_EQ(prompts.notices.back(), c.message);
        EXPECT_EQ(w->txtNewPlayer->text(), c.name) << "the boxes stay";
    }
    EXPECT_EQ(work.read(kMooseRiverFile), lines(kMooseRiver));

    // With nothing selected, Edit and Remove both stop at a notice.
    w->lstRoster->clearSelection();
    w->cmdEdit->click();
    EXPECT_EQ(prompts.notices.back(), "No Player Selected");
    w->cmdRemovePlayer->click();
    EXPECT_EQ(prompts.notices.back(), "No Player Selected");
}

TEST_F(RosterWindowsTest, OtherAgeGroupsHaveNoGrade)
{
    frmRosters* w = openTeamRosters();
    // The age group changes after the window opened; the add then hides the grade list and writes
    // no grade, so the quoted line is 40, the name, 8 blanks (4, 2 of grade room, 2) and W.
    session.teams.classification.age = static_cast<int>(Age::Adult);
    type(w, "40", "New Player", "Sr", "Wing");
    w->cmdAddToRoster->click();
    EXPECT_FALSE(w->lstGrade->isVisibleTo(w));
    EXPECT_NE(work.read(kMooseRiverFile).find("\"40 New Player" + std::string(8, ' ') + "W\""), std::string::npos);
}

TEST_F(RosterWindowsTest, TeamRostersNeedsTeamsAndAReadableRoster)
{
    // A roster file of 101 lines is not loaded, and this notice is the only one raised.
    work.write(kMooseRiverFile, test::repeatLine("\"01 Al Ma    Fr  D\"", 101));
    frmRosters* w = openTeamRosters();
    EXPECT_EQ(prompts.notices, std::vector<std::string>{"No Roster Available....form Main....Rosters error"});
    w->cmdReturn->click();

    // Without a visiting team the menu button shows frmMessageBox3 instead of the roster window.
    session.gameTeams.VisitingTeam.clear();
    menu()->cmdRosters->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(test::shownWindow("frmMessageBox3"));
}

TEST_F(RosterWindowsTest, ClearRosterEmptiesTheListNotTheFile)
{
    frmRosters* w = openTeamRosters();
    w->optHomeRoster->click();
    // Command1 asks through a frmMessageBox2 naming the team; OK empties only the list and leaves
    // the file as it was.
    w->Command1->click();
    frmMessageBox2* box = confirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Label1->text(), "Are You Sure That You Wish to Clear the Entire  Wolf Lake Falls Roster?");
    EXPECT_EQ(box->cmdOK->text(), "Clear Roster");
    box->cmdOK->click();
    EXPECT_EQ(w->lstRoster->count(), 0);
    EXPECT_EQ(work.read(kWolfLakeFallsFile), lines(kWolfLakeFalls));

    w->optVisitingRoster->click();
    w->Command1->click();
    EXPECT_EQ(confirmation()->Label1->text(), "Are You Sure That You Wish to Clear the Entire Moose River Roster?");
    // Cancel keeps all 20 lines of the visiting list.
    confirmation()->cmdCancel->click();
    EXPECT_EQ(w->lstRoster->count(), 20);
}

class StartersTest : public RosterWindowsTest {
protected:
    frmStarters* openStarters()
    {
        menu()->cmdStartingLineups->click();
        return rosters().startersWindow();
    }
};

TEST_F(StartersTest, OpensWithTheGameRostersAndTheUnchosenPlayers)
{
    frmStarters* w = openStarters();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(menu()->isVisible());
    EXPECT_EQ(w->lblHomeStarters->text(), "Wolf Lake Falls -> Game Roster");
    EXPECT_EQ(w->lblVisitingStarters->text(), "Moose River -> Game Roster");
    EXPECT_EQ(entries(w->lstVisitorStarters), lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14"}));
    // Home has 6 starters and 14 alternates, all 20 players, so its roster list is empty.
    EXPECT_EQ(w->lstHomeAlternates->count(), 14);
    EXPECT_EQ(w->lstHomeMaster->count(), 0) << "every player is chosen already";

    w->cmdReturn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
}

// Where not even the smallest type holds a heading, its team's name is
// shortened to a start of it and "...", " -> Game Roster" kept whole.
TEST_F(StartersTest, HeadingsTooLongForTheirRoomShortenTheNameOnly)
{
    pickNewTeams(test::kHundredHome, test::kHundredVisiting);
    frmStarters* w = openStarters();
    const QString cut(QChar(0x2026));
    for (ui::FittingLabel* heading : {w->lblHomeStarters, w->lblVisitingStarters}) {
        SCOPED_TRACE(heading->objectName().toStdString());
        heading->resize(400, heading->height()); // the room of a screen narrower than the laptop's
        // At a width of 400 the heading must be drawn at 8 points and end in the ellipsis and " ->
        // Game Roster", with a nonempty start that begins the full heading.
        const test::DrawnLine drawn = test::drawnLine(heading);
        EXPECT_DOUBLE_EQ(drawn.font.pointSizeF(), 8);
        ASSERT_TRUE(drawn.text.endsWith(cut + " -> Game Roster")) << drawn.text.toStdString();
        const QString start = drawn.text.left(drawn.text.indexOf(cut));
        EXPECT_FALSE(start.isEmpty());
        EXPECT_TRUE(heading->text().startsWith(start)) << drawn.text.toStdString();
    }
}

TEST_F(StartersTest, MovesAreCheckedAndSavedAtOnce)
{
    frmStarters* w = openStarters();
    // A move with nothing selected only raises a notice.
    w->cmdToHStarters->click();
    EXPECT_EQ(prompts.notices.back(), "No Player Selected");

    // The goaltender back to the roster list: the next starter leads.
    pickStartingWith(w->lstHomeStarters, "01");
    w->cmdFromHStarters->click();
    // Each move rewrites both lists' files at once: the starters file loses 01 and the master file
    // gains him.
    EXPECT_EQ(entries(w->lstHomeMaster), lineupLines(kWolfLakeFalls, {"01"}));
    EXPECT_EQ(file("TFHomeStarters.dat"), lines(lineupLines(kWolfLakeFalls, {"05", "11", "12", "14", "15"})));
    EXPECT_EQ(file("TFHomeMaster.dat"), lines(lineupLines(kWolfLakeFalls, {"01"})));

    pickStartingWith(w->lstHomeMaster, "01");
    // Adding him back when the starters no longer begin with a goaltender only warns, and he is
    // still added, making 6.
    w->cmdToHStarters->click();
    EXPECT_EQ(prompts.notices.back(), "The First Player Entered Must be Designated as a Goaltender");
    EXPECT_EQ(w->lstHomeStarters->count(), 6) << "warned, not refused";

    // 30 goes from the alternates to the roster list, is refused by the full starters and stays,
    // then rejoins the alternates, which are back at 14.
    pickStartingWith(w->lstHomeAlternates, "30");
    w->cmdFromHAlternates->click();
    pickStartingWith(w->lstHomeMaster, "30");
    w->cmdToHStarters->click();
    EXPECT_EQ(prompts.notices.back(), "You Are Limited to 6 Starters");
    EXPECT_EQ(w->lstHomeMaster->count(), 1);

    w->cmdToHAlternates->click();
    EXPECT_EQ(w->lstHomeAlternates->count(), 14);
    EXPECT_EQ(w->lstHomeMaster->count(), 0);
    EXPECT_EQ(file("TFVisitorStarters.dat"), lines(lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14"})))
        << "the other team is not saved";
}

TEST_F(StartersTest, AlternatesAreLimitedByAgeGroup)
{
    // Collegiate raises the alternates limit to 15; of the two starters put back, one fills the 14
    // visiting alternates to 15 and the next is refused.
    session.teams.classification.age = static_cast<int>(Age::Collegiate);
    frmStarters* w = openStarters();
    EXPECT_EQ(rosters().gameRosters().AlternatesLimit, 15);
    for (const char* number : {"02", "03"}) {
        pickStartingWith(w->lstVisitorStarters, number);
        w->cmdFromVStarters->click();
    }
    w->lstVisitorMaster->setCurrentRow(0);
    w->cmdToVAlternates->click();
    EXPECT_EQ(w->lstVisitorAlternates->count(), 15);
    EXPECT_EQ(w->lstVisitorMaster->currentRow(), 0) << "the next entry is selected";
    w->cmdToVAlternates->click();
    EXPECT_EQ(prompts.notices.back(), "You Are Limited to 15 Alternates");
    EXPECT_EQ(w->lstVisitorAlternates->count(), 15);
}

TEST_F(StartersTest, ReturnSetsTheGoaltendersFromTheLineups)
{
    frmStarters* w = openStarters();
    // With the visiting 01 out of the starters, the first visiting goalie is empty; the goalies
    // file gets six quoted lines and a closing 0.
    pickStartingWith(w->lstVisitorStarters, "01");
    w->cmdFromVStarters->click();
    w->cmdReturn->click();
    EXPECT_EQ(file("TFGoalies.dat"),
        quotedLines({"01 Micah Torvik", "30 Ben Sorlie", "", "", "30 Dylan Moravec", ""}) + "0\r\n");
    EXPECT_EQ(session.goalies.VisitingGoalie1, "");
}

TEST_F(StartersTest, ClearingATeamRefillsItsRosterList)
{
    frmStarters* w = openStarters();
    // OK empties both home lineups and refills the roster list from the roster file, while the
    // starters file keeps its old lines until a move or the return writes it.
    w->cmdHReset->click();
    frmMessageBox2* box = confirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Label1->text(), "Are You Sure You Wish to Clear the Wolf Lake Falls Starters and Alternates?");
    EXPECT_EQ(box->cmdOK->text(), "Clear");
    box->cmdOK->click();
    EXPECT_EQ(w->lstHomeStarters->count(), 0);
    EXPECT_EQ(w->lstHomeAlternates->count(), 0);
    EXPECT_EQ(entries(w->lstHomeMaster), kWolfLakeFalls);
    EXPECT_EQ(w->lstVisitorStarters->count(), 6);
    EXPECT_NE(file("TFHomeStarters.dat"), "") << "saved only by the next move or the return";
    w->cmdReturn->click();
    EXPECT_EQ(file("TFHomeStarters.dat"), "");
}

// One team's side of the game rosters window and its roster file.
struct ClearedSide {
    const char* name;
    bool home;
    std::string rosterFile;
    const char* masterFile;
};
// Lets googletest print a parameter by its side's name.
void PrintTo(const ClearedSide& side, std::ostream* out) { *out << side.name; }

const ClearedSide kClearedSides[] = {
    {"home", true, kWolfLakeFallsFile, "TFHomeMaster.dat"},
    {"visiting", false, kMooseRiverFile, "TFVisitorMaster.dat"},
};

class ClearingWithAnUnreadableRoster : public StartersTest, public ::testing::WithParamInterface<ClearedSide> {};

// A roster that cannot be read cannot refill the list: the cleared players
// go back to it themselves, or they would vanish from the window.
TEST_P(ClearingWithAnUnreadableRoster, GivesTheClearedPlayersBackToTheRosterList)
{
    const ClearedSide& side = GetParam();
    const std::string rosterBefore = work.read(side.rosterFile);
    const std::string masterBefore = file(side.masterFile);
    // The file name without its folder is marked unreadable, so opening the game rosters cannot
    // read this side's roster.
    files.unreadable = {std::filesystem::path(side.rosterFile).filename().string()};

    frmStarters* w = openStarters();
    QListWidget* master = side.home ? w->lstHomeMaster : w->lstVisitorMaster;
    QListWidget* starters = side.home ? w->lstHomeStarters : w->lstVisitorStarters;
    QListWidget* alternates = side.home ? w->lstHomeAlternates : w->lstVisitorAlternates;
    // Starters and alternates chosen anew: three back to the roster list, two of them chosen again.
    for (int row : {5, 4}) {
        starters->setCurrentRow(row);
        (side.home ? w->cmdFromHStarters : w->cmdFromVStarters)->click();
    }
    alternates->setCurrentRow(0);
    (side.home ? w->cmdFromHAlternates : w->cmdFromVAlternates)->click();
    master->setCurrentRow(0);
    (side.home ? w->cmdToHStarters : w->cmdToVStarters)->click();
    master->setCurrentRow(0);
    (side.home ? w->cmdToHAlternates : w->cmdToVAlternates)->click();
    // Traced: starters 6-2+1 = 5, alternates 14-1+1 = 14, roster list 2+1-1-1 = 1, all 20 players
    // spread over the three lists.
    ASSERT_EQ(master->count(), 1);
    ASSERT_EQ(starters->count(), 5);

    // The team is gathered from all three lists and sorted, the order the refilled list must show.
    std::vector<std::string> team = entries(master);
    for (QListWidget* chosen : {starters, alternates})
        for (const std::string& line : entries(chosen))
            team.push_back(line);
    std::sort(team.begin(), team.end());
    ASSERT_EQ(team.size(), 20u);

    (side.home ? w->cmdHReset : w->cmdVReset)->click();
    ASSERT_NE(confirmation(), nullptr);
    confirmation()->cmdOK->click();
    EXPECT_EQ(starters->count(), 0);
    EXPECT_EQ(alternates->count(), 0);
    EXPECT_EQ(entries(master), team) << "every player once, at his number's place";

    w->cmdReturn->click();
    // The program is ended and confirmed before the unreadable mark is lifted, so the files are
    // read back only after any saving.
    menu()->cmdEnd->click();
    ASSERT_NE(confirmation(), nullptr);
    confirmation()->cmdOK->click();
    EXPECT_EQ(quits, 1);
    files.unreadable.clear();
    EXPECT_EQ(work.read(side.rosterFile), rosterBefore) << "the roster is left as it is";
    EXPECT_EQ(file(side.masterFile), masterBefore) << "nor written from a list it did not fill";
}

// The lambda names each instance home or visiting.
INSTANTIATE_TEST_SUITE_P(Sides, ClearingWithAnUnreadableRoster, ::testing::ValuesIn(kClearedSides),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartersTest, AddEditPlayerOpensTheRosterOfThatTeam)
{
    frmStarters* w = openStarters();
    // Add Home Player hides the game rosters for the roster window on the home team; opened this
    // way the team buttons carry no (H) or (V), and Starters returns.
    w->cmdAddHomePlayer->click();
    EXPECT_FALSE(w->isVisible());
    frmRosters* r = rosters().rosterWindow();
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->optHomeRoster->isChecked());
    EXPECT_EQ(r->optHomeRoster->text(), "Wolf Lake Falls");
    EXPECT_EQ(r->optVisitingRoster->text(), "Moose River");
    EXPECT_EQ(r->fraRosters->title(), "Boys Hockey    -----    Select Team to Enter or Edit Roster");
    EXPECT_EQ(entries(r->lstRoster), kWolfLakeFalls);

    r->cmdStarters->click();
    EXPECT_FALSE(r->isVisible());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
} // namespace tf
