#pragma once

#include <cstdint>
#include <string>

namespace tf {

// What the scoresheet is printed as: after the 1st or 2nd period, at the end
// of the game, or at another moment (with the time left in a period).
enum class SheetMoment { None, FirstPeriod, SecondPeriod, Final, Other };
// The team of a high-school game.
enum class HighSchoolTeam { None, Varsity, JuniorVarsity };

// The choices of the printing checklist, which the scoresheet reads; the
// checklist window is their view. Its start and end times are the game's
// (TeamsState::times).
struct Checklist {
    SheetMoment moment = SheetMoment::None; // opt1stPer, opt2ndPer, optFinal, optOther
    std::string period;                     // txtPer: the period of the last log entry
    std::string timeLeft;                   // txtTime: minutes and seconds left in it
    HighSchoolTeam highSchool = HighSchoolTeam::None; // optVarsity, optJV
    bool signatures = false;                // chkSignatures: blanks for the officials' signatures
    bool fairPlayAsked = false;             // chkPrintOptions: fair-play points before printing
};

// Shared values of this part of the program that other parts read or set.
struct PrintState {
    // The printout the print dispatcher starts: "scoresheet" or "pressreport".
    std::string PendingPrintout;
    // 1 once fair-play points were entered for the scoresheet; each team's
    // "  Yes " or "  No ".
    std::int16_t FairPlayEntered = 0;
    std::string HomeFairPlay;
    std::string VisitingFairPlay;
    int ChecklistFlashCount = 0;
    Checklist checklist;
};

} // namespace tf
