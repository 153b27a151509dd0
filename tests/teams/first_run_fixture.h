#pragma once

#include "app/main_window.h"
#include "app/new_game.h"
#include "teams/teams_controller.h"
#include "teams/teams_window.h"

#include "support/app_fixture.h"
#include "support/long_names.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <vector>

namespace tf::test {

inline const std::string kGame = "app.path TF02/Game/";
inline const std::string kTeamsHS = "app.path TF02/Teams/HS/";

inline const std::string kFirstRunMessage =
    "Tallyforge is 'set up' with the two fictitious high school teams... 'Wolf Lake Falls' and 'Moose River'.  "
    "Creating a fictitious scoresheet will initialize all of the files needed for printing.    "
    "Step #1: 'Select Teams'  ";

inline const std::vector<std::string> kMooseRiver = {"01 Evan Lindgren    Jr  G", "02 Caleb Marsh    Jr  D",
    "03 Nolan Breck    Fr  D", "04 Tyler Aune    Jr  F", "05 Mason Quist    Jr  F", "06 Ryan Holloway    Fr  D",
    "08 Jacob Strand    Sr  F", "09 Lucas Ferris    Sr  D", "10 Henry Vold    Sr  F", "11 Gavin Roberge    So  C",
    "12 Isaac Dunmore    Jr  F", "13 Wyatt Kessler    Sr  F", "14 Carter Nyberg    Fr  C", "15 Logan Pelto    So  F",
    "16 Aiden Brody    Jr  F", "18 Connor Haugen    Sr  D", "19 Eli Sandvik    So  D", "23 Jonah Ritter    Fr  D",
    "27 Samuel Odegard    Jr  C", "30 Dylan Moravec    Sr  G"};
inline const std::vector<std::string> kWolfLakeFalls = {"01 Micah Torvik    So  G", "03 Brady Lundeen    Sr  D",
    "04 Cole Amundsen    Jr  D", "05 Drew Kallas    So  D", "06 Grant Pellow    Fr  D", "07 Hunter Voss    Sr  C",
    "08 Jack Eberly    Jr  F", "09 Kyle Brandvold    Sr  F", "10 Liam Tofte    So  C", "11 Max Rudquist    Fr  D",
    "12 Noah Fenske    Jr  F", "14 Parker Stenberg    Sr  F", "15 Quinn Halverson    Sr  C",
    "16 Reid Kostick    Jr  D", "18 Seth Wahlberg    Jr  F", "19 Trent Oberg    Sr  F", "20 Will Dahlke    So  F",
    "21 Zach Merrill    Jr  F", "23 Adam Kvale    Sr  F", "30 Ben Sorlie    Sr  G"};

inline std::string lines(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& t : texts)
        out += "\"" + t + "\"\r\n";
    return out;
}

// The texts of a list's entries, in order.
inline std::vector<std::string> entries(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Game roster lines carry two blanks before the grade.
inline std::vector<std::string> lineupLines(const std::vector<std::string>& roster, std::initializer_list<const char*> numbers)
{
    std::vector<std::string> out;
    for (const char* n : numbers)
        for (std::string line : roster)
            if (line.starts_with(n))
                out.push_back(line.erase(line.size() - 9, 2));
    return out;
}

// A working folder after the first start: the sample teams applied.
class FirstRunFixture : public AppFixture {
protected:
    std::string file(const std::string& name) { return work.read(kGame + name); }

    // The start screen on an empty folder: continuing at once runs the Teams
    // command and its return.
    void firstStart()
    {
        startProgram();
        if (prompts.notices.empty()) { // continuing does not press them by itself
            menu()->cmdTeams->click();
            ctx().teams->cmdReturnMainClick();
        }
    }

    // The game's files for the lineups screen at its fullest: four officials
    // (the taller list), six assistant coaches a team, head coaches and
    // records.
    void writeFullLineups()
    {
        work.write(kGame + "TFGameOfficials.dat", quotedLines({"(Lin) Delgado, Rosa", "(Lin) Fairbanks, Neil",
                                                      "(Ref) Ostrowski, Paul", "(Ref) Quist, Anna"}));
        work.write(kGame + "TFGameCoaches.dat", quotedLines({"Halvorsen, Greta", "Brekke, Martin"}));
        for (const char* file : {"TFHAssistC.dat", "TFVAssistC.dat"})
            work.write(kGame + file, quotedLines({"Aune, Peter", "Berg, Lars", "Dahl, Kari", "Eide, Tor",
                                         "Foss, Ingrid", "Vangsnes, Sigurd"}));
        work.write(kGame + "TFRecords.dat", quotedLines({"10", "12", "3", "7", "8", "2", "11", "11", "3", "9", "6",
                                                "1", "H", "Jan 21", "Moose River", "A", "Jan 24", "Iron Falls"}));
    }

    // Two new teams added in the Teams window and picked for the game, which
    // is kept: the way a scorekeeper brings in teams of any names.
    void pickNewTeams(const std::string& home, const std::string& visiting)
    {
        menu()->cmdTeams->click();
        frmTeams* w = ctx().teams->window();
        auto pick = [&](const std::string& name, QRadioButton* side) {
            w->cmdWishAddTeam->click();
            w->txtAddTeam->setText(QString::fromStdString(name));
            w->cmdAddTeam->click();
            const auto& list = session.teamList;
            const auto added = std::find(list.begin(), list.end(), name);
            ASSERT_NE(added, list.end()) << name;
            side->click();
            ctx().teams->lstSelectTeamsClick(static_cast<int>(added - list.begin()));
        };
        pick(visiting, w->optVisitingTeam);
        pick(home, w->optHomeTeam);
        w->cmdReturnMain->click();
        app.menu().newGameQuestions().cmdNotClearClick();
    }
};

} // namespace tf::test
