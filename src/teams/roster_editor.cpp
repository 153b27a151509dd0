/*
 * Keeps the roster window's sorted list in step with one roster file read and written through the
 * DataStore. load fills the list and decides whether an unreadable file must be copied aside
 * before the next write. takeOut holds one line in out_ while it is edited, and add, endEdit or a
 * further takeOut put it back. Every write goes through save, which writes fileLines, so the held
 * line is written with the list.
 */
#include "teams/roster_editor.h"

#include "teams/roster_file.h"

namespace tf {

namespace {

// Removes only the first equal line; later duplicates stay, and nothing changes when none matches.
void eraseOne(SortedList& list, const std::string& line)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i] == line) {
            list.removeAt(i);
            return;
        }
    }
}

} // namespace

bool RosterEditor::load(const std::string& pathText, std::size_t bound)
{
    // An empty path never counts as the same file, so a load with an empty path still ends any
    // edit.
    bool sameFile = pathText == path_ && !path_.empty();
    if (!sameFile)
        out_.reset();
    auto read = ReadRosterFile(store_, pathText, bound);
    if (read) {
        lines_.clear();
        lines_.addNonEmpty(*read);
        if (out_)
            eraseOne(lines_, *out_); // still in the boxes, not in the list
        path_ = pathText;
        keepAside_ = false;
        return true;
    }
    // A failed read of the file already loaded leaves the list, path and flag as they were.
    if (!sameFile) {
        lines_.clear();
        path_ = pathText;
        // Only a file that exists but cannot be read is flagged for copying aside; a missing file
        // has nothing to keep.
        keepAside_ = store_.exists(pathText);
    }
    return false;
}

PlayerEntry RosterEditor::add(const std::string& number, const std::string& name,
    const std::string& gradeWord, const std::string& positionWord)
{
    PlayerEntry entry = checkPlayerEntry(number, name, gradeWord, positionWord);
    if (entry.refused)
        return entry;
    // The limit applies only when a new line joins with no player out, since replacing the held
    // player keeps the count: 100 in the list refuses, 99 plus one held is accepted.
    if (entry.line && !out_ && static_cast<std::size_t>(lines_.size()) >= kRosterLimit) {
        entry.line.reset();
        entry.message = kRosterFullMessage;
        entry.refused = true;
        return entry;
    }
    // With no line made (empty number), the held player returns unchanged; the file is written
    // even then.
    if (entry.line)
        lines_.add(*entry.line);
    else if (out_)
        lines_.add(*out_);
    out_.reset();
    save();
    return entry;
}

std::optional<RosterFields> RosterEditor::takeOut(int index)
{
    if (index < 0 || index >= lines_.size())
        return std::nullopt;
    std::string line = lines_[index];
    lines_.removeAt(index);
    // The previous held player goes back first, so at most one line is outside the list.
    if (out_)
        lines_.add(*out_);
    out_ = line;
    return splitRosterLine(line);
}

bool RosterEditor::remove(int index)
{
    if (index < 0 || index >= lines_.size())
        return false;
    lines_.removeAt(index);
    save();
    return true;
}

void RosterEditor::endEdit()
{
    if (out_)
        lines_.add(*out_);
    out_.reset();
}

void RosterEditor::clear()
{
    lines_.clear();
    out_.reset();
}

std::vector<std::string> RosterEditor::fileLines() const
{
    SortedList lines = lines_;
    if (out_)
        lines.add(*out_);
    return lines.items();
}

void RosterEditor::save()
{
    // A roster that cannot be read, or not even copied aside, is left as it
    // is: the store refuses the save and says so.
    if (keepAside_)
        store_.keepAside(path_);
    // Cleared before writing, so only the first save after a failed load copies the file aside,
    // whether or not the write succeeds.
    keepAside_ = false;
    WriteRosterFile(store_, path_, fileLines());
}

} // namespace tf
