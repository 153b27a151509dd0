#include "core/window_parts.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tf {

void showCentred(QWidget* w)
{
    if (QScreen* screen = w->screen()) {
        QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    w->show();
    w->raise();
    w->activateWindow();
}

void showFittedCentred(QWidget* w)
{
    w->adjustSize();
    showCentred(w);
}

QFrame* onRedPanel(QWidget* parent, const char* panelName, QPushButton* button)
{
    auto* red = new QFrame(parent);
    red->setObjectName(panelName);
    red->setStyleSheet(QString("QFrame#%1 { background: rgb(255,0,0); }").arg(panelName));
    auto* layout = new QVBoxLayout(red);
    layout->setContentsMargins(10, 10, 10, 10);
    button->setParent(red);
    layout->addWidget(button);
    return red;
}

int rowsHeight(const QListWidget* list, int rows)
{
    int row = list->fontMetrics().height() + 2;
    return rows * row + 2 * list->frameWidth() + 4;
}

} // namespace tf
