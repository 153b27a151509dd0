#pragma once

#include "core/window_style.h"

#include <QWidget>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

// The announcer's lineups screen: both teams' starters in large type beside
// the position column, their coaches and records, and the game officials.
// Visitors on the left, the home team on the right. It edits nothing; its
// handlers live in AnnouncerController.
class frmPAStarters : public QWidget {
    Q_OBJECT
public:
    explicit frmPAStarters(QWidget* parent = nullptr);

    QLabel* Label1; // "This Window is only for the Public Address announcer."
    QLabel* Label2; // "Starting Lineups"
    // Drawn smaller when a long name would not fit its half of the screen.
    ui::FittingLabel* lblVTeam;
    ui::FittingLabel* lblHTeam;
    // Won, lost, tied: 0-2 visiting overall, 3-5 home overall, 8-6 visiting
    // conference, 11-9 home conference ("lblRecords(i)").
    std::array<QLabel*, 12> lblRecords;
    QListWidget* lstVPAStarters;
    QListWidget* lstHPAStarters;
    QListWidget* Label3; // " G  LD RD LW RW C", one position a row beside the starters
    ui::FittingLabel* lblVCoach; // the head coaches' names
    ui::FittingLabel* lblHCoach;
    QListWidget* lstVAssistants;
    QListWidget* lstHAssistants;
    QListWidget* lstOfficials;
    QPushButton* cmdAnnouncements;
    QPushButton* cmdReturn;
};

} // namespace tf
