#pragma once

#include <QString>

#include <memory>

namespace tf::test {

// A virtual X server of 1366 x 768 with a small window manager on it, for
// the tests that need what the offscreen platform hides: stacking, window
// activation, frames and the window manager's close requests. The tests
// drive it with xdotool and wmctrl, without which it is not started.
class VirtualDesktop {
public:
    // Starts both, or returns null with the reason when either or a tool is
    // missing, or either does not come up.
    static std::unique_ptr<VirtualDesktop> start(QString& whyNot);
    // Ends both, with whatever they started, within seconds, whatever they
    // do with the request to end.
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    const QString& display() const { return display_; }

    // Why the desktop tests are skipped in this run; empty when it is up.
    static QString& unavailable();

private:
    VirtualDesktop() = default;
    QString display_;
    int server_ = 0;  // process ids
    int manager_ = 0;
};

} // namespace tf::test
