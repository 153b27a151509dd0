#pragma once

#include "support/wait.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace tf::test {

// The program's window of that name on the screen now: the windows that
// were unloaded are gone first.
inline QWidget* shownNow(const char* name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// The window comes to hold the keyboard once the window system's events
// are in.
inline bool takesTheKeyboard(QWidget* w)
{
    return waitFor([w] { return QApplication::activeWindow() == w; });
}

// The window's frame stands in the middle of the screen, give or take its
// border, along each side of the screen that it fits in.
inline bool centredOnScreen(const QWidget* w)
{
    constexpr int kSlack = 4;
    const QRect frame = w->frameGeometry();
    const QRect area = w->screen()->availableGeometry();
    const QPoint off = frame.center() - area.center();
    return (frame.width() > area.width() || std::abs(off.x()) <= kSlack)
        && (frame.height() > area.height() || std::abs(off.y()) <= kSlack);
}

} // namespace tf::test
