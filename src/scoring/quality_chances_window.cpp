/*
 * Builds the quality scoring chances and face-offs tally window: a title, a note, two tables of
 * edit cells split by a green rule, and Clear and Return buttons. The constructor creates every
 * cell in QualityChancesBoxes first, because the two tables afterwards place those same cells by
 * index rather than creating their own. The chances table uses the blocks starting at cells 5 and
 * 0, and the face-offs table uses the blocks starting at cells 15 and 10. The window connects no
 * handlers itself. Mouse moves over its background are passed on as a signal.
 */
#include "scoring/quality_chances_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

// Column headings, read by column index up to kGroupSize, so this array must hold at least
// kGroupSize entries.
const char* const kHeadings[] = {"Period 1", "Period 2", "Period 3", "Overtime(s)", "Total"};

// Returns a 3-pixel-high frame painted in one colour, used as the horizontal divider between the
// two tables.
QFrame* greenRule(QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setFixedHeight(3);
    ui::paint(rule, ui::kGreen, ui::kGreen);
    return rule;
}

} // namespace

frmQualityChances::frmQualityChances(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmQualityChances");
    setWindowTitle("Quality Scoring Chances");
    setWindowFlags(frameless(Qt::Window));
    ui::paint(this, ui::kBlack, ui::kWhite);
    // Without mouse tracking, move events reach mouseMoveEvent only while a button is held, and
    // backgroundMouseMove would seldom fire.
    setMouseTracking(true);

    // The object name and the "index" property both carry the cell's array position, so cell 7 is
    // named "QualityChances(7)" and has index 7.
    for (int i = 0; i < QualityChances::kCells; ++i) {
        auto* cell = new QLineEdit(this);
        cell->setObjectName(QString("QualityChances(%1)").arg(i));
        cell->setProperty("index", i);
        cell->setFont(ui::timesFont(14, true));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(90, 32);
        ui::paint(cell, ui::kLightYellow, ui::kBlack);
        QualityChancesBoxes[i] = cell;
    }

    lblTitle = ui::named(ui::label(this, "Quality Scoring Chances", 22, ui::kGreen), "lblTitle");
    lblNote = ui::named(ui::label(this,
                            "If you enter \"Quality Scoring Chances\" after a period, all 'Defaults' are "
                            "automatically set for the next period.",
                            11, ui::kWhite),
        "lblNote");
    Label1 = ui::nameLabel(this, "Label1", 16, ui::kYellow);
    Label2 = ui::nameLabel(this, "Label2", 16, ui::kYellow);
    lblFaceOffs = ui::named(ui::label(this, "Face-Offs Won", 22, ui::kGreen), "lblFaceOffs");
    Label12 = ui::nameLabel(this, "Label12", 16, ui::kYellow);
    Label13 = ui::nameLabel(this, "Label13", 16, ui::kYellow);

    // One side's row: its name, the column headings and its five cells.
    auto block = [this](QGridLayout* grid, int row, QLabel* name, int firstCell) {
        // Each block takes three grid rows: the name spans every column on row, the headings fill
        // row + 1 and the cells fill row + 2. Cell firstCell + kGroupSize - 1 must stay below
        // kCells.
        grid->addWidget(name, row, 0, 1, QualityChances::kGroupSize);
        for (int c = 0; c < QualityChances::kGroupSize; ++c) {
            QLabel* heading = ui::label(this, kHeadings[c], 11, ui::kGreen);
            heading->setAlignment(Qt::AlignCenter);
            grid->addWidget(heading, row + 1, c);
            grid->addWidget(QualityChancesBoxes[firstCell + c], row + 2, c, Qt::AlignCenter);
        }
    };
    // A table of one kind: the visitors' row above the home row.
    auto table = [&block](QLabel* visitingName, int visitingFirst, QLabel* homeName, int homeFirst) {
        auto* grid = new QGridLayout();
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(2);
        block(grid, 0, visitingName, visitingFirst);
        // The first block fills rows 0 to 2, so row 3 is left empty as a 12-pixel gap, and the
        // second block starts at row 4.
        grid->setRowMinimumHeight(3, 12);
        block(grid, 4, homeName, homeFirst);
        return grid;
    };
    // Cells starting at 5 sit in the upper block under Label2, and cells starting at 0 sit in the
    // lower block under Label1.
    QGridLayout* chances = table(Label2, 5, Label1, 0);
    // Face-offs follow the same pattern: cells from 15 above, under Label13, and cells from 10
    // below, under Label12.
    QGridLayout* faceOffs = table(Label13, 15, Label12, 10);

    cmdClear = ui::button(this, "cmdClear", "&Clear All", ui::kLightRed, 12);
    cmdReturn = ui::button(this, "cmdReturn", "&Return to Main Menu", ui::kYellow, 14);
    lblSaved = ui::named(ui::label(this, "Automatically Saved", 10, ui::kYellow), "lblSaved");
    lblSaved->setAlignment(Qt::AlignCenter);
    auto* returnColumn = new QVBoxLayout();
    returnColumn->addWidget(onRedPanel(this, "fraReturn", cmdReturn));
    returnColumn->addWidget(lblSaved);
    auto* buttons = new QHBoxLayout();
    // Clear is top-aligned so that it lines up with the Return button rather than centring against
    // the taller Return-plus-note column.
    buttons->addWidget(cmdClear, 0, Qt::AlignTop);
    buttons->addStretch(1);
    buttons->addLayout(returnColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 18, 30, 18);
    layout->setSpacing(10);
    layout->addWidget(lblTitle, 0, Qt::AlignCenter);
    layout->addWidget(lblNote, 0, Qt::AlignCenter);
    layout->addLayout(chances);
    layout->addWidget(greenRule(this));
    layout->addWidget(lblFaceOffs, 0, Qt::AlignCenter);
    layout->addLayout(faceOffs);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

// Emits the signal before the base handling, so listeners hear of every move that reaches the
// window background.
void frmQualityChances::mouseMoveEvent(QMouseEvent* event)
{
    emit backgroundMouseMove();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
