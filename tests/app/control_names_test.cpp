// Every window is found by its name and its buttons by theirs, as other
// windows and tests look them up.
#include "app/clear_window.h"
#include "app/main_window.h"
#include "app/new_game_windows.h"
#include "app/splash_window.h"
#include "core/notice_windows.h"
#include "log/game_log_window.h"
#include "log/log_message_windows.h"
#include "log/overflow_window.h"
#include "log/time_calculator_window.h"
#include "penalties/outbreak_window.h"
#include "penalties/pair_windows.h"
#include "penalties/penalty_window.h"
#include "penalties/verify_penalty_window.h"
#include "powerplay/power_play_window.h"
#include "print/checklist_window.h"
#include "print/fair_play_window.h"
#include "scoring/goal_window.h"
#include "scoring/penalty_shot_window.h"
#include "scoring/quality_chances_window.h"
#include "scoring/shots_window.h"
#include "scoring/verify_goal_window.h"
#include "scoring/verify_saves_window.h"
#include "setup/coaches_window.h"
#include "setup/game_setup_window.h"
#include "setup/officials_window.h"
#include "setup/period_lengths_window.h"
#include "setup/records_window.h"
#include "setup/titles_window.h"
#include "teams/announcements_window.h"
#include "teams/pa_starters_window.h"
#include "teams/roster_window.h"
#include "teams/starters_window.h"
#include "teams/stats_window.h"
#include "teams/team_dialogs.h"
#include "teams/teams_window.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tf {
namespace {

// Returns a factory rather than a window, so the table holds no widgets and each window is built
// only when its row is checked; W must be default-constructible.
template <class W>
std::function<std::unique_ptr<QWidget>()> make()
{
    return [] { return std::make_unique<W>(); };
}

// One row holds three things. The first is the name that must be both the window's objectName and
// its class name after tf::. The second is a factory for the window, and the third is the object
// names of the push buttons it must contain.
struct WindowNames {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> build;
    std::vector<const char*> buttons;
};

// Windows and tests find each other by object name and qobject_cast, and a renamed widget or
// button would make those lookups come back null. This test pins both names for every window, and
// the buttons that are clicked by name.
TEST(ControlNames, EveryWindowAndButtonCarriesItsName)
{
    // Rows with an empty button list, such as frmBlue, frmRecord and frmRememberLevelandAge, check
    // only the window and class names.
    const WindowNames windows[] = {
        {"frmSplash", make<frmSplash>(), {"cmdProceed", "cmdQuit"}},
        {"frmClear", make<frmClear>(), {"cmdNo", "cmdYes"}},
        {"frmMain", make<frmMain>(),
            {"cmdTeams", "cmdRosters", "cmdStartingLineups", "cmdCoaches", "cmdOfficials", "cmdRinkTimeAtt",
                "cmdConferences", "cmdNext", "cmdStats", "cmdPenalty", "cmdGoalScored", "cmdCoincidental",
                "cmd3Penalties", "cmdPenaltyShot", "cmdSOtype", "cmdShootout", "cmdShotsOnGoal",
                "cmdScoringChances", "cmdOvertime", "cmdDisplay", "cmdPowerPlays", "cmdForeColors",
                "cmdBackColors", "cmdSaveColors", "cmdPrintRosters", "cmdPrintTally", "cmdPPR", "cmdPressReport",
                "cmdCallRemember", "cmdPrint", "cmdStarters", "cmdAnnouncements", "cmdStartTime", "cmdEndTime",
                "cmdTimeOut", "cmdStopTimer", "cmdEnd", "cmdmin"}},
        {"frmBlue", make<frmBlue>(), {}},
        {"frmRememberLevelandAge", make<frmRememberLevelandAge>(), {}},
        {"frmNewGame", make<frmNewGame>(), {"cmdClear", "cmdNotClear"}},
        {"frmVerifyClearGame", make<frmVerifyClearGame>(), {"cmdYes", "cmdNotClear"}},
        {"frmMessageBox2", make<frmMessageBox2>(), {"cmdOK", "cmdCancel"}},
        {"frmAttendance", make<frmAttendance>(), {"cmdshow", "cmdReturn", "cmdClear"}},
        {"frmLenPer", make<frmLenPer>(), {"cmdEnter"}},
        {"frmOfficials", make<frmOfficials>(),
            {"cmdDelete", "cmdToGameReferees", "cmdFromGameReferees", "cmdToGameLinesmen", "cmdFromGameLinesmen",
                "cmdReset", "cmdWishAdd", "cmdAddOfficial", "cmdReturn"}},
        {"frmCoaches", make<frmCoaches>(),
            {"cmdToVCoach", "cmdToHCoach", "cmdToVAssistants", "cmdToHAssistants", "cmdFromVCoach", "cmdFromHCoach",
                "cmdFromVAssistants", "cmdFromHAssistants", "cmdAddCoach", "cmdAdd", "cmdRemoveCoach", "cmdReset",
                "cmdReturn", "cmdImportCoaches", "cmdUploadCoaches"}},
        {"frmConferences", make<frmConferences>(), {"cmdAddConf", "cmdAdd", "cmdDelConf", "cmdReturn"}},
        {"frmRecord", make<frmRecord>(), {}},
        {"frmTeams", make<frmTeams>(),
            {"cmdWishAddTeam", "cmdAddTeam", "cmdNameHelp", "cmdRemoveTeam", "cmdReturnMain"}},
        {"frmRosters", make<frmRosters>(),
            {"cmdAddToRoster", "cmdEdit", "cmdRemovePlayer", "cmdReturn", "Command1", "cmdPrintRosters",
                "cmdStarters"}},
        {"frmStarters", make<frmStarters>(),
            {"cmdToVStarters", "cmdToHStarters", "cmdFromVStarters", "cmdFromHStarters", "cmdToVAlternates",
                "cmdToHAlternates", "cmdFromVAlternates", "cmdFromHAlternates", "cmdVReset", "cmdHReset",
                "cmdAddVisitingPlayer", "cmdAddHomePlayer", "cmdSaveV", "cmdSaveH", "cmdReturn"}},
        {"frmPAStarters", make<frmPAStarters>(), {"cmdAnnouncements", "cmdReturn"}},
        {"frmAnnouncements", make<frmAnnouncements>(),
            {"cmdhsscript", "cmdTournamentScript", "cmdClear", "cmdfonts", "Command1", "cmdReturn"}},
        {"frmStats", make<frmStats>(), {"cmdClear", "cmdReturn"}},
        {"frmRemoveTeam", make<frmRemoveTeam>(), {"cmdCancel", "cmdRemoveTeam"}},
        {"frmEditRoster", make<frmEditRoster>(), {"cmdEdit"}},
        {"frmNameHelp", make<frmNameHelp>(), {"cmdExit"}},
        {"frmverifyTimes", make<frmverifyTimes>(), {"cmdfixed", "cmdReturn", "Command1"}},
        {"frmCalculateTime", make<frmCalculateTime>(),
            {"cmdCalculate", "cmdShowLenPer", "Command2", "cmdCancel", "Command1", "cmdAdvanceSeconds"}},
        {"frmDisplay", make<frmDisplay>(), {"cmdOverFlow", "cmdClear", "cmdRetrieve", "cmdReturn"}},
        {"frmOverFlow", make<frmOverFlow>(), {"cmdShowDisplay", "cmdClear", "cmdRetrieve", "cmdReturn"}},
        {"frmGorP", make<frmGorP>(), {"Command1"}},
        {"frmMessageClearDisplay", make<frmMessageClearDisplay>(), {"cmdClear", "cmdCancel"}},
        {"frmPenaltyHelp", make<frmPenaltyHelp>(), {"cmdreset", "cmdOK"}},
        {"frmGoal", make<frmGoal>(),
            {"cmdAutoCalcTime", "Command1", "cmdReturn", "cmdCancel", "cmdEndTime", "cmdTimeOut"}},
        {"frmVerifyGoal", make<frmVerifyGoal>(), {"cmdEnter", "cmdEdit", "cmdCancel", "cmdEndTime", "cmdTimeOut"}},
        {"frmPenaltyShot", make<frmPenaltyShot>(),
            {"cmdAutoCalcTime", "cmdYesPenaltyShot", "cmdNoPenaltyShot", "cmdOTsetup", "cmdEnter", "cmdReturn"}},
        {"frmShootoutresult", make<frmShootoutresult>(), {"cmdNo", "cmdYes", "Command1"}},
        {"frmShots", make<frmShots>(), {"cmdClear", "cmdReturn", "cmdStartingLineups"}},
        {"frmverifySaves", make<frmverifySaves>(), {"Command1", "cmdReturn"}},
        {"frmQualityChances", make<frmQualityChances>(), {"cmdClear", "cmdReturn"}},
        {"frmPowerPlays", make<frmPowerPlays>(), {"cmdChronology", "cmdReturn", "cmdCalculate", "cmdClear"}},
        {"frmRemember", make<frmRemember>(),
            {"cmdStartTime", "cmdSetEnd", "cmdupdaterecords", "cmdCancel", "Command1", "cmdhelp", "cmdPDF", "cmdEnd"}},
        {"frmhelpprinting", make<frmhelpprinting>(), {"frmexit"}},
        {"frmPDFnames", make<frmPDFnames>(), {"cmdhidePDF"}},
        {"frmComments", make<frmComments>(), {"cmdClear", "cmdCancel", "cmdReturn"}},
        {"frmSignaturePad", make<frmSignaturePad>(), {"cmdReturn"}},
        {"frmPenalties", make<frmPenalties>(), {"cmdTimeCalculator", "cmdCancel", "cmdTimeOut", "cmdEndTime", "cmdReturn"}},
        {"frmVerifyPenalty", make<frmVerifyPenalty>(),
            {"cmdEdittime", "cmdeditplayer1", "cmdeditplayer2", "cmdTimeOut", "cmdEndTime", "cmdCancel", "cmdEnter"}},
        {"frmMessageBox1", make<frmMessageBox1>(), {"cmdOK"}},
        {"frmCoincidentalPenalties", make<frmCoincidentalPenalties>(), {"Command1"}},
        {"frmPenaltyOutbreak", make<frmPenaltyOutbreak>(), {"cmdEnter", "Command1", "cmdClear", "cmdTimeCalculator"}},
    };
    // Each window is built, checked and destroyed by its unique_ptr within one iteration, so no
    // two windows of the table exist at once.
    for (const WindowNames& w : windows) {
        std::unique_ptr<QWidget> window = w.build();
        EXPECT_EQ(window->objectName(), w.window);
        // For frmSplash the meta-object must report tf::frmSplash. So the class must be declared
        // in namespace tf with Q_OBJECT under exactly the table's name; without Q_OBJECT a base
        // class name would be reported.
        EXPECT_STREQ(window->metaObject()->className(), (std::string("tf::") + w.window).c_str());
        // findChild searches all descendants, so a button inside a frame or group still counts. A
        // failure names the pair, as in frmMain.cmdEnd.
        for (const char* button : w.buttons)
            EXPECT_NE(window->findChild<QPushButton*>(button), nullptr) << w.window << "." << button;
    }
}

// Controls of an array carry names of the form Name(index), and the first and last index are
// checked. Text1(0) to Text1(429) match the 430 log entries written to TFDisplay.dat,
// GoalieShots(0) to (75) the 76 goalie shot fields, and QualityChances(19) the twenty chance
// fields.
TEST(ControlNames, IndexedControlsCarryTheirIndex)
{
    frmDisplay log;
    EXPECT_NE(log.findChild<QLineEdit*>("Text1(0)"), nullptr);
    EXPECT_NE(log.findChild<QLineEdit*>("Text1(429)"), nullptr);
    frmShots shots;
    EXPECT_NE(shots.findChild<QLineEdit*>("GoalieShots(0)"), nullptr);
    EXPECT_NE(shots.findChild<QLineEdit*>("GoalieShots(75)"), nullptr);
    // Option2 and lblScores are looked up as plain QWidget, so any widget type passes; index 9 is
    // the tenth of each.
    EXPECT_NE(shots.findChild<QWidget*>("Option2(9)"), nullptr);
    EXPECT_NE(shots.findChild<QWidget*>("lblScores(9)"), nullptr);
    frmQualityChances chances;
    EXPECT_NE(chances.findChild<QLineEdit*>("QualityChances(19)"), nullptr);
    frmMain menu;
    // Label6 and Label17 on the menu carry plain names with no index.
    EXPECT_NE(menu.findChild<QWidget*>("Label6"), nullptr);
    EXPECT_NE(menu.findChild<QWidget*>("Label17"), nullptr);
}

// The stats window's Text1 runs to index 43 and its Label2 starts at 0, and the lineup window's
// lblRecords reaches index 11.
TEST(ControlNames, AnnouncersIndexedControlsCarryTheirIndex)
{
    frmStats stats;
    EXPECT_NE(stats.findChild<QLineEdit*>("Text1(43)"), nullptr);
    EXPECT_NE(stats.findChild<QWidget*>("Label2(0)"), nullptr);
    EXPECT_NE(stats.findChild<QWidget*>("Label22"), nullptr);
    frmPAStarters lineups;
    EXPECT_NE(lineups.findChild<QWidget*>("lblRecords(11)"), nullptr);
    frmMain menu;
    EXPECT_NE(menu.findChild<QWidget*>("Label15"), nullptr);
}

// Looking up QObject accepts a child of any type, widget or not. Every named control of the
// checklist must exist, and a failure names the missing one.
TEST(ControlNames, ChecklistAndFairPlayControls)
{
    frmRemember checklist;
    for (const char* name : {"txtStartTime", "txtEndTime", "txtPer", "txtTime", "fraHSGames", "optJV", "optVarsity",
             "fraPrintingbyPeriods", "opt1stPer", "opt2ndPer", "optFinal", "optOther", "chkPrintOptions",
             "chkSignatures", "Label4", "Timer1"})
        EXPECT_NE(checklist.findChild<QObject*>(name), nullptr) << name;
    // frmComments carries the fair-play options, checked here by name alone in the same way.
    frmComments fairPlay;
    for (const char* name : {"optFairPlayPts", "optHomeYes", "optHomeNo", "optVisitorYes", "optVisitorNo"})
        EXPECT_NE(fairPlay.findChild<QObject*>(name), nullptr) << name;
}

} // namespace
} // namespace tf
