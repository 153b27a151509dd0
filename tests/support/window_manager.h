#pragma once

#include "support/wait.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <string>

class QPoint;
class QWidget;

// What the tests that draw windows wait for from the window manager (on the
// virtual desktop; offscreen, from the platform that stands in for it), and
// what a failed wait says: where the keyboard was.
namespace tf::test {

// How long a test waits for a window manager before it fails: long enough
// for one slowed by a build running beside it. A wait ends as soon as what
// it waits for comes, so the bound never paces a test.
inline constexpr int kWindowManagerMs = 20000;

// A window's name as a failure names it: its object name, else its class.
std::string nameOf(const QWidget* w);

// Where the keyboard is, for a failure to say: the window the X server
// gives the keys to, the program's active window with the control that has
// the focus, and the window the manager holds active (the program's
// active window alone, offscreen), and on the virtual desktop the
// program's windows as the screen stacks them.
std::string whereTheKeyboardIs();

// A round trip through the window manager: once it returns, the manager has
// answered every request the program and the test made before it, and the
// program has taken in the answers. Offscreen, the pending events are taken
// in.
[[nodiscard]] ::testing::AssertionResult windowManagerCaughtUp();

// The program's window that the window manager holds active, or null
// (offscreen, where no manager stands apart: the program's active window).
QWidget* managersActiveWindow();

// Whether the keys typed now go to the window: it is the program's active
// window, no window of the program still waits to come in front (and take
// the keyboard from it), and, on the virtual desktop, it is also the window
// the X server gives the keys to and the one the window manager holds
// active, which takes the keys the manager handles itself (Alt+F4,
// Alt+Tab). The program hears of an activation before the manager has made
// it its own.
bool holdsTheKeyboard(const QWidget* w);

// Waits for `done` as long as a window manager may take; a failure says
// what did not come and where the keyboard was.
template <class Condition>
[[nodiscard]] ::testing::AssertionResult waitUntil(Condition done, const std::string& what)
{
    if (waitFor(done, kWindowManagerMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": not within " << kWindowManagerMs / 1000 << " s; "
                                         << whereTheKeyboardIs();
}

// Whether `holds` still holds once the window manager has answered what
// was asked of it and what the program asked again on its answers: it has
// to hold over two round trips through the manager running. For what a
// late word of the manager could undo.
template <class Condition>
[[nodiscard]] ::testing::AssertionResult holdsOnceSettled(Condition holds, const std::string& what)
{
    QDeadlineTimer deadline(kWindowManagerMs);
    for (int roundTrips = 0; roundTrips < 2;) {
        if (!waitFor(holds, static_cast<int>(deadline.remainingTime())))
            return ::testing::AssertionFailure() << what << ": not settled within " << kWindowManagerMs / 1000
                                                 << " s; " << whereTheKeyboardIs();
        if (::testing::AssertionResult answered = windowManagerCaughtUp(); !answered)
            return answered;
        roundTrips = holds() ? roundTrips + 1 : 0;
    }
    return ::testing::AssertionSuccess();
}

// Whether the window is up for a click at `point` (global) now: shown, on
// the screen, seen there, no window of the program waiting to come in front
// of it, and holding the keyboard (see holdsTheKeyboard) unless it takes
// none (disabled, as the backdrop, or never focused).
bool upAt(const QWidget* w, const QPoint& point);

// Whether the window comes in front: up for a click at its middle.
[[nodiscard]] ::testing::AssertionResult inFront(const QWidget* w);

} // namespace tf::test
