/*
 * Draws the one-page game worksheet. LoadWorksheet reads only the shared pregame header, and
 * PrintWorksheet draws from that data. printHeaderAndGrids draws the title, classification, team
 * names and each team's three tally grids with their captions, inside a frame. printChartsAndNotes
 * then adds three shot-chart rinks down the left side and a game-notes box on the right. Both
 * drawing steps change the printer's font and pen as they go, so each sets what it needs before
 * drawing.
 */
#include "printouts/worksheet.h"

#include "core/session.h"
#include "print/fitted_text.h"
#include "printouts/sheet_files.h"

#include <array>
#include <utility>

namespace tf {

namespace {

// The tally grids: three boxes of four period cells in each half.
constexpr std::array<double, 6> kBoxEdgesY = {2450, 3170, 3890, 4610, 5330, 6050};
// The first five x values rule the visiting grid and the last five the home grid, giving four
// period cells between each set of five lines.
constexpr std::array<double, 10> kColumnLinesX = {1150, 2250, 3350, 4450, 5540, 6780, 7870, 8970, 10070, 11170};
constexpr double kVisitingGridLeft = 1150, kVisitingGridRight = 5540;
constexpr double kHomeGridLeft = 6780, kHomeGridRight = 11170;
constexpr double kVisitingTextX = 600, kHomeTextX = 6220;
constexpr double kFrameRight = 11400;
constexpr double kHeaderX = 450, kTitleX = 4750;
// Each half's texts end before the next half, or before the frame.
constexpr double kVisitingTextRoom = roomBefore(kVisitingTextX, kHomeTextX);
constexpr double kHomeTextRoom = roomBefore(kHomeTextX, kFrameRight);
constexpr double kVisitingPeriodsX = 1320, kHomePeriodsX = 6940;
// Each period-heading row sits 200 above a box's top edge: 2450 − 200 = 2250, 3890 − 200 = 3690
// and 5330 − 200 = 5130.
constexpr std::array<double, 3> kPeriodHeadingsY = {2250, 3690, 5130};

// The blanks space the four headings over the four cells of a box at 8 points.
constexpr const char* kPeriodHeadings =
    " Period 1            Period 2            Period 3           Overtime(s)";

// The shot charts: one rink a regular period, from its top boards down.
constexpr std::array<double, 3> kChartTops = {6900, 9800, 12700};
using Point = std::pair<double, double>; // x, and y below the chart's top
// The rink's four rounded corners as eight-point polylines: top-left, top-right, bottom-left,
// bottom-right. Each joins a side board (x 900 or 6000, y 200 to 2400) to an end board (y 0 or
// 2600, x 1100 to 5800).
constexpr std::array<std::array<Point, 8>, 4> kCorners = {{
    {{{900, 200}, {905, 150}, {920, 100}, {950, 70}, {970, 50}, {1000, 20}, {1050, 5}, {1100, 0}}},
    {{{5800, 0}, {5850, 5}, {5900, 20}, {5930, 50}, {5950, 70}, {5970, 100}, {5995, 150}, {6000, 200}}},
    {{{900, 2400}, {905, 2450}, {930, 2500}, {950, 2530}, {970, 2550}, {1000, 2570}, {1050, 2595}, {1100, 2600}}},
    {{{5800, 2600}, {5850, 2595}, {5900, 2570}, {5930, 2550}, {5950, 2530}, {5970, 2500}, {5995, 2450},
        {6000, 2400}}},
}};
// End-zone circles halfway between goal and blue line, 12.5 twips toward
// the goal line, and halfway between the axis and the boards.
constexpr double kLeftCircleX = (1100.0 + 2700.0 - 25.0) / 2;
// Worked values: the left circle x is (1100 + 2700 − 25) / 2 = 1887.5, and the right is (4200 +
// 5800 + 25) / 2 = 5012.5.
constexpr double kRightCircleX = (4200.0 + 5800.0 + 25.0) / 2;
constexpr std::array<Point, 5> kFaceoffCentres = {{
    {kLeftCircleX, 600}, {kRightCircleX, 600}, {kLeftCircleX, 1900}, {kRightCircleX, 1900}, {3450, 1200},
}};

constexpr int kGridPen = 8;
constexpr int kFramePen = 15;
constexpr int kBlueLinePen = 20;
constexpr int kGoalPen = 50;

// Vertical lines are drawn only between the edges of each box pair (0–1, 2–3, 4–5). This leaves
// the gaps at 3170–3890 and 4610–5330 open for the captions printed at 3350 and 4790.
void printHeaderAndGrids(Printer& printer, const WorksheetData& d)
{
    printer.setFontName("Times New Roman");
    printer.setFontUnderline(false);
    printer.setFontItalic(false);

    printer.setFontSize(16);
    printer.setFontBold(false);
    // Nothing stands beside the header's typed texts: they run to the paper's edge.
    printFitted(printer, kHeaderX, 650, classificationAndRink(d), roomToEdge(kHeaderX));
    printFitted(printer, kTitleX, 300, {{d.ScoresheetTitle, true}}, roomToEdge(kTitleX));
    printer.printAt(2000, 1100, "Game #:_________________ Date:__________  Time:________AM/PM");

    printer.setDrawWidth(kGridPen);
    for (double y : kBoxEdgesY) {
        printer.line(kVisitingGridLeft, y, kVisitingGridRight, y);
        printer.line(kHomeGridLeft, y, kHomeGridRight, y);
    }
    for (double x : kColumnLinesX)
        for (std::size_t box = 0; box < kBoxEdgesY.size(); box += 2)
            printer.line(x, kBoxEdgesY[box], x, kBoxEdgesY[box + 1]);

    // The frame encloses both grid halves, from the team-name line down past the closing
    // instruction.
    printer.setDrawWidth(kFramePen);
    printer.line(450, 1550, kFrameRight, 1550);
    printer.line(450, 1550, 450, 6550);
    printer.line(kFrameRight, 1550, kFrameRight, 6550);
    printer.line(450, 6550, kFrameRight, 6550);

    printer.setFontSize(20);
    printer.setFontBold(true);
    printer.printAt(450, 250, "Tallyforge Worksheet -");
    printer.setFontSize(14);
    // Visiting texts must end before the home half's x; home texts must end before the frame's
    // right side.
    auto printHalves = [&](double y, const NamedText& visitingHalf, const NamedText& homeHalf) {
        printFitted(printer, kVisitingTextX, y, visitingHalf, kVisitingTextRoom);
        printFitted(printer, kHomeTextX, y, homeHalf, kHomeTextRoom);
    };
    // Team names are typed pieces, so fitting shortens them and leaves the surrounding wording
    // whole.
    const TextPiece visiting{d.VisitingTeamName, true};
    const TextPiece home{d.HomeTeamName, true};
    printHalves(1595, {visiting, {"  (Visitor)"}}, {home, {"  (Home)"}});

    printer.setFontBold(false);
    printer.setFontSize(12);
    // Each half counts the shots on the other team's goaltender.
    printHalves(1910, {{"Shots on "}, home, {" Goaltender  #____"}}, {{"Shots on "}, visiting, {" Goaltender  #____"}});
    printHalves(3350, {{"Quality Scoring Chances by "}, visiting}, {{"Quality Scoring Chances by "}, home});
    printHalves(4790, {{"Face-offs Won by "}, visiting}, {{"Face-offs Won by "}, home});

    printer.setFontSize(8);
    for (double y : kPeriodHeadingsY) {
        printer.printAt(kVisitingPeriodsX, y, kPeriodHeadings);
        printer.printAt(kHomePeriodsX, y, kPeriodHeadings);
    }
    printer.setFontSize(12);
    printer.printAt(700, 6175,
        "Tabulate data and enter into computer immediately after each period... be aware of goaltender changes.");
}

// Draws one rink with its top at top. The line lambda adds top to both y values, while printAt and
// circle calls add it themselves.
void printShotChart(Printer& printer, double top, int period)
{
    auto line = [&](double x1, double y1, double x2, double y2) { printer.line(x1, top + y1, x2, top + y2); };

    printer.setDrawWidth(kGridPen);
    line(1100, 0, 5800, 0);
    line(1100, 2600, 5800, 2600);
    line(900, 200, 900, 2400);
    line(6000, 200, 6000, 2400);
    // The centre line, and then the two goal lines running the full rink height.
    line(3450, 0, 3450, 2600);
    line(1100, 0, 1100, 2600);
    line(5800, 0, 5800, 2600);

    printer.setDrawWidth(kBlueLinePen);
    line(2700, 0, 2700, 2600);
    line(4200, 0, 4200, 2600);

    // The pen goes back to the grid width after the blue lines, because the corners, circles and
    // later lines depend on it.
    printer.setDrawWidth(kGridPen);
    for (const auto& corner : kCorners)
        for (std::size_t i = 1; i < corner.size(); ++i)
            line(corner[i - 1].first, corner[i - 1].second, corner[i].first, corner[i].second);

    // Each of the five centres gets a 350 faceoff circle and a 20 dot.
    for (double radius : {350.0, 20.0})
        for (const Point& centre : kFaceoffCentres)
            printer.circle(centre.first, top + centre.second, radius);

    printer.setFontSize(20);
    printer.printAt(3350, top + 975, std::to_string(period));
    printer.setFontSize(10);

    // The goal mouths are heavy strokes on each goal line, from 1050 to 1350.
    printer.setDrawWidth(kGoalPen);
    line(1100, 1050, 1100, 1350);
    line(5800, 1050, 5800, 1350);

    printer.setDrawWidth(kGridPen);
    // Blanks for the team and goalie outside each end of the rink, each with its label just below.
    line(250, 900, 850, 900);
    printer.printAt(250, top + 950, "TEAM");
    line(6650, 900, 6050, 900);
    printer.printAt(6050, top + 950, "TEAM");
    line(250, 1600, 850, 1600);
    printer.printAt(250, top + 1650, "Goalie");
    line(6650, 1600, 6050, 1600);
    printer.printAt(6050, top + 1650, "Goalie");
}

void printChartsAndNotes(Printer& printer)
{
    printer.setFontSize(10);
    // These texts print at 10 points before any chart is drawn; the last chart also leaves 10
    // points set.
    printer.printAt(2650, 6600, "Optional shot charts");
    printer.printAt(6950, 7550, "Names of coaches, officials, next opponents, team");
    printer.setCurrentX(6950);
    printer.print("records, time outs, times for goalie leaving ice, etc.");

    printer.setFontSize(20);
    printer.setFontUnderline(true);
    printer.printAt(8100, 7000, "Game Notes");
    printer.setFontUnderline(false);
    printer.setFontSize(10);

    // Charts are 2900 apart and 2600 tall, so each period's rink is followed by a 300 gap. Periods
    // are numbered 1 to 3.
    for (std::size_t k = 0; k < kChartTops.size(); ++k)
        printShotChart(printer, kChartTops[k], static_cast<int>(k) + 1);

    // The notes box is drawn with the pen width the last chart left, kGridPen.
    printer.line(6800, 7000, 11500, 7000);
    printer.line(6800, 15000, 11500, 15000);
    printer.line(6800, 7000, 6800, 15000);
    printer.line(11500, 7000, 11500, 15000);
}

} // namespace

// Resetting data first means a failed load leaves no header values from an earlier call.
LayoutFailure LoadWorksheet(Session& s, const DataStore& store, WorksheetData& data)
{
    data = WorksheetData{};
    return LoadPregameSheetHeader(s, store, data);
}

void PrintWorksheet(Printer& printer, const WorksheetData& data)
{
    printHeaderAndGrids(printer, data);
    printChartsAndNotes(printer);
}

// Reads before drawing, so a failed header read draws nothing.
LayoutFailure LayOutWorksheet(Printer& printer, Session& s, const DataStore& store)
{
    WorksheetData data;
    if (LayoutFailure failed = LoadWorksheet(s, store, data))
        return failed;
    PrintWorksheet(printer, data);
    return {};
}

} // namespace tf
