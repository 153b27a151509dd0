#include "print/scoresheet.h"

#include "print/sheet_text.h"

#include <array>
#include <vector>

namespace tf {

namespace {

// One goaltender's line of the table: his cells of the shots grid.
struct GoalieRow {
    bool home;
    int number; // 1 to 3 within his team
    int periodsCell;
    int minutesCell;
    int firstCell; // shots on goal of period 1; saves, later periods and totals follow
};
constexpr GoalieRow kHome1{true, 1, 40, 41, 0};
constexpr GoalieRow kHome2{true, 2, 42, 43, 10};
constexpr GoalieRow kHome3{true, 3, 52, 53, 54};
constexpr GoalieRow kVisiting1{false, 1, 44, 45, 20};
constexpr GoalieRow kVisiting2{false, 2, 46, 47, 30};
constexpr GoalieRow kVisiting3{false, 3, 64, 65, 66};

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

const std::string& nameOf(const Goalies& g, const GoalieRow& row)
{
    const std::array<const std::string*, 3> home = {&g.HomeGoalie1, &g.HomeGoalie2, &g.HomeGoalie3};
    const std::array<const std::string*, 3> visiting = {&g.VisitingGoalie1, &g.VisitingGoalie2, &g.VisitingGoalie3};
    return *(row.home ? home : visiting)[static_cast<std::size_t>(row.number - 1)];
}

// The first row of figures stands at the same height in both tables.
constexpr double kFiguresTop = 6875;

void printAt(Printer& p, double x, double y, const std::string& text)
{
    p.moveTo(x, y);
    p.print(text);
}

} // namespace

void PrintGoaltending(Printer& p, const ScoresheetData& data)
{
    const GoalieLayout& layout = layoutOf(data);

    p.setFontBold(true);
    p.setFontSize(9);
    for (std::size_t k = 0; k < layout.rows.size(); ++k) {
        const GoalieRow& row = layout.rows[k];
        const std::string& code = row.home ? data.teamCodes.HomeTeamCode : data.teamCodes.VisitingTeamCode;
        double y = layout.nameTop + layout.pitch * static_cast<double>(k);
        printAt(p, 750, y, code + "- " + nameOf(data.goalies, row));
    }

    // Short values stand a little to the right, under their headings.
    auto cell = [&](int index) -> const std::string& { return data.goalieShots[static_cast<std::size_t>(index)]; };
    auto nudged = [](double x, const std::string& value, std::size_t shortest) {
        return CharCount(value) <= shortest ? x + 90 : x;
    };
    p.setFontSize(9);
    auto printRow = [&](std::size_t k) {
        const GoalieRow& row = layout.rows[k];
        double y = kFiguresTop + layout.pitch * static_cast<double>(k);
        const std::string& periods = cell(row.periodsCell);
        const std::string& minutes = cell(row.minutesCell);
        printAt(p, 3200, y, periods);
        printAt(p, nudged(3600, minutes, 4), y, minutes);
        for (int i = 0; i < 8; ++i)
            printAt(p, nudged(4300 + 500 * i, cell(row.firstCell + i), 1), y, cell(row.firstCell + i));
        // Totals only for a goaltender who played: periods and minutes entered.
        if (!periods.empty() && !minutes.empty()) {
            printAt(p, nudged(8300, cell(row.firstCell + 8), 1), y, cell(row.firstCell + 8));
            printAt(p, nudged(8800, cell(row.firstCell + 9), 1), y, cell(row.firstCell + 9));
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
    printAt(p, 790, layout.titleY, "GoalTending");
    p.setFontUnderline(false);
    p.setFontSize(8);
    struct Heading {
        const char* text;
        double x;
    };
    for (const Heading& h : {Heading{"Per 1", 4420}, Heading{"Per 2", 5420}, Heading{"Per 3", 6420},
             Heading{"OT(s)", 7420}, Heading{"Totals", 8420}})
        printAt(p, h.x, layout.groupHeadingsY, h.text);
    printAt(p, 3140, layout.columnHeadingsY, "Per");
    printAt(p, 3675, layout.columnHeadingsY, "Min");
    for (int group = 0; group < 5; ++group) {
        printAt(p, 4240 + 1000 * group, layout.columnHeadingsY, "SOG");
        printAt(p, 4785 + 1000 * group, layout.columnHeadingsY, "SV");
    }

    const double bottom = layout.top + layout.pitch * static_cast<double>(layout.rows.size());
    for (std::size_t k = 0; k <= layout.rows.size(); ++k) {
        double y = layout.top + layout.pitch * static_cast<double>(k);
        p.line(3050, y, 9150, y);
    }
    for (double x : {3050.0, 3450.0, 4650.0, 5650.0, 6650.0, 7650.0, 8650.0, 9150.0})
        p.line(x, layout.top, x, bottom);
    // The rules between the groups rise through the column headings.
    for (double x : {4150.0, 5150.0, 6150.0, 7150.0, 8150.0})
        p.line(x, layout.top - 250, x, bottom);
}

void PrintGoalieDecisions(Printer& p, const ScoresheetData& data)
{
    const GoalieLayout& layout = layoutOf(data);
    // A code names the side, the goaltender and the word: "H1Win ", "V2Loss",
    // "H3tie " (the visitors' ties are stored "V3Tie ").
    auto print = [&](const std::string& code, bool home) {
        if (code.size() != 6 || code[0] != (home ? 'H' : 'V') || code[1] < '1' || code[1] > '3')
            return;
        std::string word = code.substr(2);
        const char* printed = word == "Win " ? "Win" : word == "Loss" ? "Loss"
            : (word == "tie " || word == "Tie ")                 ? "Tie"
                                                                 : nullptr;
        if (!printed)
            return;
        for (std::size_t k = 0; k < layout.rows.size(); ++k)
            if (layout.rows[k].home == home && layout.rows[k].number == code[1] - '0')
                printAt(p, 350, layout.nameTop + layout.pitch * static_cast<double>(k), printed);
    };
    p.setFontBold(true);
    p.setFontSize(8);
    print(data.decisions.HomeGoalieDecision, true);
    print(data.decisions.VisitingGoalieDecision, false);
}

} // namespace tf
