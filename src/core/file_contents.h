#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tf {

// What a data file holds, as the scorekeeper is told it when it could not be
// written ("the head coaches of the game"), and the window that keeps it.
struct FileContents {
    std::string what;
    std::string window; // the window's name
};

// By the file's name, whatever its folder and the case of its path text;
// nullopt for a file the program does not keep.
std::optional<FileContents> ContentsOfFile(std::string_view pathText);

} // namespace tf
