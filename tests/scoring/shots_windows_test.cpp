#include "log/game_log_window.h"
#include "log/log_controller.h"
#include "powerplay/power_play_controller.h"
#include "powerplay/power_play_window.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_controller.h"
#include "scoring/shots_window.h"
#include "scoring/verify_saves_window.h"

#include "teams/first_run_fixture.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tf {
namespace {

using test::kGame;
using test::quotedLines;
using test::repeatLine;

// The sample game of a first start (Wolf Lake Falls at home, Moose River
// visiting, two goaltenders a side), with one 5-minute overtime set up.
class ShotsWindows : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
        work.write(kGame + "TFPerLen.dat", "17\r\n17\r\n17\r\n5\r\n" + repeatLine("0", 10) + "3360\r\n");
    }

    ShotsController& shots() { return *ctx().shots; }
    frmShots* shotsWindow() { return shots().shotsWindow(); }
    QLineEdit* cell(int index) { return shotsWindow()->GoalieShots[index]; }

    // Types into a game log cell as the keyboard does.
    static void type(QLineEdit* box, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }

    // Types goal lines into the game log window and leaves it.
    void typeGoals(std::initializer_list<std::array<const char*, 4>> goals)
    {
        menu()->cmdDisplay->click();
        // An empty log opens under its notice, whose OK lets the user type.
        ctx().powerplay->notice()->findChild<QPushButton*>()->click();
        frmDisplay* log = ctx().log->display();
        int line = 0;
        for (const auto& goal : goals) {
            type(log->Text1[10 * line + 3], goal[0]);
            type(log->Text1[10 * line + 4], goal[1]);
            type(log->Text1[10 * line + 5], goal[2]);
            type(log->Text1[10 * line + 6], goal[3]);
            ++line;
        }
        ASSERT_TRUE(ctx().log->cmdReturnClick());
    }

    void save(QWidget* window, const char* name)
    {
        QApplication::processEvents();
        window->grab().save(QDir::current().filePath(name));
    }
};

TEST_F(ShotsWindows, Render)
{
    typeGoals({{{"1", "4:00", "MR", "ES"}}, {{"2", "6:10", "WLF", "ES"}}, {{"OT", "2:15", "WLF", "ES"}}});
    menu()->cmdShotsOnGoal->click();
    cell(0)->setText("10");
    cell(1)->setText("9");
    save(shotsWindow(), "shots_window.png");
    shotsWindow()->cmdReturn->click();
    save(shots().verifySavesWindow(), "verify_saves.png");
    menu()->cmdScoringChances->click();
    save(shots().qualityChancesWindow(), "quality_chances.png");
}

} // namespace
} // namespace tf
