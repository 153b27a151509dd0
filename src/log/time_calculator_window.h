#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace tf {

// The time calculator: a scoreboard reading picked in two lists. Its
// handlers live in LogController.
class frmCalculateTime : public QWidget {
    Q_OBJECT
public:
    explicit frmCalculateTime(QWidget* parent = nullptr);

    QLabel* Label4; // "Scoreboard Time"
    QLabel* Label2; // "Minutes"
    QLabel* Label3; // "Seconds"
    QListWidget* lstGoalMin;
    QListWidget* lstGoalSec;
    QLabel* Label6;
    QLabel* Label8;
    QFrame* fraCalculate;
    QPushButton* cmdCalculate;
    QLabel* Label10; // "Based on a "
    QLabel* Label9;  // "<length> Minute Period"
    QPushButton* cmdShowLenPer;
    QPushButton* Command2; // "&Overtime Setup"
    QPushButton* cmdCancel;
    QPushButton* Command1; // "&Hide for Remainder of the Game"
    QPushButton* cmdAdvanceSeconds;
    QLabel* lblLenPeriod; // hidden: the period length, "17:00"
    QLabel* lblPeriod;    // hidden: the period label

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
