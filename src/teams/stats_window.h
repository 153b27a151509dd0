#pragma once

#include "core/window_style.h"
#include "teams/player_stats.h"
#include "teams/roster_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

// The player statistics window: beside each player of both game rosters,
// the season goals typed for the announcer. Visitors on the left, the home
// team on the right. Its handlers live in AnnouncerController.
class frmStats : public HintAreaWindow {
    Q_OBJECT
public:
    explicit frmStats(QWidget* parent = nullptr);

    QLabel* Label1; // "Player Stats"
    QLabel* lblNote;
    ui::FittingLabel* lblVisitingTeam;
    ui::FittingLabel* lblHomeTeam;
    std::array<ui::FittingLabel*, kStatsSlots> Label2; // the players, "Label2(i)"
    std::array<QLineEdit*, kStatsSlots> Text1; // the counts, "Text1(i)"
    QPushButton* cmdClear;
    QPushButton* cmdReturn;
    QLabel* lblSaved; // "Automatically Saved"
    QLabel* Label22;  // hint area around the two buttons
};

} // namespace tf
