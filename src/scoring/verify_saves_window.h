#pragma once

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

    QLabel* Label1;      // the check's message
    QLabel* lblequation; // "SOG - Goals Scored = Saves."
    QFrame* Shape1;
    QLabel* Label3;      // "Caution..."
    QLabel* Label2;      // "Your data will NOT be SAVED if you "Ignore"."
    QPushButton* Command1; // "&Ignore"
    QPushButton* cmdReturn; // "&OK"
};

} // namespace tf
