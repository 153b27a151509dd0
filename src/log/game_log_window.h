#pragma once

#include "log/log_grid_view.h"

namespace tf {

// The game log window: the main grid, full screen. Its handlers live in
// LogController.
class frmDisplay : public LogGridWindow {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget* parent = nullptr);

    QLabel* Label6; // hint area around cmdRetrieve
    QPushButton* cmdOverFlow;

signals:
    void pointerOver(QLabel* area);
    void pointerOverBackground();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace tf
