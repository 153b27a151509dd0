#pragma once

#include "core/window_style.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tf {

// The penalty-shot window, which also takes a shootout's result. Its
// handlers live in ScoringController; this class only lays the controls out.
class frmPenaltyShot : public QWidget {
    Q_OBJECT
public:
    explicit frmPenaltyShot(QWidget* parent = nullptr);

    QLabel* Label6; // title
    QGroupBox* Frame1;
    ui::FittingOption* optHomeTeam;
    ui::FittingOption* optVisitingTeam;
    QLabel* Label1; // "Period"
    QListWidget* lstPer;
    QLabel* Label4; // "Expired Time"
    QLabel* Label2; // "Minutes"
    QListWidget* lstGoalMin;
    QLabel* Label3; // "Seconds"
    QListWidget* lstGoalSec;
    QPushButton* cmdAutoCalcTime;
    QLabel* Label5; // the question
    QPushButton* cmdYesPenaltyShot;
    QPushButton* cmdNoPenaltyShot;
    QLabel* Label7; // "Goal Scored by:"
    ui::FittingLabel* lblTeamRoster;
    QListWidget* lstGoal;
    QLabel* lblTotalShooters;
    QLabel* Label12;
    QLineEdit* txtTotalShooters;
    QLabel* Label9;
    ui::FittingLabel* lblhgoals;
    QLineEdit* txthgoals;
    QLabel* Label10;
    ui::FittingLabel* lblvgoals;
    QLineEdit* txtvgoals;
    QLabel* Label11; // "Click Here"
    QPushButton* cmdOTsetup;
    QPushButton* cmdEnter;
    QPushButton* cmdReturn; // "&Cancel"
    QTimer* Timer1;

    // The shootout's labels and boxes, shown only in shootout mode.
    QList<QWidget*> shootoutControls() const;

signals:
    void backgroundClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The question before a shootout: does it decide the winner?
class frmShootoutresult : public QWidget {
    Q_OBJECT
public:
    explicit frmShootoutresult(QWidget* parent = nullptr);

    QLabel* Label1; // "Choose One"
    QPushButton* cmdNo;
    QPushButton* cmdYes;
    QPushButton* Command1; // "Cancel"
};

} // namespace tf
