#pragma once

#include <QWidget>

class QPushButton;

namespace tf {

// The start-up question: continue the game on file or begin a new one.
class frmClear : public QWidget {
    Q_OBJECT
public:
    explicit frmClear(QWidget* parent = nullptr);

    QPushButton* cmdNo;  // "&Continue  Game..."
    QPushButton* cmdYes; // "Begin a &New Game"
};

} // namespace tf
