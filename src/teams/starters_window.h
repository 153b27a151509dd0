#pragma once

#include "core/window_style.h"
#include "teams/roster_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

// The game rosters window: starters and alternates of both teams, chosen
// from their rosters; the visitors on the left half, the home team on the
// right. Its handlers live in RosterController.
class frmStarters : public HintAreaWindow {
    Q_OBJECT
public:
    explicit frmStarters(QWidget* parent = nullptr);

    QLabel* Label1; // "Create the Official Game Rosters"
    QLabel* Label2; // the banner
    ui::FittingLabel* lblVisitingStarters; // "<team> -> Game Roster"
    ui::FittingLabel* lblHomeStarters;

    QListWidget* lstVisitorMaster;
    QListWidget* lstVisitorStarters;
    QListWidget* lstVisitorAlternates;
    QListWidget* lstHomeMaster;
    QListWidget* lstHomeStarters;
    QListWidget* lstHomeAlternates;

    QPushButton* cmdToVStarters;
    QPushButton* cmdFromVStarters;
    QPushButton* cmdToVAlternates;
    QPushButton* cmdFromVAlternates;
    QPushButton* cmdToHStarters;
    QPushButton* cmdFromHStarters;
    QPushButton* cmdToHAlternates;
    QPushButton* cmdFromHAlternates;

    QPushButton* cmdVReset;
    QPushButton* cmdHReset;
    QPushButton* cmdAddVisitingPlayer;
    QPushButton* cmdAddHomePlayer;
    QPushButton* cmdSaveV; // hidden
    QPushButton* cmdSaveH; // hidden
    QPushButton* cmdReturn;
    QLabel* Label3; // "Automatically Saved"
    QLabel* Label16; // hint area beside the visiting starters' move buttons
    QLabel* Label17; // hint area beside the visiting alternates' move buttons
};

} // namespace tf
