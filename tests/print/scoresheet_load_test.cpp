/*
 * These tests check that LoadScoresheetData rebuilds the sample game's ScoresheetData from a data
 * folder written by each part's own save routine, and that it writes nothing while doing so. Some
 * parts are not read from files: the checklist, goalie shots, classification, game times, period
 * lengths, officials and coaches come from the Session, so SetUp fills both the store and the
 * session. Score, penalty and power-play figures are recounted from the game log. Each later test
 * changes one file or setting before loading, then checks the names, the trimmed lists, the
 * failure texts, or that the loaded data lays out like the sample.
 */
#include "print/scoresheet_load.h"
#include "scoring/goaltending_files.h"

#include "core/current_period.h"
#include "core/session.h"
#include "powerplay/power_play_calculator.h"
#include "print/scoresheet_fixture.h"
#include "setup/titles.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::SampleGameData;

// The sample game's data folder, written by each part's own save.
class ScoresheetLoad : public ::testing::Test {
protected:
    test::TempFolder work;
    DataStore store = work.store();
    Session session;
    ScoresheetData sample = SampleGameData();

    void SetUp() override
    {
        // The folder tree must exist before any save below writes into it.
        store.folder().makeTree();
        const ScoresheetData& s = sample;
        SaveGameTeams(store, s.gameTeams);
        // These gender-free names are a file of their own; the loader uses them only when the game
        // has no gender, as the test below with an empty GameGender shows.
        SaveNoGenderTeams(store, TeamNames{"Wolf Lake Falls Boys", "Moose River Boys"});
        SaveTeamCodes(store, s.teamCodes);
        SaveCurrentPeriod(store, s.CurrentPeriod);
        SaveCurrentConference(store, s.ScoresheetTitle);
        SaveRinkSetup(store, s.rinkSetup);
        writeList(paths::HomeStartersFile, s.homeStarters);
        writeList(paths::VisitorStartersFile, s.visitingStarters);
        writeList(paths::HomeAlternatesFile, s.homeAlternates);
        writeList(paths::VisitorAlternatesFile, s.visitingAlternates);
        SaveGridFile(store, paths::GameLogFile, s.gameLog);
        SaveGridFile(store, paths::OverflowLogFile, s.overflowLog);
        SaveRecords(store, s.records);
        SaveGoalies(store, s.goalies);
        SaveTeamShots(store, s.teamShots);
        SaveGoalieDecisions(store, s.decisions);
        SaveQualityChances(store, s.qualityChances);
        // Goalie shots go only into the session and no file is written for them; the first test
        // expects them back from there.
        session.scoring.GoalieShots = s.goalieShots;
        // The stored figures differ from what the calculator gives, so a test can tell which
        // source the loaded power-play texts came from.
        SpecialTeamsSummary stored;
        stored.HomePPTimeText = "7:45";
        stored.VisitingPPTimeText = "2:00";
        stored.HomePPAttemptsText = "4";
        stored.VisitingPPAttemptsText = "1";
        SaveSpecialTeamsSummary(store, stored);
        // Runner 1 selects the automatic calculator, so the stored power-play figures are
        // replaced. The test that expects the stored figures sets it to 0.
        SavePowerPlayRunner(store, 1);
        SavePeriodLengths(store, fixedPeriodLengths(17));

        session.print.checklist = s.checklist;
        session.teams.classification = s.classification;
        session.teams.times.GameStartTime = s.GameStartTime;
        session.teams.times.GameEndTime = s.GameEndTime;
        // The session gets the same period lengths as the file; the first test passes these
        // lengths to CalculatePowerPlays to get the figures it expects.
        session.lengths = fixedPeriodLengths(17);
        // The game's officials and coaches, as their windows hold them.
        session.setup.officials.List1 = SortedList(s.officials);
        session.setup.coaches.lstHomeCoach = SortedList({s.headCoaches.HomeHeadCoach});
        session.setup.coaches.lstVisitingCoach = SortedList({s.headCoaches.VisitingHeadCoach});
    }

    void writeList(const char* path, const std::vector<std::string>& lines) { store.save(path, listWriter(lines)); }

    ScoresheetData load()
    {
        ScoresheetData data;
        auto failure = LoadScoresheetData(store, session, data);
        // The failure text is streamed only when the expectation fails, so it is dereferenced only
        // when a failure is present.
        EXPECT_FALSE(failure) << *failure;
        return data;
    }
};

TEST_F(ScoresheetLoad, TheSampleGameFromItsFilesWithFreshFigures)
{
    // A snapshot of every file in the folder, compared after loading to prove the load is
    // read-only.
    auto before = work.contents();
    ScoresheetData data = load();
    EXPECT_EQ(work.contents(), before) << "nothing is written";

    EXPECT_EQ(data.gameTeams.HomeTeam, kSampleHomeIdentity);
    // The stored identity carries a gender word. The loaded name is the identity with that gender
    // cut off.
    EXPECT_EQ(data.teamNames.HomeTeamName, "Wolf Lake Falls") << "cut from the identity by its gender";
    EXPECT_EQ(data.teamNames.VisitingTeamName, "Moose River");
    EXPECT_EQ(data.teamCodes.VisitingTeamCode, "MR");
    EXPECT_TRUE(data.classification.is(Age::HighSchool));
    EXPECT_EQ(data.CurrentPeriod, "OT");
    EXPECT_EQ(data.ScoresheetTitle, "Northern Lakes Conference");
    EXPECT_EQ(data.rinkSetup.RinkTimeAtt, sample.rinkSetup.RinkTimeAtt);
    EXPECT_EQ(data.GameEndTime, "9:14PM");
    EXPECT_EQ(data.headCoaches.VisitingHeadCoach, "Martin Brekke");
    EXPECT_EQ(data.homeStarters, sample.homeStarters);
    EXPECT_EQ(data.visitingAlternates, sample.visitingAlternates);
    EXPECT_EQ(data.gameLog.cells, sample.gameLog.cells);
    EXPECT_EQ(data.officials, sample.officials);
    EXPECT_EQ(data.records.boxes, sample.records.boxes);
    EXPECT_EQ(data.goalies.VisitingGoalie2, "30 Dylan Moravec");

    // Counted from the log: the shootout is the visitors' fourth goal.
    EXPECT_EQ(data.score.HomeGoals, 3);
    EXPECT_EQ(data.score.VisitingGoals, 4);
    EXPECT_EQ(data.score.VisitingPeriodGoals[3], 1);
    EXPECT_EQ(Joined(data.GameWinningGoalLine), "GWG:  MR 08 Jacob Strand  5:00  Per OT");
    const SpecialTeamsSummary& st = data.specialTeams;
    EXPECT_EQ(st.HomePenaltyCount, 8);
    EXPECT_EQ(st.VisitingPenaltyCount, 9);
    EXPECT_EQ(st.HomePenaltyMinutesText, "59:00");
    EXPECT_EQ(st.VisitingPenaltyMinutesText, "40:00");
    EXPECT_EQ(st.HomePPGoals, 1);
    EXPECT_EQ(st.HomeSHGoals, 1);
    EXPECT_EQ(st.VisitingENGoals, 1);
    // The automatic calculator gives the power-play figures.
    PowerPlayFigures figures =
        CalculatePowerPlays(data.gameLog, data.overflowLog, data.teamCodes, fixedPeriodLengths(17));
    EXPECT_EQ(st.HomePPTimeText, PowerPlayTimeText(figures.HomePPSeconds));
    EXPECT_EQ(st.VisitingPPAttemptsText, std::to_string(figures.VisitingPPAttempts));
    // This guards against the loader passing the stored "7:45" through when the calculator is on.
    EXPECT_NE(st.HomePPTimeText, "7:45");

    // The checklist's choices and the shots grid are the session's; team
    // shots, decisions and quality chances come from their files.
    EXPECT_EQ(data.checklist.moment, SheetMoment::Final);
    EXPECT_EQ(data.checklist.highSchool, HighSchoolTeam::Varsity);
    EXPECT_EQ(data.goalieShots, sample.goalieShots);
    EXPECT_EQ(data.teamShots.values, sample.teamShots.values);
    EXPECT_EQ(data.decisions.HomeGoalieDecision, sample.decisions.HomeGoalieDecision);
    EXPECT_EQ(data.qualityChances.cells, sample.qualityChances.cells);
}

TEST_F(ScoresheetLoad, WithoutTheAutomaticCalculatorThePowerPlayFiguresAreThoseStored)
{
    SavePowerPlayRunner(store, 0);
    ScoresheetData data = load();
    EXPECT_EQ(data.specialTeams.HomePPTimeText, "7:45");
    EXPECT_EQ(data.specialTeams.VisitingPPAttemptsText, "1");
    // Only the power-play texts come from the stored summary; penalty minutes are counted from the
    // log whatever the runner is.
    EXPECT_EQ(data.specialTeams.HomePenaltyMinutesText, "59:00") << "still counted afresh";

    // A summary file of one line is too short to read. The second load reuses data and must report
    // this file by its path name.
    work.write("app.path TF02/Game/TFPowerPlays.dat", test::quotedLines({"7:45"}));
    EXPECT_EQ(*LoadScoresheetData(store, session, data), unreadableFileText(paths::PowerPlaySummaryFile));
}

TEST_F(ScoresheetLoad, WithoutAGenderTheNamesStayAsTheTeamsWereApplied)
{
    GameTeams teams = sample.gameTeams;
    // With no gender to cut, the names come from the gender-free file saved in SetUp, even though
    // the home identity has changed.
    teams.GameGender = "";
    teams.HomeTeam = "Wolf Lake Falls  H.S. RS";
    SaveGameTeams(store, teams);
    ScoresheetData data = load();
    EXPECT_EQ(data.teamNames.HomeTeamName, "Wolf Lake Falls Boys");
    EXPECT_EQ(data.teamNames.VisitingTeamName, "Moose River Boys");
}

TEST_F(ScoresheetLoad, EmptyRosterLinesAreSkippedAndOnlyFourOfficialsRead)
{
    // A list of only an empty line loads as an empty roster. In the next list, the blank middle
    // line is dropped and the two players keep their order.
    writeList(paths::HomeStartersFile, {""});
    writeList(paths::VisitorAlternatesFile, {"04 Tyler Aune  Jr  F", "", "05 Mason Quist  Jr  F"});
    // Five officials are given, but only the first four in sorted order are read.
    session.setup.officials.List1 = SortedList({"(Lin) A", "(Lin) B", "(Ref) C", "(Ref) D", "(Ref) E"});
    ScoresheetData data = load();
    EXPECT_TRUE(data.homeStarters.empty());
    EXPECT_EQ(data.visitingAlternates, (std::vector<std::string>{"04 Tyler Aune  Jr  F", "05 Mason Quist  Jr  F"}));
    EXPECT_EQ(data.officials, (std::vector<std::string>{"(Lin) A", "(Lin) B", "(Ref) C", "(Ref) D"}));
}

TEST_F(ScoresheetLoad, AMissingOrShortFileIsNamed)
{
    // Each entry is a file name paired with contents. Empty contents mean the file is deleted;
    // otherwise the file is overwritten with too few lines to read.
    const std::pair<const char*, const char*> missing[] = {
        {"TFGameTeams.dat", ""},
        {"TFPeriodsDefault.dat", ""},
        {"TFCurConference.dat", ""},
        {"TFAttendance.dat", ""},
        {"TFVisitorAlternates.dat", ""},
        {"TFTeamCaps.dat", "\"WLF\"\r\n"},
        {"TFDisplay.dat", ""},
        {"TFOverflow.dat", ""},
        {"TFRecords.dat", "\"1\"\r\n\"2\"\r\n"},
        {"TFGoalies.dat", "\"01 Micah Torvik\"\r\n"},
        {"TFTeamShots.dat", "3\r\n"},
        {"TFGoaliesDecisions.dat", ""},
        {"TFQualityChances.dat", ""},
    };
    for (auto [name, shortContents] : missing) {
        // The test addresses the file with forward slashes, while the expected failure text below
        // names it with backslashes.
        std::string relative = "app.path TF02/Game/" + std::string(name);
        std::string kept = work.read(relative);
        if (*shortContents)
            work.write(relative, shortContents);
        else
            std::filesystem::remove(work.path() / relative);
        ScoresheetData data;
        auto failure = LoadScoresheetData(store, session, data);
        ASSERT_TRUE(failure) << name;
        EXPECT_EQ(*failure, unreadableFileText("app.path TF02\\Game\\" + std::string(name)));
        // The original file is restored before the next case, so each load fails on exactly one
        // file.
        work.write(relative, kept);
    }
    // Once every file is restored the load succeeds again. Loading into sample overwrites the
    // fixture copy, which is not used after this.
    EXPECT_FALSE(LoadScoresheetData(store, session, sample));

    // 21 starters, one over the 20 lines the loader accepts.
    writeList(paths::HomeStartersFile, std::vector<std::string>(21, "99 Extra Player  Sr  F"));
    ScoresheetData data;
    EXPECT_EQ(LoadScoresheetData(store, session, data),
        "The file \"app.path TF02\\Game\\TFHomeStarters.dat\" holds more than 20 lines.");
}

TEST_F(ScoresheetLoad, TheLoadedSampleGameLaysOutAsTheSampleDoes)
{
    ScoresheetData data = load();
    // These parts of the loaded data are overwritten with the sample's, because the loaded
    // power-play texts are recalculated and need not match the sample. The page comparison
    // therefore rests on the loaded log, names, teams and the rest.
    data.goalieShots = sample.goalieShots;
    data.teamShots = sample.teamShots;
    data.decisions = sample.decisions;
    data.qualityChances = sample.qualityChances;
    data.specialTeams.HomePPTimeText = sample.specialTeams.HomePPTimeText;
    data.specialTeams.VisitingPPTimeText = sample.specialTeams.VisitingPPTimeText;
    data.specialTeams.HomePPAttemptsText = sample.specialTeams.HomePPAttemptsText;
    data.specialTeams.VisitingPPAttemptsText = sample.specialTeams.VisitingPPAttemptsText;
    PrintedDocument loaded = test::Lay(data);
    PrintedDocument expected = test::Lay(sample);
    // After the page counts match, the first page is compared text by text, with each text's x and
    // y position.
    ASSERT_EQ(loaded.pages.size(), expected.pages.size());
    const std::vector<PrintedText> a = loaded.pages[0].texts();
    const std::vector<PrintedText> b = expected.pages[0].texts();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].x, b[i].x) << a[i].text;
        EXPECT_EQ(a[i].y, b[i].y) << a[i].text;
    }
}

} // namespace
} // namespace tf
