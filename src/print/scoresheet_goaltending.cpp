#include "print/scoresheet.h"

#include "print/fitted_text.h"
#include "print/sheet_text.h"
#include "scoring/goalie_decisions.h"
#include "teams/roster_line.h"
#include "teams/teams_state.h"

#include <optional>
#include <vector>

namespace tf {

namespace {

// One goaltender's line of the table.
struct GoalieRow {
    TeamSide side;
    int number; // 1 to 3 within his team
};
constexpr GoalieRow kHome1{TeamSide::Home, 1};
constexpr GoalieRow kHome2{TeamSide::Home, 2};
constexpr GoalieRow kHome3{TeamSide::Home, 3};
constexpr GoalieRow kVisiting1{TeamSide::Visiting, 1};
constexpr GoalieRow kVisiting2{TeamSide::Visiting, 2};
constexpr GoalieRow kVisiting3{TeamSide::Visiting, 3};

// The table's two shapes: six rows of 200 twips, or four of 250.
struct GoalieLayout {
    std::vector<GoalieRow> rows; // top to bottom
    double top;                  // the table's top rule
    double pitch;
    double nameTop; // the first goalie line
    double titleY;
    double groupHeadingsY;
    double columnHeadingsY;
};

const GoalieLayout& layoutOf(const ScoresheetData& data)
{
    static const GoalieLayout kThree{
        {kHome1, kHome2, kHome3, kVisiting1, kVisiting2, kVisiting3}, 6875, 200, 6900, 6475, 6500, 6680};
    static const GoalieLayout kTwo{{kHome1, kHome2, kVisiting1, kVisiting2}, 6850, 250, 6870, 6425, 6485, 6655};
    bool third = !data.goalies.HomeGoalie3.empty() || !data.goalies.VisitingGoalie3.empty();
    return third ? kThree : kTwo;
}

// The first row of figures stands at the same height in both tables.
constexpr double kFiguresTop = 6875;
// The goalie lines stand left of the table and end before it.
constexpr double kGoalieLinesX = 750;
constexpr double kTableLeft = 3050;

} // namespace

void PrintGoaltending(Printer& p, const ScoresheetData& data)
{
    const GoalieLayout& layout = layoutOf(data);

    p.setFontBold(true);
    p.setFontSize(9);
    for (std::size_t k = 0; k < layout.rows.size(); ++k) {
        const GoalieRow& row = layout.rows[k];
        bool home = row.side == TeamSide::Home;
        const std::string& code = home ? data.teamCodes.HomeTeamCode : data.teamCodes.VisitingTeamCode;
        double y = layout.nameTop + layout.pitch * static_cast<double>(k);
        NamedText line = PlayerLine(data.goalies.name(row.side, row.number));
        line.insert(line.begin(), TextPiece{code + "- "});
        printFitted(p, kGoalieLinesX, y, line, roomBefore(kGoalieLinesX, kTableLeft));
    }

    // Short values stand a little to the right, under their headings.
    auto cell = [&](int index) -> const std::string& { return data.goalieShots[static_cast<std::size_t>(index)]; };
    auto nudged = [](double x, const std::string& value, std::size_t shortest) {
        return CharCount(value) <= shortest ? x + 90 : x;
    };
    p.setFontSize(9);
    auto printRow = [&](std::size_t k) {
        const GoalieCells g = goalieCells(layout.rows[k].side, layout.rows[k].number);
        double y = kFiguresTop + layout.pitch * static_cast<double>(k);
        const std::string& periods = cell(g.periodsPlayed);
        const std::string& minutes = cell(g.time);
        p.printAt(3200, y, periods);
        p.printAt(nudged(3600, minutes, 4), y, minutes);
        for (int i = 0; i < 8; ++i)
            p.printAt(nudged(4300 + 500 * i, cell(g.first + i), 1), y, cell(g.first + i));
        // Totals only for a goaltender who played: periods and minutes entered.
        if (!periods.empty() && !minutes.empty()) {
            p.printAt(nudged(8300, cell(g.totalShots()), 1), y, cell(g.totalShots()));
            p.printAt(nudged(8800, cell(g.totalSaves()), 1), y, cell(g.totalSaves()));
        }
    };
    // The first two goaltenders of each team, then the third ones.
    for (std::size_t k = 0; k < layout.rows.size(); ++k)
        if (layout.rows[k].number != 3)
            printRow(k);
    for (std::size_t k = 0; k < layout.rows.size(); ++k)
        if (layout.rows[k].number == 3)
            printRow(k);

    p.setFontSize(10);
    p.setFontUnderline(true);
    p.printAt(790, layout.titleY, "GoalTending");
    p.setFontUnderline(false);
    p.setFontSize(8);
    struct Heading {
        const char* text;
        double x;
    };
    for (const Heading& h : {Heading{"Per 1", 4420}, Heading{"Per 2", 5420}, Heading{"Per 3", 6420},
             Heading{"OT(s)", 7420}, Heading{"Totals", 8420}})
        p.printAt(h.x, layout.groupHeadingsY, h.text);
    p.printAt(3140, layout.columnHeadingsY, "Per");
    p.printAt(3675, layout.columnHeadingsY, "Min");
    for (int group = 0; group < 5; ++group) {
        p.printAt(4240 + 1000 * group, layout.columnHeadingsY, "SOG");
        p.printAt(4785 + 1000 * group, layout.columnHeadingsY, "SV");
    }

    const double bottom = layout.top + layout.pitch * static_cast<double>(layout.rows.size());
    for (std::size_t k = 0; k <= layout.rows.size(); ++k) {
        double y = layout.top + layout.pitch * static_cast<double>(k);
        p.line(kTableLeft, y, 9150, y);
    }
    for (double x : {kTableLeft, 3450.0, 4650.0, 5650.0, 6650.0, 7650.0, 8650.0, 9150.0})
        p.line(x, layout.top, x, bottom);
    // The rules between the groups rise through the column headings.
    for (double x : {4150.0, 5150.0, 6150.0, 7150.0, 8150.0})
        p.line(x, layout.top - 250, x, bottom);
}

void PrintGoalieDecisions(Printer& p, const ScoresheetData& data)
{
    const GoalieLayout& layout = layoutOf(data);
    // The word stands beside the goaltender the code credits; the third
    // goaltenders have no row in the smaller table.
    auto print = [&](TeamSide side, const std::string& code) {
        std::optional<DecisionMark> mark = DecisionMarkOf(side, code);
        if (!mark)
            return;
        for (std::size_t k = 0; k < layout.rows.size(); ++k)
            if (layout.rows[k].side == side && layout.rows[k].number == mark->goalie)
                p.printAt(350, layout.nameTop + layout.pitch * static_cast<double>(k), mark->word);
    };
    p.setFontBold(true);
    p.setFontSize(8);
    print(TeamSide::Home, data.decisions.HomeGoalieDecision.value_or(std::string()));
    print(TeamSide::Visiting, data.decisions.VisitingGoalieDecision);
}

} // namespace tf
