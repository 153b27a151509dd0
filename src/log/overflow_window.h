#pragma once

#include "log/log_grid_view.h"

namespace tf {

// The overflow window: the overflow grid in a window in front of the game
// log. Its handlers live in LogController.
class frmOverFlow : public LogGridWindow {
    Q_OBJECT
public:
    explicit frmOverFlow(QWidget* parent = nullptr);

    QLabel* Label6; // black on black
    QPushButton* cmdShowDisplay;

signals:
    void pointerOverHintArea();
    void pointerOverReturn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tf
