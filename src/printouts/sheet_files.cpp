#include "printouts/sheet_files.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <limits>

namespace tf {

std::string missingFileText(std::string_view pathText)
{
    return "The file \"" + std::string(pathText) + "\" is missing, too short or cannot be read.";
}

std::string ReadSheetTitle(const DataStore& store, std::string& ScoresheetTitle)
{
    std::string title;
    if (!readFields(store, paths::ScoresheetTitleFile, {textField(title)}))
        return missingFileText(paths::ScoresheetTitleFile);
    ScoresheetTitle = title;
    return {};
}

std::string ReadSheetHeadCoaches(const DataStore& store, std::string& home, std::string& visiting)
{
    std::string h, v;
    if (!readFields(store, paths::HeadCoachesFile, {textField(h), textField(v)}))
        return missingFileText(paths::HeadCoachesFile);
    home = h;
    visiting = v;
    return {};
}

std::string ReadSheetList(const DataStore& store, std::string_view pathText, std::size_t bound,
    std::vector<std::string>& lines)
{
    std::vector<std::string> read;
    // One line past the bound tells a longer file.
    const std::size_t readBound = bound == std::numeric_limits<std::size_t>::max() ? bound : bound + 1;
    if (!readList(store, pathText, readBound, read))
        return missingFileText(pathText);
    if (read.size() > bound)
        return "The file \"" + std::string(pathText) + "\" holds more than " + std::to_string(bound) + " lines.";
    lines = std::move(read);
    return {};
}

std::string ReadSheetRecords(const DataStore& store, TeamRecords& RecordsBuffer)
{
    TeamRecords read;
    if (!readFields(store, paths::TeamRecordsFile, textFields(read.boxes)))
        return missingFileText(paths::TeamRecordsFile);
    RecordsBuffer = read;
    return {};
}

} // namespace tf
