/*
 * Tests the startup run by MainMenuLoad against a temporary data folder. They check the fixed
 * order of its steps, the exact bytes a first start writes, and that a second start replaces no
 * file (compared by inode) and adds no folder. They also check that loaders fill the Session, that
 * damaged files are rewritten with the damaged bytes kept beside them as ".bad", and that long
 * list files are kept. The rest cover how the game officials' file is rebuilt from the referees'
 * and linesmen's files, and what the continue and new-game answers set. Each test that touches
 * disk makes its own TempFolder, so no files pass from one test to the next; firstStartFiles
 * supplies the expected bytes to two of them.
 */
#include "app/startup.h"
#include "store/data_paths.h"
#include "support/temp_folder.h"
#include "teams/team_selection.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sys/stat.h>

namespace tf {
namespace {

using test::quotedLines;
using test::repeatLine;
using test::TempFolder;

// Folder prefix of every data file; a file name appended to it gives the relative path TempFolder
// reads and writes.
const std::string kGame = "app.path TF02/Game/";
// A quoted empty field, two quote characters; repeatLine(kEmpty, n) yields n such lines.
const std::string kEmpty = "\"\"";

// Every file a first start leaves, with its exact bytes.
std::map<std::string, std::string> firstStartFiles()
{
    // Keyed by path relative to the work folder, so the key set can be compared whole with
    // work.files().
    std::map<std::string, std::string> files;
    auto one = repeatLine(kEmpty, 1);
    // These twenty files each hold one empty quoted line.
    for (const char* name : {"TFAnnouncements.txt", "TFGameWinner.dat", "TFOfficials.dat",
             "TFGameOfficials.dat", "TFGameReferees.dat", "TFGameLinesmen.dat", "TFCoaches.dat",
             "TFHAssistC.dat", "TFVAssistC.dat", "TFPlayerStats.dat", "TFHPlayerStats.dat",
             "TFVPlayerStats.dat", "TFTeams.dat", "TFCurConference.dat", "TFConferences.dat",
             "TFHomeStarters.dat", "TFVisitorStarters.dat", "TFHomeAlternates.dat",
             "TFVisitorAlternates.dat", "TFQualityChances.dat"})
        files[kGame + name] = one;
    for (const char* name : {"TFColors.dat", "TFTeamCaps.dat", "TFGameCoaches.dat", "TFNoGenderTeams.dat"})
        files[kGame + name] = repeatLine(kEmpty, 2);
    files[kGame + "TFAttendance.dat"] = repeatLine(kEmpty, 7);
    files[kGame + "TFPeriodsDefault.dat"] = quotedLines({"1"});
    // Unquoted numbers: fifteen zeros, the same count the loaders test lays out as period,
    // overtime and game lengths.
    files[kGame + "TFPerLen.dat"] = repeatLine("0", 15);
    files[kGame + "TFTeamDefaults.dat"] = quotedLines({"High School", "Varsity", "Boys"});
    files[kGame + "TFRecords.dat"] = repeatLine(kEmpty, 18);
    // A bare unquoted digit, unlike the quoted fields elsewhere.
    files[kGame + "TFPowerPlayRunner.dat"] = "0\r\n";
    // Six empty quoted lines, then an unquoted 0.
    files[kGame + "TFGoalies.dat"] = repeatLine(kEmpty, 6) + "0\r\n";
    files[kGame + "TFGoalieSOG.dat"] = repeatLine(kEmpty, 76);
    // An unquoted empty first line, then one quoted empty line.
    files[kGame + "TFGoaliesDecisions.dat"] = "\r\n\"\"\r\n";
    files[kGame + "TFDisplay.dat"] = repeatLine(kEmpty, 430);
    files[kGame + "TFOverflow.dat"] = repeatLine(kEmpty, 430);
    return files;
}

// Returns the file's inode; if stat fails the zeroed struct gives 0. A file replaced by a newly
// made one gets a new inode, so comparing inodes tells replacement apart from a file left in
// place.
ino_t inodeOf(const TempFolder& work, const std::string& relative)
{
    struct stat st {};
    stat((work.path() / relative).c_str(), &st);
    return st.st_ino;
}

TEST(Startup, RunsItsThirtySixStepsInTheirFixedOrder)
{
    std::vector<std::string> names;
    // Only the names are compared, so the list order is the order the steps run in.
    for (const auto& step : startupSteps())
        names.push_back(step.name);
    const std::vector<std::string> expected = {"EnsureAttendanceFile", "LoadAnnouncements", "LoadColors",
        "LoadCurrentPeriod", "LoadPeriodLengthsAtStart", "ShowCurrentPeriod", "LoadGameWinner",
        "EnsureOfficialsFile", "EnsureGameOfficialsFile", "EnsureGameRefereesFile",
        "EnsureGameLinesmenFile", "LoadTeamCodes", "LoadGameCoaches", "EnsureCoachesFile",
        "EnsureHomeAssistantCoachesFile", "EnsureVisitorAssistantCoachesFile", "EnsurePlayerStatsFile",
        "EnsureHomePlayerStatsFile", "EnsureVisitorPlayerStatsFile", "LoadTeamDefaults",
        "EnsureTeamsFile", "LoadNoGenderTeams", "LoadCurrentConference", "EnsureConferencesFile",
        "LoadRecords", "LoadPowerPlayRunner", "EnsureHomeStartersFile", "EnsureVisitorStartersFile",
        "EnsureHomeAlternatesFile", "EnsureVisitorAlternatesFile", "EnsureQualityChancesFile",
        "LoadGoalies", "EnsureGoalieShotsFile", "LoadGoalieDecisions", "LoadGameLog", "LoadOverflowLog"};
    EXPECT_EQ(names, expected);
}

TEST(Startup, FirstStartLeavesEveryFileWithItsExactBytes)
{
    TempFolder work;
    DataStore store = work.store();
    Session session;
    MainMenuLoad(session, store);

    auto expected = firstStartFiles();
    // 20 single-line files, 4 two-line files and 11 others make 35, guarding the table itself
    // before its bytes are compared.
    ASSERT_EQ(expected.size(), 35u);
    std::set<std::string> names;
    for (const auto& [name, bytes] : expected) {
        names.insert(name);
        EXPECT_EQ(work.read(name), bytes) << name;
    }
    // Exact set equality: a start that leaves any extra file fails here.
    EXPECT_EQ(work.files(), names);
    EXPECT_EQ(work.folders().size(), 44u);

    EXPECT_EQ(session.CurrentPeriod, "1");
    EXPECT_EQ(session.lights.lit, 0);
    EXPECT_EQ(session.lights.minutesCaption, "0");
    EXPECT_EQ(session.overtimeButton.caption, "Overtime Setup");
    EXPECT_EQ(session.ShowCalculator, 1);
    // The first line of the TFTeamDefaults.dat just written.
    EXPECT_EQ(session.teamDefaults.DefaultAge, "High School");

    // The Teams window's first load writes the teams of the game back.
    LoadGameTeams(store, session.gameTeams);
    LoadTeamsList(session, store);
    // TFGameTeams.dat is not among the 35 first-start files; it appears only once the Teams
    // window's loaders run.
    EXPECT_EQ(work.read(kGame + "TFGameTeams.dat"), repeatLine(kEmpty, 6) + "0\r\n");
    EXPECT_TRUE(session.teamList.empty()) << "the empty line of a new team list is skipped";
}

// The two files a start always writes back hold what they held, so not even
// they are replaced: a second start waits for no disk.
TEST(Startup, SecondStartMakesNoFolderAndReplacesNoFile)
{
    TempFolder work;
    DataStore store = work.store();
    {
        Session first;
        MainMenuLoad(first, store);
    }
    // Inodes are taken after the first session is gone, so the second start is measured against a
    // settled folder.
    std::map<std::string, ino_t> before;
    for (const auto& name : work.files())
        before[name] = inodeOf(work, name);
    auto foldersBefore = work.folders();

    Session second;
    MainMenuLoad(second, store);
    EXPECT_EQ(work.folders(), foldersBefore);
    std::set<std::string> rewritten;
    for (const auto& [name, inode] : before)
        if (inodeOf(work, name) != inode)
            rewritten.insert(name);
    // An empty set means every file kept its inode, none replaced.
    EXPECT_EQ(rewritten, std::set<std::string>{});
    // Bytes are checked too, since a file written in place would keep its inode.
    for (const auto& [name, bytes] : firstStartFiles())
        EXPECT_EQ(work.read(name), bytes) << name;
}

TEST(Startup, LoadersReadTheirFilesIntoTheSession)
{
    TempFolder work;
    DataStore store = work.store();
    // Three lines of 17, then 5 and 10, nine zeros and 3660: fifteen lines, the count a first
    // start writes.
    std::string lengths = repeatLine("17", 3) + "5\r\n10\r\n" + repeatLine("0", 9) + "3660\r\n";
    work.write(kGame + "TFPerLen.dat", lengths);
    work.write(kGame + "TFPeriodsDefault.dat", quotedLines({"OT2"}));
    work.write(kGame + "TFColors.dat", quotedLines({"16711680", "65535"}));
    work.write(kGame + "TFTeamCaps.dat", quotedLines({"WLF", "MR"}));
    work.write(kGame + "TFNoGenderTeams.dat", quotedLines({"Wolf Lake Falls", "Moose River"}));
    work.write(kGame + "TFAnnouncements.txt", "\"Welcome\r\nto the rink\"\r\n");
    work.write(kGame + "TFPowerPlayRunner.dat", "1\r\n");
    work.write(kGame + "TFGoaliesDecisions.dat", quotedLines({"H1Win ", "V1Loss"}));
    work.write(kGame + "TFGameWinner.dat", quotedLines({"GWG:  WLF 12 Sam Reed   4:15  Per 2"}));
    work.write(kGame + "TFDisplay.dat", quotedLines({"", "", "", "1", "4:15", "WLF", "ES", "12 Sam Reed"}));

    Session session;
    MainMenuLoad(session, store);
    // period(3) reads the third line, overtime(2) the fifth (10) and GameLengthSeconds the
    // fifteenth (3660).
    EXPECT_EQ(session.lengths.period(3), 17);
    EXPECT_EQ(session.lengths.overtime(2), 10);
    EXPECT_EQ(session.lengths.GameLengthSeconds, 3660);
    EXPECT_EQ(session.CurrentPeriod, "OT2");
    EXPECT_EQ(session.lights.lit, 3);
    // The caption shows 10, the fifth line's value, while CurrentPeriod is OT2.
    EXPECT_EQ(session.lights.minutesCaption, "10");
    EXPECT_EQ(session.overtimeButton.caption, "Overtime 2 is Set Up");
    EXPECT_TRUE(session.overtimeButton.yellow);
    EXPECT_EQ(session.colors.MenuBackColor, "16711680");
    EXPECT_EQ(session.teamCodes.HomeTeamCode, "WLF");
    EXPECT_EQ(session.teamNames.VisitingTeamName, "Moose River");
    // The quoted field spans two lines: its inner CRLF is kept and the quotes dropped.
    EXPECT_EQ(session.AnnouncerScript, "Welcome\r\nto the rink");
    EXPECT_EQ(session.UseAutoPPCalculator, 1);
    // The trailing blank of the field is kept, not trimmed.
    EXPECT_EQ(session.goalieDecisions.HomeGoalieDecision, "H1Win ");
    EXPECT_EQ(session.GameWinningGoalLine, "GWG:  WLF 12 Sam Reed   4:15  Per 2");
    EXPECT_EQ(session.gameLog.cell(0, 7), "12 Sam Reed");
    // Row 1 is absent from the file and reads as empty.
    EXPECT_EQ(session.gameLog.cell(1, 4), "");
    // Files read whole stay as they were; a shorter game log is not rewritten.
    EXPECT_EQ(work.read(kGame + "TFPerLen.dat"), lengths);
    EXPECT_EQ(work.read(kGame + "TFDisplay.dat"),
        quotedLines({"", "", "", "1", "4:15", "WLF", "ES", "12 Sam Reed"}));
}

TEST(Startup, DamagedFilesAreRewrittenAndKeptAside)
{
    // The bytes written before the start, what the start must leave in the file, and, by the loop,
    // the .bad copy that must equal the damaged bytes.
    struct Case {
        const char* file;
        std::string damaged;
        std::string rewritten;
    } cases[] = {
        {"TFColors.dat", quotedLines({"255"}), quotedLines({"255", ""})},
        {"TFPerLen.dat", repeatLine("17", 3) + repeatLine("0", 11), repeatLine("17", 3) + repeatLine("0", 12)},
        {"TFPerLen.dat", repeatLine("17", 3) + repeatLine("0", 11) + "40000\r\n", repeatLine("17", 3) + repeatLine("0", 12)},
        {"TFRecords.dat", repeatLine("\"3\"", 17), repeatLine("\"3\"", 17) + "\"\"\r\n"},
        {"TFTeamDefaults.dat", quotedLines({"Bantam", "AA"}), quotedLines({"High School", "Varsity", "Boys"})},
        {"TFAttendance.dat", quotedLines({"7:00 PM", "Main Arena"}), quotedLines({"7:00 PM", "Main Arena", "", "", "", "", ""})},
        {"TFGoalieSOG.dat", repeatLine("\"4\"", 10), repeatLine("\"4\"", 10) + repeatLine(kEmpty, 66)},
        {"TFGoalies.dat", quotedLines({"01 Al Grant  G"}), quotedLines({"01 Al Grant  G", "", "", "", "", ""}) + "0\r\n"},
        {"TFGoaliesDecisions.dat", "H1Win\r\n", "\r\n\"\"\r\n"},
        {"TFPowerPlayRunner.dat", "yes\r\n", "0\r\n"},
        {"TFTeams.dat", "\"Moose River\"\r\nWolf\r\n", "\"\"\r\n"},
        {"TFConferences.dat", "17\r\n", "\"\"\r\n"},
        {"TFDisplay.dat", repeatLine("\"x\"", 431), repeatLine("\"x\"", 430)},
    };
    for (const auto& c : cases) {
        // A fresh folder per case, so a .bad file or rewrite from one case cannot meet the next.
        TempFolder work;
        work.write(kGame + c.file, c.damaged);
        Session session;
        MainMenuLoad(session, work.store());
        EXPECT_EQ(work.read(kGame + c.file), c.rewritten) << c.file;
        EXPECT_EQ(work.read(kGame + c.file + ".bad"), c.damaged) << c.file;
    }
}

TEST(Startup, LongListFilesAreReadToTheirBoundAndKept)
{
    TempFolder work;
    // 201 lines, read only up to the file's bound, yet not treated as damaged: the file stays byte
    // for byte and gets no .bad copy.
    std::string stats = repeatLine("\"1\"", 201);
    std::string referees = quotedLines({"A", "B", "C", "D", "E"});
    work.write(kGame + "TFPlayerStats.dat", stats);
    work.write(kGame + "TFGameReferees.dat", referees);
    Session session;
    MainMenuLoad(session, work.store());
    EXPECT_EQ(work.read(kGame + "TFPlayerStats.dat"), stats);
    EXPECT_EQ(work.read(kGame + "TFGameReferees.dat"), referees);
    EXPECT_FALSE(work.exists(kGame + "TFPlayerStats.dat.bad"));
}

// The game's officials that the sheets print follow the referees' and
// linesmen's files that the officials window shows, where both were read
// whole at the start; a file that agrees is left byte for byte.
TEST(Startup, TheGameOfficialsFollowTheRefereesAndLinesmen)
{
    // An empty optional means that file is not written at all.
    const std::optional<std::string> missing;
    struct Case {
        const char* name;
        std::optional<std::string> referees, linesmen;
        std::string officials, after;
    } cases[] = {
        {"a referee the file lacks", quotedLines({"Delgado, Rosa"}), quotedLines({""}), quotedLines({"(Ref) Baker, Al"}),
            quotedLines({"(Ref) Delgado, Rosa"})},
        {"a referee it lacks after a move back", quotedLines({"Delgado, Rosa"}), "", "",
            quotedLines({"(Ref) Delgado, Rosa"})},
        {"both kinds, linesmen first", quotedLines({"Baker, Al", "Ames, Jo"}), quotedLines({"Cole, Ty"}), "",
            quotedLines({"(Lin) Cole, Ty", "(Ref) Ames, Jo", "(Ref) Baker, Al"})},
        {"agreeing, in another order and with an empty line", quotedLines({"Baker, Al", "Ames, Jo"}),
            quotedLines({""}), quotedLines({"", "(Ref) Baker, Al", "(Ref) Ames, Jo"}),
            quotedLines({"", "(Ref) Baker, Al", "(Ref) Ames, Jo"})},
        {"no officials, one empty line", quotedLines({""}), "", quotedLines({""}), quotedLines({""})},
        // A missing file is made with the officials of its role the game's
        // officials name, and the game's officials follow both files.
        {"a referees' file missing", missing, quotedLines({"Cole, Ty"}), quotedLines({"(Ref) Baker, Al"}),
            quotedLines({"(Lin) Cole, Ty", "(Ref) Baker, Al"})},
        {"a linesmen's file missing", quotedLines({"Ames, Jo"}), missing, quotedLines({"(Lin) Cole, Ty"}),
            quotedLines({"(Lin) Cole, Ty", "(Ref) Ames, Jo"})},
        {"both missing", missing, missing, quotedLines({"(Lin) Cole, Ty", "(Ref) Ames, Jo"}),
            quotedLines({"(Lin) Cole, Ty", "(Ref) Ames, Jo"})},
        {"a referees' file longer than the start takes", quotedLines({"A", "B", "C", "D", "E"}), "",
            quotedLines({"(Ref) A"}), quotedLines({"(Ref) A"})},
        {"a game officials' file longer than the start takes", quotedLines({"A"}), "",
            quotedLines({"(Ref) A", "(Ref) B", "(Ref) C", "(Lin) D", "(Lin) E", "(Lin) F"}),
            quotedLines({"(Ref) A", "(Ref) B", "(Ref) C", "(Lin) D", "(Lin) E", "(Lin) F"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder work;
        if (c.referees)
            work.write(kGame + "TFGameReferees.dat", *c.referees);
        if (c.linesmen)
            work.write(kGame + "TFGameLinesmen.dat", *c.linesmen);
        work.write(kGame + "TFGameOfficials.dat", c.officials);
        Session session;
        MainMenuLoad(session, work.store());
        EXPECT_EQ(work.read(kGame + "TFGameOfficials.dat"), c.after);
    }
}

TEST(Startup, TheQuestionAndItsAnswers)
{
    TempFolder work;
    DataStore store = work.store();
    Session session;
    MainMenuLoad(session, store);

    // With 0, 1 and 2 teams Continue is pressed at once; with 3 it is not.
    for (int teams : {0, 1, 2, 3}) {
        std::string list;
        for (int i = 0; i < teams; ++i)
            list += "\"Team " + std::to_string(i) + "\"\r\n";
        // No teams is written as one empty quoted line, the first-start form.
        work.write(kGame + "TFTeams.dat", list.empty() ? "\"\"\r\n" : list);
        LoadTeamsList(session, store);
        EXPECT_EQ(ContinueIsPressedAtOnce(session), teams <= 2) << teams;
    }

    // Flags set beforehand so the test shows ContinueGame clears them.
    session.TeamsChanged = 1;
    session.LogOrderState = 2;
    ContinueGame(session);
    EXPECT_EQ(session.TeamsChanged, 0);
    EXPECT_EQ(session.NewGameStarted, 0);
    EXPECT_EQ(session.LogOrderState, 0);

    // The first-start value, so the check after NewGame shows it was NewGame that wrote 1.
    EXPECT_EQ(work.read(kGame + "TFPowerPlayRunner.dat"), "0\r\n");
    NewGame(session, store);
    EXPECT_EQ(session.TeamsChanged, 1);
    EXPECT_EQ(session.NewGameStarted, 1);
    EXPECT_EQ(session.UseAutoPPCalculator, 1);
    // NewGame writes the setting back to disk as well as into the session.
    EXPECT_EQ(work.read(kGame + "TFPowerPlayRunner.dat"), "1\r\n");
}

} // namespace
} // namespace tf
