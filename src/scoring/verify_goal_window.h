#pragma once

#include "core/window_style.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The goal confirmation: the goal in large type before it is written.
// Its handlers live in ScoringController; this class only lays the controls out.
class frmVerifyGoal : public QWidget {
    Q_OBJECT
public:
    explicit frmVerifyGoal(QWidget* parent = nullptr);

    QLabel* Label11; // "Scoring For:"
    QLabel* Label8;  // "Team:"
    ui::FittingLabel* lblTeam;
    QLabel* Label9;  // "Goal Scorer:"
    ui::FittingLabel* lblScorer;
    QLabel* Label12; // "Goal(s) in this game:"
    QLabel* lblNumGoals;
    QLabel* Label5;  // "Goals Scored This Season (Optional):"
    QLabel* lblSeasonTotal;
    QLabel* Label10; // "Assist #1:"
    ui::FittingLabel* lblAssist1;
    QLabel* Label3;  // "Assist(s) in this game:"
    QLabel* lblAssists1;
    QLabel* Label2;  // "Assist #2:"
    ui::FittingLabel* lblAssist2;
    QLabel* Label4;  // "Assist(s) in this game:"
    QLabel* lblAssists2;
    QLabel* Label1;  // "Goal Type:"
    QLabel* lblGoalType;
    QLabel* Label7;  // "Time:"
    QLabel* lblTime;
    QLabel* Label6;  // "Period:"
    QLabel* lblPer;
    QLabel* Image1;  // hat trick, boys' and men's games
    QLabel* Image2;  // hat trick, girls' and women's games

    QPushButton* cmdEnter;
    QPushButton* cmdEdit;
    QPushButton* cmdCancel;
    QPushButton* cmdEndTime;
    QPushButton* cmdTimeOut;
    QLabel* lblTimeOut;

signals:
    void enterHovered(); // the pointer over the Enter button's area
    void backgroundMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
