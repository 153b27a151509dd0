#pragma once

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

class QWidget;

// The scorekeeper's mouse and keyboard on the virtual desktop (xdotool), and
// the window manager asked as a pager asks it (wmctrl). Each step first
// waits for what receives it, settled (see holdsOnceSettled: windows the
// program brings in front pass the keyboard from one to the next as the
// manager takes its requests in), and returns once the window manager has
// answered it, so that no step runs ahead of the manager. A tool that does
// not finish within the window manager's time is ended, and the step fails.
namespace tf::test {

// A click on the control, at `at` in its own coordinates (its middle by
// default), once its window is up for it (see upAt); whether the click
// reached the control.
[[nodiscard]] ::testing::AssertionResult click(QWidget* control, std::optional<QPoint> at = {});

// A click at a point (global) of the window's frame, such as one of its
// buttons, which the window manager draws and takes: once the window is in
// front and its frame holds the point. The caller waits for what it shows.
[[nodiscard]] ::testing::AssertionResult clickOnFrame(const QWidget* window, const QPoint& point);

// Types the text on the keyboard, key by key, once the box holds it: the
// focus in a window that holds the keyboard (see holdsTheKeyboard).
[[nodiscard]] ::testing::AssertionResult typeInto(QWidget* box, const QString& text);

// Presses keys on the keyboard, as xdotool names them ("Return",
// "alt+F4"), once `window` holds it (see holdsTheKeyboard): the program's
// active window, the X server's focus and the window manager's active
// window, which takes the keys the manager handles ("alt+F4", "alt+Tab")
// and acts on it.
[[nodiscard]] ::testing::AssertionResult pressKeys(const QWidget* window, const QString& keys);

// Asks the window manager to activate the window, as a pager does; it may
// refuse.
[[nodiscard]] ::testing::AssertionResult askToActivate(const QWidget* w);

// Asks the window manager to change the window's state, as a pager does
// (wmctrl's -b: "remove,maximized_vert,maximized_horz").
[[nodiscard]] ::testing::AssertionResult askToChangeState(const QWidget* w, const QString& change);

} // namespace tf::test
