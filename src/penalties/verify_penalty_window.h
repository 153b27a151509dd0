#pragma once

#include "core/window_style.h"

#include <QWidget>

class QFrame;
class QGridLayout;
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
    ui::FittingLabel* lblPlayer1;
    ui::FittingLabel* lblPlayer2;
    QLabel* Label10; // "Penalty (Length):"
    QLabel* lblPenalty1;
    QLabel* lblPenalty2;
    QLabel* Label7;  // "Time:"
    QLabel* lblTime;
    QLabel* Label6;  // "Period:"
    QLabel* lblPer;
    QLabel* lblTimeOut;

    QPushButton* cmdEdittime;
    ui::FittingButton* cmdeditplayer1; // "Edit <player>'s Penalty"
    ui::FittingButton* cmdeditplayer2;
    QPushButton* cmdTimeOut;
    QPushButton* cmdEndTime;
    QPushButton* cmdCancel;
    QPushButton* cmdEnter;
    QWidget* Label2; // the hover area around the Enter button

    PointerAreas* pointer;

    // A penalty alone, with no second line, takes the room of the second's
    // column as well.
    void showAlone(bool alone);

private:
    QGridLayout* lines_;
};

} // namespace tf
