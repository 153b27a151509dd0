/*
 * Builds team roster file paths and reads and writes roster files through the DataStore as plain
 * lists of lines. Reading keeps empty lines and fails past the bound; writing drops them first.
 */
#include "teams/roster_file.h"

#include "store/data_folder.h"
#include "store/data_paths.h"
#include "store/load_or_create.h"

#include <algorithm>

namespace tf {

std::optional<std::string> TeamRosterFile(std::string_view ageFolder, std::string_view identity)
{
    const auto& folders = ageFolderNames();
    // The age folder must match one of ageFolderNames exactly and the identity must be non-empty
    // and pass isSafeFileNamePart.
    if (identity.empty() || !isSafeFileNamePart(identity)
        || std::find(folders.begin(), folders.end(), ageFolder) == folders.end())
        return std::nullopt;
    // Folder "A" and identity "Bee" give the prefix, "A\TFBee", then paths::TeamRosterFileEnd.
    std::string path = "app.path TF02\\Teams\\";
    path += ageFolder;
    path += "\\TF";
    path += identity;
    path += paths::TeamRosterFileEnd;
    return path;
}

std::optional<std::vector<std::string>> ReadRosterFile(
    const DataStore& store, std::string_view pathText, std::size_t bound)
{
    std::vector<std::string> lines;
    if (!readWholeList(store, pathText, bound, lines))
        return std::nullopt;
    return lines;
}

std::vector<std::string> withoutEmptyLines(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    return lines;
}

bool WriteRosterFile(const DataStore& store, std::string_view pathText, const std::vector<std::string>& lines)
{
    return store.save(pathText, listWriter(withoutEmptyLines(lines)));
}

} // namespace tf
