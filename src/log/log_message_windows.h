#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The clear confirmation of either log window.
class frmMessageClearDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmMessageClearDisplay(QWidget* parent = nullptr);
    QLabel* Label1;
    QPushButton* cmdClear;
    QPushButton* cmdCancel;
};

// The penalty-format help.
class frmPenaltyHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmPenaltyHelp(QWidget* parent = nullptr);
    QPushButton* cmdreset; // "Clear Last Entry to Reset"
    QPushButton* cmdOK;
};

// The red verification window: three text lines its callers set.
class frmverifyTimes : public QWidget {
    Q_OBJECT
public:
    explicit frmverifyTimes(QWidget* parent = nullptr);
    QLabel* Label2; // first line
    QLabel* label1; // second line
    QLabel* Label3; // third line
    QPushButton* cmdfixed;  // "&Have Repaired"
    QPushButton* cmdReturn; // "&OK"
    QPushButton* Command1;  // "&Hide"
};

} // namespace tf
