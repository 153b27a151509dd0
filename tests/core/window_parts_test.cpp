/*
 * Checks the window helpers in core/window_parts. An application-wide filter turns Enter into a
 * button press, and closeActsAs sends a close request to a way-back button or callable.
 * serveWindow and UnownedWindowsWaitOver set a window's transient parent, and stayBehind makes a
 * backdrop that, when clicked, puts the windows over it back in front. A filter brings back
 * minimised windows that have no minimise button, and the frame flags leave out control-box
 * buttons. Key and mouse input goes straight in with QApplication::sendEvent, and the results are
 * read from the clicks each Window records.
 */
#include "core/window_parts.h"
#include "support/wait.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tf {
namespace {

// A plain window with two buttons and a box, and what was pressed.
struct Window {
    // Declared first so it is built before the children below take it as their parent, since
    // members are built in declaration order; as their parent it also deletes them.
    QWidget window;
    QPushButton* first = new QPushButton("&First", &window);
    QPushButton* second = new QPushButton("&Second", &window);
    QLineEdit* box = new QLineEdit(&window);
    QPlainTextEdit* lines = new QPlainTextEdit(&window);
    // Holds one name per click, in click order, filled by the connections made in the constructor.
    QStringList pressed;

    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        // The casts give the braced list a single element type, QWidget*, so the range-for can
        // deduce it.
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(box),
                 static_cast<QWidget*>(lines)})
            layout->addWidget(w);
        QObject::connect(first, &QPushButton::clicked, [this] { pressed << "first"; });
        QObject::connect(second, &QPushButton::clicked, [this] { pressed << "second"; });
        // Shown at once, so the closing and hiding checks start from a visible window.
        window.show();
    }
};

// Sends the key press straight to `receiver`, not to whichever widget has focus, so the test picks
// the target; filters installed on qApp see it first. `autoRepeat` marks a held key.
void press(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &event);
}

class EnterKey : public ::testing::Test {
protected:
    // Installed on qApp in SetUp, so every Enter in each test of this fixture passes through it.
    EnterPressesButtons filter;
    void SetUp() override { qApp->installEventFilter(&filter); }
};

TEST_F(EnterKey, PressesTheFocusedButtonOrElseTheWindowsDefault)
{
    Window w;
    // Return on a button and keypad Enter, which carries KeypadModifier, both press the button
    // they reach, giving the order second, then first.
    press(w.second, Qt::Key_Return);
    press(w.first, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.pressed, QStringList({"second", "first"}));

    w.pressed.clear();
    // The line edit's window has no default button yet, so Enter presses nothing.
    press(w.box, Qt::Key_Return);
    EXPECT_TRUE(w.pressed.isEmpty()) << "no default button named";
    setDefaultButton(&w.window, w.second);
    press(w.box, Qt::Key_Return);
    press(w.first, Qt::Key_Return);
    EXPECT_EQ(w.pressed, QStringList({"second", "first"})) << "a focused button wins over the default";

    w.pressed.clear();
    // A QPlainTextEdit given Return inserts a line break, so its text becomes one newline and no
    // button is pressed.
    press(w.lines, Qt::Key_Return);
    EXPECT_EQ(w.lines->toPlainText(), "\n") << "a box of many lines keeps its Enter";
    EXPECT_TRUE(w.pressed.isEmpty());
}

TEST_F(EnterKey, AHeldKeyADisabledButtonAndOtherKeysPressNothing)
{
    Window w;
    // A held-key repeat, Return with Ctrl and a key other than Enter each press nothing; so does
    // Return on a disabled button below.
    press(w.first, Qt::Key_Return, Qt::NoModifier, true);
    press(w.first, Qt::Key_Return, Qt::ControlModifier);
    press(w.first, Qt::Key_A);
    w.second->setEnabled(false);
    press(w.second, Qt::Key_Return);
    EXPECT_TRUE(w.pressed.isEmpty());
}

TEST(CloseRequest, ActsAsTheWayBackWhichHidesOrKeepsTheWindow)
{
    Window w;
    // Connected after the constructor's own connection, so a click first records "first" and then
    // hides the window.
    QObject::connect(w.first, &QPushButton::clicked, [&w] { w.window.hide(); });
    closeActsAs(&w.window, w.first);

    w.first->setEnabled(false);
    // With the way-back button disabled, close returns false and the window stays shown.
    EXPECT_FALSE(w.window.close()) << "a disabled way back refuses";
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_TRUE(w.pressed.isEmpty());

    w.first->setEnabled(true);
    w.window.close();
    EXPECT_EQ(w.pressed, QStringList({"first"}));
    EXPECT_FALSE(w.window.isVisible());
    // The window is already hidden, so a second close clicks nothing more.
    w.window.close();
    EXPECT_EQ(w.pressed, QStringList({"first"})) << "a hidden window has nothing to leave";

    Window refusing;
    // The way back here is a callable that does not hide the window: it runs once, and close still
    // returns false.
    closeActsAs(&refusing.window, [&refusing] { refusing.pressed << "asked"; });
    EXPECT_FALSE(refusing.window.close());
    EXPECT_TRUE(refusing.window.isVisible()) << "a way back that refuses keeps the window";
    EXPECT_EQ(refusing.pressed, QStringList({"asked"}));
}

TEST(ServedBox, StandsInFrontOfItsOwnerOnlyAndGoesWithIt)
{
    QWidget owner, other, box;
    box.setWindowFlags(frameless(Qt::Tool));
    owner.show();
    other.show();
    // Set before the box is shown; the transient parent checked below is the owner's window
    // handle.
    serveWindow(&box, &owner);
    box.show();
    EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
    other.hide();
    EXPECT_TRUE(box.isVisible());
    owner.hide();
    // Hiding the owner hides the served box, while hiding the other window left it shown.
    EXPECT_FALSE(box.isVisible());

    // Moved to another window, it no longer follows the first.
    owner.show();
    other.show();
    box.show();
    // Serving another window while the box is shown moves its transient parent to that window.
    serveWindow(&box, &other);
    EXPECT_EQ(box.windowHandle()->transientParent(), other.windowHandle());
    owner.hide();
    EXPECT_TRUE(box.isVisible());
    other.hide();
    EXPECT_FALSE(box.isVisible());
}

// Counts the times a window is hidden.
struct Hides : QObject {
    explicit Hides(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds one for each Hide event; returning false passes every event on to the window.
        count += event->type() == QEvent::Hide;
        return false;
    }
};

TEST(UnownedWindow, GetsItsOwnerAsItIsShownWithoutBeingHiddenAgain)
{
    QWidget owner, box;
    // The filter calls this to learn the owner when the box is shown.
    UnownedWindowsWaitOver filter([&owner] { return &owner; });
    box.setWindowFlags(titledWithoutButtons(Qt::Tool));
    box.installEventFilter(&filter);
    owner.show();
    Hides hides(&box);
    box.show();
    EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
    // The owner is in place when the box is first shown, so no hide is needed.
    EXPECT_EQ(hides.count, 0);
    EXPECT_TRUE(box.isVisible());

    // Moved to another owner while shown, the window system learns it anew.
    QWidget other;
    other.show();
    // Changing owners while the box is shown costs exactly one hide, and the box ends up visible.
    waitOver(&box, &other);
    EXPECT_EQ(box.windowHandle()->transientParent(), other.windowHandle());
    EXPECT_EQ(hides.count, 1);
    EXPECT_TRUE(box.isVisible());
}

TEST(BackdropWindow, ClickedItSendsTheWindowsOverItInFrontAgain)
{
    QWidget menu, backdrop, first, second;
    backdrop.setEnabled(false);
    stayBehind(&backdrop);
    QWidget* const windows[] = {&menu, &backdrop, &first, &second};
    for (QWidget* w : windows)
        showInFront(w);
    // Waits until the window system reports all four windows exposed before any keyboard check.
    ASSERT_TRUE(test::waitFor([&] {
        return std::all_of(std::begin(windows), std::end(windows), [](QWidget* w) { return w->windowHandle()->isExposed(); });
    }));
    showInFront(&second); // the requests still waiting go out now, in order
    ASSERT_TRUE(test::takesTheKeyboard(&second));

    backdrop.activateWindow(); // as the window system does on a click
    ASSERT_TRUE(test::takesTheKeyboard(&backdrop));
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    // Clicking the backdrop hands the keyboard back to the window last brought in front over it.
    QApplication::sendEvent(&backdrop, &click);
    EXPECT_TRUE(test::takesTheKeyboard(&second));

    second.hide();
    backdrop.activateWindow();
    ASSERT_TRUE(test::takesTheKeyboard(&backdrop));
    QApplication::sendEvent(&backdrop, &click);
    // With second hidden, the keyboard goes to first, and second is not shown again.
    EXPECT_TRUE(test::takesTheKeyboard(&first)) << "a hidden one stays hidden";
    EXPECT_FALSE(second.isVisible());
}

TEST(MinimisedWindow, ComesBackUnlessItHasAMinimiseButton)
{
    MinimisedWindowsComeBack filter;
    // Installed on qApp so it sees the state changes of both windows.
    qApp->installEventFilter(&filter);
    QWidget without, with;
    without.setWindowFlags(titledWithoutButtons());
    with.setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    for (QWidget* w : {&without, &with}) {
        w->show();
        w->showMinimized();
    }
    // The window without buttons is brought back from minimised; the wait allows for that to come
    // in later.
    EXPECT_TRUE(test::waitFor([&] { return !without.isMinimized() && without.isVisible(); }));
    // This one has the window system's own minimise button, so it stays minimised.
    EXPECT_TRUE(with.isMinimized()) << "the window system's own minimise button";
}

TEST(WindowFrames, NoControlBoxButtons)
{
    QWidget titled, bare;
    titled.setWindowFlags(titledWithoutButtons(Qt::Dialog));
    bare.setWindowFlags(frameless());
    // One titled window without buttons and one frameless window, each checked for its kind of
    // frame.
    test::expectNoControlBox(&titled, test::Frame::Titled);
    test::expectNoControlBox(&bare, test::Frame::Frameless);
}

} // namespace
} // namespace tf
