#pragma once

#include "log/score.h"
#include "print/page.h"
#include "print/scoresheet.h"
#include "print/scoresheet_data.h"
#include "powerplay/special_teams_tally.h"
#include "penalties/penalty_placement.h"
#include "scoring/goal_lines.h"
#include "support/long_entries.h"
#include "support/long_names.h"
#include "teams/sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace tf::test {

inline GameLogLine goalLogLine(const std::string& team, const std::string& type, const std::string& period,
    const std::string& time, const std::string& scorer, const std::string& assist1 = "",
    const std::string& assist2 = "")
{
    GameLogLine line;
    line[logcol::LogPeriod] = period;
    line[logcol::ExpiredTime] = time;
    line[logcol::GoalTeam] = team;
    line[logcol::GoalType] = type;
    line[logcol::GoalScorer] = scorer;
    line[logcol::GoalAssist1] = assist1;
    line[logcol::GoalAssist2] = assist2;
    return line;
}

// Writes the lines into the main grid and then the overflow, from the top.
inline void setLog(ScoresheetData& data, const std::vector<GameLogLine>& lines)
{
    data.gameLog = GameLogGrid{};
    data.overflowLog = GameLogGrid{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i);
        WriteLineAt(data.gameLog, data.overflowLog, LogLine{n >= GameLogGrid::kLines, n % GameLogGrid::kLines},
            lines[i]);
    }
    CountScoreByPeriod(data.gameLog, data.overflowLog, data.teamCodes, data.score);
    data.GameWinningGoalLine = GameWinningGoalText(data.gameLog, data.teamCodes);
}

// The sample game's log: Wolf Lake Falls (home, WLF) lead 3-0, Moose River
// (MR) come back to 3-3 and win the shootout after overtime.
inline std::vector<GameLogLine> SampleGameLog()
{
    ShootoutEntry shootout{"OT", "5:00", "MR", true, "08 Jacob Strand", false,
        ShootoutResultText("MR", "2", "1"), ShootersText("6")};
    return {
        goalLogLine("WLF", "ES", "1", "3:15", "12 Noah Fenske", "07 Hunter Voss", "03 Brady Lundeen"),
        PenaltyLogLine("MR", "02 Caleb Marsh", "Tripping (2)", "1", "5:40"),
        goalLogLine("WLF", "PP", "1", "6:10", "14 Parker Stenberg", "12 Noah Fenske"),
        PenaltyLogLine("WLF", "04 Cole Amundsen", "Roughing Goalie (2+10)", "1", "11:02"),
        goalLogLine("WLF", "SH", "1", "12:30", "07 Hunter Voss"),
        PenaltyLogLine("MR", "09 Lucas Ferris", "Cross Checking (5+GMC)", "2", "2:05"),
        PenaltyLogLine("WLF", "16 Reid Kostick", "Misconduct (0+10)", "2", "8:45"),
        goalLogLine("MR", "ES", "2", "10:10", "08 Jacob Strand", "13 Wyatt Kessler", "02 Caleb Marsh"),
        PenaltyLogLine("MR", "12 Isaac Dunmore", "Hooking (1.5)", "3", "4:44"),
        PenaltyLogLine("WLF", "05 Drew Kallas", "Fighting (5+GDQ)", "3", "7:20"),
        PenaltyLogLine("MR", "18 Connor Haugen", "Fighting (5+GDQ)", "3", "7:20"),
        goalLogLine("MR", "ES", "3", "9:00", "10 Henry Vold", "14 Carter Nyberg"),
        goalLogLine("MR", "EN", "3", "16:30", "27 Samuel Odegard", "10 Henry Vold"),
        PenaltyLogLine("WLF", "21 Zach Merrill", "Spearing (2+GEJ)", "3", "17:00"),
        PenaltyLogLine("MR", "23 Jonah Ritter", "Boarding (5)", "3", "17:30"),
        PenaltyLogLine("WLF", "11 Max Rudquist", "Abuse (0+GMC)", "3", "18:10"),
        PenaltyLogLine("MR", "19 Eli Sandvik", "Slashing (1.5+10)", "3", "18:10"),
        PenaltyLogLine("WLF", "18 Seth Wahlberg", "Checking (0+GEJ)", "OT", "1:15"),
        PenaltyLogLine("MR", "13 Wyatt Kessler", "Kneeing (0+GDQ)", "OT", "3:40"),
        ShootoutLine(shootout),
    };
}

// The sample teams' game after the first run, printed as a final sheet.
inline ScoresheetData SampleGameData()
{
    ScoresheetData d;
    d.checklist.moment = SheetMoment::Final;
    d.checklist.highSchool = HighSchoolTeam::Varsity;
    d.classification.gender = Gender::Boys;
    d.classification.age = static_cast<int>(Age::HighSchool);
    d.classification.level = static_cast<int>(Level::RegularSeason);
    d.gameTeams = GameTeams{kSampleHomeIdentity, kSampleVisitingIdentity, "Boys", "RS", "High School", "H.S.", 200};
    d.teamNames = TeamNames{kSampleHomeName, kSampleVisitingName};
    d.teamCodes = TeamCodes{"WLF", "MR"};
    d.CurrentPeriod = "OT";
    d.ScoresheetTitle = "Northern Lakes Conference";
    d.rinkSetup.RinkTimeAtt = {"7:00 PM", "Pine Hollow Ice Center", "412", "Dana Kreuger",
        "Friday, January 17, 2025", "2", "Attendance"};
    d.GameStartTime = "7:02PM";
    d.GameEndTime = "9:14PM";
    d.headCoaches = HeadCoaches{"Greta Halvorsen", "Martin Brekke"};
    SampleLineup home = SampleLineupOf(SampleTeam::WolfLakeFalls);
    SampleLineup visiting = SampleLineupOf(SampleTeam::MooseRiver);
    d.homeStarters = home.starters;
    d.homeAlternates = home.alternates;
    d.visitingStarters = visiting.starters;
    d.visitingAlternates = visiting.alternates;
    d.officials = {"(Lin) Delgado, Rosa", "(Lin) Fairbanks, Neil", "(Ref) Ostrowski, Paul", "(Ref) Quist, Anna"};
    d.records.boxes = {"10", "4", "1", "6", "2", "0", "8", "7", "0", "5", "3", "1", "A", "Jan 21", "Moose River",
        "H", "Jan 24", "Iron Falls"};
    d.goalies = Goalies{"01 Micah Torvik", "30 Ben Sorlie", "", "01 Evan Lindgren", "30 Dylan Moravec", "", 3};
    d.decisions = GoalieDecisions{"H1Loss", "V1Win "};

    // Micah Torvik played the whole game for the home side; Moose River
    // changed goaltenders after two periods.
    auto put = [&d](int first, std::initializer_list<const char*> values) {
        int cell = first;
        for (const char* v : values)
            d.goalieShots[static_cast<std::size_t>(cell++)] = v;
    };
    put(0, {"9", "8", "11", "11", "7", "6", "2", "2", "29", "27"});
    put(40, {"4", "65:00"});
    put(20, {"12", "10", "8", "8", "", "", "", "", "20", "18"});
    put(44, {"2", "34:00"});
    put(30, {"", "", "", "", "10", "9", "3", "3", "13", "12"});
    put(46, {"2", "31:00"});
    d.teamShots = {12, 8, 10, 3, 33, 9, 11, 7, 2, 29};
    d.qualityChances = {"5", "3", "4", "1", "13", "2", "4", "12", "", "18", "9", "7", "8", "2", "26", "6", "9",
        "7", "1", "23"};

    setLog(d, SampleGameLog());
    SpecialTeamsSummary& st = d.specialTeams;
    CountSpecialTeams(d.gameLog, d.overflowLog, d.teamCodes, st);
    st.HomePPTimeText = "9:00";
    st.VisitingPPTimeText = "4:00";
    st.HomePPAttemptsText = "3";
    st.VisitingPPAttemptsText = "2";
    return d;
}

// A log of used lines in the main grid and the overflow, penalties and goals in turn.
inline std::vector<GameLogLine> LogOfLines(int lines)
{
    std::vector<GameLogLine> log;
    for (int i = 0; i < lines; ++i) {
        std::string time = std::to_string(i % 17) + ":" + (i % 2 ? "30" : "00");
        std::string period = std::to_string(1 + i * 3 / (lines + 1));
        log.push_back(i % 2 ? goalLogLine("MR", "ES", period, time, "10 Henry Vold")
                            : PenaltyLogLine("WLF", "05 Drew Kallas", "Tripping (2)", period, time));
    }
    return log;
}

// The sample game with its log run on to 40 lines, past page 1, printed at
// the end of the 2nd period with signature blanks: a corner note, a second
// page with its header, and the signature row.
inline ScoresheetData TwoPageGameData()
{
    ScoresheetData data = SampleGameData();
    std::vector<GameLogLine> log = SampleGameLog();
    std::vector<GameLogLine> more = LogOfLines(40 - static_cast<int>(log.size()));
    log.insert(log.end(), more.begin(), more.end());
    setLog(data, log);
    data.checklist.moment = SheetMoment::SecondPeriod;
    data.checklist.signatures = true;
    return data;
}

// What a scorekeeper typed into the boxes the scoresheet prints, besides the
// team names: the sample game's, the ordinary long entries, or a hundred
// characters in every box.
struct SheetEntries {
    const char* what;
    std::string homeCoach, visitingCoach, rink, homeOpponent, visitingOpponent, official;
    std::string players[3];
    // The conference title, game date, times, scorekeeper, attendance and the
    // next games' other boxes; empty where the sample's stay.
    std::string others;
};

inline std::string inCapitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The players of a hundred characters come in capitals too, which the
// game log keeps as typed while they fit.
inline std::vector<SheetEntries> EntryCases()
{
    const std::string& h = kHundredCharacterEntry;
    return {
        {"sample"},
        {"ordinary long", kLongHomeHeadCoach, kLongVisitingHeadCoach, kLongRink, kLongHomeNextOpponent,
            kLongVisitingNextOpponent, kLongOfficial, {kLongPlayers[0], kLongPlayers[1], kLongPlayers[2]}},
        {"a hundred characters", h, h, h, h, h, "(Ref) " + h, {inCapitals(h), h, inCapitals(h)}, h},
    };
}

// A sample roster line with another player's name: number, name, the rest.
inline std::string renamed(const std::string& line, const std::string& name)
{
    return line.substr(0, 3) + name + line.substr(line.find("  "));
}

// The two-page sample game with its signature row, as it is, or with the
// entries and the crowding pair of team names, whose title line fits the
// paper. The long players stand side by side in the starters and the
// alternates, in goal, and in the log, the game-winning goal's scorer among them.
inline ScoresheetData EntriesGameData(const SheetEntries& e)
{
    ScoresheetData d = TwoPageGameData();
    if (e.homeCoach.empty())
        return d;
    d.teamNames = TeamNames{kCrowdingHome, kCrowdingVisiting};
    d.headCoaches = HeadCoaches{e.homeCoach, e.visitingCoach};
    d.rinkSetup.RinkTimeAtt[1] = e.rink;
    d.records.boxes[14] = e.homeOpponent;
    d.records.boxes[17] = e.visitingOpponent;
    d.officials[2] = e.official;
    if (!e.others.empty()) {
        d.rinkSetup.RinkTimeAtt[2] = d.rinkSetup.RinkTimeAtt[3] = d.rinkSetup.RinkTimeAtt[4] = e.others;
        d.ScoresheetTitle = d.GameStartTime = d.GameEndTime = e.others;
        for (int slot : {12, 13, 15, 16})
            d.records.boxes[static_cast<std::size_t>(slot)] = e.others;
    }

    const auto& [a, b, c] = e.players;
    d.homeStarters[1] = renamed(d.homeStarters[1], b);
    d.visitingStarters[1] = renamed(d.visitingStarters[1], c);
    d.homeAlternates[0] = renamed(d.homeAlternates[0], a);
    d.visitingAlternates[0] = renamed(d.visitingAlternates[0], b);
    d.goalies.HomeGoalie1 = "01 " + c;
    d.goalies.VisitingGoalie2 = "30 " + b;
    const std::map<std::string, std::string> inTheLog = {
        {"02 Caleb Marsh", "02 " + a}, {"12 Noah Fenske", "12 " + b}, {"08 Jacob Strand", "08 " + c}};
    for (std::string& cell : d.gameLog.cells)
        if (auto found = inTheLog.find(cell); found != inTheLog.end())
            cell = found->second;
    d.GameWinningGoalLine = GameWinningGoalText(d.gameLog, d.teamCodes);
    return d;
}

inline PrintedDocument Lay(const ScoresheetData& data)
{
    static const FixedFontMetrics metrics;
    Printer printer(metrics);
    auto failure = PrintScoresheet(printer, data);
    EXPECT_FALSE(failure) << *failure;
    return printer.takeDocument();
}

// Every text printed with the given contents, in drawing order.
inline std::vector<PrintedText> textsOf(const PrintedPage& page, const std::string& text)
{
    std::vector<PrintedText> found;
    for (const PrintedText& t : page.texts())
        if (t.text == text)
            found.push_back(t);
    return found;
}

// A text at a place: "x,y text" with the font size, for tables of expectations.
struct Placed {
    double x, y;
    std::string text;
    double size;
};

inline void expectPlaced(const PrintedPage& page, const std::vector<Placed>& expected)
{
    for (const Placed& e : expected) {
        bool found = false;
        for (const PrintedText& t : page.texts())
            if (t.text == e.text && t.x == e.x && t.y == e.y) {
                found = true;
                EXPECT_EQ(t.font.size, e.size) << e.text;
                break;
            }
        if (!found) {
            std::string seen;
            for (const PrintedText& t : textsOf(page, e.text))
                seen += " (" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")";
            ADD_FAILURE() << "\"" << e.text << "\" not at (" << e.x << ", " << e.y << "); printed at:" << seen;
        }
    }
}

inline bool hasLine(const PrintedPage& page, double x1, double y1, double x2, double y2)
{
    for (const PrintedLine& l : page.lines())
        if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2)
            return true;
    return false;
}

} // namespace tf::test
