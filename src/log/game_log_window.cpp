/*
 * Builds the frameless game log window on LogGridWindow, adding a hidden overflow button and a
 * hint area around the retrieve button. Pointer movement is turned into signals: over one of three
 * hint labels it reports that label, and over the window itself it reports the background.
 */
#include "log/game_log_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace tf {

frmDisplay::frmDisplay(QWidget* parent)
    : LogGridWindow("frmDisplay", "Game Log", "&Clear Game Log", "Clear Last &Unsaved Entry", parent)
{
    setWindowFlags(frameless());
    setMouseTracking(true);
    cmdOverFlow = ui::button(this, "cmdOverFlow", "&Show Overflow", ui::kLightBlue, 12);
    cmdOverFlow->setVisible(false);
    Label6 = hintAreaAround(this, "Label6", cmdRetrieve, 8);
    placeButtons({cmdOverFlow, cmdClear, Label6});
    // Only these three labels are watched, which is what lets eventFilter cast watched to QLabel.
    for (QLabel* area : {Label4, Label6, Label7})
        area->installEventFilter(this);
}

bool frmDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        emit pointerOver(static_cast<QLabel*>(watched));
    return QWidget::eventFilter(watched, event);
}

void frmDisplay::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerOverBackground();
    QWidget::mouseMoveEvent(event);
}

} // namespace tf
