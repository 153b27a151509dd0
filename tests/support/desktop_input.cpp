/*
 * Drives real input on the virtual desktop through the xdotool and wmctrl tools, returning gtest
 * assertion results that carry the reason for a failure. Each public call first waits until its
 * window or control is ready for the input: up at the point, holding the keyboard, or managed on
 * the screen. It then runs the tool to its end and waits for the window manager to catch up. A
 * click also checks, with an application-wide event filter, that a button release reached the
 * control or a control inside it.
 */
#include "support/desktop_input.h"

#include "support/window_checks.h"
#include "support/window_manager.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <string>

namespace tf::test {

namespace {

// Runs a tool of the desktop to its end; by then the X server has taken its
// requests, and the window manager's answers follow. One that hangs is ended.
::testing::AssertionResult run(const char* tool, const QStringList& args)
{
    // Only for messages; the tool itself is started from the found executable with the arguments
    // kept apart.
    const std::string command = tool + (" " + args.join(' ').toStdString());
    QProcess process;
    // The tool's own output goes straight to the test's output instead of being held by QProcess.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStandardPaths::findExecutable(tool), args);
    if (!process.waitForFinished(kWindowManagerMs)) {
        // Waiting after the kill lets the process end before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        // Whole seconds, truncated by the integer division.
        return ::testing::AssertionFailure() << command << " did not finish within " << kWindowManagerMs / 1000
                                             << " s";
    }
    // A crash and a nonzero exit code both count as failures; a tool that succeeds still needs the
    // window manager to catch up.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << command << " failed";
    return windowManagerCaughtUp();
}

// The mouse's click at a point of the screen (global).
::testing::AssertionResult clickAtPoint(const QPoint& point)
{
    // No --sync: it waits for the pointer to move, in vain when it is there already.
    return run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// Waits until the window manager manages the window: shown and on the screen.
::testing::AssertionResult managed(const QWidget* w)
{
    // windowHandle is null until Qt makes the native window, so it is checked before isExposed.
    return waitUntil([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); },
        nameOf(w) + " on the screen");
}

// wmctrl's -i takes this numeric native window id; winId makes the native window if there is none
// yet.
QString idOf(const QWidget* w) { return QString::number(w->winId()); }

// Whether a mouse button came up over the control or a control inside it:
// the end of a click that reached it.
class ClickSeen : public QObject {
public:
    // A filter on qApp sees the events of every object, so a release on a child of the control is
    // seen too.
    explicit ClickSeen(const QWidget* control) : control_(control) { qApp->installEventFilter(this); }
    ~ClickSeen() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && control_ && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            seen = seen || w == control_ || control_->isAncestorOf(w);
        }
        // The filter only watches: the event still goes on to the control.
        return false;
    }

    bool seen = false;

private:
    // Becomes null if the control is deleted, so a release after that is not counted.
    QPointer<const QWidget> control_;
};

} // namespace

::testing::AssertionResult click(QWidget* control, std::optional<QPoint> at)
{
    QPointer<QWidget> target = control;
    const std::string name = nameOf(control) + (control ? " of " + nameOf(control->window()) : "");
    // Computed anew on each call, because the window may still move while it settles; the default
    // is the control's centre.
    const auto point = [&] { return target->mapToGlobal(at.value_or(target->rect().center())); };
    if (::testing::AssertionResult up = holdsOnceSettled(
            [&] { return target && target->isVisible() && upAt(target->window(), point()); },
            name + " up for a click");
        !up)
        return up;
    // Taken once, so the click and the failure message name the same spot.
    const QPoint p = point();
    // The filter is installed before the click, so the release cannot be missed.
    ClickSeen click(target);
    if (::testing::AssertionResult clicked = clickAtPoint(p); !clicked)
        return clicked;
    if (::testing::AssertionResult reached = waitUntil([&] { return click.seen; }, "the click reaching " + name);
        !reached)
        return reached << "; seen at " << p.x() << ", " << p.y() << ": " << nameOf(QApplication::topLevelAt(p));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult clickOnFrame(const QWidget* window, const QPoint& point)
{
    if (::testing::AssertionResult up = holdsOnceSettled(
            [&] {
                // The point must lie in the frame but outside the client area, that is, on the
                // title bar or the border.
                return upAt(window, window->geometry().center()) && window->frameGeometry().contains(point)
                    && !window->geometry().contains(point);
            },
            nameOf(window) + " in front, its frame at " + std::to_string(point.x()) + ", "
                + std::to_string(point.y()));
        !up)
        return up;
    return clickAtPoint(point);
}

::testing::AssertionResult typeInto(QWidget* box, const QString& text)
{
    if (::testing::AssertionResult holds = holdsOnceSettled(
            [box] { return holdsTheKeyboard(box->window()) && QApplication::focusWidget() == box; },
            nameOf(box) + " of " + nameOf(box->window()) + " holding the keyboard");
        !holds)
        return holds;
    return run("xdotool", {"type", text});
}

::testing::AssertionResult pressKeys(const QWidget* window, const QString& keys)
{
    if (!window)
        return ::testing::AssertionFailure() << "no window to press " << keys.toStdString() << " in";
    if (::testing::AssertionResult holds =
            holdsOnceSettled([window] { return holdsTheKeyboard(window); }, nameOf(window) + " holding the keyboard");
        !holds)
        return holds;
    // --clearmodifiers releases any modifiers held down while the keys are sent, so they do not
    // change the keys.
    return run("xdotool", {"key", "--clearmodifiers", keys});
}

::testing::AssertionResult askToActivate(const QWidget* w)
{
    if (::testing::AssertionResult up = managed(w); !up)
        return up;
    return run("wmctrl", {"-i", "-a", idOf(w)});
}

::testing::AssertionResult askToChangeState(const QWidget* w, const QString& change)
{
    if (::testing::AssertionResult up = managed(w); !up)
        return up;
    // change takes wmctrl's -b form, such as "add,maximized_vert".
    return run("wmctrl", {"-i", "-r", idOf(w), "-b", change});
}

} // namespace tf::test
