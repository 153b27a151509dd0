// The shots on goal the scoresheet prints are those it printed right after
// SOG/Saves was left, whatever the program did since: the window opened
// again, left standing, retyped, or never opened since a restart.
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/log_controller.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"

#include "log/log_lines.h"
#include "support/fake_printer_dialog.h"
#include "support/pdf_text.h"
#include "support/printed_sheet.h"
#include "teams/first_run_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>

namespace tf::test {
namespace {

enum class EmptyNet { None, Home, Visiting }; // the team that scored into an empty net
// What was done with SOG/Saves after it was left, before the sheet is printed.
enum class Moment { Returned, Standing, Retyped, NotOpened };

struct Row {
    EmptyNet emptyNet;
    Moment moment;
    bool restart;
};

std::string nameOf(const Row& row)
{
    const char* nets[] = {"NoEmptyNet", "HomeEmptyNetGoal", "VisitingEmptyNetGoal"};
    const char* moments[] = {"_ReturnedAgain", "_OpenedAndStanding", "_RetypedAndStanding", "_NotOpened"};
    return std::string(nets[static_cast<int>(row.emptyNet)]) + moments[static_cast<int>(row.moment)]
        + (row.restart ? "_AfterARestart" : "_InTheSameRun");
}

void PrintTo(const Row& row, std::ostream* out) { *out << nameOf(row); }

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (EmptyNet net : {EmptyNet::None, EmptyNet::Home, EmptyNet::Visiting})
        for (Moment moment : {Moment::Returned, Moment::Standing, Moment::Retyped, Moment::NotOpened})
            for (bool restart : {false, true})
                all.push_back({net, moment, restart});
    return all;
}

// The "Shots on Goal" table of page 1: the home row, then the visiting
// row, each with its figures under Per 1, Per 2, Per 3, OT(s) and Total
// (empty where none is printed). The rows stand 300 twips high from Y 3500,
// the five columns 800 twips wide from X 1750.
using ShotsTable = std::array<std::array<std::string, 5>, 2>;

ShotsTable shotsTable(const std::vector<PdfWord>& words)
{
    ShotsTable table;
    const double left = pdfPoints(1750);
    for (const PdfWord& w : words) {
        if (w.page != 0 || w.xMin < left || w.xMax > pdfPoints(5750))
            continue;
        const double middle = (w.yMin + w.yMax) / 2;
        for (std::size_t row = 0; row < 2; ++row) {
            const double top = pdfPoints(3500 + 300 * static_cast<double>(row));
            if (middle > top && middle < top + 15)
                table[row][static_cast<std::size_t>((w.xMin - left) / 40)] += w.text;
        }
    }
    return table;
}

std::string shown(const ShotsTable& table)
{
    std::string text;
    for (const auto& row : table) {
        for (const std::string& cell : row)
            text += (cell.empty() ? "-" : cell) + " ";
        text += "/ ";
    }
    return text;
}

// The sample game (Wolf Lake Falls at home, Moose River visiting): a goal a
// side and, by the row, an empty-net goal in period 3; the shots and saves
// typed into SOG/Saves and saved.
class PrintedShots : public FirstRunFixture, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
        dialog.pdfFile = work.path() / "sheet.pdf";
        ctx().printerDialog = &dialog;
    }

    void enterTheGame(EmptyNet emptyNet)
    {
        const std::string home = session.teamCodes.HomeTeamCode;
        const std::string visiting = session.teamCodes.VisitingTeamCode;
        setGoal(session.gameLog, 0, "1", "4:00", visiting, "ES", "04 Tyler Aune");
        setGoal(session.gameLog, 1, "2", "6:10", home, "ES", "07 Hunter Voss");
        if (emptyNet == EmptyNet::Home)
            setGoal(session.gameLog, 2, "3", "16:10", home, "EN", "07 Hunter Voss");
        else if (emptyNet == EmptyNet::Visiting)
            setGoal(session.gameLog, 2, "3", "16:10", visiting, "EN", "04 Tyler Aune");
        menu()->cmdDisplay->click();
        ASSERT_TRUE(ctx().log->cmdReturnClick());

        menu()->cmdShotsOnGoal->click();
        frmShots* w = ctx().shots->shotsWindow();
        typeTheShots(w);
        w->cmdReturn->click();
        ASSERT_FALSE(w->isVisible()) << "saved";
    }

    // Home starter: 7/6, 5/5, 6/6; visiting starter: 8/8, 9/8, 7/7.
    static void typeTheShots(frmShots* w)
    {
        const std::pair<int, const char*> typed[] = {{0, "7"}, {1, "6"}, {2, "5"}, {3, "5"}, {4, "6"}, {5, "6"},
            {20, "8"}, {21, "8"}, {22, "9"}, {23, "8"}, {24, "7"}, {25, "7"}};
        for (const auto& [index, text] : typed)
            w->GoalieShots[index]->setText(text);
    }

    ShotsTable printedShots(Application& program)
    {
        const PrintedSheet sheet = printSheet(program, prompts, dialog, Sheet::Scoresheet);
        EXPECT_FALSE(sheet.words.empty()) << sheet.refused;
        EXPECT_TRUE(findWords(sheet.words, "Shots on Goal"));
        return shotsTable(sheet.words);
    }

    FakePrinterDialog dialog;
};

TEST_P(PrintedShots, AreThoseOfTheSheetPrintedRightAfterTheReturn)
{
    const Row& row = GetParam();
    enterTheGame(row.emptyNet);
    if (HasFatalFailure())
        return;

    const ShotsTable returned = printedShots(app);
    // The shot on an empty net counts once, in period 3 and in the total.
    const bool home = row.emptyNet == EmptyNet::Home;
    const bool visiting = row.emptyNet == EmptyNet::Visiting;
    const ShotsTable expected = {{{"8", "9", home ? "8" : "7", "", home ? "25" : "24"},
        {"7", "5", visiting ? "7" : "6", "", visiting ? "19" : "18"}}};
    EXPECT_EQ(shown(returned), shown(expected)) << "right after the Return";

    std::optional<Restarted> restarted;
    Application* program = &app;
    if (row.restart) {
        ASSERT_TRUE(endAnsweringYes()) << "End asks";
        restarted.emplace(store, clock, prompts);
        restarted->ctx().printerDialog = &dialog;
        program = &restarted->app;
    }
    ShotsController& shots = *program->context().shots;
    if (row.moment != Moment::NotOpened)
        program->mainMenu()->cmdShotsOnGoal->click();
    if (row.moment == Moment::Retyped) {
        // Typed over and back: the same entries, the team shots written as while editing.
        shots.shotsWindow()->GoalieShots[0]->setText("8");
        shots.shotsWindow()->GoalieShots[0]->setText("7");
    }
    if (row.moment == Moment::Returned) {
        shots.shotsWindow()->cmdReturn->click();
        ASSERT_FALSE(shots.shotsWindow()->isVisible());
    }

    EXPECT_EQ(shown(printedShots(*program)), shown(returned));
    EXPECT_EQ(shown(printedShots(*program)), shown(returned)) << "printed a second time";
}

// An empty-net goal entered after SOG/Saves was left, in the same run: the
// sheet counts its shot at once, as it does after a restart.
class EmptyNetGoalAfterTheReturn : public PrintedShots {};

TEST_F(EmptyNetGoalAfterTheReturn, CountsOnTheSheetAtOnceAndAfterARestart)
{
    enterTheGame(EmptyNet::None);
    if (HasFatalFailure())
        return;
    setGoal(session.gameLog, 2, "3", "16:10", session.teamCodes.VisitingTeamCode, "EN", "04 Tyler Aune");
    menu()->cmdDisplay->click();
    ASSERT_TRUE(ctx().log->cmdReturnClick());
    const ShotsTable counted = {{{"8", "9", "7", "", "24"}, {"7", "5", "7", "", "19"}}};
    EXPECT_EQ(shown(printedShots(app)), shown(counted)) << "in the same run";
    EXPECT_TRUE(prompts.questions.empty());

    ASSERT_TRUE(endAnsweringYes()) << "End asks, with nothing kept in a window";
    Restarted restarted(store, clock, prompts);
    restarted.ctx().printerDialog = &dialog;
    EXPECT_EQ(shown(printedShots(restarted.app)), shown(counted)) << "after a restart";
}

// The grid's file cannot be read since the start: the sheet names it rather
// than print blank shots and saves, until they are typed in again.
class UnreadableShotsGrid : public PrintedShots {};

TEST_F(UnreadableShotsGrid, IsNamedUntilTheShotsAreTypedAgain)
{
    enterTheGame(EmptyNet::Visiting);
    if (HasFatalFailure())
        return;
    const ShotsTable returned = printedShots(app);
    const std::string before = work.read(kGame + "TFGoalieSOG.dat");
    files.unreadable = {"TFGoalieSOG.dat"};
    {
        Restarted restarted(store, clock, prompts);
        restarted.ctx().printerDialog = &dialog;
        const PrintedSheet refused = printSheet(restarted.app, prompts, dialog, Sheet::Scoresheet);
        EXPECT_TRUE(refused.words.empty());
        EXPECT_NE(refused.refused.find("TFGoalieSOG.dat"), std::string::npos) << refused.refused;

        frmShots* w = restarted.ctx().shots->shotsWindow();
        typeTheShots(w);
        w->cmdReturn->click();
        EXPECT_EQ(shown(printedShots(restarted.app)), shown(returned)) << "typed again in the run";
    }
    files.unreadable.clear();
    EXPECT_EQ(work.read(kGame + "TFGoalieSOG.dat"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Game, PrintedShots, ::testing::ValuesIn(rows()), [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace tf::test
