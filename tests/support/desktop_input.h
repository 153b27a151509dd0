#pragma once

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

class QWidget;

// The scorekeeper's mouse and keyboard on the virtual desktop (xdotool), and
// the window manager asked as a pager asks it (wmctrl). Each step first
// waits for the window it acts on, and returns once the window manager has
// answered it, so that no step runs ahead of the manager.
namespace tf::test {

// A click on the control, at `at` in its own coordinates (its middle by
// default), once its window is up for it (see upAt); whether the click
// reached the control.
::testing::AssertionResult click(QWidget* control, std::optional<QPoint> at = {});

// A click at a point of the screen (global), such as a button of a window's
// frame, which the window manager draws; the caller waits for what it shows.
::testing::AssertionResult clickAt(const QPoint& point);

// Types the text on the keyboard, key by key, once the box holds it.
::testing::AssertionResult typeInto(QWidget* box, const QString& text);

// Presses keys on the keyboard, as xdotool names them ("Return",
// "alt+F4"), once `window` holds it; null, for keys that the window manager
// takes wherever the keyboard is ("alt+Tab").
::testing::AssertionResult pressKeys(const QWidget* window, const QString& keys);

// Asks the window manager to activate the window, as a pager does; it may
// refuse.
::testing::AssertionResult askToActivate(const QWidget* w);

// Asks the window manager to change the window's state, as a pager does
// (wmctrl's -b: "remove,maximized_vert,maximized_horz").
::testing::AssertionResult askToChangeState(const QWidget* w, const QString& change);

} // namespace tf::test
