#pragma once

#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// The roads the window tests of the entry windows follow: each window's
// frame, where it stands, that it holds the keyboard, where it leads back.
namespace tf::test {

enum class Place { Anywhere, Centred, Maximised };

inline void expectPlaced(const QWidget* window, Place place)
{
    if (place == Place::Maximised)
        EXPECT_TRUE(window->isMaximized());
    else if (place == Place::Centred)
        EXPECT_TRUE(centredOnScreen(window));
}

// The window becomes the active one, with the keyboard on `focus` when given.
inline void expectInFront(QWidget* window, const char* focus)
{
    ASSERT_TRUE(takesTheKeyboard(window)) << window->objectName().toStdString() << " is not the active window";
    if (focus) {
        QWidget* has = QApplication::focusWidget();
        EXPECT_EQ(has ? has->objectName().toStdString() : "(none)", focus);
    }
}

// One window of a part: how the program opens it, how it stands, where the
// keyboard is, and where its close request leads.
template <class Fixture>
struct Road {
    const char* window;
    Frame frame;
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
        expectNoControlBox(window, road.frame);
        EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint) << "in front of the program's other windows too";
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
        EXPECT_TRUE(takesTheKeyboard(back)) << road.back << " holds the keys";
        EXPECT_EQ(shownWindow(road.window), nullptr);
        road.left(f);
    }
};

} // namespace tf::test
