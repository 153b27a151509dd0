#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace tf::test {

// A key as the keyboard sends it: to the widget that has the focus, or the
// active window, wherever the window system put them.
inline void pressFocused(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(receiver, nullptr);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(receiver, &event);
}

} // namespace tf::test
