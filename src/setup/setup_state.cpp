#include "setup/setup_state.h"

namespace tf {

PrintedOfficialsAndCoaches OfficialsAndCoachesOf(const SetupState& setup)
{
    auto first = [](const SortedList& list) { return list.empty() ? std::string() : list[0]; };
    const CoachLists& coaches = setup.coaches;
    return {setup.officials.List1.items(), first(coaches.lstHomeCoach), first(coaches.lstVisitingCoach),
        coaches.lstHomeAssistants.items(), coaches.lstVisitingAssistants.items()};
}

} // namespace tf
