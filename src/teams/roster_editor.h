#pragma once

#include "setup/sorted_list.h"
#include "store/data_store.h"
#include "teams/roster_line.h"

#include <optional>
#include <string>
#include <vector>

namespace tf {

// The roster window's list and the roster file it belongs to. A player taken
// out for editing stays in the file until he is returned, so that no save
// and no leaving of the window loses him.
class RosterEditor {
public:
    explicit RosterEditor(const DataStore& store) : store_(store) {}

    const std::vector<std::string>& lines() const { return lines_.items(); }
    const std::string& pathText() const { return path_; }
    bool editing() const { return out_.has_value(); }

    // Fills the list with the non-empty lines of the file (at most `bound`).
    // When it cannot be read, the list keeps what it held if it belongs to
    // this file, else it is emptied and the next save keeps the unreadable
    // file aside first. An edit of another roster ends (its player is in
    // his own file).
    bool load(const std::string& pathText, std::size_t bound);

    // The add button. A refused entry changes nothing; otherwise the player
    // out for editing is replaced by the new line or, when none is made,
    // goes back into the list, and the file is written.
    PlayerEntry add(const std::string& number, const std::string& name, const std::string& gradeWord,
        const std::string& positionWord);

    // Takes the line at `index` out for editing (a player already out goes
    // back first); nullopt when no line is there.
    std::optional<RosterFields> takeOut(int index);

    // Removes the line at `index` and writes the file.
    bool remove(int index);

    // Gives up an edit: the player goes back into the list as he was.
    void endEdit();

    // Empties the list; the file is written at the next add or removal.
    void clear();

    // The lines the file is written with: the list and the player out for
    // editing, in list order.
    std::vector<std::string> fileLines() const;

private:
    void save();

    const DataStore& store_;
    SortedList lines_;
    std::string path_;
    std::optional<std::string> out_;
    bool keepAside_ = false;
};

// The message when a roster is full.
inline constexpr const char* kRosterFullMessage = "A roster holds at most 100 players";

} // namespace tf
