#pragma once

#include "core/window_style.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The question before a team leaves the list of teams.
class frmRemoveTeam : public QWidget {
    Q_OBJECT
public:
    explicit frmRemoveTeam(QWidget* parent = nullptr);
    ui::FittingLabel* Label1; // the question, written by the remove button
    QPushButton* cmdCancel;
    QPushButton* cmdRemoveTeam;
};

// The help page on naming teams.
class frmNameHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmNameHelp(QWidget* parent = nullptr);
    QPushButton* cmdExit;
};

// The hint "You Have Chosen:" with the chosen gender, age and level.
class frmVerifyTeams : public QWidget {
    Q_OBJECT
public:
    explicit frmVerifyTeams(QWidget* parent = nullptr);
    QLabel* lblGender;
    QLabel* lblAge;
    QLabel* lblLevel;
};

} // namespace tf
