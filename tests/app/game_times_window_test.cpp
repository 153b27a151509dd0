/*
 * Checks the main menu's game start and end time controls. Pressing a stamp button writes the
 * clock's time into the session, into its data file and into a text box that takes the button's
 * place. Typing over the box saves the new text again. Clearing brings the button back and writes
 * an empty quoted value. Loading reads the file back, rewrites a damaged file from memory, and
 * creates a missing file.
 */
#include "core/game_times.h"
#include "support/app_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tf {
namespace {

const std::string kStartFile = "app.path TF02/Game/TFGameStartTime.dat";
const std::string kEndFile = "app.path TF02/Game/TFGameEndTime.dat";

class GameTimesWindow : public test::AppFixture {
protected:
    void SetUp() override
    {
        startProgram();
        // Applying the teams enables the stamp buttons.
        menu()->cmdStartTime->setEnabled(true);
        menu()->cmdEndTime->setEnabled(true);
    }
};

TEST_F(GameTimesWindow, StampingShowsTheBoxAndSavesTheTime)
{
    frmMain* m = menu();
    m->cmdStartTime->click();
    EXPECT_EQ(m->txtStartTime->text(), "7:05PM");
    EXPECT_FALSE(m->txtStartTime->isHidden());
    EXPECT_FALSE(m->Label6->isHidden());
    EXPECT_TRUE(m->cmdStartTime->isHidden());
    EXPECT_EQ(session.teams.times.GameStartTime, "7:05PM");
    EXPECT_TRUE(session.teams.times.startSet);
    // The file holds the time in double quotes, followed by a CR LF line end.
    EXPECT_EQ(work.read(kStartFile), "\"7:05PM\"\r\n");

    // With the hour set to 22 and the minutes unchanged, the stamp reads 10:05PM. It is a
    // twelve-hour time with no leading zero.
    clock.time.hour = 22;
    m->cmdEndTime->click();
    EXPECT_EQ(m->txtEndTime->text(), "10:05PM");
    EXPECT_EQ(work.read(kEndFile), "\"10:05PM\"\r\n");

    // A plain setText, with no textEdited signal, is enough to store the new text in the session
    // and in the file.
    m->txtStartTime->setText("7:10 PM"); // typed over
    EXPECT_EQ(session.teams.times.GameStartTime, "7:10 PM");
    EXPECT_EQ(work.read(kStartFile), "\"7:10 PM\"\r\n");
}

TEST_F(GameTimesWindow, ClearingAndLoading)
{
    frmMain* m = menu();
    m->cmdEndTime->click();
    app.menu().ClearGameEndTime();
    // Clearing keeps the file and writes an empty quoted value into it.
    EXPECT_EQ(work.read(kEndFile), "\"\"\r\n");
    EXPECT_EQ(session.teams.times.GameEndTime, "");
    EXPECT_FALSE(session.teams.times.endSet);
    EXPECT_FALSE(m->cmdEndTime->isHidden());
    EXPECT_TRUE(m->txtEndTime->isHidden());
    EXPECT_EQ(m->txtEndTime->text(), "");

    // A well-formed file, written behind the program's back, is what the load must show.
    work.write(kEndFile, "\"9:40PM\"\r\n");
    app.menu().LoadGameEndTime();
    EXPECT_EQ(m->txtEndTime->text(), "9:40PM");
    EXPECT_FALSE(m->txtEndTime->isHidden());
    EXPECT_TRUE(m->cmdEndTime->isHidden());
    EXPECT_TRUE(session.teams.times.endSet);

    // A damaged file is written anew from memory and the controls stay.
    work.write(kEndFile, "\"9:4");
    app.menu().LoadGameEndTime();
    EXPECT_EQ(work.read(kEndFile), "\"9:40PM\"\r\n");
    EXPECT_FALSE(m->txtEndTime->isHidden());

    app.menu().LoadGameStartTime();
    // The start file was never touched in this test, so the first load writes it with an empty
    // value, and the stamp button stays shown.
    EXPECT_EQ(work.read(kStartFile), "\"\"\r\n") << "created at the first load";
    EXPECT_FALSE(m->cmdStartTime->isHidden());
    EXPECT_TRUE(m->txtStartTime->isHidden());
}

} // namespace
} // namespace tf
