#pragma once

#include "support/wait.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tf::test {

// The program's shown window of that name (those unloaded are gone first).
inline QWidget* shownWindow(const char* name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The window gets the keyboard once the window system's events are in.
inline bool becomesActive(QWidget* w)
{
    return waitFor([w] { return QApplication::activeWindow() == w; });
}

// The window's frame stands in the middle of the screen, give or take its
// border.
inline bool centred(const QWidget* w)
{
    const QPoint off = w->frameGeometry().center() - w->screen()->availableGeometry().center();
    return std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4;
}

} // namespace tf::test
