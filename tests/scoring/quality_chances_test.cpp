/*
 * Checks the twenty-cell quality-chances grid: totals rebuilt into cells 4, 9, 14 and 19, the rule
 * that moves the current period on once both sides' cells of a period are filled, and the round
 * trip through its data file. chancesOf fills the given cells and then computes totals, so each
 * case starts from a grid consistent with what ComputeQualityTotals produces. The file test
 * leaves, reloads and reopens the grid against a temporary data folder.
 */
#include "scoring/goaltending_files.h"
#include "scoring/quality_chances.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::quotedLines;

QualityChances chancesOf(std::initializer_list<std::pair<int, const char*>> values)
{
    QualityChances chances;
    for (const auto& [cell, text] : values)
        chances.cells[cell] = text;
    ComputeQualityTotals(chances);
    return chances;
}

TEST(QualityChances, TotalsAreSumsWithALeadingBlank)
{
    // Cells 0 to 3 sum into cell 4: 3 + 4 = 7, with "x" not counted and the leading blank of " 4"
    // ignored. A positive total gets a leading blank, while -7 in cell 14 shows that a negative
    // one takes none.
    QualityChances chances = chancesOf({{0, "3"}, {1, "x"}, {2, " 4"}, {5, "2.5"}, {10, "-7"}, {15, "1"}, {19, "99"}});
    EXPECT_EQ(chances.cells[4], " 7");
    EXPECT_EQ(chances.cells[9], " 2.5");
    EXPECT_EQ(chances.cells[14], "-7");
    EXPECT_EQ(chances.cells[19], " 1") << "a typed total is replaced";
    // Recomputing after clearing cell 0 gives 4, so totals are rebuilt from the inputs each time
    // rather than adjusted.
    chances.cells[0].clear();
    ComputeQualityTotals(chances);
    EXPECT_EQ(chances.cells[4], " 4");

    ClearQualityChances(chances);
    for (int cell = 0; cell < QualityChances::kCells; ++cell)
        EXPECT_EQ(chances.cells[cell], QualityChances::isTotal(cell) ? " 0" : "") << cell;
}

TEST(QualityChances, FilledChancesMoveTheCurrentPeriodOn)
{
    // next is the period the grid moves on to, or nullopt where the current period must stay. The
    // cases show cells 0 and 5 as period 1 of each side, 1 and 6 as period 2, 7 as period 3 and 3
    // as overtime.
    struct Case {
        const char* name;
        QualityChances chances;
        std::optional<std::string> next;
    } cases[] = {
        {"both sides' period 1", chancesOf({{0, "2"}, {5, "1"}}), "2"},
        {"a 0 counts as filled", chancesOf({{0, "0"}, {5, " "}}), "2"},
        {"a letter counts as filled", chancesOf({{0, "a"}, {5, "1"}}), "2"},
        {"periods 1 and 2", chancesOf({{0, "2"}, {1, "1"}, {5, "1"}, {6, "0"}}), "3"},
        {"one side only", chancesOf({{0, "2"}}), std::nullopt},
        {"a period 3 cell", chancesOf({{0, "2"}, {5, "1"}, {7, "1"}}), std::nullopt},
        {"an overtime cell", chancesOf({{0, "2"}, {1, "2"}, {5, "1"}, {6, "1"}, {3, "1"}}), std::nullopt},
        {"face-offs alone", chancesOf({{10, "4"}, {15, "6"}}), std::nullopt},
        {"nothing", chancesOf({}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodAfterQualityChances(c.chances), c.next) << c.name;
}

TEST(QualityChances, TheFileHoldsTheTwentyCellsAndTheReturnMovesThePeriod)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    std::string CurrentPeriod = "OT";
    LeaveQualityChances(store, chancesOf({{0, "3"}, {5, "2"}, {12, "7"}}), CurrentPeriod);
    // The file is twenty quoted lines in cell order, totals included; cell 19 holds " 0" because
    // its group was left empty.
    EXPECT_EQ(work.read("app.path TF02/Game/TFQualityChances.dat"),
        quotedLines({"3", "", "", "", " 3", "2", "", "", "", " 2", "", "", "7", "", " 7", "", "", "", "", " 0"}));
    EXPECT_EQ(CurrentPeriod, "2") << "also from an overtime";
    EXPECT_EQ(work.read("app.path TF02/Game/TFPeriodsDefault.dat"), quotedLines({"2"}));

    QualityChances loaded;
    ASSERT_TRUE(LoadQualityChances(store, loaded));
    EXPECT_EQ(loaded.cells[12], "7");
    EXPECT_EQ(loaded.cells[4], " 3");

    // A short file (as a first start writes it) fills what it holds.
    work.write("app.path TF02/Game/TFQualityChances.dat", quotedLines({"5"}));
    QualityChances shortFile;
    EXPECT_TRUE(LoadQualityChances(store, shortFile));
    EXPECT_EQ(shortFile.cells[0], "5");
    EXPECT_EQ(shortFile.cells[1], "");

    // Only cell 10 is filled here, so no period is complete and CurrentPeriod keeps the "2" set
    // above.
    LeaveQualityChances(store, chancesOf({{10, "3"}}), CurrentPeriod);
    EXPECT_EQ(CurrentPeriod, "2") << "unchanged";
    // Focus goes to the second side's cell of the named period: 5 for period 1, 7 for period 3 and
    // 8 for "OT4".
    EXPECT_EQ(QualityChancesFocusCell("1"), 5);
    EXPECT_EQ(QualityChancesFocusCell("3"), 7);
    EXPECT_EQ(QualityChancesFocusCell("OT4"), 8);
}

} // namespace
} // namespace tf
