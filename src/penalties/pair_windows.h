#pragma once

#include "core/window_style.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The prompt between the two penalties of a pair.
class frmMessageBox1 : public QWidget {
    Q_OBJECT
public:
    explicit frmMessageBox1(QWidget* parent = nullptr);

    ui::FittingLabel* Label1; // the home team's name in it, with some kinds
    QPushButton* cmdOK;
};

// The instruction box a pair kind opens: its title and two instructions.
class frmCoincidentalPenalties : public QWidget {
    Q_OBJECT
public:
    explicit frmCoincidentalPenalties(QWidget* parent = nullptr);

    QLabel* Label3; // title
    ui::FittingLabel* Label2; // upper instruction, with the visitors' name
    ui::FittingLabel* Label1; // lower instruction, with the home team's name
    QPushButton* Command1; // "&OK"
};

} // namespace tf
