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
// requests, and the window manager's answers follow.
::testing::AssertionResult run(const char* tool, const QStringList& args)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (QProcess::execute(program, args) == 0)
        return windowManagerCaughtUp();
    return ::testing::AssertionFailure() << tool << " " << args.join(' ').toStdString() << " failed";
}

QString idOf(const QWidget* w) { return QString::number(w->winId()); }

// Whether a mouse button came up over the control or a control inside it:
// the end of a click that reached it.
class ClickSeen : public QObject {
public:
    explicit ClickSeen(const QWidget* control) : control_(control) { qApp->installEventFilter(this); }
    ~ClickSeen() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && control_ && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            seen = seen || w == control_ || control_->isAncestorOf(w);
        }
        return false;
    }

    bool seen = false;

private:
    QPointer<const QWidget> control_;
};

} // namespace

::testing::AssertionResult click(QWidget* control, std::optional<QPoint> at)
{
    QPointer<QWidget> target = control;
    const std::string name = nameOf(control) + (control ? " of " + nameOf(control->window()) : "");
    const auto point = [&] { return target->mapToGlobal(at.value_or(target->rect().center())); };
    if (::testing::AssertionResult up = waitUntil(
            [&] { return target && target->isVisible() && upAt(target->window(), point()); },
            name + " up for a click");
        !up)
        return up;
    const QPoint p = point();
    ClickSeen click(target);
    if (::testing::AssertionResult clicked = clickAt(p); !clicked)
        return clicked;
    if (::testing::AssertionResult reached = waitUntil([&] { return click.seen; }, "the click reaching " + name);
        !reached)
        return reached << "; seen at " << p.x() << ", " << p.y() << ": " << nameOf(QApplication::topLevelAt(p));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult clickAt(const QPoint& point)
{
    // No --sync: it waits for the pointer to move, in vain when it is there already.
    return run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

::testing::AssertionResult typeInto(QWidget* box, const QString& text)
{
    if (::testing::AssertionResult holds = waitUntil(
            [box] { return QApplication::activeWindow() == box->window() && QApplication::focusWidget() == box; },
            nameOf(box) + " of " + nameOf(box->window()) + " holding the keyboard");
        !holds)
        return holds;
    return run("xdotool", {"type", text});
}

::testing::AssertionResult pressKeys(const QWidget* window, const QString& keys)
{
    if (window) {
        if (::testing::AssertionResult holds = takesTheKeyboard(window); !holds)
            return holds;
    }
    return run("xdotool", {"key", "--clearmodifiers", keys});
}

::testing::AssertionResult askToActivate(const QWidget* w) { return run("wmctrl", {"-i", "-a", idOf(w)}); }

::testing::AssertionResult askToChangeState(const QWidget* w, const QString& change)
{
    return run("wmctrl", {"-i", "-r", idOf(w), "-b", change});
}

} // namespace tf::test
