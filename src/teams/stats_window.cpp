/*
 * Builds the player stats window: the title beside a wrapped note, then the visitors' and home
 * team's columns side by side, with the Clear and Return buttons at the bottom right. teamColumn
 * fills the window's Label2 and Text1 arrays directly, so each slot gets a player label and a goal
 * box named by its array index, "Label2(i)" and "Text1(i)". Only widgets and layouts are made
 * here; nothing is connected.
 */
#include "teams/stats_window.h"

#include "core/window_style.h"
#include "setup/list_window_style.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

namespace {

constexpr double kRowPoints = 11;
constexpr int kCountWidth = 46;
constexpr int kStarterRows = static_cast<int>(kStartersLimit);
constexpr int kAlternateRows = static_cast<int>(kStatsAlternateSlots);

// One team's column: its name, the six starter rows behind their positions
// and the sixteen alternate rows, each a player and his count box.
QVBoxLayout* teamColumn(frmStats* w, ui::FittingLabel*& heading, const char* headingName, int firstSlot)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    heading = ui::nameLabel(w, headingName, 20, ui::kGreen, true, true);
    column->addWidget(heading);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    auto heading2 = [w](const QString& text) { return ui::label(w, text, 12, ui::kYellow); };
    int row = 0;
    grid->addWidget(heading2("Starters"), row, 0, 1, 2);
    auto* goals = heading2("G");
    goals->setAlignment(Qt::AlignCenter);
    grid->addWidget(goals, row++, 2);
    // Grid row 0 holds the headings and each starter k sits on row k + 1; the "Alternates" heading
    // takes a row of its own, so each alternate k sits on row k + 2, and the first alternate lands
    // on row kStarterRows + 2.
    for (int k = 0; k < kStarterRows + kAlternateRows; ++k) {
        if (k == kStarterRows)
            grid->addWidget(heading2("Alternates"), row++, 0, 1, 3);
        // The visiting column passes 0 and the home column kStatsTeamSlots, so the home team's
        // first starter fills Label2[kStatsTeamSlots] and Text1[kStatsTeamSlots].
        const auto slot = static_cast<std::size_t>(firstSlot + k);
        if (k < kStarterRows)
            grid->addWidget(
                ui::label(w, kStarterPositions[static_cast<std::size_t>(k)], kRowPoints, ui::kGreen), row, 0);
        // The QByteArray holds the UTF-8 name while nameLabel reads it through constData().
        const QByteArray name = QString("Label2(%1)").arg(slot).toUtf8();
        w->Label2[slot] = ui::nameLabel(w, name.constData(), kRowPoints, ui::kWhite);
        grid->addWidget(w->Label2[slot], row, 1);
        auto* box = new QLineEdit(w);
        box->setObjectName(QString("Text1(%1)").arg(slot));
        box->setFont(ui::timesFont(kRowPoints, true));
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(kCountWidth);
        ui::paint(box, ui::kLightYellow, ui::kBlack);
        w->Text1[slot] = box;
        grid->addWidget(box, row++, 2);
    }
    column->addLayout(grid);
    column->addStretch(1);
    return column;
}

} // namespace

frmStats::frmStats(QWidget* parent) : HintAreaWindow(parent)
{
    ui::styleBlackWindow(this, "frmStats");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 8, 20, 10);
    auto* top = new QHBoxLayout();
    Label1 = ui::named(ui::label(this, "Player Stats", 30, ui::kGreen, true, true), "Label1");
    lblNote = ui::named(ui::label(this,
                        "AFTER setting up the 'Game Rosters', you may enter 'Goals Scored' for any player(s).  This "
                        "information is for the P.A. Announcer only...  It serves no other purpose.",
                        12, ui::kWhite),
        "lblNote");
    lblNote->setWordWrap(true);
    top->addWidget(Label1);
    top->addSpacing(24);
    top->addWidget(lblNote, 1);
    outer->addLayout(top);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(60);
    // Both team columns take equal stretch, so extra width is split between them while the button
    // column keeps its own size.
    columns->addLayout(teamColumn(this, lblVisitingTeam, "lblVisitingTeam", 0), 1);
    columns->addLayout(teamColumn(this, lblHomeTeam, "lblHomeTeam", kStatsTeamSlots), 1);

    // The two buttons at the bottom right, inside their hint area.
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(12, 12, 12, 12);
    buttons->setSpacing(16);
    cmdClear = ui::button(this, "cmdClear", "&Clear", ui::kLightRed, 13.8);
    buttons->addWidget(cmdClear, 0, Qt::AlignTop);
    buttons->addWidget(setupui::returnPanel(this, cmdReturn, lblSaved, "lblSaved"));
    Label22 = hintArea("Label22", buttons);
    auto* right = new QVBoxLayout();
    // The stretch pushes the hint area down to the bottom of the button column.
    right->addStretch(1);
    right->addWidget(Label22);
    columns->addLayout(right);
    outer->addLayout(columns, 1);
}

} // namespace tf
