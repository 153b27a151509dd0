#include "teams/announcer_controller.h"
#include "teams/roster_controller.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"

#include "core/window_style.h"
#include "teams/first_run_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tf {
namespace {

using test::kMooseRiver;
using test::kWolfLakeFalls;
using test::lineupLines;
using test::quotedLines;
using test::repeatLine;

// The sample game of a first start: Moose River at Wolf Lake Falls, with
// their game rosters.
class AnnouncerWindows : public test::FirstRunFixture {
protected:
    void SetUp() override
    {
        firstStart();
        prompts.notices.clear();
    }

    AnnouncerController& announcer() { return *ctx().announcer; }
    static QString text(const QLabel* label) { return label->text(); }
    static QColor face(const QPushButton* button)
    {
        return QColor(button->styleSheet().section("background-color: ", 1).section(';', 0, 0));
    }
};

TEST_F(AnnouncerWindows, PlayerStatsShowTheGameRostersAndSaveTheCountsOnReturn)
{
    work.write(test::kGame + "TFPlayerStats.dat", quotedLines({"4", "", "1"}));
    menu()->cmdStats->click();
    frmStats* w = announcer().statsWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(text(w->lblHomeTeam), "Wolf Lake Falls");
    EXPECT_EQ(text(w->lblVisitingTeam), "Moose River");
    const auto visitors = lineupLines(kMooseRiver, {"01", "02", "03", "10", "12", "14", "04"});
    const auto home = lineupLines(kWolfLakeFalls, {"01", "03"});
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(text(w->Label2[k]).toStdString(), visitors[k]) << k;
    EXPECT_EQ(text(w->Label2[6]).toStdString(), visitors[6]) << "the first visiting alternate";
    EXPECT_EQ(text(w->Label2[22]).toStdString(), home[0]);
    EXPECT_EQ(text(w->Label2[28]).toStdString(), home[1]);
    EXPECT_EQ(text(w->Label2[42]), "") << "fourteen alternates fill 28 to 41";
    EXPECT_EQ(w->Text1[0]->text(), "4");
    EXPECT_EQ(w->Text1[2]->text(), "1");

    w->Text1[22]->setText("123");
    w->Text1[0]->clear();
    w->cmdReturn->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(face(menu()->cmdStats), ui::kLightBlue);
    EXPECT_EQ(file("TFPlayerStats.dat"), repeatLine("\"\"", 2) + "\"1\"\r\n" + repeatLine("\"\"", 19) + "\"123\"\r\n"
            + repeatLine("\"\"", 21));
    EXPECT_EQ(file("TFHPlayerStats.dat").substr(0, 19), "\"01 Micah T    23\"\r");
    EXPECT_EQ(file("TFVPlayerStats.dat").substr(0, 17), "\"01 Evan Li    \"\r");
}

TEST_F(AnnouncerWindows, GameRosterSavesCopyTheirPlayersIntoTheStatisticsWindow)
{
    menu()->cmdStats->click();
    frmStats* stats = announcer().statsWindow();
    stats->cmdReturn->click();
    const QString oldSlot29 = stats->Label2[29]->text();
    const QString oldSlot41 = stats->Label2[41]->text();

    // The home team's first alternate moves back to the roster list.
    menu()->cmdStartingLineups->click();
    frmStarters* rosters = ctx().rosters->startersWindow();
    rosters->lstHomeAlternates->setCurrentRow(0);
    rosters->cmdFromHAlternates->click();
    EXPECT_EQ(stats->Label2[28]->text(), oldSlot29) << "the alternates moved up a slot";
    EXPECT_EQ(stats->Label2[40]->text(), oldSlot41);
    EXPECT_EQ(stats->Label2[41]->text(), oldSlot41) << "the slot after the last alternate keeps its player";
}

} // namespace
} // namespace tf
