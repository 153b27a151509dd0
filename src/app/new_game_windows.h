#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tf {

// The first question of a new game: clear the previous game or keep it.
class frmNewGame : public QWidget {
    Q_OBJECT
public:
    explicit frmNewGame(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* cmdClear;
    QPushButton* cmdNotClear;
};

// The second question, asked before the previous game is cleared.
class frmVerifyClearGame : public QWidget {
    Q_OBJECT
public:
    explicit frmVerifyClearGame(QWidget* parent = nullptr);

    QWidget* Shape1; // the yellow box with its red border
    QLabel* Label1;
    QPushButton* cmdYes;
    QPushButton* cmdNotClear;
};

} // namespace tf
