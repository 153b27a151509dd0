/*
 * Lays out the records window: a grid of wins, losses and ties for each team, then each team's
 * next game, then the clear button and the return panel. The eighteen boxes are made first and
 * then placed by index. Boxes 0 to 5 hold the home team's record and 6 to 11 the visiting team's,
 * while 12 to 14 and 15 to 17 hold their next games.
 */
#include "setup/records_window.h"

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

// The heading is green and centred, at 13.8 points unless asked otherwise.
QLabel* heading(QWidget* parent, const QString& text, double points = 13.8)
{
    auto* l = ui::label(parent, text, points, ui::kGreen);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// As wide for every name: a longer one is fitted to it, so that the boxes
// beside it stay where they stand.
ui::FittingLabel* teamLabel(QWidget* parent, const char* name)
{
    ui::FittingLabel* l = ui::named(ui::fittingLabel(parent, QString(), 13.8, ui::kWhite), name);
    l->setFixedWidth(260);
    return l;
}

} // namespace

frmRecord::frmRecord(QWidget* parent) : QWidget(parent)
{
    setupui::styleWindow(this, "frmRecord", "Records and Next Opponents");

    // The boxes are made before any layout so that both sections can place them by index; the
    // empty name given at creation is replaced at once.
    for (int i = 0; i < static_cast<int>(txtHTOW.size()); ++i) {
        auto* box = setupui::textBox(this, "", QString());
        box->setObjectName(QString("txtHTOW(%1)").arg(i));
        box->setAlignment(Qt::AlignCenter);
        txtHTOW[static_cast<std::size_t>(i)] = box;
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 12, 28, 18);
    outer->setSpacing(10);
    outer->addWidget(heading(this, "Records and Next Opponents", 30));

    // Team records: overall and conference wins, losses and ties.
    outer->addWidget(heading(this, "Team Records", 19.8));
    auto* records = new QGridLayout();
    records->setHorizontalSpacing(8);
    records->addWidget(heading(this, "Overall"), 0, 1, 1, 3);
    records->addWidget(heading(this, "Conference"), 0, 5, 1, 3);
    const char* letters[] = {"W", "L", "T"};
    for (int i = 0; i < 3; ++i) {
        records->addWidget(heading(this, letters[i]), 1, 1 + i);
        records->addWidget(heading(this, letters[i]), 1, 5 + i);
    }
    // Column 4 stays empty as a gap of at least 30 pixels between the overall and conference
    // columns.
    records->setColumnMinimumWidth(4, 30);
    lblHomeTeamRecord = teamLabel(this, "lblHomeTeamRecord");
    lblVisitingTeamRecord = teamLabel(this, "lblVisitingTeamRecord");
    records->addWidget(lblHomeTeamRecord, 2, 0);
    records->addWidget(lblVisitingTeamRecord, 3, 0);
    for (int team = 0; team < 2; ++team) {
        for (int i = 0; i < 6; ++i) {
            QLineEdit* box = txtHTOW[static_cast<std::size_t>(6 * team + i)];
            box->setFixedWidth(60);
            // Boxes 0 to 2 go to columns 1 to 3, and boxes 3 to 5 skip the gap to columns 5 to 7;
            // e.g. i = 4 lands in column 6.
            records->addWidget(box, 2 + team, i < 3 ? 1 + i : 2 + i);
        }
    }
    outer->addLayout(records);
    outer->addSpacing(10);

    // Future games: home or away, date and opponent of each team's next game.
    outer->addWidget(heading(this, "Future Games", 19.8));
    lblHomeTeam = teamLabel(this, "lblHomeTeam");
    lblVisitingTeam = teamLabel(this, "lblVisitingTeam");
    auto* future = new QGridLayout();
    future->setHorizontalSpacing(8);
    for (int team = 0; team < 2; ++team) {
        // Each team takes three rows: the headings, then its name with the H/A and date boxes,
        // then the opponent. The home team uses rows 0 to 2 and the visiting team rows 3 to 5.
        const int row = 3 * team;
        // The team's next game is box first (H/A), first + 1 (date) and first + 2 (opponent);
        // first is 12 for home and 15 for visiting.
        const std::size_t first = 12 + 3 * static_cast<std::size_t>(team);
        future->addWidget(heading(this, "H/A"), row, 1);
        future->addWidget(heading(this, "Date (i.e. Tue, Jan 16, 2018)"), row, 2);
        future->addWidget(team == 0 ? lblHomeTeam : lblVisitingTeam, row + 1, 0);
        txtHTOW[first]->setFixedWidth(50);
        txtHTOW[first + 1]->setMinimumWidth(300);
        txtHTOW[first + 2]->setMinimumWidth(300);
        future->addWidget(txtHTOW[first], row + 1, 1);
        future->addWidget(txtHTOW[first + 1], row + 1, 2);
        auto* opponent = heading(this, "Next Opponent:");
        opponent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption spans columns 0 and 1, so the opponent box lines up under the date box.
        future->addWidget(opponent, row + 2, 0, 1, 2);
        future->addWidget(txtHTOW[first + 2], row + 2, 2);
    }
    outer->addLayout(future);
    outer->addSpacing(12);

    auto* buttons = new QHBoxLayout();
    cmdClear = ui::button(this, "cmdClear", "&Clear All", setupui::kLightRed);
    buttons->addWidget(cmdClear, 0, Qt::AlignTop);
    buttons->addStretch();
    buttons->addWidget(setupui::returnPanel(this, cmdReturn, Label1, "Label1"));
    outer->addLayout(buttons);
}

} // namespace tf
