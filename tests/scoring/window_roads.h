#pragma once

#include "support/wait.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// What the window tests of the entry windows check on every window: its
// frame, where it stands, that it holds the keyboard, whom it serves.
namespace tf::test {

enum class Place { Anywhere, Centred, Maximised };

// The program's shown window of this name, or null.
inline QWidget* shownWindow(const char* objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return w;
    return nullptr;
}

// No close, minimise or maximise button: a bare title bar, or no frame.
inline void expectNoControlBox(const QWidget* window, bool titled)
{
    const Qt::WindowFlags flags = window->windowFlags();
    if (titled) {
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "else the window system adds its buttons";
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_FALSE(flags
            & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                | Qt::WindowSystemMenuHint));
    } else {
        EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    }
    EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint) << "in front of the program's other windows too";
}

inline void expectPlaced(const QWidget* window, Place place)
{
    if (place == Place::Maximised) {
        EXPECT_TRUE(window->isMaximized());
    } else if (place == Place::Centred) {
        const QPoint off = window->frameGeometry().center() - window->screen()->availableGeometry().center();
        EXPECT_LE(off.manhattanLength(), 8) << "off the middle by " << off.x() << ", " << off.y();
    }
}

// The window becomes the active one, with the keyboard on `focus` when given.
inline void expectInFront(QWidget* window, const char* focus)
{
    ASSERT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }))
        << window->objectName().toStdString() << " is not the active window";
    if (focus) {
        QWidget* has = QApplication::focusWidget();
        EXPECT_EQ(has ? has->objectName().toStdString() : "(none)", focus);
    }
}

// Another window, active: the next showing has to take the keyboard back.
inline std::unique_ptr<QWidget> takeTheKeyboardElsewhere()
{
    // The windows just shown come forward once they are all on the screen;
    // let them, so that none of them takes the keyboard back later.
    waitFor([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed())
                return false;
        return true;
    });
    QDeadlineTimer settled(100);
    waitFor([&settled] { return settled.hasExpired(); });

    auto other = std::make_unique<QWidget>();
    other->setObjectName("elsewhere");
    other->show();
    QWidget* shown = other.get();
    EXPECT_TRUE(waitFor([shown] { return QApplication::activeWindow() == shown; }));
    return other;
}

// The window a box stands in front of.
inline QWidget* ownerOf(const QWidget* box)
{
    const QWindow* parent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (parent && w->windowHandle() == parent)
            return w;
    return nullptr;
}

// Return or the keypad's Enter, typed where the keyboard is.
inline void pressEnter(int key = Qt::Key_Return, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no control holds the keyboard";
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(focus, &release);
}

// One window of a part: how the program opens it, how it stands, where the
// keyboard is, and where its close request leads.
template <class Fixture>
struct Road {
    const char* window;
    bool titled; // a title bar without buttons, else no frame
    Place place;
    const char* focus; // the control holding the keyboard, or null where nothing puts it
    void (*open)(Fixture&);
    bool again; // it can be shown again while it is open
    const char* back; // the window its way back shows
    void (*left)(Fixture&); // what the way back did, and did not do
};

template <class Fixture>
void PrintTo(const Road<Fixture>& road, std::ostream* out)
{
    *out << road.window;
}

// The sample game of a first start, the calculator not opened with the
// entry windows; each `Fixture` follows the roads of its part's windows.
template <class Fixture>
class RoadsFixture : public FirstRunFixture, public ::testing::WithParamInterface<Road<Fixture>> {
public:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
        session.ShowCalculator = 0;
    }

    frmMain* mainMenu() { return menu(); }
    Session& game() { return session; }

protected:
    // Opens the window, checks how it stands and that it holds the keyboard,
    // also when shown again, then closes it: the way back it acts as shows
    // its window, which takes the keyboard.
    void followRoad()
    {
        const Road<Fixture>& road = this->GetParam();
        Fixture& f = static_cast<Fixture&>(*this);
        road.open(f);
        ASSERT_EQ(shownWindow("frmmustcreategamerosters"), nullptr);
        QWidget* window = shownWindow(road.window);
        ASSERT_NE(window, nullptr);
        expectNoControlBox(window, road.titled);
        expectPlaced(window, road.place);
        expectInFront(window, road.focus);

        if (road.again) {
            std::unique_ptr<QWidget> elsewhere = takeTheKeyboardElsewhere();
            road.open(f);
            window = shownWindow(road.window);
            ASSERT_NE(window, nullptr);
            expectInFront(window, road.focus);
        }

        EXPECT_FALSE(window->close()) << "the way back decides";
        QWidget* back = shownWindow(road.back);
        ASSERT_NE(back, nullptr) << road.back;
        EXPECT_TRUE(waitFor([back] { return QApplication::activeWindow() == back; }))
            << road.back << " holds the keys";
        EXPECT_EQ(shownWindow(road.window), nullptr);
        road.left(f);
    }
};

} // namespace tf::test
