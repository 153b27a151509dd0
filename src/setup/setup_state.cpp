/*
 * Gathers the run's officials and coaches as every sheet prints them; each head coach is the first
 * entry of his list, or empty when that list is empty.
 */
#include "setup/setup_state.h"

namespace tf {

PrintedOfficialsAndCoaches OfficialsAndCoachesOf(const SetupState& setup)
{
    const CoachLists& coaches = setup.coaches;
    return {setup.officials.List1.items(), firstOf(coaches.lstHomeCoach), firstOf(coaches.lstVisitingCoach),
        coaches.lstHomeAssistants.items(), coaches.lstVisitingAssistants.items()};
}

} // namespace tf
