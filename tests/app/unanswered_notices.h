#pragma once

#include "app/application.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "core/notice_windows.h"
#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "print/checklist_window.h"
#include "print/print_controller.h"
#include "scoring/entry_lists.h"
#include "scoring/goal_window.h"
#include "scoring/scoring_controller.h"
#include "scoring/verify_goal_window.h"

#include "support/fake_printer_dialog.h"
#include "support/wait.h"
#include "support/window_checks.h"
#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

// A goal confirmed after the scoresheet was prepared on an empty log, and
// what the program leaves shown after the runs that press windows' buttons.
namespace tf::test {

inline const std::string kGameLogFile = "app.path TF02/Game/TFDisplay.dat";

// The program's boxes still shown that wait over another window: its
// notices, questions and instruction boxes.
inline std::vector<std::string> boxesShown()
{
    std::vector<std::string> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && ownerOf(w) && w->objectName() != "frmRememberLevelandAge")
            shown.push_back(w->objectName().toStdString());
    return shown;
}

class EmptyLogNoticeFixture : public FirstRunFixture {
protected:
    void SetUp() override
    {
        ctx().printerDialog = &dialog;
        firstStart();
        prompts.notices.clear();
        session.ShowCalculator = 0;
    }

    // Print Scoresheet, and its checklist's Cancel Printing.
    void prepareTheScoresheetAndCancel()
    {
        menu()->cmdCallRemember->click();
        frmRemember* checklist = ctx().print->checklist();
        ASSERT_TRUE(checklist->isVisible());
        checklist->cmdCancel->click();
    }

    // A goal of the home side's first listed player at 4:07, confirmed.
    void confirmAGoal()
    {
        menu()->cmdGoalScored->click();
        frmGoal* goal = ctx().scoring->goalWindow();
        ASSERT_TRUE(goal->isVisible());
        choose(goal->lstGoalMin, "4");
        choose(goal->lstGoalSec, "07");
        ASSERT_GT(goal->lstGoal->count(), 0);
        ASSERT_TRUE(ui::chooseText(goal->lstGoal, goal->lstGoal->item(0)->text()));
        scorer = goal->lstGoal->item(0)->text().trimmed().toStdString();
        goal->cmdReturn->click();
        ctx().scoring->verifyGoalWindow()->cmdEnter->click();
        ASSERT_EQ(session.gameLog.cell(0, logcol::ExpiredTime), "4:07");
    }

    // Return pressed, as a scorekeeper answers, in whatever window holds the
    // keyboard, until the main menu does; `press` types it in the window
    // given.
    void answerWhatIsInFront(const std::function<void(QWidget*)>& press = [](QWidget*) { pressEnter(); })
    {
        // The backdrop is active only between a window's leaving and the
        // menu's coming: nothing there to answer.
        auto answerable = [] {
            QWidget* w = QApplication::activeWindow();
            return w && w->objectName() != "frmBlue";
        };
        for (int answer = 0; answer < 6; ++answer) {
            ASSERT_TRUE(waitUntil(answerable, "a window to answer"));
            QWidget* front = QApplication::activeWindow();
            if (front == menu())
                return;
            QWidget* focus = QApplication::focusWidget();
            fronts.push_back(front->objectName().toStdString() + ":" + (focus ? focus->objectName().toStdString() : "-"));
            press(front);
            flushDeletes();
            ASSERT_TRUE(waitUntil([front] { return QApplication::activeWindow() != front; },
                "Return answering " + fronts.back()));
        }
        std::string seen;
        for (const std::string& f : fronts)
            seen += f + " ";
        for (const std::string& b : boxesShown())
            seen += "[box " + b + "] ";
        for (const std::string& n : prompts.notices)
            seen += "[notice " + n + "] ";
        FAIL() << "the main menu never came back; in front: " << seen;
    }

    FakePrinterDialog dialog;
    std::string scorer;
    std::vector<std::string> fronts;
};

} // namespace tf::test
