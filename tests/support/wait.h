#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace tf::test {

// Lets the window system's events arrive until `done` holds, for up to
// `msec` milliseconds; whether it came to hold. Activating a window and
// drawing it reach the program as such events, also offscreen. `done` is
// asked again after every batch of events, and every few milliseconds for
// what comes without one (a file, a reply asked of the X server).
template <class Condition>
[[nodiscard]] bool waitFor(Condition done, int msec = 5000)
{
    QDeadlineTimer deadline(msec);
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace tf::test
