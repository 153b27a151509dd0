#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The prompt between the two penalties of a pair.
class frmMessageBox1 : public QWidget {
    Q_OBJECT
public:
    explicit frmMessageBox1(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* cmdOK;
};

// The instruction box a pair kind opens: its title and two instructions.
class frmCoincidentalPenalties : public QWidget {
    Q_OBJECT
public:
    explicit frmCoincidentalPenalties(QWidget* parent = nullptr);

    QLabel* Label3; // title
    QLabel* Label2; // upper instruction
    QLabel* Label1; // lower instruction
    QPushButton* Command1; // "&OK"
};

} // namespace tf
