#include "support/window_manager.h"

#include "core/window_parts.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

namespace tf::test {

namespace {

// The program's own connection to the X server, or null offscreen.
xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The question the window manager answers in turn, after all it was asked
// before: the frame it would give a window of ours that is never shown. It
// answers by setting the window's _NET_FRAME_EXTENTS, which the program's
// connection sees after every earlier answer of the manager.
class FrameQuestion : public QObject, public QAbstractNativeEventFilter {
public:
    // One for the program's run, found by name: it is no Qt meta-object of
    // its own.
    static FrameQuestion& on(xcb_connection_t* c)
    {
        if (auto* question = qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return *static_cast<FrameQuestion*>(question);
        return *new FrameQuestion(c);
    }

    int answers() const { return answers_; }

    void ask()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = request_;
        xcb_send_event(c_, 0, rootWindow(c_),
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (change->window == window_ && change->atom == answer_)
                ++answers_;
        }
        return false;
    }

private:
    explicit FrameQuestion(xcb_connection_t* c)
        : QObject(qApp), c_(c), window_(xcb_generate_id(c)), request_(atom(c, "_NET_REQUEST_FRAME_EXTENTS")),
          answer_(atom(c, "_NET_FRAME_EXTENTS"))
    {
        setObjectName(kName);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, rootWindow(c), 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        qApp->installNativeEventFilter(this);
    }

    static constexpr const char* kName = "windowManagerQuestion";
    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_atom_t request_;
    xcb_atom_t answer_;
    int answers_ = 0;
};

// The program's window with this X window id, or null.
QWidget* programWindowWithId(xcb_window_t id)
{
    if (id == XCB_WINDOW_NONE)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == id)
            return w;
    return nullptr;
}

// The program's window with this X window id, named; "none" for none.
std::string programWindow(xcb_window_t id)
{
    if (id == XCB_WINDOW_NONE)
        return "none";
    if (const QWidget* w = programWindowWithId(id))
        return nameOf(w);
    std::ostringstream other;
    other << "0x" << std::hex << id << ", not the program's";
    return other.str();
}

// The X window that the server gives the keys to.
xcb_window_t xFocusId(xcb_connection_t* c)
{
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    return reply ? reply->focus : XCB_WINDOW_NONE;
}

// The X window that the window manager holds active.
xcb_window_t managersActiveId(xcb_connection_t* c)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, rootWindow(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// The program's window that an X window of the screen is or frames (the
// window manager puts each in a frame of its own), or null.
const QWidget* programWindowIn(xcb_connection_t* c, xcb_window_t id, int depth = 0)
{
    if (const QWidget* w = programWindowWithId(id))
        return w;
    if (depth == 3)
        return nullptr;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
    if (!tree)
        return nullptr;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (const QWidget* w = programWindowIn(c, children[i], depth + 1))
            return w;
    return nullptr;
}

// The program's windows that the screen shows, the topmost first, as the X
// server stacks them: what a failure about what is seen where needs.
std::string stackedWindows(xcb_connection_t* c)
{
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow(c)), nullptr), &std::free);
    if (!tree)
        return "unknown";
    std::string stack;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (const QWidget* w = programWindowIn(c, children[i])) {
            const QRect r = w->geometry();
            std::ostringstream one;
            one << (stack.empty() ? "" : ", ") << nameOf(w) << " at " << r.x() << "," << r.y() << " "
                << r.width() << "x" << r.height() << (w->isMaximized() ? " maximised" : "");
            stack += one.str();
        }
    }
    return stack.empty() ? "none" : stack;
}

} // namespace

std::string nameOf(const QWidget* w)
{
    if (!w)
        return "none";
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

std::string whereTheKeyboardIs()
{
    const QWidget* focus = QApplication::focusWidget();
    std::string where = "the program's active window " + nameOf(QApplication::activeWindow());
    if (focus)
        where += " (focus on " + nameOf(focus) + ")";
    if (xcb_connection_t* c = xConnection())
        where = "the keyboard with " + programWindow(xFocusId(c)) + ", " + where
            + ", the window manager's active window " + programWindow(managersActiveId(c))
            + "; the screen shows, from the top: " + stackedWindows(c);
    return where;
}

::testing::AssertionResult windowManagerCaughtUp()
{
    xcb_connection_t* c = xConnection();
    if (!c) {
        QCoreApplication::processEvents();
        return ::testing::AssertionSuccess();
    }
    FrameQuestion& question = FrameQuestion::on(c);
    const int before = question.answers();
    question.ask();
    if (!waitFor([&] { return question.answers() > before; }, kWindowManagerMs))
        return ::testing::AssertionFailure() << "the window manager did not answer within " << kWindowManagerMs / 1000
                                             << " s; " << whereTheKeyboardIs();
    // Taking in the answers may have posted events of the program's own.
    QCoreApplication::processEvents();
    return ::testing::AssertionSuccess();
}

QWidget* managersActiveWindow()
{
    xcb_connection_t* c = xConnection();
    if (!c)
        return QApplication::activeWindow();
    return programWindowWithId(managersActiveId(c));
}

bool holdsTheKeyboard(const QWidget* w)
{
    if (!w || QApplication::activeWindow() != w || bringingToFront())
        return false;
    xcb_connection_t* c = xConnection();
    if (!c)
        return true;
    const xcb_window_t id = w->internalWinId();
    return id != XCB_WINDOW_NONE && xFocusId(c) == id && managersActiveId(c) == id;
}

bool upAt(const QWidget* w, const QPoint& point)
{
    const bool takesNoKeyboard = !w->isEnabled() || w->windowFlags() & Qt::WindowDoesNotAcceptFocus;
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() && !bringingToFront()
        && QApplication::topLevelAt(point) == w && (takesNoKeyboard || holdsTheKeyboard(w));
}

::testing::AssertionResult inFront(const QWidget* w)
{
    if (!w)
        return ::testing::AssertionFailure() << "no window to stand in front";
    return waitUntil([w] { return upAt(w, w->geometry().center()); }, nameOf(w) + " in front");
}

} // namespace tf::test
