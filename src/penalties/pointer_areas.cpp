#include "penalties/pointer_areas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tf {

namespace {

// Plain boxes and drawn panels hold no control of their own.
bool letsPointerThrough(const QWidget* widget)
{
    const char* kind = widget->metaObject()->className();
    return qstrcmp(kind, "QWidget") == 0 || qstrcmp(kind, "QFrame") == 0;
}

} // namespace

PointerAreas::PointerAreas(QWidget* window, QList<QWidget*> hoverAreas)
    : QObject(window), window_(window), areas_(std::move(hoverAreas))
{
    QList<QWidget*> watched = window->findChildren<QWidget*>();
    watched.prepend(window);
    for (QWidget* widget : watched) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

bool PointerAreas::eventFilter(QObject* watched, QEvent* event)
{
    // A drag belongs to the control it began on.
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType()
        || static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    while (widget != window_ && !areas_.contains(widget) && letsPointerThrough(widget) && widget->parentWidget())
        widget = widget->parentWidget();
    if (areas_.contains(widget))
        emit overArea(widget);
    else if (widget == window_)
        emit overBareSurface();
    // Handled here: the movement reaches neither what lies behind nor the window.
    return true;
}

QWidget* hoverArea(QWidget* parent, const char* name)
{
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    return area;
}

} // namespace tf
