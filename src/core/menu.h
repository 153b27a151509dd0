#pragma once

#include "core/named_text.h"

#include <QString>

#include <functional>

class QWidget;

namespace tf {

// The main menu's steps that other windows mark done when they return.
enum class MenuStep {
    Teams,
    Rosters,
    StartingLineups,
    Coaches,
    Officials,
    RinkTimeAtt,
    Conferences,
    Next,
    Stats,
};

// What the parts of the program ask of the main menu, which stands above
// them all: its window, the backdrop and hint windows, the shared notices,
// and the commands that other windows press from code.
class Menu {
public:
    virtual ~Menu() = default;

    // The menu window and its backdrop.
    virtual void showMenu() = 0;
    virtual void hideMenu() = 0;
    virtual void setMenuEnabled(bool enabled) = 0;
    virtual void showBackdrop() = 0;
    virtual void hideBackdrop() = 0;
    virtual QWidget* backdrop() = 0;
    virtual QWidget* menuWindow() = 0;
    // Shows the hint window with `text` in front of `owner`, the window that
    // shows it; the hint goes when that window goes.
    virtual void showHint(const QString& text, QWidget* owner) = 0;
    virtual void hideHint() = 0;
    // Moves the hint window, shown or not, to a place on the screen in
    // twips; the next hint opens there.
    virtual void placeHint(int leftTwips, int topTwips) = 0;
    virtual void hideStepHint() = 0;

    // Period lights, lengths and the score line.
    virtual void ShowCurrentPeriod() = 0;
    virtual void LoadPeriodLengths() = 0;
    virtual void setScoreLine(const NamedText& line) = 0;

    // A pregame step's button back to the light blue of a finished step.
    virtual void paintStepDone(MenuStep step) = 0;
    // The teams are applied: every command of the game becomes usable.
    virtual void enableGameCommands() = 0;
    // Overtime setup and the tally sheet, offered to high-school games, and
    // the checklist's Varsity chosen again.
    virtual void enableHighSchoolCommands() = 0;
    // After a change of teams, and after a printout, the scoresheet is
    // reached through its checklist ("Print Scoresheet" shown, the
    // scoresheet printer's button hidden).
    virtual void showPrintChecklistCommand() = 0;
    // While the print dispatcher runs, the scoresheet printer's button stands
    // in the place of "Print Scoresheet".
    virtual void showScoresheetPrinterButton() = 0;
    // The two new-game questions, asked when new teams are returned.
    virtual void showNewGameQuestion() = 0;

    // The shared confirmation window and notices; the callbacks carry out
    // the caller's effect.
    virtual void showConfirmation(int mode, const NamedText& question, const QString& okCaption,
        std::function<void()> onOk, std::function<void()> onCancel) = 0;
    virtual void showMessageBox3(const QString& text, std::function<void()> onOk) = 0;
    virtual void showMessageBox4(std::function<void()> onOk) = 0;
    virtual void showMessageBoxSelectTeams(std::function<void()> onOk, std::function<void()> onReturn) = 0;
    virtual void showMustCreateGameRosters(QWidget* over) = 0;
    // Brings the notices that still wait for an answer back in front of a
    // window shown over them since.
    virtual void bringWaitingNoticesForward() = 0;

    // Sets the game's start or end time from the clock (the checklist's Set
    // buttons, the entry windows' end-of-game buttons).
    virtual void StampGameStartTime() = 0;
    virtual void StampGameEndTime() = 0;
    // A change of the checklist's time box, copied into the menu's box of the
    // same kind, which stores and saves it.
    virtual void setStartTimeBox(const QString& text) = 0;
    virtual void setEndTimeBox(const QString& text) = 0;

    // Commands other windows press.
    virtual void cmdTimeOutClick() = 0;
    virtual void cmdPenaltyShotClick() = 0;
    virtual void cmdShootoutClick() = 0;
    virtual void cmdRinkTimeAttClick() = 0;
    virtual void cmdOvertimeClick() = 0;
    virtual void cmdStartingLineupsClick() = 0;
    virtual void cmdNextClick() = 0;
    virtual void cmdPrintClick() = 0;       // the scoresheet printer
    virtual void cmdPressReportClick() = 0; // the pregame lineups sheet

    // The program ends without a question once the windows that keep typed
    // values have been left as their Returns leave them (the checklist's End).
    virtual void endAtOnce() = 0;
};

} // namespace tf
