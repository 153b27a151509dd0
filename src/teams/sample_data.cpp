/*
 * Holds the fixed sample data of a first run and writes it to the data store. Two tables of twenty
 * players feed both the roster lines, built with four blanks between name and grade, and the game
 * lineups, built with two. A separate list of numbers per team picks the starters in lineup order.
 * The Write functions pass each list through SortedList before saving, so files follow that sort's
 * order rather than the tables' order.
 */
#include "teams/sample_data.h"

#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/roster_file.h"
#include "teams/roster_line.h"

#include <algorithm>
#include <array>

namespace tf {

namespace {

// The position is a single letter. The starter flag only decides who is left out of the
// alternates; the starters themselves come from the number lists below.
struct SamplePlayer {
    const char* number;
    const char* name;
    const char* grade;
    char position;
    bool starter;
};

// Numbers, grades and positions are the fixed sample; the names are made up.
const std::array<SamplePlayer, 20> kMooseRiver = {{
    {"01", "Evan Lindgren", "Jr", 'G', true},
    {"02", "Caleb Marsh", "Jr", 'D', true},
    {"03", "Nolan Breck", "Fr", 'D', true},
    {"04", "Tyler Aune", "Jr", 'F', false},
    {"05", "Mason Quist", "Jr", 'F', false},
    {"06", "Ryan Holloway", "Fr", 'D', false},
    {"08", "Jacob Strand", "Sr", 'F', false},
    {"09", "Lucas Ferris", "Sr", 'D', false},
    {"10", "Henry Vold", "Sr", 'F', true},
    {"11", "Gavin Roberge", "So", 'C', false},
    {"12", "Isaac Dunmore", "Jr", 'F', true},
    {"13", "Wyatt Kessler", "Sr", 'F', false},
    {"14", "Carter Nyberg", "Fr", 'C', true},
    {"15", "Logan Pelto", "So", 'F', false},
    {"16", "Aiden Brody", "Jr", 'F', false},
    {"18", "Connor Haugen", "Sr", 'D', false},
    {"19", "Eli Sandvik", "So", 'D', false},
    {"23", "Jonah Ritter", "Fr", 'D', false},
    {"27", "Samuel Odegard", "Jr", 'C', false},
    {"30", "Dylan Moravec", "Sr", 'G', false},
}};

const std::array<SamplePlayer, 20> kWolfLakeFalls = {{
    {"01", "Micah Torvik", "So", 'G', true},
    {"03", "Brady Lundeen", "Sr", 'D', false},
    {"04", "Cole Amundsen", "Jr", 'D', false},
    {"05", "Drew Kallas", "So", 'D', true},
    {"06", "Grant Pellow", "Fr", 'D', false},
    {"07", "Hunter Voss", "Sr", 'C', false},
    {"08", "Jack Eberly", "Jr", 'F', false},
    {"09", "Kyle Brandvold", "Sr", 'F', false},
    {"10", "Liam Tofte", "So", 'C', false},
    {"11", "Max Rudquist", "Fr", 'D', true},
    {"12", "Noah Fenske", "Jr", 'F', true},
    {"14", "Parker Stenberg", "Sr", 'F', true},
    {"15", "Quinn Halverson", "Sr", 'C', true},
    {"16", "Reid Kostick", "Jr", 'D', false},
    {"18", "Seth Wahlberg", "Jr", 'F', false},
    {"19", "Trent Oberg", "Sr", 'F', false},
    {"20", "Will Dahlke", "So", 'F', false},
    {"21", "Zach Merrill", "Jr", 'F', false},
    {"23", "Adam Kvale", "Sr", 'F', false},
    {"30", "Ben Sorlie", "Sr", 'G', false},
}};

// Starters in the order the sample enters them (G, D, D, F, F, C).
const std::array<const char*, 6> kMooseRiverStarters = {"01", "02", "03", "10", "12", "14"};
// Each number here is present in its team's table, and the six flagged starters of each table are
// exactly these six.
const std::array<const char*, 6> kWolfLakeFallsStarters = {"01", "05", "11", "12", "14", "15"};

// Any team other than MooseRiver gets the Wolf Lake Falls table.
const std::array<SamplePlayer, 20>& playersOf(SampleTeam team)
{
    return team == SampleTeam::MooseRiver ? kMooseRiver : kWolfLakeFalls;
}

// Joins the number, a blank, the name, the given gap, the grade, two blanks and the position
// letter. For Noah Fenske with four blanks this gives "12 Noah Fenske    Jr  F".
std::string line(const SamplePlayer& p, std::string_view nameToGrade)
{
    std::string text = std::string(p.number) + ' ' + p.name;
    text += nameToGrade;
    text += p.grade;
    text += "  ";
    text += p.position;
    return text;
}

// The lines are taken by value and handed to SortedList, which decides the saved order.
void writeSorted(const DataStore& store, std::string_view pathText, std::vector<std::string> lines)
{
    store.save(pathText, listWriter(SortedList(lines).items()));
}

} // namespace


std::vector<std::string> SampleRosterLines(SampleTeam team)
{
    std::vector<std::string> lines;
    // Four blanks before the grade, the roster-file spacing; lines keep table order.
    for (const SamplePlayer& p : playersOf(team))
        lines.push_back(line(p, "    "));
    return lines;
}

SampleLineup SampleLineupOf(SampleTeam team)
{
    const auto& order = team == SampleTeam::MooseRiver ? kMooseRiverStarters : kWolfLakeFallsStarters;
    const auto& players = playersOf(team);
    SampleLineup lineup;
    // Starters are looked up by number, so they come out in the number list's order with the
    // goaltender first, not in table order.
    for (const char* number : order) {
        auto p = std::find_if(players.begin(), players.end(),
            [number](const SamplePlayer& s) { return std::string_view(s.number) == number; });
        // Two blanks before the grade here, giving "12 Noah Fenske  Jr  F".
        lineup.starters.push_back(line(*p, "  "));
    }
    // Alternates are every player not flagged as a starter, in table order, so each team gets 14.
    for (const SamplePlayer& p : players)
        if (!p.starter)
            lineup.alternates.push_back(line(p, "  "));
    return lineup;
}

std::vector<std::string> SampleCoaches() { return {"Halvorsen, Greta", "Brekke, Martin"}; }

std::vector<std::string> SampleOfficials() { return {"Ostrowski, Paul", "Delgado, Rosa", "Fairbanks, Neil"}; }

std::vector<std::string> SampleTitles()
{
    return {"Northern Lakes Conference", "Non-Conference", "Iron Range Conference",
        "Prairie Valley Conference", "Minnesota District 5", "G.L.C.H.A.", "Big River Conference",
        "Pine Ridge Conference", "Lakeshore Conference", "Metro East Conference", "North Star Conference",
        "Granite Hills Conference", "Section 6A Semifinal"};
}

void WriteSampleRosters(const DataStore& store, std::string_view ageFolder)
{
    // Moose River is written under the visiting identity and Wolf Lake Falls under the home one.
    for (auto [team, identity] : {std::pair{SampleTeam::MooseRiver, kSampleVisitingIdentity},
             std::pair{SampleTeam::WolfLakeFalls, kSampleHomeIdentity}}) {
        // A team whose roster path cannot be formed is skipped and nothing is written for it.
        if (auto path = TeamRosterFile(ageFolder, identity))
            writeSorted(store, *path, SampleRosterLines(team));
    }
}

// Coaches, officials and titles each go to their own fixed list file through the same sorting
// save.
void WriteSampleCoaches(const DataStore& store) { writeSorted(store, paths::CoachListFile, SampleCoaches()); }

void WriteSampleOfficials(const DataStore& store)
{
    writeSorted(store, paths::OfficialsListFile, SampleOfficials());
}

void WriteSampleConferences(const DataStore& store)
{
    writeSorted(store, paths::TitleListFile, SampleTitles());
}

} // namespace tf
