#pragma once

#include "core/window_style.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace tf {

class PointerAreas;

// The penalty confirmation: one penalty, or both of a pair, in large type
// before they are written. Its handlers live in PenaltyController; this
// class only lays the controls out.
class frmVerifyPenalty : public QWidget {
    Q_OBJECT
public:
    explicit frmVerifyPenalty(QWidget* parent = nullptr);

    QLabel* Label11; // "Penalty(s) Assessed"
    QLabel* Label1;  // "Penalty Type:"
    QLabel* lblPenType1;
    QLabel* lblPenType2; // never shown
    QLabel* Label8;  // "Team:"
    ui::FittingLabel* lblTeam1; // the penalized teams' names
    ui::FittingLabel* lblTeam2;
    QLabel* Label9;  // "Player:"
    QLabel* lblPlayer1;
    QLabel* lblPlayer2;
    QLabel* Label10; // "Penalty (Length):"
    QLabel* lblPenalty1;
    QLabel* lblPenalty2;
    QLabel* Label7;  // "Time:"
    QLabel* lblTime;
    QLabel* Label6;  // "Period:"
    QLabel* lblPer;
    QLabel* lblTimeOut;

    QPushButton* cmdEdittime;
    QPushButton* cmdeditplayer1;
    QPushButton* cmdeditplayer2;
    QPushButton* cmdTimeOut;
    QPushButton* cmdEndTime;
    QPushButton* cmdCancel;
    QPushButton* cmdEnter;
    QWidget* Label2; // the hover area around the Enter button

    PointerAreas* pointer;
};

} // namespace tf
