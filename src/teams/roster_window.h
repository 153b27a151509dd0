#pragma once

#include "core/window_style.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class QLayout;

namespace tf {

// A window with label areas whose pointer hints show while the pointer
// rests on them and go when it moves over the bare background.
class HintAreaWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintAreaWindow(QWidget* parent = nullptr);

    // A black label holding the controls of `layout`, watched for the pointer.
    QLabel* hintArea(const char* objectName, QLayout* layout);

signals:
    void hintAreaEntered(QLabel* area);
    void backgroundMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The team roster window: players of the two teams of the game are entered,
// edited and removed here. Its handlers live in RosterController.
class frmRosters : public HintAreaWindow {
    Q_OBJECT
public:
    explicit frmRosters(QWidget* parent = nullptr);

    QLabel* Label8;  // "Team Rosters"
    ui::FittingLabel* Label5;  // the selected team's name and " Roster"
    QGroupBox* fraRosters;
    ui::FittingOption* optVisitingRoster; // "(V) " and the team's name
    ui::FittingOption* optHomeRoster;
    ui::FittingLabel* lblAddPlayer;
    QLabel* Label9;
    QLabel* Label1; // "No"
    QLineEdit* txtNewNo;
    QLabel* Label2; // "First Name   Last Name"
    QLineEdit* txtNewPlayer;
    QLabel* Label7;
    QLabel* Label3; // "Grade"
    QListWidget* lstGrade;
    QLabel* Label4; // "Position "
    QListWidget* lstPosition;
    QLabel* Label13;
    QPushButton* cmdAddToRoster;
    QPushButton* cmdEdit;
    QPushButton* cmdRemovePlayer;
    QLabel* Label11; // "Automatically Saved"
    QPushButton* cmdReturn;
    QPushButton* Command1; // "&Clear Roster"
    QPushButton* cmdPrintRosters;
    QPushButton* cmdStarters;
    QLabel* Label6; // heading of the roster list
    QListWidget* lstRoster;
    QLabel* Label10; // area behind the edit button
    QLabel* Label12; // area behind the position list
};

// The question shown when a player is taken out for editing; its only
// button closes it.
class frmEditRoster : public QWidget {
    Q_OBJECT
public:
    explicit frmEditRoster(QWidget* parent = nullptr);

    QLabel* Label1;
    ui::FittingLabel* Label2; // the roster line being edited
    QPushButton* cmdEdit;
};

} // namespace tf
