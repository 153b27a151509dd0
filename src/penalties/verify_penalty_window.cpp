/*
 * Builds the penalty confirmation window and lays it out top to bottom. The layout has a title row
 * with the timeout label at its right, a grid giving type, team, player and penalty for up to two
 * lines, a time-and-period row, the edit buttons, a yellow rule, and a button row that ends with
 * Enter inside its hover area. The grid is kept in lines_ so that showAlone can later widen the
 * first line's labels across both value columns. The PointerAreas watcher is made last, after
 * every child exists.
 */
#include "penalties/verify_penalty_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"
#include "penalties/penalty_text.h"
#include "penalties/pointer_areas.h"
#include "scoring/entry_lists.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace tf {

namespace {

// Point sizes for the captions, team names and penalty types; kValueWidth is the least width of
// each value label, so an empty label still holds its column open.
constexpr double kHeadingPoints = 19.8;
constexpr double kTeamPoints = 25.8;
constexpr double kTypePoints = 22.8;
constexpr int kValueWidth = 400;

QLabel* heading(QWidget* parent, const char* name, const QString& text)
{
    return ui::named(ui::label(parent, text, kHeadingPoints, ui::kWhite), name);
}

QLabel* value(QWidget* parent, const char* name, double points, const QColor& color)
{
    QLabel* l = ui::named(ui::label(parent, "", points, color), name);
    l->setMinimumWidth(kValueWidth);
    return l;
}

// A team's or a player's name, fitted to the room the window has for it.
ui::FittingLabel* nameValue(QWidget* parent, const char* name, double points, const QColor& color)
{
    ui::FittingLabel* l = ui::named(ui::fittingLabel(parent, "", points, color), name);
    l->setMinimumWidth(kValueWidth);
    return l;
}

// The rows of the two penalty lines, and the row of their edit buttons.
constexpr int kTeamRow = 1;
constexpr int kPlayerRow = 2;
constexpr int kPenaltyRow = 3;
// Row 4 holds the time and period, and row 5 is left empty as a 12-pixel gap set below, so the
// edit buttons come on row 6.
constexpr int kEditRow = 6;

} // namespace

frmVerifyPenalty::frmVerifyPenalty(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmVerifyPenalty");
    setWindowTitle("Penalty(s) Assessed");
    setWindowFlags(titledWithoutButtons(Qt::Dialog));
    ui::paint(this, ui::kBlack, ui::kWhite);

    Label11 = ui::named(ui::label(this, "Penalty(s) Assessed", 48, ui::kGreen, true, true), "Label11");
    Label1 = heading(this, "Label1", "Penalty Type:");
    lblPenType1 = value(this, "lblPenType1", kTypePoints, ui::kGreen);
    lblPenType2 = value(this, "lblPenType2", kTypePoints, ui::kGreen);
    // Hidden from the start and never shown here, so row 0 shows a single type.
    lblPenType2->hide();
    Label8 = heading(this, "Label8", "Team:");
    lblTeam1 = nameValue(this, "lblTeam1", kTeamPoints, ui::kYellow);
    lblTeam2 = nameValue(this, "lblTeam2", kTeamPoints, ui::kYellow);
    Label9 = heading(this, "Label9", "Player:");
    lblPlayer1 = nameValue(this, "lblPlayer1", kPenaltyTextPoints, ui::kGreen);
    lblPlayer2 = nameValue(this, "lblPlayer2", kPenaltyTextPoints, ui::kGreen);
    Label10 = heading(this, "Label10", "Penalty (Length):");
    lblPenalty1 = value(this, "lblPenalty1", kPenaltyTextPoints, ui::kGreen);
    lblPenalty2 = value(this, "lblPenalty2", kPenaltyTextPoints, ui::kGreen);
    Label7 = heading(this, "Label7", "Time:");
    lblTime = ui::named(ui::label(this, "", kPenaltyTextPoints, ui::kGreen), "lblTime");
    Label6 = heading(this, "Label6", "Period:");
    lblPer = ui::named(ui::label(this, "", kPenaltyTextPoints, ui::kGreen), "lblPer");
    lblTimeOut = ui::named(ui::label(this, "", 14, ui::kWhite), "lblTimeOut");
    lblTimeOut->setMinimumWidth(240);

    cmdEdittime = ui::button(this, "cmdEdittime", "Edit Time", ui::kLightRed, 12);
    cmdeditplayer1 = ui::fittingButton(this, "cmdeditplayer1", "Edit Player 1", ui::kLightRed, 12);
    cmdeditplayer2 = ui::fittingButton(this, "cmdeditplayer2", "Edit Player 2", ui::kLightRed, 12);
    cmdTimeOut = ui::button(this, "cmdTimeOut", "&Start Timeout Timer", ui::kLightBlue, 12);
    cmdEndTime = ui::button(this, "cmdEndTime", "Set End of &Game Time", ui::kLightBlue, 12);
    cmdCancel = ui::button(this, "cmdCancel", "&Cancel", ui::kLightRed, 12);
    cmdEnter = ui::button(this, "cmdEnter", "&Enter", ui::kYellow, 16.2);
    cmdEnter->setMinimumSize(150, 37);

    auto* title = new QHBoxLayout();
    title->addWidget(Label11);
    title->addStretch(1);
    title->addWidget(lblTimeOut, 0, Qt::AlignTop);

    // Kept in lines_ so showAlone can move labels within this grid later.
    auto* grid = lines_ = new QGridLayout();
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    // The order here fixes the grid rows: type 0, team 1, player 2, penalty 3, which kTeamRow,
    // kPlayerRow and kPenaltyRow must match.
    const std::initializer_list<std::tuple<QLabel*, QLabel*, QLabel*>> rows = {
        {Label1, lblPenType1, lblPenType2},
        {Label8, lblTeam1, lblTeam2},
        {Label9, lblPlayer1, lblPlayer2},
        {Label10, lblPenalty1, lblPenalty2},
    };
    int row = 0;
    for (const auto& [caption, first, second] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row, 2);
        ++row;
    }
    auto* when = new QHBoxLayout();
    when->setSpacing(16);
    for (QLabel* l : {Label7, lblTime, Label6, lblPer})
        when->addWidget(l);
    when->addStretch(1);
    // The time and period share row 4 and span all three columns.
    grid->addLayout(when, row, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    // Each line's edit button below it: a long player's name makes it no
    // wider than its line's room.
    auto* edits = new QHBoxLayout();
    edits->setSpacing(6);
    edits->addWidget(cmdEdittime);
    edits->addWidget(cmdeditplayer1);
    edits->addStretch(1);
    grid->addLayout(edits, kEditRow, 0, 1, 2);
    // The second player's edit button sits in column 2, left-aligned, so it starts under the
    // second line's values.
    grid->addWidget(cmdeditplayer2, kEditRow, 2, Qt::AlignLeft);
    grid->setRowMinimumHeight(kEditRow - 1, 12); // apart from the time, as the design has it

    auto* rule = new QFrame(this);
    rule->setObjectName("Line1");
    rule->setFixedHeight(3);
    // The style sheet selects by object name, so only this rule is painted yellow, not other
    // frames.
    rule->setStyleSheet("QFrame#Line1 { background: rgb(255,255,0); }");

    // The Enter button on its red panel, inside the hover area around it.
    Label2 = hoverArea(this, "Label2");
    auto* areaLayout = new QVBoxLayout(Label2);
    // The margins make the area larger than the red panel, so the pointer over the margins around
    // the panel counts as over the area.
    areaLayout->setContentsMargins(36, 30, 36, 24);
    QFrame* panel = ui::redPanel(Label2, cmdEnter, "Shape1");
    areaLayout->addWidget(panel);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    buttons->addWidget(cmdTimeOut, 0, Qt::AlignVCenter);
    buttons->addWidget(cmdEndTime, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel, 0, Qt::AlignVCenter);
    buttons->addWidget(Label2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 4);
    layout->setSpacing(6);
    layout->addLayout(title);
    layout->addLayout(grid);
    layout->addWidget(rule);
    layout->addLayout(buttons);

    // Made last because PointerAreas watches only the widgets that exist when it is constructed.
    // Moving over Label2 itself emits overArea(Label2), while moving over the Enter button emits
    // nothing, because the button keeps the movement.
    pointer = new PointerAreas(this, {Label2});
}

// Gives the first line's team, player and penalty labels one column when alone is false and two
// when it is true; for example, alone puts lblTeam1 over columns 1 and 2 of row 1. The type row
// and the second line's labels are left as they are.
void frmVerifyPenalty::showAlone(bool alone)
{
    const int columns = alone ? 2 : 1;
    for (const auto& [row, label] : {std::pair<int, QLabel*>{kTeamRow, lblTeam1}, {kPlayerRow, lblPlayer1},
             {kPenaltyRow, lblPenalty1}}) {
        // Removed first so the grid does not hold the label twice when it is added again with its
        // new span.
        lines_->removeWidget(label);
        lines_->addWidget(label, row, 1, 1, columns);
    }
}

} // namespace tf
