#pragma once

#include "core/window_style.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tf {

class PointerAreas;

// The penalty entry window: one penalty, or each penalty of a pair. Its
// handlers live in PenaltyController; this class only lays the controls out.
class frmPenalties : public QWidget {
    Q_OBJECT
public:
    explicit frmPenalties(QWidget* parent = nullptr);

    QLabel* Label6; // "Penalties"
    QLabel* Label4; // "Expired Time"
    QLabel* Label1; // "Period"
    QLabel* Label2; // "Minutes"
    QLabel* Label3; // "Seconds"
    QListWidget* lstPer;
    QListWidget* lstGoalMin;
    QListWidget* lstGoalSec;
    QPushButton* cmdTimeCalculator;
    QListWidget* lstPenalty;

    QGroupBox* fraTeam; // "   Penalized Team  "
    ui::FittingOption* optVisitingTeam;
    ui::FittingOption* optHomeTeam;
    ui::FittingLabel* Label5; // the chosen side's name
    QLabel* Label7; // "Game Roster"
    QListWidget* lstPenPlayer;

    QGroupBox* fraType;
    QRadioButton* optMinor;
    QRadioButton* optMajor;
    QRadioButton* optDoubleMinor;
    QRadioButton* optCoincidMinors;
    QRadioButton* optCoincidMajors;
    QGroupBox* fraLength;
    QRadioButton* opt2Min;
    QRadioButton* opt5Min;
    QGroupBox* fraMisconduct;
    QRadioButton* optNone;
    QRadioButton* optAdd10Minutes;
    QRadioButton* optAddGameMC;
    QRadioButton* optAddGameDQ;
    QRadioButton* optAddGameEJ;

    QPushButton* cmdCancel;
    QPushButton* cmdTimeOut;
    QLabel* lblTimeOut;
    QPushButton* cmdEndTime;
    QPushButton* cmdReturn; // "&Enter"
    QTimer* timerKindPen;

    PointerAreas* pointer;

    QList<QRadioButton*> typeOptions() const;
    QList<QRadioButton*> extrasOptions() const;
};

} // namespace tf
