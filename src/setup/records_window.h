#pragma once

#include "core/window_style.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tf {

// The records and next opponents window: eighteen boxes, home team first.
// Its handlers live in SetupListsController.
class frmRecord : public QWidget {
    Q_OBJECT
public:
    explicit frmRecord(QWidget* parent = nullptr);

    std::array<QLineEdit*, 18> txtHTOW{}; // named "txtHTOW(0)" to "txtHTOW(17)"
    ui::FittingLabel* lblHomeTeamRecord; // team names, shortened where they must be
    ui::FittingLabel* lblVisitingTeamRecord;
    ui::FittingLabel* lblHomeTeam;
    ui::FittingLabel* lblVisitingTeam;
    QPushButton* cmdClear;
    QPushButton* cmdReturn;
    QLabel* Label1; // "Automatically Saved"
};

} // namespace tf
