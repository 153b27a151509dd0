#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The data folder below the working folder. The program names every file by
// a path text such as "app.path TF02\Game\TFColors.dat": "\" separates the
// names, and each name matches an existing entry whatever its case, so
// "game" and "Game" are one folder.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path workingFolder);

    const std::filesystem::path& workingFolder() const { return base_; }

    // The file-system path of a path text; nullopt for a text that would
    // leave the working folder (an empty name, "." or "..").
    std::optional<std::filesystem::path> resolve(std::string_view pathText) const;

    // Makes the folder tree in its fixed order; a folder that exists in any
    // case spelling is left alone, and no failure is reported.
    void makeTree() const;

    // Makes one folder (and its parents) of a path text, reusing existing
    // names whatever their case.
    bool makeFolder(std::string_view pathText) const;

private:
    std::filesystem::path base_;
};

// The folder path texts of the tree, in the order they are made.
std::vector<std::string> folderTree();

// The age-group folder names below "Teams" and "Game\Coaches".
const std::vector<std::string>& ageFolderNames();

// True when a user-typed text can stand inside a file name without leaving
// its folder: no separators, no "..", no characters a file name cannot hold.
bool isSafeFileNamePart(std::string_view text);

// Names of files and folders are matched without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tf
