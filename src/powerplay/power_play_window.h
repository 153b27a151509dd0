#pragma once

#include "core/window_style.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tf {

// The penalties and power plays of both sides: counts in labels, the two
// power-play figures of each side in boxes the scorekeeper may overwrite.
class frmPowerPlays : public QWidget {
    Q_OBJECT
public:
    explicit frmPowerPlays(QWidget* parent = nullptr);

    QLabel* Label9;               // title
    ui::FittingLabel* Label1;     // home team name
    ui::FittingLabel* Label2;     // visiting team name
    QLabel* lblHPen;
    QLabel* lblVPen;
    QLabel* lblHPenMin;
    QLabel* lblVPenMin;
    QLineEdit* txtHAttptPP;
    QLineEdit* txtVAttptPP;
    QLineEdit* txthomePPTime;
    QLineEdit* txtvisitingPPTime;
    QLabel* lblHPPG;
    QLabel* lblVPPG;
    QLabel* lblHSHG;
    QLabel* lblVSHG;
    QLabel* lblHENG;
    QLabel* lblVENG;
    QLabel* Label34;              // hint about negative times
    QLabel* Label31;              // "Automatically Saved"
    QPushButton* cmdChronology;   // "Go To &Game Log"
    QPushButton* cmdReturn;       // "&Return to Main Menu"
    QPushButton* cmdCalculate;    // hidden: pressed from code
    QPushButton* cmdClear;        // hidden: pressed from code
    QGroupBox* fraOvertime;       // hidden: "Overtime Game?"
    QRadioButton* optYesOT;
    QRadioButton* optNoOT;
    QGroupBox* fraAutoGoalieTimes; // hidden: the automatic calculator question
    QLabel* Label37;
    QRadioButton* optmppyes;
    QRadioButton* optmppno;

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The notice shown when the game log holds no entry.
class frmGorP : public QWidget {
    Q_OBJECT
public:
    explicit frmGorP(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* Command1; // "&OK"
};

} // namespace tf
