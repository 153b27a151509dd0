#include "print/scoresheet_log.h"

#include "print/fitted_text.h"
#include "print/scoresheet_fixture.h"
#include "support/fitted_names.h"

#include <gtest/gtest.h>

#include <optional>

namespace tf {
namespace {

using test::expectPlaced;
using test::Lay;
using test::LogOfLines;
using test::Placed;
using test::SampleGameData;
using test::setLog;
using test::textsOf;

// The surname is kept whole: the word that holds the last capital, whatever
// capitals and signs it holds inside, or, where no capital after the first
// name marks one, the word that holds the last letter.
TEST(ScoresheetLog, LongNamesAreShortenedToAnInitial)
{
    const std::pair<const char*, const char*> cases[] = {
        {"17 Bartholomew Quill", "17 Bartholomew Quill"}, // 20 characters
        {"17 Bartholomew Quillfeather", "17 B.  Quillfeather"},
        {"Bartholomew Quillfeathers", "B.  Quillfeathers"},
        {"05 Rafael Castellanos-Vega", "05 R.  Castellanos-Vega"},
        {"07 Christopher McDonald", "07 C.  McDonald"},
        {"09 Alexander O'Donnell", "09 A.  O'Donnell"},
        {"11 Jean-Baptiste DeMarco", "11 J.  DeMarco"},
        {"8 Anne-Marie Van Der Berg", "8 A.  Van Der Berg"}, // particles stay with the surname
        {"17 BARTHOLOMEW QUILLFEATHER", "17 BARTHOLOMEW  QUILLFEATHER"}, // no small letter: kept as typed
        {"17 bartholomew Quillfeather", "17 b.  Quillfeather"},
        // No capital after the first name: the surname is the word with the
        // last letter, with its particles and suffixes, whatever their case.
        {"47 Bartholomew quillfeatherson", "47 B.  quillfeatherson"},
        {"bartholomew quillfeath", "b.  quillfeath"},
        {"17 bartholomew quillfeather", "17 b.  quillfeather"},
        {"25 j.p. castellanos-vega", "25 j.  castellanos-vega"},
        {"24 J.P. quillfeatherson", "24 J.P.  quillfeatherson"},
        {"47 Annabelle van der berg", "47 A.  van der berg"},
        {"47 Anna van der berg", "47 Anna van der berg"}, // 20 characters
        {"47 Bartholomew quillfeather jr.", "47 B.  quillfeather jr."},
        {"47 Bartholomew quillfeather (C)", "47 B.  quillfeather (C)"},
        {"47 bartholomew quillfeather (c)", "47 b.  quillfeather (c)"},
        {"McDonald-fitzgerald sr", "McDonald-fitzgerald sr"}, // no first name
        {"47 quillfeathersonbergen", "47 quillfeathersonbergen"},
        {"07 Émile Quillfeatherson", "07 É.  Quillfeatherson"},
        // A trailing suffix stays with the word before it, particles with the word after them.
        {"14 Christopher Smith Jr.", "14 C.  Smith Jr."},
        {"22 Michael Anderson III", "22 M.  Anderson III"},
        {"14 Christopher Smith Sr", "14 C.  Smith Sr"},
        {"14 Christopher Smith Jr. III", "14 C.  Smith Jr. III"},
        {"31 Maximilian van der Sar", "31 M.  van der Sar"},
        {"08 Alexander Van Der Berg", "08 A.  Van Der Berg"},
        {"26 Martinique St. Louis", "26 M.  St. Louis"},
        {"19 Christopher DE Smith", "19 C.  DE Smith"},
        {"Ludwig van Beethoven Jr.", "L.  van Beethoven Jr."},
        {"04 Christopher Vanderberg", "04 C.  Vanderberg"}, // a particle only as a word of its own
        {"27 Maximilian St Pierre", "27 M.  St Pierre"},
        {"19 Christopher Dos Santos", "19 C.  Dos Santos"},
        {"33 Alessandro Dela Cruz", "33 A.  Dela Cruz"},
        {"44 Frederick Des Jardins", "44 F.  Des Jardins"},
        {"35 Bartholomew ten Brink", "35 B.  ten Brink"},
        {"23 Christopher Smith VI", "23 C.  Smith VI"},
        {"12 Christopher Smith 2nd", "12 C.  Smith 2nd"},
        // A first name given as initials stays as it is; a middle initial does not make one.
        {"17 J.P. Castellanos-Vega", "17 J.P.  Castellanos-Vega"},
        {"21 A.J. van der Merwe Jr.", "21 A.J.  van der Merwe Jr."},
        {"16 JP Castellanos-Vega", "16 JP  Castellanos-Vega"},
        {"17 A. J. Castellanos-Vega", "17 A. J.  Castellanos-Vega"},
        {"17 Mary J. Blige-Washington", "17 M.  Blige-Washington"},
        // No first name before the surname, or none that begins with a letter: kept as typed.
        {"14 Christopherson Jr.", "14 Christopherson Jr."},
        {"14 De La Hoya-Castillo", "14 De La Hoya-Castillo"},
        {"44 van Riemsdyk-Bergstrom", "44 van Riemsdyk-Bergstrom"},
        {"17 'Bart' Quillfeatherson", "17 'Bart' Quillfeatherson"},
        {"17Bartholomew Quillfeather", "17Bartholomew Quillfeather"},
        // A number of two characters stays whole, digits or not.
        {"\u00d67 Bartholomew Quillfeather", "\u00d67 B.  Quillfeather"},
        {" 5 Bartholomew Quillfeather", " 5 B.  Quillfeather"},
    };
    for (auto [text, shortened] : cases)
        EXPECT_EQ(AbbreviateLongName(text), shortened) << text;
}

// What the fitting of a player's cell may do to it: take the first name's
// initial, then cut the surname (the name part); nothing else.
TEST(ScoresheetLog, APlayersCellOffersTheInitialBeforeItsSurnameIsCut)
{
    struct Case {
        const char* typed;
        const char* whole;
        const char* withInitial;
        const char* cut; // the part the fitting may cut
    };
    const Case cases[] = {
        {"17 J.P. Castellanos-Vega", "17 J.P.  Castellanos-Vega", "17 J.  Castellanos-Vega", "Castellanos-Vega"},
        {"21 A.J. van der Merwe Jr.", "21 A.J.  van der Merwe Jr.", "21 A.  van der Merwe Jr.",
            "van der Merwe Jr."},
        {"16 JP Castellanos-Vega", "16 JP  Castellanos-Vega", "16 J.  Castellanos-Vega", "Castellanos-Vega"},
        {"17 A. J. Castellanos-Vega", "17 A. J.  Castellanos-Vega", "17 A.  Castellanos-Vega", "Castellanos-Vega"},
        {"12 MAXIMILIAN OYELARAN-DIAZ", "12 MAXIMILIAN  OYELARAN-DIAZ", "12 M.  OYELARAN-DIAZ", "OYELARAN-DIAZ"},
        {"17 Bartholomew Quillfeather", "17 B.  Quillfeather", "17 B.  Quillfeather", "Quillfeather"},
        {"17 Jo Castellanos-Vegas", "17 J.  Castellanos-Vegas", "17 J.  Castellanos-Vegas", "Castellanos-Vegas"},
        {"17 J Castellanos-Vegas", "17 J  Castellanos-Vegas", "17 J  Castellanos-Vegas", "Castellanos-Vegas"},
        {"Ludwig van Beethoven Jr.", "L.  van Beethoven Jr.", "L.  van Beethoven Jr.", "van Beethoven Jr."},
        // 20 characters or fewer: as typed, its blanks too.
        {"17 J.P. Quillfeather", "17 J.P. Quillfeather", "17 J. Quillfeather", "Quillfeather"},
        {"12 Noah  Fenske", "12 Noah  Fenske", "12 N.  Fenske", "Fenske"},
        {"12 N. Fenske", "12 N. Fenske", "12 N. Fenske", "Fenske"},
        // A surname in small letters is cut only once the first name is its initial.
        {"47 Bartholomew quillfeatherson", "47 B.  quillfeatherson", "47 B.  quillfeatherson", "quillfeatherson"},
        {"24 J.P. quillfeatherson", "24 J.P.  quillfeatherson", "24 J.  quillfeatherson", "quillfeatherson"},
        {"25 j.p. castellanos-vega", "25 j.  castellanos-vega", "25 j.  castellanos-vega", "castellanos-vega"},
        {"47 Bart quillfeather", "47 Bart quillfeather", "47 B. quillfeather", "quillfeather"},
        // No first name to shorten: the number whole, the rest may be cut.
        {"44 van Riemsdyk-Bergstrom", "44 van Riemsdyk-Bergstrom", "44 van Riemsdyk-Bergstrom",
            "van Riemsdyk-Bergstrom"},
        {"47 quillfeathersonbergen", "47 quillfeathersonbergen", "47 quillfeathersonbergen",
            "quillfeathersonbergen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const NamedText line = LogPlayerLine(c.typed);
        EXPECT_EQ(Joined(line), c.whole);
        EXPECT_EQ(test::inShorterForms(line), c.withInitial);
        EXPECT_EQ(test::namesOf(line), c.cut);
    }
}

TEST(ScoresheetLog, LongPenaltyTextsTakeTheirShortForms)
{
    struct Case {
        const char* text;
        const char* main;
        const char* overflow;
    };
    const Case cases[] = {
        {"Roughing Goalie (2+10)", "Rghg Gltndr  (2+10)", "Rghg Gltndr  (2+10)"},
        {"Cross Checking (2+10)", "Cross Checking (2+10)", "X-Checking  (2+10)"}, // 21 characters
        {"Chckng Behind  (2+GMC)", "Ck Bhnd  (2+GMC)", "Chckng Behind  (2+GMC)"},
        {"Roughing goalie (2+10)", "Roughing goalie  (2+10)", "Roughing goalie  (2+10)"},
        {"Unsportsmanlike Conduct (2+GEJ)", "Unsportsmanlike Conduct  (2+GEJ)", "Unsportsmanlike Conduct  (2+GEJ)"},
        {"Unsportsmanlike Conduct (2)", "Unsportsmanlike Conduct (2)", "Unsportsmanlike Conduct (2)"},
        {"Unsportsmanlike Conduct (1.5)", "Unsportsmanlike Conduct (1.5)", "Unsportsmanlike Conduct (1.5)"},
        {"Unsportsmanlike Conduct Major", "Unsportsmanlike Conduct Major", "Unsportsmanlike Conduct Major"},
        {"Tripping (2)", "Tripping (2)", "Tripping (2)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenPenaltyText(c.text, false), c.main) << c.text;
        EXPECT_EQ(ShortenPenaltyText(c.text, true), c.overflow) << c.text;
    }

    GameLogGrid grid;
    grid.cell(0, logcol::PenaltyTypeLength) = "Roughing Goalie (2+10)";
    grid.cell(0, logcol::GoalScorer) = "17 Bartholomew Quillfeather";
    grid.cell(1, logcol::PenaltyTypeLength) = "Cross Checking (2+10)";
    GameLogGrid prepared = PreparedLogTexts(grid, false);
    EXPECT_EQ(prepared.cell(0, logcol::PenaltyTypeLength), "Rghg Gltndr  (2+10)");
    EXPECT_EQ(prepared.cell(0, logcol::GoalScorer), "17 B.  Quillfeather");
    EXPECT_EQ(prepared.cell(1, logcol::PenaltyTypeLength), "Cross Checking (2+10)");
    EXPECT_EQ(PreparedLogTexts(grid, true).cell(1, logcol::PenaltyTypeLength), "X-Checking  (2+10)");
}

TEST(ScoresheetLog, PrintColumnsAndRowTightening)
{
    struct Case {
        int column;
        const char* text;
        int printColumn;
    };
    const Case cases[] = {
        {0, "M", 6}, {0, "MR", 5}, {0, "WLF", 4}, {0, "", 4}, {0, "WOLF", 4},
        {3, "", 59}, {3, "3", 59}, {3, "OT", 58}, {3, "OT11", 58},
        {4, "5:00", 64}, {4, "15:00", 63},
        {5, "M", 72}, {5, "MR", 71}, {5, "WLF", 70},
        {1, "x", 11}, {2, "x", 34}, {6, "x", 77}, {7, "x", 81}, {8, "x", 104}, {9, "x", 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogPrintColumn(c.column, c.text), c.printColumn) << c.column << " \"" << c.text << "\"";

    const std::pair<int, int> tightening[] = {{0, 0}, {31, 0}, {32, 6}, {35, 24}, {36, 30}, {37, 36}, {86, 36}};
    for (auto [lines, d] : tightening)
        EXPECT_EQ(RowTightening(lines), d) << lines;
}

// Logs of several lengths: where the rows, the page break, the page-2
// header, the footers and the notes stand. A row is one 9-point line (207
// twips) less the tightening below the one before; row 38 stands one
// 12-point line (276) below the page-2 header at 500, less the tightening.
TEST(ScoresheetLog, LogsOfSeveralLengths)
{
    const std::string pageTwoHeader = "Moose River at Wolf Lake Falls      (Friday, January 17, 2025)";
    struct Case {
        int mainLines;
        int overflowLines;
        SheetMoment moment;
        std::size_t pages;
        std::vector<Placed> page1;
        std::vector<Placed> page2;
        std::vector<std::string> nowhere;
    };
    const Case cases[] = {
        {20, 0, SheetMoment::Final, 1, {{4200, 8600 + 20 * 207, "End of Game", 12}}, {},
            {"End Page 1 of 2", "(End of 1st Period)"}},
        // 36 lines fit page 1, rows 30 twips closer; both notes of a summary.
        {36, 0, SheetMoment::FirstPeriod, 1,
            {{4536 - 1000, 8600 + 36 * 177 + 7, "End of 1st Period", 12}, {9000, 40, "(End of 1st Period)", 11},
                {9000, 100, "(End of 1st Period)", 10}},
            {}, {"End Page 1 of 2"}},
        // 37 lines: page 2 holds the header and the footer alone.
        {37, 0, SheetMoment::Final, 2,
            {{4000, 8600 + 36 * 171 + 200, "End Page 1 of 2", 12}},
            {{750, 500, pageTwoHeader, 12}, {10000, 500, "Page 2 of 2", 12}, {4200, 500 + 276 - 36, "End of Game", 12}},
            {}},
        {40, 0, SheetMoment::SecondPeriod, 2,
            {{9000, 40, "(End of 2nd Period)", 11}},
            {{5760, 740, "10 Henry Vold", 9}, {216, 911, "WLF", 9}, {5760, 1082, "10 Henry Vold", 9},
                {4536 - 1000, 1253 + 7, "End of 2nd Period", 12}, {9000, 100, "(End of 2nd Period)", 10}},
            {}},
        // A full main grid gets the end marker 175 twips below its last row.
        {43, 0, SheetMoment::Final, 2, {}, {{4200, 740 + 5 * 171 + 175, "End of Game", 12}}, {}},
        {43, 0, SheetMoment::Other, 2, {}, {},
            {"End of Game", "5:12 Remaing in Period 3", "(5:12 Remaining in Period 3)"}},
        // The overflow follows row 43 a full line lower, and its footer says "Remaining".
        {44, 0, SheetMoment::Other, 2, {},
            {{5760, 740 + 5 * 171 - 36 + 207, "10 Henry Vold", 9},
                {4536 - 1000, 1766 + 207 + 7, "5:12 Remaining in Period 3", 12},
                {9000, 100, "(5:12 Remaining in Period 3)", 10}},
            {}},
        {86, 0, SheetMoment::Final, 2, {}, {}, {"End of Game"}},
        // An overflow under a main log that stopped early: two footers.
        {20, 2, SheetMoment::Final, 1,
            {{4200, 12740, "End of Game", 12}, {216, 12740 + 276, "WLF", 9},
                {4200, 12740 + 276 + 2 * 207, "End of Game", 12}},
            {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainLines) + " + " + std::to_string(c.overflowLines) + " lines");
        ScoresheetData data = SampleGameData();
        data.checklist.moment = c.moment;
        data.checklist.timeLeft = "5:12";
        data.checklist.period = "3";
        if (c.overflowLines == 0) {
            setLog(data, LogOfLines(c.mainLines));
        } else {
            std::vector<GameLogLine> lines = LogOfLines(c.mainLines + c.overflowLines);
            setLog(data, {});
            for (int i = 0; i < c.mainLines + c.overflowLines; ++i) {
                GameLogGrid& grid = i < c.mainLines ? data.gameLog : data.overflowLog;
                int line = i < c.mainLines ? i : i - c.mainLines;
                for (int col = 0; col < GameLogGrid::kColumns; ++col)
                    grid.cell(line, col) = lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(col)];
            }
        }
        PrintedDocument doc = Lay(data);
        ASSERT_EQ(doc.pages.size(), c.pages);
        expectPlaced(doc.pages[0], c.page1);
        if (c.pages > 1) {
            expectPlaced(doc.pages[1], c.page2);
            EXPECT_EQ(doc.pages[1].texts().front().text, pageTwoHeader) << "page 2 begins with its header";
        }
        for (const std::string& text : c.nowhere)
            for (const PrintedPage& page : doc.pages)
                EXPECT_EQ(page.findText(text), nullptr) << text;
    }
}

TEST(ScoresheetLog, AFreeLineEndsThePrintedLog)
{
    ScoresheetData data = SampleGameData();
    std::vector<GameLogLine> lines = LogOfLines(5);
    lines[2][logcol::ExpiredTime].clear();
    lines[3][logcol::PenaltyPlayer] = "09 After The Gap";
    setLog(data, lines);
    const PrintedPage page = Lay(data).pages[0];
    EXPECT_EQ(page.findText("09 After The Gap"), nullptr);
    // The free line's cells before its time cell are printed; the footer follows.
    expectPlaced(page, {{720, 8600 + 2 * 207, "05 Drew Kallas", 9}, {4200, 8600 + 2 * 207, "End of Game", 12}});
    EXPECT_EQ(textsOf(page, "End of Game").size(), 1u);
}

// A goal of each type between two penalties: the type stands between the
// team code and the scorer, a code of two letters at its column in the row's
// own type, and the scorer and assists stay on the goal's line, so that the
// rows after it keep their places.
TEST(ScoresheetLog, EveryGoalTypeKeepsItsScorerOnItsLine)
{
    const FixedFontMetrics metrics;
    const double goal = 8600 + 207;
    const double after = goal + 207;
    for (const char* type : {"ES", "PP", "SH", "EN", "PS", "SO", "ENSH", "PPEN", "SHEN", "ENPP"}) {
        SCOPED_TRACE(type);
        ScoresheetData data = SampleGameData();
        setLog(data,
            {PenaltyLogLine("MR", "02 Caleb Marsh", "Tripping (2)", "3", "15:00"),
                test::goalLogLine("WLF", type, "3", "15:40", "12 Noah Fenske", "07 Hunter Voss", "03 Brady Lundeen"),
                PenaltyLogLine("MR", "09 Lucas Ferris", "Hooking (2)", "3", "16:10")});
        const PrintedPage page = Lay(data).pages[0];
        // Print columns of 72 twips: the team code "WLF" at 70 ends at 5238,
        // the type's column 77 begins at 5472, the scorer's 81 at 5760.
        expectPlaced(page,
            {{4464, goal, "15:40", 9}, {4968, goal, "WLF", 9}, {5760, goal, "12 Noah Fenske", 9},
                {7416, goal, "07 Hunter Voss", 9}, {9144, goal, "03 Brady Lundeen", 9},
                {720, after, "09 Lucas Ferris", 9}, {4200, after + 207, "End of Game", 12}});
        std::optional<PrintedText> code;
        for (const PrintedText& t : textsOf(page, type))
            if (t.y >= goal && t.y < after)
                code = t;
        ASSERT_TRUE(code) << "the type whole on the goal's line";
        if (std::string(type).size() == 2) {
            expectPlaced(page, {{5472, goal, type, 9}});
            continue;
        }
        EXPECT_GT(code->x, 5238);
        EXPECT_LT(code->x + metrics.textWidth(code->font, type), 5760);
        EXPECT_LE(code->y + metrics.lineHeight(code->font), after) << "within the row's line";
    }
}

// A name in capitals, which the log keeps as typed while it fits, ends
// before the next column in smaller type or shortened, its number whole, its
// first name down to the initial before its surname is cut, and what
// follows it on the row keeps its place.
TEST(ScoresheetLog, APlayersCellEndsBeforeTheNextColumn)
{
    const std::string player = "12 " + test::inCapitals(test::kLongPlayers[1]);
    GameLogLine line = test::goalLogLine("MR", "ES", "1", "3:15", player, player, player);
    line[logcol::PenaltyTeam] = "WLF";
    line[logcol::PenaltyPlayer] = player;
    line[logcol::PenaltyTypeLength] = "Tripping (2)";
    ScoresheetData data = SampleGameData();
    setLog(data, {line});
    const PrintedDocument doc = Lay(data);

    // Print columns of 72 twips: the player's at 11, 81, 104 and 128, the
    // next ones at 34, 104 and 128, and the paper's edge.
    const FixedFontMetrics metrics;
    // Characters 10 twips wide per point: in 8-point type, 19 of them fill
    // the penalized player's and the scorer's room, 20 the first assist's.
    const NamedText marked = test::playerLine("12 ", "MAXIMILIAN", "M.", "  ", "OYELARAN-DIAZ");
    const test::NameText cells[] = {
        {"the penalized player", 0, 720, 8600, 9, roomBefore(720, 2376), marked, "12 M.  OYELARAN-DI\u2026"},
        {"the scorer", 0, 5760, 8600, 9, roomBefore(5760, 7416), marked, "12 M.  OYELARAN-DI\u2026"},
        {"the first assist", 0, 7416, 8600, 9, roomBefore(7416, 9144), marked, "12 M.  OYELARAN-DIAZ"},
        {"the second assist", 0, 9144, 8600, 9, roomToEdge(9144), marked, "12 MAXIMILIAN  OYELARAN-DIAZ"},
    };
    for (const test::NameText& cell : cells)
        test::expectFitted(metrics, doc, cell);
    expectPlaced(doc.pages[0], {{2376, 8600, "Tripping (2)", 9}, {4536, 8600, "3:15", 9}});
}

// Where a player's cell does not fit its column even in the smallest type,
// its first name goes down to the initial, and only then is its surname
// cut; a cell that fits stays as typed.
TEST(ScoresheetLog, APlayersFirstNameGoesDownToItsInitialBeforeItsSurnameIsCut)
{
    GameLogLine line = test::goalLogLine(
        "MR", "ES", "1", "3:15", "17 J.P. Quillfeather", "21 A.J. van der Merwe Jr.", "16 JP Castellanos-Vega");
    line[logcol::PenaltyTeam] = "WLF";
    line[logcol::PenaltyPlayer] = "12 Noah Fenske";
    line[logcol::PenaltyTypeLength] = "Tripping (2)";
    ScoresheetData data = SampleGameData();
    setLog(data, {line});
    // Characters 10 twips wide per point: in 8-point type, 19 of them fill the
    // scorer's room (1556 twips), 20 the first assist's (1628).
    expectPlaced(Lay(data).pages[0],
        {{720, 8600, "12 Noah Fenske", 9}, {5760, 8600, "17 J. Quillfeather", 8},
            {7416, 8600, "21 A.  van der Merw\u2026", 8}, {9144, 8600, "16 JP  Castellanos-Vega", 9}});
}

} // namespace
} // namespace tf
