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

// The goal entry window: who scored, when and how. Its handlers live in
// ScoringController; this class only lays the controls out.
class frmGoal : public QWidget {
    Q_OBJECT
public:
    explicit frmGoal(QWidget* parent = nullptr);

    QLabel* lblTitle; // "Goal"
    ui::FittingOption* optHomeTeam;
    ui::FittingOption* optVisitingTeam;

    QListWidget* lstPer;
    QListWidget* lstGoalMin;
    QListWidget* lstGoalSec;
    QListWidget* lstGoal;
    QListWidget* lstAssist1;
    QListWidget* lstAssist2;

    QGroupBox* fraGoalType;
    QRadioButton* optES;
    QRadioButton* optPP;
    QRadioButton* optSH;
    QRadioButton* optEN;
    QRadioButton* optSHEN;
    QRadioButton* optPS;

    QPushButton* cmdAutoCalcTime;
    QPushButton* Command1; // "Reset &Scoring"
    QPushButton* cmdReturn; // "&Enter"
    QPushButton* cmdCancel;
    QPushButton* cmdEndTime;
    QPushButton* cmdTimeOut;
    QLabel* lblTimeOut;

    QTimer* Flasher;

    // The six goal type options in their order on the window.
    QList<QRadioButton*> goalTypeOptions() const;

signals:
    void backgroundMouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
