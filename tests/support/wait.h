#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tf::test {

// Lets the window system's events arrive until `done` holds, for up to
// `msec` milliseconds; whether it came to hold. Activating a window and
// drawing it reach the program as such events, also offscreen.
template <class Condition>
bool waitFor(Condition done, int msec = 5000)
{
    QDeadlineTimer deadline(msec);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Lets the window system's events arrive for `msec` milliseconds: the time a
// window manager's late word about a window may take to come in.
inline void waitAMoment(int msec)
{
    QDeadlineTimer moment(msec);
    waitFor([&moment] { return moment.hasExpired(); });
}

} // namespace tf::test
