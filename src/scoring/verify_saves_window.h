#pragma once

#include "core/window_style.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace tf {

// The red warning shown when the shots and saves do not match the goals.
// Its handlers live in ShotsController; this class only lays the controls out.
class frmverifySaves : public QWidget {
    Q_OBJECT
public:
    explicit frmverifySaves(QWidget* parent = nullptr);

    ui::FittingLabel* Label1; // the check's message, a team's name in it
    QLabel* lblequation; // "SOG - Goals Scored = Saves."
    QFrame* Shape1;
    QLabel* Label3;      // "Caution..."
    QLabel* Label2;      // "Your data will NOT be SAVED if you "Ignore"."
    QPushButton* Command1; // "&Ignore"
    QPushButton* cmdReturn; // "&OK"
};

} // namespace tf
