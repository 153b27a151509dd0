#pragma once

#include "support/wait.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tf::test {

// The frame a window stands in: a title bar without buttons, or none.
enum class Frame { Titled, Frameless };

// No close, minimise or maximise button in the window's frame.
inline void expectNoControlBox(const QWidget* w, Frame frame)
{
    const Qt::WindowFlags flags = w->windowFlags();
    const std::string name = w->objectName().toStdString();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << name;
    if (frame == Frame::Frameless)
        EXPECT_TRUE(flags & Qt::FramelessWindowHint) << name;
    else
        EXPECT_TRUE((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint)
            && !(flags & Qt::FramelessWindowHint))
            << name;
}

// Whether the window stands in the middle of its screen, give or take its
// frame's few pixels.
inline bool isCentred(const QWidget* w)
{
    constexpr int kSlack = 5;
    const QPoint offset = w->frameGeometry().center() - w->screen()->availableGeometry().center();
    return std::abs(offset.x()) <= kSlack && std::abs(offset.y()) <= kSlack;
}

// The program's shown window of this name, or null.
inline QWidget* shownWindow(const char* objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

// Whether the window comes to hold the keyboard.
inline bool becomesActive(const QWidget* w)
{
    return waitFor([w] { return QApplication::activeWindow() == w; });
}

} // namespace tf::test
