/*
 * Keeps the statistics window's 44 label and count slots in one PlayerStats. Visitors take slots 0
 * to kStatsTeamSlots-1 and the home team the rest, each team with its starters first.
 * FillPlayerStats refills the labels from the four game roster files and the counts from the
 * statistics file when the window opens. CopyLineupToStats overwrites one team's labels when a
 * lineup is saved. SavePlayerStats writes all the counts, then each team's combined label and
 * count lines, only when none of the files they come from refuses saves.
 */
#include "teams/player_stats.h"

#include "setup/sorted_list.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"
#include "teams/game_roster.h"

#include <algorithm>

namespace tf {

namespace {

// The line bound handed to the list readers for the statistics file.
constexpr std::size_t kStatsFileBound = 201;
// Slot starts: visiting starters at 0, visiting alternates after the starters, then home starters
// at kStatsTeamSlots and home alternates after those.
constexpr std::size_t kVisitorStarterSlot = 0;
constexpr std::size_t kVisitorAlternateSlot = kStartersLimit;
constexpr std::size_t kHomeStarterSlot = kStatsTeamSlots;
constexpr std::size_t kHomeAlternateSlot = kStatsTeamSlots + kStartersLimit;
static_assert(kHomeAlternateSlot + kStatsAlternateSlots == kStatsSlots);
// The blanks that always stand between a label's first ten characters and its count in a season
// goals line.
constexpr std::string_view kLabelToCount = "    ";

void copyInto(std::array<std::string, kStatsSlots>& labels, std::size_t first, std::size_t capacity,
    const std::vector<std::string>& lines, std::string (*shown)(std::string_view))
{
    // Copies at most `capacity` lines, so extra lines are dropped. With fewer lines, the slots
    // after them are left untouched; CopyLineupToStats relies on that, while FillPlayerStats
    // empties them first.
    for (std::size_t k = 0; k < lines.size() && k < capacity; ++k)
        labels[first + k] = shown(lines[k]);
}

std::string whole(std::string_view line) { return std::string(line); }

} // namespace

std::string PlayerLabel(std::string_view line)
{
    constexpr std::size_t kGradeAndPosition = 6;
    // A line counts as ending in a grade and a two-letter position only when it is at least six
    // characters long and the fourth from its end is a blank. Any other line is shown whole.
    if (line.size() < kGradeAndPosition || line[line.size() - 4] != ' ')
        return std::string(line);
    std::string_view position = line.substr(line.size() - 2);
    std::string_view head = line.substr(0, line.size() - 2);
    // "7th" and "8th" are a letter longer than the other grades: cut them whole.
    std::size_t cut = kGradeAndPosition - 2;
    // For "Lee Sr  LW" the head is "Lee Sr  " and four characters go, giving "Lee LW". For "Lee
    // 7th  LW", the head ends in "th  " after a 7, so five go and it gives "Lee LW" too.
    if (head.size() >= 5 && head.substr(head.size() - 4) == "th  "
        && (head[head.size() - 5] == '7' || head[head.size() - 5] == '8'))
        cut = 5;
    return std::string(head.substr(0, head.size() - cut)) + std::string(position);
}

void FillPlayerStats(const DataStore& store, PlayerStats& stats)
{
    // Each file fills its own slots afresh; one left as it is leaves them as
    // they were, so that no save writes them emptied.
    using Slots = std::array<std::string, kStatsSlots>;
    auto refill = [&store, &stats](const char* pathText, std::size_t bound, Slots& slots, std::size_t first,
                      std::size_t capacity, std::string (*shown)(std::string_view)) {
        // The first opening of the run reads the files as last known; later openings read them
        // only where the file is not left as it is. An empty result leaves this range's slots
        // untouched.
        auto lines = stats.filled ? readListUnlessLeft(store, pathText, bound)
                                  : readListAsLastKnown(store, pathText, bound);
        if (!lines)
            return;
        // The range is emptied before copying, so a file shorter than before does not leave old
        // labels or counts behind.
        std::fill_n(slots.begin() + static_cast<std::ptrdiff_t>(first), capacity, std::string());
        copyInto(slots, first, capacity, *lines, shown);
    };
    refill(paths::VisitorStartersFile, kStartersLimit, stats.labels, kVisitorStarterSlot, kStartersLimit, PlayerLabel);
    refill(paths::HomeStartersFile, kStartersLimit, stats.labels, kHomeStarterSlot, kStartersLimit, PlayerLabel);
    refill(paths::HomeAlternatesFile, kStatsAlternateSlots, stats.labels, kHomeAlternateSlot, kStatsAlternateSlots,
        PlayerLabel);
    refill(paths::VisitorAlternatesFile, kStatsAlternateSlots, stats.labels, kVisitorAlternateSlot,
        kStatsAlternateSlots, PlayerLabel);
    // The counts are read whole from one file across all 44 slots, with no cutting.
    refill(paths::PlayerStatsFile, kStatsFileBound, stats.counts, 0, kStatsSlots, whole);
    stats.filled = true;
}

void CopyLineupToStats(PlayerStats& stats, bool home, const std::vector<std::string>& starters,
    const std::vector<std::string>& alternates)
{
    // Whole roster lines are copied here, whereas FillPlayerStats passes lines through
    // PlayerLabel.
    copyInto(stats.labels, home ? kHomeStarterSlot : kVisitorStarterSlot, kStartersLimit, starters, whole);
    copyInto(stats.labels, home ? kHomeAlternateSlot : kVisitorAlternateSlot, kStatsAlternateSlots, alternates, whole);
}

std::string PlayerStatsLine(const std::string& label, const std::string& count)
{
    // With label "Smith LW" and count "123", the line is "Smith LW" followed by four blanks and
    // "23". A label past ten characters is cut, and a count keeps only its last two characters.
    std::string line = label.substr(0, std::min<std::size_t>(10, label.size()));
    line += kLabelToCount;
    line += count.size() > 2 ? count.substr(count.size() - 2) : count;
    return line;
}

void SavePlayerStats(const DataStore& store, const PlayerStats& stats)
{
    // The counts file is written on every save, before the season goals files are considered.
    store.save(paths::PlayerStatsFile, listWriter(std::vector<std::string>(stats.counts.begin(), stats.counts.end())));
    std::vector<std::string> visitors, home;
    for (std::size_t slot = 0; slot < kStatsSlots; ++slot) {
        // Slots below kStatsTeamSlots belong to the visitors and the rest to the home team, so
        // each team's file gets exactly 22 lines.
        auto& lines = slot < kStatsTeamSlots ? visitors : home;
        lines.push_back(PlayerStatsLine(stats.labels[slot], stats.counts[slot]));
    }
    // A team's season goals lines carry its players and their counts: while
    // a file they come from is left as it is, they keep what they hold rather
    // than what is not on file.
    auto onFile = [&store](const char* starters, const char* alternates) {
        // A team's file is skipped when the counts file or either of the team's roster files
        // refuses saves. Its lines are built from slots those files fill.
        return !store.refusesSaves(paths::PlayerStatsFile) && !store.refusesSaves(starters)
            && !store.refusesSaves(alternates);
    };
    if (onFile(paths::VisitorStartersFile, paths::VisitorAlternatesFile))
        store.save(paths::VisitorSeasonGoalsFile, listWriter(visitors));
    if (onFile(paths::HomeStartersFile, paths::HomeAlternatesFile))
        store.save(paths::HomeSeasonGoalsFile, listWriter(home));
}

} // namespace tf
