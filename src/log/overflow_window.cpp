/*
 * Builds the overflow window on the shared log window frame and adds a hide button and a
 * black-on-black label at the left of its button row. An event filter turns the pointer entering
 * or moving over the return button or its hint area into two separate signals.
 */
#include "log/overflow_window.h"

#include "core/window_parts.h"
#include "core/window_style.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace tf {

frmOverFlow::frmOverFlow(QWidget* parent)
    : LogGridWindow("frmOverFlow", "Game Log Overflow", "&Clear Overflow", "Clear &Unsaved Entries", parent)
{
    setWindowFlags(titledWithoutButtons(Qt::Tool));
    cmdShowDisplay = ui::button(this, "cmdShowDisplay", "&Hide Overflow", ui::kLightBlue, 12);
    Label6 = ui::label(this, "Label6", 10, ui::kBlack);
    Label6->setObjectName("Label6");
    placeButtons({cmdShowDisplay, cmdClear, cmdRetrieve, Label6});
    // Mouse tracking makes MouseMove events reach the filter without a button held.
    cmdReturn->setMouseTracking(true);
    Label7->installEventFilter(this);
    cmdReturn->installEventFilter(this);
    resize(1180, 760);
}

bool frmOverFlow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == Label7)
            emit pointerOverHintArea();
        else if (watched == cmdReturn)
            emit pointerOverReturn();
    }
    // No event is consumed here: each one goes on to the base filter, so the watched widgets still
    // handle it.
    return QWidget::eventFilter(watched, event);
}

} // namespace tf
