#pragma once

#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "scoring/entry_lists.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tf::test {

// The program started again over the same folder, continuing the game when
// asked, as a scorekeeper does after a restart: a store of its own over the
// same disk, which knows nothing of the run before.
struct Restarted {
    Restarted(const DataStore& before, const Clock& clock, Prompts& prompts, std::function<void()> quit = [] {})
        : store(before.folder(), before.files()), app(session, store, clock, prompts, std::move(quit))
    {
        app.start();
        app.proceed();
        if (app.question())
            app.continueGame();
    }
    Context& ctx() { return app.context(); }

    DataStore store;
    Session session;
    Application app;
};

// The whole program over a fresh working folder, with a set clock and
// answered message boxes; windows are drawn offscreen.
class AppFixture : public ::testing::Test {
protected:
    TempFolder work;
    RecordingFiles files;
    DataStore store{DataFolder(work.path()), files};
    Session session;
    FakeClock clock;
    FakePrompts prompts;
    int quits = 0;
    Application app{session, store, clock, prompts, [this] { ++quits; }};

    Context& ctx() { return app.context(); }
    frmMain* menu() { return app.menu().window(); }

    // Proceeds from the start screen; with more than two teams on file the
    // question waits for an answer.
    void startProgram()
    {
        app.start();
        app.proceed();
    }

    // Proceeds over a data folder whose team list holds these teams (two by
    // default), so that no first run sets up the sample game.
    void startProgramWithTeams(std::initializer_list<std::string> teams = {"Home Team", "Visiting Team"})
    {
        std::string list;
        for (const std::string& team : teams)
            list += "\"" + team + "\"\r\n";
        work.write("app.path TF02/Game/TFTeams.dat", list);
        startProgram();
    }

    // Finds a control of a window by its object name.
    template <class T>
    T* find(QWidget* window, const char* name)
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Chooses a list entry as a click does; the list must hold it.
    static void choose(QListWidget* list, const char* text) { ASSERT_TRUE(ui::chooseText(list, text)) << text; }

    // The text of the visible hint window, empty when none is shown.
    static QString hintText()
    {
        QWidget* hint = shownWindow("frmRememberLevelandAge");
        return hint ? hint->findChild<QLabel*>("Label1")->text() : QString();
    }

    // Ends the program as the scorekeeper does: End, then OK to the question
    // that everything has been saved. False when no such question was asked
    // or the program did not end.
    bool endAnsweringYes()
    {
        const int before = quits;
        menu()->cmdEnd->click();
        frmMessageBox2* asked = app.menu().noticeWindows().confirmation;
        if (!asked || !asked->isVisible())
            return false;
        asked->cmdOK->click();
        return quits == before + 1;
    }

    // Deletes the windows that closed themselves.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace tf::test
