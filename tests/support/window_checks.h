#pragma once

#include "core/window_parts.h"
#include "support/wait.h"
#include "support/window_manager.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// What the window tests check on the program's windows: which are shown,
// which holds the keyboard, where they stand and how they are framed.
namespace tf::test {

// The program's shown window of this name, or null.
inline QWidget* shownWindow(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

// The same once the windows that unloaded themselves are gone.
inline QWidget* shownNow(const QString& objectName)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shownWindow(objectName);
}

// Whether the window comes to hold the keyboard once the window system's
// events are in.
[[nodiscard]] inline ::testing::AssertionResult takesTheKeyboard(const QWidget* w)
{
    if (!w)
        return ::testing::AssertionFailure() << "no window to take the keyboard";
    return waitUntil([w] { return QApplication::activeWindow() == w; }, nameOf(w) + " takes the keyboard");
}

// Whether the windows come up and stand still: each on the screen, and
// their frames where they were over two round trips through the window
// manager, so that its last word and the program's answer to it (a window
// centred again once framed) are in. Where they then stand is for the
// caller to check.
template <class Windows>
[[nodiscard]] ::testing::AssertionResult upAndStill(Windows windows, const std::string& what)
{
    std::vector<QRect> last;
    return holdsOnceSettled(
        [&] {
            std::vector<QRect> now;
            for (const QWidget* w : windows()) {
                if (!w->windowHandle() || !w->windowHandle()->isExposed())
                    return false;
                now.push_back(w->frameGeometry());
            }
            const bool still = now == last;
            last = std::move(now);
            return still;
        },
        what);
}

// Whether the window's frame stands in the middle of its screen, give or
// take its border and a pixel of rounding; a frame taller than the screen
// keeps its title bar on it, at the top.
inline ::testing::AssertionResult centredOnScreen(const QWidget* w)
{
    constexpr int kSlack = 3;
    const QRect frame = w->frameGeometry();
    const QRect area = w->screen()->availableGeometry();
    const QPoint off = frame.center() - area.center();
    const int offY = frame.height() > area.height() ? frame.top() - area.top() : off.y();
    if (std::abs(off.x()) <= kSlack && std::abs(offY) <= kSlack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " is off the middle by " << off.x()
                                         << ", " << offY;
}

// A window's name, size and place, as the checks report it.
inline std::string described(const QWidget* w, const QRect& r)
{
    return w->objectName().toStdString() + " " + std::to_string(r.width()) + " x " + std::to_string(r.height())
        + " at " + std::to_string(r.x()) + ", " + std::to_string(r.y());
}

// How the window passes the screen's free area, or empty when it keeps to
// it: its frame past the area, or what it shows asking for more room than
// the area has (a maximised window is held to the screen, but what it
// shows may still ask for more).
inline std::string pastTheScreen(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect screen = w->screen()->availableGeometry();
    std::string past;
    if (!screen.contains(frame))
        past = described(w, frame);
    const QSize least = w->minimumSizeHint();
    if (least.width() > screen.width() || least.height() > screen.height())
        past += (past.empty() ? "" : "; ") + described(w, QRect(w->pos(), least)) + " at the least";
    return past;
}

// The frame a window stands in: a title bar without buttons, or none.
enum class Frame { Titled, Frameless };

// Whether the window system puts a close, minimise or maximise button in
// the window's frame.
inline bool hasControlBoxButtons(const QWidget* w)
{
    return w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

// No close, minimise or maximise button, nor the system menu, in the
// window's frame, which is the one given.
inline void expectNoControlBox(const QWidget* w, Frame frame)
{
    const Qt::WindowFlags flags = w->windowFlags();
    const std::string name = w->objectName().toStdString();
    EXPECT_FALSE(hasControlBoxButtons(w)) << name;
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint) << name;
    if (frame == Frame::Frameless)
        EXPECT_TRUE(flags & Qt::FramelessWindowHint) << name;
    else
        EXPECT_TRUE((flags & Qt::CustomizeWindowHint) && (flags & Qt::WindowTitleHint)
            && !(flags & Qt::FramelessWindowHint))
            << name << ": else the window system adds its buttons";
}

// The window a box stands in front of, or null.
inline QWidget* ownerOf(const QWidget* box)
{
    const QWindow* parent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (parent && w->windowHandle() == parent)
            return w;
    return nullptr;
}

// No window stands over all the program's others: none stays on top, and a
// shown window has `owner`, the window it waits over, as its owner (null:
// it waits over none). A shown tool or dialog window always needs one: the
// window system would keep it over the whole program.
inline void expectInFrontOfItsOwnerOnly(const QWidget* w, const QWidget* owner)
{
    const std::string name = w->objectName().toStdString();
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint) << name << " stays on top of every window";
    if (!w->isVisible())
        return;
    const QWidget* actual = ownerOf(w);
    const auto nameOf = [](const QWidget* window) { return window ? window->objectName().toStdString() : "none"; };
    EXPECT_EQ(actual, owner) << name << " waits over " << nameOf(actual) << ", not over " << nameOf(owner);
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Tool || type == Qt::Dialog)
        EXPECT_NE(actual, nullptr) << name << " has no owner";
}

// The type a control is drawn in: its point size, weight, slant and,
// where it matters, the face the machine draws it with.
struct FontCase {
    std::string control;
    double points;
    bool bold;
    bool italic;
    const char* face = nullptr;
};

inline void expectFonts(const QWidget* window, const std::vector<FontCase>& cases)
{
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.control);
        const auto* control = window->findChild<const QWidget*>(QString::fromStdString(c.control));
        ASSERT_NE(control, nullptr);
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.points);
        EXPECT_EQ(control->font().bold(), c.bold);
        EXPECT_EQ(control->font().italic(), c.italic);
        if (c.face)
            EXPECT_EQ(control->fontInfo().family().toStdString(), c.face);
    }
}

// Return or the keypad's Enter, typed where the keyboard is.
inline void pressEnter(int key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointer<QWidget> focus = QApplication::focusWidget();
    ASSERT_NE(focus.data(), nullptr) << "no control holds the keyboard";
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &press);
    if (!focus) // the key closed its window for good
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &release);
}

// Whether every window shown is on the screen: the window system is done
// with the windows just shown. A window shown, hidden and shown again
// before that may be left off the screen.
inline bool shownWindowsUp()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed())
            return false;
    return true;
}

// Another window, active: the next showing has to take the keyboard back.
inline std::unique_ptr<QWidget> takeTheKeyboardElsewhere()
{
    // The windows just shown come forward once they are all on the screen;
    // let them, so that none of them takes the keyboard back later.
    EXPECT_TRUE(waitUntil([] { return shownWindowsUp() && !bringingToFront(); }, "the windows shown in front"));

    auto other = std::make_unique<QWidget>();
    other->setObjectName("elsewhere");
    other->show();
    EXPECT_TRUE(takesTheKeyboard(other.get()));
    return other;
}

} // namespace tf::test
